#pragma once

#include "office/news/news_item.h"
#include "office/news/shown_news.h"

// The day's news. Running it also settles the offers, trades and postings that have come due.
// A second run at the same moment adds nothing.
namespace FreshLobbyRuntime {

/// Has every producer write what is due into the archive.
void ArchiveCurrentDateNews();

/// The same, and then all that is out by now, newest first.
ShownNews BuildHomeNewsItems();

/// The first `count` of `BuildHomeNewsItems`.
RefList<NewsItem> LatestArchivedNews(int count);

}  // namespace FreshLobbyRuntime
