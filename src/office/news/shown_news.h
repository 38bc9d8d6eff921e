#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/date_time.h"
#include "office/news/news_item.h"

namespace FreshLobbyRuntime {

/// The archive as the news lists show it: what `SortNewsItems` makes of it. A whole career holds
/// tens of thousands of articles and the home page is built many times a day, so the order is kept
/// between calls, and a call only looks each article over and places the new and the changed.
class ShownNews {
public:
    /// The whole archive in order, the future included.
    struct Order {
        RefList<NewsItem> items;
        std::vector<DateTime> sentAt;
        /// Indexes of `items`, rising.
        std::vector<int> mayWait;
    };

    ShownNews(std::shared_ptr<const Order> order, int first)
        : order_(std::move(order)), first_(first) {}

    // A list walks all of them each time it is built.
    int Size() const { return static_cast<int>(order_->items.size()) - first_; }
    const NewsRef& At(int index) const { return order_->items[first_ + index]; }
    DateTime SentAt(int index) const { return order_->sentAt[first_ + index]; }
    /// The first `count`.
    RefList<NewsItem> Take(int count) const;
    RefList<NewsItem> All() const;
    /// The shown articles that have an offer or are about a draft, in their order: only those can
    /// wait for an answer.
    RefList<NewsItem> MayWaitForAnswer() const;

private:
    std::shared_ptr<const Order> order_;
    int first_ = 0;
};

/// The archive's articles, none from the future, newest first.
ShownNews ShownArchive();

}  // namespace FreshLobbyRuntime
