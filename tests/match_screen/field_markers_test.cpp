/*
 * Films real simulated plays and replays them through the field markers to see that no two visible
 * name plates collide, whatever the play. FilmPlay searches simulated games for a play with the
 * wanted call and outs and returns its successive field views. The test then shows twelve views of
 * each film on one shared set of markers and compares the drawn nodes with the view they came
 * from.
 */
#include "match_screen/broadcast/field_markers.h"

#include <gmock/gmock.h>

#include <tuple>

#include "core/lists.h"
#include "match/field/geometry.h"
#include "tests/match/support/match_fixture.h"
#include "tests/match_screen/support/longest_names.h"
#include "tests/save/support/career_fixture.h"
#include "tests/ui/support/screen_driver.h"
#include "ui/scene.h"

namespace {

using Film = std::vector<FieldView>;

/// Plays today's game over and over, and keeps the field at every step of the first play that is
/// called so and makes that many outs.
Film FilmPlay(std::string_view call, int outs) {
    // Kinds of play such as a steal may not turn up in a given game, so up to 50 games are tried.
    // An empty film means that none had the play, and the caller must check for it.
    for (int attempt = 0; attempt < 50; ++attempt) {
        RecordingDisplay display;
        MatchSetup setup = TodaysMatch();
        setup.userTeamId.reset();
        CleanGameSimulation match(display, setup);
        const auto isLive = [&] { return match.State().phase == GamePhase::BallLive; };
        // A game that stops short of the ninth is never recorded, so it can be played again.
        while (StepUntil(match, isLive) && match.State().board.inning < 9) {
            // Forgets the calls of earlier plays, so that a match below can come only from the
            // play about to be filmed.
            display = {};
            const int outsBefore = match.State().board.outs;
            int outsAfter = outsBefore;
            Film film;
            for (; isLive(); match.Step()) {
                film.push_back(match.CurrentField());
                // Read while the ball is live, so whatever the board does after the play stays out
                // of the difference. With 1 out before and 3 at the last live step, the play made
                // 2.
                outsAfter = match.State().board.outs;
            }
            const auto isCall = [&](std::string_view line) { return line.find(call) != line.npos; };
            // The call may stand in a plate label or in the play log, and it may be just a part of
            // the line.
            const bool called = Any(display.plateLabels, isCall) || Any(display.playLog, isCall);
            if (called && outsAfter - outsBefore == outs) return film;
        }
    }
    return {};
}

class FieldMarkers : public testing::TestWithParam<const char*> {};

/// With the longest names of a Korean and of a Latin-American league.
INSTANTIATE_TEST_SUITE_P(Leagues, FieldMarkers, testing::Values("KBO", "LMB"));

TEST_P(FieldMarkers, FollowEachKindOfPlay) {
    constexpr int kFramesPerPlay = 12;
    const std::tuple<const char*, const char*, int> plays[] = {
        {"ground_out", "땅볼", 1}, {"double_play", "땅볼", 2}, {"fly_out", "뜬공", 1},
        {"double", "2루타", 0},    {"home_run", "홈런", 0},    {"steal", "도루 성공", 0}};
    ScreenDriver screen;
    StartCareer(GetParam());
    GiveTodaysClubsTheLongestNames();
    const ui::Node park = ui::AddCanvas("Canvas", {.reference = {1600.0f, 900.0f}})
                              .AddImage("Park", ui::LoadPicture("wolvesStadium"))
                              .Pin(ui::kCenter, {}, {kReferenceFieldWidth, kReferenceFieldHeight});
    // One set of markers serves all six plays, so nodes left over from an earlier play would show
    // up in the child counts below.
    broadcast::FieldMarkers markers(park);

    for (const auto& [name, call, outs] : plays) {
        SCOPED_TRACE(name);
        const Film film = FilmPlay(call, outs);
        ASSERT_FALSE(film.empty());
        for (int frame = 0; frame < kFramesPerPlay; ++frame) {
            // Spreads twelve frames evenly from the first view to the last. For a film of 45
            // views, frame 0 takes view 0, frame 1 takes 44 / 11 = 4 and frame 11 takes view 44. A
            // film shorter than twelve repeats views, but the index stays in range.
            const FieldView& view = film[frame * (Count(film) - 1) / (kFramesPerPlay - 1)];
            markers.Show(view);
            screen.RunFrames();
            screen.Screenshot(fmt::format("play_{}_{}_{:02}", GetParam(), name, frame));
            EXPECT_THAT(screen.Problems(), testing::IsEmpty()) << "frame " << frame;
            EXPECT_EQ(park.Child("FielderLayer").Children().size(), view.fielders.size());
            EXPECT_EQ(park.Child("RunnerLayer").Children().size(), view.runners.size());
            EXPECT_EQ(static_cast<bool>(screen.Find("Ball")), view.ball.has_value());
            const auto plates = Filter(park.FindAll("NameCapsule"), &ui::Node::IsVisible);
            // Compares each pair of visible plates once; hidden ones have already given way and
            // may lie anywhere.
            for (std::size_t i = 0; i < plates.size(); ++i) {
                for (std::size_t j = i + 1; j < plates.size(); ++j) {
                    EXPECT_TRUE(plates[i].ScreenRect().Overlap(plates[j].ScreenRect()).Empty())
                        << "frame " << frame << ": " << plates[i].Find("PlayerName").PlainText()
                        << " lies on " << plates[j].Find("PlayerName").PlainText();
                }
            }
            // A lone runner's plate gives way only to one nearer the ball, or to a badge.
            const Vec2 ball = view.ball ? view.ball->position : Vec2();
            std::vector<ui::Node> badges = park.Child("FielderLayer").Children();
            for (const ui::Node runner : park.Child("RunnerLayer").Children())
                badges.push_back(runner);
            for (const RunnerMarker& runner : view.runners) {
                // True when there is no ball, or when each fielder is strictly farther from it
                // than the runner. A fielder at the same distance makes it false, so a tie demands
                // nothing of the plate.
                const bool nearest = !view.ball || All(view.fielders, [&](const auto& fielder) {
                    return (fielder.position - ball).Length() > (runner.position - ball).Length();
                });
                // Takes the first runner's plate whichever runner the loop is at. That is the
                // right one where it counts, as the expectation below applies to a single runner.
                const ui::Node plate =
                    park.Child("RunnerLayer").Children().front().Child("NameCapsule");
                const bool onABadge = Any(badges, [&](ui::Node badge) {
                    return !badge.ScreenRect().Overlap(plate.ScreenRect()).Empty();
                });
                if (nearest && view.runners.size() == 1) EXPECT_TRUE(plate.IsVisible() || onABadge);
            }
        }
    }
}

}  // namespace
