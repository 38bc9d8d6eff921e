/*
 * Scores the participants of a box score on their batting and pitching lines, picks the highest
 * and words a short Korean summary of his game. The summary compares the same two scores to decide
 * which side of his game to describe.
 */
#include "engine/verdict/game_mvp.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "core/lists.h"
#include "core/text.h"
#include "engine/game/box_score.h"
#include "season/league.h"

namespace SeasonSimulationStore {
namespace {

// Extra-base weights come on top of the hit's own: one hit that is a home run earns 1.25 + 2.2 =
// 3.45 before its runs.
float BattingMvpScore(const BattingLine* line) {
    if (!line) return 0.0f;
    return 1.25f * line->hits + 0.75f * line->doubles + 1.1f * line->triples +
           2.2f * line->homeRuns + 1.15f * line->rbi + 0.65f * line->runs + 0.75f * line->steals -
           0.9f * line->caughtStealing;
}

float PitchingMvpScore(const PitchingLine* line) {
    // Without an out the line counts as 0, so runs allowed then take nothing off.
    if (!line || line->outs <= 0) return 0.0f;
    return 1.15f * line->outs / 3.0f + 0.45f * line->strikeouts + 2.0f * line->wins +
           1.4f * line->saves - 1.35f * line->earnedRuns - 0.25f * line->walks -
           0.18f * line->hitsAllowed - 1.1f * line->homeRunsAllowed;
}

float GameMvpScore(const GameBoxScore& box, int playerId, bool winner) {
    return (winner ? 2.5f : 0.0f) + BattingMvpScore(box.batting.Find(playerId)) +
           PitchingMvpScore(box.pitching.Find(playerId));
}

std::string BattingSummary(const BattingLine& line) {
    std::vector<std::string> feats;
    if (line.hits > 0) feats.push_back(fmt::format("{}안타", line.hits));
    if (line.homeRuns > 0) feats.push_back(fmt::format("{}홈런", line.homeRuns));
    if (line.rbi > 0) feats.push_back(fmt::format("{}타점", line.rbi));
    return TextOr(Join(feats, " "), "출장");
}

}  // namespace

int SelectGameMvpPlayerId(const GameBoxScore& box) {
    // 0 stands for a tie, which leaves both teams' players in the running.
    const int winningTeamId = box.homeScore == box.awayScore  ? 0
                              : box.homeScore > box.awayScore ? box.homeTeamId
                                                              : box.awayTeamId;
    // Ids without a player have to go first, as the steps below use the result of `FindPlayerById`
    // unchecked.
    auto candidates =
        Filter(ParticipantIds(box), [](int id) { return FindPlayerById(id) != nullptr; });
    // The star of a decided game is one of the winners.
    if (winningTeamId != 0) {
        std::erase_if(candidates,
                      [&](int id) { return FindPlayerById(id)->team_id != winningTeamId; });
    }
    return MaxBy(candidates, [&](int id) {
        return GameMvpScore(box, id, FindPlayerById(id)->team_id == winningTeamId);
    });
}

std::string BuildGameMvpSummary(const GameBoxScore& box, int mvpPlayerId) {
    const BattingLine* batting = box.batting.Find(mvpPlayerId);
    const PitchingLine* pitching = box.pitching.Find(mvpPlayerId);
    // Equal scores go to pitching. A pitching line without outs is passed over, even when there is
    // no batting line to use instead.
    if (pitching && pitching->outs > 0 &&
        (!batting || PitchingMvpScore(pitching) >= BattingMvpScore(batting))) {
        return fmt::format("{}이닝 {}자책 {}K", InningsFromOuts(pitching->outs),
                           pitching->earnedRuns, pitching->strikeouts);
    }
    return batting ? BattingSummary(*batting) : "";
}

// The digit after the point counts outs, not tenths: 20 outs are "6.2" and 18 are "6". Negative
// outs are read as 0.
std::string InningsFromOuts(int outs) {
    const auto [innings, rest] = std::div(std::max(outs, 0), 3);
    return rest == 0 ? fmt::format("{}", innings) : fmt::format("{}.{}", innings, rest);
}

}  // namespace SeasonSimulationStore
