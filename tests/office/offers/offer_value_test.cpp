/*
 * Pins the numbers and texts that decide an offer: what a player demands, what a trade package is
 * worth, whether a pick can still be given, when the markets are open and which terms the editor
 * holds. Most tests set up players on a bare desk, call one valuation or window function and
 * compare the result with worked figures. The clock and the offer editor are shared state, so in
 * the last tests the order of calls matters: a later check reads what earlier calls left behind.
 */
#include <gmock/gmock.h>

#include "career/draft/pick_ownership.h"
#include "career/market/free_agency.h"
#include "core/lists.h"
#include "data/league_catalog.h"
#include "office/offers/editor/offer_editor.h"
#include "office/offers/market/market_status.h"
#include "office/offers/market/market_windows.h"
#include "office/offers/value/contract_demand.h"
#include "office/offers/value/offer_budget.h"
#include "office/offers/value/trade_value.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "tests/office/support/bare_desk.h"

namespace FreshLobbyRuntime {
namespace {

using testing::ElementsAre;

using OfferValueTest = BareDeskTest;

std::string PickLabel(int round) {
    return SeasonSimulationStore::DraftPickSummaryText(2027, 1, round);
}

TEST_F(OfferValueTest, APlayerWeighsAnOfferAgainstHisDemand) {
    const PlayerRef player = FreeAgent("LF", 75);
    player->age = 28;
    player->personality = "균형형";
    player->salary_million_krw = 300;
    EXPECT_THAT(PlayerContractDemand(*player, true), testing::FieldsAre(608, 5, 207));

    // The demand above is 608 over 5 years with a bonus of 207, and the first offer of 620 clears
    // it. Without the guarantee the same money only draws a counter, until a yearly raise of 20
    // percent makes up for it.
    const auto answer = [&](int salary, int years, int bonus, bool guaranteed, int raise = 0) {
        return EvaluateOffer(*player, {.salaryMillion = salary,
                                       .signingBonusMillion = bonus,
                                       .contractYears = years,
                                       .annualRaisePercent = raise,
                                       .guaranteed = guaranteed});
    };
    EXPECT_EQ(answer(620, 5, 207, true), OfferEvaluation::Accept);
    EXPECT_EQ(answer(620, 5, 207, false), OfferEvaluation::Counter);
    EXPECT_EQ(answer(620, 5, 207, false, 20), OfferEvaluation::Accept);
    // More salary does not buy off a missing year: 775 beats 608, but 4 years fall short of 5. The
    // next offer misses on salary, years and bonus together and is refused outright.
    EXPECT_EQ(answer(775, 4, 207, true), OfferEvaluation::Counter);
    EXPECT_EQ(answer(450, 4, 0, true), OfferEvaluation::Reject);
    EXPECT_EQ(ContractPersonality(" steady ").demandMultiplier, 0.96f);
}

TEST_F(OfferValueTest, AClubAddsUpCashPlayersAndThePick) {
    const PlayerRef target = Sign(kRivalClub, "LF", 70);
    target->salary_million_krw = 250;
    const PlayerRef outgoing = Sign(kUserClub, "LF", 60);
    outgoing->age = 31;
    outgoing->salary_million_krw = 120;
    EXPECT_EQ(PlayerMarketValueMillion(*target), 815);

    PendingOfferData offer{
        .cashMillion = 200, .draftPickLabel = kNoDraftPick, .outgoingPlayerIds = {outgoing->id}};
    EXPECT_FALSE(OfferAccepted(*target, offer));
    // The pick tips the scale. Round two counts 520 in the test of late rounds below, so cash and
    // outgoing player bring the other 408 of 928. The target's 815 lies between 408 and 928.
    offer.draftPickLabel = PickLabel(2);
    EXPECT_FLOAT_EQ(TradeOfferValue(offer), 928.0f);
    EXPECT_TRUE(OfferAccepted(*target, offer));
    // Cash goes to the nearest ten, and a half goes to the even ten: 15 and 25 both give 20, while
    // 995 gives 1000. 4 would round to 0 but is lifted to the minimum of 10.
    EXPECT_THAT(Map(std::vector{4, 15, 25, 995, 3004}, ClampTradeCash),
                ElementsAre(10, 20, 20, 1000, 3000));
}

TEST_F(OfferValueTest, LateRoundsAreNotMistakenForEarlyOnes) {
    // The league with the most draft rounds is used so that two-digit rounds occur. The labels of
    // rounds 11, 12 and 13 contain the digits of rounds 1, 2 and 3, yet must be worth the flat 140
    // that starts at round 4, not 900, 520 or 280.
    UseLeague(MaxBy(LeagueSetupCatalog::All(), &LeagueDefinition::draftRounds).leagueId);
    const auto value = [](int round) {
        return TradeOfferValue({.draftPickLabel = PickLabel(round)});
    };
    EXPECT_THAT(Map(std::vector{1, 2, 3, 4, 11, 12, 13}, value),
                ElementsAre(900, 520, 280, 140, 140, 140, 140));
}

TEST_F(OfferValueTest, APickThatIsGoneStopsATradeButNoContract) {
    const PlayerRef player = FreeAgent("LF", 60);
    // Once the pick belongs to the rival, the user cannot offer it. The budget check looks at the
    // pick for a trade proposal and ignores the same label on a contract, where the empty text
    // means no objection.
    ASSERT_TRUE(SeasonSimulationStore::TransferDraftPickOwnershipFromLabel(PickLabel(1), kUserClub,
                                                                           kRivalClub));
    EXPECT_THAT(OfferBudgetProblem(
                    *player, {.kind = offer_kind::kTradeProposal, .draftPickLabel = PickLabel(1)}),
                testing::HasSubstr("지명권"));
    EXPECT_EQ(OfferBudgetProblem(*player,
                                 {.kind = offer_kind::kContract, .draftPickLabel = PickLabel(1)}),
              "");
}

TEST_F(OfferValueTest, OnlyAnUnattachedPlayerOutOfContractIsAFreeAgent) {
    const struct {
        int teamId;
        const char* level;
        int years;
        const char* status;
    } cases[] = {{0, "first", 0, "FA"},     {0, "first", 1, "-"}, {0, "free", 2, "FA"},
                 {0, "OVERSEAS", 0, "-"},   {0, "draft", 0, "-"}, {2, "second", 1, "-"},
                 {2001, "second", 1, "2군"}};
    for (const auto& [teamId, level, years, status] : cases) {
        const PlayerRef player = Sign(teamId, "C");
        player->roster_level = level;
        player->contract_years = years;
        EXPECT_EQ(ScoutMarketStatus(*player), status) << teamId << level << years;
    }
}

TEST_F(OfferValueTest, WindowsLockProposalsAndMarkTheirFourDays) {
    const auto timings = [](DateTime date) {
        // The date is passed in, so this does not move the game's clock. ElementsAre with one text
        // also proves that no other market has a checkpoint on that day.
        return Map(MarketCheckpointPeriods(date), [date](const MarketPeriodInfo& period) {
            return period.key + " " + std::string(MarketCheckpointTiming(date, period));
        });
    };
    EXPECT_THAT(timings({2027, 1, 31, 9}), ElementsAre("trade 시작 전날"));
    EXPECT_THAT(timings({2027, 2, 28, 9}), ElementsAre("fa 종료일"));
    EXPECT_THAT(timings({2026, 7, 30}), ElementsAre("trade 종료 전날"));
    EXPECT_THAT(timings(FaMarketPeriodForSeason(2026).start), ElementsAre("fa 시작일"));

    const PlayerRef player = FreeAgent("C", 60);
    const auto lock = [&](DateTime date, const char* label) {
        // This does move the clock, and it stays there after the call. The deadline text at the
        // end of the test is therefore read on 1 March 2027, the day after the market has closed.
        SeasonSimulationStore::SetCurrentDate(date);
        return ProposalLockMessage(player, label);
    };
    // The last day counts in full: at 22:00 on 31 July a trade is still allowed, and at midnight
    // it is not. A missed deadline and a closed season have different messages.
    EXPECT_EQ(lock({2026, 7, 31, 22}, "트레이드 제안"), "");
    EXPECT_EQ(lock({2026, 8, 1}, "트레이드 제안"), "트레이드 마감 시한이 지났습니다.");
    EXPECT_EQ(lock({2026, 12, 20}, "트레이드 제안"), "트레이드 가능 기간이 아닙니다.");
    EXPECT_EQ(lock({2027, 2, 28, 22}, "계약"), "");
    EXPECT_EQ(lock({2027, 3, 1}, "계약"), "FA 시장 기간이 아닙니다.");
    EXPECT_EQ(OfferDeadlineText(*player), "FA 시장 2월 28일 마감");
}

TEST_F(OfferValueTest, TheUsersFreeAgentWindowIsTheMarketInWhichTheComputerSigns) {
    namespace Store = SeasonSimulationStore;
    for (const LeagueDefinition& league : LeagueSetupCatalog::All()) {
        if (league.leagueId == "MLB") continue;  // Its calendar needs real divisions.
        UseLeague(league.leagueId);
        const MarketPeriodInfo window = FaMarketPeriodForSeason(2026);
        EXPECT_EQ(window.start, Store::SeasonEndDate(2026).Date().AddDays(1)) << league.leagueId;
        EXPECT_LT(window.start, window.end) << league.leagueId;
        // The days on both sides of both edges are compared, so a window that is one day too long
        // or too short on either side shows up.
        for (const DateTime day :
             {window.start.AddDays(-1), window.start, window.end, window.end.AddDays(1)}) {
            EXPECT_EQ(IsFaMarketOpen(day), Store::IsFreeAgencyMarketDate(day, 2026))
                << league.leagueId << " " << day.Key();
        }
        EXPECT_TRUE(Any(MarketCheckpointPeriods(window.end),
                        [](const MarketPeriodInfo& period) { return period.key == "fa"; }));
    }
}

TEST_F(OfferValueTest, TheEditorKeepsItsTermsForOnePlayerAndWithinBounds) {
    const PlayerRef player = Sign(kUserClub, "LF", 82);
    player->salary_million_krw = 300;
    // A reference to the shared editor state, so every later read sees what the calls in between
    // have changed.
    const OfferEditorState& editor = OfferEditor();
    BeginOfferFor(*player);
    EXPECT_EQ(std::tuple(editor.offerSalaryMillion, editor.offerSigningBonusMillion,
                         editor.offerContractYears),
              std::tuple(330, 120, 2));

    AdjustOfferAmount(*player, OfferField::Salary, -80);
    // Beginning again for the same player must not reset the terms. The options are laid out
    // around 330 - 80 = 250; a reset would have put 330 there.
    BeginOfferFor(*player);
    EXPECT_THAT(Map(OfferDropdownOptions(*player, OfferField::Salary), &OfferDropdownOption::value),
                ElementsAre(180, 210, 250, 290, 320, 380));

    AdjustOfferContractYears(1);
    // With 2 + 1 = 3 years the opt-out can follow year 1 or 2, and 0 means none, so the cycle
    // wraps after 2.
    for (const int year : {1, 2, 0, 1, 2}) {
        CycleOptOut();
        EXPECT_EQ(editor.offerOptOutAfterYear, year);
    }
    AdjustOfferContractYears(-1);
    // Back at 2 years, an opt-out after year 2 would fall on the end of the contract, so it is
    // pulled back to 1.
    EXPECT_EQ(editor.offerOptOutAfterYear, 1);
    // A player is taken once and three are the limit: the second 7 is a duplicate, 10 is one too
    // many.
    EXPECT_THAT(Map(std::vector{7, 7, 8, 9, 10}, AddOfferTradePlayer),
                ElementsAre(true, false, true, true, false));

    const PlayerRef target = Sign(kRivalClub, "SP", 70);
    BeginOfferFor(*target);
    EXPECT_THAT(editor.offerTradePlayerIds, testing::IsEmpty());
    EXPECT_THAT(OfferDropdownOptions(*target, OfferField::Cash), testing::SizeIs(300));
    // Counter terms win over the original ones: 150 replaces 100. No counter bonus is given, so 30
    // stays, and 8 years are cut to the maximum of 6.
    LoadOfferStateForEdit({.salaryMillion = 100,
                           .signingBonusMillion = 30,
                           .contractYears = 2,
                           .counterSalaryMillion = 150,
                           .counterContractYears = 8});
    EXPECT_EQ(std::tuple(editor.offerSalaryMillion, editor.offerSigningBonusMillion,
                         editor.offerContractYears),
              std::tuple(150, 30, 6));
}

}  // namespace
}  // namespace FreshLobbyRuntime
