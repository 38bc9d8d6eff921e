#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "career/rollover/roster_upkeep.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "season/clock.h"
#include "season/health/availability.h"
#include "season/league.h"
#include "tests/season/support/bare_season.h"
#include "tests/season/support/season_fixture.h"

namespace Store = SeasonSimulationStore;

namespace {

class RosterExchange : public BareSeasonTest {
protected:
    PlayerRef Regular(int teamId, std::string_view position, int rating) {
        return Sign(teamId, position, rating);
    }

    /// A reserve whose recorded overall is far below what his attributes now make him, so that
    /// only his live rating can call him up. Focus counts once in a batter's 15 attributes and in
    /// a pitcher's 9.
    PlayerRef Reserve(int teamId, std::string_view position, std::string_view level,
                      int focusGain) {
        PlayerRef player = Sign(teamId, position, 55);
        player->roster_level = std::string(level);
        player->primary_ovr = 40;
        player->stats.focus += focusGain;
        return player;
    }

    /// A full first team, so that nobody is called up to fill it: fourteen relievers, thirteen
    /// outfielders at 60 and one at 50.
    PlayerRef FullFirstTeamWithAWeakBatter(int teamId) {
        for (int i = 0; i < 14; ++i) Regular(teamId, "RP", 60);
        for (int i = 0; i < 13; ++i) Regular(teamId, "LF", 60);
        return Regular(teamId, "LF", 50);
    }

    /// A full first team in shape, whose catchers rate 70 and 65.
    RefList<PlayerData> FullFirstTeamWithTwoCatchers(int teamId) {
        for (int i = 0; i < 14; ++i) Regular(teamId, "RP", 60);
        for (int i = 0; i < 5; ++i) Regular(teamId, "SP", 60);
        for (const char* position : {"1B", "2B", "3B", "SS", "LF", "CF", "RF"})
            Regular(teamId, position, 60);
        return {Regular(teamId, "C", 70), Regular(teamId, "C", 65)};
    }

    static std::vector<std::string> Levels(const RefList<PlayerData>& players) {
        return Map(players, &PlayerData::roster_level);
    }
};

TEST_F(RosterExchange, TheWeakestRegularMakesWayForAClearlyBetterReserveOfHisOwnKind) {
    struct Case {
        const char* position;
        std::string_view level;
        int focusGain;
        int replaced;  ///< The infielder, the starter or the reliever below; -1 for nobody.
    };
    for (const Case& reserve : {
             Case{"SS", RosterLevels::kSecondTeam, 15, 0},  // exactly one point better
             Case{"SS", RosterLevels::kSecondTeam, 14, -1},
             Case{"SS", RosterLevels::kSecondTeam, 8, -1},  // about half a point
             Case{"1B", RosterLevels::kProspect, 30, 0},    // an infielder, and short is fielded
             // Far better than the weakest infielder, an outfielder or a catcher takes only his
             // own kind's place, and a pitcher a pitcher's.
             Case{"CF", RosterLevels::kProspect, 30, -1},
             Case{"C", RosterLevels::kSecondTeam, 45, -1},
             Case{"SP", RosterLevels::kSecondTeam, 45, 1},
             Case{"SP", RosterLevels::kSecondTeam, 4, -1},
             // A closer only for a closer, and this one is not clearly better.
             Case{"CP", RosterLevels::kProspect, 9, -1},
             Case{"RP", RosterLevels::kSecondTeam, 45, 2},
             Case{"SS", RosterLevels::kMilitaryService, 45, -1},
         }) {
        SCOPED_TRACE(testing::Message()
                     << reserve.position << " " << reserve.level << " +" << reserve.focusGain);
        UseLeague("KBO");
        const RefList<PlayerData> weakest = {Regular(2, "SS", 55), Regular(2, "SP", 55),
                                             Regular(2, "RP", 55)};
        const RefList<PlayerData> others = {Regular(2, "SS", 60), Regular(2, "SP", 60),
                                            Regular(2, "CP", 60)};
        const PlayerRef called = Reserve(2, reserve.position, reserve.level, reserve.focusGain);
        // The first exchange settles it: the regular sent down is no longer clearly the worse.
        Store::ExchangeWeakestFirstTeamers(2);
        Store::ExchangeWeakestFirstTeamers(2);

        std::vector<std::string> expected(3, std::string(RosterLevels::kFirstTeam));
        if (reserve.replaced >= 0) expected[reserve.replaced] = RosterLevels::kSecondTeam;
        EXPECT_EQ(Levels(weakest), expected);
        EXPECT_EQ(Levels(others),
                  std::vector<std::string>(3, std::string(RosterLevels::kFirstTeam)));
        EXPECT_EQ(called->roster_level,
                  reserve.replaced >= 0 ? RosterLevels::kFirstTeam : reserve.level);
    }
}

TEST_F(RosterExchange, ComputerClubsReviewOnMondaysButTheUsersClubIsLeftAsItIs) {
    const PlayerRef usersWeakest = FullFirstTeamWithAWeakBatter(1);
    const PlayerRef usersReserve = Reserve(1, "LF", RosterLevels::kSecondTeam, 150);
    const PlayerRef weakest = FullFirstTeamWithAWeakBatter(2);
    const PlayerRef reserve = Reserve(2, "LF", RosterLevels::kSecondTeam, 150);

    Store::SetCurrentDate(DateTime(2026, 3, 24, 8, 0));  // A Tuesday.
    Store::EnsureAiFirstTeamRosters();
    EXPECT_EQ(weakest->roster_level, RosterLevels::kFirstTeam);
    EXPECT_EQ(reserve->roster_level, RosterLevels::kSecondTeam);

    Store::SetCurrentDate(DateTime(2026, 3, 30, 8, 0));  // The next Monday.
    Store::EnsureAiFirstTeamRosters();
    EXPECT_EQ(weakest->roster_level, RosterLevels::kSecondTeam);
    EXPECT_EQ(reserve->roster_level, RosterLevels::kFirstTeam);
    EXPECT_EQ(usersWeakest->roster_level, RosterLevels::kFirstTeam);
    EXPECT_EQ(usersReserve->roster_level, RosterLevels::kSecondTeam);
}

TEST_F(RosterExchange, AFirstTeamShortOfPitchersFillsItsRotationThenItsBullpen) {
    UseLeague("KBO");
    for (int i = 0; i < 14; ++i) Regular(2, "LF", 60);
    for (int i = 0; i < 3; ++i) Regular(2, "SP", 60);
    for (int i = 0; i < 6; ++i) Regular(2, "RP", 60);
    // Five places for pitchers. The starters in reserve rate far above the relievers.
    const RefList<PlayerData> starters = {Reserve(2, "SP", RosterLevels::kSecondTeam, 40),
                                          Reserve(2, "SP", RosterLevels::kProspect, 39),
                                          Reserve(2, "SP", RosterLevels::kSecondTeam, 38),
                                          Reserve(2, "SP", RosterLevels::kSecondTeam, 37)};
    const RefList<PlayerData> relievers = {Reserve(2, "RP", RosterLevels::kSecondTeam, 0),
                                           Reserve(2, "CP", RosterLevels::kProspect, -5)};

    Store::PromoteToFirstTeam(2);

    // Two starters complete the rotation, the two relievers come next, and the last place goes to
    // the best starter left, there being no reliever.
    const std::string first(RosterLevels::kFirstTeam);
    EXPECT_EQ(Levels(starters), (std::vector<std::string>{first, first, first,
                                                          std::string(RosterLevels::kSecondTeam)}));
    EXPECT_EQ(Levels(relievers), std::vector<std::string>(2, first));
}

TEST_F(RosterExchange, StartersBeyondTheRotationMakeWayForRelieversOneAWeek) {
    UseLeague("KBO");
    for (int i = 0; i < 14; ++i) Regular(2, "LF", 60);
    for (int i = 0; i < 7; ++i) Regular(2, "RP", 60);
    for (int i = 0; i < 5; ++i) Regular(2, "SP", 70);
    const RefList<PlayerData> spare = {Regular(2, "SP", 62), Regular(2, "SP", 64)};
    // Relievers in reserve who rate below every regular: the staff's shape decides, not ratings.
    // The closer in reserve is no reliever's stand-in.
    const RefList<PlayerData> relievers = {Reserve(2, "RP", RosterLevels::kSecondTeam, -5),
                                           Reserve(2, "CP", RosterLevels::kProspect, -10),
                                           Reserve(2, "RP", RosterLevels::kSecondTeam, -15)};
    const std::string first(RosterLevels::kFirstTeam);
    const std::string second(RosterLevels::kSecondTeam);

    Store::ExchangeWeakestFirstTeamers(2);
    EXPECT_EQ(Levels(spare), (std::vector<std::string>{second, first}));
    EXPECT_EQ(relievers[0]->roster_level, first);
    EXPECT_EQ(relievers[1]->roster_level, RosterLevels::kProspect);

    Store::ExchangeWeakestFirstTeamers(2);
    Store::ExchangeWeakestFirstTeamers(2);
    EXPECT_EQ(Levels(spare), std::vector<std::string>(2, second));
    EXPECT_EQ(relievers[1]->roster_level, RosterLevels::kProspect);
    EXPECT_EQ(relievers[2]->roster_level, first);
}

TEST_F(RosterExchange, AComputerClubPutsItsFirstTeamInShapeAndTheUsersIsLeftAsItIs) {
    constexpr int kShapeless = 29;
    for (const int teamId : {1, 2}) {
        // One catcher, seven first basemen and seven left fielders; four starters, four closers.
        Regular(teamId, "C", 60);
        for (int i = 0; i < 7; ++i) Regular(teamId, "1B", 60);
        for (int i = 0; i < 7; ++i) Regular(teamId, "LF", 60);
        for (int i = 0; i < 4; ++i) Regular(teamId, "SP", 60);
        for (int i = 0; i < 4; ++i) Regular(teamId, "CP", 60);
        for (int i = 0; i < 6; ++i) Regular(teamId, "RP", 60);
        // Weaker reserves, of every kind that the first team lacks.
        for (const char* position : {"C", "2B", "3B", "SS", "CF", "RF", "SP", "RP", "RP"})
            Reserve(teamId, position, RosterLevels::kSecondTeam, -30);
    }
    Store::SetCurrentDate(DateTime(2026, 3, 24, 8, 0));  // A Tuesday: no exchanges.
    Store::EnsureAiFirstTeamRosters();

    const auto firstTeam = [](int teamId) {
        return Filter(Store::AllActivePlayers(), [&](const PlayerRef& player) {
            return player->team_id == teamId && IsFirstTeamPlayer(*player);
        });
    };
    const auto count = [](const RefList<PlayerData>& players, std::string_view position) {
        return CountIf(players,
                       [&](const PlayerRef& player) { return player->position == position; });
    };
    const RefList<PlayerData> shaped = firstTeam(2);
    EXPECT_EQ(Count(shaped), 28);
    EXPECT_EQ(count(shaped, "C"), 2);
    EXPECT_EQ(count(shaped, "SP"), 5);
    EXPECT_EQ(count(shaped, "CP"), 2);
    EXPECT_EQ(count(shaped, "SP") + count(shaped, "RP") + count(shaped, "CP"), 14);
    for (const std::string_view position : Store::kFieldingPositions) {
        EXPECT_TRUE(Any(shaped, [&](const PlayerRef& player) {
            return player->CanPlayPosition(position);
        })) << position;
    }
    const RefList<PlayerData> users = firstTeam(1);
    EXPECT_EQ(Count(users), kShapeless);
    EXPECT_EQ(std::tuple(count(users, "C"), count(users, "SP"), count(users, "CP")),
              std::tuple(1, 4, 4));
}

TEST_F(RosterExchange, AClubWhoseCatchersAreAllHurtCallsUpAHealthyOne) {
    const RefList<PlayerData> catchers = FullFirstTeamWithTwoCatchers(2);
    const PlayerRef reserve = Reserve(2, "C", RosterLevels::kSecondTeam, -30);
    Store::SetCurrentDate(DateTime(2026, 3, 24, 8, 0));
    Injure(*catchers[1], 10);
    Store::EnsureAiFirstTeamRosters();
    EXPECT_EQ(reserve->roster_level, RosterLevels::kSecondTeam);  // one is still fit to catch

    Injure(*catchers[0], 10);
    Store::EnsureAiFirstTeamRosters();
    EXPECT_EQ(reserve->roster_level, RosterLevels::kFirstTeam);
    // The place is made by a hurt catcher, not by a fit player of another kind.
    EXPECT_EQ(Levels(catchers), (std::vector<std::string>{std::string(RosterLevels::kFirstTeam),
                                                          std::string(RosterLevels::kSecondTeam)}));
}

TEST_F(RosterExchange, AClubWhoseOnlyShortstopIsHurtCallsUpOneWhoCanPlayShort) {
    FullFirstTeamWithTwoCatchers(2);
    const PlayerRef shortstop =
        *std::ranges::find(FrontOfficeDataAccess::ViewTeamPlayers(2), "SS", &PlayerData::position);
    const PlayerRef reserve = Reserve(2, "2B", RosterLevels::kSecondTeam, -30);
    reserve->alt_positions = {"SS"};
    Store::SetCurrentDate(DateTime(2026, 3, 24, 8, 0));
    Store::EnsureAiFirstTeamRosters();
    EXPECT_EQ(reserve->roster_level, RosterLevels::kSecondTeam) << "the shortstop can play";

    Injure(*shortstop, 10);
    Store::EnsureAiFirstTeamRosters();
    EXPECT_EQ(reserve->roster_level, RosterLevels::kFirstTeam);
    EXPECT_EQ(shortstop->roster_level, RosterLevels::kSecondTeam) << "the hurt one makes the place";
}

TEST_F(RosterExchange, AHurtCatcherOfTwoMakesNoRoomForAnotherPlacesStandIn) {
    const RefList<PlayerData> catchers = FullFirstTeamWithTwoCatchers(2);
    catchers[0]->alt_positions = {"1B"};
    const PlayerRef firstBaseman =
        *std::ranges::find(FrontOfficeDataAccess::ViewTeamPlayers(2), "1B", &PlayerData::position);
    const PlayerRef reserve = Reserve(2, "3B", RosterLevels::kSecondTeam, -30);
    reserve->alt_positions = {"1B"};
    Store::SetCurrentDate(DateTime(2026, 3, 24, 8, 0));
    // Nobody who can play today can take first base; of the two who could, the catcher is out
    // the longer.
    Injure(*catchers[0], 30);
    Injure(*firstBaseman, 10);

    Store::EnsureAiFirstTeamRosters();

    EXPECT_EQ(reserve->roster_level, RosterLevels::kFirstTeam);
    EXPECT_EQ(firstBaseman->roster_level, RosterLevels::kSecondTeam);
    EXPECT_EQ(Levels(catchers), std::vector<std::string>(2, std::string(RosterLevels::kFirstTeam)))
        << "the first team keeps its two catchers";
    EXPECT_EQ(CountIf(FrontOfficeDataAccess::ViewTeamPlayers(2),
                      [](const PlayerRef& player) { return IsFirstTeamPlayer(*player); }),
              28);
}

TEST_F(RosterExchange, ACatcherKeptOutOfTodaysGameIsNoFitCatcher) {
    const RefList<PlayerData> catchers = FullFirstTeamWithTwoCatchers(2);
    // The better reserve moved clubs today and may not play before tomorrow.
    const PlayerRef movedToday = Reserve(2, "C", RosterLevels::kSecondTeam, 0);
    const PlayerRef reserve = Reserve(2, "C", RosterLevels::kSecondTeam, -30);
    Store::SetCurrentDate(DateTime(2026, 3, 24, 8, 0));
    // The better catcher is hurt for a month, the other only held out today.
    Injure(*catchers[0], 30);
    Store::LockPlayerForTransferToday(catchers[1]->id);
    Store::LockPlayerForTransferToday(movedToday->id);

    Store::EnsureAiFirstTeamRosters();

    EXPECT_EQ(reserve->roster_level, RosterLevels::kFirstTeam);
    EXPECT_EQ(movedToday->roster_level, RosterLevels::kSecondTeam);
    EXPECT_EQ(Levels(catchers), (std::vector<std::string>{std::string(RosterLevels::kSecondTeam),
                                                          std::string(RosterLevels::kFirstTeam)}))
        << "the one who cannot play for longest makes the place";
}

TEST_F(RosterExchange, AFitReserveIsCalledUpBeforeABetterHurtOne) {
    for (const char* position : {"C", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"})
        Regular(2, position, 60);
    for (int i = 0; i < 4; ++i) Regular(2, "1B", 60);
    for (int i = 0; i < 5; ++i) Regular(2, "SP", 60);
    for (int i = 0; i < 7; ++i) Regular(2, "RP", 60);
    Regular(2, "CP", 60);
    // Thirteen batters and thirteen pitchers: a reliever's place and a batter's are open.
    const PlayerRef hurtReliever = Reserve(2, "RP", RosterLevels::kSecondTeam, 30);
    const PlayerRef fitReliever = Reserve(2, "RP", RosterLevels::kSecondTeam, 0);
    const PlayerRef hurtFielder = Reserve(2, "LF", RosterLevels::kProspect, 60);
    const PlayerRef fitFielder = Reserve(2, "LF", RosterLevels::kProspect, 0);
    Store::SetCurrentDate(DateTime(2026, 3, 24, 8, 0));
    Injure(*hurtReliever, 10);
    Injure(*hurtFielder, 10);

    Store::PromoteToFirstTeam(2);

    const std::string first(RosterLevels::kFirstTeam);
    EXPECT_EQ(Levels({fitReliever, fitFielder}), std::vector<std::string>(2, first));
    EXPECT_EQ(hurtReliever->roster_level, RosterLevels::kSecondTeam);
    EXPECT_EQ(hurtFielder->roster_level, RosterLevels::kProspect);
}

TEST_F(RosterExchange, WithNoRelieverInReserveAStarterOrACloserMovesToTheBullpen) {
    for (const char* reserveAhead : {"SP", "CP"}) {
        SCOPED_TRACE(reserveAhead);
        UseLeague("KBO");
        // Six starters, five relievers and two closers: a staff of thirteen, full of both capped
        // kinds, and nobody in reserve who relieves.
        for (const char* position : {"C", "C", "1B", "2B", "3B", "SS", "1B", "LF", "CF", "RF"})
            Regular(2, position, 60);
        for (int i = 0; i < 4; ++i) Regular(2, "LF", 60);
        const PlayerRef weakestBatter = Regular(2, "LF", 50);
        for (int i = 0; i < 6; ++i) Regular(2, "SP", 60);
        for (int i = 0; i < 5; ++i) Regular(2, "RP", 60);
        for (int i = 0; i < 2; ++i) Regular(2, "CP", 60);
        const bool starterAhead = std::string_view(reserveAhead) == "SP";
        const PlayerRef starter = Reserve(2, "SP", RosterLevels::kSecondTeam, starterAhead ? 9 : 0);
        const PlayerRef closer = Reserve(2, "CP", RosterLevels::kProspect, starterAhead ? 0 : 9);
        const PlayerRef moved = starterAhead ? starter : closer;
        const PlayerRef stays = starterAhead ? closer : starter;

        const auto firstTeam = [] {
            return Filter(Store::AllActivePlayers(), [](const PlayerRef& player) {
                return player->team_id == 2 && IsFirstTeamPlayer(*player);
            });
        };
        const auto count = [&](std::string_view position) {
            return CountIf(firstTeam(),
                           [&](const PlayerRef& player) { return player->position == position; });
        };
        // Nothing goes up and down from one day to the next, Mondays' exchanges included.
        for (int day = 24; day <= 31; ++day) {
            SCOPED_TRACE(day);
            Store::SetCurrentDate(DateTime(2026, 3, day, 8, 0));
            Store::EnsureAiFirstTeamRosters();
            EXPECT_EQ(Count(firstTeam()), 28);
            EXPECT_EQ(std::tuple(count("SP"), count("RP"), count("CP")), std::tuple(6, 6, 2));
            EXPECT_EQ(moved->roster_level, RosterLevels::kFirstTeam);
            EXPECT_EQ(moved->position, "RP");
            EXPECT_NE(stays->roster_level, RosterLevels::kFirstTeam);
            EXPECT_EQ(weakestBatter->roster_level, RosterLevels::kSecondTeam);
        }
    }
}

TEST_F(RosterExchange, AClubOverAComfortableRosterLetsItsWeakestReservesContractsEnd) {
    constexpr int kYear = 2026;
    const auto signedOn = [&](int teamId, std::string_view position, std::string_view level,
                              int focusGain, int untilYear) {
        PlayerRef player = Reserve(teamId, position, level, focusGain);
        player->contract_until_year = untilYear;
        return player;
    };
    for (const int teamId : {1, 2}) {
        FullFirstTeamWithAWeakBatter(teamId);
        // Sixteen reserves signed beyond the season and one whose contract ends with it: 44 stay.
        for (int i = 0; i < 16; ++i) signedOn(teamId, "LF", RosterLevels::kSecondTeam, i, 2030);
        signedOn(teamId, "LF", RosterLevels::kProspect, 40, kYear);
    }
    // Two more, the weakest of club 2's reserves: they are the ones let go.
    const PlayerRef weakest = signedOn(2, "RP", RosterLevels::kProspect, -20, 2029);
    const PlayerRef nextWeakest = signedOn(2, "LF", RosterLevels::kSecondTeam, -10, 0);
    const PlayerRef usersExtra = signedOn(1, "RP", RosterLevels::kProspect, -20, 2029);
    const PlayerRef usersOther = signedOn(1, "LF", RosterLevels::kSecondTeam, -10, 0);

    Store::LetSurplusContractsEnd(kYear);

    EXPECT_EQ(weakest->contract_until_year, kYear);
    EXPECT_EQ(nextWeakest->contract_until_year, kYear);
    const auto endingNow = [&](const PlayerRef& player) {
        return player->contract_until_year == kYear;
    };
    EXPECT_EQ(
        CountIf(Store::AllActivePlayers(),
                [&](const PlayerRef& player) { return player->team_id == 2 && endingNow(player); }),
        3);
    EXPECT_EQ(usersExtra->contract_until_year, 2029);
    EXPECT_EQ(usersOther->contract_until_year, 0);
}

}  // namespace
