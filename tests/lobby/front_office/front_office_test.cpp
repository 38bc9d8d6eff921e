/*
 * Makes trades, renewals and free-agent offers through the offer panel and checks that players,
 * money and picks change as agreed, or not at all. The user runs club 1 and deals with club 2. A
 * test opens the panel, from a player's details or directly, edits its rows, sends the offer and
 * reads the notice; a formal offer is answered after some days through the news, while quick
 * handling settles at once. The operations page is then held against the ledger and the stored
 * offers.
 */
#include <gmock/gmock.h>

#include "career/draft/pick_ownership.h"
#include "career/finance/club_finance.h"
#include "career/finance/ledger.h"
#include "career/market/offer_log.h"
#include "career/rollover/retirement.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/nationality.h"
#include "data/records/roster_levels.h"
#include "lobby/front_office/offer_panel.h"
#include "lobby/home/home_page.h"
#include "lobby/news/responses.h"
#include "lobby/shell/popups.h"
#include "lobby/team/team_pages.h"
#include "office/day/vacation.h"
#include "office/news/news_archive.h"
#include "office/offers/deals/foreign_limit.h"
#include "office/offers/editor/offer_editor.h"
#include "office/offers/editor/offer_preview.h"
#include "office/offers/editor/offer_submission.h"
#include "office/offers/market/market_windows.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/value/contract_demand.h"
#include "office/offers/value/trade_value.h"
#include "season/clock.h"
#include "season/lookups/money_text.h"
#include "season/lookups/player_lookups.h"
#include "tests/lobby/support/lobby_fixture.h"
#include "tests/save/support/career_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

using testing::ElementsAre;
using testing::HasSubstr;

class FrontOfficeTest : public LobbyTest {
protected:
    FrontOfficeTest() { OpenLobby(); }

    // Looks the player up anew on each call. Once he has moved or his value has changed another
    // player may come back, so a test that follows one player keeps the reference.
    static PlayerRef CheapestRival(bool foreign = false) {
        const auto players = Filter(
            FrontOfficeDataAccess::GetTeamPlayers(2),
            [foreign](const PlayerRef& player) { return IsForeignPlayer(player) == foreign; });
        return MinBy(players,
                     [](const PlayerRef& player) { return PlayerMarketValueMillion(*player); });
    }

    static OfferRef LatestOffer() { return PendingOfferInbox().Records().front(); }

    void Propose(const PlayerRef& player, std::string_view kind) {
        ShowPlayerDetail(player);
        screen.Click("ProposalMenu");
        screen.Click(kind);
    }

    // Names such as "Plus", "Remove" and "RowValue" recur in several rows, so the search for the
    // control starts from its row.
    void ClickInRow(std::string_view row, std::string_view control) {
        screen.Click(screen.Find(row).Find(control));
    }
    // The option is an index from zero into the list that opens when the row's value is clicked.
    void Choose(std::string_view row, int option) {
        ClickInRow(row, "RowValue");
        screen.Click(FindPopup("OfferValueDropdown").FindAll("OfferValueOption").at(option));
    }

    // The row is an index from zero into the picker, whose order the trade test takes to be that
    // of TradeCandidates.
    void AddTradePlayer(int row) {
        screen.Click("TradePlayerAdd");
        screen.Click(screen.Find("TradePlayerPicker").FindAll("TradePlayerOption").at(row));
    }

    // The text has to be read before the click, which closes the notice.
    std::string TakeNotice() {
        std::string message = DialogMessage();
        screen.Click("확인");
        return message;
    }
};

TEST_F(FrontOfficeTest, TradeMovesPlayerCashAndPick) {
    const PlayerRef target = CheapestRival();
    // Read before the deal, while the indices still match the picker's rows; the checks after the
    // trade use the same list.
    const RefList<PlayerData> candidates = TradeCandidates(*target);
    const int cashBefore = Store::TeamCashMillion(1);
    Propose(target, "트레이드 제안");
    ExpectLooksRight("offer_trade_empty");
    AddTradePlayer(3);
    // The second click on the same row must not add him twice; the row reads "선택됨" instead.
    AddTradePlayer(3);
    EXPECT_TRUE(screen.Shows("선택됨"));
    ExpectLooksRight("offer_trade_picker");
    screen.Click(screen.Find("TradePlayerPicker").Child("Close"));
    AddTradePlayer(4);
    // Rows 3, 4 and 5 now fill the three places, and the picker says that three is the most.
    AddTradePlayer(5);
    EXPECT_TRUE(screen.Shows("최대 3명"));
    Choose("DraftPick", 1);
    ClickInRow("Cash", "RowValue");
    ExpectLooksRight("offer_trade_cash");
    screen.Click("3억원");
    // One step adds 10 million won to the 300 million chosen above, so the offer holds 310
    // million, shown as "3.1억원".
    ClickInRow("Cash", "Plus");
    // Each click finds the first selected player, so rows 3 and 4 go and row 5 stays. That is why
    // candidates[5] changes clubs below and candidates[3] does not.
    ClickInRow("SelectedTradePlayer", "Remove");
    ClickInRow("SelectedTradePlayer", "Remove");
    EXPECT_THAT(screen.Find("Budget").Text(), HasSubstr("3.1억원"));

    screen.Click("빠른 처리");
    EXPECT_THAT(TakeNotice(), HasSubstr("트레이드가 성사됐습니다."));
    EXPECT_FALSE(FindPopup("TransferOfferOverlay"));
    EXPECT_EQ(target->team_id, 1);
    EXPECT_EQ(candidates[5]->team_id, 2);
    EXPECT_EQ(candidates[3]->team_id, 1);
    EXPECT_EQ(Store::TeamCashMillion(1), cashBefore - 310);
    // The first-round pick chosen in the "DraftPick" row now belongs to club 2.
    EXPECT_EQ(Store::DraftPickOwner(DraftPickYearForOffer(), 1, 1), 2);

    screen.Click("구단운영");
    EXPECT_THAT(screen.Texts("ScoutPreviewRow"), ElementsAre("트레이드  " + target->name, "체결"));
    EXPECT_THAT(screen.Texts(screen.Find("OperationsCard2").Child("FinanceRow2")),
                ElementsAre("이적료·계약금", "-3.1억원"));
}

TEST_F(FrontOfficeTest, FormalRenewalIsCounteredAndTheCounterTaken) {
    const PlayerRef player = GetFirstTeamPlayers().front();
    Propose(player, "재계약 협상");
    for (int clause = 0; clause < 3; ++clause) {
        screen.Click("AddIncentive");
        screen.Click(fmt::format("Type{}", clause));
        ClickInRow("Bonus", "Plus");
        if (clause == 0) ExpectLooksRight("offer_incentive_picker");
        screen.Click("Add");
    }
    for (int year = 0; year < 5; ++year) ClickInRow("Years", "Plus");
    for (const char* option : {"ClubSalary", "Buyout", "OptOut"}) screen.Click(option);
    // Three clauses were added but the panel shows two chips and counts the rest as "+1". Removing
    // one below leaves the two that the sent offer must hold.
    EXPECT_EQ(screen.Find("IncentiveMore").Text(), "+1");
    ExpectLooksRight("offer_contract");
    ClickInRow("IncentiveChip0", "Remove");

    // Somewhat less than he wants.
    for (int presses = 0;
         EvaluateOffer(*player, BuildPendingOffer(player)) != OfferEvaluation::Counter; ++presses) {
        // Seeks a salary between refusal and acceptance: it goes up while the offer would be
        // refused and down while it would be accepted, and the offer is rebuilt from the editor
        // each time. The limit ends the search if single steps keep jumping over the range that
        // draws a counter.
        ASSERT_LT(presses, 200);
        const bool generous =
            EvaluateOffer(*player, BuildPendingOffer(player)) == OfferEvaluation::Accept;
        ClickInRow("Salary", generous ? "Minus" : "Plus");
    }
    screen.Click("정식 제안");
    EXPECT_THAT(TakeNotice(), HasSubstr("정식 제안을 보냈습니다."));
    const OfferRef offer = LatestOffer();
    EXPECT_EQ(offer->incentives.size(), 2u);

    // The answer takes two days. After one the offer is still under review, and only the second
    // brings the counter and its article in the news.
    SkipDays(1);
    ShowHome();
    EXPECT_EQ(offer->status, offer_status::kUnderReview);
    SkipDays(1);
    ShowHome();
    ASSERT_EQ(offer->status, offer_status::kCountered);
    const NewsRef article = FirstWhere(News().marketNewsInbox.Records(), [](const NewsRef& item) {
        return item->newsKind == news_kind::kOfferCounter;
    });
    screen.Click(article->title);
    const int demanded = offer->counterSalaryMillion;
    // The answers in the article can be used only after the reading time, so each opening of it is
    // followed by this wait.
    screen.RunSeconds(kReadingSeconds);
    screen.Click("조건 수정");
    // The editor has to start from the salary the player demanded, not from the one that was
    // offered.
    EXPECT_EQ(screen.Find("Salary").Find("Label").Text(), MoneyText(demanded));
    // Closing the editor without sending leaves the counter standing, so it can still be accepted
    // from the same article.
    screen.Click("Close");
    screen.Click(article->title);
    screen.RunSeconds(kReadingSeconds);
    screen.Click("수용");
    EXPECT_EQ(player->salary_million_krw, demanded);
}

TEST_F(FrontOfficeTest, RefusalsGiveTheirReasonAndChangeNothing) {
    const auto expectRefusal = [&](const PlayerRef& target, const char* reason) {
        Propose(target, "트레이드 제안");
        // Taken once the panel is open, so the comparison covers just the two attempts to send.
        // Both ways of sending have to give the reason and leave the whole career text as it was.
        const std::string before = CareerText();
        for (const char* send : {"빠른 처리", "정식 제안"}) {
            screen.Click(send);
            EXPECT_THAT(TakeNotice(), HasSubstr(reason));
        }
        // EXPECT_TRUE with == keeps a failure short; EXPECT_EQ would print both career texts in
        // full.
        EXPECT_TRUE(CareerText() == before) << reason;
        screen.Click("Close");
    };
    Store::TeamSeasonFinance(1)->payrollBudgetMillion = 90'000;
    for (const PlayerRef& player : GetPlayers()) {
        // The count is taken again for each player, so the change stops as soon as the limit is
        // reached, however many foreign players the club had before.
        if (CountForeignPlayers(1) < kForeignPlayerLimit) player->nationality = "USA";
    }
    expectRefusal(CheapestRival(true), "외국인 선수 보유 한도");
    Store::TeamSeasonFinance(1)->cashMillion = 5;
    // The foreign places are still full, so this target is a domestic player and lack of cash is
    // the reason left to give.
    expectRefusal(CheapestRival(), "가용 현금이 부족합니다.");

    Store::SetCurrentDate(DateTime(2026, 8, 1));
    // By 1 August trades are locked. The panel does not open at all, and the notice gives the
    // reason for that date.
    OpenTransferOfferPanel(CheapestRival());
    EXPECT_EQ(DialogMessage(), TradeLockMessage(Store::Today()));
    EXPECT_FALSE(FindPopup("TransferOfferOverlay"));
}

TEST_F(FrontOfficeTest, RetiringPlayerGetsALockedPanel) {
    const PlayerRef player = GetPlayers().front();
    Store::AddRetirementAnnouncement({.player = player}, 2026, Store::Today());
    OpenTransferOfferPanel(player);
    ExpectLooksRight("offer_retiring");
    const int salary = OfferEditor().offerSalaryMillion;
    // One control each for the salary, the clauses and the sending. Each has to answer with the
    // player's retirement status, and the salary read before the clicks must not move.
    for (const ui::Node control : {screen.Find("Salary").Child("Plus"), screen.Find("AddIncentive"),
                                   screen.Find("SendFormalOffer")}) {
        screen.Click(control);
        EXPECT_EQ(TakeNotice(), Store::RetirementAnnouncementStatusText(player->id));
    }
    EXPECT_EQ(OfferEditor().offerSalaryMillion, salary);
}

TEST_F(FrontOfficeTest, FreeAgentIsShownWithoutAClub) {
    const PlayerRef player = CheapestRival();
    // The club and the roster level are set together, since a free agent is a player with neither
    // a club nor a place on a roster.
    player->team_id = 0;
    player->roster_level = RosterLevels::kFreeAgent;
    Store::SetCurrentDate(DateTime(2026, 12, 15));
    OpenTransferOfferPanel(player);
    EXPECT_EQ(screen.Find("Target").Text(), "FA / " + player->name);
    EXPECT_FALSE(screen.Find("ReportLogo"));
    ExpectLooksRight("offer_free_agent");
}

TEST_F(FrontOfficeTest, OperationsPageAgreesWithTheLedger) {
    // Runs the days up to 2 May without the panel, so that the ledger holds entries for the page
    // to sum up.
    RunVacationInstant({.target = DateTime(2026, 5, 2)});
    screen.Click("구단운영");
    ExpectLooksRight("club_operations");

    const int net = Sum(Store::FinanceLedgerEntries(1, 2026), &FrontOfficeOfferRecord::cashMillion);
    const int salaries = Store::FinanceLedgerTotal(1, 2026, ledger_category::kPayroll,
                                                   &FrontOfficeOfferRecord::salaryMillion);
    // Without any salaries paid, the comparisons below would say little, so the test stops here.
    ASSERT_GT(salaries, 0);
    // The sign is put before the amount, which MoneyText gets as an absolute value. A net of -310
    // would read "-3.1억원", and zero counts as plus.
    EXPECT_THAT(screen.Find("ExpenseSummary").Text(),
                testing::EndsWith((net < 0 ? "-" : "+") + MoneyText(std::abs(net))));
    EXPECT_TRUE(screen.Find("-" + MoneyText(salaries)));
    // Nothing spent reads as nothing, not as minus nothing.
    EXPECT_THAT(screen.Texts(screen.Find("OperationsCard2").Child("FinanceRow2")),
                ElementsAre("이적료·계약금", "0만원"));
    EXPECT_THAT(screen.Texts("StatTile0"),
                ElementsAre("보유 현금", MoneyText(Store::TeamCashMillion(1))));
}

// Stores three records for club 1 that differ in kind and status. Only the refused renewal was an
// offer the club made, so the page has to list that one alone, with its result.
TEST_F(FrontOfficeTest, OperationsPageListsOnlyTheOffersThatWereMade) {
    const RefList<PlayerData> own = GetPlayers();
    const RefList<PlayerData> rivals = FrontOfficeDataAccess::GetTeamPlayers(2);
    Store::UpsertFrontOfficeOffer({.id = "offer-refused",
                                   .kind = offer_kind::kRenewalTalks,
                                   .targetPlayerId = own[0]->id,
                                   .fromTeamId = 1,
                                   .toTeamId = 1,
                                   .status = offer_status::kRefused});
    // A player whose contract ran out and whom another club signed was offered nothing, and the
    // coaches' draft for a free agent has not been sent.
    Store::UpsertFrontOfficeOffer({.id = "fa-release-2026-" + std::to_string(own[1]->id),
                                   .kind = offer_kind::kFaRelease,
                                   .targetPlayerId = own[1]->id,
                                   .fromTeamId = 1,
                                   .toTeamId = 2,
                                   .status = offer_status::kFaOtherTeamSigned});
    // Club 0 stands for no club, as the player is to be a free agent, and the status marks the
    // record as the coaches' draft.
    Store::UpsertFrontOfficeOffer({.id = "coach-fa-contract-20260320-1",
                                   .kind = offer_kind::kFreeAgentDraft,
                                   .targetPlayerId = rivals[0]->id,
                                   .fromTeamId = 1,
                                   .toTeamId = 0,
                                   .status = offer_status::kCoachDraft});
    // The page is opened after the records are stored, so it is built with all three at hand.
    screen.Click("구단운영");
    EXPECT_THAT(screen.Texts("ScoutPreviewRow"), ElementsAre("재계약  " + own[0]->name, "거절"));
}

}  // namespace
}  // namespace FreshLobbyRuntime
