/*
 * Turns a finished game's box score into the record that the season keeps. The batting and
 * pitching builders walk the box score and pass each usable id to one shared helper, which looks
 * the player up as he stands now and appends his line; a copy function then fills in the counts.
 * The builder at the end joins both lists to the score, today's date and the MVP. Nothing here
 * stores the record: the caller gets it by value.
 */
#include "career/games/result_record.h"

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/lists.h"
#include "data/records/player_data.h"
#include "engine/ratings/position_ratings.h"
#include "engine/verdict/game_mvp.h"
#include "season/clock.h"
#include "season/league.h"

namespace SeasonSimulationStore {
namespace {

/// Appends a line that says who the player is today, how many of his club came before him, and
/// where he played: at `gamePosition` when it is known, else at his own position.
template <typename Line>
Line& AppendLine(std::vector<Line>& lines, int playerId, std::string_view gamePosition,
                 std::string_view unknownPosition) {
    // The lookup may find nobody. The line is still written, with club 0, a name made from the id
    // and the caller's fallback position.
    const PlayerRef player = FindPlayerById(playerId);
    const int teamId = player ? player->team_id.Value() : 0;
    const std::string_view ownPosition = player ? player->position : unknownPosition;
    // The order is counted before the new line joins the list, so with two lines of club 3 present
    // the next one of that club gets 3. Players who are not found share club 0 and are numbered
    // together. The returned reference points into the vector, so it must be used before the next
    // append.
    return lines.emplace_back(Line{
        .playerId = playerId,
        .teamId = teamId,
        .order = 1 + CountIf(lines, [&](const Line& line) { return line.teamId == teamId; }),
        .playerName = player ? player->name : fmt::format("선수 {}", playerId),
        .position = std::string(gamePosition.empty() ? ownPosition : gamePosition),
    });
}

void CopyCounts(GameBattingLineRecord& record, const BattingLine& line) {
    record.atBats = line.atBats;
    record.runs = line.runs;
    record.hits = line.hits;
    record.doubles = line.doubles;
    record.triples = line.triples;
    record.homeRuns = line.homeRuns;
    record.rbi = line.rbi;
    record.walks = line.walks;
    record.steals = line.steals;
    record.hitByPitch = line.hitByPitch;
    record.sacrificeHits = line.sacrificeHits;
    record.sacrificeFlies = line.sacrificeFlies;
}

void CopyCounts(GamePitchingLineRecord& record, const PitchingLine& line) {
    record.outs = line.outs;
    record.hitsAllowed = line.hitsAllowed;
    record.earnedRuns = line.earnedRuns;
    record.walks = line.walks;
    record.strikeouts = line.strikeouts;
    record.homeRunsAllowed = line.homeRunsAllowed;
    record.hitByPitch = line.hitByPitch;
    record.wildPitches = line.wildPitches;
    record.wins = line.wins;
    record.losses = line.losses;
    record.saves = line.saves;
    record.holds = line.holds;
}

std::vector<GameBattingLineRecord> BattingLines(const GameBoxScore& box) {
    std::vector<int> batterIds = box.appearedBatters;
    // Those who appeared come first, in their own order. Anyone who has a batting line but is
    // missing there is added behind them, once.
    for (const auto& [id, line] : box.batting) AddUnique(batterIds, id);
    std::vector<GameBattingLineRecord> lines;
    lines.reserve(batterIds.size());
    for (const int id : batterIds) {
        if (id <= 0) continue;
        GameBattingLineRecord& record = AppendLine(lines, id, box.lineupPositions.Of(id), "");
        record.enteredAsSubstitute = Contains(box.substituteBatters, id);
        record.battingSlot = box.lineupPositions.SlotOf(id);
        // A batter who appeared without a batting line keeps the record's default counts.
        if (const BattingLine* line = box.batting.Find(id)) CopyCounts(record, *line);
    }
    return lines;
}

std::vector<GamePitchingLineRecord> PitchingLines(const GameBoxScore& box) {
    std::vector<GamePitchingLineRecord> lines;
    lines.reserve(box.pitching.size());
    for (const auto& [id, line] : box.pitching) {
        // The box score is given no position for pitchers here, so the player's own position
        // stands, and the fallback serves only an id that is not found.
        if (id > 0)
            CopyCounts(AppendLine(lines, id, "", FreshLobbyRuntime::kAnyPitcherPosition), line);
    }
    return lines;
}

}  // namespace

GameResultRecord BuildGameResultRecord(const GameBoxScore& box) {
    // Chosen before the record is built, because both the MVP field and the summary need the same
    // id.
    const int mvpPlayerId = SelectGameMvpPlayerId(box);
    return {
        .dateKey = TodayKey(),
        .homeTeamId = box.homeTeamId,
        .awayTeamId = box.awayTeamId,
        .homeScore = box.homeScore,
        .awayScore = box.awayScore,
        .mvpPlayerId = mvpPlayerId,
        .mvpSummary = BuildGameMvpSummary(box, mvpPlayerId),
        .battingLines = BattingLines(box),
        .pitchingLines = PitchingLines(box),
    };
}

}  // namespace SeasonSimulationStore
