/*
 * Moves players into and out of clubs and keeps the matters that depend on it in step.
 * Registration puts the player in the active league or takes him out, settles his roster level,
 * gives him a squad number and announces the change. It does not set the club itself, so callers
 * set `team_id` first. A release clears the lineup and the contract years, then logs itself and
 * appears in the news.
 */
#include "office/offers/deals/roster_moves.h"

#include <fmt/format.h>

#include "career/market/free_agency.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/game_state_changes.h"
#include "data/records/roster_levels.h"
#include "data/squad_numbers.h"
#include "office/offers/market/market_status.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/offer_news.h"
#include "season/clock.h"
#include "season/health/availability.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

void ReportRelease(const PlayerData& player) {
    const std::string& today = SeasonSimulationStore::TodayKey();
    PersistPendingOffer({.id = fmt::format("release-{}-{}", today, player.id),
                         .kind = offer_kind::kRelease,
                         .targetPlayerId = player.id,
                         .fromTeamId = SelectedTeamId(),
                         .outgoingPlayerIds = {player.id},
                         .sentDateKey = today,
                         .completionDateKey = today,
                         .status = offer_status::kAgreed,
                         .summary = player.name + " 선수 방출"});
    PublishFrontOfficeNews(
        fmt::format("release-news-{}-{}", today, player.id), "선수 방출: " + player.name,
        FormatWithParticles(
            "{}이(가) {} 선수와의 계약을 해지했습니다. 선수는 FA 자격으로 새 구단을 찾습니다.",
            GetTeamName(), player.name),
        player.id, SeasonSimulationStore::Today().At(10));
}

}  // namespace

void EnsureFirstTeamEntryRoom(PlayerData& player, int teamId) {
    const int others =
        CountIf(FrontOfficeDataAccess::ViewTeamPlayers(teamId), [&](const PlayerRef& other) {
            // He may already be listed with the club, so he is left out of the count; otherwise he
            // could take up the place that he needs himself.
            return other->id != player.id && IsFirstTeamPlayer(*other);
        });
    // With the limit filled by others he goes down; with one place fewer taken he stays.
    if (IsFirstTeamPlayer(player) && others >= kFirstTeamEntryLimit)
        player.roster_level = RosterLevels::kSecondTeam;
}

void RegisterPlayerInActiveLeague(const PlayerRef& player, int teamId) {
    if (FrontOfficeDataAccess::IsActiveLeagueTeam(teamId)) {
        FrontOfficeDataAccess::PromoteToActiveRoster(player);
        // The level is normalized first because the check for room reads it.
        player->roster_level = RosterLevelNormalizer::Normalize(player->roster_level);
        EnsureFirstTeamEntryRoom(*player, teamId);
    } else {
        FrontOfficeDataAccess::DemoteFromActiveRoster(player);
    }
    AssignSquadNumber(*player, teamId);
    GameSaveService::NotifyGameStateChanged();
}

void TransferPlayerContractIntact(const PlayerRef& player, int newTeamId) {
    // Without a real club nothing changes, and the caller is not told.
    if (newTeamId <= 0) return;
    player->team_id = newTeamId;
    RegisterPlayerInActiveLeague(player, newTeamId);
}

void ClearDepartedPlayersFromUserLineup(const std::vector<int>& playerIds) {
    SeasonSimulationStore::ClearFreeAgentDeparturesFromUserLineups(playerIds);
}

Notice ReleasePlayerToFreeAgency(const PlayerRef& player) {
    if (!player || !IsOwnPlayer(*player))
        return Notice::Refusal("방출할 선수를 확인할 수 없습니다.");
    ClearDepartedPlayersFromUserLineup({player->id});
    player->roster_level = RosterLevels::kReleased;
    // From here on IsOwnPlayer can no longer be relied on for him, so the ownership test stands at
    // the top.
    player->team_id = 0;
    player->contract_years = 0;
    // With no years left the contract ends this year, in line with how a signing adds its years to
    // the present one.
    player->contract_until_year = SeasonSimulationStore::Today().Year();
    SeasonSimulationStore::LockPlayerForTransferToday(player->id);
    ReportRelease(*player);
    return Notice::Outcome(player->name + " 선수를 방출했습니다.");
}

}  // namespace FreshLobbyRuntime
