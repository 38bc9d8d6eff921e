#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "data/records/player_data.h"

/// A prospect in one year's draft pool.
struct DraftProspectRecord {
    int year = 0;
    PlayerRef player;  ///< Never missing: a loaded season drops a prospect without one.
    std::string source;
    std::string archetype;
    int projectedRound = 0;
    int potentialHint = 0;
    bool drafted = false;
    int draftedTeamId = 0;
    int draftedRound = 0;
    int draftedPick = 0;
};
BOOST_DESCRIBE_STRUCT(DraftProspectRecord, (),
                      (year, player, source, archetype, projectedRound, potentialHint, drafted,
                       draftedTeamId, draftedRound, draftedPick))

/// A pick that has been made.
struct DraftPickRecord {
    int year = 0;
    int round = 0;
    int pick = 0;  ///< The overall number.
    int originalTeamId = 0;
    int teamId = 0;
    int playerId = 0;
    std::string playerName;
    std::string position;
    int age = 0;
    int overall = 0;
    int potentialHint = 0;
    std::string source;
    std::string archetype;
};
BOOST_DESCRIBE_STRUCT(DraftPickRecord, (),
                      (year, round, pick, originalTeamId, teamId, playerId, playerName, position,
                       age, overall, potentialHint, source, archetype))

/// A pick of the user's club that waits for his decision.
struct DraftPendingPickRecord {
    int year = 0;
    int round = 0;
    int pick = 0;
    int originalTeamId = 0;
    int teamId = 0;
    bool completed = false;
};
BOOST_DESCRIBE_STRUCT(DraftPendingPickRecord, (),
                      (year, round, pick, originalTeamId, teamId, completed))

/// Who holds a club's pick of one year and round.
struct DraftPickOwnershipRecord {
    int year = 0;
    int round = 0;
    int originalTeamId = 0;
    int ownerTeamId = 0;
    bool used = false;
};
BOOST_DESCRIBE_STRUCT(DraftPickOwnershipRecord, (),
                      (year, round, originalTeamId, ownerTeamId, used))

/// A news item or scouting report on the draft.
struct DraftReportRecord {
    std::string id;
    std::string dateKey;
    int year = 0;
    int teamId = 0;
    int playerId = 0;
    std::string title;
    std::string body;
    std::string category;
    int round = 0;
    int pick = 0;
    bool selectedTeam = false;  ///< It concerns the user's club.
    bool headline = false;
};
BOOST_DESCRIBE_STRUCT(DraftReportRecord, (),
                      (id, dateKey, year, teamId, playerId, title, body, category, round, pick,
                       selectedTeam, headline))

/// Whose turn it is in the draft.
struct DraftTurnState {
    int year = 0;
    int round = 0;
    int pick = 0;
    int originalTeamId = 0;
    int teamId = 0;
    bool isUserPick = false;
    bool isComplete = false;
    std::string teamName;
    std::string originalTeamName;
};

/// A pick that a club can offer in a trade.
struct DraftPickAsset {
    int year = 0;
    int round = 0;
    int originalTeamId = 0;
    int ownerTeamId = 0;
    int overallPick = 0;  ///< Negative while the order is not fixed.
    std::string label;
};
