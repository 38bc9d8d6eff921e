#include "office/news/shown_news.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "core/lists.h"
#include "core/text.h"
#include "office/news/news_archive.h"

namespace FreshLobbyRuntime {

namespace {

/// An article with the values that place it, as they were when it was last looked at.
struct Entry {
    DateTime sentAt;
    std::string title;
    /// Where it stands in the archive: the smaller, the nearer the front. Breaks the last ties, as
    /// a stable sort of the archive would.
    std::int64_t place = 0;
    NewsRef item;
    bool hasOffer = false;
    bool aboutDraft = false;
    /// Another article has the same minute.
    bool tied = false;
    /// Found changed by the call under way, and to be placed anew.
    bool moves = false;
};

bool ShownBefore(const Entry& a, const Entry& b) {
    if (a.sentAt != b.sentAt) return a.sentAt > b.sentAt;
    if (const int titles = a.title.compare(b.title); titles != 0) return titles < 0;
    return a.place < b.place;
}

Entry EntryOf(const NewsRef& item, std::int64_t place) {
    // What an answer needs: an offer for the article's buttons, or a draft to take part in.
    return {.sentAt = item->sentAt,
            .title = item->title,
            .place = place,
            .item = item,
            .hasOffer = !item->offerId.empty(),
            .aboutDraft = StartsWithIgnoreCase(item->id, "draft-")};
}

class ArchiveOrder {
public:
    /// `rewrites` is the archive's count of articles changed in place.
    const std::shared_ptr<const ShownNews::Order>& Update(const Inbox<NewsItem>& archive,
                                                          std::uint64_t rewrites) {
        if (!Follows(archive)) {
            Rebuild(archive);
        } else if (const std::size_t added = archive.size() - size_;
                   Refresh(archive, added, rewrites != rewrites_)) {
            frontPlace_ -= static_cast<std::int64_t>(added);
            Publish();
        }
        generation_ = archive.Generation();
        rewrites_ = rewrites;
        size_ = archive.size();
        front_ = archive.empty() ? nullptr : archive.Records().front();
        return order_;
    }

private:
    /// The archive is the one last looked at, with no article gone and new ones only in front.
    bool Follows(const Inbox<NewsItem>& archive) const {
        if (!order_ || archive.Generation() != generation_ || archive.size() < size_) return false;
        return size_ == 0 || archive.Records()[archive.size() - size_] == front_;
    }

    void Rebuild(const Inbox<NewsItem>& archive) {
        entries_.clear();
        entries_.reserve(archive.size());
        std::int64_t place = 0;
        for (const NewsRef& item : archive) entries_.push_back(EntryOf(item, place++));
        std::ranges::sort(entries_, ShownBefore);
        frontPlace_ = 0;
        Publish();
    }

    /// Places the `added` articles in front and, once some were `rewritten`, those whose values
    /// have changed; false when nothing shown has changed.
    bool Refresh(const Inbox<NewsItem>& archive, std::size_t added, bool rewritten) {
        std::vector<Entry> placed;
        std::vector<DateTime> arrivals;
        for (std::size_t i = 0; i < added; ++i) {
            const auto place = frontPlace_ - static_cast<std::int64_t>(added - i);
            placed.push_back(EntryOf(archive.Records()[i], place));
            arrivals.push_back(placed.back().sentAt);
        }
        // Reading a whole career's articles is the dearest part, so it waits for a rewrite.
        const bool offersChanged = rewritten && LookOver(arrivals);
        // The usual call, on a page built again with nothing new: the order stands.
        if (arrivals.empty()) return offersChanged;
        for (const DateTime minute : arrivals) {
            const auto newestFirst = [](DateTime a, DateTime b) { return a > b; };
            for (Entry& entry :
                 std::ranges::equal_range(entries_, minute, newestFirst, &Entry::sentAt)) {
                entry.moves = entry.moves || entry.item->title != entry.title;
            }
        }

        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = entries_[i];
            if (entry.moves) {
                entry.sentAt = entry.item->sentAt;
                entry.title = entry.item->title;
                entry.moves = false;
                placed.push_back(std::move(entry));
            } else if (kept++ != i) {
                entries_[kept - 1] = std::move(entry);
            }
        }
        entries_.resize(kept);
        if (placed.empty()) return offersChanged;

        std::ranges::sort(placed, ShownBefore);
        std::vector<Entry> merged;
        merged.reserve(entries_.size() + placed.size());
        std::ranges::merge(
            std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()),
            std::make_move_iterator(placed.begin()), std::make_move_iterator(placed.end()),
            std::back_inserter(merged), ShownBefore);
        entries_ = std::move(merged);
        return true;
    }

    /// Marks the articles whose minute or deciding title has changed, and adds their minutes to
    /// `arrivals`; true when an article has gained or lost its offer.
    bool LookOver(std::vector<DateTime>& arrivals) {
        bool offersChanged = false;
        for (Entry& entry : entries_) {
            const NewsItem& item = *entry.item;
            if (item.offerId.empty() == entry.hasOffer) {
                entry.hasOffer = !entry.hasOffer;
                offersChanged = true;
            }
            // A title only decides between articles of one minute. Reading every title would
            // cost more than all else here, so those of an article alone in its minute are read
            // once another comes to it.
            if (item.sentAt != entry.sentAt || (entry.tied && item.title != entry.title)) {
                entry.moves = true;
                arrivals.push_back(item.sentAt);
            }
        }
        return offersChanged;
    }

    /// A new order for the lists, which may still hold the one before.
    void Publish() {
        auto order = std::make_shared<ShownNews::Order>();
        order->items.reserve(entries_.size());
        order->sentAt.reserve(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = entries_[i];
            entry.tied = (i > 0 && entries_[i - 1].sentAt == entry.sentAt) ||
                         (i + 1 < entries_.size() && entries_[i + 1].sentAt == entry.sentAt);
            if (entry.hasOffer || entry.aboutDraft) order->mayWait.push_back(Count(order->items));
            if (i > 0 && entries_[i - 1].sentAt.Date() != entry.sentAt.Date())
                order->dayStarts.push_back(Count(order->items));
            order->items.push_back(entry.item);
            order->sentAt.push_back(entry.sentAt);
        }
        order_ = std::move(order);
    }

    std::vector<Entry> entries_;
    std::shared_ptr<const ShownNews::Order> order_;
    std::uint64_t generation_ = 0;
    std::uint64_t rewrites_ = 0;
    std::size_t size_ = 0;
    NewsRef front_;
    std::int64_t frontPlace_ = 0;
};

}  // namespace

ShownNews::ShownNews(std::shared_ptr<const Order> order, int first)
    : order_(std::move(order)),
      first_(first),
      laterDays_(static_cast<int>(std::ranges::upper_bound(order_->dayStarts, first_) -
                                  order_->dayStarts.begin())) {}

RefList<NewsItem> ShownNews::Take(int count) const {
    const auto from = order_->items.begin() + first_;
    return {from, from + std::clamp(count, 0, Size())};
}

RefList<NewsItem> ShownNews::All() const {
    return Take(Size());
}

RefList<NewsItem> ShownNews::MayWaitForAnswer() const {
    RefList<NewsItem> items;
    for (const int index : order_->mayWait) {
        if (index >= first_) items.push_back(order_->items[index]);
    }
    return items;
}

ShownNews ShownArchive() {
    static ArchiveOrder order;
    std::shared_ptr<const ShownNews::Order> shown =
        order.Update(News().marketNewsInbox, News().rewrites);
    const DateTime now = SeasonSimulationStore::CurrentDate();
    const auto future = std::ranges::partition_point(
        shown->sentAt, [now](DateTime sentAt) { return sentAt > now; });
    const auto first = static_cast<int>(future - shown->sentAt.begin());
    return {std::move(shown), first};
}

}  // namespace FreshLobbyRuntime
