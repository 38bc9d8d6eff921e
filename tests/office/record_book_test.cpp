/*
 * Checks the records that are derived from the season store: the manager's career, a player's
 * season lines, a club's acquisitions and its record book. The tests write history, milestones,
 * offers or archived seasons straight into the store, move the clock, and then ask for the
 * summary. What they guard is mostly what must be left out or counted once, because past seasons
 * come from the archive while the running one is read live.
 */
#include <gmock/gmock.h>

#include "career/market/offer_log.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "office/offers/offer_record.h"
#include "office/records/acquisitions.h"
#include "office/records/manager_career.h"
#include "office/records/player_careers.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/player_archive.h"
#include "season/competition/team_records.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"
#include "tests/season/support/season_fixture.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;
using testing::ElementsAre;

using RecordBookTest = SeasonTest;

// Assigns a whole record, so anything the year held before is replaced and fields not named here
// return to their defaults. The standings hold just the manager's club. A champion of 0 stands for
// no title.
void AddSeason(int year, int teamId, int wins, int champion = 0) {
    *Store::SeasonHistoryForYear(year, true) = {.year = year,
                                                .managerTeamId = teamId,
                                                .regularSeasonChampionTeamId = champion,
                                                .standings = {{.teamId = teamId, .wins = wins}}};
}

TEST_F(RecordBookTest, CareerFollowsTheManagerFromClubToClub) {
    // The first day in office already counts as one, not zero.
    EXPECT_EQ(ManagerCareerSoFar().daysInOffice, 1);
    Store::SetCurrentDate(DateTime(2028, 5, 1));
    AddSeason(2026, 3, 90, 3);
    AddSeason(2027, 1, 70, 3);
    Store::ApplyTeamResult(1, 5, 2);
    const auto milestone = [](const char* id, int year, int teamId, bool headline) {
        Store::AddMilestone({.id = id,
                             .dateKey = DateTime(year, 4, 1).Key(),
                             .year = year,
                             .teamId = teamId,
                             .headline = headline});
    };
    milestone("his", 2026, 3, true);
    milestone("before he came", 2026, 1, true);
    milestone("after he left", 2027, 3, true);
    milestone("minor", 2027, 1, false);
    milestone("this year", 2028, 1, true);

    const ManagerCareerTotals career = ManagerCareerSoFar();
    // 90 wins with club 3, 70 with club 1 and the one just played in the running season. Only 2026
    // brings a title: in 2027 club 3 won again, but he was with club 1 by then.
    EXPECT_EQ(career.wins, 161);
    EXPECT_EQ(career.clubsManaged, 2);
    EXPECT_EQ(career.regularSeasonTitles, 1);
    // A milestone needs both the right club for its year and the headline flag. The newest comes
    // first, although it was added last.
    EXPECT_THAT(Map(ManagerHonours(), &SeasonMilestoneRecord::id), ElementsAre("this year", "his"));
}

TEST_F(RecordBookTest, WinterSeasonCountsOnceAndKeepsItsYearInJanuary) {
    StartSeason("LIDOM");
    const int playerId = GetPlayers().front()->id;
    const auto years = [&] {
        return Map(PlayerSeasonLines(playerId), &PlayerSeasonArchiveRecord::year);
    };
    EXPECT_THAT(years(), ElementsAre(2026));

    Store::SetCurrentDate(DateTime(2027, 1, 10));
    Store::ApplyTeamResult(1, 5, 2);
    // The season that began in 2026 is now both running and in the history, each time with the
    // same single win. The total must be 1, not 2, and January must not open a line for 2027.
    AddSeason(2026, 1, 1);
    EXPECT_EQ(ManagerCareerSoFar().wins, 1);
    EXPECT_THAT(years(), ElementsAre(2026));
}

TEST_F(RecordBookTest, OnlyTheClubsOwnAcceptedDealsAreAcquisitions) {
    const PlayerRef traded = FrontOfficeDataAccess::GetTeamPlayers(2).front();
    const FrontOfficeOfferRecord contract{.kind = offer_kind::kContract,
                                          .targetPlayerId = 1,
                                          .fromTeamId = 1,
                                          .salaryMillion = 300,
                                          .signingBonusMillion = 200,
                                          .contractYears = 4,
                                          .completionDateKey = "20260401",
                                          .status = offer_status::kAgreed};
    const FrontOfficeOfferRecord trade{.kind = offer_kind::kTradeProposal,
                                       .targetPlayerId = traded->id,
                                       .fromTeamId = 1,
                                       .toTeamId = 2,
                                       .cashMillion = 50,
                                       .outgoingPlayerIds = {7, 7, 0},
                                       .sentDateKey = "20260401",
                                       .status = offer_status::kAgreed};
    // Three records that must not count: a renewal, a refused contract, and a trade in which club
    // 1 is the receiver instead of the sender.
    FrontOfficeOfferRecord renewal = contract, refused = contract, received = trade;
    renewal.kind = offer_kind::kRenewalTalks;
    refused.status = offer_status::kRefused;
    std::swap(received.fromTeamId, received.toTeamId);
    for (const auto& offer : {trade, contract, renewal, refused, received})
        Store::InsertFrontOfficeOffer(offer);

    const AcquisitionSummary summary = SummarizeAcquisitions(1);
    EXPECT_EQ(summary.trades, 1);
    EXPECT_EQ(summary.freeAgents, 1);
    // 300 for 4 years plus the bonus of 200. The renewal or the refused contract would add another
    // 1400 if it slipped in.
    EXPECT_EQ(summary.guaranteedMillion, 1400);
    // The contract's bonus of 200 and the 50 paid in the trade.
    EXPECT_EQ(summary.cashAndBonusMillion, 250);
    // From the ids 7, 7 and 0, the duplicate counts once and 0 names nobody.
    EXPECT_EQ(summary.playersSentAway, 1);
    // Both deals bear the same day, the trade as its sending date and the contract as its
    // completion date; the trade is the one reported.
    EXPECT_EQ(summary.latestAcquisition, traded->name);
    EXPECT_EQ(summary.latestDraftPick, "-");
}

TEST_F(RecordBookTest, BookKeepsThoseWhoseLastSeasonWasAtTheClub) {
    const RefList<PlayerData> others = FrontOfficeDataAccess::GetTeamPlayers(2);
    // The first two now play for club 2. The last id belongs to someone who is known only through
    // the archive.
    const int justLeft = others[0]->id, longGone = others[1]->id, retired = 9'999'999;
    for (const PlayerSeasonArchiveRecord& season :
         {PlayerSeasonArchiveRecord{2026, retired, 1, "가가", 40, "SP"},
          {2026, longGone, 1},
          {2027, longGone, 2},
          {2027, justLeft, 1}}) {
        Store::State().playerSeasonHistory.push_back(MakeRef(PlayerSeasonArchiveRecord(season)));
    }
    Store::SetCurrentDate(DateTime(2028, 5, 1));

    const std::vector<RecordBookEntry> book = RecordBookPlayers(1);
    const std::vector<int> ids = Map(book, &RecordBookEntry::playerId);
    // Membership goes by the last archived season, not by today's club: this player spent 2027 at
    // club 1 and is kept, while the other had already moved to club 2 by 2027.
    EXPECT_TRUE(Contains(ids, justLeft));
    EXPECT_FALSE(Contains(ids, longGone));
    // The retired player stands last, although his name comes near the start of Hangul order.
    EXPECT_EQ(book.back().name, "가가");
    EXPECT_EQ(PlayerSeasonLines(retired).size(), 1u);
    // The running season at club 2 leads, followed by the archived one at club 1.
    EXPECT_THAT(Map(PlayerSeasonLines(justLeft), &PlayerSeasonArchiveRecord::teamId),
                ElementsAre(2, 1));
}

}  // namespace
}  // namespace FreshLobbyRuntime
