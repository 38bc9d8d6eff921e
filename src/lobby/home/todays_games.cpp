/*
 * Fills the home card with today's league games, one scrolling row for each. The panel fetches the
 * pairings for today and hands them to a row builder, which looks up each game's result and shows
 * either the score or the announced start time. Rows of the selected club's own game stand out by
 * their colours.
 */
#include <fmt/format.h>

#include <vector>

#include "core/lists.h"
#include "lobby/home/home_cards.h"
#include "lobby/shell/date_texts.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "office/schedule/fixtures.h"
#include "season/competition/game_results.h"
#include "season/lookups/club_lookups.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

/// A long name goes onto a second line, and only then ends in an ellipsis.
ui::Node TeamNameText(ui::Node row, std::string_view name, int teamId) {
    return Text(row, name, GetTeamName(teamId), Bold(13)).Wrap().MaxLines(2).Ellipsis();
}

void BuildTodayLeagueGameRow(ui::Node slot, GamePairing game, DateTime date, int index) {
    const bool ours = game.Includes(SelectedTeamId());
    const ui::Node row =
        Tile(slot, "TodayLeagueGameRow", ours ? palette::kHomeSelected : palette::RowShade(index),
             ours ? palette::kAccent : palette::kHomeCardBorder);
    TeamLogo(row, "AwayTeamLogo", game.awayTeamId).Anchor(0.015f, 0.12f, 0.085f, 0.88f);
    TeamNameText(row, "AwayTeam", game.awayTeamId).Anchor(0.095f, 0, 0.385f, 1);
    Text(row, "Versus", "vs", Bold(12, palette::kMuted, ui::kCenter)).Anchor(0.385f, 0, 0.455f, 1);
    TeamLogo(row, "HomeTeamLogo", game.homeTeamId).Anchor(0.46f, 0.12f, 0.53f, 0.88f);
    TeamNameText(row, "HomeTeam", game.homeTeamId).Anchor(0.54f, 0, 0.83f, 1);

    const Color upcoming = ours ? palette::kInk : palette::kMuted;
    // The result is found by home club, away club and date, in that order; swapping the ids would
    // ask for a different game.
    const auto result =
        SeasonSimulationStore::GetGameResult(game.homeTeamId, game.awayTeamId, date);
    // Having a result is what marks a game as played. The away score comes first to match the
    // logos, so a 3-5 home defeat reads "5 - 3".
    FitText(
        row, "Status",
        result ? fmt::format("{} - {}", result->awayScore, result->homeScore) : kAnnouncedGameTime,
        Bold(13, result ? palette::kGold : upcoming, ui::kRight))
        .Anchor(0.83f, 0, 0.97f, 1);
}

}  // namespace

void BuildTodayLeagueGamesPanel(ui::Node card) {
    const DateTime today = SeasonSimulationStore::Today();
    SectionTitle(card, "오늘의 경기", FormatScheduleCompactDate(today));
    const ui::Node area = card.AddGroup("TodayGames").Inset(20, 12, 20, 64);
    const std::vector<GamePairing> games = LeagueGamesOn(today, SelectedTeamId());
    if (games.empty()) {
        FitText(area, "NoTodayGames", "오늘 예정된 경기가 없습니다.",
                Bold(15, palette::kMuted, ui::kCenter));
        // Leaves the message alone in the area, with no scroll view built over it.
        return;
    }
    // Captures by value because `games` is local to this function: the copy stays valid if the
    // view builds a row after the function has returned.
    ui::MakeScrollView(area).Rows(Count(games), 35, 5, [=](ui::Node slot, int index) {
        BuildTodayLeagueGameRow(slot, games[index], today, index);
    });
}

}  // namespace FreshLobbyRuntime
