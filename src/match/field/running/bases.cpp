/*
 * Keeps the runners between plays, hands them to a play as a list with the lead runner first, and
 * sorts them onto separate bases afterwards. TakeRunnersOffBases builds that order, and
 * SendRunnersToOwnBases relies on it.
 */
#include "match/field/running/bases.h"

#include <algorithm>

namespace {

/// The first base that leaves a base of his own to everybody behind the runner.
int LowestPossibleBase(const RunnerList& runners, const RunnerAgent& runner) {
    // Counting from the rear, each runner still in needs a base above the last one. With the
    // batter and a man from first both in, the batter needs first and the other can go no lower
    // than second; with the batter out, he may go back to first.
    int base = Base::kBattersBox;
    for (auto other = runners.rbegin(); other != runners.rend(); ++other) {
        if (!other->IsOut() && other->StartBase() <= runner.StartBase()) {
            base = std::max(base + 1, other->StartBase());
        }
    }
    return base;
}

}  // namespace

OccupiedBases BaseRunners::Occupied() const {
    return {runners_[0].has_value(), runners_[1].has_value(), runners_[2].has_value()};
}

int BaseRunners::Count() const {
    return static_cast<int>(std::ranges::count(Occupied(), true));
}

std::optional<int> BaseRunners::LeadOccupiedBaseIndex() const {
    for (const int base : kLeadFirst) {
        if (runners_[base]) {
            return base;
        }
    }
    return std::nullopt;
}

std::optional<int> BaseRunners::LeadStealCandidateBaseIndex() const {
    for (const int base : {Base::kSecond, Base::kFirst}) {
        if (runners_[base] && !runners_[base + 1]) {
            return base;
        }
    }
    return std::nullopt;
}

void BaseRunners::ReplaceRunner(const PlayerRef& player, const PlayerRef& replacement) {
    for (std::optional<Runner>& runner : runners_) {
        if (runner && runner->player->id == player->id) {
            runner->player = replacement;
        }
    }
}

RunnerList BaseRunners::TakeRunnersOffBases() {
    const OccupiedBases occupied = Occupied();
    // With first and third occupied, second is the first open base, so only the runner on first is
    // forced. With the bases full the search runs off the end and gives 3, which marks them all.
    const auto firstOpenBase = std::ranges::find(occupied, false) - occupied.begin();
    RunnerList runners;
    for (const int base : kLeadFirst) {
        if (runners_[base]) {
            RunnerAgent& runner = runners.emplace_back(*runners_[base], base);
            if (base < firstOpenBase) {
                runner.MarkForcedAdvance();
            }
        }
    }
    Clear();
    return runners;
}

void SendRunnersToOwnBases(RunnerList& runners) {
    int highestFreeBase = Base::kHome;
    for (RunnerAgent& runner : runners) {
        // A runner who is home stays there only while nobody ahead of him was stopped short of it;
        // otherwise he is brought back.
        if (runner.IsOut() || (runner.IsHome() && highestFreeBase == Base::kHome)) {
            continue;
        }
        const int base = std::max(std::min(runner.TargetBase(), highestFreeBase),
                                  LowestPossibleBase(runners, runner));
        if (base > runner.CurrentBase()) {
            runner.SetAdvanceRoute(base);
        } else if (IsRunnerOnBag(runner, base) && base == runner.CurrentBase()) {
            runner.HoldAtCurrentBase();
        } else {
            runner.ReturnToBase(base);
        }
        highestFreeBase = base == Base::kHome ? Base::kHome : base - 1;
    }
}
