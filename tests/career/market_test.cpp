/*
 * Checks the winter market and the moves abroad: which records a log of limited length drops, what
 * terms a free agent asks, which clubs bid for him, and how a posting runs from offer to
 * departure. Rated and FreeAgent make the players, Bids asks whether a club would bid, and
 * FloodTheLog pushes older offers past the cap. The flows depend on order: expired players are
 * released only once the season is marked as closed, and a posted player departs on the day after
 * the offer is accepted.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "career/finance/club_finance.h"
#include "career/market/free_agency.h"
#include "career/market/free_agent_bids.h"
#include "career/market/offer_log.h"
#include "career/market/overseas_posting.h"
#include "core/lists.h"
#include "data/records/roster_levels.h"
#include "data/team_lineups.h"
#include "engine/lineup/lineup_state.h"
#include "season/clock.h"
#include "season/competition/player_records.h"
#include "season/season_state.h"
#include "tests/season/support/bare_season.h"

namespace Store = SeasonSimulationStore;

namespace {

constexpr DateTime kMarketDay(2026, 11, 5);

class Market : public BareSeasonTest {
protected:
    // The lineups are global and one test fills them, so they are cleared for whatever runs next.
    ~Market() override { FreshLobbyRuntime::ResetLineupState(); }

    PlayerRef Rated(int teamId, std::string_view position, int overall) {
        PlayerRef player = Sign(teamId, position, overall);
        player->primary_ovr = overall;
        // A modest salary and a contract to 2030 are the neutral case. Nobody's contract runs out
        // in the winter of 2026 unless a test shortens it.
        player->salary_million_krw = 300;
        player->contract_until_year = 2030;
        return player;
    }

    PlayerRef FreeAgent(std::string_view position, int overall) {
        PlayerRef player = Rated(0, position, overall);
        player->roster_level = RosterLevels::kFreeAgent;
        return player;
    }

    // Sums the club up anew on each call, so a change made just before to its roster, cash or
    // budget counts.
    static bool Bids(int teamId, const PlayerRef& player) {
        return Store::BuildAiFreeAgentBid(Store::SummarizeBiddingClub(teamId),
                                          Store::ListFreeAgent(*player), 2026, kMarketDay)
            .has_value();
    }

    static void FloodTheLog() {
        // Accepted offers (수락) are closed, so they stay only by being recent. As many of them as
        // the log holds drive out the older ones that no rule spares.
        for (int i = 0; i < Store::kOfferLogCapacity; ++i) {
            Store::UpsertFrontOfficeOffer(
                {.id = fmt::format("done-{}", i), .fromTeamId = 2, .status = "수락"});
        }
    }
};

TEST_F(Market, TheLogsCapSparesTheUsersPlayersWhoseContractsRanOutThisWinter) {
    // The id ends in a player's number, which here is simply the club's.
    const auto expiry = [](int year, int teamId) {
        return FrontOfficeOfferRecord{.id = fmt::format("fa-release-{}-{}", year, teamId),
                                      .kind = offer_kind::kFaRelease,
                                      .targetPlayerId = teamId,
                                      .fromTeamId = teamId,
                                      .status = offer_status::kFaConverted};
    };
    Store::InsertAndTrimFrontOfficeOffers({expiry(2025, 1), expiry(2026, 1), expiry(2026, 2)});
    FloodTheLog();
    // Year and club must both match, which leaves one of the three records.
    EXPECT_EQ(Map(Store::ExpiredContractRecords(2026, 1), &FrontOfficeOfferRecord::id),
              std::vector<std::string>{"fa-release-2026-1"});
    EXPECT_TRUE(Store::FrontOfficeOfferById("fa-release-2025-1"));
    // It is of the same winter, but club 2 is not the user's, so its record goes.
    EXPECT_FALSE(Store::FrontOfficeOfferById("fa-release-2026-2"));
}

TEST_F(Market, TheLogsCapSparesOpenOffersThisYearsPostingAndTheLedger) {
    // After this the club has ledger rows, which are found below behind the offers.
    Store::SpendTeamCash(1, 10);
    Store::UpsertFrontOfficeOffer({.id = "closed", .toTeamId = 1, .status = "거절"});
    Store::UpsertFrontOfficeOffer(
        {.id = "overseas-posting-2025-1-7", .status = offer_status::kClubRefused});
    // Both postings are refused and so closed. The year in the id is all that tells them apart,
    // and it spares this one.
    Store::UpsertFrontOfficeOffer(
        {.id = "overseas-posting-2026-1-7", .status = offer_status::kClubRefused});
    Store::UpsertFrontOfficeOffer(
        {.id = "open", .toTeamId = 1, .status = offer_status::kAwaitingFinalApproval});
    FloodTheLog();
    EXPECT_FALSE(Store::FrontOfficeOfferById("closed"));
    EXPECT_FALSE(Store::FrontOfficeOfferById("overseas-posting-2025-1-7"));
    EXPECT_TRUE(Store::FrontOfficeOfferById("overseas-posting-2026-1-7"));
    EXPECT_TRUE(Store::FrontOfficeOfferById("finance-2026-1-sponsor-annual"));
    // The posting names no receiving club, the flood is club 2's and ledger rows are no offers, so
    // one record is left.
    EXPECT_EQ(Map(Store::RecentFrontOfficeOffers(1, 10), &FrontOfficeOfferRecord::id),
              std::vector<std::string>{"open"});
    // The newest first, then the two spared, then the ledger.
    const auto& list = Store::State().frontOfficeOffers;
    ASSERT_EQ(Store::FinanceLedgerStart(), Store::kOfferLogCapacity + 2);
    EXPECT_EQ(list.front()->id, fmt::format("done-{}", Store::kOfferLogCapacity - 1));
    // It was logged after the posting, so it comes before it among the two spared.
    EXPECT_EQ(list[Store::kOfferLogCapacity]->id, "open");
    EXPECT_TRUE(std::all_of(list.begin() + Store::FinanceLedgerStart(), list.end(),
                            [](const auto& row) { return row->IsLedgerEntry(); }));

    // An update leaves a record at its place, so once answered it is past the cap.
    Store::UpsertFrontOfficeOffer({.id = "open", .status = "수락"});
    EXPECT_FALSE(Store::FrontOfficeOfferById("open"));
}

TEST_F(Market, AnIdLoggedTwiceFindsItsNewerRecordAndAnUnknownIdNone) {
    FloodTheLog();
    // Unlike the upsert, an insert lets a second record take the same id. The lookup must then
    // give the newer one, with the salary of 2.
    Store::InsertFrontOfficeOffer({.id = "twice", .salaryMillion = 1});
    Store::InsertFrontOfficeOffer({.id = "twice", .salaryMillion = 2});
    EXPECT_EQ(Store::FrontOfficeOfferById("twice")->salaryMillion, 2);
    EXPECT_EQ(Store::FrontOfficeOfferById("done-7")->id, "done-7");
    // This is the beginning of many ids in the log, but an id has to match as a whole.
    EXPECT_FALSE(Store::FrontOfficeOfferById("done-"));
}

TEST_F(Market, TermsFollowAbilitySalaryAndAge) {
    struct Case {
        int overall, lastSalary, age, salary, bonus, years;
    };
    // Each case gives rating, last salary and age, then the salary, bonus and years expected. The
    // demand can fall below the last salary: at 33 from 3000 to 2500, at 36 from 200 to 170. The
    // years shrink with age, from 4 or 3 at 32 to 2 at 33 and 1 at 36.
    for (const Case& terms : {Case{82, 300, 32, 440, 80, 4}, Case{55, 20, 32, 30, 10, 3},
                              Case{90, 3000, 33, 2500, 450, 2}, Case{55, 200, 36, 170, 30, 1}}) {
        const PlayerRef player = FreeAgent("SS", terms.overall);
        player->salary_million_krw = terms.lastSalary;
        player->age = terms.age;
        const FreeAgentListing listing = Store::ListFreeAgent(*player);
        EXPECT_EQ(listing.salaryMillion, terms.salary);
        EXPECT_EQ(listing.signingBonusMillion, terms.bonus);
        EXPECT_EQ(listing.contractYears, terms.years);
    }
}

TEST_F(Market, AClubBidsByNeedAndWithinItsLimits) {
    // Four starters rated 67 to 70 bring the need for another down to 14, while a club without a
    // catcher scores 22 there. Need does not settle it alone: the starter rated 80 gets a bid and
    // the one rated 50 none.
    for (int i = 0; i < 4; ++i) Rated(2, "SP", 67 + i);
    const PlayerRef starter = FreeAgent("SP", 80);
    const BiddingClub club = Store::SummarizeBiddingClub(2);
    EXPECT_FLOAT_EQ(Store::PositionNeedScore(club, Store::ListFreeAgent(*starter)), 14.0f);
    EXPECT_FLOAT_EQ(Store::PositionNeedScore(club, Store::ListFreeAgent(*FreeAgent("C", 60))),
                    22.0f);
    EXPECT_TRUE(Bids(2, starter));
    EXPECT_FALSE(Bids(2, FreeAgent("SP", 50)));

    // Each club meets one limit: club 3 its payroll budget, club 4 its cash, club 5 the size of
    // its roster. Salaries of 1 keep the payroll from being what stops club 5.
    Store::GetTeamFinance(3)->payrollBudgetMillion = 100;
    Store::GetTeamFinance(4)->cashMillion = 10;
    for (int i = 0; i < 55; ++i) Rated(5, "DH", 40)->salary_million_krw = 1;
    for (const int teamId : {3, 4, 5}) EXPECT_FALSE(Bids(teamId, starter)) << teamId;
}

TEST_F(Market, AClubCountsTheYearsAVeteranHasLeft) {
    for (int i = 0; i < 4; ++i) Rated(2, "SP", 67 + i);
    const PlayerRef veteran = FreeAgent("SP", 72);
    // Two points go for each year past 35: at 36 his 72 counts as 70, and at 40 as 72 - 10 = 62.
    for (const auto& [age, counted] :
         {std::pair{30, 72.0f}, {35, 72.0f}, {36, 70.0f}, {40, 62.0f}}) {
        veteran->age = age;
        EXPECT_FLOAT_EQ(Store::ListFreeAgent(*veteran).overall, counted) << age;
    }
    veteran->age = 35;
    EXPECT_TRUE(Bids(2, veteran));
    // Rated as well, he is worth no first-team place at 44.
    veteran->age = 44;
    EXPECT_FALSE(Bids(2, veteran));
}

TEST_F(Market, AClubsProspectsDoNotCrowdItsRoster) {
    // Forty on the first and second teams, and thirty prospects, all catchers.
    for (int i = 0; i < 70; ++i) {
        // The first 28 keep the level they were signed at, 28 to 39 go to the second team and the
        // rest are prospects. Salaries of 1 leave money for a bid.
        const PlayerRef player = Rated(2, "C", 60);
        player->salary_million_krw = 1;
        if (i >= 28)
            player->roster_level = i < 40 ? RosterLevels::kSecondTeam : RosterLevels::kProspect;
    }
    const BiddingClub club = Store::SummarizeBiddingClub(2);
    // Prospects count towards the depth at a position, hence 70 catchers, but not towards the
    // roster of 40, so there is room for a starter.
    EXPECT_EQ(club.rosterSize, 40);
    EXPECT_EQ(club.depth[static_cast<int>(MarketGroup::Catchers)].players, 70);
    EXPECT_TRUE(Bids(2, FreeAgent("SP", 80)));
}

TEST_F(Market, NativesOfTheLeaguesCountryAreNotForeigners) {
    UseLeague("NPB");
    const PlayerRef native = FreeAgent("SP", 80);
    const PlayerRef visitor = FreeAgent("SP", 80);
    native->nationality = "JPN";
    visitor->nationality = "USA";
    // Three foreigners fill club 3's places, while three natives take up none of club 2's. Club 3
    // still bids for a native of the same rating, so the quota and not money or need keeps it from
    // the visitor.
    for (int i = 0; i < 3; ++i) {
        Rated(2, "DH", 60)->nationality = "JPN";
        Rated(3, "DH", 60)->nationality = "USA";
    }
    EXPECT_TRUE(Bids(2, visitor));
    EXPECT_TRUE(Bids(3, native));
    EXPECT_FALSE(Bids(3, visitor));
}

TEST_F(Market, ExpiredPlayersLeaveTheUsersLineupAndFourADaySignElsewhere) {
    RefList<PlayerData> players;
    for (int overall = 70; overall < 75; ++overall) {
        players.push_back(Rated(1, "SS", overall));
        players.back()->contract_until_year = 2026;
    }
    // The first player stands in two lineups that are kept apart, and his release has to clear
    // both.
    FreshLobbyRuntime::UserLineup().battingOrder = {players[0]->id};
    TeamLineupManager::Instance().GetLineup(1)->SetBatter(1, players[0]->id, "SS");
    Store::SetCurrentDate(kMarketDay);

    // By date the market is open, but nobody is released until the year is marked as closed.
    Store::ProcessFreeAgencyMarketBetween(kMarketDay.AddDays(-1), kMarketDay);
    EXPECT_EQ(players[0]->team_id, 1) << "the season has not been closed";
    Store::State().processedSeasonLifecycleYears = {2026};
    Store::ProcessFreeAgencyMarketBetween(kMarketDay.AddDays(-1), kMarketDay);

    EXPECT_TRUE(Store::IsAvailableFreeAgent(*players[0]));
    EXPECT_EQ(FreshLobbyRuntime::UserLineup().battingOrder[0], 0);
    EXPECT_EQ(TeamLineupManager::Instance().GetLineup(1)->batters[0].playerId, 0);
    // A club above 1 is neither free agency (0) nor the user's. Four of the five have signed in
    // one day, and the lowest rated is the one left.
    EXPECT_EQ(CountIf(players, [](const PlayerRef& player) { return player->team_id > 1; }), 4);

    const PlayerData& best = *players.back();
    EXPECT_EQ(best.contract_until_year, 2029);
    EXPECT_EQ(best.roster_level, RosterLevels::kFirstTeam);
    // The bonus is booked at once as an operating expense. The sums are equal only if this club
    // signed none of the other three.
    EXPECT_EQ(Store::TeamSeasonFinance(best.team_id)->operatingExpenseMillion,
              best.contract->signingBonusMillion);
    const auto expiry = Store::FrontOfficeOfferById(fmt::format("fa-release-2026-{}", best.id));
    EXPECT_EQ(expiry->status, "타 구단 영입");
    EXPECT_EQ(expiry->toTeamId, best.team_id);
}

TEST_F(Market, TheWindowRunsFromTheSeasonsEndToThe28thOfFebruary) {
    // A winter goes by the season before it, so February 2027 belongs to 2026. A year of 0 means
    // that no market is open.
    EXPECT_EQ(Store::FreeAgencyMarketYear(DateTime(2027, 2, 10)), 2026);
    EXPECT_EQ(Store::FreeAgencyMarketYear(DateTime(2027, 3, 1)), 0);
    EXPECT_FALSE(Store::IsFreeAgencyMarketDate(DateTime(2026, 10, 17, 22, 0), 2026));
    EXPECT_TRUE(Store::IsFreeAgencyMarketDate(DateTime(2026, 10, 18), 2026));
    // The last day is open at any hour tested, and the leap day of 2028 already lies outside.
    EXPECT_TRUE(Store::IsFreeAgencyMarketDate(DateTime(2028, 2, 28, 8, 0), 2027));
    EXPECT_FALSE(Store::IsFreeAgencyMarketDate(DateTime(2028, 2, 29), 2027));
}

TEST_F(Market, InterestAndFeesAbroadFollowTheSeason) {
    const PlayerRef batter = Rated(1, "SS", 78);
    batter->age = 25;
    *Store::GetPlayerRecord(batter->id) = {.playerId = batter->id,
                                           .atBats = 400,
                                           .hits = 120,
                                           .doubles = 25,
                                           .triples = 2,
                                           .homeRuns = 20};
    // His season comes to .300 with a slugging average of 209 / 400 = .5225, from 73 singles, 25
    // doubles, 2 triples and 20 homers.
    EXPECT_NEAR(Store::OverseasInterestScore(*batter), 83.135f, 0.001f);
    const PlayerRef pitcher = Rated(1, "SP", 80);
    pitcher->age = 27;
    *Store::GetPlayerRecord(pitcher->id) = {
        .playerId = pitcher->id, .outsPitched = 540, .earnedRuns = 50, .strikeouts = 160};
    // 540 outs are 180 innings, so 50 earned runs make an average of 2.50 and 160 strikeouts make
    // 8.0 per nine innings.
    EXPECT_NEAR(Store::OverseasInterestScore(*pitcher), 86.46f, 0.001f);

    EXPECT_EQ(Store::OverseasPostingFeeMillion(*batter, 85.5f, false), 3400);
    EXPECT_EQ(Store::OverseasPostingFeeMillion(*batter, 90.0f, true), 9700);
    // Raised from 300 to 5000, the salary lifts the fee from 9700 to 11000 although the score
    // drops from 90 to 78.
    batter->salary_million_krw = 5000;
    EXPECT_EQ(Store::OverseasPostingFeeMillion(*batter, 78.0f, true), 11000);
}

TEST_F(Market, APostingIsOfferedOnceAYearAndPaysItsFeeOnce) {
    // The better pitcher is a foreigner, so he is passed over and the offer carries the id of the
    // one rated 88.
    Rated(1, "SP", 95)->nationality = "USA";
    const PlayerRef star = Rated(1, "SP", 88);
    star->age = 29;
    Store::SetCurrentDate(DateTime(2026, 5, 31));
    Store::EnsureOverseasPostingOfferForTeam(1);
    EXPECT_TRUE(Store::OfferLog().empty());

    Store::SetCurrentDate(DateTime(2026, 6, 1));
    Store::EnsureOverseasPostingOfferForTeam(1);
    const std::string id = fmt::format("overseas-posting-2026-1-{}", star->id);
    const auto offer = Store::FrontOfficeOfferById(id);
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->summary.starts_with("MLB|"));
    // The first answer is final, and the opposite one after it is turned down. Nothing is pending
    // yet, as he leaves the next day.
    EXPECT_TRUE(Store::ResolveOverseasPostingOffer(id, true));
    EXPECT_FALSE(Store::ResolveOverseasPostingOffer(id, false));
    EXPECT_TRUE(Store::PendingOverseasDepartures().empty());

    Store::SetCurrentDate(DateTime(2026, 6, 2));
    EXPECT_EQ(Count(Store::PendingOverseasDepartures()), 1);
    // The second call must change nothing: the fee of 8700 is booked once.
    Store::CompleteOverseasDeparture(id);
    Store::CompleteOverseasDeparture(id);
    EXPECT_EQ(Store::TeamSeasonFinance(1)->playerTransferRevenueMillion, 8700);

    // This year's posting outlasts the cap, so asking again finds it and leaves its finished
    // status alone instead of opening a new offer.
    FloodTheLog();
    Store::EnsureOverseasPostingOfferForTeam(1);
    EXPECT_EQ(Store::FrontOfficeOfferById(id)->status, offer_status::kOverseasMoveDone);
}

}  // namespace
