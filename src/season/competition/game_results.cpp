#include "season/competition/game_results.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "core/hash.h"
#include "core/lists.h"
#include "season/calendar/season_calendar.h"
#include "season/club_season.h"
#include "season/list_index.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

/// The season a game was played in; a game whose date cannot be read belongs to none.
int SeasonOf(const GameResultRecord& game) {
    const std::optional<DateTime> date = DateTime::ParseKey(game.dateKey);
    return date ? SeasonYear(*date) : std::numeric_limits<int>::min();
}

std::int64_t HostSeason(const GameResultRecord& game) {
    return ClubSeason(game.homeTeamId, SeasonOf(game));
}

std::int64_t VisitorSeason(const GameResultRecord& game) {
    return ClubSeason(game.awayTeamId, SeasonOf(game));
}

ListIndex<GameResultRecord, &GameResultRecord::dateKey> resultsByDate;
ListIndex<GameResultRecord, &GameResultRecord::homeTeamId> resultsByHost;
ListIndex<GameResultRecord, &GameResultRecord::awayTeamId> resultsByVisitor;
// A career keeps every season's results; these find one season's without walking the others.
ListIndex<GameResultRecord, &HostSeason> seasonsByHost;
ListIndex<GameResultRecord, &VisitorSeason> seasonsByVisitor;

/// A game by its date's number and its two clubs, as its key tells them.
struct PlayedGame {
    int day = 0;
    int homeTeamId = 0;
    int awayTeamId = 0;

    bool operator==(const PlayedGame&) const = default;
};

struct PlayedGameHash {
    std::size_t operator()(const PlayedGame& game) const {
        const int hash =
            MixHash(MixHash(MixHash(23, 31, game.day), 31, game.homeTeamId), 31, game.awayTeamId);
        return static_cast<std::uint32_t>(hash);
    }
};

/// The game that a key written by `GameKey` names; none for any other text, which no game's key
/// can equal.
std::optional<PlayedGame> ReadGameKey(std::string_view key) {
    const std::size_t dateEnd = key.find('-');
    if (dateEnd == std::string_view::npos) return std::nullopt;
    const std::optional<DateTime> date = DateTime::ParseKey(key.substr(0, dateEnd));
    PlayedGame game{.day = date ? date->DayNumber() : 0};
    const char* at = key.data() + dateEnd + 1;
    const char* end = key.data() + key.size();
    const auto home = std::from_chars(at, end, game.homeTeamId);
    if (!date || home.ec != std::errc() || home.ptr == end || *home.ptr != '-') return std::nullopt;
    if (std::from_chars(home.ptr + 1, end, game.awayTeamId).ec != std::errc()) return std::nullopt;
    // Only the key's own spelling: any other would not have matched it.
    if (GameKey(date->Key(), game.homeTeamId, game.awayTeamId) != key) return std::nullopt;
    return game;
}

/// The season's played games, as their keys name them; asked of every game of every day, so kept
/// up to date with the keys as they come.
const std::unordered_set<PlayedGame, PlayedGameHash>& PlayedGames() {
    static ListWatch<std::string> watch;
    static std::unordered_set<PlayedGame, PlayedGameHash> games;
    const std::vector<std::string>& played = State().playedKeys;
    const std::size_t known = watch.CatchUp(played);
    if (known == 0) games.clear();
    for (auto key = played.begin() + static_cast<std::ptrdiff_t>(known); key != played.end();
         ++key) {
        if (const std::optional<PlayedGame> game = ReadGameKey(*key)) games.insert(*game);
    }
    return games;
}

}  // namespace

std::string GameKey(std::string_view dateKey, int homeTeamId, int awayTeamId) {
    return fmt::format("{}-{}-{}", dateKey, homeTeamId, awayTeamId);
}

bool HasPlayedGame(int homeTeamId, int awayTeamId, DateTime date) {
    return PlayedGames().contains({date.DayNumber(), homeTeamId, awayTeamId});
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
    const std::int64_t key = ClubSeason(teamId, year);
    const RefList<GameResultRecord> hosted = seasonsByHost.All(State().results, key);
    const RefList<GameResultRecord> visited = seasonsByVisitor.All(State().results, key);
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
    return resultsByHost.Count(State().results, teamId) +
           resultsByVisitor.Count(State().results, teamId);
}

}  // namespace SeasonSimulationStore
