#pragma once

#include <set>
#include <string>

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
};

namespace FreshLobbyRuntime {

NewsState& News();

/// Shares the item, unread unless the manager has already read one with its id.
NewsRef MakeNews(NewsItem item);

/// Archives a new article as `MakeNews` makes it; false when its id is there already.
bool PublishNews(NewsItem item);

/// Archives the article, or gives the one with its id these contents; that one keeps its time and
/// its read state.
void PublishOrRewriteNews(NewsItem item);

bool IsArchived(std::string_view id);

/// The articles that may still change. New ones enter at the front, so this seldom looks far.
RefList<NewsItem> UnsettledNews();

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
