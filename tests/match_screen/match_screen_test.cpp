/*
 * Drives the whole match screen as a user would, by clicking buttons and reading texts, and
 * compares what it shows with the state of the simulation behind it. The MatchScreen fixture
 * starts a career and builds the scene; its tests then run to a chosen moment, usually the pause
 * before a pitch, act there and let the game go on. Tests that end a game share the check of the
 * result card and box score against the stored record. The plain tests build their own screen for
 * the opening frame, long names and the line score.
 */
#include "match_screen/match_screen.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/lists.h"
#include "data/team_tactics.h"
#include "match/live/live_game.h"
#include "match_screen/broadcast/line_score.h"
#include "match_screen/widgets.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "tests/match_screen/support/longest_names.h"
#include "tests/save/support/career_fixture.h"
#include "tests/ui/support/screen_driver.h"
#include "ui/inspect.h"
#include "ui/scene.h"

namespace {

namespace Store = SeasonSimulationStore;
using testing::HasSubstr;

// Holds one running game and the screen that shows it. Each test gets a new career and scene, so
// orders and substitutions do not carry over.
class MatchScreen : public testing::Test {
protected:
    // The members below are initialized before this body runs, so the screen driver is there when
    // the scene is built. The career must come before the scene, which shows a game of that
    // career.
    MatchScreen() {
        StartCareer();
        match = &BuildMatchScene([this] { ++lobbyReturns; });
        screen.RunFrames(3);
    }

    // Returns the live state by reference, so a Scoreboard taken from it changes as the game runs
    // on.
    const LiveGame& Game() const { return match->State(); }

    /// Plays at 4x up to the pause before a pitch for which the condition holds, and pauses there.
    void PauseWhen(const std::function<bool()>& condition) {
        screen.Click("4x");
        // The condition is asked only before a pitch, where orders, changes and time-outs are
        // tested. The speed drops to zero as soon as it holds, so the state the test reads next is
        // the one that met it.
        screen.RunUntil([&] { return Game().phase == GamePhase::BeforePitch && condition(); },
                        1500.0f, 0.05f);
        match->SetPlaybackSpeed(0.0f);
        screen.RunFrames();
    }

    void PlayUntil(const std::function<bool()>& condition) {
        // Sets the speed on the simulation instead of clicking, so it also resumes a game that
        // PauseWhen has stopped.
        match->SetPlaybackSpeed(4.0f);
        screen.RunUntil(condition, 1500.0f, 0.1f);
    }

    std::string Reads(const char* name) const { return screen.Find(name).PlainText(); }

    void ExpectLooksRight(const char* name) {
        screen.Screenshot(fmt::format("match_{}", name));
        EXPECT_THAT(screen.Problems(), testing::IsEmpty()) << name;
    }

    /// Each starter still in the hosts' batting order is listed at the place that it shows him.
    void ExpectBoxListsTheBattingOrdersPlaces(const GameResultRecord& record) {
        std::vector<std::string> batters;
        for (const ui::Node row : screen.Find("Viewport").Child("Content").Children())
            batters.push_back(row.Child("Cell_0").PlainText());
        for (const PlayerRef& batter : Game().home.lineup) {
            const auto line = std::ranges::find(record.battingLines, batter->id,
                                                &GameBattingLineRecord::playerId);
            // A man without a batting line, or one who came in as a substitute, is passed over,
            // since his place in the lineup need not be the one his row shows.
            if (line != record.battingLines.end() && !line->enteredAsSubstitute)
                EXPECT_THAT(batters, testing::Contains(batter->name + "  " + batter->position));
        }
        // In batting order, each substitute under the man he replaced, and a pinch hitter or
        // runner named so in words.
        std::vector<int> slots;
        for (const std::string& row : batters) {
            EXPECT_EQ(row.find("PH"), std::string::npos) << row;
            EXPECT_EQ(row.find("PR"), std::string::npos) << row;
            for (const GameBattingLineRecord& line : record.battingLines) {
                // The two spaces end the name, so that a name which merely begins another one does
                // not match the longer one's row. The team check keeps out a visitor with the same
                // name.
                if (line.teamId == Game().home.teamId && row.starts_with(line.playerName + "  "))
                    slots.push_back(line.battingSlot);
            }
        }
        // A hosts' line without a row makes this count too small, and one listed twice makes it
        // too large.
        EXPECT_EQ(Count(slots),
                  CountIf(record.battingLines, [&](const GameBattingLineRecord& line) {
                      return line.teamId == Game().home.teamId;
                  }));
        // Equal neighbours are allowed, as a substitute shares the slot of the man he replaced: 1,
        // 1, 2 passes, while 1, 2, 1 fails.
        EXPECT_TRUE(std::ranges::is_sorted(slots)) << testing::PrintToString(slots);
    }

    // Needs a finished game with the result card on screen. It walks from the card through the box
    // score and back to the lobby, so it must be the last step of a test.
    void ExpectResultAgreesWithRecord() {
        const int homeId = Game().home.teamId;
        const Ref<GameResultRecord> record =
            Store::GetGameResult(homeId, Game().away.teamId, Store::CurrentDate());
        ASSERT_TRUE(record);
        EXPECT_EQ(Reads("Score"), fmt::format("{}  -  {}", record->homeScore, record->awayScore));
        ExpectLooksRight("result");

        // Finds the last row anew at each call, because the clicks in between change the table.
        // Cell 2 holds the runs and cell 3 the hits.
        const auto totals = [&] {
            return screen.Texts(screen.Find("Viewport").Child("Content").Children().back());
        };
        screen.Click("경기 내용 보기");
        EXPECT_EQ(totals()[2], std::to_string(record->homeScore));
        ExpectBoxListsTheBattingOrdersPlaces(*record);
        ExpectLooksRight("box_batting");
        const std::string homeHits = totals()[3];
        screen.Click(Game().away.name);
        EXPECT_EQ(totals()[2], std::to_string(record->awayScore));
        screen.Click("투수 기록");
        // The visitors' club is still selected here, so its pitching table must have allowed
        // exactly the hits that the hosts' batting table listed.
        EXPECT_EQ(totals()[2], homeHits);
        ExpectLooksRight("box_pitching");

        screen.Click("닫기");
        screen.Click("확인");
        // The callback must have run once: neither the earlier clicks nor a repeated close may add
        // to it.
        EXPECT_EQ(lobbyReturns, 1);
    }

    // Counts the calls of the callback given to BuildMatchScene, which stands in for the return to
    // the lobby.
    int lobbyReturns = 0;
    ScreenDriver screen;
    // Refers to the simulation that BuildMatchScene returned; the fixture does not delete it.
    CleanGameSimulation* match = nullptr;
};

TEST_F(MatchScreen, FollowsAGameToItsLastOut) {
    ExpectLooksRight("first_pitch");
    int runsShown = 0;
    for (int inning = 2; inning <= 8; inning += 2) {
        // Asking for at least this inning still works if the game is already past it. A strike
        // means that this batter has seen a pitch, and the check of the count dots below relies on
        // it.
        PauseWhen([&] { return Game().board.inning >= inning && Game().board.strikes > 0; });
        const Scoreboard& board = Game().board;
        EXPECT_EQ(Reads("Inning"), std::to_string(board.inning));
        EXPECT_EQ(Reads("Score1"), std::to_string(board.homeScore));
        EXPECT_EQ(Reads("AwayR"), std::to_string(board.awayScore));
        EXPECT_EQ(Reads("PName"), Game().Pitcher()->name);
        // The batter's average of the day reads as every other average does.
        EXPECT_THAT(Reads("BAvg"), testing::MatchesRegex(R"(\.[0-9]{3}|1\.000)"));
        EXPECT_THAT(Reads("PitchInfo"), HasSubstr("km/h"));
        EXPECT_THAT(Reads("RHdr"), HasSubstr(" 타순"));
        // The two dots match in colour only when both are lit. With one strike they differ, and
        // with none they would match as well, which is why the pause waits for a strike.
        EXPECT_EQ(screen.Find("CountDot_S_0").Tint() == screen.Find("CountDot_S_1").Tint(),
                  board.strikes == 2);
        for (int base = 0; base < 3; ++base) {
            EXPECT_EQ(screen.Find(fmt::format("Base_{}", base)).Tint().a == 1.0f,
                      static_cast<bool>(Game().field.bases[base]));
        }
        // Adds up the scores compared so far. Were they all zero, a scoreboard stuck at 0 would
        // have passed each comparison.
        runsShown += board.homeScore + board.awayScore;
    }
    EXPECT_GT(runsShown, 0);
    ExpectLooksRight("eighth_inning");

    PlayUntil([&] { return match->IsFinished(); });
    ExpectResultAgreesWithRecord();
}

// Reads the nodes without running a frame after the scene is built, so anything filled in by a
// later update would fail here. The visitors bat first, hence the batter comes from the away
// lineup.
TEST(MatchScreenOpening, ShowsBothClubsAndTheFirstMatchupInItsFirstFrame) {
    ScreenDriver screen;
    StartCareer();
    const LiveGame& game = BuildMatchScene([] {}).State();
    EXPECT_THAT(screen.Find("Team1").PlainText(),
                HasSubstr(broadcast::ShortTeamName(game.home.name)));
    EXPECT_THAT(screen.Find("Team2").PlainText(),
                HasSubstr(broadcast::ShortTeamName(game.away.name)));
    EXPECT_EQ(screen.Find("LSHomeName").PlainText(), broadcast::ShortTeamName(game.home.name));
    EXPECT_EQ(screen.Find("PName").PlainText(), game.Pitcher()->name);
    EXPECT_EQ(screen.Find("BName").PlainText(), game.away.lineup.front()->name);
    EXPECT_TRUE(screen.Find("Fielder_SS"));
    screen.Screenshot("match_opening");
}

TEST(MatchScreenNames, TheLongestOfEachLeagueReadWhole) {
    for (const char* league : {"KBO", "LMB", "LIDOM", "LVBP", "CNS"}) {
        SCOPED_TRACE(league);
        ScreenDriver screen;
        StartCareer(league);
        GiveTodaysClubsTheLongestNames();
        CleanGameSimulation& match = BuildMatchScene([] {});
        match.SetPlaybackSpeed(4.0f);
        // Reaching the second inning means that both clubs have batted and pitched, so long names
        // from each side have been on the screen.
        screen.RunUntil([&] { return match.State().board.inning >= 2; }, 1500.0f, 0.05f);
        screen.Screenshot(fmt::format("match_longest_names_{}", league));
        // Shortened names count as problems here, which the plain check of the box score further
        // down does not ask for.
        EXPECT_THAT(screen.Problems({.countEllipses = true}), testing::IsEmpty());
        screen.Click("경기 스킵");
        screen.Click("경기 내용 보기");
        screen.Screenshot(fmt::format("match_longest_names_{}_box", league));
        EXPECT_THAT(screen.Problems(), testing::IsEmpty());
    }
}

TEST(MatchScreenLineScore, AGamePastElevenInningsShowsItsLastEleven) {
    ScreenDriver screen;
    ui::Node area = broadcast::Panel(ui::AddCanvas("LineScoreCanvas"), "LineScoreArea",
                                     broadcast::Rgb(0x132022, 238), {0, 0, 0.6f, 0.1f});
    broadcast::LineScore lineScore(area);
    for (int inning = 1; inning <= 11; ++inning) {
        // The visitors' half comes first and passes the runs of that inning and their total. Their
        // run in the 2nd becomes the first cell once the 12th pushes the 1st out of the eleven
        // columns.
        lineScore.ShowRuns(inning, false, inning == 2 ? 1 : 0, 1);
        lineScore.ShowRuns(inning, true, 0, 0);
    }
    lineScore.ShowRuns(12, false, 2, 3);
    screen.RunFrames();
    const auto row = [&](const char* side) {
        std::vector<std::string> cells;
        for (int column = 0; column < 11; ++column) {
            cells.push_back(screen.Find(fmt::format("{}_{}", side, column)).PlainText());
        }
        return cells;
    };
    EXPECT_EQ(row("IHdr"),
              (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(row("AI"),
              (std::vector<std::string>{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2"}));
    // The top of the 12th has already moved the columns, but the hosts have not batted in it yet,
    // so their cell shows a dash until their half is posted.
    EXPECT_EQ(row("HI").back(), "-");
    EXPECT_EQ(screen.Find("AwayR").PlainText(), "3");
    lineScore.ShowRuns(12, true, 1, 1);
    EXPECT_EQ(row("HI").back(), "1");
    screen.Screenshot("match_line_score_twelve_innings");
}

// The same button is pressed twice. Right after the fixture's three opening frames the press must
// be ignored; in the second inning, with playback paused, it must finish the game.
TEST_F(MatchScreen, SkipsToTheResultOnceTheScreenHasSettled) {
    screen.Click("경기 스킵");
    EXPECT_FALSE(match->IsFinished()) << "a press meant for the lobby's button skipped the game";
    PauseWhen([&] { return Game().board.inning == 2; });
    screen.Click("경기 스킵");
    ExpectResultAgreesWithRecord();
}

TEST_F(MatchScreen, PausesAndPlaysFaster) {
    // Counts how often the shown pitch count changes, looking every 0.05 seconds. Each change adds
    // one whichever way the number moves, so a count that starts over with a new pitcher does no
    // harm.
    const auto pitchesIn = [&](const char* button, float seconds) {
        screen.Click(button);
        int pitches = 0;
        for (float played = 0.0f; played < seconds; played += 0.05f) {
            const std::string before = Reads("PPitches");
            screen.RunSeconds(0.05f, 0.05f);
            pitches += Reads("PPitches") != before;
        }
        return pitches;
    };
    EXPECT_EQ(pitchesIn("Playback_0", 10.0f), 0);
    const int normal = pitchesIn("1x", 60.0f);
    const int twice = pitchesIn("2x", 60.0f);
    EXPECT_GT(normal, 0);
    // Asks for less than double, because the stretches cover different parts of the game with
    // different plays. After 10 pitches at normal speed, 14 would do here, and 4x would then need
    // 19.
    EXPECT_GT(twice, normal * 1.3);
    EXPECT_GT(pitchesIn("4x", 60.0f), twice * 1.3);
}

TEST_F(MatchScreen, TheBattingOrderHasRoomForEveryPlaceItShows) {
    // A pinch runner's "대주자" is the longest a row can show; it was cut to "대…".
    for (const char* place : {"PH", "DH", "CF", "1B", "PR"}) {
        for (int row = 0; row < 9; ++row) {
            const ui::Node cell = screen.Find(fmt::format("BattingPosition_{}", row));
            // Writes the text straight into the cell instead of waiting for a game to bring up
            // each place, then asks whether the fit had to shorten it.
            cell.Text(broadcast::ShownPlaces(place));
            EXPECT_FALSE(ui::FitOf(cell).shortened) << cell.PlainText();
        }
    }
    screen.Screenshot("match_batting_order_pinch_runners");
}

TEST_F(MatchScreen, GivesOrdersAndASubstituteAtBat) {
    // A runner on first with second base open, and the user's club at bat, gives the steal and the
    // hit-and-run something to act on.
    PauseWhen([&] {
        return Game().PlayerIsBatting() && Game().field.bases[0] && !Game().field.bases[1];
    });
    // Pressing the order in force takes it back, so the second hit-and-run leaves None. The other
    // presses replace the order before them, and the list ends on a standing bunt.
    const std::pair<const char*, ManagerCommand> orders[] = {
        {"번트", ManagerCommand::Bunt},       {"도루", ManagerCommand::Steal},
        {"강공", ManagerCommand::Aggressive}, {"런앤히트", ManagerCommand::HitAndRun},
        {"런앤히트", ManagerCommand::None},   {"번트", ManagerCommand::Bunt}};
    for (const auto& [label, command] : orders) {
        screen.Click(label);
        EXPECT_EQ(Game().orders.batting, command) << label;
    }
    ExpectLooksRight("batting");

    // Taken before the change, while index 1 of the bench still matches Candidate_1; the change
    // may shift the list.
    const PlayerRef substitute = match->Manager().PlayerBenchBatters()[1];
    screen.Click("선수교체");
    screen.Click("Candidate_1");
    ExpectLooksRight("player_change");
    screen.Click("교체");
    EXPECT_FALSE(screen.Find("PlayerChangePopup"));
    PlayUntil([&] { return Reads("BName") == substitute->name; });
}

TEST_F(MatchScreen, GivesOrdersAndWarmsARelieverInTheField) {
    PauseWhen([&] { return Game().PlayerIsPitching() && Game().field.bases[0]; });
    EXPECT_FALSE(screen.Find("번트"));
    screen.Click("견제");
    EXPECT_EQ(Game().orders.fielding, FieldingCommand::Pickoff);
    screen.Click("고의4구");
    // The second order replaces the pickoff, as there is one fielding order at a time.
    EXPECT_EQ(Game().orders.fielding, FieldingCommand::IntentionalWalk);

    screen.Click("선수교체");
    EXPECT_THAT(screen.Find("Current").Child("Info").PlainText(),
                testing::EndsWith("체력 " + Reads("StaminaPercent")));
    screen.Click("Row_1");
    const std::string reliever = screen.Find("Row_1").Child("Name").Text();
    ExpectLooksRight("pitcher_change");
    screen.Click("몸풀기");
    EXPECT_TRUE(screen.Shows("몸 푸는 중"));
    ExpectLooksRight("bullpen");

    // The reliever has to finish warming up first, and he may do so while the user's club bats, so
    // the pause waits for both conditions.
    PauseWhen([&] { return Game().PlayerIsPitching() && screen.Shows("준비 완료"); });
    screen.Click("투입");
    // Sending him in does not change the scoreboard at once: with the game paused it still names
    // the starter, and the reliever appears after play goes on.
    EXPECT_EQ(Reads("PLabel"), "선발 투수");
    PlayUntil([&] { return Reads("PName") == reliever; });
    EXPECT_EQ(Reads("PLabel"), "구원 투수");
    ExpectLooksRight("reliever_in");
    EXPECT_TRUE(screen.Shows("불펜 대기 중..."));
}

TEST_F(MatchScreen, TimeCalledWhilePausedIsKeptForTheNextPitch) {
    // Opens and closes one time-out first, so the call made later is tested on a game that has
    // already had one.
    PauseWhen([&] { return Game().PlayerIsPitching(); });
    screen.Click("타임");
    screen.Click("확인");
    screen.Click("1x");
    screen.RunUntil([&] { return Game().phase == GamePhase::BallLive; }, 30.0f);
    screen.Click("Playback_0");
    // Pressed twice while the ball is live and playback is paused. The two presses must add up to
    // a single call, which the end of the test confirms.
    screen.Click("타임");
    screen.Click("타임");
    EXPECT_FALSE(screen.Find("DefensiveTimeoutPanel")) << "time is called only before a pitch";
    EXPECT_EQ(screen.Find("DefenseTimeBtn").Tint(), Color::Hex(0x167E48)) << "the call is shown";
    const std::string pitches = Reads("PPitches");
    screen.RunSeconds(5.0f);
    EXPECT_EQ(Reads("PPitches"), pitches) << "the pause holds";

    screen.Click("4x");
    // Once play goes on, the kept call opens the panel by itself at the next stop before a pitch,
    // without another press.
    screen.RunUntil([&] { return static_cast<bool>(screen.Find("DefensiveTimeoutPanel")); }, 60.0f);
    EXPECT_EQ(Game().phase, GamePhase::BeforePitch);
    EXPECT_TRUE(Game().timeoutOpen);
    screen.Click("확인");
    screen.RunUntil([&] { return Game().phase == GamePhase::BallLive; }, 30.0f);
    EXPECT_FALSE(screen.Find("DefensiveTimeoutPanel")) << "one call, one time-out";
}

TEST_F(MatchScreen, ATimeOutHoldsTheGameWhileTheDefenceIsChanged) {
    PauseWhen([&] { return Game().PlayerIsPitching(); });
    screen.Click("2x");
    screen.Click("타임");
    const std::string pitches = Reads("PPitches");
    // Playback is still set to 2x here, so it is the time-out alone that holds back the next
    // pitch.
    screen.RunSeconds(20.0f, 0.25f);
    EXPECT_EQ(Reads("PPitches"), pitches);

    // Read before the change, when bench index 0 is the man behind Bench_0.
    const PlayerRef substitute = match->Manager().PlayerBenchBatters()[0];
    screen.Click("Lineup_8");
    // Choosing the man to leave is not enough; the button stays disabled until a substitute is
    // chosen too.
    EXPECT_FALSE(screen.Find("ConfirmBatterChange").IsEnabled());
    screen.Click("Bench_0");
    ExpectLooksRight("timeout_batters");
    screen.Click("ConfirmBatterChange");
    EXPECT_THAT(screen.Find("Lineup_8").Child("Name").Text(), HasSubstr(substitute->name));
    screen.Click("PitcherTab");
    ExpectLooksRight("timeout_pitchers");

    screen.Click("전술");
    const std::string shortstop = screen.Find("LivePos_SS").Child("Name").Text();
    const std::string leftFielder = screen.Find("LivePos_LF").Child("Name").Text();
    // Dropping the shortstop on the pitcher must change nothing. Had they traded places, the next
    // drag would take the pitcher to left field and both name checks would fail.
    screen.Drag("LivePos_SS", "LivePos_P");
    screen.Drag("LivePos_SS", "LivePos_LF");
    EXPECT_EQ(screen.Find("LivePos_SS").Child("Name").Text(), leftFielder);
    screen.Click("OutfieldDepth_2");
    EXPECT_EQ(Game().Fielding().Tactics().outfieldDepth, OutfieldDepth::Deep);
    ExpectLooksRight("timeout_tactics");

    screen.Click("확인");
    // The trade made in the panel must also reach the field: the marker in left now bears the
    // former shortstop's name.
    EXPECT_EQ(screen.Find("Fielder_LF").Find("PlayerName").Text(), shortstop);
    EXPECT_EQ(screen.Find("Playback_2").Tint(), Color::Hex(0x239665));
    // The game must go on by itself after the time-out, without another press on a speed button.
    screen.RunUntil([&] { return Reads("PPitches") != pitches; }, 10.0f);
}

}  // namespace
