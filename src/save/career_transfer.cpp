/*
 * Gathers the running game into an envelope and puts a loaded one back in its place. Both ways of
 * capturing build on LiveEnvelope, whose season is still to be streamed; CaptureEnvelope swaps in
 * finished text. ApplyEnvelope goes from the league to the season, then the people, their numbers
 * and the remaining settings, as later steps build on earlier ones. A failure over the numbers
 * comes after league, season and people were replaced, so the caller has to undo those.
 */
#include "save/career_transfer.h"

#include <fmt/format.h>

#include <unordered_map>
#include <utility>

#include "core/lists.h"
#include "core/text.h"
#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "data/game_manager.h"
#include "data/records/roster_levels.h"
#include "data/schedule/league_schedule_service.h"
#include "engine/outcome/league_baselines.h"
#include "save/active_career.h"
#include "season/clock.h"
#include "season/competition/team_records.h"
#include "season/season_json.h"
#include "season/staff/coach_duties.h"
#include "season/staff/manager_profile.h"

namespace GameSaveService {
namespace {

void SelectLeague(const SaveEnvelope& envelope) {
    const auto& countries = envelope.selectedDatabaseCountries;
    GameManager::Instance().ConfigureLeague(
        envelope.selectedLeagueId,
        countries.empty() ? LeagueSetupCatalog::DefaultDatabaseCountries() : countries);
    // The packaged files are needed only for the database lists that the save leaves empty.
    if (envelope.databasePlayers.empty() || envelope.databaseTeams.empty() ||
        envelope.databaseStaff.empty()) {
        DataLoader::Instance().LoadAllData();
    }
    // Dropped after the switch, so that nothing cached for the previous league outlives it.
    LeagueScheduleService::ClearCache();
    FrontOfficeDataAccess::ResetFallbackCache();
}

void RestorePeople(const SaveEnvelope& envelope) {
    // Both player lists are normalised before the game takes them over below.
    RosterLevelNormalizer::Normalize(envelope.players);
    RosterLevelNormalizer::Normalize(envelope.databasePlayers);
    FrontOfficeDataAccess::RestoreSnapshot(envelope.players, envelope.teams, envelope.staff);

    DataLoader& loader = DataLoader::Instance();
    // An empty list leaves the loader's own in place, which SelectLeague has loaded for just that
    // case.
    if (!envelope.databasePlayers.empty()) loader.databasePlayers = envelope.databasePlayers;
    if (!envelope.databaseTeams.empty()) loader.databaseTeams = envelope.databaseTeams;
    if (!envelope.databaseStaff.empty()) loader.databaseStaff = envelope.databaseStaff;
    // Follows the change of lists, so that no baselines from the previous ones are kept.
    LeagueBaselineService::Invalidate();
}

// Collects all numbers before it touches a player, so a refusal changes none. Records 7 to 10 and
// 7 to 22 fail, because the second emplace finds player 7 taken; even the same number twice is
// refused.
Result<> RestorePlayerNumbers(const std::vector<PlayerNumberRecord>& records) {
    std::unordered_map<int, int> numbers;
    for (const PlayerNumberRecord& record : records) {
        if (!numbers.emplace(record.playerId, record.number).second) {
            return Failure{fmt::format("player {} has two squad numbers", record.playerId)};
        }
    }
    // These must already be the loaded players, so RestorePeople runs first. A player without a
    // record keeps the number he has, and a record without a player is ignored.
    for (const PlayerRef& player : FrontOfficeDataAccess::AllPlayersSnapshot()) {
        if (const auto found = numbers.find(player->id); found != numbers.end()) {
            player->number = found->second;
        }
    }
    return {};
}

}  // namespace

GameSaveSlotInfo DescribeCareer(std::string_view slotId, std::string_view displayName) {
    const GameManager& game = GameManager::Instance();
    const int teamId = FrontOfficeDataAccess::SelectedTeamId();
    const TeamRef team = FrontOfficeDataAccess::GetTeam(teamId);
    const auto record = SeasonSimulationStore::GetTeamRecord(teamId);
    const DateTime date = SeasonSimulationStore::CurrentDate();
    return {.slotId = std::string(slotId),
            .careerId = Career().activeCareerId,
            .displayName = TextOr(Trim(displayName), slotId),
            .savedAtUtc = DateTime::UtcNow().Format(kUtcPattern),
            .gameDate = date.Format("yyyy-MM-dd HH:mm"),
            .managerName = ManagerProfile::Name(),
            .teamName = team ? team->name : "알 수 없는 구단",
            .teamId = teamId,
            .seasonYear = date.Year(),
            .wins = record->wins,
            .draws = record->draws,
            .losses = record->losses,
            .gameMode = game.selectedMode,
            .leagueId = game.SelectedLeagueId(),
            .countryCode = game.selectedCountryCode};
}

SaveEnvelope CaptureEnvelope(std::string_view slotId, std::string_view displayName) {
    SaveEnvelope envelope = LiveEnvelope(slotId, displayName);
    // Replaces the whole field, so the live source and its escaped mark are gone and only the text
    // is left. Later games no longer change this envelope's season.
    envelope.seasonJson = {.text = SeasonSimulationStore::ExportSaveJson()};
    return envelope;
}

SaveEnvelope LiveEnvelope(std::string_view slotId, std::string_view displayName) {
    return LiveEnvelope(DescribeCareer(slotId, displayName));
}

// The season's source runs only when the envelope is written, so the season must not move on
// before then. Its output is marked as escaped already.
SaveEnvelope LiveEnvelope(GameSaveSlotInfo description) {
    const GameManager& game = GameManager::Instance();
    const DataLoader& loader = DataLoader::Instance();
    const RefList<PlayerData>& players = FrontOfficeDataAccess::AllPlayersSnapshot();
    return {.version = kCurrentVersion,
            .metadata = std::move(description),
            .seasonJson = {.source = SeasonSimulationStore::StreamEscapedSaveJson, .escaped = true},
            .manager = ManagerProfile::Capture(),
            .selectedTeamId = FrontOfficeDataAccess::SelectedTeamId(),
            .selectedMode = game.selectedMode,
            .selectedLeagueId = game.SelectedLeagueId(),
            .selectedDatabaseCountries = game.selectedDatabaseCountries,
            .players = players,
            .playerNumbers = Map(players,
                                 [](const PlayerRef& player) {
                                     // Numbers are saved in a list of their own, by player id,
                                     // from which RestorePlayerNumbers puts them back.
                                     return PlayerNumberRecord{player->id, player->number};
                                 }),
            .teams = FrontOfficeDataAccess::AllTeamsSnapshot(),
            .staff = FrontOfficeDataAccess::AllStaffSnapshot(),
            .databasePlayers = loader.databasePlayers,
            .databaseTeams = loader.databaseTeams,
            .databaseStaff = loader.databaseStaff,
            .lobby = FreshLobbyRuntime::CaptureSaveSnapshot(),
            .lineups = TeamLineupManager::Instance().CaptureAll(),
            .tactics = TeamTacticsStore::CaptureAll(),
            .delegatedDuties = CoachDutyService::DelegatedKeys()};
}

// The manager and the lobby must be present, or value() throws; LoadEnvelope refuses a save
// without them. The season is moved out, so a loaded envelope can be applied only once.
Result<> ApplyEnvelope(LoadedEnvelope& loaded) {
    const SaveEnvelope& envelope = loaded.envelope;
    Career().activeCareerId = CareerIdFromEnvelope(envelope);
    SelectLeague(envelope);
    // Which games the season may keep depends on the league.
    SeasonSimulationStore::ImportSaveState(std::move(loaded.season));
    RestorePeople(envelope);
    if (Result<> numbers = RestorePlayerNumbers(envelope.playerNumbers); !numbers) return numbers;

    ManagerProfile::Restore(envelope.manager.value());
    // Passed from `loaded` and not through the const reference, so that the lobby can be moved in.
    FreshLobbyRuntime::RestoreSaveSnapshot(loaded.envelope.lobby.value());
    TeamTacticsStore::RestoreAll(envelope.tactics);
    CoachDutyService::RestoreDelegatedKeys(envelope.delegatedDuties);
    TeamLineupManager::Instance().RestoreAll(envelope.lineups);
    GameManager::Instance().selectedTeamId = envelope.selectedTeamId;
    GameManager::Instance().selectedMode = TextOr(envelope.selectedMode, kLeagueMode);
    return {};
}

}  // namespace GameSaveService
