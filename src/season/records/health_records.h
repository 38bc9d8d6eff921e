#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace lock_reason {
inline constexpr char kTrade[] = "Trade";
inline constexpr char kMedicalObservation[] = "MedicalObservation";
}  // namespace lock_reason

/// Bars a player from playing until the unlock date.
struct PlayerAvailabilityLock {
    int playerId = 0;
    std::string unlockDateKey;
    std::string reason;
};
BOOST_DESCRIBE_STRUCT(PlayerAvailabilityLock, (), (playerId, unlockDateKey, reason))

namespace injury_severity {
inline constexpr char kMinor[] = "경미";
inline constexpr char kModerate[] = "중간";
inline constexpr char kSevere[] = "심각";
}  // namespace injury_severity

/// An injury. It is active until the return date, on which the player is healthy again.
struct PlayerInjuryRecord {
    int playerId = 0;
    int teamId = 0;
    std::string startDateKey;
    std::string returnDateKey;
    std::string injuryName;
    std::string severity;
    int daysOut = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerInjuryRecord, (),
                      (playerId, teamId, startDateKey, returnDateKey, injuryName, severity,
                       daysOut))

/// A club's medical count on one day.
struct MedicalSnapshot {
    std::string dateKey;
    int teamId = 0;
    int injuredCount = 0;
    int highRiskCount = 0;
};
BOOST_DESCRIBE_STRUCT(MedicalSnapshot, (), (dateKey, teamId, injuredCount, highRiskCount))

/// A report by a club's medical staff on one player.
struct MedicalReportRecord {
    std::string id;
    std::string dateKey;
    int teamId = 0;
    int playerId = 0;
    std::string title;
    std::string body;
    std::string category;
    int riskScore = 0;
};
BOOST_DESCRIBE_STRUCT(MedicalReportRecord, (),
                      (id, dateKey, teamId, playerId, title, body, category, riskScore))

/// The last three days on which a pitcher appeared.
struct PitcherUsageRecord {
    int playerId = 0;
    std::string latestDateKey;
    int latestOuts = 0;
    int latestEarnedRuns = 0;
    bool latestHasResult = false;
    std::string previousDateKey;
    int previousOuts = 0;
    int previousEarnedRuns = 0;
    bool previousHasResult = false;
    std::string thirdDateKey;
    int thirdOuts = 0;
    int thirdEarnedRuns = 0;
    bool thirdHasResult = false;
    int consecutiveDays = 0;  ///< Days in a row that he pitched, ending on the latest.
};
BOOST_DESCRIBE_STRUCT(PitcherUsageRecord, (),
                      (playerId, latestDateKey, latestOuts, latestEarnedRuns, latestHasResult,
                       previousDateKey, previousOuts, previousEarnedRuns, previousHasResult,
                       thirdDateKey, thirdOuts, thirdEarnedRuns, thirdHasResult, consecutiveDays))
