#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "data/records/player_data.h"

/// A player's word that he will retire after the season of `year`.
struct RetirementAnnouncementRecord {
    std::string id;
    std::string dateKey;
    int year = 0;
    int teamId = 0;
    int playerId = 0;
    std::string playerName;
    std::string title;
    std::string body;
    std::string category;
    int age = 0;
    std::string position;
    int overall = 0;
    std::string reason;
    bool selectedTeam = false;  ///< He plays for the user's club.
    bool star = false;
    bool finalized = false;  ///< The retirement has taken place.
};
BOOST_DESCRIBE_STRUCT(RetirementAnnouncementRecord, (),
                      (id, dateKey, year, teamId, playerId, playerName, title, body, category, age,
                       position, overall, reason, selectedTeam, star, finalized))

/// The report of a retirement. A player counts as retired while he has one.
struct RetirementReportRecord {
    std::string id;
    std::string dateKey;
    int teamId = 0;
    int playerId = 0;
    std::string playerName;
    std::string title;
    std::string body;
    std::string category;
    int age = 0;
    std::string position;
    int overall = 0;
    std::string reason;
    bool selectedTeam = false;  ///< He played for the user's club.
    bool star = false;
};
BOOST_DESCRIBE_STRUCT(RetirementReportRecord, (),
                      (id, dateKey, teamId, playerId, playerName, title, body, category, age,
                       position, overall, reason, selectedTeam, star))

/// The outcome of judging whether a player retires.
struct RetirementCandidate {
    PlayerRef player;
    float score = 0.0f;
    bool shouldRetire = false;
    bool force = false;       ///< His age or ability leaves no choice.
    std::string_view reason;  ///< One of the fixed reasons, which outlive the candidate.
};
