#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "career/finance/club_finance.h"
#include "career/rollover/first_team_shape.h"
#include "career/rollover/roster_upkeep.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/nationality.h"
#include "data/records/player_stats.h"
#include "data/records/roster_levels.h"
#include "office/offers/deals/roster_moves.h"
#include "office/offers/market/market_status.h"
#include "office/offers/market/market_windows.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"
#include "tests/save/support/career_fixture.h"
#include "tools/career/plain_manager.h"

namespace {

using namespace SeasonSimulationStore;

/// What keeps the user's first team from the shape that the computer clubs keep theirs in.
std::vector<std::string> ShapeFaults() {
    const RefList<PlayerData> firstTeam = FreshLobbyRuntime::GetFirstTeamPlayers();
    std::vector<std::string> faults;
    if (Count(firstTeam) != kFirstTeamTargetSize)
        faults.push_back(std::to_string(Count(firstTeam)) + " players");
    FieldingCover cover;
    for (const PlayerRef& player : firstTeam) cover.Add(FieldingMask(*player));
    if (cover.Gaps() != 0) faults.push_back("a position nobody fields");
    for (int kind = 0; kind < kPlaceKindCount; ++kind) {
        const int count = CountIf(firstTeam, [&](const PlayerRef& player) {
            return static_cast<int>(PlaceKindOf(*player)) == kind;
        });
        const PlaceQuota quota = QuotaOf(static_cast<PlaceKind>(kind));
        if (count < quota.fewest || count > quota.most)
            faults.push_back("kind " + std::to_string(kind) + ": " + std::to_string(count));
    }
    return faults;
}

void RateEveryAbility(PlayerData& player, int rating) {
    for (const PlayerAttribute& attribute : kPlayerAttributes)
        player.SetAbility(attribute.field, rating);
}

DateTime OpeningDay(int year) {
    return RegularSeasonOpeningDay(year);
}

TEST(StandInManager, KeepsAFirstTeamOfEveryKindWhateverTheRatingsSay) {
    StartCareer("KBO");
    // His catchers are his weakest players, his starters and closers his best: picked by ratings
    // alone, the first team would have no catcher and nobody to relieve.
    for (const PlayerRef& player : FreshLobbyRuntime::GetPlayers()) {
        const PlaceKind kind = PlaceKindOf(*player);
        if (kind == PlaceKind::Catcher) RateEveryAbility(*player, 25);
        if (kind == PlaceKind::Starter || kind == PlaceKind::Closer) RateEveryAbility(*player, 95);
    }
    ASSERT_TRUE(PlainManager::PlayUntil(OpeningDay(2026).AddDays(15)));
    EXPECT_THAT(ShapeFaults(), testing::IsEmpty());
}

TEST(StandInManager, KeepsHisRegularsButGivesTheBenchToTheReservesWhenFarAboveTheLeague) {
    StartCareer("KBO");
    // His whole first team would be the league's best players, his reserves are as they were.
    RefList<PlayerData> stars = FreshLobbyRuntime::GetFirstTeamPlayers();
    for (const PlayerRef& player : stars) RateEveryAbility(*player, 90);
    ASSERT_TRUE(PlainManager::PlayUntil(OpeningDay(2026).AddDays(15)));

    const RefList<PlayerData> firstTeam = FreshLobbyRuntime::GetFirstTeamPlayers();
    const int starsUp =
        CountIf(stars, [&](const PlayerRef& player) { return Contains(firstTeam, player); });
    // The nine, the rotation and the back of the bullpen stay; of the bench, only a man whom no
    // reserve can stand in for.
    EXPECT_GE(starsUp, 17);
    EXPECT_LE(starsUp, 19);
    EXPECT_THAT(ShapeFaults(), testing::IsEmpty());
}

TEST(StandInManager, KeepsHisPlayersWhenTheirContractsRunOut) {
    StartCareer("CPBL");
    // A third of his first team, the best of it among them, come to the end of their contracts,
    // as he knows from the first day.
    RefList<PlayerData> ending;
    const RefList<PlayerData> firstTeam = SortedByDescending(
        FreshLobbyRuntime::GetFirstTeamPlayers(), &PlayerData::GetCurrentOverallRating);
    for (std::size_t index = 0; index < firstTeam.size(); index += 3) {
        firstTeam[index]->contract_until_year = 2026;
        ending.push_back(firstTeam[index]);
    }

    ASSERT_TRUE(PlainManager::PlayUntil(OpeningDay(2027)));
    PlainManager::ClearTheDesk();
    // One may retire or be let go for a better one; the others sign again.
    const int stayed = CountIf(ending, [](const PlayerRef& player) {
        return player->team_id == FreshLobbyRuntime::SelectedTeamId();
    });
    EXPECT_GE(stayed, Count(ending) - 2);
    EXPECT_THAT(ShapeFaults(), testing::IsEmpty());
}

TEST(StandInManager, LetsHisWeakestReservesGoWhenHisSquadOutgrowsTheLeagues) {
    StartCareer("CPBL");
    const int teamId = FreshLobbyRuntime::SelectedTeamId();
    // A computer club's reserves join him on long contracts, too weak for anyone to keep.
    RefList<PlayerData> joined;
    const int other = teamId == 1 ? 2 : 1;
    const RefList<PlayerData> theirs = FrontOfficeDataAccess::ViewTeamPlayers(other);
    for (const PlayerRef& player : theirs) {
        if (!IsFarmPlayer(*player) || Count(joined) == 15) continue;
        FreshLobbyRuntime::TransferPlayerContractIntact(player, teamId);
        player->roster_level = RosterLevels::kSecondTeam;
        player->contract_until_year = 2031;
        RateEveryAbility(*player, 20);
        joined.push_back(player);
    }
    ASSERT_EQ(Count(joined), 15);

    // Two winters: his first market's offers may be known already to a career played before.
    ASSERT_TRUE(PlainManager::PlayUntil(OpeningDay(2028)));
    PlainManager::ClearTheDesk();
    const int stayed =
        CountIf(joined, [&](const PlayerRef& player) { return player->team_id == teamId; });
    EXPECT_LT(stayed, Count(joined) / 2);
    EXPECT_THAT(ShapeFaults(), testing::IsEmpty());
}

TEST(StandInManager, SignsARegularInTheWinterOnlyWithAYearsPayrollInHand) {
    for (const bool inHand : {true, false}) {
        SCOPED_TRACE(inHand ? "a year's payroll in hand" : "no cash");
        StartCareer("CPBL");
        const int teamId = FreshLobbyRuntime::SelectedTeamId();
        // His rotation is weak, but he has starters enough that he needs none of the market's.
        const RefList<PlayerData> theirs =
            FrontOfficeDataAccess::ViewTeamPlayers(teamId == 1 ? 2 : 1);
        for (const PlayerRef& player : theirs) {
            if (PlaceKindOf(*player) != PlaceKind::Starter || !IsFarmPlayer(*player)) continue;
            FreshLobbyRuntime::TransferPlayerContractIntact(player, teamId);
            player->roster_level = RosterLevels::kSecondTeam;
            player->contract_until_year = 2031;
        }
        for (const PlayerRef& player : FreshLobbyRuntime::GetPlayers()) {
            if (PlaceKindOf(*player) != PlaceKind::Starter) continue;
            RateEveryAbility(*player, 50);
            player->contract_until_year = std::max(player->contract_until_year, 2031);
        }
        // On the market's first day a starter far better than his is free, and nobody else is
        // worth a place.
        PlayerRef ace;
        ASSERT_TRUE(PlainManager::PlayUntil(OpeningDay(2027), PlainManager::Games::Simulated, [&] {
            if (ace || !FreshLobbyRuntime::IsFaMarketOpen(Today())) return;
            for (const PlayerRef& player : FreshLobbyRuntime::GetLeaguePlayers()) {
                if (!FreshLobbyRuntime::IsGenuineFreeAgent(*player)) continue;
                const bool starter = PlaceKindOf(*player) == PlaceKind::Starter;
                RateEveryAbility(*player, starter && !ace ? 85 : 30);
                if (starter && !ace) ace = player;
            }
            GetTeamFinance(teamId)->cashMillion = inHand ? 2 * TeamPayrollMillion(teamId) : 0;
        }));
        ASSERT_TRUE(ace);
        EXPECT_EQ(ace->team_id == teamId, inHand);
    }
}

TEST(StandInManager, BuysARegularFromAComputerClubOnlyWithAYearsPayrollInHand) {
    for (const bool inHand : {true, false}) {
        SCOPED_TRACE(inHand ? "a year's payroll in hand" : "no cash");
        StartCareer("CPBL");
        const int teamId = FreshLobbyRuntime::SelectedTeamId();
        ASSERT_TRUE(FreshLobbyRuntime::IsTradeMarketOpen(Today()));
        ASSERT_FALSE(FreshLobbyRuntime::IsFaMarketOpen(Today()));
        ASSERT_LT(Today(), OpeningDay(2026));
        // His rotation is weak, and a computer club has a starter far better than his, on a
        // modest salary.
        for (const PlayerRef& player : FreshLobbyRuntime::GetPlayers()) {
            if (PlaceKindOf(*player) == PlaceKind::Starter) RateEveryAbility(*player, 50);
        }
        const int seller = teamId == 1 ? 2 : 1;
        const RefList<PlayerData> theirs = FrontOfficeDataAccess::ViewTeamPlayers(seller);
        const PlayerRef* ace = FindWhere(theirs, [](const PlayerRef& player) {
            return IsFirstTeamPlayer(*player) && PlaceKindOf(*player) == PlaceKind::Starter &&
                   !IsForeignPlayer(*player);
        });
        ASSERT_TRUE(ace);
        RateEveryAbility(**ace, 85);
        (*ace)->salary_million_krw = 200;
        const int cash = inHand ? 2 * TeamPayrollMillion(teamId) : 0;
        GetTeamFinance(teamId)->cashMillion = cash;
        const int sellersCash = TeamCashMillion(seller);

        PlainManager::ClearTheDesk();
        EXPECT_EQ((*ace)->team_id == teamId, inHand);
        // The club was paid for him, and his cash still covers a year's payroll.
        EXPECT_EQ(TeamCashMillion(seller) > sellersCash, inHand);
        EXPECT_GE(TeamCashMillion(teamId), inHand ? TeamPayrollMillion(teamId) : 0);
        EXPECT_THAT(ShapeFaults(), testing::IsEmpty());
    }
}

TEST(StandInManager, LeavesAClubTheCatchersItMustCarry) {
    StartCareer("CPBL");
    const int teamId = FreshLobbyRuntime::SelectedTeamId();
    // His catchers are weak. A computer club has just two catchers, one of them far better than
    // his, on a modest salary, and nobody in reserve to catch in his place.
    for (const PlayerRef& player : FreshLobbyRuntime::GetPlayers()) {
        if (PlaceKindOf(*player) == PlaceKind::Catcher) RateEveryAbility(*player, 50);
    }
    const int seller = teamId == 1 ? 2 : 1;
    const int elsewhere = teamId == 3 || seller == 3 ? 4 : 3;
    RefList<PlayerData> catchers;
    const RefList<PlayerData> theirs = FrontOfficeDataAccess::ViewTeamPlayers(seller);
    for (const PlayerRef& player : theirs) {
        if (PlaceKindOf(*player) != PlaceKind::Catcher) continue;
        if (IsFirstTeamPlayer(*player) && Count(catchers) < 2) {
            catchers.push_back(player);
        } else {
            FreshLobbyRuntime::TransferPlayerContractIntact(player, elsewhere);
        }
    }
    ASSERT_EQ(Count(catchers), 2);
    RateEveryAbility(*catchers.front(), 90);
    catchers.front()->salary_million_krw = 200;
    GetTeamFinance(teamId)->cashMillion = 2 * TeamPayrollMillion(teamId);

    PlainManager::ClearTheDesk();
    EXPECT_EQ(catchers.front()->team_id, seller);
    EXPECT_EQ(CountIf(FrontOfficeDataAccess::ViewTeamPlayers(seller),
                      [](const PlayerRef& player) {
                          return IsFirstTeamPlayer(*player) &&
                                 PlaceKindOf(*player) == PlaceKind::Catcher;
                      }),
              2);
}

TEST(StandInManager, MeasuresTheLeagueAfterALoadByHowItsClubsPlayedTheirLastSeason) {
    StartCareer("CPBL");
    EXPECT_FALSE(PlainManager::ComputerClubsAsTheyPlayed());
    const float asTheyStand = PlainManager::ComputerClubsRating().regulars;
    // A computer club's first team played last season far above the league, and the winter has
    // taken every one of them to free agency.
    const int club = FreshLobbyRuntime::SelectedTeamId() == 1 ? 2 : 1;
    const RefList<PlayerData> theirs =
        Filter(FrontOfficeDataAccess::ViewTeamPlayers(club),
               [](const PlayerRef& player) { return IsFirstTeamPlayer(*player); });
    for (const PlayerRef& player : theirs) {
        State().playerSeasonHistory.push_back(MakeRef(PlayerSeasonArchiveRecord{
            .year = 2025, .playerId = player->id, .teamId = club, .record = {.games = 100}}));
        RateEveryAbility(*player, 90);
        std::ignore = FreshLobbyRuntime::ReleasePlayerToFreeAgency(player);
    }
    const std::optional<PlainManager::LeaguesRating> asTheyPlayed =
        PlainManager::ComputerClubsAsTheyPlayed();
    ASSERT_TRUE(asTheyPlayed);
    EXPECT_GT(asTheyPlayed->regulars, asTheyStand + 10.0f);
}

}  // namespace
