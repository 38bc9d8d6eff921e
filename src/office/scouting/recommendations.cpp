/*
 * Scores the players a club does not own and keeps the top few in order. RecommendPlayers builds
 * one Appraiser, which sums up the club's pitchers, batters, rotation and bullpen at the start,
 * and passes each candidate's score to a Shortlist. The score adds rating, lead over the club's
 * best, need, upside, youth and contract bonuses, then takes off a salary penalty. Need at a
 * fielding position is worked out on first use and kept, so an Appraiser suits one club that does
 * not change meanwhile.
 */
#include "office/scouting/recommendations.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "office/scouting/graded_report.h"
#include "season/clock.h"

namespace ScoutAIService {
namespace {

constexpr int kStarterStamina = 62;

/// The players whom a candidate would compete with for a number of places.
struct Competition {
    // Counts all the rivals, including those beyond the places.
    int size = 0;
    std::optional<float> best;
    // Set only when the places are all filled: with 5 places and 4 rivals it stays empty, and its
    // readers fall back to 45.
    std::optional<float> lastPlace;
    // Of those who hold the places.
    std::optional<float> meanRating;
    std::optional<float> meanAge;
};

template <typename Test>
Competition CompetitionAmong(const RefList<PlayerData>& club, int places, Test competes) {
    const auto rating = [](const PlayerRef& player) { return RoleRating(*player); };
    const auto rivals = SortedByDescending(Filter(club, competes), rating);
    // Leaves size 0 and the optionals empty, and keeps the means below from dividing by zero.
    if (rivals.empty()) return {};
    const auto holders = Take(rivals, places);
    // The cast keeps the fraction: ages 30 and 31 give 30.5, not 30.
    return {.size = Count(rivals),
            .best = rating(rivals.front()),
            .lastPlace =
                Count(holders) == places ? std::optional(rating(holders.back())) : std::nullopt,
            .meanRating = Sum(holders, rating) / Count(holders),
            .meanAge = static_cast<float>(Sum(holders, &PlayerData::age)) / Count(holders)};
}

bool CanStart(const PlayerData& pitcher) {
    return pitcher.position == Positions::kStarter || pitcher.stats.stamina >= kStarterStamina;
}

// The upper limits are exclusive: 22 earns 12, 26 earns 7, 33 earns nothing and 34 loses 6.
float AgeBonus(int age) {
    if (age < 23) return 12.0f;
    if (age < 27) return 7.0f;
    return age < 34 ? 0.0f : -6.0f;
}

// One point for each 650 of salary, so 1,300 costs 2 points; the cap of 14 is reached at 9,100.
float SalaryPenalty(const PlayerData& player) {
    return Clamp(player.salary_million_krw / 650.0f, 0.0f, 14.0f);
}

/// Scores candidates for one club, which is summed up once for the whole pool.
class Appraiser {
public:
    // One place is enough for pitchers_ and batters_, of which only the best rating is read.
    Appraiser(const RefList<PlayerData>& club, bool draft)
        : club_(club),
          draft_(draft),
          pitchers_(CompetitionAmong(club, 1, &PlayerData::IsPitcher)),
          batters_(
              CompetitionAmong(club, 1, [](const PlayerRef& own) { return !own->IsPitcher(); })),
          rotation_(CompetitionAmong(
              club, kRotationPlaces,
              [](const PlayerRef& own) { return own->IsPitcher() && CanStart(*own); })),
          bullpen_(CompetitionAmong(club, kBullpenPlaces, [](const PlayerRef& own) {
              return own->IsPitcher() &&
                     (own->position != Positions::kStarter || own->stats.stamina < kStarterStamina);
          })) {}

    float RecommendationScore(const PlayerData& player) {
        const float rating = RoleRating(player);
        // With no rival of his kind the best counts as 55. A 70 against a best of 65 leads by 5,
        // so rating and lead give 40.6 + 3.9 = 44.5.
        const float lead =
            rating - (player.IsPitcher() ? pitchers_ : batters_).best.value_or(55.0f);
        const float base =
            rating * 0.58f + lead * 0.78f + TeamNeedScore(player, rating) + UpsideScore(player);
        // A contract that runs out in the current year already counts as free.
        const bool free = player.contract_years < 1 || player.contract_until_year <= year_;
        // Comes on top of AgeBonus: a 20-year-old gets 18 + 12 = 30 in draft mode.
        const float draftBonus = draft_ && player.age < 23 ? 18.0f : 0.0f;
        // Shortlist compares scores exactly, and float sums can differ in the last bits when
        // regrouped, so a new order of terms may change who wins a near tie.
        return draftBonus + ((free ? 8.0f : 0.0f) + (AgeBonus(player.age) + base)) -
               SalaryPenalty(player);
    }

private:
    static constexpr int kRotationPlaces = 5;
    static constexpr int kBullpenPlaces = 7;

    /// What the need at a position reads of the club's depth there, worked out once.
    struct Depth {
        float best;
        float lastPlace;
        float meanAge;
        float bonus;
        bool full;

        // A position nobody covers reads as best 50, last place 45 and mean age 35, so it also
        // counts as ageing. std::min keeps the index inside the four bonuses: three rivals or more
        // earn 0.
        explicit Depth(const Competition& rivals)
            : best(rivals.best.value_or(50.0f)),
              lastPlace(rivals.lastPlace.value_or(45.0f)),
              meanAge(rivals.meanAge.value_or(35.0f)),
              bonus(std::array{24.0f, 18.0f, 10.0f, 0.0f}[std::min(rivals.size, 3)]),
              full(rivals.size >= 3) {}
    };

    float TeamNeedScore(const PlayerData& candidate, float rating) {
        // With nobody to compare against, pitchers and batters alike get a flat need.
        if (club_.empty()) return 16.0f;
        if (candidate.IsPitcher()) return PitchingNeedScore(candidate, rating);
        // The strongest single need counts, not the sum, so versatility is not paid twice. A
        // negative need ends up as 0.
        float need = std::max(0.0f, NeedAt(candidate.position, candidate.age, rating));
        for (const std::string& position : candidate.alt_positions)
            need = std::max(need, NeedAt(position, candidate.age, rating));
        return need;
    }

    float NeedAt(const std::string& position, int age, float rating) {
        if (position.empty()) return 0.0f;
        const Depth& depth = DepthAt(position);
        const float lead = rating - depth.best;

        // There is no jump at the lower limit, as -8 * 0.75 is already -6. The most a lead can
        // give is 18 * 0.75 = 13.5.
        const float lift = lead < -8.0f ? -6.0f : std::min(lead, 18.0f) * 0.75f;
        const float squadGain = Clamp(rating - depth.lastPlace, 0.0f, 24.0f) * 0.55f;
        const float ageingNeed = depth.meanAge >= 32.0f && age < 28
                                     ? 10.0f
                                     : (depth.meanAge >= 30.0f && age < 25 ? 7.0f : 0.0f);
        const float draftNeed =
            draft_ && depth.meanAge <= 27.0f && depth.full && age <= 20 ? 3.0f : 0.0f;
        // A 24-year-old rated 70, against three rivals with a best of 64, a third at 55 and a mean
        // age of 33, gets 4.5 + 0 + 8.25 + 10 + 0 = 22.75.
        return lift + depth.bonus + squadGain + ageingNeed + draftNeed;
    }

    const Depth& DepthAt(const std::string& position) {
        // A handful of positions, asked for once or twice by each of thousands of candidates. The
        // lineup's are told by their place in it; any other text by a look along the few seen.
        if (const int place = Positions::LineupPlace(position); place >= 0) {
            std::optional<Depth>& depth = lineupDepths_[place];
            if (!depth) depth.emplace(DepthAmongClub(position));
            return *depth;
        }
        for (const auto& [known, depth] : otherDepths_) {
            if (known == position) return depth;
        }
        return otherDepths_.emplace_back(position, Depth(DepthAmongClub(position))).second;
    }

    Competition DepthAmongClub(std::string_view position) const {
        return CompetitionAmong(club_, 3, [&](const PlayerRef& own) {
            return !own->IsPitcher() && own->CanPlayPosition(position);
        });
    }

    float PitchingNeedScore(const PlayerData& candidate, float rating) const {
        const bool starter = CanStart(candidate);
        const Competition& group = starter ? rotation_ : bullpen_;
        const int openPlaces =
            std::max(0, (starter ? kRotationPlaces : kBullpenPlaces) - group.size);

        // A starter of 25 rated 60 joins a rotation of three with mean rating 58 and mean age 29.
        // No last place is set, so the upgrade is 15 * 0.62 = 9.3; two open places add 10 and
        // weakness 4 * 0.45 = 1.8, in all 21.1.
        const float upgrade = Clamp(rating - group.lastPlace.value_or(45.0f), 0.0f, 24.0f) * 0.62f;
        const float weakness = Clamp(62.0f - group.meanRating.value_or(48.0f), 0.0f, 18.0f) * 0.45f;
        // A group without anyone in it counts as ageing too.
        const float ageingNeed =
            candidate.age < 28 && (!group.meanAge || *group.meanAge >= 31.0f) ? 9.0f : 0.0f;
        const float draftNeed = draft_ && candidate.age <= 20 ? 7.0f : 0.0f;
        return (upgrade + (starter ? 5.0f : 3.2f) * openPlaces) + weakness + ageingNeed + draftNeed;
    }

    float UpsideScore(const PlayerData& player) const {
        if (player.age >= 27) return 0.0f;
        // Potential below the current rating counts as no headroom. At age 20, 20 points of it
        // give 14.4, or 18 in draft mode.
        const float headroom =
            Clamp(player.GetPotential() - player.GetCurrentOverallRating(), 0.0f, 30.0f);
        const float share = player.age <= 20 ? 0.72f : (player.age <= 23 ? 0.55f : 0.25f);
        return headroom * share * (draft_ ? 1.25f : 1.0f);
    }

    // Read again whenever a new position is asked for, so the list must outlive the appraiser.
    const RefList<PlayerData>& club_;
    bool draft_;
    int year_ = SeasonSimulationStore::CurrentDate().Year();
    Competition pitchers_;
    Competition batters_;
    Competition rotation_;
    Competition bullpen_;
    std::array<std::optional<Depth>, Positions::kLineup.size()> lineupDepths_;
    std::deque<std::pair<std::string, Depth>> otherDepths_;  ///< Keeps its items in place.
};

/// The best candidates so far, best first: by score, then the younger, then the one offered first.
class Shortlist {
public:
    explicit Shortlist(int places) : places_(places) {}

    void Offer(const PlayerRef& player, float score) {
        // Strict comparisons leave a newcomer with equal score and age behind the one already
        // held.
        const auto beaten = std::ranges::find_if(entries_, [&](const Entry& held) {
            return score > held.score || (score == held.score && player->age < held.player->age);
        });
        if (beaten == entries_.end() && Count(entries_) == places_) return;
        // The list may run one over its places until the last entry is dropped.
        entries_.insert(beaten, {player, score});
        if (Count(entries_) > places_) entries_.pop_back();
    }

    RefList<PlayerData> Players() const { return Map(entries_, &Entry::player); }

private:
    struct Entry {
        PlayerRef player;
        float score;
    };

    int places_;
    std::vector<Entry> entries_;
};

}  // namespace

RefList<PlayerData> RecommendPlayers(int teamId, const RefList<PlayerData>& pool, int count,
                                     std::string_view mode) {
    Appraiser appraiser(FrontOfficeDataAccess::ViewTeamPlayers(teamId), mode == kDraftMode);
    // A count of zero or less becomes one. A pool with fewer outsiders than places gives a shorter
    // list.
    Shortlist shortlist(std::max(1, count));
    for (const PlayerRef& player : pool) {
        if (player->team_id != teamId)
            shortlist.Offer(player, appraiser.RecommendationScore(*player));
    }
    return shortlist.Players();
}

}  // namespace ScoutAIService
