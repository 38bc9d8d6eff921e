#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/records/player_data.h"
#include "data/records/staff_data.h"
#include "office/clubhouse/injury_risk.h"
#include "season/records/health_records.h"

/// An injured player.
struct Patient {
    PlayerRef player;
    Ref<PlayerInjuryRecord> injury;
    int daysLeft = 0;  ///< At least 1: an injury ends on its return date.

    bool IsDueBackSoon() const { return daysLeft <= 10; }
};

/// How many were injured at each of a club's last snapshots, oldest first.
using InjuryTrend = std::array<int, 7>;

/// The first team as the medical centre sums it up.
struct MedicalOverview {
    std::vector<Patient> injured;       ///< In the order of the club's list.
    std::vector<Patient> returning;     ///< The three who are due back first.
    std::vector<PlayerRisk> watchList;  ///< The five fit players most at risk, if it is not low.
    int highRiskCount = 0;
    InjuryTrend trend{};
};

namespace FreshLobbyRuntime {

/// Also records the counts as the club's snapshot of today, with which the trend ends.
MedicalOverview ReviewMedicalState();

/// The staff member best suited to nurse a player back, or null.
StaffRef MedicalRehabCoach(int teamId);

/// His name, his role and how good he is at it.
std::string MedicalStaffText(const StaffRef& member);

std::string MedicalIssueText(const Patient& patient);
std::string MedicalReturnText(const Patient& patient);
std::string MedicalReturnDetailText(const Patient& patient);

/// Three lines: the stage of his recovery, what to spare him, and who sees to it.
std::string MedicalRecoveryPlan(const Patient& patient, const StaffRef& rehabCoach);

}  // namespace FreshLobbyRuntime
