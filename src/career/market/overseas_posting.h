#pragma once

#include <string>
#include <string_view>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "season/records/front_office_records.h"

/// Foreign clubs' bids for a club's best Korean player.
namespace SeasonSimulationStore {

/// How the id of each posting offer of that year begins; the club's id and the player's follow.
std::string PostingRecordPrefix(int year);

/// From June on, makes the club's one offer of the year when it has a player good enough.
void EnsureOverseasPostingOfferForTeam(int teamId);

/// How much foreign clubs want the player: his overall, moved by his season and his age.
float OverseasInterestScore(const PlayerData& player);

std::string_view OverseasClubName(int playerId, bool majorLeague);
int OverseasPostingFeeMillion(const PlayerData& player, float score, bool majorLeague);

/// The club's answer; false unless the id names a posting offer that is waiting for one.
bool ResolveOverseasPostingOffer(std::string_view offerId, bool approve);

/// Every club's approved postings whose day of departure has come.
RefList<FrontOfficeOfferRecord> PendingOverseasDepartures();

/// Closes an approved posting and books its fee. Moving the player is the caller's business.
void CompleteOverseasDeparture(std::string_view offerId);

}  // namespace SeasonSimulationStore
