/*
 * Drives a live game through ManagerControls, the way a user would, and checks when each order
 * takes effect. An order can be ignored, held until the play or the pause is over, or applied at
 * once, so most tests give one, look at the state, run on to a later phase and look again. Effects
 * are read from the LiveGame state, from the RecordingDisplay and, for skipped games, from the
 * stored result. The place strings in the box, such as "SS-2B", are checked closely, as they
 * depend on where a man stood when a pitch was thrown.
 */
#include "match/live/manager_controls.h"
#include "match/live/live_club.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/fielding_rules.h"
#include "match/field/field_view.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/health/availability.h"
#include "tests/match/support/match_fixture.h"

namespace {

using enum FieldPosition;

// Holds one live game at a time with the display it writes to. The game is optional because each
// test first signs players or alters records, and only then builds it through Manage.
class ManagerControlsTest : public TwoClubsTest {
protected:
    /// Plays up to the pause before the first pitch. The hosts field first, the visitors bat.
    ManagerControls& Manage(int teamId) {
        // Both are left fielders and are signed before the game is built. A test that puts one of
        // them in for a catcher or shortstop therefore has a man out of his usual place.
        bench = {Sign(teamId, Positions::kLeftField, 40), Sign(teamId, Positions::kLeftField, 39)};
        // A second call destroys the earlier game, so references to its controls or state must not
        // be used after it.
        game.emplace(display, MatchSetup{kHome, kAway, teamId});
        game->Step();
        return game->Manager();
    }

    const LiveGame& State() const { return game->State(); }
    void RunUntil(const std::function<bool()>& condition) {
        // A failed ASSERT returns only from this helper, and the test body carries on after the
        // call.
        ASSERT_TRUE(StepUntil(*game, condition));
    }
    void RunUntil(GamePhase phase) {
        RunUntil([&] { return State().phase == phase; });
    }

    RecordingDisplay display;
    std::optional<CleanGameSimulation> game;
    RefList<PlayerData> bench;
};

TEST_F(ManagerControlsTest, OrdersToggleAndImpossibleOnesAreIgnored) {
    ManagerControls& manager = Manage(kAway);
    manager.RequestBunt();
    manager.RequestAggressiveSwing();
    manager.RequestSteal();
    manager.RequestIntentionalWalk();
    // One batting order stands at a time, and the aggressive swing is the one that lasts. The
    // steal has no runner to send, and the walk is an order for the side in the field.
    EXPECT_EQ(display.actions.battingCommand, ManagerCommand::Aggressive);
    EXPECT_EQ(display.actions.fieldingCommand, FieldingCommand::None);
    // Asking for the standing order again takes it back.
    manager.RequestAggressiveSwing();
    EXPECT_EQ(display.actions.battingCommand, ManagerCommand::None);
}

TEST_F(ManagerControlsTest, IntentionalWalkTakesNoPitchAndAPickoffNeedsARunner) {
    ManagerControls& manager = Manage(kHome);
    manager.RequestIntentionalWalk();
    // Ignored, since nobody is on base yet. The walk then puts a man on first, which makes the
    // same request valid below.
    manager.RequestPickoff();
    RunUntil([&] { return !display.plateLabels.empty(); });
    EXPECT_EQ(display.plateLabels.front(), "고의4구");

    RunUntil(GamePhase::BeforePitch);
    manager.RequestPickoff();
    RunUntil(GamePhase::BallLive);
    EXPECT_TRUE(display.comment.ends_with("견제구를 던집니다."));
    // Neither the walk nor the pickoff throw counts as a pitch, although the throw does pass
    // through the BallLive phase.
    EXPECT_EQ(State().home.pitching.outing.pitches, 0);
}

TEST_F(ManagerControlsTest, PinchHitterStepsInAfterThePauseAndNobodyComesBack) {
    ManagerControls& manager = Manage(kAway);
    const RefList<PlayerData> order = manager.PlayerTeamLineup();
    // A man already in the order cannot be put in a second time, and null changes nothing.
    manager.ApplyTimeoutBatterChange(order[0], order[4]);
    manager.ApplyTimeoutBatterChange(order[0], nullptr);
    EXPECT_EQ(manager.PlayerTeamLineup(), order);

    manager.ApplyTimeoutBatterChange(order[0], bench[0]);
    // The man just taken out may not return, so this is ignored. The next call takes bench[0] out
    // in his turn, which uses up both men on the bench.
    manager.ApplyTimeoutBatterChange(bench[0], order[0]);
    manager.ApplyTimeoutBatterChange(bench[0], bench[1]);
    // The lineup changes at once, but the man at the plate changes only when the pause ends.
    EXPECT_EQ(State().field.batter->player, order[0]);
    RunUntil(GamePhase::BallLive);
    EXPECT_EQ(State().field.batter->player, bench[1]);
    EXPECT_TRUE(manager.PlayerBenchBatters().empty());
}

TEST_F(ManagerControlsTest, OnlyTheFirstTeamsBattersWhoCanPlayTodaySitOnTheBench) {
    const PlayerRef secondTeam = Sign(kAway, Positions::kCatcher, 45);
    secondTeam->roster_level = RosterLevels::kSecondTeam;
    const PlayerRef heldToday = Sign(kAway, Positions::kCenterField, 45);
    // Held for a transfer today, he is on the first team and healthy but still may not play.
    SeasonSimulationStore::LockPlayerForTransferToday(heldToday->id);
    const ManagerControls& manager = Manage(kAway);
    // The lists are compared in order, so neither the second-team catcher nor the held outfielder
    // may appear anywhere in it.
    EXPECT_EQ(manager.PlayerBenchBatters(), bench);
}

TEST_F(ManagerControlsTest, SkippedGameBoxesAPinchHitterAsSuchUntilHeFields) {
    ManagerControls& manager = Manage(kAway);
    const PlayerRef replaced = manager.PlayerTeamLineup().front();
    // If the two shared a position, the check on his own record below would show nothing.
    ASSERT_NE(replaced->position, bench[0]->position);
    manager.ApplyTimeoutBatterChange(replaced, bench[0]);
    RunUntil(GamePhase::BallLive);
    // The batting order shows him as the box lists him.
    const auto shown = std::ranges::find(display.battingOrder, bench[0]->id, &PlayerData::id);
    ASSERT_NE(shown, display.battingOrder.end());
    // The list on display names his role in this game, while his own record is left as it was.
    EXPECT_EQ((*shown)->position, "PH");
    EXPECT_NE(bench[0]->position, replaced->position) << "his own record keeps his position";
    game->SkipToResult();

    const auto result =
        SeasonSimulationStore::GetGameResult(kHome, kAway, SeasonSimulationStore::Today());
    ASSERT_TRUE(result);
    const auto line =
        std::ranges::find(result->battingLines, bench[0]->id, &GameBattingLineRecord::playerId);
    ASSERT_NE(line, result->battingLines.end());
    EXPECT_TRUE(line->enteredAsSubstitute);
    // Only the start is compared, because a place he fields later in the skipped game is added
    // after "PH".
    EXPECT_TRUE(line->position.starts_with("PH")) << line->position;
}

TEST_F(ManagerControlsTest, OneWhoComesInBeforeHisClubHasFieldedTakesThePlaceOfTheManHeReplaced) {
    LiveClub club(kAway, /*isHome=*/false);
    // The catcher bats behind men who cannot catch, and a left fielder hits for him.
    const auto catcher = std::ranges::find(club.lineup, Positions::kCatcher, &PlayerData::position);
    ASSERT_NE(catcher, club.lineup.end());
    // The first rotation brings the catcher to the front and the second sends him to the back: a,
    // b, C, d becomes C, d, a, b and then d, a, b, C.
    std::rotate(club.lineup.begin(), catcher, club.lineup.end());
    std::rotate(club.lineup.begin(), club.lineup.begin() + 1, club.lineup.end());
    // Signed after the club is built, so he cannot be in its starting nine already.
    const PlayerRef pinchHitter = Sign(kAway, Positions::kLeftField, 40);
    club.ReplaceLineupSlotInPlace(club.lineup.back(), pinchHitter);

    const DefensivePositions& fielders = club.SettleDefense();
    // He is a left fielder, yet he gets the catcher's place, because the club has not fielded and
    // he came in for the catcher.
    EXPECT_EQ(fielders[Catcher], pinchHitter);
    for (const FieldPosition key : kDefensiveKeys) {
        // The pitcher is not picked from the batting order here, and the catcher's place is the
        // one that changed hands.
        if (key == Catcher || key == Pitcher) continue;
        ASSERT_TRUE(fielders[key]);
        EXPECT_EQ(fielders[key]->position, PositionKey(key)) << "nobody else moves";
    }
}

// In both cases a left fielder hits for the catcher and is gone by the next half. Either the bench
// catcher comes in behind the plate, or the first baseman moves there and the extra man takes
// first.
TEST_F(ManagerControlsTest, WhoeverPinchHitsForTheCatcherSomebodyWhoCanCatchCatchesTheNextHalf) {
    struct Case {
        const char* name;
        const char* benchPlace;  ///< Of one more on the bench.
        bool firstBaseCatches;   ///< Whether the first baseman lists C.
        const char* firstBaseBoxed;
    };
    for (const Case& test : {Case{"a catcher on the bench", "C", false, "1B"},
                             Case{"the first baseman can catch", "1B", true, "1B-C"}}) {
        SCOPED_TRACE(test.name);
        // Each case plays the same two clubs, so each gets a day of its own.
        SeasonSimulationStore::SetCurrentDate(
            DateTime(2026, 4, test.firstBaseCatches ? 11 : 10, 18));
        const PlayerRef extra = Sign(kAway, test.benchPlace, 45);
        ManagerControls& manager = Manage(kAway);
        const RefList<PlayerData> order = manager.PlayerTeamLineup();
        const auto at = [&](std::string_view place) {
            return *std::ranges::find(order, place, &PlayerData::position);
        };
        const PlayerRef catcher = at(Positions::kCatcher);
        const PlayerRef firstBase = at(Positions::kFirstBase);
        // Written after the game has begun, so the change of sides has to go by what he lists at
        // that time.
        FrontOfficeDataAccess::GetPlayer(firstBase->id)->alt_positions =
            test.firstBaseCatches ? std::vector<std::string>{"C"} : std::vector<std::string>{};
        RunUntil([&] {
            return State().phase == GamePhase::BeforePitch && State().field.batter &&
                   State().field.batter->player->id == catcher->id;
        });
        manager.ApplyTimeoutBatterChange(catcher, bench[0]);
        // The visitors bat in the top half, so the bottom half is when their new catcher is
        // needed.
        RunUntil([&] { return !State().board.top && State().phase == GamePhase::BeforePitch; });

        const PlayerRef behindThePlate = State().field.defense[Catcher].player;
        ASSERT_TRUE(behindThePlate);
        EXPECT_EQ(behindThePlate->id, test.firstBaseCatches ? firstBase->id : extra->id);
        // A reference into the live box, so the checks after the swap below read the updated
        // places.
        const LineupPositions& places = State().box.lineupPositions;
        EXPECT_EQ(places.Of(bench[0]->id), "PH") << "he never took the field";
        EXPECT_EQ(places.Of(firstBase->id), test.firstBaseBoxed);
        // He hit and left at once, so he is out of the lineup and boxed as "PH" with no place in
        // the field.
        EXPECT_EQ(std::ranges::count(State().away.lineup, bench[0]->id, &PlayerData::id), 0);
        for (const PlayerRef& player : State().away.lineup) {
            const std::string_view place = State().away.PlaceOf(player);
            EXPECT_TRUE(FieldingRules::CanPlay(*player, place)) << player->id << " at " << place;
        }
        EXPECT_TRUE(std::ranges::any_of(display.playLog, [&](const std::string& line) {
            return line.starts_with("수비") &&
                   line.find(NameOf(behindThePlate)) != std::string::npos;
        })) << "the play log says who moved";
        // And so does the commentary, in the pause before the half's first pitch.
        const auto toldWhoCatches = [&] {
            return display.comment.find(NameOf(behindThePlate)) != std::string::npos;
        };
        // Also stops when the ball goes live, so a missing announcement fails the check below
        // instead of being found in a later pause.
        RunUntil([&] { return toldWhoCatches() || State().phase == GamePhase::BallLive; });
        EXPECT_TRUE(toldWhoCatches()) << display.comment;
        if (test.firstBaseCatches) {
            // Moved back before a pitch, he has fielded first base only, and the newcomer catcher.
            manager.OpenDefensiveTimeout();
            // No pitch was thrown while the first baseman stood behind the plate, so "1B-C"
            // shrinks back to "1B" and the extra man is boxed as "C".
            manager.SwapLiveDefensivePositions(Catcher, FirstBase);
            EXPECT_EQ(places.Of(firstBase->id), "1B");
            EXPECT_EQ(places.Of(extra->id), "C");
        }
        // Off the first team, these three cannot turn up on the bench in the next case.
        extra->roster_level = bench[0]->roster_level = bench[1]->roster_level =
            RosterLevels::kSecondTeam;
        game.reset();
    }
}

TEST_F(ManagerControlsTest, ANineThatNobodyHasChangedTakesTheFieldAsItsLineupPutIt) {
    // The user's nine has a man at short who does not list it, with a shortstop on the bench: as
    // in a simulated game, he starts there and stays.
    const PlayerRef reserve = Sign(kHome, Positions::kShortstop, 40);
    // Built without Manage, so that the shortstop's record can be changed before the first step
    // puts the nine on the field.
    game.emplace(display, MatchSetup{kHome, kAway, kHome});
    const RefList<PlayerData>& order = State().home.lineup;
    const PlayerRef starter =
        *std::ranges::find(order, Positions::kShortstop, &PlayerData::position);
    const PlayerRef record = FrontOfficeDataAccess::GetPlayer(starter->id);
    record->position = Positions::kLeftField;
    record->alt_positions.clear();
    game->Step();

    EXPECT_EQ(State().home.PlaceOf(starter), Positions::kShortstop);
    // The reserve does list shortstop, yet he stays out: a starter's place is not questioned until
    // somebody changes the nine.
    EXPECT_EQ(std::ranges::count(State().home.lineup, reserve->id, &PlayerData::id), 0);
    EXPECT_EQ(State().box.lineupPositions.Of(starter->id), "SS");
    reserve->roster_level = RosterLevels::kSecondTeam;
}

TEST_F(ManagerControlsTest, SkippedGameFieldsASubstituteWhereTheBoxHasHimAndNobodyComesBack) {
    // A left fielder takes the catcher's place before the catcher has batted, and the game is
    // skipped before the first pitch: the rest of it starts with the hosts in the field.
    for (const bool benchCatcher : {true, false}) {
        SCOPED_TRACE(benchCatcher ? "a catcher on the bench" : "nobody else can catch");
        SeasonSimulationStore::SetCurrentDate(DateTime(2026, 4, benchCatcher ? 10 : 11, 18));
        const PlayerRef catcher = Sign(kHome, Positions::kCatcher, 45);
        // Sent down before the game is built, so in this case nobody on the bench can catch.
        if (!benchCatcher) catcher->roster_level = RosterLevels::kSecondTeam;
        ManagerControls& manager = Manage(kHome);
        const RefList<PlayerData> order = manager.PlayerTeamLineup();
        const auto replaced = std::ranges::find(order, Positions::kCatcher, &PlayerData::position);
        ASSERT_NE(replaced, order.end());
        manager.ApplyTimeoutBatterChange(*replaced, bench[0]);
        game->SkipToResult();

        const auto result =
            SeasonSimulationStore::GetGameResult(kHome, kAway, SeasonSimulationStore::Today());
        ASSERT_TRUE(result);
        // Where the box lists him, or "-" without a line.
        const auto placeOf = [&](const PlayerRef& player) {
            const auto line = std::ranges::find(result->battingLines, player->id,
                                                &GameBattingLineRecord::playerId);
            return line == result->battingLines.end() ? std::string("-") : line->position;
        };
        // The starting catcher left before he had batted, so he has no batting line at all.
        EXPECT_EQ(placeOf(*replaced), "-") << "he does not come back";
        // The left fielder is boxed at the place he took over in both cases. When there is a bench
        // catcher, he has a line at "C" as well.
        EXPECT_EQ(placeOf(bench[0]), "C");
        if (benchCatcher) EXPECT_EQ(placeOf(catcher), "C") << "he catches from the first half";
        for (const PlayerRef& player : {catcher, bench[0], bench[1]})
            player->roster_level = RosterLevels::kSecondTeam;  // out of the next case
    }
}

TEST_F(ManagerControlsTest, BatterReplacedDuringHisHitIsRunForAndTheNextBatterBats) {
    ManagerControls& manager = Manage(kAway);
    const RunnerList& runners = State().field.runners;
    // Waits until the batter stands on first with his play still open. With fewer than two out,
    // the inning goes on to the next batter. A failure here ends the test, as the lines below read
    // the last runner.
    ASSERT_TRUE(StepUntil(*game, [&] {
        return manager.PlayerIsBatting() && State().board.outs < 2 && runners.size() == 1 &&
               runners.back().IsBatter() && runners.back().CurrentBase() == Base::kFirst &&
               runners.back().ArrivedAtTarget();
    }));
    const PlayerRef batter = runners.back().player;
    const RefList<PlayerData> order = manager.PlayerTeamLineup();
    manager.ApplyTimeoutBatterChange(batter, bench[0]);
    // The change is held back while the play runs, so the order looks the same until the pause.
    EXPECT_EQ(manager.PlayerTeamLineup(), order);

    RunUntil(GamePhase::BeforePitch);
    EXPECT_EQ(State().field.bases.PlayerOn(Base::kFirst), bench[0]);
    // He came in on the bases and not at the plate, hence "PR" and not "PH".
    EXPECT_EQ(State().box.lineupPositions.Of(bench[0]->id), "PR");
    RunUntil(GamePhase::BallLive);
    // The turn belongs to the man after the one replaced, and the ninth man is followed by the
    // first: (8 + 1) % 9 is 0.
    EXPECT_EQ(State().field.batter->player, order[(IndexOf(order, batter) + 1) % 9]);
}

TEST_F(ManagerControlsTest, FielderIsNotReplacedUnderARunningPlay) {
    ManagerControls& manager = Manage(kHome);
    // With nobody out, the side will normally still be in the field for the next pitch, where the
    // change is due.
    RunUntil([&] {
        return manager.PlayerIsPitching() && State().board.outs == 0 &&
               !State().field.runners.empty();
    });
    const PlayerRef shortstop = State().field.defense[Shortstop].player;
    manager.ApplyTimeoutBatterChange(shortstop, bench[0]);
    // The request is kept, not dropped: nothing moves during the play, and the new man is at short
    // in the next pause.
    EXPECT_EQ(State().field.defense[Shortstop].player, shortstop);
    RunUntil(GamePhase::BeforePitch);
    EXPECT_EQ(State().field.defense[Shortstop].player, bench[0]);
}

TEST_F(ManagerControlsTest, RelieverTakesOverFromTheNextPitchOnlyOnce) {
    ManagerControls& manager = Manage(kHome);
    const PlayerRef closer = home.relievers.back();
    manager.DeployPitcher(closer);
    // A second call is ignored while one reliever is on his way in, so the closer is the one who
    // arrives.
    manager.DeployPitcher(home.relievers.front());
    EXPECT_FALSE(display.actions.canChangePlayer);
    EXPECT_EQ(manager.PlayerCurrentPitcher(), home.starter);
    RunUntil(GamePhase::BallLive);
    EXPECT_EQ(manager.PlayerCurrentPitcher(), closer);

    // Neither call leaves an order waiting: the closer is already on the mound, and the starter
    // has been taken out.
    manager.DeployPitcher(closer);
    manager.DeployPitcher(home.starter);
    EXPECT_FALSE(State().orders.pendingManualPitcher);
}

TEST_F(ManagerControlsTest, RelieverCalledAfterTheSideTurnedComesInWhenWeNextField) {
    ManagerControls& manager = Manage(kAway);
    const PlayerRef reliever = away.relievers.back();
    manager.DeployPitcher(reliever);
    ASSERT_FALSE(display.playLog.empty());
    EXPECT_EQ(display.playLog.back(), "투수 투입 지시: " + reliever->name);
    EXPECT_TRUE(display.comment.ends_with("다음 수비 이닝에 마운드에 오릅니다."));
    // The controls stay open here, unlike after a call made while the club is in the field.
    EXPECT_TRUE(display.actions.canChangePlayer);
    EXPECT_EQ(manager.PlayerCurrentPitcher(), away.starter);

    // Both conditions are needed, as he takes over when the ball goes live in the club's own half
    // in the field.
    RunUntil([&] { return manager.PlayerIsPitching() && State().phase == GamePhase::BallLive; });
    EXPECT_EQ(manager.PlayerCurrentPitcher(), reliever);
    EXPECT_FALSE(State().orders.pendingManualPitcher);
}

TEST_F(ManagerControlsTest, TimeoutHoldsTheGameAndItsChangesLast) {
    ManagerControls& manager = Manage(kHome);
    const DefensivePositions before = manager.CurrentDefensivePositions();
    // Each can play the other's place, so the change of sides leaves them there.
    FrontOfficeDataAccess::GetPlayer(before[Shortstop]->id)->alt_positions = {"2B"};
    FrontOfficeDataAccess::GetPlayer(before[SecondBase]->id)->alt_positions = {"SS"};
    // No time-out is open yet, so this swap is ignored. The catcher's place in the second inning
    // proves it.
    manager.SwapLiveDefensivePositions(Catcher, FirstBase);
    manager.OpenDefensiveTimeout();
    game->SetPlaybackSpeed(4.0f);
    // Twenty frames at speed 4 leave the game in its pause. Once the time-out is closed, four such
    // frames are enough for the ball to go live.
    for (int frame = 0; frame < 20; ++frame) game->Update(0.1f);
    ASSERT_EQ(State().phase, GamePhase::BeforePitch);

    manager.SwapLiveDefensivePositions(Shortstop, SecondBase);
    // The pitcher cannot trade places with a fielder, so the left fielder must still be in left in
    // the second inning.
    manager.SwapLiveDefensivePositions(Pitcher, LeftField);
    manager.SetLiveOutfieldDepth(OutfieldDepth::Deep);
    EXPECT_NEAR(Distance(State().field.defense[CenterField].position, FielderAnchor(CenterField)),
                MetersToUnits(7.0f), 0.01f);
    manager.CloseDefensiveTimeout();
    for (int frame = 0; frame < 4; ++frame) game->Update(0.1f);
    EXPECT_EQ(State().phase, GamePhase::BallLive);
    // A time-out cannot be opened while the ball is live.
    manager.OpenDefensiveTimeout();
    EXPECT_FALSE(State().timeoutOpen);

    // The batting order shows him at his new place.
    RunUntil([&] { return manager.PlayerIsBatting(); });
    const auto shown =
        std::ranges::find(display.battingOrder, before[Shortstop]->id, &PlayerData::id);
    ASSERT_NE(shown, display.battingOrder.end());
    EXPECT_EQ((*shown)->position, "2B");

    // The hosts have batted in between, so this shows that the swap outlasts a change of sides.
    RunUntil([&] { return State().board.inning == 2; });
    EXPECT_EQ(State().field.defense[SecondBase].player, before[Shortstop]);
    EXPECT_EQ(State().field.defense[Catcher].player, before[Catcher]);
    EXPECT_EQ(State().field.defense[LeftField].player, before[LeftField]);

    // The box has the two who changed places at both, and the rest of a skipped game too.
    game->SkipToResult();
    const auto result =
        SeasonSimulationStore::GetGameResult(kHome, kAway, SeasonSimulationStore::Today());
    ASSERT_TRUE(result);
    const auto placesOf = [&](const PlayerRef& player) {
        const auto line =
            std::ranges::find(result->battingLines, player->id, &GameBattingLineRecord::playerId);
        return line == result->battingLines.end() ? std::string("-") : line->position;
    };
    // Places are joined in the order he held them, and each is listed once here although he went
    // back to second inning after inning.
    EXPECT_EQ(placesOf(before[Shortstop]), "SS-2B");
    EXPECT_EQ(placesOf(before[SecondBase]), "2B-SS");
    EXPECT_EQ(placesOf(before[Catcher]), "C");
}

TEST_F(ManagerControlsTest, SwapsInOneTimeoutAreBoxedAsWhereEachManEndsUp) {
    ManagerControls& manager = Manage(kHome);
    const DefensivePositions before = manager.CurrentDefensivePositions();
    manager.OpenDefensiveTimeout();
    ASSERT_TRUE(State().timeoutOpen);
    // There and back, then on round three places.
    manager.SwapLiveDefensivePositions(Shortstop, SecondBase);
    manager.SwapLiveDefensivePositions(Shortstop, SecondBase);
    manager.SwapLiveDefensivePositions(Shortstop, ThirdBase);
    manager.SwapLiveDefensivePositions(ThirdBase, LeftField);
    manager.CloseDefensiveTimeout();

    const LineupPositions& places = State().box.lineupPositions;
    EXPECT_EQ(places.Of(before[SecondBase]->id), "2B");
    // No pitch has been thrown yet, but the place a man starts the game at still counts, so "SS"
    // stays in front.
    EXPECT_EQ(places.Of(before[Shortstop]->id), "SS-LF");
    EXPECT_EQ(places.Of(before[ThirdBase]->id), "3B-SS");
    EXPECT_EQ(places.Of(before[LeftField]->id), "LF-3B");

    // A later time-out adds to what the first one left.
    RunUntil(GamePhase::BallLive);
    RunUntil(GamePhase::BeforePitch);
    manager.OpenDefensiveTimeout();
    manager.SwapLiveDefensivePositions(LeftField, Shortstop);
    // A return to an earlier place is added again once a pitch has been thrown in between.
    EXPECT_EQ(places.Of(before[Shortstop]->id), "SS-LF-SS");
    EXPECT_EQ(places.Of(before[ThirdBase]->id), "3B-SS-LF");
}

TEST_F(ManagerControlsTest, MovesBeforeAPitchAreBoxedFromWhereEachManStoodAtTheLast) {
    ManagerControls& manager = Manage(kHome);
    const DefensivePositions before = manager.CurrentDefensivePositions();
    const LineupPositions& places = State().box.lineupPositions;
    // There in one time-out and back in another, with no pitch between.
    manager.OpenDefensiveTimeout();
    manager.SwapLiveDefensivePositions(Shortstop, SecondBase);
    manager.CloseDefensiveTimeout();
    manager.OpenDefensiveTimeout();
    ASSERT_TRUE(State().timeoutOpen);
    manager.SwapLiveDefensivePositions(Shortstop, SecondBase);
    // Closing the time-out does not fix the places; only a pitch does. The move there and back
    // leaves no trace.
    EXPECT_EQ(places.Of(before[Shortstop]->id), "SS");
    EXPECT_EQ(places.Of(before[SecondBase]->id), "2B");

    // One who comes in at short and moves to second has stood at short at no pitch.
    manager.ApplyTimeoutBatterChange(before[Shortstop], bench[0]);
    manager.SwapLiveDefensivePositions(Shortstop, SecondBase);
    EXPECT_EQ(places.Of(bench[0]->id), "2B");
    // The man he trades with was in the starting nine, so his first place is kept, while the
    // newcomer's is not.
    EXPECT_EQ(places.Of(before[SecondBase]->id), "2B-SS");
    manager.CloseDefensiveTimeout();

    // After a pitch, a move adds to where he stood at it.
    RunUntil(GamePhase::BallLive);
    RunUntil(GamePhase::BeforePitch);
    // The half must not have ended on that pitch, or the swap below would find the other club in
    // the field.
    ASSERT_TRUE(manager.PlayerIsPitching());
    manager.OpenDefensiveTimeout();
    // The newcomer now stands at second, so this sends him to short. This time "2B" is kept, as a
    // pitch was thrown while he was there.
    manager.SwapLiveDefensivePositions(Shortstop, SecondBase);
    EXPECT_EQ(places.Of(bench[0]->id), "2B-SS");
}

TEST_F(ManagerControlsTest, DepthSetWhileBattingLeavesTheOtherClubWhereItIs) {
    ManagerControls& manager = Manage(kAway);
    manager.OpenDefensiveTimeout();
    manager.SetLiveInfieldDepth(InfieldDepth::In);
    // The depth is saved for the user's own club. The shortstop on the field belongs to the hosts
    // and stays at his anchor.
    EXPECT_EQ(TeamTacticsStore::Get(kAway).infieldDepth, InfieldDepth::In);
    EXPECT_EQ(State().field.defense[Shortstop].position, FielderAnchor(Shortstop));
}

TEST_F(ManagerControlsTest, BatterWhoseTurnWasCutShortLeadsOffTheNextInning) {
    // The lowest speed makes a failed steal likely, which the test needs to end an inning in the
    // middle of a turn.
    for (const PlayerRef& batter : away.batters) batter->stats.speed = 1;
    ManagerControls& manager = Manage(kAway);
    PlayerRef atBat;
    RunUntil([&] {
        if (!manager.PlayerIsBatting() || !State().field.batter) return false;
        // Noted at each step, so it holds the man at the plate when the third out comes on the
        // bases.
        atBat = State().field.batter->player;
        // Asked only when no order stands, since a repeated request could take the steal back.
        if (State().board.outs == 2 && State().orders.batting == ManagerCommand::None)
            manager.RequestSteal();
        // The third out must be a failed steal; an inning that ends in another way is passed over
        // and the wait goes on.
        return State().board.SideIsOut() && display.playLog.back().ends_with("도루 실패.");
    });
    const int inning = State().board.inning;
    RunUntil([&] { return State().board.inning > inning; });
    // His turn was never finished, so he leads off and not the man after him.
    EXPECT_EQ(State().field.batter->player, atBat);
}

}  // namespace
