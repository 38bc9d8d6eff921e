/*
 * Holds the plain data of the coach market: vacant posts, advertisements, contract offers and log
 * entries. The records refer to clubs, staff and each other by id rather than by pointer, so they
 * can be copied freely, but whoever removes one must mind the ids left in others. All but the
 * vacancy are described to Boost, which lets generic code walk their fields.
 */
#pragma once

#include <string>

#include <boost/describe/class.hpp>

/// A post that none of a club's staff holds.
struct CoachVacancyRecord {
    int teamId = 0;
    std::string role;
    // A new vacancy starts out unadvertised, with an empty advertisement id to match; the two have
    // to change together.
    bool advertised = false;
    std::string advertisementId;
};

/// A club's advertisement for a vacant post.
struct CoachJobAdvertisementRecord {
    std::string id;
    int teamId = 0;
    std::string role;
    std::string postedDateKey;
    std::string expiresDateKey;
    bool active = false;
};
// A field added to the struct must be added here as well: generic code sees only the listed ones,
// and leaving one out still compiles.
BOOST_DESCRIBE_STRUCT(CoachJobAdvertisementRecord, (),
                      (id, teamId, role, postedDateKey, expiresDateKey, active))

inline constexpr char kCoachOfferPending[] = "응답 대기";
inline constexpr char kCoachOfferAccepted[] = "수락";
inline constexpr char kCoachOfferRejected[] = "거절";
inline constexpr char kCoachOfferCancelled[] = "취소";

/// A contract offered to an unattached coach.
struct CoachContractOfferRecord {
    std::string id;
    int staffId = 0;
    int teamId = 0;
    std::string role;
    int contractYears = 0;
    int annualSalaryMillion = 0;
    int signingBonusMillion = 0;
    std::string offeredDateKey;
    std::string responseDateKey;
    std::string resolvedDateKey;
    // A plain string that starts empty, which equals none of the four status texts above, so it
    // has to be set when an offer is made.
    std::string status;
    bool aiOffer = false;  ///< Made by a computer club.
    std::string reason;
};
BOOST_DESCRIBE_STRUCT(CoachContractOfferRecord, (),
                      (id, staffId, teamId, role, contractYears, annualSalaryMillion,
                       signingBonusMillion, offeredDateKey, responseDateKey, resolvedDateKey,
                       status, aiOffer, reason))

namespace coach_event_kind {
inline constexpr char kAdvertisement[] = "advertisement";
inline constexpr char kOffer[] = "offer";
inline constexpr char kSigning[] = "signing";
inline constexpr char kRejection[] = "rejection";
inline constexpr char kDismissal[] = "dismissal";
inline constexpr char kExpiry[] = "expiry";
}  // namespace coach_event_kind

/// An entry of the coach market's log.
struct CoachMarketEventRecord {
    std::string id;
    std::string dateKey;
    int staffId = 0;
    int teamId = 0;
    std::string kind;
    std::string title;
    std::string body;
};
BOOST_DESCRIBE_STRUCT(CoachMarketEventRecord, (), (id, dateKey, staffId, teamId, kind, title, body))
