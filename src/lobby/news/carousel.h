#pragma once

#include <functional>

#include "office/news/news_item.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// Shows another slide on the home page's card.
using ShowSlide = std::function<void(const NewsRef& item)>;

/// The track whose segment fills while a slide is up, and which then moves on by itself.
ui::Node BuildNewsCarouselTrack(ui::Node hero, ShowSlide show);

/// Lets a sideways swipe over the card move one slide back or forward.
void EnableNewsSwipe(ui::Node hero, ShowSlide show);

/// Gives the slide on the panel its full time again.
void RestartNewsCarousel(ui::Node newsPanel);

}  // namespace FreshLobbyRuntime
