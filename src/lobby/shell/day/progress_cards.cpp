/*
 * Draws the two cards the progress panel fills anew on each update: the scoreboard of one game and
 * a calendar of fourteen days. For each day the calendar looks up a played game and derives the
 * cell's colour and tag from it, or from the schedule if there is none. Wins and losses are told
 * from the selected club's side, and WinnerTag names the winning club when the selected one did
 * not play.
 */
#include "lobby/shell/day/progress_cards.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/lists.h"
#include "data/localization.h"
#include "lobby/shell/date_texts.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "office/statistics/standings.h"
#include "season/calendar/pairings.h"
#include "season/calendar/postseason_calendar.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/team_records.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

constexpr int kFortnight = 14;

// What BuildTag needs to draw a coloured label. The outline is clear by default, so a tag given
// only a text and a fill has no edge.
struct Tag {
    std::string text;
    Color fill;
    Color outline = kClear;
};

// False for a win, for a draw and for a game without the selected club. Callers that treat "not
// lost" as a win must therefore deal with draws first, as they do below.
bool SelectedTeamLost(const GameResultRecord& game) {
    return game.Involves(SelectedTeamId()) &&
           TeamGameOutcome(game, SelectedTeamId()) == GameOutcome::Loss;
}

/// A draw reads as neither a win nor a loss, on the card and on the calendar alike.
constexpr Color kDrawnFill = Color::Bytes(78, 92, 102, 245);

// The record of this season's games between the two clubs, not the club's overall record. It is
// counted from the first club's side, so the two blocks of a scoreboard mirror each other: 5 wins,
// 1 draw and 3 losses on one side are 3, 1 and 5 on the other.
std::string VacationMatchupRecordText(int teamId, int opponentId) {
    TeamSeasonRecord record;
    for (const auto& game :
         Store::MatchupResultsForSeason(teamId, opponentId, Store::CurrentSeasonYear())) {
        Store::ApplySnapshotResult(record, game->ScoreOf(teamId), game->ScoreAgainst(teamId));
    }
    return GameLocalization::FormatRecord(record.wins, record.draws, record.losses);
}

ui::Node VacationTeamBlock(ui::Node card, std::string_view name, int teamId, int opponentId) {
    const ui::Node block = card.AddGroup(name);
    // An empty node means there is no logo, and a circle in the club's colour takes its place and
    // its anchors.
    const ui::Node logo = TeamLogo(block, "TeamLogo", teamId);
    (logo ? logo : Circle(block, "LogoFallback", TeamColor(teamId)))
        .Anchor(0.2f, 0.36f, 0.8f, 0.95f);
    FitText(block, "Team", GetTeamName(teamId), Bold(18, palette::kInk, ui::kCenter))
        .Anchor(0, 0.18f, 1, 0.32f);
    FitText(block, "Record", VacationMatchupRecordText(teamId, opponentId),
            Plain(14, palette::kMuted, ui::kCenter))
        .Anchor(0, 0.06f, 1, 0.18f);
    return block;
}

Tag WinnerTag(const GameResultRecord& game) {
    constexpr Color kGreen = Color::Bytes(38, 149, 88, 245);
    const bool drawn = game.IsDraw();
    if (!game.Involves(SelectedTeamId())) {
        // For a draw this yields the away club, which does no harm as the text below then ignores
        // it.
        const int winner = game.homeScore > game.awayScore ? game.homeTeamId : game.awayTeamId;
        return {drawn ? "무승부" : GetTeamName(winner) + T(" 승리"), kGreen};
    }
    if (drawn) return {"우리팀 무승부", kDrawnFill};
    return SelectedTeamLost(game) ? Tag{"우리팀 패배", Color::Bytes(175, 48, 54, 245)}
                                  : Tag{"우리팀 승리", kGreen};
}

Tag MvpTag(const GameResultRecord& game) {
    // While the id finds no player, the tag says that the record is still being compiled.
    const PlayerRef mvp = PlayerByAnyId(game.mvpPlayerId);
    return {mvp ? fmt::format("MVP {}  {}", mvp->name, game.mvpSummary) : "MVP 기록 집계중",
            Color::Bytes(36, 82, 58, 235), palette::kNavSelectedEdge};
}

ui::Node BuildTag(ui::Node parent, std::string_view name, const Tag& tag, float fontSize) {
    const ui::Node box = Tile(parent, name, tag.fill, tag.outline);
    FitText(box, "Text", tag.text, Bold(fontSize, kWhite, ui::kCenter)).Inset(5, 1, 5, 1);
    return box;
}

// The order of the tests sets the priority: a played game, then a postseason date, a
// regular-season date, the draft, and a rest day when nothing else fits.
Tag CalendarTagOf(DateTime date, const GameResultRecord* game) {
    if (game) {
        // A game without the selected club is told from the away club's side. The score of the
        // chosen side comes first, home or away, so a home club that lost 3 to 5 reads "3-5".
        const int side = game->homeTeamId == SelectedTeamId() ? game->homeTeamId : game->awayTeamId;
        std::string text = fmt::format("vs {}\n{}-{}", GetTeamName(game->OpponentOf(side)),
                                       game->ScoreOf(side), game->ScoreAgainst(side));
        if (game->IsDraw()) return {text, kDrawnFill, Color::Bytes(112, 126, 136, 245)};
        return SelectedTeamLost(*game)
                   ? Tag{text, Color::Bytes(164, 72, 39, 245), Color::Bytes(190, 61, 61, 245)}
                   : Tag{text, Color::Bytes(38, 112, 70, 245), Color::Bytes(45, 156, 93, 245)};
    }
    if (IsVisiblePostseasonGameDate(date))
        return {PostseasonCalendarLabel(date), Color::Bytes(162, 94, 42, 245)};
    if (Store::IsRegularSeasonGameDate(date)) {
        const int opponent =
            ScheduledPairingOnDate(SelectedTeamId(), date).OpponentOf(SelectedTeamId());
        return {"vs " + GetTeamName(opponent), Color::Bytes(25, 43, 55, 235),
                Color::Bytes(72, 112, 128, 245)};
    }
    // Calendar dates are at midnight, so the draft's time of day is cut off before the exact
    // comparison.
    if (date == Store::DraftDate(date.Year()).Date())
        return {"드래프트", Color::Bytes(36, 112, 70, 245), palette::kGood};
    return {"휴식", Color::Bytes(78, 80, 96, 235), palette::kMuted};
}

Color CalendarCellColor(bool today, const GameResultRecord* game) {
    // Today keeps its own colour even after its game is played; the result then shows only in the
    // tag.
    if (today) return Color::Bytes(42, 126, 68, 245);
    if (!game) return Color::Bytes(22, 40, 34, 235);
    if (game->IsDraw()) return Color::Bytes(52, 62, 70, 240);
    return SelectedTeamLost(*game) ? Color::Bytes(160, 42, 46, 245)
                                   : Color::Bytes(42, 125, 66, 235);
}

/// The panel's own log first; a game played before the panel opened comes from the season's
/// results, so the days just before a vacation keep their scores.
Ref<GameResultRecord> PlayedGameOn(DateTime date) {
    const VacationResultEntry* entry =
        FindWhere(Progress().vacationProgressResults,
                  [=](const VacationResultEntry& played) { return played.date.Date() == date; });
    // An entry without a result does not end the search; the season's results are tried next.
    if (entry && entry->result) return entry->result;
    if (!Store::IsRegularSeasonGameDate(date)) return nullptr;
    // Results are looked up by home club, away club and date, so the pairing has to come from the
    // schedule first.
    const GamePairing game = ScheduledPairingOnDate(SelectedTeamId(), date);
    return Store::GetGameResult(game.homeTeamId, game.awayTeamId, date);
}

ui::Node BuildCalendarCell(ui::Node card, DateTime date) {
    // The Ref stays in scope while the raw pointer taken from it is used to build the cell.
    const Ref<GameResultRecord> played = PlayedGameOn(date);
    const GameResultRecord* game = played.get();
    const bool today = date == Store::Today();
    const ui::Node cell = Tile(card, "VacationCalendarRow", CalendarCellColor(today, game),
                               today ? palette::kGood : palette::kBorder);
    Text(cell, "Day", fmt::format("{} {}", KoreanDayLetter(date), date.Day()), Bold(14))
        .Anchor(0.08f, 0.72f, 0.95f, 0.96f);
    BuildTag(cell, "CalendarTag", CalendarTagOf(date, game), 13).Anchor(0.05f, 0.08f, 0.95f, 0.66f);
    return cell;
}

}  // namespace

void BuildProgressScoreboard(ui::Node card, const VacationResultEntry& entry) {
    // The result is dereferenced at once, so the entry must hold one.
    const GameResultRecord& game = *entry.result;
    FitText(card, "Round", entry.label, Bold(15, palette::kMuted, ui::kCenter))
        .Anchor(0.3f, 0.82f, 0.7f, 0.95f);
    VacationTeamBlock(card, "AwayTeam", game.awayTeamId, game.homeTeamId)
        .Anchor(0.04f, 0.14f, 0.30f, 0.88f);
    VacationTeamBlock(card, "HomeTeam", game.homeTeamId, game.awayTeamId)
        .Anchor(0.70f, 0.14f, 0.96f, 0.88f);
    // The away score stands on the left, under the same order as the club blocks.
    Text(card, "CenterScore", fmt::format("{}  -  {}", game.awayScore, game.homeScore),
         Bold(56, palette::kInk, ui::kCenter))
        .Anchor(0.3f, 0.5f, 0.7f, 0.8f);
    BuildTag(card, "WinnerStrip", WinnerTag(game), 15).Anchor(0.4f, 0.35f, 0.6f, 0.46f);
    BuildTag(card, "MvpBox", MvpTag(game), 15).Anchor(0.31f, 0.1f, 0.69f, 0.24f);
}

void BuildProgressCalendar(ui::Node card, DateTime firstMonday) {
    // Whole fortnights since the first Monday: 13 days give 0, 14 give 1, and 30 give 2, so the
    // calendar starts at day 28. A today before the first Monday is held at 0 and shows the first
    // fortnight.
    const int fortnights = std::max(0, DaysBetween(firstMonday, Store::Today())) / kFortnight;
    const DateTime start = firstMonday.AddDays(kFortnight * fortnights);
    Text(card, "Title",
         fmt::format("{} - {}", start.Format("M월 d일"),
                     start.AddDays(kFortnight - 1).Format("M월 d일")),
         Bold(17, palette::kGood))
        .Anchor(0.022f, 0.84f, 0.98f, 0.97f);
    for (int i = 0; i < kFortnight; ++i) {
        // Seven cells to a row, two rows downwards. For i = 8, the second Tuesday, left is 0.158
        // and top is 0.425, so the cell spans 0.158 to 0.29 across and 0.053 to 0.425 up.
        const float left = 0.02f + 0.138f * (i % 7);
        const float top = 0.82f - 0.395f * (i / 7);
        BuildCalendarCell(card, start.AddDays(i)).Anchor(left, top - 0.372f, left + 0.132f, top);
    }
}

}  // namespace FreshLobbyRuntime
