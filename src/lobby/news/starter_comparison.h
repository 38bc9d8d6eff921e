#pragma once

#include "office/news/news_item.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// Adds the two starters of an analysis, on one radar, to an article's column.
void NewsStarterComparisonCard(ui::Node column, const NewsItem& item);

}  // namespace FreshLobbyRuntime
