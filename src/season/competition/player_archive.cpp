/*
 * Files each player's season line under its year, together with who he was then, and reads the
 * archive back as lists or career totals. The rollover order matters: identities are captured
 * while the players are still as they played, and the lines are filed later with that capture.
 * Filing copies the running lines and does not clear them, so for a while a season can exist in
 * both places.
 */
#include "season/competition/player_archive.h"

#include <tuple>
#include <utility>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/player_records.h"
#include "season/list_index.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

ListIndex<PlayerSeasonArchiveRecord, &PlayerSeasonArchiveRecord::playerId> archiveByPlayer;

std::vector<PlayerSeasonArchiveRecord> Copies(const RefList<PlayerSeasonArchiveRecord>& seasons) {
    return Map(seasons, [](const auto& season) { return *season; });
}

PlayerIdentity IdentityOf(int playerId, const PlayerIdentities& identities) {
    // The capture wins over any report. Without either the identity stays blank, with team 0 and
    // no name, and the season is filed all the same.
    if (const auto known = identities.find(playerId); known != identities.end())
        return known->second;
    const auto reports = Filter(State().retirementReports,
                                [&](const auto& report) { return report->playerId == playerId; });
    // Date keys such as "20260327" put the year first, so the greatest text is the latest report.
    const Ref<RetirementReportRecord> latest = MaxBy(reports, &RetirementReportRecord::dateKey);
    return latest
               ? PlayerIdentity{latest->teamId, latest->playerName, latest->age, latest->position}
               : PlayerIdentity{};
}

}  // namespace

RefList<PlayerSeasonArchiveRecord> ArchivedSeasonsOf(int playerId) {
    return archiveByPlayer.All(State().playerSeasonHistory, playerId);
}

PlayerIdentities CapturePlayerIdentities() {
    const RecordList<PlayerData>& players = FrontOfficeDataAccess::AllPlayersSnapshot();
    PlayerIdentities identities;
    identities.reserve(State().players.size());
    for (const Ref<PlayerSeasonRecord>& line : State().players) {
        if (const PlayerRef player = players.Find(line->playerId)) {
            // The name and position are copied, so later changes to the player do not reach the
            // capture.
            identities.try_emplace(player->id, PlayerIdentity{player->team_id, player->name,
                                                              player->age, player->position});
        }
    }
    return identities;
}

void ArchivePlayerSeasonRecords(int year, const PlayerIdentities& identities) {
    if (year <= 0) return;
    RefList<PlayerSeasonArchiveRecord>& archive = State().playerSeasonHistory;
    // Clearing the year first lets it be filed again without doubling its lines in career totals.
    std::erase_if(archive, [&](const auto& season) { return season->year == year; });
    for (const Ref<PlayerSeasonRecord>& line : State().players) {
        if (line->playerId <= 0) continue;
        PlayerIdentity player = IdentityOf(line->playerId, identities);
        archive.push_back(MakeRef(PlayerSeasonArchiveRecord{
            .year = year,
            .playerId = line->playerId,
            .teamId = player.teamId,
            .playerName = std::move(player.name),
            .age = player.age,
            .position = std::move(player.position),
            .record = *line,
        }));
    }
}

std::vector<PlayerSeasonArchiveRecord> PlayerSeasonHistory() {
    const auto seasons = Filter(State().playerSeasonHistory,
                                [](const auto& season) { return season->playerId > 0; });
    return Copies(SortedBy(seasons, [](const auto& season) {
        // The year is turned round while the id still ascends: 2027 with player 5, 2027 with
        // player 9, then 2026 with player 5.
        return std::tuple(Descending(season->year), season->playerId);
    }));
}

std::vector<PlayerSeasonArchiveRecord> PlayerYearRecords(int playerId) {
    return Copies(
        SortedByDescending(ArchivedSeasonsOf(playerId), &PlayerSeasonArchiveRecord::year));
}

PlayerSeasonRecord PlayerCareerRecord(int playerId, bool includeCurrentSeason) {
    PlayerSeasonRecord career{.playerId = playerId};
    const int currentYear = CurrentSeasonYear();
    bool currentSeasonArchived = false;
    for (const Ref<PlayerSeasonArchiveRecord>& season : ArchivedSeasonsOf(playerId)) {
        // An archived season counts even if it is the current year's; `includeCurrentSeason`
        // governs only the running line.
        AddPlayerSeasonRecord(career, season->record);
        currentSeasonArchived |= season->year == currentYear;
    }
    // `GetPlayerRecord` would add an empty line for a player without one, so a mere question would
    // change the state.
    const Ref<PlayerSeasonRecord> running = FindPlayerRecord(playerId);
    // Once the current season is filed, its running line repeats it: 10 home runs in both must add
    // up to 10, not 20.
    if (running && includeCurrentSeason && !currentSeasonArchived)
        AddPlayerSeasonRecord(career, *running);
    return career;
}

}  // namespace SeasonSimulationStore
