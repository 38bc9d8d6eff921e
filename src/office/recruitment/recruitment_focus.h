#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "office/offers/offer_record.h"
#include "office/recruitment/player_search.h"

/// The club's short list of transfer targets. `RecruitmentFocusPlayers` brings the offer inbox up
/// to date, once for a whole page; the others read the inbox as it stands.
namespace FreshLobbyRuntime {

/// At most 40 who meet the filters: those under offer, then the watched, then the recommended.
RefList<PlayerData> RecruitmentFocusPlayers(const ScoutFilters& filters);
/// The same from the players who passed `FilterScoutPlayers` without conditions, for a page that
/// has them at hand.
RefList<PlayerData> RecruitmentFocusPlayers(const ScoutFilters& filters,
                                            const RefList<PlayerData>& eligible);

/// The newest offer for that player, or null.
OfferRef LatestPendingOffer(int playerId);
float RecruitmentPriorityScore(const PlayerData& player);

/// Why he is on the list.
std::string RecruitmentReasonText(const PlayerData& player);
/// How his offer or else his scouting stands; empty when there is neither.
std::string ScoutFocusStatusText(const PlayerData& player);
std::string OfferStatusDisplayText(std::string_view status);

/// The offers for players who were not the club's own.
int OutsideOfferCount();
/// The players whose scouting was ordered and has brought no report yet.
int UnreportedScoutingCount();

/// The players whom there are reports on, the newest report's first.
RefList<PlayerData> ScoutedPlayers();
int ScoutReportCount(std::string_view grade);
/// The newest report in three lines.
std::string ScoutFeedbackSummaryText();

}  // namespace FreshLobbyRuntime
