#pragma once

#include "core/ref.h"
#include "lobby/shell/page_state.h"
#include "office/news/news_item.h"

/// Where the manager is in the home page's news.
struct NewsViewState {
    int selectedNewsIndex = 0;
    float newsListScrollPosition = 1.0f;  ///< 1 at the top and 0 at the end.
    bool newsOpponentReportOpen = false;

    RefList<NewsItem> activeNewsCarouselItems;
    int newsCarouselIndex = 0;
    int newsCarouselSlidesSinceResponse = 0;
    int newsCarouselResponseCursor = 0;
};

namespace FreshLobbyRuntime {

inline NewsViewState& NewsView() {
    return PageState<NewsViewState>();
}

inline void ResetNewsViewToLatest() {
    NewsViewState& view = NewsView();
    view.newsOpponentReportOpen = false;
    view.selectedNewsIndex = 0;
    view.newsCarouselIndex = 0;
    view.newsListScrollPosition = 1.0f;
}

}  // namespace FreshLobbyRuntime
