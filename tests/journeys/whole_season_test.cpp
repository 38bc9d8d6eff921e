/*
 * Plays one career through the real screens, from a new game to the first game of its second
 * season. The test body is one long chain: each step starts from the career the last one left, so
 * the order of the calls matters. Between the steps a loop presses the advance button until a
 * given condition holds, skipping through each match it meets. The count of games kept along the
 * way later shows that the regular season was played in full and that a postseason followed.
 */
#include <gmock/gmock.h>

#include "career/draft/draft_day.h"
#include "career/draft/draft_state.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "engine/lineup/picking.h"
#include "frontend/scene_names.h"
#include "lobby/news/responses.h"
#include "lobby/shell/frame.h"
#include "match_screen/orders/playback_controls.h"
#include "office/day/blockers.h"
#include "office/offers/market/market_status.h"
#include "office/offers/market/market_windows.h"
#include "office/offers/value/trade_value.h"
#include "office/squad/team_sheets.h"
#include "save/save_settings.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/team_records.h"
#include "season/lookups/player_lookups.h"
#include "tests/app/support/game_journey.h"
#include "tests/save/support/career_fixture.h"
#include "tests/season/support/season_fixture.h"
#include "tools/career/plain_manager.h"
#include "ui/scene.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

constexpr int kClub = 1;

/// Every day goes by the advance button and every game through the match screen. Only the chores
/// in between, such as the twentieth change of lineup, are left to the plain manager.
class WholeSeason : public GameJourney {
protected:
    /// Good enough to be sure of the postseason. Raised as the rules raise an attribute, so that
    /// each man's kept overall follows, as it would when a loaded career works it out afresh.
    static void StrengthenTheClub() {
        using S = PlayerStats;
        for (const PlayerRef& player : GetPlayers()) {
            for (const StatField ability :
                 {&S::contact, &S::power, &S::eye, &S::stuff, &S::control})
                player->SetAbility(ability, 90);
        }
    }

    static bool InMatch() { return ui::ActiveScene() == scene::kGame; }

    // The wait ends once the progress overlay is gone, or after 60 seconds of screen time. A
    // notice left by the advance is closed here, so that it does not lie over whatever is clicked
    // next.
    void PressAdvance() {
        screen->Click("AdvanceSchedule");
        screen->RunUntil([] { return !ui::Find("VacationProgressOverlay"); }, 60.0f, 0.25f);
        if (ui::Find("NoticeBox")) screen->Click("Ok");
    }

    // Watched and skipped games both end here, so the opener is in the count too.
    void LeaveTheResultCard() {
        screen->Click("확인");
        screen->RunFrames(2);
        ++gamesPlayed;
    }

    // The condition is tested before each press, so nothing is pressed when it already holds.
    // After any failure the loop stops, and later calls return at once.
    void PlayUntil(const std::function<bool()>& reached) {
        for (int presses = 0; !reached() && !HasFailure(); ++presses) {
            ASSERT_LT(presses, 600) << "stuck on " << Store::TodayKey();
            PlainManager::ClearTheDesk();
            PressAdvance();
            if (!InMatch()) continue;
            // A skip pressed as soon as the match opens is not taken, so the settling time has to
            // pass first.
            screen->RunSeconds(broadcast::kSkipSettleSeconds, 0.25f);
            screen->Click("경기 스킵");
            LeaveTheResultCard();
        }
    }

    void WatchTheOpener() {
        for (int press = 0; press < 3; ++press) PressAdvance();
        ASSERT_TRUE(InMatch());
        screen->Click("4x");
        // The game is over for the records before its card is confirmed; the three seconds after
        // this give the card time to come up.
        screen->RunUntil([] { return Store::TeamGames(kClub) == 1; }, 3600.0f, 0.5f);
        screen->RunSeconds(3.0f, 0.5f);
        LeaveTheResultCard();
    }

    void ReplaceAnInjuredBatter() {
        PressAdvance();
        PlainManager::ClearTheDesk();
        // He is hurt only after the desk has been cleared, so the gap in the lineup is left for
        // the screen to mend. Index 2 is the third batter, and the drag below drops the first row
        // after the lineup slots on that same index.
        const PlayerRef hurt = BattingListRows()[2];
        Injure(*hurt, 10);
        screen->Click("팀관리");
        ASSERT_TRUE(screen->Find("부상 해결"));
        const std::vector<ui::Node> rows = ContentRoot().FindAll("DragRow");
        screen->Drag(rows.at(kLineupSlots).Child("BattingPlayerSlot"), rows.at(2));
        EXPECT_FALSE(screen->Find("부상 해결"));
    }

    /// Finds the cheapest of these players by the search box, and raises `row` until he comes.
    PlayerRef Acquire(const RefList<PlayerData>& market, std::string_view kind,
                      std::string_view row) {
        // The count includes the player himself, so 1 means that no other name begins with his.
        // With a "Kim" and a "Kimberly", "Kim" counts 2 and is passed over, while "Kimberly"
        // counts 1 and can be searched for without doubt.
        const auto isOnlyOneOfHisName = [everybody = GetAllPlayers()](const PlayerRef& player) {
            return CountIf(everybody, [&](const PlayerRef& other) {
                       return other->name.starts_with(player->name);
                   }) == 1;
        };
        PlayerRef target = FirstWhere(
            SortedBy(market,
                     [](const PlayerRef& player) { return PlayerMarketValueMillion(*player); }),
            isOnlyOneOfHisName);
        screen->Fill(screen->Operable(ui::Operation::Type).at(0), target->name);
        screen->Click(screen->Find("Dropdown").Find("SearchResult"));
        screen->Click("ProposalMenu");
        screen->Click(kind);
        // Five presses of Plus go before each offer and at most ten offers are made, so fifty
        // presses is the limit.
        for (int tries = 0; tries < 10 && target->team_id != kClub && !HasFailure(); ++tries) {
            for (int raise = 0; raise < 5; ++raise) screen->Click(screen->Find(row).Find("Plus"));
            screen->Click("빠른 처리");
            screen->Click("Ok");
        }
        EXPECT_EQ(target->team_id, kClub) << kind;
        return target;
    }

    void QuitAndComeBack() {
        screen->Click("Home");
        const std::string career = CareerText();
        // Overalls are compared apart from the text, because a loaded career works them out
        // afresh.
        const auto overalls = CurrentOveralls();
        screen->Click("게임 나가기");
        screen->Click("저장하고 종료");
        Launch();
        LoadNewestSave();
        // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole careers.
        EXPECT_TRUE(CareerText() == career);
        EXPECT_TRUE(CurrentOveralls() == overalls);
    }

    /// Gives the id of the club's first pick.
    int TakePartInTheDraft() {
        screen->RunUntil([&] { return static_cast<bool>(screen->Find("참여하기")); }, 120.0f, 0.5f);
        screen->RunSeconds(FreshLobbyRuntime::kAnswerReadingSeconds);
        screen->Click("참여하기");
        screen->RunUntil([&] { return static_cast<bool>(screen->Find("지명")); }, 60.0f, 0.5f);
        screen->Click("지명");
        // Read before the coaches take over, while the club's own pick is still the last in the
        // list.
        const int rookieId = Store::DraftPicksForYear(2026).back()->playerId;
        screen->Click("코치 위임");
        return rookieId;
    }

    int gamesPlayed = 0;
};

TEST_F(WholeSeason, FromTheTitleScreenToTheNextOpeningDay) {
    StartNewGame("KBO", kClub);
    // Saving after every game would take nine tenths of this test's time.
    GameSaveSettings::SetAutoSaveEnabled(false);
    StrengthenTheClub();
    // A fatal assertion leaves only the helper it stands in; the wrapper makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(WatchTheOpener());
    ASSERT_NO_FATAL_FAILURE(ReplaceAnInjuredBatter());
    Acquire(FrontOfficeDataAccess::GetTeamPlayers(2), "트레이드 제안", "Cash");

    PlayUntil([] { return Store::Today() >= DateTime(2026, 7, 1); });
    QuitAndComeBack();
    PlayUntil(Store::IsDraftAwaitingDecision);
    // The opener and 143 skipped games: the draft has to come after the club's last regular game
    // and before any postseason game.
    ASSERT_EQ(gamesPlayed, 144);
    const int rookieId = TakePartInTheDraft();

    PlayUntil([] { return IsFaMarketOpen(Store::Today()); });
    EXPECT_GE(gamesPlayed, 144 + 2) << "the club played no postseason";
    EXPECT_GT(Store::SeasonHistory().at(0)->koreanSeriesChampionTeamId, 0);
    const auto freeAgents = Filter(
        GetLeaguePlayers(), [](const PlayerRef& player) { return IsGenuineFreeAgent(*player); });
    ASSERT_FALSE(freeAgents.empty());
    const PlayerRef signing = Acquire(freeAgents, "계약", "Salary");

    // Stops right after the club's first game of the new season, before the calendar moves on, so
    // today must still be opening day.
    PlayUntil([] { return Store::TeamGames(kClub) == 1; });
    EXPECT_EQ(Store::Today(), Store::RegularSeasonOpeningDay(2027).Date());
    EXPECT_TRUE(PlayerById(rookieId));
    EXPECT_TRUE(PlayerById(signing->id));
    ExpectLooksRight("home_second_opening_day");
}

}  // namespace
}  // namespace FreshLobbyRuntime
