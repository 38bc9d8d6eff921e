#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "season/records/season_records.h"

/// One row of a league table.
struct TeamSeasonSnapshot {
    int teamId = 0;
    int rank = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int runsFor = 0;
    int runsAgainst = 0;
    int errors = 0;
};
BOOST_DESCRIBE_STRUCT(TeamSeasonSnapshot, (),
                      (teamId, rank, wins, draws, losses, runsFor, runsAgainst, errors))

/// How a season ended. A champion's id is 0 until the title is decided.
struct SeasonHistoryRecord {
    int year = 0;
    int managerTeamId = 0;
    int regularSeasonChampionTeamId = 0;
    int koreanSeriesChampionTeamId = 0;
    std::string regularSeasonCompletedDateKey;
    std::string koreanSeriesCompletedDateKey;
    std::vector<TeamSeasonSnapshot> standings;  ///< The final table, in rank order.
    /// The season's last day as the close found it, draws' extra days included. Empty until the
    /// close: the live series state that counts those days is cleared with it.
    std::string closedSeasonEndDateKey;
};
BOOST_DESCRIBE_STRUCT(SeasonHistoryRecord, (),
                      (year, managerTeamId, regularSeasonChampionTeamId, koreanSeriesChampionTeamId,
                       regularSeasonCompletedDateKey, koreanSeriesCompletedDateKey, standings,
                       closedSeasonEndDateKey))

/// One finished season of one player, under the club and name that he had then.
struct PlayerSeasonArchiveRecord {
    int year = 0;
    int playerId = 0;
    int teamId = 0;
    std::string playerName;
    int age = 0;
    std::string position;
    PlayerSeasonRecord record;
};
BOOST_DESCRIBE_STRUCT(PlayerSeasonArchiveRecord, (),
                      (year, playerId, teamId, playerName, age, position, record))

namespace milestone_kind {
inline constexpr char kRegularChampion[] = "regular-champion";
inline constexpr char kKoreanSeriesChampion[] = "korean-series-champion";
inline constexpr char kIntegratedTitle[] = "integrated-title";
inline constexpr char kPostseasonAdvance[] = "postseason-advance";
inline constexpr char kManagerReview[] = "manager-review";
inline constexpr char kManagerJobOffer[] = "manager-job-offer";
inline constexpr char kMvp[] = "regular-season-mvp";
inline constexpr char kRookie[] = "rookie-of-year";
}  // namespace milestone_kind

namespace milestone_category {
inline constexpr char kTitle[] = "우승";
inline constexpr char kPostseason[] = "포스트시즌";
inline constexpr char kManager[] = "감독";
inline constexpr char kAwards[] = "시상식";
}  // namespace milestone_category

/// An entry of the milestone feed: a title, a won series, an award or a board decision.
struct SeasonMilestoneRecord {
    std::string id;
    std::string dateKey;
    int year = 0;
    int teamId = 0;
    std::string kind;
    std::string title;
    std::string body;
    std::string category;
    bool headline = false;  ///< Listed first within its date.
};
BOOST_DESCRIBE_STRUCT(SeasonMilestoneRecord, (),
                      (id, dateKey, year, teamId, kind, title, body, category, headline))
