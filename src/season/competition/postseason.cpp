/*
 * Keeps the state of each postseason series and answers from it which games fall away, whether
 * another is due and how many days the schedule grows. A finished game enters through its score,
 * is sorted into draw, wild card game or ordinary game, and is counted only while its series is
 * open. The result that decides a series hands the winner on to the title milestones. Writers
 * create a missing series record, while queries take its absence as a series not yet begun. The
 * game awaiting the live match lives outside the season state, in two variables of this namespace.
 */
#include "season/competition/postseason.h"

#include <algorithm>
#include <utility>

#include "core/lists.h"
#include "season/competition/titles.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

std::optional<LivePostseasonGame> pendingLivePostseasonGame;
// The state generation in which the game was set. Once `StateGeneration()` returns another number
// the game reads as none, so whatever replaces the state need not clear it.
int pendingGameGeneration = 0;

// Finds the record or appends a new one. The reference stays good after the local `Ref` is gone
// because the list still holds the record.
PostseasonSeriesState& StateOf(std::string_view seriesKey) {
    if (const auto series = GetPostseasonSeriesState(seriesKey)) return *series;
    return *State().postseasonSeries.emplace_back(
        MakeRef(PostseasonSeriesState{.seriesKey = std::string(seriesKey)}));
}

/// Counts a game into its series. Null, with nothing counted, when the series is over.
PostseasonSeriesState* CountGame(std::string_view seriesKey) {
    // Checked before `StateOf`, which would otherwise store a record under an empty key.
    if (seriesKey.empty()) return nullptr;
    PostseasonSeriesState& series = StateOf(seriesKey);
    if (series.winnerDecided) return nullptr;
    ++series.completedGames;
    return &series;
}

// Closes the series: from here on `CountGame` refuses further games, so a series reaches this
// point through a counted game only once.
void Decide(PostseasonSeriesState& series, int winnerTeamId) {
    series.winnerDecided = true;
    series.winnerTeamId = winnerTeamId;
    RecordPostseasonSeriesMilestone(series.seriesKey, winnerTeamId);
}

// Each side carries its own target because the wild card series is uneven: one win against two.
struct Contender {
    int teamId;
    int winsNeeded;
};

// Only one win counter rises per call, so at most one club can newly reach its target. In the wild
// card series a first win by the lower seed gives 1 of 2 and leaves it open; a second decides it.
void RecordWin(std::string_view seriesKey, bool higherSeedWon, Contender higher, Contender lower) {
    PostseasonSeriesState* series = CountGame(seriesKey);
    if (!series) return;
    ++(higherSeedWon ? series->higherSeedWins : series->lowerSeedWins);
    if (series->higherSeedWins >= higher.winsNeeded) {
        Decide(*series, higher.teamId);
    } else if (series->lowerSeedWins >= lower.winsNeeded) {
        Decide(*series, lower.teamId);
    }
    Save();
}

}  // namespace

int RegulationGames(std::string_view seriesKey) {
    if (seriesKey == series_key::kWildCard) return 2;
    return seriesKey == series_key::kKoreanSeries ? 7 : 5;
}

Ref<PostseasonSeriesState> GetPostseasonSeriesState(std::string_view seriesKey) {
    return FirstWhere(State().postseasonSeries,
                      [&](const auto& series) { return series->seriesKey == seriesKey; });
}

void RecordPostseasonScore(const LivePostseasonGame& game, int homeScore, int awayScore) {
    const Ref<PostseasonSeriesState> series = GetPostseasonSeriesState(game.seriesKey);
    // A game number at or below the count was already entered: with three games counted, game 3 is
    // ignored and game 4 goes through. A series without a record passes and gets one when the game
    // is counted.
    if (series && series->completedGames >= game.gameNumber) return;

    // Means nothing for a tied score, where it would simply test the away club; the draw branch
    // below is taken first and does not use it.
    const bool higherSeedWon =
        (homeScore > awayScore ? game.homeTeamId : game.awayTeamId) == game.higherSeedTeamId;
    if (homeScore == awayScore) {
        RecordPostseasonDrawResult(game.seriesKey, game.higherSeedTeamId);
    } else if (game.seriesKey == series_key::kWildCard) {
        RecordWildCardGameResult(higherSeedWon, game.higherSeedTeamId, game.lowerSeedTeamId);
    } else {
        // A majority of the regulation games: 5 / 2 + 1 = 3 wins, or 7 / 2 + 1 = 4 in the Korean
        // Series.
        RecordPostseasonGameResult(game.seriesKey, higherSeedWon, game.higherSeedTeamId,
                                   game.lowerSeedTeamId, RegulationGames(game.seriesKey) / 2 + 1);
    }
}

void RecordPostseasonGameResult(std::string_view seriesKey, bool higherSeedWon,
                                int higherSeedTeamId, int lowerSeedTeamId, int winsNeeded) {
    RecordWin(seriesKey, higherSeedWon, {higherSeedTeamId, winsNeeded},
              {lowerSeedTeamId, winsNeeded});
}

void RecordWildCardGameResult(bool fourthSeedWon, int fourthSeedTeamId, int fifthSeedTeamId) {
    RecordWin(series_key::kWildCard, fourthSeedWon, {fourthSeedTeamId, 1}, {fifthSeedTeamId, 2});
}

// Outside the wild card series a draw raises only the game count, not the wins, which is how a
// series can outlast its regulation games.
void RecordPostseasonDrawResult(std::string_view seriesKey, int higherSeedTeamId) {
    PostseasonSeriesState* series = CountGame(seriesKey);
    if (!series) return;
    if (seriesKey == series_key::kWildCard) Decide(*series, higherSeedTeamId);
    Save();
}

void RecordPostseasonSeriesState(std::string_view seriesKey, int completedGames,
                                 bool winnerDecided) {
    if (seriesKey.empty()) return;
    PostseasonSeriesState& series = StateOf(seriesKey);
    series.completedGames = std::max(0, completedGames);
    series.winnerDecided = winnerDecided;
    Save();
}

int PostseasonExtraGamesPlayed(std::string_view seriesKey) {
    const Ref<PostseasonSeriesState> series = GetPostseasonSeriesState(seriesKey);
    const int regulation = RegulationGames(seriesKey);
    return series && series->completedGames > regulation ? series->completedGames - regulation : 0;
}

// Five games with two wins each and one draw leave a five-game series undecided, so a sixth is
// due. The wild card series is excluded because a draw settles it at once.
bool PostseasonSeriesNeedsExtraGame(std::string_view seriesKey) {
    const Ref<PostseasonSeriesState> series = GetPostseasonSeriesState(seriesKey);
    return seriesKey != series_key::kWildCard && series && !series->winnerDecided &&
           series->completedGames >= RegulationGames(seriesKey);
}

// A semi-playoff still open after six games gives one extra game played and one due, so two days;
// if the sixth decided it, one day.
int PostseasonScheduleExtensionDays() {
    int days = 0;
    for (const std::string_view key :
         {series_key::kSemiPlayoff, series_key::kPlayoff, series_key::kKoreanSeries}) {
        days += PostseasonExtraGamesPlayed(key) + (PostseasonSeriesNeedsExtraGame(key) ? 1 : 0);
    }
    return days;
}

// A series decided in its third game skips games 4 and up, but not game 3 itself.
bool IsPostseasonGameSkipped(std::string_view seriesKey, int gameNumber) {
    const Ref<PostseasonSeriesState> series = GetPostseasonSeriesState(seriesKey);
    return gameNumber > 0 && series && series->winnerDecided && gameNumber > series->completedGames;
}

// Asks for a winner's id as well, since `RecordPostseasonSeriesState` can mark a series as over
// without naming one.
bool KoreanSeriesChampionDecided() {
    const Ref<PostseasonSeriesState> series = GetPostseasonSeriesState(series_key::kKoreanSeries);
    return series && series->winnerDecided && series->winnerTeamId > 0;
}

std::optional<LivePostseasonGame> PendingLivePostseasonGame() {
    return pendingGameGeneration == StateGeneration() ? pendingLivePostseasonGame : std::nullopt;
}

void SetPendingLivePostseasonGame(LivePostseasonGame game) {
    pendingLivePostseasonGame = std::move(game);
    pendingGameGeneration = StateGeneration();
}

void ClearPendingLivePostseasonGame() {
    pendingLivePostseasonGame.reset();
}

}  // namespace SeasonSimulationStore
