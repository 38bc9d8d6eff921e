#pragma once

#include <string>

#include "core/date_time.h"
#include "core/ref.h"
#include "office/news/news_item.h"
#include "office/news/shown_news.h"
#include "ui/node.h"

/// The pieces that the home page puts together into its news card.
namespace FreshLobbyRuntime {

inline constexpr float kNewsListRowHeight = 70.0f;
inline constexpr float kNewsDateSeparatorHeight = 34.0f;

/// These two fill a slot of the list. Only the slots in sight exist, so they run while it scrolls.
void NewsListButton(ui::Node slot, const NewsRef& item, int index);
void NewsDateSeparator(ui::Node slot, DateTime date);
/// "3/27 09:14".
std::string NewsListDateText(const NewsItem& item);

/// What waits for an answer, then the other news.
RefList<NewsItem> BuildNewsCarouselItems(const ShownNews& news);
/// The item in large, and all else to the right of the list.
void BuildNewsArticle(ui::Node panel, const NewsRef& item);

}  // namespace FreshLobbyRuntime
