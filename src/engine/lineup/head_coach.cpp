#include "engine/lineup/head_coach.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "data/records/staff_roles.h"
#include "data/staff_ability.h"
#include "engine/lineup/fielding_rules.h"
#include "engine/lineup/picking.h"
#include "engine/ratings/player_scores.h"
#include "engine/ratings/position_ratings.h"
#include "season/health/availability.h"
#include "season/health/condition.h"
#include "season/health/pitcher_workload.h"
#include "season/staff/training_state.h"

namespace HeadCoachAIService {
namespace {

using S = PlayerStats;

int BestAbility(int teamId, std::initializer_list<std::string_view> roles) {
    return CoachAIService::StaffAbility(
        FrontOfficeDataAccess::GetBestTeamStaffByRoles(teamId, roles));
}

int LineupCoachAbility(int teamId) {
    return BestAbility(teamId, {StaffRoles::kHeadCoach, StaffRoles::kManager});
}

float CoachInsight(int ability) {
    return Clamp01((ability - 48) / 37.0f);
}

RefList<PlayerData> Uninjured(const RefList<PlayerData>& players, bool pitchers) {
    RefList<PlayerData> uninjured;
    uninjured.reserve(players.size());
    for (const PlayerRef& player : players) {
        if (player->IsPitcher() == pitchers && !SeasonSimulationStore::GetActiveInjury(player->id))
            uninjured.push_back(player);
    }
    return uninjured;
}

/// How fit an uninjured batter is to play today.
float AvailabilityScore(const PlayerData& batter) {
    return 0.65f * EffectiveCondition(batter) + 25.0f -
           0.35f * SeasonSimulationStore::TrainingFatiguePercent(batter);
}

float OffenseScore(const PlayerData& player) {
    return SeasonSimulationStore::HitterScore(player);
}

float DefenseScore(const PlayerData& player) {
    return MeanRating(player,
                      {&S::defense, &S::throwing, &S::reflexes, &S::agility, &S::judgement});
}

/// A batter whom the coach weighs for several places or slots, with what he weighs in each alike:
/// his `AvailabilityScore`, `OffenseScore` and current overall.
struct Candidate {
    PlayerRef player;
    float availability = 0.0f;
    float offense = 0.0f;
    float overall = 0.0f;
};

Candidate Weigh(const PlayerRef& player) {
    return {.player = player,
            .availability = AvailabilityScore(*player),
            .offense = OffenseScore(*player),
            .overall = player->GetCurrentOverallRating()};
}

/// The better the coach, the less he likes to play anybody out of position.
float LineupFitScore(const Candidate& candidate, std::string_view position, float insight) {
    const PlayerData& player = *candidate.player;
    const bool batsOnly = position == Positions::kDesignatedHitter;
    const float offense = candidate.offense;
    const float ability = batsOnly ? offense : FreshLobbyRuntime::PositionAbility(player, position);
    return 1.05f * ability + (5.0f + 11.0f * insight) * PositionFamiliarity(player, position) +
           0.18f * candidate.availability + (batsOnly ? 0.55f : 0.22f) * offense;
}

float LeadoffScore(const Candidate& batter) {
    const PlayerStats& stats = batter.player->stats;
    return 1.45f * stats.speed + 1.2f * stats.contact + 1.1f * stats.eye + 0.75f * stats.agility +
           0.08f * batter.availability;
}

float ContactScore(const Candidate& batter) {
    const PlayerStats& stats = batter.player->stats;
    return 1.35f * stats.contact + stats.eye + 0.8f * stats.speed + 0.25f * stats.bunt +
           0.08f * batter.availability;
}

float RunProducerScore(const Candidate& batter) {
    const PlayerStats& stats = batter.player->stats;
    return 1.2f * stats.power + stats.contact + 1.05f * stats.clutch + 0.55f * stats.eye +
           0.06f * batter.availability;
}

float CleanupScore(const Candidate& batter) {
    const PlayerStats& stats = batter.player->stats;
    return 1.55f * stats.power + 1.15f * stats.clutch + 0.85f * stats.contact +
           0.4f * stats.pressure + 0.05f * batter.availability;
}

float BalancedScore(const Candidate& batter) {
    return batter.offense + 0.18f * DefenseScore(*batter.player) + 0.1f * batter.availability;
}

float LowerOrderScore(const Candidate& batter) {
    return 0.65f * batter.offense + 0.55f * DefenseScore(*batter.player) +
           0.12f * batter.availability;
}

/// Gives each slot in turn the best batter still left; ties go to the higher overall.
RefList<PlayerData> OrderBattingLineup(std::vector<Candidate> nine) {
    using SlotScore = float (*)(const Candidate&);
    constexpr std::array<SlotScore, kLineupSlots> kSlotScores{
        LeadoffScore,  ContactScore,  RunProducerScore, CleanupScore,   RunProducerScore,
        BalancedScore, BalancedScore, LowerOrderScore,  LowerOrderScore};
    RefList<PlayerData> order;
    order.reserve(nine.size());
    for (const SlotScore score : kSlotScores) {
        if (nine.empty()) break;
        const auto best = MaxElementBy(nine, [&](const Candidate& batter) {
            return std::pair(score(batter), batter.overall);
        });
        order.push_back(best->player);
        nine.erase(best);
    }
    return order;
}

/// The lineup's copy of the player, at the place. A player's record is large, so it is copied
/// into its place at once.
PlayerRef CloneForAiLineup(const PlayerData& source, std::string_view lineupPosition) {
    PlayerRef copy = std::make_shared<PlayerData>(source);
    copy->position = lineupPosition;
    copy->contract.reset();
    return copy;
}

float StarterAbility(const PlayerData& pitcher) {
    return FreshLobbyRuntime::PitcherRoleAbility(pitcher, Positions::kStarter);
}

float StartingPitcherScore(const PlayerData& pitcher, float insight) {
    const float ownRole = pitcher.position == Positions::kStarter ? 10.0f : 0.0f;
    return ownRole + 0.18f * EffectiveCondition(pitcher) +
           36.0f * SeasonSimulationStore::PitcherHealthPercent(pitcher) +
           (0.95f + 0.15f * insight) * StarterAbility(pitcher);
}

/// Who of the candidates can play which place of the field, and how many of the places from one
/// on they can still fill, each man at one place.
class FieldCover {
public:
    static constexpr int kPlaces = Positions::kLineup.size() - 1;

    explicit FieldCover(const RefList<PlayerData>& candidates) {
        ids_.reserve(candidates.size());
        plays_.reserve(candidates.size());
        for (const PlayerRef& player : candidates) {
            ids_.push_back(player->id);
            plays_.push_back(FieldingRules::PlaceMask(*player));
        }
        if (Count(plays_) <= FieldingRules::PlaceCover::kMostMen) cover_.emplace(plays_);
    }

    void Remove(int playerId) {
        const int man = IndexOf(ids_, playerId);
        if (man < 0) return;
        plays_[man] = 0;  // he fills no place
        gone_ |= Bit(man);
    }

    /// How many of the places from `first` on the candidates but `without` can fill.
    int Coverable(int first, int without) const {
        const auto from = static_cast<std::uint8_t>(FieldingRules::kEveryPlace << first);
        const int man = IndexOf(ids_, without);
        return cover_ ? cover_->MostFilled(from, gone_ | Bit(man))
                      : FieldingRules::MostFilled(plays_, from, man);
    }

private:
    static std::uint64_t Bit(int man) {
        return man < 0 || man >= FieldingRules::PlaceCover::kMostMen ? 0 : std::uint64_t{1} << man;
    }

    std::vector<int> ids_;
    std::vector<std::uint8_t> plays_;
    std::optional<FieldingRules::PlaceCover> cover_;  ///< Unless there are too many of them.
    std::uint64_t gone_ = 0;                          ///< The men taken into the nine.
};

}  // namespace

float PositionFamiliarity(const PlayerData& player, std::string_view position) {
    if (position.empty()) return -4.0f;
    if (position == Positions::kDesignatedHitter) return 1.5f;
    if (position == player.position) return 4.0f;
    const int alternative = IndexOf(player.alt_positions, position);
    return alternative < 0 ? -8.0f : 2.5f - alternative;
}

RefList<PlayerData> BuildGameLineup(int teamId, const RefList<PlayerData>& availablePlayers) {
    const float insight = CoachInsight(LineupCoachAbility(teamId));
    const RefList<PlayerData> uninjured = Uninjured(availablePlayers, false);
    // Each candidate is tried at every position, and what he brings is the same at all of them.
    std::vector<Candidate> candidates = Map(uninjured, Weigh);
    FieldCover cover(uninjured);
    int coverable = cover.Coverable(0, -1);
    std::vector<Candidate> nine;
    nine.reserve(Positions::kLineup.size());
    for (int place = 0; place < Count(Positions::kLineup); ++place) {
        if (candidates.empty()) break;
        const std::string_view position = Positions::kLineup[place];
        // The coach's choice, as long as it leaves as many of the places still to fill to men
        // who can play them: nobody plays out of position while a man who can sits.
        const auto fitScore = [&](const Candidate& candidate) {
            return std::pair(LineupFitScore(candidate, position, insight), candidate.overall);
        };
        int left = 0;  // how many of the places after this one the rest can fill
        const auto keepsCover = [&](const Candidate& candidate) {
            const bool fits = place >= FieldCover::kPlaces || CanField(*candidate.player, position);
            left = cover.Coverable(place + 1, candidate.player->id);
            return left + (fits ? 1 : 0) >= coverable;
        };
        auto best = MaxElementBy(candidates, fitScore);
        if (!keepsCover(*best)) {
            const std::vector<Candidate> ranked = SortedByDescending(candidates, fitScore);
            const auto keeps = std::ranges::find_if(ranked, keepsCover);
            if (keeps == ranked.end())
                left = cover.Coverable(place + 1, best->player->id);
            else
                best = std::ranges::find(candidates, keeps->player, &Candidate::player);
        }
        coverable = left;
        cover.Remove(best->player->id);
        // The copy's overall is worked out afresh, for the place where he plays.
        Candidate& taken = nine.emplace_back(*best);
        taken.player = CloneForAiLineup(*best->player, position);
        taken.overall = taken.player->GetCurrentOverallRating();
        candidates.erase(best);
    }
    return OrderBattingLineup(std::move(nine));
}

RefList<PlayerData> BuildPitcherRotation(int teamId, const RefList<PlayerData>& availablePlayers) {
    const int pitchingCoach = BestAbility(
        teamId, {StaffRoles::kPitchingCoach, StaffRoles::kBullpenCoach, StaffRoles::kBatteryCoach});
    const float insight =
        CoachInsight(RoundToInt((LineupCoachAbility(teamId) + pitchingCoach) / 2.0f));
    const auto merit = [&](const PlayerRef& pitcher) {
        return std::pair(StartingPitcherScore(*pitcher, insight), StarterAbility(*pitcher));
    };
    return Take(SortedByDescending(Uninjured(availablePlayers, true), merit), kRotationSlots);
}

PlayerRef PickStartingPitcher(int teamId, const RefList<PlayerData>& availablePlayers,
                              int rotationIndex) {
    const RefList<PlayerData> rotation = BuildPitcherRotation(teamId, availablePlayers);
    return rotation.empty() ? nullptr : rotation[std::abs(rotationIndex % Count(rotation))];
}

}  // namespace HeadCoachAIService
