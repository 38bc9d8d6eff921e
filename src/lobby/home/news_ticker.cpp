/*
 * Writes the home page's ticker: the leading club, the best hitter by average, the best pitcher by
 * ERA and the starters of the next game, in one line. Each piece is added only if there is
 * something to tell, so early in a season the line can be short or empty. The text is put together
 * once, when the strip is built.
 */
#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "core/text.h"
#include "data/localization.h"
#include "engine/lineup/game_lineup.h"
#include "lobby/home/home_cards.h"
#include "lobby/shell/kit/widgets.h"
#include "office/day/starters_ahead.h"
#include "office/day/todays_games.h"
#include "office/statistics/leader_boards.h"
#include "office/statistics/standings.h"
#include "season/competition/player_records.h"
#include "season/competition/team_records.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// Gives "-" for no player, so that a pairing can be announced with one starter still unknown.
std::string PlayerShortLabel(const PlayerRef& player) {
    return player ? NameWithPosition(*player) : "-";
}

std::string HomeTickerText(const SeasonLines& players) {
    std::vector<std::string> pieces;
    // The list is tested before its first record is read, and a league without records just loses
    // this piece. The two rankings below work the same way.
    if (const auto clubs = RankedTeamRecords(); !clubs.empty()) {
        pieces.push_back(fmt::format("{}{} ({})", T("리그 1위: "), GetTeamName(clubs[0]->teamId),
                                     SeasonSimulationStore::WinPctText(*clubs[0])));
    }
    if (const auto hitters = RankedHittersBy(players, "AVG", 1); !hitters.empty()) {
        pieces.push_back(fmt::format("{}{} {}", T("타율 1위: "), hitters[0]->name,
                                     SeasonSimulationStore::AverageText(*hitters[0])));
    }
    if (const auto pitchers = RankedPitchersBy(players, "ERA", 1); !pitchers.empty()) {
        pieces.push_back(fmt::format("{}{} {}", T("ERA 1위: "), pitchers[0]->name,
                                     SeasonSimulationStore::EraText(*pitchers[0])));
    }
    const std::optional<UpcomingGame> game = NextUnplayedGame(SelectedTeamId());
    // With a game ahead, both starters are looked up for its date. Without one there is no
    // opponent, so `theirs` is null and our current starter reads "name vs -".
    const PlayerRef ours = game ? StartingPitcherOn(SelectedTeamId(), game->date)
                                : GetGameStartingPitcher(SelectedTeamId());
    const PlayerRef theirs = game ? StartingPitcherOn(game->opponentId, game->date) : nullptr;
    // One known starter is enough; with neither, the piece would read "- vs -" and is left out.
    if (ours || theirs) {
        pieces.push_back(fmt::format("{}{} vs {}", T("다음 경기 선발 예고: "),
                                     PlayerShortLabel(ours), PlayerShortLabel(theirs)));
    }
    return Join(pieces, "   |   ");
}

}  // namespace

void BuildHomeNewsTicker(ui::Node strip, const SeasonLines& leaguePlayers) {
    FitText(strip, "TickerLabel", "리그 뉴스", Bold(13, palette::kAccent, ui::kCenter))
        .Anchor(0, 0, 0.08f, 1);
    FitText(strip, "TickerBody", HomeTickerText(leaguePlayers), Plain(13, palette::kMuted))
        .Anchor(0.08f, 0, 0.99f, 1);
}

}  // namespace FreshLobbyRuntime
