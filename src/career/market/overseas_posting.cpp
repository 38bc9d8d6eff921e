/*
 * Gives a club's most wanted player at most one foreign bid a year, kept as a record in the offer
 * log, and carries that record to its end. A score of overall, season and age picks the player,
 * the bidding league and the fee. From there the record's status drives everything: the club's
 * answer makes it agreed or refused, an agreed one falls due a day later, and completing it books
 * the fee.
 */
#include "career/market/overseas_posting.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "career/finance/club_finance.h"
#include "career/finance/round_amount.h"
#include "career/market/offer_log.h"
#include "core/hash.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/nationality.h"
#include "season/clock.h"
#include "season/competition/batting_totals.h"
#include "season/competition/player_records.h"

namespace SeasonSimulationStore {
namespace {

using Offer = Ref<FrontOfficeOfferRecord>;

constexpr int kFirstPostingMonth = 6;
// Measured against the whole interest score: a candidate with the least overall, 77, needs three
// more points from season and age.
constexpr float kLowestInterest = 80.0f;
constexpr float kMajorLeagueInterest = 88.0f;
constexpr int kClubAbroad = -1;

struct BiddingLeague {
    std::string_view id;
    float baseFee;
    float feePerPoint;
    float salaryFactor;
    std::array<std::string_view, 4> clubs;
};

constexpr BiddingLeague kAmericanLeague = {
    "MLB",
    3500.0f,
    520.0f,
    2.2f,
    {"시애틀 노스스타", "샌프란시스코 골든게이트", "보스턴 애틀랜틱", "시카고 레이크스"}};
constexpr BiddingLeague kJapaneseLeague = {
    "NPB",
    1400.0f,
    260.0f,
    1.4f,
    {"도쿄 센트럴", "오사카 웨이브", "후쿠오카 마리너스", "요코하마 하버스"}};

const BiddingLeague& LeagueOf(bool majorLeague) {
    return majorLeague ? kAmericanLeague : kJapaneseLeague;
}

/// Asked of the whole squad each day until the club has its posting, so the reading of the
/// nationality, by far the dearest test, comes last.
bool IsPostingCandidate(const PlayerRef& player) {
    // A blank nationality counts as Korean.
    return player->age >= 22 && player->age <= 31 && player->GetCurrentOverallRating() >= 77.0f &&
           (IsBlank(player->nationality) || IsKoreanNationality(player->nationality));
}

/// What a season's two key figures add to the interest in a player.
struct SeasonMerit {
    float results = 0.0f;
    float dominance = 0.0f;
};

// Under 90 outs, or 30 innings, the season counts for nothing, which also keeps the divisions off
// zero. As 27 outs make nine innings, 30 earned runs in 300 outs are an ERA of 2.70 and add 4.2;
// 100 strikeouts are 9.0 per nine and add 1.6.
SeasonMerit PitchingMerit(const PlayerSeasonRecord& record) {
    if (record.outsPitched < 90) return {};
    const auto outs = static_cast<float>(record.outsPitched);
    const float era = static_cast<float>(record.earnedRuns) * 27.0f / outs;
    const float strikeoutsPerNine = static_cast<float>(record.strikeouts) * 27.0f / outs;
    return {Clamp((4.2f - era) * 2.8f, -4.0f, 8.0f),
            Clamp((strikeoutsPerNine - 7.0f) * 0.8f, -2.0f, 5.0f)};
}

SeasonMerit BattingMerit(const PlayerSeasonRecord& record) {
    if (record.atBats < 80) return {};
    const auto atBats = static_cast<float>(record.atBats);
    const float average = static_cast<float>(record.hits) / atBats;
    const float slugging = static_cast<float>(TotalBases(record)) / atBats;
    return {Clamp((average - 0.275f) * 35.0f, -3.0f, 5.0f),
            Clamp((slugging - 0.42f) * 24.0f, -3.0f, 6.0f)};
}

// Equal scores go to the lower id, so the choice does not hang on the order of the squad.
PlayerRef MostWantedPlayer(int teamId) {
    const auto candidates =
        Filter(FrontOfficeDataAccess::ViewTeamPlayers(teamId), IsPostingCandidate);
    return MinBy(candidates, [](const PlayerRef& player) {
        return std::tuple(Descending(OverseasInterestScore(*player)), player->id);
    });
}

}  // namespace

// The log's cap spares this year's records by this same prefix; an id built otherwise would lose
// that protection.
std::string PostingRecordPrefix(int year) {
    return fmt::format("{}-{}-", offer_kind::kOverseasPosting, year);
}

void EnsureOverseasPostingOfferForTeam(int teamId) {
    const DateTime today = Today();
    if (teamId <= 0 || today.Month() < kFirstPostingMonth) return;
    // The closing dash keeps club 1 from matching the records of club 12.
    const std::string idPrefix = fmt::format("{}{}-", PostingRecordPrefix(today.Year()), teamId);
    // A record in any status counts, a refused one too, so a refusal ends the club's year.
    if (Any(OfferLog(), [&](const Offer& offer) { return offer->id.starts_with(idPrefix); }))
        return;

    const PlayerRef player = MostWantedPlayer(teamId);
    if (!player) return;
    const float score = OverseasInterestScore(*player);
    // Nothing is recorded here, so a later call in the same year can still succeed once the score
    // has risen.
    if (score < kLowestInterest) return;

    const bool majorLeague = score >= kMajorLeagueInterest && player->age < 30;
    UpsertFrontOfficeOffer({.id = fmt::format("{}{}", idPrefix, player->id),
                            .kind = offer_kind::kOverseasPosting,
                            .targetPlayerId = player->id,
                            .fromTeamId = teamId,
                            .toTeamId = kClubAbroad,
                            .cashMillion = OverseasPostingFeeMillion(*player, score, majorLeague),
                            .sentDateKey = TodayKey(),
                            .status = offer_status::kAwaitingClubApproval,
                            .summary = fmt::format("{}|{}", LeagueOf(majorLeague).id,
                                                   OverseasClubName(player->id, majorLeague))});
}

float OverseasInterestScore(const PlayerData& player) {
    const PlayerSeasonRecord& record = *GetPlayerRecord(player.id);
    const SeasonMerit merit = player.IsPitcher() ? PitchingMerit(record) : BattingMerit(record);
    // Zero at 29; a player of 25 gains 1.8, one of 22 reaches the cap of 3, and one of 31 loses
    // 0.9.
    const float youth = Clamp(static_cast<float>(29 - player.age) * 0.45f, -2.0f, 3.0f);
    return player.GetCurrentOverallRating() + merit.results + merit.dominance + youth;
}

std::string_view OverseasClubName(int playerId, bool majorLeague) {
    const auto& clubs = LeagueOf(majorLeague).clubs;
    return clubs[HashIndex(playerId, Count(clubs))];
}

// The larger of two sums, rounded: a Japanese bid at a score of 84 comes to 1400 + 260 * 6 = 2960
// by interest, but a salary of 2500 makes it 3500.
int OverseasPostingFeeMillion(const PlayerData& player, float score, bool majorLeague) {
    const BiddingLeague& league = LeagueOf(majorLeague);
    const float byInterest = league.baseFee + league.feePerPoint * std::max(0.0f, score - 78.0f);
    const float bySalary =
        league.salaryFactor * static_cast<float>(std::max(0, player.salary_million_krw));
    return RoundToMultiple(std::max(byInterest, bySalary), 100);
}

bool ResolveOverseasPostingOffer(std::string_view offerId, bool approve) {
    const Offer offer = FrontOfficeOfferById(offerId);
    if (!offer || offer->kind != offer_kind::kOverseasPosting) return false;
    if (offer->status != offer_status::kAwaitingClubApproval) return false;
    offer->status = approve ? offer_status::kOverseasMoveAgreed : offer_status::kClubRefused;
    offer->sentDateKey = TodayKey();
    offer->completionDateKey = Today().AddDays(approve ? 1 : 0).Key();
    // The record was already edited in place, so this writes it onto itself; what it adds is the
    // trim and the save.
    UpsertFrontOfficeOffer(*offer);
    return true;
}

RefList<FrontOfficeOfferRecord> PendingOverseasDepartures() {
    return Filter(OfferLog(), [](const Offer& offer) {
        // Keys are compared as text, which needs a form that sorts by date. An overdue departure
        // stays listed until it is completed.
        return offer->kind == offer_kind::kOverseasPosting &&
               offer->status == offer_status::kOverseasMoveAgreed &&
               !offer->completionDateKey.empty() && offer->completionDateKey <= TodayKey();
    });
}

void CompleteOverseasDeparture(std::string_view offerId) {
    const Offer offer = FrontOfficeOfferById(offerId);
    if (!offer || offer->status != offer_status::kOverseasMoveAgreed) return;
    // The new status makes a second call return early, so the fee is booked once.
    offer->status = offer_status::kOverseasMoveDone;
    offer->completionDateKey = TodayKey();
    UpsertFrontOfficeOffer(*offer);
    AddPlayerTransferRevenue(offer->fromTeamId, offer->cashMillion);
}

}  // namespace SeasonSimulationStore
