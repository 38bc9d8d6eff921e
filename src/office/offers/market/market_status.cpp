#include "office/offers/market/market_status.h"

#include <string>

#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

/// The level in its usual spelling, read in place when it has it already, as nearly every stored
/// level has: a market search asks for tens of thousands of players. Else it is normalised into
/// `spelled`.
std::string_view NormalizedLevel(const std::string& level, std::string& spelled) {
    if (IsOneOf(level,
                {RosterLevels::kFirstTeam, RosterLevels::kSecondTeam, RosterLevels::kProspect,
                 RosterLevels::kFreeAgent, RosterLevels::kReleased}))
        return level;
    return spelled = RosterLevelNormalizer::Normalize(level);
}

/// A free agent but for retirement, which the callers look up once.
bool HasNoClubAsFreeAgent(const PlayerData& player) {
    if (player.team_id != 0) return false;
    // Nearly every player without a club is stored as one of these, spelled as they are.
    if (const std::string_view stored = player.roster_level;
        stored == RosterLevels::kFreeAgent || stored == RosterLevels::kReleased)
        return true;
    std::string spelled;
    const std::string_view level = NormalizedLevel(player.roster_level, spelled);
    return IsOneOf(level, {RosterLevels::kFreeAgent, RosterLevels::kReleased}) ||
           (player.contract_years <= 0 && IsLegacyFreeAgentRosterLevel(level));
}

}  // namespace

bool IsRetiredScoutPlayer(const PlayerData& player) {
    return player.id > 0 && SeasonSimulationStore::IsRetiredPlayer(player.id);
}

bool IsLegacyFreeAgentRosterLevel(std::string_view level) {
    return IsBlank(level) || IsOneOf(level, {RosterLevels::kFirstTeam, RosterLevels::kSecondTeam,
                                             RosterLevels::kProspect});
}

bool IsGenuineFreeAgent(const PlayerData& player) {
    // The retirement look-up is the dearest part, so it comes last.
    return HasNoClubAsFreeAgent(player) && !IsRetiredScoutPlayer(player);
}

std::string_view ScoutMarketStatus(const PlayerData& player) {
    if (IsRetiredScoutPlayer(player)) return market_status::kNone;
    if (HasNoClubAsFreeAgent(player)) return market_status::kFreeAgent;
    const bool playsAbroad =
        player.team_id > 0 && !FrontOfficeDataAccess::IsActiveLeagueTeam(player.team_id);
    std::string spelled;
    if (playsAbroad && NormalizedLevel(player.roster_level, spelled) == RosterLevels::kSecondTeam) {
        return market_status::kReserveAbroad;
    }
    return market_status::kNone;
}

bool IsOwnPlayer(const PlayerData& player) {
    return player.team_id == SelectedTeamId();
}

bool IsFreeAgentPlayer(const PlayerData& player) {
    return IsGenuineFreeAgent(player);
}

bool IsTradeOfferPlayer(const PlayerData& player) {
    return !IsOwnPlayer(player) && !IsFreeAgentPlayer(player);
}

}  // namespace FreshLobbyRuntime
