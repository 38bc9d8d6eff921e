/*
 * Boils a player down to one float for each kind of decision: renewing, scouting, signing a free
 * agent, giving up in a trade or asking for. The whole-player scores build on
 * `PositionPerformanceRating` and add terms for age, need and money, with the salary terms clamped
 * so that one huge contract can't swamp the rest. Need comes from `Holders`, filled for one
 * position by `PositionNeedScore` or for the whole club by `PositionNeeds`. The latter keeps its
 * first result for good, so a roster change calls for a new object. Weights differ from score to
 * score, so results of two functions can't be compared.
 */
#include "office/offers/staff/front_office_scores.h"

#include <algorithm>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "engine/ratings/position_ratings.h"
#include "office/offers/editor/offer_defaults.h"
#include "office/offers/market/market_status.h"
#include "office/scouting/roster_depth.h"
#include "office/scouting/scouting_state.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kVacantPositionNeed = 24.0f;

/// Where `PositionNeeds` keeps the need at a position of a lineup or a pitching staff, in
/// `PositionRank`'s order; -1 for any other text.
int StandardSlot(std::string_view position) {
    // The same sum sizes `standard_`, so a rank from 0 that passes the test below is a valid index
    // into it.
    constexpr int kStandard = Positions::kLineup.size() + Positions::kPitching.size();
    const int rank = PositionRank(position);
    return rank < kStandard ? rank : -1;
}

// A missing report is neutral, while a grade other than A, B or C takes 4 points off.
float ScoutReportBonus(const PlayerData& player) {
    const Ref<ScoutReport> report = ScoutReportFor(player.id);
    if (!report) return 0.0f;
    if (report->grade == "A") return 14.0f;
    if (report->grade == "B") return 8.0f;
    return report->grade == "C" ? 2.0f : -4.0f;
}

float RatingGain(const PlayerData& incoming, const PlayerData& outgoing) {
    return PositionPerformanceRating(incoming) - PositionPerformanceRating(outgoing);
}

float SalarySaved(const PlayerData& incoming, const PlayerData& outgoing) {
    return outgoing.salary_million_krw - incoming.salary_million_krw;
}

/// The first-team holders of a position, summed in list order.
struct Holders {
    float rating = 0.0f;
    int age = 0;
    int count = 0;

    void Add(const PlayerData& player) {
        rating += PositionPerformanceRating(player);
        age += player.age;
        ++count;
    }

    /// A position is wanted the more its holders fall short of a regular's rating, and the older
    /// they are past 30; most of all when nobody holds it.
    float Need() const {
        // Also keeps the means below from dividing by zero.
        if (count == 0) return kVacantPositionNeed;
        const float heads = count;
        const float meanRating = rating / heads;
        const float meanAge = age / heads;
        // Holders rated 60 and 64, aged 33 and 35, give 72 - 62 = 10 for rating and 34 - 30 = 4
        // for age, so 14.
        return Clamp(72.0f - meanRating, 0.0f, 20.0f) + Clamp(meanAge - 30.0f, 0.0f, 8.0f);
    }
};

}  // namespace

float PositionNeedScore(int teamId, std::string_view position) {
    Holders holders;
    for (const PlayerRef& player : FrontOfficeDataAccess::ViewTeamPlayers(teamId)) {
        if (player->position == position && IsFirstTeamPlayer(*player)) holders.Add(*player);
    }
    return holders.Need();
}

// The first call does all the measuring, which is why the cached members are mutable; later calls
// only look up.
float PositionNeeds::For(const PlayerData& player) const {
    if (!measured_) Measure();
    const std::string& wanted = player.position;
    if (const int slot = StandardSlot(wanted); slot >= 0) return standard_[slot];
    for (const auto& [position, need] : others_) {
        if (position == wanted) return need;
    }
    return kVacantPositionNeed;
}

void PositionNeeds::Measure() const {
    std::vector<std::pair<std::string_view, Holders>> held;
    for (const PlayerRef& player : FrontOfficeDataAccess::ViewTeamPlayers(teamId_)) {
        if (!IsFirstTeamPlayer(*player)) continue;
        const std::string_view position = player->position;
        // The search compares the position alone. The first holder of a position adds an entry,
        // and the iterator is taken from `insert` because growth invalidates the old one.
        auto holders =
            std::ranges::find(held, position, &std::pair<std::string_view, Holders>::first);
        if (holders == held.end()) holders = held.insert(holders, {position, Holders{}});
        holders->second.Add(*player);
    }
    // Filled before the loop, so a standard position without a holder reads as vacant.
    standard_.fill(kVacantPositionNeed);
    for (const auto& [position, holders] : held) {
        if (const int slot = StandardSlot(position); slot >= 0) {
            standard_[slot] = holders.Need();
        } else {
            // Copies the name into a string, because `others_` outlives the views in `held`.
            others_.emplace_back(position, holders.Need());
        }
    }
    // `others_` is only appended to, so this flag must keep a second pass from running on the same
    // object.
    measured_ = true;
}

bool AreOnSameSide(const PlayerData& a, const PlayerData& b) {
    return a.IsPitcher() == b.IsPitcher();
}

float BestReplacementRating(const PlayerData& player, const RefList<PlayerData>& ownPlayers) {
    float best = 0.0f;
    for (const PlayerRef& other : ownPlayers) {
        if (other->id == player.id || !AreOnSameSide(*other, player)) continue;
        if (player.IsPitcher() || other->CanPlayPosition(player.position))
            best = std::max(best, PositionPerformanceRating(*other));
    }
    return best;
}

float RenewalPriorityScore(const PlayerData& player, const RefList<PlayerData>& ownPlayers) {
    const float rating = PositionPerformanceRating(player);
    // Without a replacement the rating is compared with 0, so any rating from 18 up earns the full
    // 18.
    const float gap = Clamp(rating - BestReplacementRating(player, ownPlayers), -8.0f, 18.0f);
    const float youth = player.age < 25   ? 12.0f
                        : player.age < 29 ? 8.0f
                        : player.age < 33 ? 3.0f
                                          : -6.0f;
    const float need = PositionNeedScore(player.team_id, player.position);
    // Sets 12 million per rating point against the salary: a 70 is worth 840, so a salary of 830
    // scores 10, and one of 852 or more hits the floor of -12.
    const float bargain = Clamp(rating * 12.0f - player.salary_million_krw, -12.0f, 18.0f);
    return gap + rating * 0.75f + youth + need * 0.45f + bargain * 0.35f;
}

float RenewalCoachSalaryRate(const PlayerData& player) {
    const float rating = PositionPerformanceRating(player);
    return rating >= 78.0f ? 1.22f : rating >= 68.0f ? 1.12f : 1.03f;
}

float ScoutAiRecommendationScore(const PlayerData& player) {
    return ScoutAiRecommendationScore(player, FirstTeamDepth());
}

float ScoutAiRecommendationScore(const PlayerData& player, const FirstTeamDepth& firstTeam) {
    const float youth = player.age < 26   ? 8.0f
                        : player.age < 30 ? 4.0f
                        : player.age < 35 ? 0.0f
                                          : -8.0f;
    const float availability = IsGenuineFreeAgent(player) ? 6.0f : 0.0f;
    // One point per 250 million: a salary of 1000 costs 4 points, and from 3000 up the cost stays
    // at 12.
    const float cost = Clamp(player.salary_million_krw / 250.0f, 0.0f, 12.0f);
    return PositionPerformanceRating(player) + youth + availability - cost +
           firstTeam.NeedBonus(player) + ScoutReportBonus(player);
}

// The scouts' score already holds the rating in full, so the rating weighs 0.35 + 0.55 = 0.9 here.
// Age counts in both parts too.
float FreeAgentPriorityScore(const PositionNeeds& needs, const PlayerData& player) {
    const float youth = player.age < 25   ? 12.0f
                        : player.age < 29 ? 9.0f
                        : player.age < 33 ? 4.0f
                                          : -8.0f;
    const float salaryCost = Clamp(DefaultOfferSalaryMillion(player) / 360.0f, 0.0f, 18.0f);
    const float bonusCost = Clamp(DefaultOfferSigningBonusMillion(player) / 600.0f, 0.0f, 10.0f);
    return youth + needs.For(player) * 1.15f + PositionPerformanceRating(player) * 0.35f +
           ScoutAiRecommendationScore(player) * 0.55f - salaryCost - bonusCost;
}

float TradeOutCandidateScore(const PlayerData& player, const RefList<PlayerData>& ownPlayers) {
    const float rating = PositionPerformanceRating(player);
    // The 8 shifts the scale: an equal replacement scores 8, one 8 points worse scores 0, and one
    // 10 points better reaches the cap of 18.
    const float cover =
        Clamp(BestReplacementRating(player, ownPlayers) - rating + 8.0f, 0.0f, 18.0f);
    const float salaryLoad = Clamp(player.salary_million_krw / 260.0f, 0.0f, 18.0f);
    const float age = player.age >= 34   ? 12.0f
                      : player.age >= 31 ? 8.0f
                      : player.age >= 29 ? 4.0f
                                         : 0.0f;
    const float surplus = IsFirstTeamPlayer(player) ? 0.0f : 10.0f;
    const float stardom = rating >= 76.0f ? 18.0f : rating >= 70.0f ? 10.0f : 0.0f;
    // A first-team player of 32 rated 72, paid 1300 and with a 70 behind him, gets 6 + 5 + 8 + 0 -
    // 10 = 9.
    return cover + salaryLoad + age + surplus - stardom;
}

float TradeTargetScore(const PositionNeeds& needs, const PlayerData& target,
                       const PlayerData& outgoing) {
    const float likeForLike = AreOnSameSide(target, outgoing) ? 3.0f : 0.0f;
    // Positive when the target is the younger; each year counts as a full point, since the sum
    // below gives it no weight.
    const int yearsYounger = Clamp(outgoing.age - target.age, -8, 14);
    const float salaryRelief = Clamp(SalarySaved(target, outgoing) / 240.0f, -8.0f, 12.0f);
    return likeForLike + needs.For(target) * 1.1f + RatingGain(target, outgoing) * 0.55f +
           yearsYounger + salaryRelief;
}

// Works like `TradeTargetScore`, but the rating gain weighs more, need weighs less, and being on
// the same side earns nothing.
float IncomingTradeReturnScore(const PositionNeeds& needs, const PlayerData& incoming,
                               const PlayerData& outgoing) {
    const int yearsYounger = Clamp(outgoing.age - incoming.age, -10, 14);
    const float salaryRelief = Clamp(SalarySaved(incoming, outgoing) / 220.0f, -10.0f, 14.0f);
    return needs.For(incoming) + RatingGain(incoming, outgoing) * 0.72f + yearsYounger +
           salaryRelief;
}

}  // namespace FreshLobbyRuntime
