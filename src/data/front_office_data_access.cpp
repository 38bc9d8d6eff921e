/*
 * Answers the front office's questions about players, staff and clubs, and moves players between
 * the active and the database lists. Lookups use the `DataLoader`; while one of its active lists
 * is empty, a fallback read straight from the league's file takes that list's place. The snapshot,
 * registration and roster functions work on the loader alone. `RestoreSnapshot` shuts the fallback
 * off by leaving it present but empty, and `ResetFallbackCache` lets the files be read again.
 */
#include "data/front_office_data_access.h"

#include <algorithm>
#include <optional>

#include "core/lists.h"
#include "core/log.h"
#include "data/data_loader.h"
#include "data/game_manager.h"
#include "data/league_files.h"
#include "data/records/staff_roles.h"
#include "data/squad_numbers.h"
#include "data/staff_ability.h"

namespace FrontOfficeDataAccess {
namespace {

constexpr char kLogPrefix[] = "[FrontOfficeData]";

// The active league's files as they stand, each read when the loader first proves to be empty.
std::optional<RecordList<PlayerData>> fallbackPlayers;
// Having no value means the file has not been tried; an empty list means that it gave nothing or
// must not be read.
std::optional<RecordList<StaffData>> fallbackStaff;
std::optional<RecordList<TeamData>> fallbackTeams;

DataLoader& Loader() {
    return DataLoader::Instance();
}

const RecordList<TeamData>& EnsureFallbackTeams() {
    if (fallbackTeams) return *fallbackTeams;
    // Set before reading, so a file that fails is remembered as empty instead of being tried and
    // logged again on every lookup.
    fallbackTeams.emplace();
    if (auto teams =
            LeagueFiles::ReadTeams(LeagueSetupCatalog::ActiveResourcePath(LeagueFiles::kTeams))) {
        *fallbackTeams = std::move(*teams);
        Log::Info("{0} Resources에서 teams.json 로드 완료 / teams={1}", kLogPrefix,
                  fallbackTeams->size());
    } else {
        Log::Error("teams.json 못 찾음!");
    }
    return *fallbackTeams;
}

const RecordList<StaffData>& EnsureFallbackStaff() {
    if (fallbackStaff) return *fallbackStaff;
    fallbackStaff.emplace();
    if (auto staff =
            LeagueFiles::ReadStaff(LeagueSetupCatalog::ActiveResourcePath(LeagueFiles::kStaff))) {
        *fallbackStaff = std::move(*staff);
        Log::Info("{0} Resources에서 staff.json 로드 완료 / staff={1}", kLogPrefix,
                  fallbackStaff->size());
    } else {
        Log::Error("staff.json 못 찾음!");
    }
    return *fallbackStaff;
}

// Needs `fallbackPlayers` to be set already. Numbers follow the list order from 1 and start over
// after `kHighestSquadNumber`, so a larger squad repeats some. Unlike the loader's draw, the
// result is the same each time.
void AssignFallbackNumbers() {
    for (const TeamRef& team : EnsureFallbackTeams()) {
        int place = 0;
        for (const PlayerRef& player : fallbackPlayers->OfTeam(team->id)) {
            player->number = place++ % kHighestSquadNumber + 1;
        }
    }
}

const RecordList<PlayerData>& EnsureFallbackPlayers() {
    if (fallbackPlayers) return *fallbackPlayers;
    fallbackPlayers.emplace();
    if (auto players = LeagueFiles::ReadPlayers(
            LeagueSetupCatalog::ActiveResourcePath(LeagueFiles::kPlayers))) {
        *fallbackPlayers = std::move(*players);
        Log::Info("{0} Resources에서 players.json 로드 완료 / players={1}", kLogPrefix,
                  fallbackPlayers->size());
        // Has to follow the move above, since it finds each squad in the stored list.
        AssignFallbackNumbers();
    } else {
        Log::Error("players.json을 찾지 못했습니다!");
    }
    return *fallbackPlayers;
}

// Chosen anew on each call and separately for each kind of record, so players may come from the
// fallback while clubs come from the loader.
const RecordList<PlayerData>& Players() {
    return Loader().allPlayers.empty() ? EnsureFallbackPlayers() : Loader().allPlayers;
}

const RecordList<StaffData>& Staff() {
    return Loader().allStaff.empty() ? EnsureFallbackStaff() : Loader().allStaff;
}

const RecordList<TeamData>& Teams() {
    return Loader().allTeams.empty() ? EnsureFallbackTeams() : Loader().allTeams;
}

}  // namespace

int SelectedTeamId() {
    // A selection of 0 or below counts as club 1.
    return std::max(1, GameManager::Instance().selectedTeamId);
}

// Hands out a list of the caller's own, which later roster changes do not touch; the records in it
// are still the shared ones.
RefList<PlayerData> GetTeamPlayers(int teamId) {
    return ViewTeamPlayers(teamId);
}

RefList<StaffData> GetTeamStaff(int teamId) {
    return ViewTeamStaff(teamId);
}

// The reference belongs to whichever list is in use at the moment, so ask again after a load or a
// roster change instead of keeping it.
const RefList<PlayerData>& ViewTeamPlayers(int teamId) {
    return Players().OfTeam(teamId);
}

const RefList<StaffData>& ViewTeamStaff(int teamId) {
    return Staff().OfTeam(teamId);
}

StaffRef GetTeamStaffByRole(int teamId, std::string_view role) {
    return StaffRoles::FirstHolder(ViewTeamStaff(teamId), role);
}

StaffRef GetBestTeamStaffByRoles(int teamId, std::span<const std::string_view> roles) {
    const RefList<StaffData> suited = Filter(ViewTeamStaff(teamId), [&](const StaffRef& member) {
        return Any(roles, [&](std::string_view role) { return StaffRoles::Holds(*member, role); });
    });
    // The ability is negated so that the smallest pair is the ablest member, and a tie goes to the
    // lower id. Abilities 80, 80 and 70 with ids 5, 3 and 1 choose id 3.
    return MinBy(suited, [](const StaffRef& member) {
        return std::pair(-CoachAIService::StaffAbility(*member), member->id);
    });
}

StaffRef GetBestTeamStaffByRoles(int teamId, std::initializer_list<std::string_view> roles) {
    return GetBestTeamStaffByRoles(teamId, std::span(roles.begin(), roles.size()));
}

TeamRef GetTeam(int teamId) {
    return Teams().Find(teamId);
}

PlayerRef GetPlayer(int playerId) {
    return Players().Find(playerId);
}

// Tries the active league first and the other selected countries after it, so an id present in
// both gives the active record.
PlayerRef FindKnownPlayer(int playerId) {
    PlayerRef player = GetPlayer(playerId);
    return player ? player : Loader().databasePlayers.Find(playerId);
}

TeamRef FindKnownTeam(int teamId) {
    TeamRef team = GetTeam(teamId);
    return team ? team : Loader().databaseTeams.Find(teamId);
}

// This is the loader's live list and not a copy: changes to it take effect at once. It does not
// turn to the fallback when empty.
RecordList<PlayerData>& AllPlayersSnapshot() {
    return Loader().allPlayers;
}

RecordList<TeamData>& AllTeamsSnapshot() {
    return Loader().allTeams;
}

RecordList<StaffData>& AllStaffSnapshot() {
    return Loader().allStaff;
}

bool IsRegisteredActivePlayer(int playerId) {
    // Asks the loader only, so a player known just from the fallback does not count as registered.
    return playerId > 0 && Loader().allPlayers.Contains(playerId);
}

bool IsActiveLeagueTeam(int teamId) {
    return teamId > 0 && Loader().allTeams.Contains(teamId);
}

bool PromoteToActiveRoster(PlayerRef player) {
    if (!player || IsRegisteredActivePlayer(player->id)) return false;

    // Taken out of the database list as he joins the active one, so that he is not held in both.
    Loader().databasePlayers.Remove(player->id);
    Loader().allPlayers.Add(player);
    Log::Info("{0} 활성 리그 명단 등록 / player={1}({2}) team={3}", kLogPrefix, player->name,
              player->id, player->team_id);
    return true;
}

bool DemoteFromActiveRoster(PlayerRef player) {
    // Only a player whose club lies outside the active league is moved. One without a club stays
    // on the active list.
    if (!player || player->team_id <= 0 || IsActiveLeagueTeam(player->team_id)) return false;
    // `player` is held by value, so the record outlives its removal from the list and can be added
    // to the other one.
    if (!Loader().allPlayers.Remove(player->id)) return false;

    if (!Loader().databasePlayers.Contains(player->id)) Loader().databasePlayers.Add(player);
    Log::Info("{0} 활성 리그 명단 제외 / player={1}({2}) team={3}", kLogPrefix, player->name,
              player->id, player->team_id);
    return true;
}

void RestoreSnapshot(RefList<PlayerData> players, RefList<TeamData> teams,
                     RefList<StaffData> staff) {
    // Replaces the active league only; the database lists stay as they were loaded.
    Loader().allPlayers = std::move(players);
    Loader().allTeams = std::move(teams);
    Loader().allStaff = std::move(staff);

    // A list that the career left empty stays empty; the files must not fill it.
    fallbackPlayers.emplace();
    fallbackTeams.emplace();
    fallbackStaff.emplace();
}

// The fallbacks were read from the paths of the league active at that time, so they must be
// dropped when another league is chosen.
void ResetFallbackCache() {
    fallbackPlayers.reset();
    fallbackTeams.reset();
    fallbackStaff.reset();
    DataRevision::NoteLoad();
}

}  // namespace FrontOfficeDataAccess
