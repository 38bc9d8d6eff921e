#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace tenure_end {
inline constexpr char kAcceptedOffer[] = "accepted-offer";
inline constexpr char kFired[] = "fired";
}  // namespace tenure_end

/// The manager's time at one club. It is open while it has no end date.
struct TenureRecord {
    int teamId = 0;
    std::string startDateKey;
    std::string endDateKey;
    std::string endReason;
};
BOOST_DESCRIBE_STRUCT(TenureRecord, (), (teamId, startDateKey, endDateKey, endReason))

namespace review_result {
inline constexpr char kFired[] = "fired";
inline constexpr char kRetained[] = "retained";
inline constexpr char kRenewed[] = "renewed";
}  // namespace review_result

/// The board's verdict on one season, with confidence and reputation as they stood afterwards.
struct SeasonEvaluation {
    int year = 0;
    int teamId = 0;
    int rank = 0;
    int wins = 0;
    int losses = 0;
    int confidence = 0;
    int reputation = 0;
    std::string result;
};
BOOST_DESCRIBE_STRUCT(SeasonEvaluation, (),
                      (year, teamId, rank, wins, losses, confidence, reputation, result))

namespace job_offer_status {
inline constexpr char kPending[] = "pending";
inline constexpr char kAccepted[] = "accepted";
inline constexpr char kDeclined[] = "declined";
}  // namespace job_offer_status

/// Another club's offer to the manager.
struct JobOffer {
    std::string id;
    int year = 0;
    int teamId = 0;
    int contractYears = 0;
    int annualSalaryMillion = 0;
    std::string status = job_offer_status::kPending;
    std::string createdDateKey;
};
BOOST_DESCRIBE_STRUCT(JobOffer, (),
                      (id, year, teamId, contractYears, annualSalaryMillion, status,
                       createdDateKey))

namespace employment {
inline constexpr char kEmployed[] = "employed";
inline constexpr char kFired[] = "fired";
}  // namespace employment

inline constexpr int kFreshBoardConfidence = 60;

/// The manager's employment record in the current career.
struct CareerState {
    int currentTeamId = 0;
    int contractEndYear = 0;
    int reputation = 50;                          ///< From 1 to 100.
    int boardConfidence = kFreshBoardConfidence;  ///< From 0 to 100.
    std::string employmentStatus = employment::kEmployed;
    std::string careerStartDateKey;
    std::vector<int> processedSeasonYears;  ///< Seasons that the board has reviewed.
    std::vector<TenureRecord> tenures;      ///< Oldest first.
    std::vector<SeasonEvaluation> evaluations;
    std::vector<JobOffer> jobOffers;
};
BOOST_DESCRIBE_STRUCT(CareerState, (),
                      (currentTeamId, contractEndYear, reputation, boardConfidence,
                       employmentStatus, careerStartDateKey, processedSeasonYears, tenures,
                       evaluations, jobOffers))

/// The manager as a save carries him.
struct ManagerSnapshot {
    std::string name;
    std::string gender;
    std::string birthDate;
    int background = 0;
    int style = 0;
    CareerState career;
};
BOOST_DESCRIBE_STRUCT(ManagerSnapshot, (), (name, gender, birthDate, background, style, career))
