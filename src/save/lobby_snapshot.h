#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "office/offers/offer_record.h"
#include "office/scouting/scouting_state.h"

struct PositionAssignment {
    std::string position;
    int playerId = 0;
};
BOOST_DESCRIBE_STRUCT(PositionAssignment, (), (position, playerId))

/// A `NewsItem` as it is saved.
struct SaveNewsItem {
    std::string id;
    std::string title;
    std::string category;
    std::string body;
    bool unread = false;
    int playerId = 0;
    std::int64_t sentAtTicks = 0;
    std::string outlet;
    std::string reporter;
    std::string newsKind;
    std::string offerId;
    int ourStarterId = 0;
    int opponentStarterId = 0;
};
BOOST_DESCRIBE_STRUCT(SaveNewsItem, (),
                      (id, title, category, body, unread, playerId, sentAtTicks, outlet, reporter,
                       newsKind, offerId, ourStarterId, opponentStarterId))

/// A `ScoutReport` as it is saved.
struct SaveScoutReport {
    std::string id;
    int playerId = 0;
    std::string title;
    std::string body;
    std::string grade;
    float playerDots = 0.0f;
    float compareDots = 0.0f;
    std::string compareName;
    std::string scoutName;
    int scoutId = 0;
    int accuracy = 0;
    std::string recommendation;
    std::string scope;
    std::int64_t sentAtTicks = 0;
};
BOOST_DESCRIBE_STRUCT(SaveScoutReport, (),
                      (id, playerId, title, body, grade, playerDots, compareDots, compareName,
                       scoutName, scoutId, accuracy, recommendation, scope, sentAtTicks))

using SaveScoutRequest = ScoutRequest;
using SavePendingOffer = PendingOfferData;

/// The share of a career that lies on the manager's desk: lineup, news, scouting and offers.
/// Its sets are sorted, so that the same state always gives the same text.
struct SaveSnapshot {
    std::vector<PositionAssignment> positions;
    std::vector<int> battingOrder;
    std::vector<int> starterPitchers;
    std::vector<std::string> readNewsIds;
    std::vector<std::string> processedJournalismEffectIds;
    std::vector<std::string> handledScheduleStopEventIds;
    std::vector<SaveNewsItem> marketNews;
    std::vector<int> focusedPlayerIds;
    std::vector<int> scoutingPlayerIds;
    std::vector<SaveScoutReport> scoutReports;
    std::vector<SaveScoutRequest> pendingScoutRequests;
    std::vector<SavePendingOffer> pendingOffers;
    int scoutDay = 0;
};
BOOST_DESCRIBE_STRUCT(SaveSnapshot, (),
                      (positions, battingOrder, starterPitchers, readNewsIds,
                       processedJournalismEffectIds, handledScheduleStopEventIds, marketNews,
                       focusedPlayerIds, scoutingPlayerIds, scoutReports, pendingScoutRequests,
                       pendingOffers, scoutDay))

namespace FreshLobbyRuntime {

/// A copy that shares nothing with the live state.
SaveSnapshot CaptureSaveSnapshot();

/// Restore the season first: an undated article takes its clock. The snapshot's texts are moved
/// into the live records, and what is left of it is the caller's to free.
void RestoreSaveSnapshot(SaveSnapshot& snapshot);

void ResetCareerState();

}  // namespace FreshLobbyRuntime
