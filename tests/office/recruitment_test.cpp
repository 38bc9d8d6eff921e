/*
 * Covers the way from searching players to choosing whom to pursue: eligibility, filters, sorting,
 * contract ends, gaps in the roster, recommendations and the focus list that joins them with
 * offers. The tests fill the user's club and its rivals with made-up players, and log offers where
 * an answer depends on them. Recommendations start from the needs of the user's roster, then drop
 * players who already have an open offer, so roster, offer log and watch list all feed the final
 * order.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "core/lists.h"
#include "data/records/roster_levels.h"
#include "office/offers/offer_inbox.h"
#include "office/recruitment/contract_watch.h"
#include "office/recruitment/player_search.h"
#include "office/recruitment/recruitment_focus.h"
#include "office/recruitment/roster_needs.h"
#include "office/scouting/scouting_state.h"
#include "season/lookups/player_lookups.h"
#include "tests/data/support/league_fixture.h"
#include "tests/office/support/bare_desk.h"

namespace FreshLobbyRuntime {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds to the bare desk the two things these tests repeat: filling a position at the user's club
// and putting an offer on record.
class RecruitmentTest : public BareDeskTest {
protected:
    void SignMany(std::string_view position, int count) {
        for (int i = 0; i < count; ++i) Sign(kUserClub, position);
    }

    // The offer takes the player's id as its own, so a second call for the same player speaks of
    // the same offer with a new status. The recommendation test uses this to turn an open offer
    // into a refused one.
    static void LogOffer(const PlayerData& target, const char* kind, const char* status) {
        PersistPendingOffer({.id = std::to_string(target.id),
                             .kind = kind,
                             .targetPlayerId = target.id,
                             .fromTeamId = kUserClub,
                             .toTeamId = target.team_id,
                             .status = status});
        // The log is written first and the inbox is then brought up to date from it; the other way
        // round the inbox would miss this offer.
        SyncPendingOfferInboxFromStore();
    }
};

TEST_F(RecruitmentTest, OnlyPlayersWhoCouldBeHadAreEligible) {
    const struct {
        int teamId;
        const char* level;
        int contractYears;
        bool eligible;
    } cases[] = {{kUserClub, "first", 2, false}, {kRivalClub, "prospect", 2, true},
                 {0, "free_agent", 2, true},     {0, "first", 0, true},
                 {0, "first", 2, false},         {0, "draft", 0, false},
                 {501, "first", 2, false},       {501, "2군", 2, true}};
    for (const auto& [teamId, level, contractYears, eligible] : cases) {
        const PlayerRef player = MakePlayer(900, teamId, "C");
        player->roster_level = level;
        player->contract_years = contractYears;
        EXPECT_EQ(IsScoutTransferEligible(*player), eligible) << teamId << level;
    }
}

TEST_F(RecruitmentTest, EachConditionNarrowsTheSearchAndIsNamed) {
    const PlayerRef closer = Sign(kRivalClub, "CP", 90);
    const PlayerRef catcher = Sign(3, "C", 60);
    const PlayerRef unsigned1B = FreeAgent("1B", 60);
    closer->name = "Mike Stone";
    catcher->age = 20;
    const struct {
        ScoutFilters filters;
        RefList<PlayerData> found;
        const char* summary;
    } cases[] = {
        {{}, {closer, catcher, unsigned1B}, "전체 조건"},
        {{.scoutSearchText = " sTONE "}, {closer}, "이름 sTONE"},
        {{.scoutTeamText = "구단3"}, {catcher}, "팀 구단3"},
        {{.scoutTeamText = "구단1"}, {}, "팀 구단1"},
        {{.scoutOvrText = " +80"}, {closer}, "OVR +80+"},
        {{.scoutOvrText = "abc"}, {closer, catcher, unsigned1B}, "OVR abc+"},
        {{.scoutAgeMaxText = "20"}, {catcher}, "나이 -20"},
        {{.scoutAgeMinText = "21", .scoutAgeMaxText = "20"}, {}, "나이 21-20"},
        {{.scoutPositionFilters = {"P", "C"}}, {closer, catcher}, "포지션 P,C"},
        {{.scoutPositionFilters = {"P"}, .scoutMinimumOverall = 5},
         {},
         "포지션 P / 수행능력 5칸 이상"},
        {{.scoutMinimumOverall = 4}, {closer}, "수행능력 4칸 이상"},
    };
    for (const auto& [filters, found, summary] : cases) {
        EXPECT_EQ(FilterScoutPlayers({closer, catcher, unsigned1B}, filters), found) << summary;
        EXPECT_EQ(ScoutFilterSummaryText(filters), summary);
    }
}

TEST_F(RecruitmentTest, TurningTheSortRoundLeavesItsTieBreaks) {
    const PlayerRef star = Sign(kRivalClub, "C", 90);
    const PlayerRef regular = Sign(kRivalClub, "C", 60);
    const PlayerRef rookie = Sign(kRivalClub, "C", 60);
    rookie->age = 19;
    ScoutSort sort;
    // The sort is kept between calls, so a second click on the same key turns the direction while
    // a new key starts from the top again.
    const auto afterClickOn = [&](ScoutSortKey key) {
        ToggleScoutSort(sort, key);
        return SortScoutPlayers({regular, rookie, star}, sort);
    };
    EXPECT_THAT(afterClickOn(ScoutSortKey::Age), ElementsAre(star, regular, rookie));
    // Only the age order is turned. The star and the regular are of one age, and the better one
    // stays ahead in both directions.
    EXPECT_THAT(afterClickOn(ScoutSortKey::Age), ElementsAre(rookie, star, regular));
    EXPECT_THAT(afterClickOn(ScoutSortKey::Ability), ElementsAre(star, rookie, regular));
    // The two rated 60 keep the younger one first, although ability now runs upwards.
    EXPECT_THAT(afterClickOn(ScoutSortKey::Ability), ElementsAre(rookie, regular, star));
}

TEST_F(RecruitmentTest, ContractsAreGroupedAndJudgedByTheirEnd) {
    const struct {
        int lastYear;
        int rating;
        const char* decision;
    } cases[] = {{0, 88, "핵심 선수"}, {2025, 79, "판단 필요"}, {2027, 80, "재계약 우선"},
                 {2028, 87, "관찰"},   {2029, 60, "관찰"},      {2030, 60, "관찰"}};
    // A rating of 88 makes a core player even without an end year, while 87 is just watched. Among
    // the contracts that end soon, 80 is enough for a renewal to come first and 79 calls for a
    // decision.
    for (const auto& [lastYear, rating, decision] : cases) {
        const PlayerRef player = Sign(kUserClub, "C", rating);
        player->contract_until_year = lastYear;
        EXPECT_EQ(ContractDecisionText(*player), decision) << lastYear;
    }
    const ContractSummary summary = SummarizeContracts(GetPlayers());
    // 2025 and 2027 are expiring, 2028 and 2029 middle, 2030 long. The player without an end year
    // is in no group, sorts last and shows a dash.
    EXPECT_THAT((std::vector{summary.expiring, summary.middle, summary.longTerm}),
                ElementsAre(2, 2, 1));
    EXPECT_EQ(ContractExpiryText(*PlayersByContractEnd(GetPlayers()).back()), "-");
}

TEST_F(RecruitmentTest, TheVersatileCandidateIsRecommendedBeforeTheBetterOne) {
    SignMany("SP", 5);
    SignMany("RP", 6);
    for (const char* position : {"2B", "3B", "SS", "LF", "CF", "RF"}) SignMany(position, 2);
    // Six relievers still leave a need, while five starters and two men at each of the other
    // filled positions do not. Nobody plays C or 1B.
    EXPECT_THAT(ScoutRecommendationNeeds(), ElementsAre("RP", "C", "1B"));

    const PlayerRef star = Sign(kRivalClub, "C", 95);
    const PlayerRef versatile = Sign(kRivalClub, "C", 55);
    versatile->alt_positions = {"1B"};
    Sign(kRivalClub, "RP", 60);
    const PlayerRef closer = Sign(kRivalClub, "CP", 80);
    // One catcher who also plays first base meets two needs, so he comes before the better star,
    // who is then not needed. The closer fills the RP gap ahead of the reliever rated 60.
    EXPECT_THAT(ScoutAiRecommendedPlayers({}), ElementsAre(versatile, closer));
    EXPECT_THAT(ScoutAiRecommendedPlayers({.scoutMinimumOverall = 5}), ElementsAre(star));

    LogOffer(*versatile, offer_kind::kTradeProposal, offer_status::kUnderReview);
    // An open offer takes the versatile player out, and the star steps in as catcher. Once the
    // offer is refused, the old choice returns.
    EXPECT_THAT(ScoutAiRecommendedPlayers({}), ElementsAre(star, closer));
    LogOffer(*versatile, offer_kind::kTradeProposal, offer_status::kRefused);
    EXPECT_THAT(ScoutAiRecommendedPlayers({}), ElementsAre(versatile, closer));
}

TEST_F(RecruitmentTest, TheFocusListPutsOffersBeforeWatchedBeforeRecommendedPlayers) {
    const PlayerRef recommended = Sign(kRivalClub, "C", 95);
    const PlayerRef watched = Sign(kRivalClub, "C", 70);
    const PlayerRef wanted = Sign(kRivalClub, "C", 50);
    // The wanted player is both watched and under offer. He must appear once, with the offer as
    // his reason, although he is the weakest and comes second in this list.
    Scouting().focusedPlayerIds = {watched->id, wanted->id};
    LogOffer(*wanted, offer_kind::kTradeProposal, offer_status::kUnderReview);

    const RefList<PlayerData> list = RecruitmentFocusPlayers({});
    EXPECT_THAT(list, ElementsAre(wanted, watched, recommended));
    EXPECT_THAT(Map(list, [](const PlayerRef& player) { return RecruitmentReasonText(*player); }),
                ElementsAre("트레이드 제안", "관심 등록", "스카우터 추천"));

    // His id stays on the watch list, but a player of the user's own club is no longer a target.
    watched->team_id = kUserClub;
    EXPECT_THAT(RecruitmentFocusPlayers({}), ElementsAre(wanted, recommended));
}

TEST_F(RecruitmentTest, WhatTheLogOnlyNotesIsNoOffer) {
    const PlayerRef player = FreeAgent("C", 70);
    for (const char* kind : {offer_kind::kRelease, offer_kind::kFaRelease, offer_kind::kFaAiSigning,
                             offer_kind::kOverseasPosting}) {
        // Clears what the previous kind left behind, so that each kind is judged alone.
        ResetOfferState();
        LogOffer(*player, kind, offer_status::kAgreed);
        EXPECT_THAT(RecruitmentFocusPlayers({}), ElementsAre(player)) << kind;
        EXPECT_EQ(RecruitmentReasonText(*player), "스카우터 추천") << kind;
        EXPECT_THAT(ScoutFocusStatusText(*player), IsEmpty()) << kind;
        EXPECT_EQ(OutsideOfferCount(), 0) << kind;
    }
}

TEST_F(RecruitmentTest, NoFinishedOfferReadsAsOpen) {
    // However an offer ended without a signing, the user sees the one word for refused. Falling
    // through to the text for an offer under way would make a closed case look open.
    for (const char* status :
         {"거절", "철회", "예산 부족", "한도 초과", "처리 실패", "타 구단 영입", "ê±°ì ˆ"}) {
        EXPECT_EQ(OfferStatusDisplayText(status), "거절") << status;
    }
    EXPECT_EQ(OfferStatusDisplayText("수락"), "영입 제안 완료");
    EXPECT_EQ(OfferStatusDisplayText("역제안"), "역제안");
    EXPECT_EQ(OfferStatusDisplayText("검토 중"), "영입 제안 중");
}

TEST_F(RecruitmentTest, TheWarningNamesTheThinnestRole) {
    SignMany("SP", 3);
    SignMany("CP", 7);
    SignMany("C", 2);
    SignMany("SS", 5);
    SignMany("CF", 6);
    // Each label is checked before its reinforcement arrives. Three starters are too few and a
    // fourth is enough; then five infielders are too few and a sixth is enough. The empty label
    // means that no role is thin.
    for (const auto& [label, reinforcement] :
         {std::pair{"선발", "SP"}, {"내야", "2B"}, {"", "C"}}) {
        EXPECT_EQ(ScoutWorstDepthLabel(RoleDepths(GetPlayers())), label);
        // The newcomer is in the second team and still counts towards the depth, otherwise the
        // label would not move on.
        Sign(kUserClub, reinforcement)->roster_level = RosterLevels::kSecondTeam;
    }
}

}  // namespace
}  // namespace FreshLobbyRuntime
