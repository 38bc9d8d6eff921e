/*
 * Plays out contracts, trades, coach drafts and overseas postings on a bare desk, checking where
 * players, cash and news articles end up. Terms are written into the shared offer editor, then
 * either resolved at once or sent to the inbox, where an answer comes only after days are skipped
 * and the pending offers are processed. Players, offers and articles are shared references, so a
 * test can change one in place and later read the outcome through the same handle. The editor,
 * inbox, news, calendar and club funds are global state, so the order of the calls matters, and
 * tests that loop over several cases must put back what a case has moved.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "career/draft/pick_ownership.h"
#include "career/finance/club_finance.h"
#include "career/market/offer_log.h"
#include "core/lists.h"
#include "core/random.h"
#include "data/data_loader.h"
#include "data/game_manager.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/lineup_state.h"
#include "office/day/blockers.h"
#include "office/news/news_archive.h"
#include "office/news/news_response.h"
#include "office/offers/answers/incoming_trades.h"
#include "office/offers/answers/offer_answers.h"
#include "office/offers/answers/posting_decisions.h"
#include "office/offers/deals/foreign_limit.h"
#include "office/offers/deals/roster_moves.h"
#include "office/offers/editor/offer_editor.h"
#include "office/offers/editor/offer_submission.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/offer_news.h"
#include "office/offers/staff/coach_offers.h"
#include "office/offers/value/contract_demand.h"
#include "office/offers/value/offer_budget.h"
#include "office/scouting/scouting_state.h"
#include "season/health/availability.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "tests/data/support/league_fixture.h"
#include "tests/office/support/bare_desk.h"
#include "tests/season/support/season_fixture.h"

namespace FreshLobbyRuntime {
namespace {

using SeasonSimulationStore::SetCurrentDate;
using testing::ElementsAre;
using testing::HasSubstr;

class DealsTest : public BareDeskTest {
protected:
    // The constructor grants this sum before each test body, so a test that spends nothing should
    // end on exactly 10,000. Tests that need another balance call Fund again.
    static constexpr int kFunds = 10'000;

    DealsTest() { Fund(kFunds); }

    static int Cash() { return SeasonSimulationStore::TeamCashMillion(kUserClub); }
    // Valid only straight after a submission, which lands at the front of the box. The box must
    // hold at least one record.
    static OfferRef LatestOffer() { return PendingOfferInbox().Records().front(); }
    // Gives null when no article has that id, which ApprovedPosting relies on to see that the
    // proposal is gone. Callers that dereference the result need the article to exist.
    static NewsRef Article(const std::string& id) { return News().marketNewsInbox.Find(id); }

    static void WriteTrade(const PlayerRef& target, int cash,
                           const RefList<PlayerData>& outgoing = {}) {
        // Starting the offer comes first, so that the cash and the outgoing players set below
        // belong to this target. A test that wants further terms, such as a salary, sets them
        // after this helper returns.
        BeginOfferFor(*target);
        OfferEditor().offerCashMillion = cash;
        OfferEditor().offerTradePlayerIds = Map(outgoing, &PlayerData::id);
    }

    /// Offers the player that share of the salary he wants, and all else that he asks for.
    static ContractDemand WriteContract(const PlayerRef& player, int salaryPercent) {
        // The flag is true for a player without a club, whose team id is 0.
        const ContractDemand demand = PlayerContractDemand(*player, player->team_id == 0);
        BeginOfferFor(*player);
        // Only the salary is scaled; bonus and years meet the demand in full, so the percentage
        // alone decides the answer. A demand of 500 at 85 percent is written as 500 * 85 / 100 =
        // 425.
        OfferEditor().offerSalaryMillion = demand.annualSalaryMillion * salaryPercent / 100;
        OfferEditor().offerSigningBonusMillion = demand.signingBonusMillion;
        OfferEditor().offerContractYears = demand.minYears;
        return demand;
    }

    // An offer of 85 percent of the wanted salary is low enough to be countered yet not refused
    // outright. The exact reply is checked, because the tests built on this helper mean nothing
    // without a standing counter offer.
    static OfferRef ProvokeCounter(const PlayerRef& player) {
        WriteContract(player, 85);
        EXPECT_EQ(ResolveCurrentOfferNow(player).text, "선수가 계약 조건을 역제안했습니다.");
        return LatestOffer();
    }

    // The check does not stop the test: after a refusal the returned record would be whichever
    // offer was in front already, so read that failure before the ones that follow it.
    static OfferRef Send(const PlayerRef& player) {
        EXPECT_FALSE(SendCurrentOfferToInbox(player).refused);
        return LatestOffer();
    }

    // All the days pass before the answers are processed once. Two calls with one day each
    // therefore run the daily answers twice, which some tests need in order to look at the state
    // in between.
    static void WaitForAnswers(int days = 2) {
        SkipDays(days);
        ProcessPendingOfferResponses();
    }

    // Writes the announcement straight into the season state and leaves the player's own record
    // alone, so he stays on his club's roster and only the announcement can stand in the way of a
    // deal.
    static void AnnounceRetirement(const PlayerRef& player) {
        SeasonSimulationStore::State().retirementAnnouncements.push_back(MakeRef(
            RetirementAnnouncementRecord{.id = "farewell", .year = 2026, .playerId = player->id}));
    }

    // He counts as foreign in the fixture's usual league; under "MLB" the same nationality is
    // native. Callers may change his position afterwards through the returned reference.
    PlayerRef Foreigner(int teamId) {
        PlayerRef player = Sign(teamId, "SP");
        player->nationality = "USA";
        return player;
    }

    // Returns null when no proposal awaits approval. One that has been approved no longer matches,
    // so a second call finds only a new proposal. The delegated duty stays switched on for the
    // rest of the test.
    static OfferRef IncomingTrade() {
        CoachDutyService::SetDelegated(duty_key::kTradeIn, true);
        ProcessDelegatedCoachFrontOffice();
        return FirstWhere(PendingOfferInbox(),
                          [](const OfferRef& offer) { return IsTradeApprovalPending(*offer); });
    }

    // Needs a player worth posting on the user's club before the call, or at(0) throws. On return
    // the posting is approved and its proposal article removed, but the player leaves only when
    // the departures are processed on the next day.
    static OfferRef ApprovedPosting() {
        SetCurrentDate({2026, 6, 5, 9});
        QueueOverseasPostingNews();
        OfferRef posting = LoggedClubOffers().at(0);
        EXPECT_TRUE(IsNewsResponseRequired(*Article(posting->id + "-proposal")));
        EXPECT_FALSE(ResolveOverseasPostingFromNews(posting->id, true).refused);
        EXPECT_EQ(Article(posting->id + "-proposal"), nullptr);
        return posting;
    }
};

TEST_F(DealsTest, ATradeMovesPlayersPickAndCashAndClearsTheEditor) {
    // Starting the rival at zero makes its final balance exactly what the trade paid.
    SeasonSimulationStore::TeamSeasonFinance(kRivalClub)->cashMillion = 0;
    const PlayerRef target = Sign(kRivalClub, "SS", 70);
    const PlayerRef outgoing = Sign(kUserClub, "SS", 60);
    // Both men wear 1, so the arriving player must be given another number; he is expected to get
    // 2.
    target->number = Sign(kUserClub, "C")->number = 1;
    WriteTrade(target, 200, {outgoing});
    // The editor identifies a pick by its label, so the text comes from the same function the game
    // uses: the user's own second-round pick of 2027.
    OfferEditor().offerDraftPickLabel =
        SeasonSimulationStore::DraftPickSummaryText(2027, kUserClub, 2);

    EXPECT_THAT(ResolveCurrentOfferNow(target).text,
                HasSubstr("트레이드가 성사됐습니다.\n거래 카드: 선수 1명 / 2027년 2라운드"));
    EXPECT_EQ(target->team_id, kUserClub);
    EXPECT_EQ(outgoing->team_id, kRivalClub);
    EXPECT_EQ(target->number, 2);
    EXPECT_EQ(SeasonSimulationStore::DraftPickOwner(2027, kUserClub, 2), kRivalClub);
    EXPECT_EQ(Cash(), kFunds - 200);
    EXPECT_EQ(SeasonSimulationStore::TeamCashMillion(kRivalClub), 200);
    EXPECT_TRUE(SeasonSimulationStore::IsPlayerLockedForCurrentGame(target->id));
    EXPECT_EQ(OfferEditor().activeOfferPlayerId, 0);
}

// The cases also fix which objection wins when several apply. The retiring player's 3,000 exceeds
// the 1,000 in hand, yet the retirement is named; the foreigner's 3,000 breaks both the cash and
// the foreign limit, and the cash is named.
TEST_F(DealsTest, ARefusedSubmissionLeavesNoTrace) {
    const PlayerRef gone = FreeAgent("C", 60);
    gone->roster_level = RosterLevels::kOverseas;
    const PlayerRef retiring = Sign(kRivalClub, "C");
    AnnounceRetirement(retiring);
    // These three fill the foreign limit, so one more arrival would make four.
    const PlayerRef ownForeigner = Foreigner(kUserClub);
    Foreigner(kUserClub);
    Foreigner(kUserClub);
    const PlayerRef foreigner = Foreigner(kRivalClub);
    Fund(1000);

    const std::tuple<PlayerRef, int, const char*> cases[] = {
        {gone, 10, "이미 리그를 떠난"},
        {retiring, 3000, "은퇴"},
        {foreigner, 3000, "가용 현금이 부족"},
        {foreigner, 1000, "거래 완료 후 4명 / 최대 3명"}};
    for (const auto& [target, cash, objection] : cases) {
        WriteTrade(target, cash);
        // Matches the result's fields in order: the text, then the refused flag.
        EXPECT_THAT(ResolveCurrentOfferNow(target), testing::FieldsAre(HasSubstr(objection), true));
    }
    EXPECT_TRUE(PendingOfferInbox().empty());
    EXPECT_EQ(Cash(), 1000);

    // The same price that was just refused now goes through, because a foreigner leaves as one
    // arrives: 3 + 1 - 1 = 3. It also shows that an offer may use up the whole 1,000.
    WriteTrade(foreigner, 1000, {ownForeigner});
    EXPECT_THAT(ResolveCurrentOfferNow(foreigner).text, HasSubstr("성사"));
}

// One American and one Japanese player are on the roster, and only the second counts here, giving
// 1.
TEST_F(DealsTest, NativesOfTheLeagueAreNotForeign) {
    UseLeague("MLB");
    Foreigner(kUserClub);
    Sign(kUserClub, "C")->nationality = "JPN";
    EXPECT_EQ(CountForeignPlayers(kUserClub), 1);
}

TEST_F(DealsTest, AFormalOfferIsPaidOnlyWhenItIsAnsweredTwoDaysLater) {
    // A full first team forces the newcomer onto the second team, which the result article must
    // mention.
    for (int place = 0; place < kFirstTeamEntryLimit; ++place) Sign(kUserClub, "RP");
    const PlayerRef player = FreeAgent("LF", 70);
    const ContractDemand demand = WriteContract(player, 110);
    const OfferRef offer = Send(player);
    WaitForAnswers(1);
    EXPECT_EQ(offer->status, offer_status::kUnderReview);
    EXPECT_EQ(Cash(), kFunds);

    // The offer is answered on the second day. The third day's run is there to show that an agreed
    // offer is not settled again: the bonus must have left the account once, not twice.
    WaitForAnswers(1);
    WaitForAnswers(1);
    EXPECT_EQ(Cash(), kFunds - demand.signingBonusMillion);
    EXPECT_EQ(player->team_id, kUserClub);
    // The contract carries the salary that was offered, 110 percent of the demand, and not the
    // demand itself. Only the signing bonus is paid at once.
    EXPECT_EQ(player->salary_million_krw, offer->salaryMillion);
    EXPECT_EQ(player->contract_until_year, 2026 + demand.minYears);
    EXPECT_EQ(player->roster_level, RosterLevels::kSecondTeam);
    EXPECT_THAT(Article(offer->id + "-result")->body,
                testing::AllOf(HasSubstr("상태: 수락"), HasSubstr("우선 2군")));
}

// Each target changes after his offer is sent and before it is answered: one has joined the user's
// club, one has been released, one has announced his retirement.
TEST_F(DealsTest, OffersThatEventsOvertookLapseUnpaid) {
    const PlayerRef signedMeanwhile = FreeAgent("LF", 70);
    const PlayerRef freedMeanwhile = Sign(kRivalClub, "C");
    const PlayerRef retiring = Sign(kRivalClub, "1B");
    WriteContract(signedMeanwhile, 300);
    Send(signedMeanwhile);
    for (const PlayerRef& target : {freedMeanwhile, retiring}) {
        WriteTrade(target, 1000);
        // Set after WriteTrade, because that helper begins the offer anew.
        OfferEditor().offerSalaryMillion = 1000;
        Send(target);
    }
    signedMeanwhile->team_id = kUserClub;
    freedMeanwhile->team_id = 0;
    freedMeanwhile->roster_level = RosterLevels::kReleased;
    AnnounceRetirement(retiring);

    WaitForAnswers();
    // All three must read "withdrawn" rather than refused or failed.
    EXPECT_THAT(Map(PendingOfferInbox(), &PendingOfferData::status),
                ElementsAre("철회", "철회", "철회"));
    EXPECT_EQ(Cash(), kFunds);
}

TEST_F(DealsTest, ATradeWhoseOutgoingPlayerHasLeftIsRefunded) {
    const PlayerRef target = Sign(kRivalClub, "SS");
    const PlayerRef outgoing = Sign(kUserClub, "SS");
    WriteTrade(target, 1000, {outgoing});
    const OfferRef offer = Send(target);
    // Puts him in the batting order so that his release has a slot to empty; 0 marks a free slot.
    UserLineup().battingOrder = {0, outgoing->id};
    EXPECT_FALSE(ReleasePlayerToFreeAgency(outgoing).refused);
    EXPECT_THAT(UserLineup().battingOrder, testing::Each(0));
    // A player of another club cannot be released by the user.
    EXPECT_TRUE(ReleasePlayerToFreeAgency(target).refused);

    WaitForAnswers();
    // Losing the outgoing player makes the trade fail, a different status from the lapse of an
    // offer whose target is no longer available.
    EXPECT_EQ(offer->status, offer_status::kFailed);
    EXPECT_EQ(target->team_id, kRivalClub);
    EXPECT_EQ(Cash(), kFunds);
}

TEST_F(DealsTest, ACounterOfferSurvivesARefusalAndSignsOnce) {
    const PlayerRef player = FreeAgent("LF", 70);
    const ContractDemand demand = PlayerContractDemand(*player, true);
    const OfferRef offer = ProvokeCounter(player);
    // With no money the acceptance is refused, but the counter offer must keep its salary and its
    // article must go on asking, so that the manager can accept later.
    Fund(0);
    EXPECT_TRUE(AcceptCounterOfferFromNews(offer->id).refused);
    EXPECT_EQ(offer->counterSalaryMillion, demand.annualSalaryMillion);
    EXPECT_TRUE(IsNewsResponseRequired(*Article(offer->id + "-result")));

    Fund(kFunds);
    EXPECT_FALSE(AcceptCounterOfferFromNews(offer->id).refused);
    // A second press finds the offer settled. If it went through, the bonus would be paid twice
    // and the balance below would be short.
    EXPECT_TRUE(AcceptCounterOfferFromNews(offer->id).refused);
    EXPECT_EQ(player->salary_million_krw, demand.annualSalaryMillion);
    EXPECT_EQ(Cash(), kFunds - demand.signingBonusMillion);
    EXPECT_FALSE(IsNewsResponseRequired(*Article(offer->id + "-result")));
}

TEST_F(DealsTest, ACounterArticleIsWrittenAgainWhenItsOfferChanges) {
    const OfferRef offer = ProvokeCounter(FreeAgent("LF", 70));
    // Taken once and kept to the end, so the test also requires the repair to rewrite this article
    // in place rather than replace it with another.
    const NewsRef article = Article(offer->id + "-result");
    RepairResponseNewsArticles();
    // A copy of the text, which stays as it was when the article is rewritten and so can serve as
    // the old version below.
    const std::string asked = article->body;
    EXPECT_EQ(asked, OfferNewsBody(*offer, OfferStage::Result));

    offer->counterSalaryMillion += 1'000;
    offer->responseReason = "구단의 성의를 확인하고 싶다.";
    RepairResponseNewsArticles();
    EXPECT_EQ(article->body, OfferNewsBody(*offer, OfferStage::Result));
    EXPECT_NE(article->body, asked);
}

// A counter offer stops asking on the day that it stops standing, in the words that a press on
// 수용 would have met, and not only once it is pressed.
TEST_F(DealsTest, AStaleCounterOfferIsWithdrawn) {
    // Each event leaves the player existing but the offer pointless. None touches the offer record
    // itself, so the game has to notice the change from the player, the calendar or the managed
    // club.
    const std::pair<const char*, std::function<void(const PlayerRef&)>> events[] = {
        {"signs elsewhere", [](const PlayerRef& player) { player->team_id = kRivalClub; }},
        {"will retire", AnnounceRetirement},
        {"signs and is released",
         [](const PlayerRef& player) {
             // Signs him through a second counter offer and then releases him. He is without a
             // club again, just as when the first offer was made, yet that first offer must not
             // come back to life.
             EXPECT_FALSE(AcceptCounterOfferFromNews(ProvokeCounter(player)->id).refused);
             EXPECT_FALSE(ReleasePlayerToFreeAgency(player).refused);
         }},
        {"serves another contract",
         [](const PlayerRef& player) {
             player->contract_until_year = 2026;
             SetCurrentDate({2026, 12, 20});
         }},
        {"loses his manager",
         [](const PlayerRef&) { GameManager::Instance().selectedTeamId = kRivalClub; }},
    };
    const std::pair<const char*, std::function<void(const OfferRef&)>> answers[] = {
        {"next day", [](const OfferRef&) { WaitForAnswers(1); }},
        {"accepted",
         [](const OfferRef& offer) {
             EXPECT_EQ(AcceptCounterOfferFromNews(offer->id).text,
                       "선수나 구단의 상황이 달라져 제안이 철회됐습니다.");
         }},
    };
    // Kept because the rounds share one fixture: five events with two answers each make ten
    // rounds, and both the events and the answers can move the date.
    const DateTime start = SeasonSimulationStore::CurrentDate();
    for (const auto& [what, happen] : events) {
        for (const auto& [when, answer] : answers) {
            SCOPED_TRACE(fmt::format("{}, {}", what, when));
            const PlayerRef player = FreeAgent("LF", 70);
            const OfferRef offer = ProvokeCounter(player);
            happen(player);
            // Read after the event, since one event pays a signing bonus of its own. From here on
            // the balance must not move.
            const int cash = Cash();

            answer(offer);
            EXPECT_EQ(offer->status, offer_status::kLapsed);
            EXPECT_EQ(offer->responseReason, "선수나 구단의 상황이 달라져 제안이 철회됐습니다.");
            EXPECT_FALSE(IsNewsResponseRequired(*Article(offer->id + "-result")));
            EXPECT_TRUE(AcceptCounterOfferFromNews(offer->id).refused);
            EXPECT_NE(player->team_id, kUserClub);
            EXPECT_EQ(Cash(), cash);

            GameManager::Instance().selectedTeamId = kUserClub;
            SetCurrentDate(start);
        }
    }
}

// A counter offer outlives its player in the box, which keeps what the log drops. It must stop
// asking at the next day's answers, or at the first press, and not ask again after either.
TEST_F(DealsTest, ACounterOfferWhosePlayerHasGoneIsWithdrawnOnce) {
    // In both cases the player is already gone from the player list. The first also drops the
    // log's offers that name him; the second leaves the log as it is.
    const std::pair<const char*, void (*)(int)> departures[] = {
        {"retires",
         [](int playerId) { SeasonSimulationStore::RemoveFrontOfficeOffersNaming(playerId); }},
        {"leaves the lists", [](int) {}},
    };
    const std::pair<const char*, std::function<void(const OfferRef&)>> answers[] = {
        {"next day", [](const OfferRef&) { WaitForAnswers(1); }},
        {"accepted",
         [](const OfferRef& offer) {
             EXPECT_THAT(AcceptCounterOfferFromNews(offer->id).text, HasSubstr("찾을 수 없어"));
         }},
    };
    // A control whose player stays. Rounds answered by the next day take two days and the others
    // one, so over the four rounds six days pass, and this offer must still be open after them.
    const OfferRef standing = ProvokeCounter(FreeAgent("CF", 70));
    for (const auto& [how, depart] : departures) {
        for (const auto& [when, answer] : answers) {
            SCOPED_TRACE(fmt::format("{}, {}", how, when));
            const PlayerRef player = FreeAgent("LF", 70);
            const OfferRef offer = ProvokeCounter(player);
            ASSERT_TRUE(DataLoader::Instance().allPlayers.Remove(player->id));
            depart(player->id);
            const int cash = Cash();

            answer(offer);
            EXPECT_EQ(offer->status, offer_status::kLapsed);
            EXPECT_FALSE(IsNewsResponseRequired(*Article(offer->id + "-result")));
            EXPECT_TRUE(AcceptCounterOfferFromNews(offer->id).refused);
            EXPECT_TRUE(DeclineCounterOfferFromNews(offer->id).refused);
            // Another day's answers and another pass over the approval news are the two runs that
            // could reopen the offer or its article.
            WaitForAnswers(1);
            QueuePendingTradeApprovalNews();
            EXPECT_EQ(offer->status, offer_status::kLapsed);
            EXPECT_FALSE(IsNewsResponseRequired(*Article(offer->id + "-result")));
            EXPECT_EQ(Cash(), cash);
        }
    }
    EXPECT_EQ(standing->status, offer_status::kCountered);
    EXPECT_TRUE(IsNewsResponseRequired(*Article(standing->id + "-result")));
    // The surviving counter offer still asks for an answer in its article, but such an offer does
    // not hold up the schedule.
    EXPECT_FALSE(HasPendingScheduleResponse());
}

TEST_F(DealsTest, ATargetTakenOffTheFocusListStaysOff) {
    const PlayerRef target = Sign(kRivalClub, "SS");
    PersistPendingOffer({.id = "logged", .targetPlayerId = target->id, .fromTeamId = kUserClub});
    SyncPendingOfferInboxFromStore();
    // The count of 1 proves that the first sync had put the target on the list. The next sync
    // meets the same logged offer and must not add him again.
    EXPECT_EQ(Scouting().focusedPlayerIds.erase(target->id), 1u);
    SyncPendingOfferInboxFromStore();
    EXPECT_TRUE(Scouting().focusedPlayerIds.empty());
    EXPECT_EQ(PendingOfferInbox().size(), 1u);
}

TEST_F(DealsTest, AnApprovedIncomingTradeTakesEffectTheNextDay) {
    const PlayerRef ours = Sign(kUserClub, "SS", 65);
    ours->age = 34;
    // He is given the position of the ageing shortstop so that the two clubs have a swap to
    // propose.
    const PlayerRef theirs = Foreigner(kRivalClub);
    theirs->position = "SS";
    const OfferRef offer = IncomingTrade();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(IsNewsResponseRequired(*Article(offer->id + "-result")));
    // Two foreigners on the roster plus the one about to arrive reach the limit of three.
    Foreigner(kUserClub);
    Foreigner(kUserClub);

    EXPECT_THAT(ApprovePendingTrade(offer->id).text, HasSubstr("3월 21일"));
    EXPECT_TRUE(DeclinePendingTrade(offer->id).refused);
    // The approved arrival is counted before he has moved: two on the roster, one on his way and
    // this one make four.
    const TradeOfferData fourthForeigner{Foreigner(3)->id, kUserClub, 3};
    EXPECT_THAT(TradeForeignPlayerLimitProblem(fourthForeigner), HasSubstr("4명"));
    // Run on the day of the approval, this must change nothing; the same call moves both players a
    // day later.
    ProcessScheduledTradeArrivals();
    EXPECT_EQ(ours->team_id, kUserClub);

    SkipDays(1);
    ProcessScheduledTradeArrivals();
    EXPECT_EQ(ours->team_id, kRivalClub);
    EXPECT_EQ(theirs->team_id, kUserClub);
    EXPECT_EQ(Article(offer->id + "-arrival")->playerId, theirs->id);

    // A second veteran gives the rival a reason to propose again, yet nothing comes while it is
    // still March. The date is then moved to April, and a proposal arrives.
    Sign(kUserClub, "SS", 65)->age = 34;
    EXPECT_EQ(IncomingTrade(), nullptr);
    SetCurrentDate({2026, 4, 1});
    EXPECT_NE(IncomingTrade(), nullptr);
}

TEST_F(DealsTest, TheDailyChecksFollowAProposalThatTheLogClosesAndOpensAgain) {
    Sign(kUserClub, "SS", 65)->age = 34;
    Foreigner(kRivalClub)->position = "SS";
    const OfferRef offer = IncomingTrade();
    ASSERT_NE(offer, nullptr);
    const NewsRef article = Article(offer->id + "-result");
    const auto logAs = [&](std::string_view status) {
        // Works on a copy, so the box's own record changes only when the sync brings the new
        // status over from the log.
        PendingOfferData logged = *offer;
        logged.status = status;
        PersistPendingOffer(logged);
        SyncPendingOfferInboxFromStore();
        RepairResponseNewsArticles();
    };
    RepairResponseNewsArticles();
    EXPECT_THAT(PendingScheduleResponseReasons(), ElementsAre(HasSubstr("트레이드 최종 승인")));

    logAs(offer_status::kWithdrawnByClub);
    EXPECT_FALSE(HasPendingScheduleResponse());
    EXPECT_FALSE(IsNewsResponseRequired(*article));
    // While the proposal is closed its article loses the link to the offer, and the same article
    // gets it back on reopening. The single reason checked below shows that reopening does not ask
    // twice.
    EXPECT_TRUE(article->offerId.empty());

    logAs(offer_status::kAwaitingFinalApproval);
    EXPECT_TRUE(HasPendingScheduleResponse());
    EXPECT_EQ(PendingScheduleResponseReasons().size(), 1u);
    EXPECT_TRUE(IsNewsResponseRequired(*article));
    EXPECT_EQ(article->offerId, offer->id);
}

TEST_F(DealsTest, APostedPlayerLeavesTheNextDayForHisFee) {
    const PlayerRef star = Sign(kUserClub, "CF", 85);
    const OfferRef posting = ApprovedPosting();
    SkipDays(1);
    // Resets the balance after the day has passed, so the posting fee is the only thing that can
    // change it.
    Fund(kFunds);
    ProcessScheduledOverseasDepartures();
    // Queued again after the departure, to see that the completed move still stands.
    QueueOverseasPostingNews();
    EXPECT_EQ(star->roster_level, RosterLevels::kOverseas);
    EXPECT_EQ(Cash(), kFunds + posting->cashMillion);
    EXPECT_THAT(Article(posting->id + "-completed")->title, HasSubstr(star->name + ", "));
}

TEST_F(DealsTest, APostingApprovedBeforeTheManagerChangesClubGoesThrough) {
    const PlayerRef star = Sign(kUserClub, "CF", 85);
    const OfferRef posting = ApprovedPosting();
    // Cash() goes on reading the club that sold the player, so the fee must reach that club and
    // not the one managed now.
    GameManager::Instance().selectedTeamId = kRivalClub;
    SkipDays(1);
    Fund(kFunds);
    ProcessScheduledOverseasDepartures();
    EXPECT_EQ(posting->status, offer_status::kOverseasMoveDone);
    EXPECT_EQ(star->roster_level, RosterLevels::kOverseas);
    EXPECT_EQ(Cash(), kFunds + posting->cashMillion);
}

TEST_F(DealsTest, NoFeeIsPaidForAPlayerWhoHasAlreadyLeft) {
    const PlayerRef star = Sign(kUserClub, "CF", 85);
    const OfferRef posting = ApprovedPosting();
    // He changes clubs between approval and departure. The posting must then be closed without
    // sending him abroad or paying the fee.
    star->team_id = kRivalClub;
    SkipDays(1);
    Fund(kFunds);
    ProcessScheduledOverseasDepartures();
    EXPECT_EQ(posting->status, offer_status::kClubRefused);
    EXPECT_EQ(star->team_id, kRivalClub);
    EXPECT_EQ(Cash(), kFunds);
}

TEST_F(DealsTest, TheHeadCoachDraftsEachDelegatedDealOnce) {
    const PlayerRef expiring = Sign(kUserClub, "C", 80);
    expiring->salary_million_krw = 500;
    expiring->contract_years = 1;
    Sign(kUserClub, "LF", 55)->age = 35;
    Sign(kRivalClub, "LF", 62);
    FreeAgent("SS", 75);
    Fund(kFunds, 650);
    // Nothing is delegated yet, so the coach must draft nothing although every kind of deal has a
    // candidate.
    ProcessDelegatedCoachFrontOffice();
    EXPECT_TRUE(PendingOfferInbox().empty());

    CoachDutyService::SetDelegated(duty_key::kRenewalContract, true);
    ProcessDelegatedCoachFrontOffice();
    // The renewal duty has had a round under the tighter second argument; the funds are then set
    // anew before the other two duties are switched on. The renewal duty stays on as well.
    Fund(kFunds);
    CoachDutyService::SetDelegated(duty_key::kFaContract, true);
    CoachDutyService::SetDelegated(duty_key::kTradeOut, true);
    // Three rounds, each followed by two days, give every duty the chance to draft its deal again.
    // The box must still hold one draft of each kind, and the news one article for each.
    for (int day = 0; day < 3; ++day) {
        ProcessDelegatedCoachFrontOffice();
        WaitForAnswers();
    }
    // Prints kind, status, salary, years and cash, so "550 3 0" is a salary of 550 for three years
    // with no cash.
    const auto terms = [](const OfferRef& offer) {
        return fmt::format("{} {} {} {} {}", offer->kind, offer->status, offer->salaryMillion,
                           offer->contractYears, offer->cashMillion);
    };
    EXPECT_THAT(
        Map(PendingOfferInbox(), terms),
        ElementsAre("재계약 협상 초안 코치 초안 550 3 0", "FA 계약 협상 초안 코치 초안 100 4 0",
                    "트레이드 제안 초안 코치 초안 0 0 140"));
    EXPECT_EQ(News().marketNewsInbox.size(), 3u);
}

TEST_F(DealsTest, AFlurryOfDealsConservesPlayersAndCash) {
    DataLoader& data = DataLoader::Instance();
    for (int index = 0; index < 30; ++index) {
        // Odd indexes join the user's club and even ones the rival, fifteen each. Halving the
        // index gives each club the numbers 1 to 15 without a repeat: 0 and 1 both give 1, 28 and
        // 29 both give 15.
        Sign(index % 2 ? kUserClub : kRivalClub, "LF", 50 + index)->number = 1 + index / 2;
        data.databasePlayers.Add(MakePlayer(5000 + index, 2001, "SP", 50 + index));
        // Finds the player just added by his place, which holds only if the list was empty before
        // the loop.
        data.databasePlayers[index]->number = 1 + index;
    }
    // Taken before any deal, so it can be compared with the lists at the end to show that nobody
    // was lost or doubled.
    const RefList<PlayerData> everybody = GetAllPlayers();
    const auto anyOf = [](const RefList<PlayerData>& players) {
        return players[Random::Range(0, Count(players))];
    };
    constexpr int kFortune = 500'000;
    Fund(kFortune, kFortune);

    for (int step = 0; step < 300; ++step) {
        const PlayerRef target = anyOf(everybody);
        WriteContract(target, Random::Range(70, 130));
        WriteTrade(target, 10 * Random::Range(1, 40), {anyOf(GetPlayers())});
        // Of ten equal chances, four resolve the offer now, five send it to the inbox and one
        // tries a release. Refusals are expected, so the results are ignored.
        const int action = Random::Range(0, 10);
        std::ignore = action < 4   ? ResolveCurrentOfferNow(target)
                      : action < 9 ? SendCurrentOfferToInbox(target)
                                   : ReleasePlayerToFreeAgency(target);
        // Tries one of the two ends of the box, whatever its status, so settled offers and ones
        // that were never countered are pressed too.
        if (!PendingOfferInbox().empty())
            std::ignore = AcceptCounterOfferFromNews(
                Random::Value() < 0.5f ? LatestOffer()->id
                                       : PendingOfferInbox().Records().back()->id);
        // Steps 0, 5 and so on up to 295 make 60 days in which sent offers are answered between
        // new submissions.
        if (step % 5 == 0) WaitForAnswers(1);
    }

    const RefList<PendingOfferData> agreed = Filter(PendingOfferInbox(), [](const OfferRef& offer) {
        return offer->status == offer_status::kAgreed;
    });
    // Guards the balance check below, which would hold trivially if hardly any deal had been made.
    EXPECT_GT(Count(agreed), 50);
    // Agreed offers must account for all the money spent; refused, lapsed or failed ones and
    // releases must cost nothing.
    EXPECT_EQ(Cash(), kFortune - Sum(agreed, [](const OfferRef& offer) {
                          return OfferImmediateCashCost(*offer);
                      }));
    EXPECT_EQ(data.allPlayers.size() + data.databasePlayers.size(), everybody.size());
    std::set<std::pair<int, int>> shirts;
    for (const PlayerRef& player : everybody) {
        // Each player must sit in the list that fits his club, the database list for 2001 and the
        // main one otherwise, and be the same object as before the deals.
        EXPECT_EQ(
            (player->team_id == 2001 ? data.databasePlayers : data.allPlayers).Find(player->id),
            player);
        // Players without a club are left out, since their numbers may coincide. Within a club the
        // insertion fails on a number already taken.
        if (player->team_id > 0)
            EXPECT_TRUE(shirts.emplace(player->team_id, player->number).second);
    }
}

}  // namespace
}  // namespace FreshLobbyRuntime
