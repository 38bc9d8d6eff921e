#pragma once

#include "office/news/news_item.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// Makes a placed panel scroll, and gives the column that an article goes into.
ui::Node NewsBodyScroll(ui::Node viewport, float spacing);

/// The paragraphs, and after them what belongs to the article: the club's draft picks, its
/// player's injury, the starters' comparison.
void BuildArticleBody(ui::Node column, const NewsItem& item, std::string_view textWhenEmpty);

}  // namespace FreshLobbyRuntime
