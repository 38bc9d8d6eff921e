#include <algorithm>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/localization.h"
#include "lobby/home/home_cards.h"
#include "lobby/news/news_card.h"
#include "lobby/news/news_view.h"
#include "lobby/shell/kit/widgets.h"
#include "office/news/home_news.h"
#include "office/news/news_archive.h"
#include "office/news/news_response.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kEntrySpacing = 6.0f;

/// Articles under their dates. A long career has thousands, so only those in sight are built.
class NewsList {
public:
    NewsList(ui::ScrollView view, ShownNews news) : view_(view), news_(std::move(news)) {
        entries_.reserve(2 * news_.Size());
        float top = 0.0f;
        const auto add = [&](int index, bool separator, float height) {
            entries_.push_back({index, separator, top, height, {}});
            top += height + kEntrySpacing;
        };
        for (int i = 0; i < news_.Size(); ++i) {
            if (i == 0 || news_.SentAt(i).Date() != news_.SentAt(i - 1).Date()) {
                add(i, true, kNewsDateSeparatorHeight);
            }
            add(i, false, kNewsListRowHeight);
        }
        view_.Content().Height(std::max(80.0f, top - kEntrySpacing));
    }

    void BuildEntriesInSight() {
        // The margin lets the keyboard reach the next row, and covers a window that has grown.
        const float margin = view_.Height();
        const float from = view_.Offset().y - margin;
        const float to = view_.Offset().y + view_.Height() + margin;
        // The entries run down the list, so those in sight are one run of them, and so are those
        // built before.
        const auto first = std::ranges::partition_point(
            entries_, [from](const Entry& entry) { return entry.top + entry.height < from; });
        const auto last = std::partition_point(
            first, entries_.end(), [to](const Entry& entry) { return entry.top <= to; });
        const auto sight = std::pair(static_cast<int>(first - entries_.begin()),
                                     static_cast<int>(last - entries_.begin()));
        for (int i = built_.first; i < built_.second; ++i) {
            if (i < sight.first || i >= sight.second) std::exchange(entries_[i].slot, {}).Destroy();
        }
        for (int i = sight.first; i < sight.second; ++i) {
            if (!entries_[i].slot) Build(entries_[i]);
        }
        built_ = sight;
    }

    const ShownNews& Items() const { return news_; }

private:
    struct Entry {
        int index;
        bool separator;
        float top;
        float height;
        ui::Node slot;
    };

    void Build(Entry& entry) {
        entry.slot =
            view_.Content().AddGroup("NewsListEntry").TopStrip(entry.top, entry.height, 10);
        const NewsRef& item = news_.At(entry.index);
        entry.separator ? NewsDateSeparator(entry.slot, item->sentAt)
                        : NewsListButton(entry.slot, item, entry.index);
    }

    ui::ScrollView view_;
    ShownNews news_;
    std::vector<Entry> entries_;
    /// The entries from `first` up to `second` have slots.
    std::pair<int, int> built_;
};

/// Keeps the indexes inside their lists, and puts what waits for an answer first.
NewsRef SettleShownItem(const ShownNews& news) {
    NewsViewState& view = NewsView();
    const RefList<NewsItem>& slides = view.activeNewsCarouselItems = BuildNewsCarouselItems(news);
    view.selectedNewsIndex = Clamp(view.selectedNewsIndex, 0, std::max(0, news.Size() - 1));
    view.newsCarouselIndex = Clamp(view.newsCarouselIndex, 0, std::max(0, Count(slides) - 1));
    if (slides.empty()) {
        return MakeRef(NewsItem{.id = "empty",
                                .title = T("뉴스 없음"),
                                .category = T("프런트"),
                                .body = T("표시할 뉴스가 없습니다."),
                                .unread = false});
    }
    if (IsNewsResponseRequired(*slides[0]) &&
        !IsNewsResponseRequired(*slides[view.newsCarouselIndex])) {
        view.newsCarouselIndex = 0;
        view.newsCarouselSlidesSinceResponse = 0;
    }
    return slides[view.newsCarouselIndex];
}

const NewsList& BuildNewsList(ui::Node card, ShownNews news) {
    const ui::ScrollView view =
        ui::MakeScrollView(card.AddGroup("NewsListViewport").Anchor(0.008f, 0.025f, 0.258f, 0.88f));
    NewsList& list = view.Attach<NewsList>(view, std::move(news));
    view.VerticalPosition(Clamp01(NewsView().newsListScrollPosition)).OnScroll([view, &list](Vec2) {
        NewsView().newsListScrollPosition = Clamp01(view.VerticalPosition());
        list.BuildEntriesInSight();
    });
    list.BuildEntriesInSight();
    return list;
}

}  // namespace

void BuildNewsPanel(ui::Node card) {
    ShownNews news = BuildHomeNewsItems();
    const NewsRef shown = SettleShownItem(news);
    const NewsList& list = BuildNewsList(card, std::move(news));
    const auto markAllRead = [&list] { MarkAllNewsAsRead(list.Items().All()); };
    FitText(card, "NewsListTitle", "뉴스", Bold(24)).Anchor(0.02f, 0.9f, 0.15f, 0.97f);
    ActionButton(card, "NewsMarkAllRead", "모두 읽음", markAllRead, palette::kHomeCalendarButton,
                 palette::kInk, 13)
        .Anchor(0.165f, 0.905f, 0.25f, 0.965f);
    card.AddPanel("NewsDivider", palette::kHomeCardBorder)
        .Anchor(0.264f, 0.03f, 0.264f, 0.97f)
        .Width(1.5f);
    BuildNewsArticle(card, shown);
}

}  // namespace FreshLobbyRuntime
