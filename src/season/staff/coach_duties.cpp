/*
 * Keeps the set of duties the staff decide and answers, for a club and a duty, whether the staff
 * or the manager decide. The set is shared by the whole program, and readers reach it through
 * EnsureDefaults, which fills an empty set from kAllDuties. RestoreDelegatedKeys writes it
 * directly, so a save without known keys leaves it empty and the defaults come in at the next
 * read.
 */
#include "season/staff/coach_duties.h"

#include <algorithm>
#include <functional>
#include <set>

#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/game_state_changes.h"
#include "data/records/roster_levels.h"

namespace CoachDutyService {
namespace {

using DutyKeys = std::set<std::string, std::less<>>;

DutyKeys delegatedDutyKeys;

/// The delegated keys, which are never seen empty.
DutyKeys& EnsureDefaults() {
    if (delegatedDutyKeys.empty()) {
        for (const CoachDuty& duty : kAllDuties) {
            if (duty.delegatedByDefault) {
                delegatedDutyKeys.emplace(duty.key);
            }
        }
    }
    return delegatedDutyKeys;
}

/// Read without a lowered copy, and the levels as saved at once: every player's training day asks.
bool TrainsWithFutures(std::string_view rosterLevel) {
    constexpr std::string_view kFirstTeam = RosterLevels::kFirstTeam;
    constexpr std::string_view kSecondTeam = RosterLevels::kSecondTeam;
    constexpr std::string_view kProspect = RosterLevels::kProspect;
    if (rosterLevel == kFirstTeam) return false;
    if (rosterLevel == kSecondTeam || rosterLevel == kProspect) return true;
    // Other spellings land here: case is ignored, and a "2" anywhere in the level is enough. A
    // level that matches none of these trains with the first team.
    return EqualsIgnoreCase(rosterLevel, kSecondTeam) || EqualsIgnoreCase(rosterLevel, kProspect) ||
           ContainsIgnoreCase(rosterLevel, "future") || ContainsText(rosterLevel, "2");
}

}  // namespace

bool IsDelegated(std::string_view key) {
    return EnsureDefaults().contains(key);
}

void SetDelegated(std::string_view key, bool delegated) {
    if (key.empty()) {
        return;
    }
    // The defaults must be in place before the change. On a set still empty, taking back one duty
    // would erase nothing, and the next read would bring that duty back with the rest.
    DutyKeys& keys = EnsureDefaults();
    if (delegated) {
        keys.emplace(key);
    } else {
        keys.erase(std::string(key));
    }
    GameSaveService::NotifyGameStateChanged();
}

int DelegatedCount() {
    return static_cast<int>(EnsureDefaults().size());
}

// With the six defaults delegated, 14 - 6 leaves the manager 8.
int DirectCount() {
    return std::max(static_cast<int>(kAllDuties.size()) - DelegatedCount(), 0);
}

std::string DutyOwnerLabel(std::string_view key) {
    return IsDelegated(key) ? "코치진" : "감독";
}

bool CanCoachAutoManage(int teamId, std::string_view key) {
    return IsComputerClub(teamId) || IsDelegated(key);
}

bool IsComputerClub(int teamId) {
    return teamId > 0 && teamId != FrontOfficeDataAccess::SelectedTeamId();
}

// An injury outranks the roster level, so an injured player of either squad falls under the rehab
// duty.
std::string_view TrainingDutyKey(const PlayerData& player, bool injured) {
    if (injured) {
        return duty_key::kTrainingRehab;
    }
    return TrainsWithFutures(player.roster_level) ? duty_key::kTrainingFutures
                                                  : duty_key::kTrainingFirst;
}

std::vector<std::string> DelegatedKeys() {
    const DutyKeys& keys = EnsureDefaults();
    return {keys.begin(), keys.end()};
}

void RestoreDelegatedKeys(const std::vector<std::string>& keys) {
    delegatedDutyKeys.clear();
    for (const std::string& key : keys) {
        if (std::ranges::find(kAllDuties, key, &CoachDuty::key) != kAllDuties.end()) {
            delegatedDutyKeys.insert(key);
        }
    }
}

}  // namespace CoachDutyService
