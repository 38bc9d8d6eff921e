#include <algorithm>
#include <ranges>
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

/// Articles under their dates. A long career has tens of thousands, so only those in sight are
/// built, and where each entry lies is worked out from the days rather than kept for them all.
class NewsList {
public:
    NewsList(ui::ScrollView view, ShownNews news) : view_(view), news_(std::move(news)) {
        view_.Content().Height(std::max(80.0f, Top(EntryCount()) - kEntrySpacing));
    }

    void BuildEntriesInSight() {
        // The margin lets the keyboard reach the next row, and covers a window that has grown.
        const float margin = view_.Height();
        const float from = view_.Offset().y - margin;
        const float to = view_.Offset().y + view_.Height() + margin;
        // The entries run down the list, so those in sight are one run of them, and so are those
        // built before.
        const auto entries = std::views::iota(0, EntryCount());
        const auto first = std::ranges::partition_point(
            entries, [&](int entry) { return Top(entry) + At(entry).height < from; });
        const auto last =
            std::partition_point(first, entries.end(), [&](int entry) { return Top(entry) <= to; });
        const auto sight = std::pair(static_cast<int>(first - entries.begin()),
                                     static_cast<int>(last - entries.begin()));
        std::vector<ui::Node> slots(sight.second - sight.first);
        for (int entry = built_.first; entry < built_.second; ++entry) {
            ui::Node& slot = slots_[entry - built_.first];
            if (entry < sight.first || entry >= sight.second) {
                slot.Destroy();
            } else {
                slots[entry - sight.first] = slot;
            }
        }
        for (int entry = sight.first; entry < sight.second; ++entry) {
            if (!slots[entry - sight.first]) slots[entry - sight.first] = Build(entry);
        }
        slots_ = std::move(slots);
        built_ = sight;
    }

    const ShownNews& Items() const { return news_; }

private:
    /// An entry is a day's date above its articles, or one of the articles.
    struct Entry {
        int day;
        int article;
        bool separator;
        float height;
    };

    /// Each day adds its date to the articles.
    int EntryCount() const { return news_.Size() + news_.Days(); }

    /// The entry of that number, counted down the list.
    Entry At(int entry) const {
        const auto days = std::views::iota(0, news_.Days());
        const int day = *std::ranges::partition_point(days, [&](int later) {
            return news_.DayStart(later) + later <= entry;
        }) - 1;
        const bool separator = news_.DayStart(day) + day == entry;
        return {day, entry - day - (separator ? 0 : 1), separator,
                separator ? kNewsDateSeparatorHeight : kNewsListRowHeight};
    }

    /// The top of that entry, or past the last the bottom of the list and a spacing. The heights
    /// are whole pixels, so this adds up to the same as placing them one below another.
    float Top(int entry) const {
        int separators = 0;
        if (entry == EntryCount()) {
            separators = news_.Days();
        } else {
            const Entry at = At(entry);
            separators = at.day + (at.separator ? 0 : 1);
        }
        const auto rows = static_cast<float>(entry - separators);
        return rows * (kNewsListRowHeight + kEntrySpacing) +
               static_cast<float>(separators) * (kNewsDateSeparatorHeight + kEntrySpacing);
    }

    ui::Node Build(int number) const {
        const Entry entry = At(number);
        const ui::Node slot =
            view_.Content().AddGroup("NewsListEntry").TopStrip(Top(number), entry.height, 10);
        const NewsRef& item = news_.At(entry.article);
        entry.separator ? NewsDateSeparator(slot, item->sentAt)
                        : NewsListButton(slot, item, entry.article);
        return slot;
    }

    ui::ScrollView view_;
    ShownNews news_;
    /// The entries from `first` up to `second` have slots, in `slots_`.
    std::pair<int, int> built_;
    std::vector<ui::Node> slots_;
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
