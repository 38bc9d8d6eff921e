#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/ref.h"
#include "season/records/award_records.h"
#include "season/records/coach_market_records.h"
#include "season/records/draft_records.h"
#include "season/records/front_office_records.h"
#include "season/records/game_records.h"
#include "season/records/health_records.h"
#include "season/records/history_records.h"
#include "season/records/postseason_records.h"
#include "season/records/retirement_records.h"
#include "season/records/season_records.h"
#include "season/records/training_records.h"

/// The whole saved season. The order of the fields is the order of the keys in a save.
struct SeasonState {
    int dayIndex = 0;  ///< Days since the base date.
    int minuteOfDay = 8 * 60;

    RefList<TeamSeasonRecord> teams;
    RefList<PlayerSeasonRecord> players;
    std::vector<std::string> playedKeys;  ///< One `GameKey` for each recorded game.
    RefList<GameResultRecord> results;
    RefList<PlayerAvailabilityLock> playerLocks;  ///< At most one for each player.
    RefList<PostseasonSeriesState> postseasonSeries;
    RefList<MedicalSnapshot> medicalSnapshots;  ///< Newest first.
    RefList<PlayerInjuryRecord> injuries;
    RefList<PlayerTrainingRecord> training;
    RefList<TeamTrainingSetting> teamTrainingSettings;
    RefList<TeamFinanceRecord> teamFinances;
    RefList<TrainingReportRecord> trainingReports;
    RefList<MedicalReportRecord> medicalReports;                    ///< Newest first.
    RefList<RetirementAnnouncementRecord> retirementAnnouncements;  ///< Newest first.
    RefList<RetirementReportRecord> retirementReports;              ///< Newest first.
    RefList<DraftProspectRecord> draftProspects;
    RefList<DraftPickRecord> draftPicks;
    RefList<DraftPendingPickRecord> draftPendingPicks;
    RefList<DraftPickOwnershipRecord> draftPickOwnership;
    RefList<DraftReportRecord> draftReports;            ///< Newest first.
    RefList<FrontOfficeOfferRecord> frontOfficeOffers;  ///< Offers in front, the ledger behind.
    RefList<SeasonHistoryRecord> seasonHistory;
    RefList<PlayerSeasonArchiveRecord> playerSeasonHistory;
    RefList<SeasonMilestoneRecord> seasonMilestones;  ///< Newest first.
    RefList<GoldenGloveSeasonRecord> goldenGloveSeasons;
    RefList<PitcherUsageRecord> pitcherUsage;
    RefList<CoachJobAdvertisementRecord> coachJobAdvertisements;  ///< Newest first.
    RefList<CoachContractOfferRecord> coachContractOffers;
    RefList<CoachMarketEventRecord> coachMarketEvents;  ///< Newest first.

    // The years in which each yearly step has run, so that none runs twice however the clock moves.
    std::vector<int> processedSeasonLifecycleYears;
    std::vector<std::string> processedBackgroundLeagueYears;
    std::vector<int> processedRetirementAnnouncementYears;
    std::vector<int> processedDraftPoolYears;
    std::vector<int> processedDraftYears;
    std::vector<int> completedDraftYears;

    // The last number used in each kind of report id.
    int trainingReportSequence = 0;
    int medicalReportSequence = 0;
    int retirementReportSequence = 0;
    int draftReportSequence = 0;
    int coachMarketSequence = 0;

    std::string managerCareerStartDateKey = "20260320";

    /// Not saved. Counts the changes to the offer log, the offers in front of `frontOfficeOffers`;
    /// only the log's own functions move it, and a new season starts it afresh.
    std::uint64_t offerLogRevision = 0;
};
BOOST_DESCRIBE_STRUCT(
    SeasonState, (),
    (dayIndex, minuteOfDay, teams, players, playedKeys, results, playerLocks, postseasonSeries,
     medicalSnapshots, injuries, training, teamTrainingSettings, teamFinances, trainingReports,
     medicalReports, retirementAnnouncements, retirementReports, draftProspects, draftPicks,
     draftPendingPicks, draftPickOwnership, draftReports, frontOfficeOffers, seasonHistory,
     playerSeasonHistory, seasonMilestones, goldenGloveSeasons, pitcherUsage,
     coachJobAdvertisements, coachContractOffers, coachMarketEvents, processedSeasonLifecycleYears,
     processedBackgroundLeagueYears, processedRetirementAnnouncementYears, processedDraftPoolYears,
     processedDraftYears, completedDraftYears, trainingReportSequence, medicalReportSequence,
     retirementReportSequence, draftReportSequence, coachMarketSequence, managerCareerStartDateKey))

namespace SeasonSimulationStore {

/// The running season. Its lists may be changed freely: the indexes over them notice.
SeasonState& State();

namespace detail {
inline int generation = 1;
}  // namespace detail

/// Changes whenever the season is replaced by a load or a new career. A cache keeps the number
/// that it was filled under and starts afresh when that differs. Read inline: the indexes over the
/// season ask millions of times a season.
inline int StateGeneration() {
    return detail::generation;
}

/// Puts another season in the place of the running one.
void ReplaceState(SeasonState replacement);

/// Starts an empty season on the base date.
void ResetForNewCareer();

/// Marks the career as changed, so that an auto-save may follow. Writes no file.
void Save();

}  // namespace SeasonSimulationStore
