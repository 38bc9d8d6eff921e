#include "engine/lineup/head_coach.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <unordered_map>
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
    return Filter(players, [=](const PlayerRef& player) {
        return player->IsPitcher() == pitchers &&
               !SeasonSimulationStore::GetActiveInjury(player->id);
    });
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

/// The better the coach, the less he likes to play anybody out of position. `availability` is the
/// player's `AvailabilityScore`.
float LineupFitScore(const PlayerData& player, std::string_view position, float insight,
                     float availability) {
    const bool batsOnly = position == Positions::kDesignatedHitter;
    const float offense = OffenseScore(player);
    const float ability = batsOnly ? offense : FreshLobbyRuntime::PositionAbility(player, position);
    return 1.05f * ability + (5.0f + 11.0f * insight) * PositionFamiliarity(player, position) +
           0.18f * availability + (batsOnly ? 0.55f : 0.22f) * offense;
}

float LeadoffScore(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    return 1.45f * stats.speed + 1.2f * stats.contact + 1.1f * stats.eye + 0.75f * stats.agility +
           0.08f * AvailabilityScore(player);
}

float ContactScore(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    return 1.35f * stats.contact + stats.eye + 0.8f * stats.speed + 0.25f * stats.bunt +
           0.08f * AvailabilityScore(player);
}

float RunProducerScore(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    return 1.2f * stats.power + stats.contact + 1.05f * stats.clutch + 0.55f * stats.eye +
           0.06f * AvailabilityScore(player);
}

float CleanupScore(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    return 1.55f * stats.power + 1.15f * stats.clutch + 0.85f * stats.contact +
           0.4f * stats.pressure + 0.05f * AvailabilityScore(player);
}

float BalancedScore(const PlayerData& player) {
    return OffenseScore(player) + 0.18f * DefenseScore(player) + 0.1f * AvailabilityScore(player);
}

float LowerOrderScore(const PlayerData& player) {
    return 0.65f * OffenseScore(player) + 0.55f * DefenseScore(player) +
           0.12f * AvailabilityScore(player);
}

RefList<PlayerData> OrderBattingLineup(RefList<PlayerData> players) {
    return OrderBySlotScores(std::move(players), {LeadoffScore, ContactScore, RunProducerScore,
                                                  CleanupScore, RunProducerScore, BalancedScore,
                                                  BalancedScore, LowerOrderScore, LowerOrderScore});
}

PlayerRef CloneForAiLineup(const PlayerData& source, std::string_view lineupPosition) {
    PlayerRef copy = MakeRef(source);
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
    RefList<PlayerData> candidates = Uninjured(availablePlayers, false);
    // Each candidate is tried at every position, and his fitness is the same at all of them.
    std::unordered_map<int, float> availability;
    for (const PlayerRef& player : candidates)
        availability.try_emplace(player->id, AvailabilityScore(*player));
    FieldCover cover(candidates);
    int coverable = cover.Coverable(0, -1);
    RefList<PlayerData> nine;
    for (int place = 0; place < Count(Positions::kLineup); ++place) {
        if (candidates.empty()) break;
        const std::string_view position = Positions::kLineup[place];
        // The coach's choice, as long as it leaves as many of the places still to fill to men
        // who can play them: nobody plays out of position while a man who can sits.
        const auto fitScore = [&](const PlayerRef& player) {
            return std::pair(
                LineupFitScore(*player, position, insight, availability.at(player->id)),
                player->GetCurrentOverallRating());
        };
        int left = 0;  // how many of the places after this one the rest can fill
        const auto keepsCover = [&](const PlayerRef& player) {
            const bool fits = place >= FieldCover::kPlaces || CanField(*player, position);
            left = cover.Coverable(place + 1, player->id);
            return left + (fits ? 1 : 0) >= coverable;
        };
        PlayerRef best = MaxBy(candidates, fitScore);
        if (!keepsCover(best)) {
            const RefList<PlayerData> ranked = SortedByDescending(candidates, fitScore);
            const auto keeps = std::ranges::find_if(ranked, keepsCover);
            if (keeps == ranked.end())
                left = cover.Coverable(place + 1, best->id);
            else
                best = *keeps;
        }
        coverable = left;
        cover.Remove(best->id);
        candidates.erase(std::ranges::find(candidates, best));
        nine.push_back(CloneForAiLineup(*best, position));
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
