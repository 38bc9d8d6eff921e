/*
 * Does the front-office work that the manager has delegated to the coach: for each delegated duty
 * it picks the best-scoring player and writes at most one offer per run. Renewals, free-agent
 * contracts and outgoing trades become drafts that are announced but sent to nobody, while an
 * incoming trade becomes a proposal that the manager has to answer. Each offer goes to the
 * season's log first and reaches the box through a sync. The ids carry the duty, the day and the
 * target, and the log is searched by those ids so that a later run doesn't repeat an offer.
 */
#include "office/offers/staff/coach_offers.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "career/finance/club_finance.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/records/roster_levels.h"
#include "engine/ratings/position_ratings.h"
#include "office/offers/editor/offer_defaults.h"
#include "office/offers/editor/offer_submission.h"
#include "office/offers/market/market_status.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/offer_news.h"
#include "office/offers/staff/front_office_scores.h"
#include "office/offers/value/trade_value.h"
#include "season/clock.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/money_text.h"
#include "season/lookups/player_lookups.h"
#include "season/staff/coach_duties.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kMostDraftedCashMillion = 800;
// Nobody answers a draft: the manager makes the offer himself, from the player's page.
constexpr char kDraftIsNotSent[] =
    "초안은 선수 측에 보내지 않았습니다. 선수 정보의 제안 메뉴에서 이 조건을 참고해 직접 "
    "제안할 수 있습니다.";

/// The first of the eligible players with the highest score, provided that it reaches `minimum`.
template <typename Test, typename Score>
PlayerRef BestPlayer(const RefList<PlayerData>& players, Test isEligible, Score score,
                     float minimum = std::numeric_limits<float>::lowest()) {
    // Filtering comes first, so the score is computed only for eligible players and may rely on
    // what the test has established.
    const PlayerRef best =
        MaxBy(Filter(players, [&](const PlayerRef& player) { return isEligible(*player); }),
              [&](const PlayerRef& player) { return score(*player); });
    // Null when nobody is eligible or the best score falls short of `minimum`; a score equal to it
    // passes. By default the minimum is the lowest float, which sets no real bar.
    return best && score(*best) >= minimum ? best : nullptr;
}

bool PlaysForOtherClub(const PlayerData& player) {
    // Free agents fail too when their `team_id` is 0 or less, so a trade is only ever sought with
    // a club.
    return player.team_id > 0 && !IsOwnPlayer(player);
}

std::string CoachOfferPrefix(std::string_view duty) {
    return fmt::format("coach-{}-", duty);
}

/// Whether the log holds an offer of that duty for the player, or one that gives him away.
bool HasRecentCoachOffer(std::string_view duty, int playerId) {
    // No date is compared: a matching offer blocks a new one for as long as the log keeps it,
    // whatever has become of it.
    const std::string prefix = CoachOfferPrefix(duty);
    return Any(LoggedClubOffers(), [&](const OfferRef& record) {
        if (!record->id.starts_with(prefix)) return false;
        // In an outgoing trade the target is the other club's player, so the user's player has to
        // be looked for among the outgoing ones.
        return duty == duty_key::kTradeOut ? Contains(record->outgoingPlayerIds, playerId)
                                           : record->targetPlayerId == playerId;
    });
}

bool HasIncomingTradeThisMonth() {
    // Relies on the day key following the duty prefix in the id and starting with year and month:
    // in March 2030 it looks for ids that go on with "203003".
    const std::string prefix =
        CoachOfferPrefix(duty_key::kTradeIn) + SeasonSimulationStore::Today().Format("yyyyMM");
    return Any(LoggedClubOffers(),
               [&](const OfferRef& record) { return record->id.starts_with(prefix); });
}

/// Completes the terms to the duty's offer of today for the target.
PendingOfferData CoachOfferRecord(std::string_view duty, const PlayerData& target,
                                  PendingOfferData terms) {
    // The day key has to be set before the id, which is built from it. Kind, paying club, status
    // and summary stay as the caller gave them.
    terms.sentDateKey = SeasonSimulationStore::TodayKey();
    terms.id = fmt::format("{}{}-{}", CoachOfferPrefix(duty), terms.sentDateKey, target.id);
    terms.targetPlayerId = target.id;
    terms.toTeamId = target.team_id;
    terms.baseSalaryMillion = terms.salaryMillion;
    terms.guaranteed = true;
    return terms;
}

void StoreCoachOffer(const PendingOfferData& offer) {
    // The log must have the offer before the sync, because the box learns of new offers from the
    // log.
    PersistPendingOffer(offer);
    SyncPendingOfferInboxFromStore();
}

/// Files the terms as a draft of the user's club and announces it under the `source` heading.
void FileDraft(std::string_view duty, std::string_view source, const PlayerData& target,
               PendingOfferData terms) {
    // The user's club is the one that receives the target and pays, in all three kinds of draft.
    terms.fromTeamId = SelectedTeamId();
    terms.status = offer_status::kCoachDraft;
    // From here on only `draft` may be read, since `terms` has been moved from.
    const PendingOfferData draft = CoachOfferRecord(duty, target, std::move(terms));
    StoreCoachOffer(draft);
    PublishFrontOfficeNews(draft.id + "-news", fmt::format("{}: {}", source, target.name),
                           fmt::format("작성 : 수석코치 / 분석 신뢰도 A\n{}\n상태: {}\n{}",
                                       draft.summary, draft.status, kDraftIsNotSent),
                           target.id, SeasonSimulationStore::Today().At(10));
}

void BuildCoachRenewalDraft(int teamId) {
    const RefList<PlayerData> ownPlayers = GetPlayers();
    const int nextYear = SeasonSimulationStore::Today().Year() + 1;
    const auto isRunningOut = [nextYear](const PlayerData& player) {
        // An end year of 0 or less says nothing, and then the remaining years decide alone. In
        // 2030 a contract that runs until 2031 still counts as ending soon.
        const bool endsSoon =
            player.contract_until_year > 0 && player.contract_until_year <= nextYear;
        return (player.contract_years < 2 || endsSoon) && !OfferLockedByRetirement(player);
    };
    const PlayerRef target = BestPlayer(ownPlayers, isRunningOut, [&](const PlayerData& player) {
        return RenewalPriorityScore(player, ownPlayers);
    });
    // Only the top candidate is considered: if he already has an offer in the log, the run ends
    // without trying the next best. The other builders do the same.
    if (!target || HasRecentCoachOffer(duty_key::kRenewalContract, target->id)) return;

    const int present = target->salary_million_krw;
    // The present salary is already part of the payroll, so only the raise needs room. With no
    // room left the club can still offer what it pays now.
    const int affordable =
        present + std::max(0, SeasonSimulationStore::TeamPayrollRoomMillion(teamId));
    // With a present salary of 1000, room for 150 and a rate of 1.3, the wish of about 1300 is cut
    // to 1150.
    const int salary =
        std::min(OfferAmountNear(RenewalCoachSalaryRate(*target) * present), affordable);
    // No draft is made below the minimum salary or below 82% of present pay: at 1000 now, anything
    // under 820 is dropped.
    if (salary < kMinimumContractSalaryMillion || salary < RoundToInt(present * 0.82f)) return;

    // Up to 26 he gets four years, from 27 to 31 three, and from 32 on one.
    const int years = target->age < 27 ? 4 : target->age < 32 ? 3 : 1;
    FileDraft(duty_key::kRenewalContract, "재계약 협상 위임", *target,
              {.kind = offer_kind::kRenewalDraft,
               .salaryMillion = salary,
               .contractYears = years,
               .summary = fmt::format(
                   "대상: {} / {}년 / 연봉 {}\n수석코치 판단: 계약 만료 전 핵심 전력 이탈 방지",
                   target->name, years, MoneyText(salary))});
}

void BuildCoachFaDraft(int teamId) {
    const int room = SeasonSimulationStore::TeamPayrollRoomMillion(teamId);
    const int cash = SeasonSimulationStore::TeamCashMillion(teamId);
    const auto isWithinReach = [room, cash](const PlayerData& player) {
        // Salary is measured against payroll room and the bonus against cash, each on its own. As
        // this is part of the eligibility test, a free agent out of reach can't crowd out an
        // affordable one.
        return IsFreeAgentPlayer(player) && PositionPerformanceRating(player) >= 58.0f &&
               DefaultOfferSalaryMillion(player) <= room &&
               DefaultOfferSigningBonusMillion(player) <= cash;
    };
    const PositionNeeds needs(teamId);
    const PlayerRef target =
        BestPlayer(GetAllPlayers(), isWithinReach,
                   [&](const PlayerData& player) { return FreeAgentPriorityScore(needs, player); });
    if (!target || HasRecentCoachOffer(duty_key::kFaContract, target->id)) return;

    // These are the same defaults that the eligibility test compared with the budget, so they need
    // no further cap.
    const int salary = DefaultOfferSalaryMillion(*target);
    const int bonus = DefaultOfferSigningBonusMillion(*target);
    const int years = target->age < 29 ? 4 : target->age < 34 ? 3 : 1;
    FileDraft(
        duty_key::kFaContract, "FA 계약 위임", *target,
        {.kind = offer_kind::kFreeAgentDraft,
         .salaryMillion = salary,
         .signingBonusMillion = bonus,
         .contractYears = years,
         .summary = fmt::format("대상: {} / {}년 / 연봉 {} / 계약금 {}"
                                "\n프런트 판단: 스카우터 추천 점수와 예산 여유를 기준으로 작성",
                                target->name, years, MoneyText(salary), MoneyText(bonus))});
}

void BuildCoachTradeOutDraft(int teamId) {
    const RefList<PlayerData> ownPlayers = GetPlayers();
    const PlayerRef outgoing = BestPlayer(
        ownPlayers, [](const PlayerData& player) { return !OfferLockedByRetirement(player); },
        [&](const PlayerData& player) { return TradeOutCandidateScore(player, ownPlayers); }, 8.0f);
    // Checked before the search for a partner, which goes through all players.
    if (!outgoing || HasRecentCoachOffer(duty_key::kTradeOut, outgoing->id)) return;

    const PositionNeeds needs(teamId);
    const auto wouldFit = [&](const PlayerData& player) {
        // A player from the other side of the field qualifies only if his position is needed badly
        // enough.
        return PlaysForOtherClub(player) &&
               (AreOnSameSide(player, *outgoing) || needs.For(player) >= 8.0f);
    };
    const PlayerRef target = BestPlayer(
        GetAllPlayers(), wouldFit,
        [&](const PlayerData& player) { return TradeTargetScore(needs, player, *outgoing); },
        10.0f);
    if (!target) return;

    // Cash makes up for the gain in rating at 20 per point: 15 points give about 300, and from 40
    // points on the cap of 800 holds. A target who is rated no higher costs no cash, and the
    // summary then leaves cash out.
    const float upgrade =
        std::max(0.0f, PositionPerformanceRating(*target) - PositionPerformanceRating(*outgoing));
    const int cash = std::min(RoundToOfferStep(upgrade * 20.0f), kMostDraftedCashMillion);
    FileDraft(duty_key::kTradeOut, "나가는 트레이드 위임", *target,
              {.kind = offer_kind::kTradeDraft,
               .cashMillion = cash,
               .outgoingPlayerIds = {outgoing->id},
               .summary = fmt::format("대상: {} / 보내는 선수: {}{}"
                                      "\n프런트 판단: 포지션 수요와 연봉 구조를 기준으로 작성",
                                      target->name, outgoing->name,
                                      cash > 0 ? " / 현금 " + MoneyText(cash) : "")});
}

void BuildCoachIncomingTradeReview(int teamId) {
    // One proposal a month, whichever player it was for; the later check keeps the same player
    // from being asked for again in another month.
    if (HasIncomingTradeThisMonth()) return;
    const RefList<PlayerData> ownPlayers = GetPlayers();
    const auto isWanted = [](const PlayerData& player) {
        return IsFirstTeamPlayer(player) && PositionPerformanceRating(player) >= 62.0f;
    };
    const PlayerRef requested = BestPlayer(
        ownPlayers, isWanted,
        [&](const PlayerData& player) { return TradeOutCandidateScore(player, ownPlayers); }, 4.0f);
    if (!requested || HasRecentCoachOffer(duty_key::kTradeIn, requested->id)) return;

    const PositionNeeds needs(teamId);
    const auto wouldFit = [&](const PlayerData& player) {
        return PlaysForOtherClub(player) &&
               (AreOnSameSide(player, *requested) || needs.For(player) >= 10.0f);
    };
    // No minimum score here: once a player is worth asking for, the best fitting return is offered
    // however low it scores.
    const PlayerRef offered = BestPlayer(GetAllPlayers(), wouldFit, [&](const PlayerData& player) {
        return IncomingTradeReturnScore(needs, player, *requested);
    });
    if (!offered) return;

    // The roles are turned round: the user's player is the target, the other club is the one that
    // receives him, and its player is the outgoing one.
    const PendingOfferData proposal = CoachOfferRecord(
        duty_key::kTradeIn, *requested,
        {.kind = offer_kind::kIncomingTrade,
         .fromTeamId = offered->team_id,
         .outgoingPlayerIds = {offered->id},
         .status = offer_status::kAwaitingFinalApproval,
         .summary = fmt::format("{} 제안: {}\n받는 선수: {}({})"
                                "\n수석코치 의견: 수락 전 전력 손실과 연봉 구조를 비교해야 합니다.",
                                GetTeamName(offered->team_id), requested->name, offered->name,
                                offered->position)});
    StoreCoachOffer(proposal);
    // The trade kind and this status together make it await approval, so its result article gets
    // the response buttons. That is why it doesn't go through `FileDraft`, whose bulletin has
    // none.
    AddOfferNews(proposal, OfferStage::Result);
}

}  // namespace

void ProcessDelegatedCoachFrontOffice() {
    const int teamId = SelectedTeamId();
    const auto isDelegated = [teamId](std::string_view duty) {
        return CoachDutyService::CanCoachAutoManage(teamId, duty);
    };
    // Each duty is checked on its own, so the manager can keep some for himself. The builders run
    // in turn, and each one's offer is in the log before the next starts.
    if (isDelegated(duty_key::kRenewalContract)) BuildCoachRenewalDraft(teamId);
    if (isDelegated(duty_key::kFaContract)) BuildCoachFaDraft(teamId);
    if (isDelegated(duty_key::kTradeOut)) BuildCoachTradeOutDraft(teamId);
    if (isDelegated(duty_key::kTradeIn)) BuildCoachIncomingTradeReview(teamId);
}

}  // namespace FreshLobbyRuntime
