#pragma once

#include "office/news/news_item.h"

namespace FreshLobbyRuntime {

/// Shows the article in full over the lobby, and marks it read.
void OpenNewsArticleModal(const NewsRef& item);
void CloseNewsArticleModal();

}  // namespace FreshLobbyRuntime
