/*
 * Joins live player data with the season archive to build a club's record book and a single
 * player's list of seasons. Live names and positions win, and the archive fills the gaps. Both
 * rely on the archive giving a player's seasons newest first.
 */
#include "office/records/player_careers.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "office/statistics/rate_statistics.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/player_archive.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

/// An empty record for a player without an archived season.
PlayerSeasonArchiveRecord LatestArchivedSeason(int playerId) {
    const std::vector<PlayerSeasonArchiveRecord> seasons = Store::PlayerYearRecords(playerId);
    return seasons.empty() ? PlayerSeasonArchiveRecord{} : seasons.front();
}

RecordBookEntry EntryOf(int playerId) {
    // Read even for a player who is still known, as his live name or position may be empty.
    const PlayerSeasonArchiveRecord archived = LatestArchivedSeason(playerId);
    RecordBookEntry entry{playerId, archived.playerName, archived.position};
    if (const PlayerRef player = PlayerByAnyId(playerId)) {
        entry.known = true;
        if (!player->name.empty()) entry.name = player->name;
        if (!player->position.empty()) entry.position = player->position;
    }
    if (entry.name.empty()) entry.name = fmt::format("#{}", playerId);
    return entry;
}

}  // namespace

std::vector<RecordBookEntry> RecordBookPlayers(int teamId) {
    std::vector<int> ids = Map(FrontOfficeDataAccess::ViewTeamPlayers(teamId), &PlayerData::id);
    for (const Ref<PlayerSeasonArchiveRecord>& season : Store::State().playerSeasonHistory) {
        // Only his latest archived season counts: a player archived with club 3 in 2026 and club 5
        // in 2027 is added for club 5 alone. Testing the club first saves the lookup for other
        // clubs' rows.
        if (season->teamId == teamId &&
            LatestArchivedSeason(season->playerId).year == season->year) {
            AddUnique(ids, season->playerId);
        }
    }
    // False sorts before true, so negating the flag puts the known players first.
    return SortedBy(Map(ids, EntryOf), [](const RecordBookEntry& entry) {
        return std::tuple(!entry.known, entry.name);
    });
}

std::vector<PlayerSeasonArchiveRecord> PlayerSeasonLines(int playerId) {
    std::vector<PlayerSeasonArchiveRecord> lines = Store::PlayerYearRecords(playerId);
    // A winter league's career starts in the off-season of a year that was never played.
    const int year = std::max(Store::CurrentSeasonYear(), Store::kFirstSeasonYear);
    const PlayerRef player = PlayerByAnyId(playerId);
    // A year that is already archived is not added again. The live line goes in front to keep the
    // newest first, and an unknown player has his archived lines only.
    if (player && !Any(lines, [year](const auto& line) { return line.year == year; })) {
        lines.insert(lines.begin(), {year, playerId, player->team_id, player->name, player->age,
                                     player->position, SeasonLine(*player)});
    }
    return lines;
}

}  // namespace FreshLobbyRuntime
