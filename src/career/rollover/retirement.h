#pragma once

#include <string>

#include "core/date_time.h"
#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/retirement_records.h"

/// Announcing a retirement in July, and carrying it out when the season is over.
namespace SeasonSimulationStore {

/// Once a year, has the players who are sure to retire say so: two to a club, and all who must.
void ProcessRetirementAnnouncements(int year, DateTime date);

/// Stores the candidate's announcement unless he has made one that year.
void AddRetirementAnnouncement(const RetirementCandidate& candidate, int year, DateTime date);

/// Whether the player has announced a retirement that is still to come.
bool IsRetirementAnnounced(int playerId);

/// Two lines on the player's coming retirement; empty when he has announced none.
std::string RetirementAnnouncementStatusText(int playerId);

/// The newest announcements, stars first within a day; never fewer than one if any exist.
RefList<RetirementAnnouncementRecord> RecentRetirementAnnouncements(int count);

/// Retires all who must or have said so, and those who wish to while their club can spare them.
void ProcessSeasonEndRetirements(int year, DateTime seasonEndDate);

/// The newest reports, stars first within a day; never fewer than one if any exist.
RefList<RetirementReportRecord> RecentRetirementReports(int count);

}  // namespace SeasonSimulationStore
