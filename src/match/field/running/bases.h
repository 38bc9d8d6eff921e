#pragma once

#include "match/field/running/runner_agent.h"

#include <array>
#include <optional>

/// Whether first, second and third are occupied.
using OccupiedBases = std::array<bool, 3>;

/// Who is on base between plays.
class BaseRunners {
public:
    static constexpr std::array<int, 3> kLeadFirst = {Base::kThird, Base::kSecond, Base::kFirst};

    std::optional<Runner>& operator[](int base) { return runners_[base]; }
    const std::optional<Runner>& operator[](int base) const { return runners_[base]; }

    /// The player on a base, or null.
    PlayerRef PlayerOn(int base) const { return runners_[base] ? runners_[base]->player : nullptr; }

    OccupiedBases Occupied() const;
    int Count() const;

    /// The highest occupied base.
    std::optional<int> LeadOccupiedBaseIndex() const;

    /// The base of the runner who can steal, or go on a hit-and-run. Nobody steals home.
    std::optional<int> LeadStealCandidateBaseIndex() const;

    /// Lets the replacement run for the player, wherever he stands.
    void ReplaceRunner(const PlayerRef& player, const PlayerRef& replacement);

    /// Empties the bases for a play, marking the runners whom the batter forces on.
    RunnerList TakeRunnersOffBases();

    void Clear() { runners_ = {}; }

private:
    std::array<std::optional<Runner>, 3> runners_;
};

/// Gives each runner who is not out a base of his own, as near his target as the others allow:
/// the lead runner chooses first, but makes room for all who are forced on behind him.
void SendRunnersToOwnBases(RunnerList& runners);
