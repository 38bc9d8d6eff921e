#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/date_time.h"
#include "core/lists.h"
#include "office/news/news_item.h"

namespace FreshLobbyRuntime {

/// The archive as the news lists show it: what `SortNewsItems` makes of it. A whole career holds
/// tens of thousands of articles and the home page is built many times a day, so the order is kept
/// between calls: a call places the new articles, and looks the others over only once one has
/// been rewritten in place (`NoteNewsRewritten`).
class ShownNews {
public:
    /// The whole archive in order, the future included.
    struct Order {
        RefList<NewsItem> items;
        std::vector<DateTime> sentAt;
        /// Indexes of `items`, rising.
        std::vector<int> mayWait;
        /// Indexes of the items whose day differs from the item before, rising.
        std::vector<int> dayStarts;
    };

    ShownNews(std::shared_ptr<const Order> order, int first);

    // A list walks all of them each time it is built.
    int Size() const { return static_cast<int>(order_->items.size()) - first_; }
    const NewsRef& At(int index) const { return order_->items[first_ + index]; }
    DateTime SentAt(int index) const { return order_->sentAt[first_ + index]; }
    /// The days the shown articles fall on, and the index of each day's first article: a list
    /// that puts each day under its date finds its rows without walking them all.
    int Days() const { return Size() == 0 ? 0 : 1 + Count(order_->dayStarts) - laterDays_; }
    int DayStart(int day) const {
        return day == 0 ? 0 : order_->dayStarts[laterDays_ + day - 1] - first_;
    }
    /// The first `count`.
    RefList<NewsItem> Take(int count) const;
    RefList<NewsItem> All() const;
    /// The shown articles that have an offer or are about a draft, in their order: only those can
    /// wait for an answer.
    RefList<NewsItem> MayWaitForAnswer() const;

private:
    std::shared_ptr<const Order> order_;
    int first_ = 0;
    /// The day starts up to `first_`, which the future fills.
    int laterDays_ = 0;
};

/// The archive's articles, none from the future, newest first.
ShownNews ShownArchive();

}  // namespace FreshLobbyRuntime
