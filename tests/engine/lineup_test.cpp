/*
 * Checks who bats, who fields where and who starts on the mound, both for the computer's club,
 * kAway, and for the user's, kHome. The two differ when players are missing: the computer finds
 * replacements itself, while the user's gaps stay until he fills them or is on vacation. Tests
 * change the shared rosters and season state step by step and ask again, so the order of the lines
 * within a test matters. Two searches are also compared with slow, plain versions written here,
 * over random input from a fixed seed. LineupEditingTest covers the user's own changes to his
 * stored lineup and rotation.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/lists.h"
#include "core/log.h"
#include "core/ref.h"
#include "data/game_state_changes.h"
#include "data/records/player_data.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "engine/game/simulated_game.h"
#include "engine/lineup/auto_lineup.h"
#include "engine/lineup/fielding_rules.h"
#include "engine/lineup/game_lineup.h"
#include "engine/lineup/head_coach.h"
#include "engine/lineup/lineup_editing.h"
#include "engine/lineup/lineup_state.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/position_ratings.h"
#include "season/competition/team_records.h"
#include "season/season_state.h"
#include "tests/core/support/sandbox.h"
#include "tests/engine/support/game_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace {

namespace Lobby = FreshLobbyRuntime;
namespace Store = SeasonSimulationStore;

// Reduces a lineup to its ids in order, so that lineups made of copies can be compared with the
// roster's records.
std::vector<int> Ids(const RefList<PlayerData>& players) {
    return Map(players, &PlayerData::id);
}

using LineupTest = TwoClubsTest;

TEST_F(LineupTest, DotsFallAwayFromHisOwnPosition) {
    // The pairs sit at the edges of the steps: 79.99 still gives 3 dots and 80 gives 3.5.
    for (const auto& [rating, dots] :
         {std::pair(49.99f, 0.5f), {79.99f, 3.0f}, {80.0f, 3.5f}, {95.0f, 5.0f}})
        EXPECT_EQ(Lobby::RatingToDots(rating), dots);
    const PlayerRef player = Sign(kHome, "SS", 80);
    player->alt_positions = {"2B", "C"};
    // At 80 he has 3.5 dots at short and as the designated hitter. The two places he lists cost
    // him one and two dots, and left field, which he does not list, drops to 0.5.
    for (const auto& [position, dots] :
         {std::pair("SS", 3.5f), {"2B", 2.5f}, {"C", 1.5f}, {"LF", 0.5f}, {"DH", 3.5f}}) {
        EXPECT_EQ(Lobby::PositionSuitabilityDots(*player, position), dots) << position;
    }
}

TEST_F(LineupTest, AVeteranDesignatedHitterIsRatedByHisBatAsItIsTodayLikeAFielder) {
    for (const std::string_view position : {"DH", "LF"}) {
        const PlayerRef veteran = Sign(kHome, position, 50);
        veteran->age = 38;
        veteran->primary_ovr = 85;  // what he was made at, long before his decline
        EXPECT_NEAR(Lobby::PositionPerformanceRating(*veteran), 50.0f, 0.01f) << position;
        // A rating of 50 gives one dot. Had the 85 been used, he would have at least the 3.5 that
        // 80 already earns.
        EXPECT_EQ(Lobby::PositionSuitabilityDots(*veteran, "DH"), 1.0f) << position;
    }
}

// Both overloads give pairs of id and position in batting order, so a finished lineup and a list
// of seats can be compared directly.
std::vector<std::pair<int, std::string>> Seats(const RefList<PlayerData>& lineup) {
    return Map(lineup,
               [](const PlayerRef& player) { return std::pair(player->id, player->position); });
}

std::vector<std::pair<int, std::string>> Seats(const std::vector<Lobby::AutoLineupSeat>& seats) {
    return Map(seats, [](const Lobby::AutoLineupSeat& seat) {
        return std::pair(seat.batter->id, std::string(seat.position));
    });
}

/// The automatic nine by weighing every candidate at every position, as the plain rule reads.
std::vector<std::pair<int, std::string>> NineByWeighingEveryone(const RefList<PlayerData>& pool) {
    // Pitchers are dropped first, so none of them can be picked even if he would be the best left
    // at a place.
    RefList<PlayerData> candidates = Filter(pool, std::not_fn(&PlayerData::IsPitcher));
    std::vector<std::pair<int, std::string>> nine;
    // Places are filled in the order of the list, and whoever is picked leaves the candidates. An
    // early place therefore takes a man from the later ones, and a small pool runs out before all
    // nine are filled.
    for (const std::string_view position : Positions::kLineup) {
        if (candidates.empty()) break;
        // His standing at the place decides first, and his overall rating only breaks ties.
        const PlayerRef best = TakeBest(candidates, [&](const PlayerData& player) {
            return std::pair(Lobby::PositionStanding(player, position),
                             player.GetCurrentOverallRating());
        });
        nine.emplace_back(best->id, position);
    }
    // Sorted by id because the engine returns its nine in batting order, which this plain version
    // does not work out.
    std::ranges::sort(nine);
    return nine;
}

TEST(AutoLineupTest, PicksAsIfEveryCandidateWereWeighedEverywhere) {
    // Few distinct ratings make ties common; weak players hold the fewest dots even where listed.
    using S = PlayerStats;
    constexpr int S::*kFields[] = {
        &S::contact,        &S::power,    &S::eye,      &S::bunt,      &S::defense,
        &S::catching,       &S::throwing, &S::focus,    &S::judgement, &S::clutch,
        &S::gameManagement, &S::speed,    &S::reflexes, &S::arm,       &S::agility};
    constexpr std::string_view kPlaces[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "SP"};
    // The fixed seed gives the same pools on every run, so the pool number in a failure message is
    // enough to find the case again.
    std::mt19937 random(7);
    const auto draw = [&](int count) { return static_cast<int>(random() % count); };
    for (int pool = 0; pool < 300; ++pool) {
        RefList<PlayerData> players;
        // From 1 to 40 men, so pools with too few batters for nine places are tried as well.
        const int size = 1 + draw(40);
        for (int id = 1; id <= size; ++id) {
            // A man's own place may be SP, the last of the nine entries, while second places are
            // drawn from the first eight. They may repeat or match his own, which the picker must
            // put up with.
            PlayerData player{.id = id, .position = std::string(kPlaces[draw(9)])};
            for (int alternatives = draw(3); alternatives > 0; --alternatives)
                player.alt_positions.emplace_back(kPlaces[draw(8)]);
            // Every third pool is weak: its ratings run from 30 to 60 in steps of ten, against 45
            // to 75 in the others.
            const int base = pool % 3 == 0 ? 30 : 45;
            for (const auto field : kFields) player.stats.*field = base + 10 * draw(4);
            // About one in four gets a stored overall rating that need not agree with his
            // attributes.
            if (draw(4) == 0) player.primary_ovr = 40 + 5 * draw(6);
            // About one in four is unfit, which matters only to the last comparison, where fitness
            // is asked for.
            player.condition = draw(4) == 0 ? 0 : 80;
            players.push_back(MakeRef(std::move(player)));
        }
        const RefList<PlayerData> nine = Lobby::BuildAutoGameLineup(players);
        auto picked = Seats(nine);
        std::ranges::sort(picked);
        ASSERT_EQ(picked, NineByWeighingEveryone(players)) << "pool " << pool;
        // The batters themselves were put in order, as their copies would have been.
        ASSERT_EQ(Ids(nine), Ids(Lobby::OrderAutoBattingLineup(nine))) << "pool " << pool;
        // Fitness is asked only of the winners, as if the unfit had been left out from the start.
        const auto fresh = [](const PlayerData& player) { return player.condition > 0; };
        // Compared unsorted, so the batting order must agree as well as the men and their places.
        ASSERT_EQ(Seats(Lobby::PickAutoGameLineup(players, fresh)),
                  Seats(Lobby::BuildAutoGameLineup(
                      Filter(players, [&](const PlayerRef& player) { return fresh(*player); }))))
            << "pool " << pool;
    }
}

TEST_F(LineupTest, HeadCoachCoversEveryPositionWithCopiesOfFitBatters) {
    const PlayerRef reserve = Sign(kAway, "SS", 60);
    // The shortstop is hurt, so the reserve of 60 is the man to take his place, which the last
    // line confirms.
    Injure(*away.batters[4], 5);
    away.batters[6]->stats.speed = 95;
    away.batters[3]->stats.power = 95;
    away.batters[3]->stats.contact = 60;  // a slugger, not the one to move the runners on
    const auto nine = Lobby::GetGameLineup(kAway);
    // The set of places covered must equal the set required. With a lineup of nine this also means
    // that nobody shares a place.
    EXPECT_EQ(std::set(Positions::kLineup.begin(), Positions::kLineup.end()), [&] {
        std::set<std::string_view> covered;
        for (const PlayerRef& player : nine) covered.insert(player->position);
        return covered;
    }());
    // The fastest man leads off. He is matched by id, because the next line requires the lineup to
    // hold another object than the roster does; what a game does to its lineup then stays off the
    // roster's record.
    EXPECT_EQ(nine[0]->id, away.batters[6]->id);
    EXPECT_NE(nine[0], away.batters[6]);
    EXPECT_EQ(nine[2]->id, away.batters[3]->id);
    // If he were missing, the negative index would make `at` throw, and the test would fail
    // instead of reading outside the list.
    EXPECT_EQ(nine.at(IndexOfPlayer(nine, reserve->id))->position, "SS");
}

TEST_F(LineupTest, HeadCoachPlaysNobodyOutOfPositionWhileAManWhoCanSits) {
    // The starting catcher is hurt: his weak backup catches rather than a great bat who can only
    // play short. With nobody left who can catch, the best of the rest goes behind the plate.
    Injure(*away.batters[0], 5);
    const PlayerRef backup = Sign(kAway, "C", 45);
    const PlayerRef slugger = Sign(kAway, "SS", 99);
    // With no second places left, each of them can field his own place only, so any shuffling to
    // cover for the catcher would show up as a man out of position.
    for (const PlayerRef& player : away.batters) player->alt_positions.clear();
    // Gives an empty string for a man who is not in the nine, which the checks below use to ask
    // whether he plays at all.
    const auto placeOf = [](const RefList<PlayerData>& nine, int playerId) {
        const int slot = IndexOfPlayer(nine, playerId);
        return slot < 0 ? std::string() : nine[slot]->position;
    };
    RefList<PlayerData> nine = Lobby::GetGameLineup(kAway);
    EXPECT_EQ(placeOf(nine, backup->id), "C");
    for (const PlayerRef& player : nine)
        EXPECT_TRUE(FieldingRules::CanPlay(*player, player->position))
            << player->id << " at " << player->position;
    EXPECT_NE(placeOf(nine, slugger->id), "") << "his bat plays, at short or as the hitter";

    // Eight of the usual batters and the slugger are now left: nine men, none of whom can catch.
    // Exactly one place must therefore go to a man who cannot play it.
    Injure(*backup, 5);
    nine = Lobby::GetGameLineup(kAway);
    EXPECT_EQ(Count(nine), 9);
    EXPECT_EQ(Count(Filter(nine,
                           [](const PlayerRef& player) {
                               return !FieldingRules::CanPlay(*player, player->position);
                           })),
              1)
        << "only the catcher's place goes to a man who cannot play it";
}

TEST(FieldingRulesTest, CountsThePlacesFilledAsATrialOfEveryMatchingDoes) {
    // Every set of places that the men can fill, grown man by man: the most of them is the count.
    const auto trial = [](const std::vector<std::uint8_t>& plays, std::uint8_t places,
                          int without) {
        std::array<bool, 256> fillable{};
        fillable[0] = true;
        for (int man = 0; man < Count(plays); ++man) {
            if (man == without) continue;
            // The next state is written to a copy while the old one is read, so that one man adds
            // one place at most. Updating in place would let him fill a second on top of his
            // first.
            std::array<bool, 256> grown = fillable;
            for (int set = 0; set < 256; ++set) {
                for (int place = 0; place < 8 && fillable[set]; ++place) {
                    // Shifts bind tighter than the bit operators, so this tests the bit of one
                    // place and then adds it to the set. A place already in the set changes
                    // nothing.
                    if ((plays[man] & places) >> place & 1) grown[set | 1 << place] = true;
                }
            }
            fillable = grown;
        }
        int most = 0;
        for (int set = 0; set < 256; ++set) {
            // The number of bits set is the number of places filled, so the largest fillable set
            // gives the answer.
            if (fillable[set]) most = std::max(most, std::popcount(static_cast<unsigned>(set)));
        }
        return most;
    };
    std::mt19937 random(7);
    // Few men who play one or two places each, where a man must move for another; and crowds of
    // far more men than places, most of whom are never needed.
    for (const auto& [men, bits] : {std::pair(6, 2), std::pair(12, 2), std::pair(16, 3),
                                    std::pair(80, 1), std::pair(150, 2)}) {
        for (int round = 0; round < 200; ++round) {
            std::vector<std::uint8_t> plays(men);
            for (std::uint8_t& mask : plays) {
                // The same bit can be drawn twice, so a man plays between one place and `bits`
                // places.
                for (int bit = 0; bit < bits; ++bit) mask |= 1u << random() % 8;
            }
            // About three rounds in four ask for all eight places, the rest for a random selection
            // that may even be empty.
            const auto places = static_cast<std::uint8_t>(random() % 4 == 0 ? random() : 0xFF);
            // Runs from -1 to the last man, where -1 leaves nobody out.
            const int without = static_cast<int>(random() % (men + 1)) - 1;
            ASSERT_EQ(FieldingRules::MostFilled(plays, places, without),
                      trial(plays, places, without))
                << men << " men, round " << round;
            // A man may be spared if the others fill as many places without him. Of two men who
            // play just one and the same place, either may go, since the count stays at 1; a lone
            // man may not, since it falls from 1 to 0. Leaving out nobody is always allowed.
            ASSERT_EQ(FieldingRules::MaySpare(plays, without),
                      without < 0 || trial(plays, 0xFF, without) == trial(plays, 0xFF, -1))
                << men << " men, round " << round;
        }
    }
}

TEST_F(LineupTest, UsersInjuredBatterIsSkippedAndAFillerBatsLast) {
    const PlayerRef reserve = Sign(kHome, "LF", 50);
    // The first request also sets up the user's lineup, so the injury below meets a stored order
    // and not a newly chosen one.
    EXPECT_EQ(Ids(Lobby::GetGameLineup(kHome)), Ids(home.batters));
    Injure(*home.batters[2], 5);
    // The fixture's own list is edited into the expected order: those behind the hurt man move up
    // one, and the reserve bats ninth instead of taking his slot.
    home.batters.erase(home.batters.begin() + 2);
    home.batters.push_back(reserve);
    EXPECT_EQ(Ids(Lobby::GetGameLineup(kHome)), Ids(home.batters));
}

TEST_F(LineupTest, ShortOfBattersTheComputerStillFieldsNine) {
    // One batter is hurt and another belongs to no club any more, which leaves seven. The eighth
    // is then the hurt man after all, and the ninth is a reliever with a bat.
    Injure(*away.batters[0], 5);
    away.batters[1]->team_id = 0;
    const GameEntry visitors = Store::ChooseGameEntry(kAway);
    ASSERT_EQ(visitors.lineup.size(), 9u);
    EXPECT_EQ(visitors.lineup[7]->id, away.batters[0]->id);
    EXPECT_TRUE(ContainsPlayer(away.relievers, visitors.lineup[8]->id));
    // The makeshift nine must also be good enough for a game to be played with it.
    EXPECT_TRUE(Store::SimulateStatBasedBox(Store::ChooseGameEntry(kHome), visitors));

    const LogCapture errors(Log::Level::Error);
    // Clears the away injury, so that the user's side is tested with a single hurt batter of its
    // own.
    Store::State().injuries.clear();
    Injure(*home.batters[0], 5);
    // The user's club is not topped up: eight are returned and one error is logged. With the
    // vacation flag set, the same shortage is filled as for the computer.
    EXPECT_EQ(Lobby::GetGameLineup(kHome).size(), 8u);
    EXPECT_EQ(errors.Lines().size(), 1u);
    Lobby::VacationLineup().vacationInProgress = true;
    EXPECT_EQ(Lobby::GetGameLineup(kHome).size(), 9u);
}

TEST_F(LineupTest, ANineToppedUpFromTheSecondTeamGivesTheNewcomerAPlaceStillOpen) {
    const PlayerRef catcher = Sign(kAway, "C", 65);
    catcher->roster_level = RosterLevels::kSecondTeam;
    const auto places = [](const RefList<PlayerData>& nine) {
        const std::vector<std::string> positions = Map(nine, &PlayerData::position);
        return std::multiset<std::string>(positions.begin(), positions.end());
    };
    // A multiset keeps duplicates, so two men at one place would not go unnoticed.
    const std::multiset<std::string> eachOnce(Positions::kLineup.begin(), Positions::kLineup.end());
    EXPECT_FALSE(ContainsPlayer(Lobby::GetGameLineup(kAway), catcher->id))
        << "not while the first team has nine who can play";

    // Eight are left, who cover the field; the second team's catcher, whom the automatic nine
    // would put behind the plate, bats as the designated hitter.
    Injure(*away.batters[0], 5);
    const RefList<PlayerData> nine = Lobby::GetGameLineup(kAway);
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_EQ(places(nine), eachOnce);
    EXPECT_EQ(nine.at(IndexOfPlayer(nine, catcher->id))->position, "DH");
}

TEST_F(LineupTest, RotationTurnsAndOnlyTheComputerReplacesAStarter) {
    const PlayerRef second = Sign(kAway, "SP", 60);
    EXPECT_EQ(Lobby::GetGameStartingPitcher(kAway), away.starter);
    // One game on the club's record moves the rotation on by one, from the starter to the second
    // man.
    Store::ApplyTeamResult(kAway, 1, 0);
    EXPECT_EQ(Lobby::GetGameStartingPitcher(kAway), second);
    Injure(*second, 5);
    // The man whose turn it is is hurt, and a reliever steps in; the turn does not fall back to
    // the first starter.
    EXPECT_EQ(Lobby::GetGameStartingPitcher(kAway), away.relievers[0]);
    // The turn can be negative, and the choice must still come from the list.
    EXPECT_EQ(HeadCoachAIService::PickStartingPitcher(
                  kAway, {second, away.relievers[0], away.starter}, -2),
              away.starter);

    Injure(*home.starter, 5);
    // The user has to name his own replacement, so there is no starter at all until the vacation
    // flag lets the computer choose one.
    EXPECT_EQ(Lobby::GetGameStartingPitcher(kHome), nullptr);
    Lobby::VacationLineup().vacationInProgress = true;
    EXPECT_EQ(Lobby::GetGameStartingPitcher(kHome), home.relievers[0]);
}

TEST_F(LineupTest, DepartureBeforeTheFirstSetUpLeavesItAutomatic) {
    // No lineup has been set up yet, and 999 is none of the men expected below. Had the removal
    // marked the empty state as set up, both requests would find nothing in it.
    Lobby::RemovePlayersFromLineupState({999});
    EXPECT_EQ(Lobby::GetGameStartingPitcher(kHome), home.starter);
    EXPECT_EQ(Ids(Lobby::GetGameLineup(kHome)), Ids(home.batters));
}

// Works on the user's stored lineup after it has been set up. The two extra batters are signed as
// members, before the constructor's body, so the reserve is already on the bench when a test
// begins. The minor leaguer is sent down before the set-up and so is not in the batting order at
// all.
class LineupEditingTest : public TwoClubsTest {
protected:
    LineupEditingTest() {
        minorLeaguer->roster_level = RosterLevels::kSecondTeam;
        Lobby::EnsureLineupState();
        Lobby::EnsurePitcherState();
    }

    int Starter(int slot) const { return home.batters[slot]->id; }
    // The batting order holds the nine starters first and the bench behind them. Vacant starting
    // slots keep their entry, so the bench begins at the tenth whatever is missing.
    std::vector<int> Bench() const {
        return {lineup.battingOrder.begin() + 9, lineup.battingOrder.end()};
    }
    void FillFirstTeam() {
        // Starts from 14, the first-team men there already, and signs relievers until the limit is
        // met. Another signing in the fixture or the test must be reflected in that number, or the
        // team ends up over the limit.
        for (int entries = 14; entries < Lobby::kFirstTeamEntryLimit; ++entries) Sign(kHome, "RP");
    }

    const int reserve = Sign(kHome, "LF", 50)->id;
    const PlayerRef minorLeaguer = Sign(kHome, "CF", 50);
    // A reference to the shared state, so each edit is visible here without asking again.
    UserLineupState& lineup = Lobby::UserLineup();
};

TEST_F(LineupEditingTest, PositionBoardSwapsFieldersAndBenchesTheReplaced) {
    // The shortstop moves to second base and the second baseman takes short in exchange. Only
    // places change hands; the batting order stays as it was.
    Lobby::AssignBatterPosition(Starter(4), "2B");
    EXPECT_EQ(lineup.HolderOf("SS"), Starter(2));
    EXPECT_EQ(Take(lineup.battingOrder, 9), Ids(home.batters));

    // A man from the bench has no place to give in exchange, so he takes over the center fielder's
    // batting slot and that man goes to the bench.
    Lobby::AssignBatterPosition(reserve, "CF");
    EXPECT_EQ(lineup.battingOrder[6], reserve);
    EXPECT_EQ(Bench(), std::vector{Starter(6)});
}

TEST_F(LineupEditingTest, PositionBoardPromotesASecondTeamBatter) {
    EXPECT_EQ(Lobby::AssignBatterPosition(minorLeaguer->id, "CF"), "");
    // Run again to show that the upkeep of the lineup accepts the edit and does not undo it.
    Lobby::EnsureLineupState();
    EXPECT_EQ(lineup.HolderOf("CF"), minorLeaguer->id);
    EXPECT_EQ(lineup.battingOrder[6], minorLeaguer->id);
    // The man who was replaced goes to the end of the bench, behind the reserve.
    EXPECT_EQ(Bench(), (std::vector{reserve, Starter(6)}));
}

TEST_F(LineupEditingTest, FullFirstTeamRefusesAPromotionButNotAnExchange) {
    FillFirstTeam();
    const std::vector<int> before = lineup.battingOrder;
    // Takes the mark left by the set-up, so that the check after the refusals speaks for the
    // refusals alone.
    GameSaveService::TakeGameStateChanged();
    EXPECT_EQ(Lobby::AssignBatterPosition(minorLeaguer->id, "CF"),
              "1군 엔트리가 28명으로 가득 찼습니다.");
    // Being put on the bench is a promotion too, so it is refused for the same reason.
    EXPECT_NE(Lobby::SwapBatterRosterSlots(minorLeaguer->id, 0, BatterList::Bench), "");
    EXPECT_EQ(lineup.battingOrder, before);
    EXPECT_EQ(lineup.HolderOf("CF"), Starter(6));
    EXPECT_FALSE(GameSaveService::TakeGameStateChanged());

    // One man comes up as another goes down, so the count stays at the limit and the exchange is
    // allowed. The newcomer also inherits the catcher's place.
    EXPECT_EQ(Lobby::SwapBatterIntoStarterSlot(minorLeaguer->id, Starter(0), 0), "");
    EXPECT_EQ(Lobby::CurrentPosition(minorLeaguer), "C");
    EXPECT_FALSE(IsFirstTeamPlayer(home.batters[0]));
    EXPECT_FALSE(Contains(lineup.battingOrder, Starter(0)));
    EXPECT_TRUE(GameSaveService::TakeGameStateChanged());
}

TEST_F(LineupEditingTest, VacancyLastsUntilTheUserFillsIt) {
    // An id of 0 stands for nobody, so the left fielder goes to the bench with no one taking his
    // slot. The next line does the same with the designated hitter, who leaves the first team.
    Lobby::SwapBatterRosterSlots(Starter(5), 0, BatterList::Bench);
    Lobby::SwapBatterRosterSlots(Starter(8), 0, BatterList::SecondTeam);
    // The upkeep must not fill the gaps by itself, even though the reserve could play left field.
    Lobby::EnsureLineupState();
    EXPECT_EQ(lineup.HolderOf("LF"), 0);
    EXPECT_EQ(Bench(), (std::vector{reserve, Starter(5)}));

    Lobby::SwapBatterIntoStarterSlot(reserve, 0, 5);
    EXPECT_EQ(lineup.battingOrder[5], reserve);
    // Both LF and DH were open. He fills the left fielder's batting slot but is given the other
    // place, so a slot in the order does not fix where a man plays.
    EXPECT_EQ(lineup.PositionOf(reserve), "DH") << "the last vacant position";
    EXPECT_EQ(Bench(), std::vector{Starter(5)});
}

TEST_F(LineupEditingTest, RotationSlotsSwapOrReplace) {
    const std::vector<int> arms = Ids(home.relievers);
    const int newcomer = Sign(kHome, "RP")->id;
    // He is already in the rotation, so he trades places with the starter, who ends up third.
    Lobby::AssignStarterPitcher(arms[1], 0);
    // Slot 9 is beyond the five there are, and the newcomer lands in the last one.
    Lobby::AssignStarterPitcher(newcomer, 9);
    // The reserve is a batter, so the request changes nothing and arms[0] keeps the second slot.
    Lobby::AssignStarterPitcher(reserve, 1);
    // A pitcher who leaves the club is cleared at the next upkeep. His slot becomes 0 and the men
    // behind him do not move up.
    home.relievers[2]->team_id = kAway;
    Lobby::EnsurePitcherState();
    EXPECT_EQ(lineup.starterPitchers,
              (std::vector{arms[1], arms[0], home.starter->id, 0, newcomer}));
}

}  // namespace
