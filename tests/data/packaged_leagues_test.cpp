// What the rules assume of the generated leagues.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/lists.h"
#include "core/text.h"
#include "data/data_loader.h"
#include "data/league_catalog.h"
#include "data/nationality.h"
#include "data/records/roster_levels.h"
#include "data/records/staff_roles.h"
#include "tests/data/support/league_fixture.h"

namespace {

// Both ends are included.
auto Between(double low, double high) {
    return testing::AllOf(testing::Ge(low), testing::Le(high));
}

RefList<PlayerData> FirstTeam(const RefList<PlayerData>& players) {
    return Filter(players, [](const PlayerRef& player) { return IsFirstTeamPlayer(player); });
}

// Counts main positions only; alternative positions play no part.
int CountAt(const RefList<PlayerData>& players, std::string_view position) {
    return CountIf(players, [=](const PlayerRef& player) { return player->position == position; });
}

// The factor 1.0 keeps the fraction in the division. The list must not be empty, as the sum is
// divided by its length.
double Mean(const RefList<PlayerData>& players, StatField field) {
    return Sum(players, [=](const PlayerRef& player) { return 1.0 * Stat(player, field); }) /
           Count(players);
}

// Holds a club to what it needs for a season: a first team of fixed shape, few foreigners, and
// reserves who can step in.
void ExpectFullSquad(const RefList<PlayerData>& squad) {
    const RefList<PlayerData> firstTeam = FirstTeam(squad);
    EXPECT_THAT(Count(squad), Between(44, 48));
    EXPECT_EQ(Count(firstTeam), 28);
    // These 16 leave 12 of the 28 places for the other positions.
    EXPECT_EQ(std::tuple(CountAt(firstTeam, "C"), CountAt(firstTeam, "SP"),
                         CountAt(firstTeam, "RP"), CountAt(firstTeam, "CP")),
              std::tuple(2, 5, 8, 1));
    EXPECT_LE(CountIf(squad, [](const PlayerRef& player) { return IsForeignPlayer(player); }), 3);

    // Every first-team position needs at least one reserve under 30, so that a regular who drops
    // out can be followed by a younger man of the same position.
    const auto youngCover = Filter(squad, [](const PlayerRef& player) {
        return !IsFirstTeamPlayer(player) && player->age < 30;
    });
    for (const PlayerRef& player : firstTeam) EXPECT_GT(CountAt(youngCover, player->position), 0);
    for (const std::string_view position : Positions::kLineup)
        EXPECT_GT(CountAt(firstTeam, position), 0);
}

// The two overall ranges meet without overlapping: the weakest first-team player has 66, the best
// of the others 65.
void ExpectWithinLimits(const PlayerData& player) {
    EXPECT_THAT(player.age, Between(18, 42));
    EXPECT_THAT(player.primary_ovr, IsFirstTeamPlayer(player) ? Between(66, 88) : Between(55, 65));
    EXPECT_THAT(player.salary_million_krw, Between(30, 2500));
    EXPECT_THAT(player.contract_until_year, Between(2026, 2030));
}

class PackagedLeagues : public LeagueTest {
protected:
    DataLoader& loader = DataLoader::Instance();
};

TEST_F(PackagedLeagues, EveryClubCanFieldAndCoachATeam) {
    for (const LeagueDefinition& league : LeagueSetupCatalog::All()) {
        // Each load replaces the league in the shared loader, so the lists have to be fetched
        // again for every league.
        LoadLeague(league.leagueId);
        EXPECT_EQ(Count(loader.allTeams), league.teamCount);
        // Team 0 stands for no club: it must offer some free players, but no staff.
        EXPECT_GE(Count(loader.GetTeamPlayers(0)), 5);
        EXPECT_TRUE(loader.GetTeamStaff(0).empty());
        for (const TeamRef& team : loader.allTeams) {
            SCOPED_TRACE(team->name);
            // The split must give exactly two parts, so neither city nor mascot may contain a
            // space.
            EXPECT_THAT(Split(team->name, " "), testing::ElementsAre(team->city, team->mascot));
            ExpectFullSquad(loader.GetTeamPlayers(team->id));
            for (const PlayerRef& player : loader.GetTeamPlayers(team->id))
                ExpectWithinLimits(*player);
            const std::vector<std::string> roles =
                Map(loader.GetTeamStaff(team->id), &StaffData::role);
            // A superset is enough: a club may employ further roles, but none of these may be
            // missing.
            EXPECT_THAT(roles, testing::IsSupersetOf(StaffRoles::kCoachMarketRoles));
        }
    }
}

TEST_F(PackagedLeagues, NoTwoPlayersOfTheWorldShareAnIdOrAName) {
    LoadLeague("MLB", LeagueSetupCatalog::DefaultDatabaseCountries());
    // Joining the lists in a local one leaves the loader's own lists as they are.
    RefList<PlayerData> players = loader.allPlayers;
    Append(players, loader.databasePlayers);
    std::set<int> ids;
    std::set<std::string> names;
    for (const PlayerRef& player : players) {
        // Stops at the first clash, since insert reports false for a value already in the set.
        ASSERT_TRUE(ids.insert(player->id).second) << player->id;
        ASSERT_TRUE(names.insert(player->name).second) << player->name;
    }
    // The set is sorted, so its last element is the highest id in use.
    EXPECT_LT(*ids.rbegin(), 2'000'000);
    EXPECT_EQ(loader.allTeams.size() + loader.databaseTeams.size(), 108u);
}

TEST_F(PackagedLeagues, KoreanRatingsAreThoseTheEngineIsTunedFor) {
    // No league is loaded here; the test relies on the one the fixture provides.
    const RefList<PlayerData> regulars = FirstTeam(loader.allPlayers);
    const auto pitchers = Filter(regulars, &PlayerData::IsPitcher);
    const auto batters = Filter(regulars, std::not_fn(&PlayerData::IsPitcher));
    // Each mean may drift by two points. Larger shifts in the generated data would change how the
    // engine plays.
    EXPECT_NEAR(Mean(batters, &PlayerStats::contact), 71, 2);
    EXPECT_NEAR(Mean(batters, &PlayerStats::power), 69, 2);
    EXPECT_NEAR(Mean(batters, &PlayerStats::eye), 70, 2);
    EXPECT_NEAR(Mean(batters, &PlayerStats::bunt), 35, 2);
    EXPECT_NEAR(Mean(pitchers, &PlayerStats::control), 76, 2);
    EXPECT_NEAR(Mean(pitchers, &PlayerStats::stuff), 79, 2);
    EXPECT_NEAR(Mean(pitchers, &PlayerStats::breaking), 79, 2);

    // Sums can stand in for averages because every first team has the same size.
    const auto strength = [&](const TeamRef& team) {
        return Sum(FirstTeam(loader.GetTeamPlayers(team->id)), &PlayerData::primary_ovr);
    };
    EXPECT_EQ(MaxBy(loader.allTeams, strength)->id, 2);
    EXPECT_EQ(MinBy(loader.allTeams, strength)->id, 10);
}

}  // namespace
