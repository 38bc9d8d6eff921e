#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "data/records/player_data.h"
#include "office/inbox.h"
#include "office/news/news_item.h"

/// All the news of a career. It is saved whole; assigning `{}` starts afresh.
struct NewsState {
    /// The archive. The latest additions are in front; every list is sorted before it is shown.
    Inbox<NewsItem> marketNewsInbox;
    std::set<std::string> readNewsIds;
    std::set<std::string> processedJournalismEffectIds;

    /// From this article on, the archive is known to be settled. Not saved.
    NewsRef settledFrom;
    /// Moves whenever an archived article's time, title or offer changes in place. Not saved.
    std::uint64_t rewrites = 0;
};

namespace FreshLobbyRuntime {

NewsState& News();

/// Shares the item, unread unless the manager has already read one with its id.
NewsRef MakeNews(NewsItem item);

/// Tells the lists that an archived article's `sentAt`, `title` or `offerId` has changed in place:
/// whatever writes one of those calls this, for the order shown stands until it does.
void NoteNewsRewritten();

/// Archives a new article as `MakeNews` makes it; false when its id is there already.
bool PublishNews(NewsItem item);

bool IsArchived(std::string_view id);

/// Remembers the archived articles of a feed's records, so that a daily check looks up only the
/// new records: the archive holds a whole career. It keeps the records it knows, so that no new
/// one can be given an old one's address, and forgets them all once the archive loses an article
/// or starts afresh.
template <typename Record>
class ArchivedFeed {
public:
    /// The record's article, or null. `id` gives the article's id; it is called only for a record
    /// whose article is not known yet.
    template <typename Id>
    NewsRef ArticleOf(const Ref<Record>& record, Id id) {
        const std::uint64_t generation = News().marketNewsInbox.Generation();
        if (std::exchange(generation_, generation) != generation) known_.clear();
        if (const auto found = known_.find(record); found != known_.end()) return found->second;
        NewsRef article = News().marketNewsInbox.Find(id());
        if (article) known_.emplace(record, article);
        return article;
    }

    /// Lets go of the records that have left the feed, now and then.
    template <typename Feed>
    void KeepOnly(const Feed& feed) {
        if (known_.size() <= 2 * std::size(feed) + kSlack) return;
        std::unordered_map<Ref<Record>, NewsRef> kept;
        for (const Ref<Record>& record : feed) {
            if (const auto found = known_.find(record); found != known_.end()) kept.insert(*found);
        }
        known_ = std::move(kept);
    }

private:
    static constexpr std::size_t kSlack = 64;

    std::unordered_map<Ref<Record>, NewsRef> known_;
    std::uint64_t generation_ = 0;
};

/// Tells whether a daily pass over a feed would write nothing: the feed holds the records of the
/// last pass, in its order, and the archive has lost no article since. For passes that choose
/// their records without looking at the day.
template <typename Record>
class PassedFeed {
public:
    bool Holds(const RefList<Record>& feed) const {
        return generation_ == News().marketNewsInbox.Generation() && feed == records_;
    }

    /// Notes a pass over the records that the feed held before it.
    void Passed(RefList<Record> records) {
        records_ = std::move(records);
        generation_ = News().marketNewsInbox.Generation();
    }

    /// Makes the pass unless it would write nothing, and notes it over what the feed held before
    /// it: a pass may add to the feed, and what it added has yet to be passed over.
    template <typename Pass>
    void PassUnlessHeld(const RefList<Record>& feed, Pass&& pass) {
        if (Holds(feed)) return;
        RefList<Record> before = feed;
        std::forward<Pass>(pass)();
        Passed(std::move(before));
    }

private:
    RefList<Record> records_;  ///< Held, so that no new record can be given an old one's address.
    std::uint64_t generation_ = 0;
};

/// Remembers the records whose articles are all written, for as long as the archive loses none.
template <typename Record>
class WrittenRecords {
public:
    bool Contains(const Ref<Record>& record) {
        Refresh();
        return written_.contains(record);
    }

    void Add(const Ref<Record>& record) {
        Refresh();
        written_.insert(record);
    }

private:
    void Refresh() {
        const std::uint64_t generation = News().marketNewsInbox.Generation();
        if (std::exchange(generation_, generation) != generation) written_.clear();
    }

    std::unordered_set<Ref<Record>> written_;
    std::uint64_t generation_ = 0;
};

/// Archives the article, or gives the one with its id these contents; that one keeps its time and
/// its read state.
void PublishOrRewriteNews(NewsItem item);

/// The articles that may still change, or those of them that are `wanted`. New ones enter at
/// the front, so this seldom looks far; but after a load it is the whole archive.
RefList<NewsItem> UnsettledNews(const std::function<bool(const NewsItem&)>& wanted = {});

/// Hands each article that may still change to `settle`, which tells whether it is final now.
/// After a load that is the whole archive, so nothing is copied out. `settle` may neither add
/// to the archive nor take from it, and notes what it rewrites with `NoteNewsRewritten`.
void SettleNews(const std::function<bool(NewsItem&)>& settle);

/// The items ready for display: none from the future, newest first.
RefList<NewsItem> SortNewsItems(const Inbox<NewsItem>& items);

bool IsUnread(const NewsItem& item);
void MarkNewsAsRead(NewsItem& item);

/// Marks the shown items, the whole archive and every scouting report as read.
void MarkAllNewsAsRead(const RefList<NewsItem>& shown);

/// Lets an article move a player's condition, once for each `effectId`.
void ApplyJournalismEffectOnce(const std::string& effectId, PlayerData& player,
                               int conditionChange);

}  // namespace FreshLobbyRuntime
