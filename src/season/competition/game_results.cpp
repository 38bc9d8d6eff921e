#include "season/competition/game_results.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/lists.h"
#include "season/calendar/season_calendar.h"
#include "season/list_index.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

ListIndex<GameResultRecord, &GameResultRecord::dateKey> resultsByDate;
ListIndex<GameResultRecord, &GameResultRecord::homeTeamId> resultsByHost;
ListIndex<GameResultRecord, &GameResultRecord::awayTeamId> resultsByVisitor;

const std::unordered_set<std::string>& PlayedKeys() {
    static ListWatch<std::string> watch;
    static std::unordered_set<std::string> keys;
    const std::vector<std::string>& played = State().playedKeys;
    const std::size_t known = watch.CatchUp(played);
    if (known == 0) keys.clear();
    keys.insert(played.begin() + known, played.end());
    return keys;
}

bool PlayedInSeason(const GameResultRecord& game, int year) {
    const std::optional<DateTime> date = DateTime::ParseKey(game.dateKey);
    return date && SeasonYear(*date) == year;
}

}  // namespace

std::string GameKey(std::string_view dateKey, int homeTeamId, int awayTeamId) {
    return fmt::format("{}-{}-{}", dateKey, homeTeamId, awayTeamId);
}

bool HasPlayedGame(int homeTeamId, int awayTeamId, DateTime date) {
    return PlayedKeys().contains(GameKey(date.Key(), homeTeamId, awayTeamId));
}

Ref<GameResultRecord> GetGameResult(int homeTeamId, int awayTeamId, DateTime date) {
    return FirstWhere(GameResultsForDate(date), [&](const auto& game) {
        return game->homeTeamId == homeTeamId && game->awayTeamId == awayTeamId;
    });
}

RefList<GameResultRecord> GameResultsForDate(DateTime date) {
    return resultsByDate.All(State().results, date.Key());
}

RefList<GameResultRecord> TeamGameResultsForSeason(int teamId, int year) {
    const auto inSeason = [year](const auto& game) { return PlayedInSeason(*game, year); };
    const auto hosted = Filter(resultsByHost.All(State().results, teamId), inSeason);
    const auto visited = Filter(resultsByVisitor.All(State().results, teamId), inSeason);
    // Results are recorded day by day, so each side is nearly always in date order already, and
    // merging them, the hosted first among equals, is the stable sort of the two.
    const auto byDate = [](const auto& a, const auto& b) { return a->dateKey < b->dateKey; };
    RefList<GameResultRecord> games;
    if (std::ranges::is_sorted(hosted, byDate) && std::ranges::is_sorted(visited, byDate)) {
        games.reserve(hosted.size() + visited.size());
        std::ranges::merge(hosted, visited, std::back_inserter(games), byDate);
        return games;
    }
    games = hosted;
    Append(games, visited);
    return SortedBy(games, &GameResultRecord::dateKey);
}

RefList<GameResultRecord> MatchupResultsForSeason(int firstTeamId, int secondTeamId, int year) {
    if (firstTeamId == secondTeamId) return {};
    return Filter(TeamGameResultsForSeason(firstTeamId, year),
                  [&](const auto& game) { return game->Involves(secondTeamId); });
}

int RecordedGameCount(int teamId) {
    return Count(resultsByHost.All(State().results, teamId)) +
           Count(resultsByVisitor.All(State().results, teamId));
}

}  // namespace SeasonSimulationStore
