/*
 * Chooses the news slides and moves between them, by a timer or by a swipe. The slides, the
 * current index and the counters live in the shared NewsView state, while the elapsed time is
 * attached to the track. Both ways of moving end in GoToSlide, which stores the index and hands
 * the article to the caller's show function. The code relies on articles that wait for an answer
 * standing first in the list.
 */
#include "lobby/news/carousel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/lists.h"
#include "core/numbers.h"
#include "lobby/news/news_card.h"
#include "lobby/news/news_view.h"
#include "lobby/shell/kit/palette.h"
#include "office/news/news_response.h"
#include "ui/frame.h"
#include "ui/input.h"

namespace FreshLobbyRuntime {
namespace {

// The track is built under this name and found by it again in RestartNewsCarousel.
constexpr char kTrackName[] = "NewsCarouselTrack";
constexpr int kGeneralNewsBesideResponseRequired = 2;
constexpr int kMostSegments = 8;
constexpr float kCycleBudgetSeconds = 14.0f;
constexpr float kMinimumRotationSeconds = 2.2f;
constexpr float kMaximumRotationSeconds = 6.0f;
constexpr float kHorizontalIntentRatio = 1.15f;

struct SlideTimer {
    float elapsed = 0.0f;
};

bool WaitsForAnswer(const NewsRef& item) {
    return IsNewsResponseRequired(*item);
}

// The index may lie outside the list and wraps round: with five slides, -1 becomes 4 and 5 becomes
// 0. With fewer than two slides there is nowhere to go.
void GoToSlide(int index, const ShowSlide& show) {
    NewsViewState& view = NewsView();
    if (view.activeNewsCarouselItems.size() < 2) return;
    view.newsCarouselIndex = PositiveModulo(index, Count(view.activeNewsCarouselItems));
    show(view.activeNewsCarouselItems[view.newsCarouselIndex]);
}

/// After three ordinary slides it goes back to one that waits, so no decision is forgotten.
void AdvanceNewsCarousel(const ShowSlide& show) {
    NewsViewState& view = NewsView();
    const RefList<NewsItem>& slides = view.activeNewsCarouselItems;
    // Counts the ordinary slides that the timer has left in a row; the list must not be empty. The
    // first two give 1 and 2 and move on by one, the third gives 3 and jumps back. Swipes do not
    // change this count.
    view.newsCarouselSlidesSinceResponse = WaitsForAnswer(slides[view.newsCarouselIndex])
                                               ? 0
                                               : view.newsCarouselSlidesSinceResponse + 1;

    // Those that wait come first in the list.
    const auto waiting =
        static_cast<int>(std::ranges::find_if_not(slides, WaitsForAnswer) - slides.begin());
    if (waiting == 0 || view.newsCarouselSlidesSinceResponse <= 2)
        return GoToSlide(view.newsCarouselIndex + 1, show);
    view.newsCarouselSlidesSinceResponse = 0;
    // The cursor makes the jumps take turns: with two waiting articles they go to 0, 1, 0 and so
    // on.
    GoToSlide(view.newsCarouselResponseCursor++ % waiting, show);
}

// Climbs from the pressed node towards the hero and stops before it, so the hero's being a button
// itself does not count.
bool StartedOnChildButton(ui::Node hero, ui::Node pressed) {
    for (; pressed && pressed != hero; pressed = pressed.Parent()) {
        if (pressed.IsButton()) return true;
    }
    return false;
}

}  // namespace

RefList<NewsItem> BuildNewsCarouselItems(const ShownNews& news) {
    NewsResponseCheck waits;
    const auto waitsForAnswer = [&waits](const NewsRef& item) { return waits(item); };
    // The earliest article comes first, and the title settles equal times, so the order stays the
    // same between builds.
    RefList<NewsItem> slides =
        SortedBy(Filter(news.MayWaitForAnswer(), waitsForAnswer), [](const NewsRef& item) {
            return std::tuple(item->sentAt, std::string_view(item->title));
        });
    // With nothing waiting, the slides are the whole archive. Otherwise up to two ordinary
    // articles follow the waiting ones: three waiting give at most five slides.
    if (slides.empty()) return news.All();
    // The list holds the whole archive, so the walk stops at the few ordinary articles it needs.
    int general = 0;
    for (int i = 0; i < news.Size(); ++i) {
        const NewsRef& item = news.At(i);
        if (general == kGeneralNewsBesideResponseRequired) break;
        // Waiting articles are in the list already and would appear twice.
        if (waits(item)) continue;
        slides.push_back(item);
        ++general;
    }
    return slides;
}

ui::Node BuildNewsCarouselTrack(ui::Node hero, ShowSlide show) {
    const NewsViewState& view = NewsView();
    // There may be more slides than segments. With twelve slides and eight segments, slide 9
    // lights segment 9 % 8 = 1.
    const int segments = std::min(Count(view.activeNewsCarouselItems), kMostSegments);
    if (segments == 0) return {};

    const ui::Node track =
        hero.AddGroup(kTrackName).Row({.spacing = 7.0f, .share = true}).PassThrough();
    ui::Node fill;
    for (int i = 0; i < segments; ++i) {
        const bool waits = WaitsForAnswer(view.activeNewsCarouselItems[i]);
        const ui::Node segment =
            track
                .AddPanel(fmt::format("Segment{}", i),
                          waits ? Color::Bytes(156, 98, 37, 180) : Color::Bytes(96, 119, 108, 145))
                .Rounded(2.5f);
        if (i == view.newsCarouselIndex % segments)
            fill = segment.AddPanel("Fill", waits ? palette::kResponseAccentColor : palette::kGood)
                       .Rounded(2.5f)
                       .Filled(0.0f);
    }

    // Few slides stay longer: two would get 7 seconds and are held to 6, four get 3.5, and eight
    // would get 1.75 and are raised to 2.2.
    const float seconds =
        Clamp(kCycleBudgetSeconds / segments, kMinimumRotationSeconds, kMaximumRotationSeconds);
    // The timer belongs to the track, as does this update, so the reference lasts as long as it is
    // needed.
    return track.OnUpdate(
        [&timer = track.Attach<SlideTimer>(), hero, fill, seconds, show = std::move(show)] {
            // A new slide under the finger would swallow the click or the swipe, and one under
            // the mouse would put another decision's button where the player was about to click.
            const ui::Pointer& pointer = ui::CurrentPointer();
            if (pointer.pressed.IsWithin(hero) || (!pointer.finger && pointer.hit.IsWithin(hero)))
                return;
            timer.elapsed += Scheduler::Main().RealDeltaTime();
            fill.Filled(Clamp01(timer.elapsed / seconds));
            if (timer.elapsed < seconds) return;
            // Reset before moving on, so the next round starts at zero. With a single slide
            // nothing moves and the bar simply fills again.
            timer = {};
            AdvanceNewsCarousel(show);
        });
}

void EnableNewsSwipe(ui::Node hero, ShowSlide show) {
    hero.OnRelease([hero, show = std::move(show)](const ui::Pointer& pointer) {
        const Vec2 travel = pointer.position - pointer.pressPosition;
        // The distance is 3.5% of the window's width, kept between 36 and 90: a width of 1920 asks
        // for 67.2, one of 800 for 36.
        const float threshold = Clamp(0.035f * ui::WindowSize().x, 36.0f, 90.0f);
        // The move must also be clearly sideways. With 70 across and 65 down, 1.15 * 65 = 74.75 is
        // more than 70, so it is no swipe.
        const bool sideways = std::abs(travel.x) >= threshold &&
                              std::abs(travel.x) > kHorizontalIntentRatio * std::abs(travel.y);
        if (!sideways || StartedOnChildButton(hero, pointer.pressed)) return;
        // Without this the same release could also count as a click on the hero and open the
        // article.
        ui::CancelClick();
        // A move to the left brings the next slide, one to the right the previous.
        GoToSlide(NewsView().newsCarouselIndex + (travel.x < 0.0f ? 1 : -1), show);
    });
}

// Gives the current slide its full time again; where no timer is attached, it does nothing.
void RestartNewsCarousel(ui::Node newsPanel) {
    if (SlideTimer* timer = newsPanel.Child("NewsHero").Child(kTrackName).Attached<SlideTimer>())
        *timer = {};
}

}  // namespace FreshLobbyRuntime
