#pragma once

#include <boost/describe/class.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ref.h"
#include "core/result.h"
#include "core/text_stream.h"
#include "data/records/player_data.h"
#include "data/records/staff_data.h"
#include "data/records/team_data.h"
#include "data/team_lineups.h"
#include "data/team_tactics.h"
#include "save/lobby_snapshot.h"
#include "save/slot_info.h"
#include "season/records/manager_records.h"
#include "season/season_state.h"

struct PlayerNumberRecord {
    int playerId = 0;
    int number = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerNumberRecord, (), (playerId, number))

/// A whole career: the root of a save file.
struct SaveEnvelope {
    int version = 0;
    std::optional<GameSaveSlotInfo> metadata;
    LongText seasonJson;
    std::optional<ManagerSnapshot> manager;
    int selectedTeamId = 0;
    std::string selectedMode;
    std::string selectedLeagueId;
    std::vector<std::string> selectedDatabaseCountries;
    RefList<PlayerData> players;
    std::vector<PlayerNumberRecord> playerNumbers;
    RefList<TeamData> teams;
    RefList<StaffData> staff;
    RefList<PlayerData> databasePlayers;
    RefList<TeamData> databaseTeams;
    RefList<StaffData> databaseStaff;
    std::optional<SaveSnapshot> lobby;
    RefList<TeamLineupData> lineups;
    std::vector<TeamTacticsStore::Snapshot> tactics;
    std::vector<std::string> delegatedDuties;
};
BOOST_DESCRIBE_STRUCT(SaveEnvelope, (),
                      (version, metadata, seasonJson, manager, selectedTeamId, selectedMode,
                       selectedLeagueId, selectedDatabaseCountries, players, playerNumbers, teams,
                       staff, databasePlayers, databaseTeams, databaseStaff, lobby, lineups,
                       tactics, delegatedDuties))

/// A save as a load takes it: the season was made into records on its way in, and never held as
/// text.
struct LoadedEnvelope {
    SaveEnvelope envelope;
    SeasonState season;
};

namespace GameSaveService {

inline constexpr int kCurrentVersion = 1;

/// Whether the envelope is of this version and holds what a career cannot do without.
Result<> ValidateContents(const SaveEnvelope& envelope);
/// `ValidateContents`, and that the season's text is a JSON object.
Result<> ValidateEnvelope(const SaveEnvelope& envelope);

std::string EnvelopeToJson(const SaveEnvelope& envelope);
void StreamEnvelope(const SaveEnvelope& envelope, const TextSink& sink);
/// Parses and validates, and keeps the season as text. Only tests read a save whole like this.
Result<SaveEnvelope> EnvelopeFromJson(std::string_view text);
/// Parses and validates, but only checks the season's text and keeps none of it.
Result<SaveEnvelope> SkimEnvelope(const TextSource& source);
/// Parses and validates as a load does, which refuses a season that it could not run.
Result<LoadedEnvelope> LoadEnvelope(const TextSource& source);

/// The career that a save belongs to; one from before careers had ids is named after its slot.
std::string CareerIdFromEnvelope(const SaveEnvelope& envelope);

}  // namespace GameSaveService
