/*
 * Ranks the season's clubs and writes the texts beside them: games back, the last ten games and
 * the current streak. The order comes from the season store, and rank numbers are then given by
 * comparing neighbouring rows. The form texts read a club's games as outcomes, newest first.
 */
#include "office/statistics/standings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "core/lists.h"
#include "core/number_text.h"
#include "data/localization.h"
#include "office/statistics/club_seasons.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/team_records.h"

namespace FreshLobbyRuntime {
namespace {

std::vector<GameOutcome> OutcomesNewestFirst(int teamId) {
    const RefList<GameResultRecord>& games = RunningSeasonGames(teamId);
    // Map builds a new list, so reversing it leaves the season's own games in their order.
    auto outcomes =
        Map(games, [teamId](const auto& game) { return TeamGameOutcome(*game, teamId); });
    std::ranges::reverse(outcomes);
    return outcomes;
}

}  // namespace

bool HasExactlySameWinRate(const TeamSeasonRecord& first, const TeamSeasonRecord& second) {
    const auto decided = [](const TeamSeasonRecord& record) {
        return std::int64_t{std::max(1, record.wins + record.losses)};
    };
    // Cross-multiplied in whole numbers, so no rounding can split or join two clubs: 2-1 and 4-2
    // both give 12. A club without a decided game counts as 0 wins in 1, level with a winless one.
    return decided(first) * second.wins == decided(second) * first.wins;
}

RefList<TeamSeasonRecord> RankedTeamRecords() {
    return SeasonSimulationStore::InTableOrder(SeasonSimulationStore::TeamRecords());
}

std::vector<int> TeamRankNumbers(const RefList<TeamSeasonRecord>& ranked) {
    std::vector<int> ranks;
    for (int row = 0; row < Count(ranked); ++row) {
        // Only the row above is compared, so the records must already be in table order.
        const bool tied = row > 0 && HasExactlySameWinRate(*ranked[row], *ranked[row - 1]);
        ranks.push_back(tied ? ranks.back() : row + 1);
    }
    return ranks;
}

std::string TeamGamesBackText(const TeamSeasonRecord& leader, const TeamSeasonRecord& record) {
    if (record.teamId == leader.teamId) return "-";
    // A leader on percentage can trail in this count: 6-2 against 9-4 gives -3 + 2 = -1, which is
    // shown as "0.0".
    return FormatNumber(
        std::max(0, (leader.wins - record.wins) + (record.losses - leader.losses)) / 2.0f, "0.0");
}

GameOutcome TeamGameOutcome(const GameResultRecord& result, int teamId) {
    // Draws must be taken out first, or the comparison below would call them losses.
    if (result.IsDraw()) return GameOutcome::Draw;
    return result.ScoreOf(teamId) > result.ScoreAgainst(teamId) ? GameOutcome::Win
                                                                : GameOutcome::Loss;
}

std::string GameOutcomeText(GameOutcome outcome) {
    if (outcome == GameOutcome::Draw) return T("무");
    return T(outcome == GameOutcome::Win ? "승" : "패");
}

std::string TeamLastTenText(int teamId) {
    const std::vector<GameOutcome> lastTen = Take(OutcomesNewestFirst(teamId), 10);
    if (lastTen.empty()) return "-";
    const auto count = [&](GameOutcome outcome) { return std::ranges::count(lastTen, outcome); };
    return fmt::format("{}{}-{}{}-{}{}", count(GameOutcome::Win), T("승"), count(GameOutcome::Draw),
                       T("무"), count(GameOutcome::Loss), T("패"));
}

std::string TeamStreakText(int teamId) {
    const std::vector<GameOutcome> outcomes = OutcomesNewestFirst(teamId);
    if (outcomes.empty()) return "-";
    // The first differing outcome's index is the streak's length: win, win, loss gives 2. A draw
    // ends a winning streak too.
    const int broken =
        IndexWhere(outcomes, [&](GameOutcome outcome) { return outcome != outcomes[0]; });
    return std::to_string(broken < 0 ? Count(outcomes) : broken) + GameOutcomeText(outcomes[0]);
}

}  // namespace FreshLobbyRuntime
