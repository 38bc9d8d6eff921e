#pragma once

#include <string>

#include <boost/describe/class.hpp>

/// Where a player's daily training stands.
struct PlayerTrainingRecord {
    int playerId = 0;
    int teamId = 0;
    std::string focusStat;
    float progress = 0.0f;  ///< Toward the next point of the focus attribute.
    float fatigue = 0.0f;   ///< From 0 to 100.
    std::string lastProcessedDateKey;
    std::string restUntilDateKey;
    std::string lastImprovedStat;
    std::string lastDeclinedStat;
    std::string lastChangeDateKey;
    int daysOnFocus = 0;
    float intensity = 1.0f;  ///< From 0 (rest) to 1.5.
    int assignedCoachId = 0;
    int assignedMedicalCoachId = 0;
    std::string lastAiDateKey;
    std::string aiDecision;
    std::string lastAiReportDateKey;
};
BOOST_DESCRIBE_STRUCT(PlayerTrainingRecord, (),
                      (playerId, teamId, focusStat, progress, fatigue, lastProcessedDateKey,
                       restUntilDateKey, lastImprovedStat, lastDeclinedStat, lastChangeDateKey,
                       daysOnFocus, intensity, assignedCoachId, assignedMedicalCoachId,
                       lastAiDateKey, aiDecision, lastAiReportDateKey))

/// How a club trains.
struct TeamTrainingSetting {
    int teamId = 0;
    int balanceIndex = 2;    ///< From 0 (defence first) to 4 (offence first).
    int intensityIndex = 2;  ///< From 0 (very low) to 4 (very high).
};
BOOST_DESCRIBE_STRUCT(TeamTrainingSetting, (), (teamId, balanceIndex, intensityIndex))

/// What a training report tells, as it is saved.
namespace training_report_kind {
inline constexpr char kRequested[] = "requested";  ///< Asked for by the manager.
inline constexpr char kGrowth[] = "growth";        ///< His focus rose that day.
inline constexpr char kDecline[] = "decline";      ///< An attribute fell that day.
inline constexpr char kFatigue[] = "fatigue";      ///< His training has worn him down.
inline constexpr char kCheck[] = "check";          ///< A routine look at his training.
}  // namespace training_report_kind

/// A coach's report on one player's training.
struct TrainingReportRecord {
    std::string id;
    std::string dateKey;
    int teamId = 0;
    int playerId = 0;
    std::string title;
    std::string body;
    std::string category;
    std::string
        kind;  ///< One of `training_report_kind`; empty in careers saved before it was kept.
};
BOOST_DESCRIBE_STRUCT(TrainingReportRecord, (),
                      (id, dateKey, teamId, playerId, title, body, category, kind))
