#pragma once

#include "office/news/news_item.h"

/// Which articles wait for a decision of the manager.
namespace FreshLobbyRuntime {

/// Whether the article answers a counter offer, an incoming trade or a posting bid.
bool HasArticleResponseButtons(const NewsItem& item);

/// Whether the article is the summary of a finished draft.
bool IsDraftResultNewsItem(const NewsItem& item);

/// Whether the article leads into a draft in which the user's club still has picks to make.
bool ShouldShowDraftParticipateButton(const NewsItem& item);

bool IsNewsResponseRequired(const NewsItem& item);

/// Dates such articles now if they lie in the future, where nobody could answer them.
void PullResponseRequiredNewsIntoView();

}  // namespace FreshLobbyRuntime
