/*
 * Enters a finished game into the season from its box score. `RecordGameBoxScore` refuses a
 * pairing already recorded today, then stores the result, books the gate, updates standings and
 * player records, tires the pitchers, rolls injuries and saves. The order matters, since later
 * steps read what earlier ones have written. Outside the regular season the standings, player
 * statistics and injuries are left alone.
 */
#include "career/games/game_recording.h"

#include <vector>

#include "career/finance/home_game_finance.h"
#include "career/games/game_toll.h"
#include "career/games/result_record.h"
#include "core/lists.h"
#include "core/ref.h"
#include "data/front_office_data_access.h"
#include "data/records/player_data.h"
#include "engine/game/box_score.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/player_records.h"
#include "season/competition/team_records.h"
#include "season/competition/titles.h"
#include "season/records/season_records.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

// Leaves `games` alone: `RecordPlayerStatistics` counts appearances from the box's own list, so a
// batting line must not count the game again.
void AddBattingLine(PlayerSeasonRecord& record, const BattingLine& line) {
    record.atBats += line.atBats;
    record.hits += line.hits;
    record.doubles += line.doubles;
    record.triples += line.triples;
    record.homeRuns += line.homeRuns;
    record.rbi += line.rbi;
    record.runs += line.runs;
    record.walks += line.walks;
    record.steals += line.steals;
    record.caughtStealing += line.caughtStealing;
    // Kept apart from `hitByPitch`, which counts the batters that a pitcher has hit.
    record.timesHitByPitch += line.hitByPitch;
    record.intentionalWalks += line.intentionalWalks;
    record.sacrificeHits += line.sacrificeHits;
    record.sacrificeFlies += line.sacrificeFlies;
    record.groundedIntoDoublePlays += line.groundedIntoDoublePlays;
}

void AddPitchingLine(PlayerSeasonRecord& record, const PitchingLine& line) {
    // One line stands for one outing, so this must run once per pitcher and game.
    ++record.pitcherGames;
    record.wins += line.wins;
    record.losses += line.losses;
    record.saves += line.saves;
    record.outsPitched += line.outs;
    record.earnedRuns += line.earnedRuns;
    record.strikeouts += line.strikeouts;
    record.walks += line.walks;
    record.hitsAllowed += line.hitsAllowed;
    record.homeRunsAllowed += line.homeRunsAllowed;
    record.hitByPitch += line.hitByPitch;
    record.wildPitches += line.wildPitches;
    record.balks += line.balks;
    record.pickoffs += line.pickoffs;
    record.holds += line.holds;
    record.blownSaves += line.blownSaves;
    record.completeGames += line.completeGames;
    record.shutouts += line.shutouts;
    record.qualityStarts += line.qualityStarts;
}

void RecordStandings(const GameBoxScore& box) {
    ApplyTeamResult(box.homeTeamId, box.homeScore, box.awayScore);
    ApplyTeamResult(box.awayTeamId, box.awayScore, box.homeScore);
    // Comes after both clubs' results, so that the title is judged on standings that include the
    // whole game.
    TryRecordRegularSeasonChampionship(CurrentSeasonYear(), CurrentDate());
}

void RecordPlayerStatistics(const GameBoxScore& box) {
    // Taken from the appearances and not from the batting lines, so a player who appeared without
    // a line still gets his game. Ids of 0 or less stand for no player and are skipped throughout.
    for (const int id : box.appearedBatters) {
        if (id > 0) ++GetPlayerRecord(id)->games;
    }
    for (const auto& [id, line] : box.batting) {
        if (id > 0) AddBattingLine(*GetPlayerRecord(id), line);
    }
    for (const auto& [id, line] : box.pitching) {
        if (id > 0) AddPitchingLine(*GetPlayerRecord(id), line);
    }
    for (const auto& [id, passedBalls] : box.passedBallsByCatcher) {
        if (id > 0) GetPlayerRecord(id)->passedBalls += passedBalls;
    }
}

void RecordPitcherWorkload(const GameBoxScore& box) {
    for (const auto& [id, line] : box.pitching) {
        if (id <= 0) continue;
        // The two calls keep different things: the first lowers the health on the season record,
        // the second logs the outing by date.
        DrainPitcherHealthByOuts(*GetPlayerRecord(id), line.outs);
        RecordPitcherAppearance(id, line.outs, line.earnedRuns);
    }
}

RefList<PlayerData> PlayersFromIds(int teamId, const std::vector<int>& playerIds) {
    // Starts from the club's present squad, so a participant who is not in it is left out, and
    // each club's injuries are rolled only for its own players.
    return Filter(FrontOfficeDataAccess::ViewTeamPlayers(teamId),
                  [&](const PlayerRef& player) { return Contains(playerIds, player->id); });
}

void EvaluateGameInjuries(const GameBoxScore& box) {
    const std::vector<int> participants = ParticipantIds(box);
    for (const int teamId : {box.homeTeamId, box.awayTeamId}) {
        EvaluateTeamInjuries(teamId, PlayersFromIds(teamId, participants));
        // Follows the rolls, so that the snapshot includes the injuries of this game.
        RecordMedicalSnapshotForTeam(teamId);
    }
}

}  // namespace

void RecordGameBoxScore(const GameBoxScore& box) {
    if (HasPlayedMatchupToday(box.homeTeamId, box.awayTeamId)) return;
    // Marks the pairing as played before anything else is written; `HasPlayedMatchupToday` finds
    // it from here on.
    State().playedKeys.push_back(GameKey(TodayKey(), box.homeTeamId, box.awayTeamId));
    State().results.push_back(MakeRef(BuildGameResultRecord(box)));
    RecordHomeGameFinance(box.homeTeamId, box.awayTeamId);
    if (IsRegularSeasonGameDate(CurrentDate())) {
        RecordStandings(box);
        RecordPlayerStatistics(box);
        // Follows the statistics, because the check for unset pitcher health expects this game to
        // be counted already. It precedes the injuries, because a tired arm raises their chance.
        RecordPitcherWorkload(box);
        EvaluateGameInjuries(box);
    } else {
        RecordPitcherWorkload(box);
    }
    // Saves once, after all the steps, so that the saved season holds the whole game.
    Save();
}

bool HasPlayedMatchupToday(int firstTeamId, int secondTeamId) {
    const auto recorded = [today = Today()](int homeTeamId, int awayTeamId) {
        // Either trace is enough: the key of the played game or its stored result.
        return HasPlayedGame(homeTeamId, awayTeamId, today) ||
               GetGameResult(homeTeamId, awayTeamId, today);
    };
    return recorded(firstTeamId, secondTeamId) || recorded(secondTeamId, firstTeamId);
}

}  // namespace SeasonSimulationStore
