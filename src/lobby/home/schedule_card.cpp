/*
 * Fills the home card with the selected club's schedule. The entry point at the bottom reads the
 * club, today's date and the next visible game date, then passes them to builders that draw the
 * card in bands from top to bottom. Small text helpers turn a pairing and a date into a display
 * string as seen from the club, so one game reads differently for its two sides. Postseason dates
 * take their own path through these helpers, because the club need not be playing in the game
 * shown.
 */
#include <fmt/format.h>

#include <optional>
#include <string>

#include "core/text.h"
#include "data/localization.h"
#include "lobby/home/home_cards.h"
#include "lobby/home/schedule_calendar.h"
#include "lobby/shell/date_texts.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "office/day/starters_ahead.h"
#include "office/news/news_time.h"
#include "office/schedule/fixtures.h"
#include "office/statistics/standings.h"
#include "season/calendar/pairings.h"
#include "season/calendar/postseason_calendar.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/game_results.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

// Horizontal anchors are fractions of the card's width, so these leave a margin of 6% on both
// sides.
constexpr float kLeftEdge = 0.06f;
constexpr float kRightEdge = 0.94f;
// The rows are 0.076 apart from 0.33 down, so the fourth ends at 0.33 - 0.228 - 0.068 = 0.034. A
// fifth would end at -0.042, below the card.
constexpr int kUpcomingRows = 4;

// Text and colour travel together, so the summary that knows the outcome picks the colour and the
// drawing code needs no cases. The muted default serves lines with nothing to report.
struct InfoLine {
    std::string text;
    Color color = palette::kMuted;
};

/// "VS 서울 드래곤스" at home, "@ 서울 드래곤스" away.
std::string OpponentText(GamePairing game, int teamId) {
    // Only the home id is compared, so a club that is not in the game would read as the visitor.
    return T(game.homeTeamId == teamId ? "VS " : "@ ") + GetTeamName(game.OpponentOf(teamId));
}

// Takes the last entry as the most recent game, which relies on the results being in order of
// date. The club's own score comes first: a game lost 3-5 at home reads "L 3-5", and "W 5-3" for
// the visitors.
InfoLine RecentGameSummary(int teamId) {
    const auto results = Store::TeamGameResultsForSeason(teamId, Store::CurrentSeasonYear());
    // Has to come before back(), which is undefined on an empty list.
    if (results.empty()) return {"기록 없음"};
    const GameResultRecord& game = *results.back();
    const GameOutcome outcome = TeamGameOutcome(game, teamId);
    // An InfoLine serves here as a pair of letter and colour. An outcome that is neither a win nor
    // a loss becomes "D" and keeps the muted default.
    const InfoLine mark = outcome == GameOutcome::Win    ? InfoLine{"W", palette::kGood}
                          : outcome == GameOutcome::Loss ? InfoLine{"L", palette::kHomeLoss}
                                                         : InfoLine{"D"};
    return {fmt::format("{} {}  {} {}-{}", FormatScheduleCompactDate(ParseDateKey(game.dateKey)),
                        OpponentText({game.homeTeamId, game.awayTeamId}, teamId), mark.text,
                        game.ScoreOf(teamId), game.ScoreAgainst(teamId)),
            mark.color};
}

InfoLine TodayScheduleSummary(int teamId, DateTime today) {
    // The pairing is looked up only after the date is known to be a regular season game date.
    if (!Store::IsRegularSeasonGameDate(today)) return {"휴식일"};
    return {OpponentText(ScheduledPairingOnDate(teamId, today), teamId), palette::kInk};
}

std::string CompactSchedulePanelMeta(DateTime date, int teamId) {
    // A postseason row names the matchup itself, while a regular one names just the opponent. Trim
    // drops the space left at an end when the label or the matchup is empty.
    const std::string game =
        IsVisiblePostseasonGameDate(date)
            ? Trim(fmt::format("{} {}", PostseasonCalendarLabel(date), PostseasonMatchupText(date)))
            : OpponentText(ScheduledPairingOnDate(teamId, date), teamId);
    return fmt::format("{} {}", FormatScheduleCompactDate(date), game);
}

std::string StartersText(GamePairing game, DateTime date, int teamId) {
    // Returns before an opponent is asked for, since a club outside the game has none.
    if (!game.Includes(teamId)) return "포스트시즌 중계 경기";
    const auto starterOf = [&](int club) {
        const PlayerRef starter = StartingPitcherOn(club, date);
        return starter ? starter->name : "-";
    };
    // The selected club's starter comes first whether it is at home or away. With no starter known
    // for the opponent the line ends in "/ -".
    return fmt::format("{}{} / {}", T("선발 예고 "), starterOf(teamId),
                       starterOf(game.OpponentOf(teamId)));
}

std::string VenueText(GamePairing game, DateTime date, int teamId) {
    // The separator belongs to the side text, so both vanish together when the club is not in the
    // game and no double gap is left before the stadium.
    const std::string side =
        game.Includes(teamId) ? T(game.homeTeamId == teamId ? "홈" : "원정") + "  |  " : "";
    return fmt::format("{}  {}{}", FormatScheduleCompactDate(date), side,
                       StadiumName(game.homeTeamId));
}

void BuildScheduleHeader(ui::Node card) {
    LobbySpriteIcon(card, "ScheduleIcon", "schedule").Pin(ui::kTopLeft, {22, -25}, {32, 32});
    // The title's box ends at 0.66 and the button starts at 0.68, so widening one means moving the
    // other.
    FitText(card, "SectionTitle", "리그 일정", Bold(24)).Anchor(0.165f, 0.9f, 0.66f, 0.97f);
    ActionButton(card, "OpenScheduleButton", "전체 일정", OpenScheduleCalendar,
                 palette::kHomeCalendarButton, palette::kInk, 13)
        .Anchor(0.68f, 0.905f, kRightEdge, 0.965f);
}

// Draws seven boxes from Monday to Sunday of today's week. They are 0.128 apart and 0.112 wide, so
// the last runs from 0.06 + 0.768 = 0.828 to 0.94, exactly the right edge.
void BuildWeekStrip(ui::Node card, DateTime today) {
    for (int i = 0; i < 7; ++i) {
        const DateTime date = MondayOfWeek(today).AddDays(i);
        const bool isToday = date == today;
        const float left = kLeftEdge + 0.128f * i;
        const ui::Node box = Tile(card, "WeekDay", isToday ? palette::kAccent : palette::kHomeRowB,
                                  isToday ? palette::kGood : palette::kHomeCardBorder)
                                 .Anchor(left, 0.805f, left + 0.112f, 0.885f);
        Text(box, "Date", std::to_string(date.Day()),
             Bold(15, isToday ? palette::kHomeTodayInk : palette::kInk, ui::kCenter))
            .Anchor(0, 0.42f, 1, 0.95f);
        Text(box, "Day", KoreanDayLetter(date),
             Plain(12, isToday ? palette::kHomeTodayInk : palette::kMuted, ui::kCenter))
            .Anchor(0, 0.08f, 1, 0.45f);
    }
}

// `y` is the bottom of the pair, with the value below its label. At 0.705 the label ends at 0.779,
// under the week strip's 0.805; at 0.615 it ends at 0.689, under the line above.
void BuildScheduleInfoLine(ui::Node card, std::string_view label, const InfoLine& line, float y) {
    Text(card, "InfoLabel", label, Bold(12, palette::kMuted))
        .Anchor(kLeftEdge, y + 0.038f, kRightEdge, y + 0.074f);
    FitText(card, "InfoValue", line.text, Bold(15, line.color))
        .Anchor(kLeftEdge, y, kRightEdge, y + 0.04f);
}

void BuildNextGamePreview(ui::Node card, DateTime date, int teamId) {
    const ui::Node box = Tile(card, "NextGamePreview", palette::kGlassStrong)
                             .Anchor(kLeftEdge, 0.395f, kRightEdge, 0.585f);
    box.AddPanel("TeamStripe", TeamColor(teamId)).Anchor(0, 0, 0, 1).Pivot(ui::kLeft).Width(5);
    LobbySpriteIcon(box, "NextGameIcon", "next_game").Pin(ui::kTopRight, {-10, -8}, {24, 24});
    // `y` is the middle of the text's box in fractions of the tile, so 0.35 spans 0.23 to 0.47.
    const auto line = [&](std::string_view name, std::string_view text, ui::TextStyle style,
                          float y) {
        FitText(box, name, text, style).Anchor(0.055f, y - 0.12f, 0.96f, y + 0.12f);
    };

    // The fallback serves both a regular game and a postseason date whose label is empty.
    line("Label",
         TextOr(IsVisiblePostseasonGameDate(date) ? PostseasonCalendarLabel(date) : "",
                "NEXT MATCH"),
         Bold(12, palette::kGood), 0.84f);
    // The postseason pairing wins when there is one. The argument of value_or is evaluated either
    // way, so the scheduled pairing is looked up on postseason dates too.
    const GamePairing game =
        VisiblePostseasonPairing(date).value_or(ScheduledPairingOnDate(teamId, date));
    line("Matchup",
         fmt::format("{} vs {}", GetTeamName(game.awayTeamId), GetTeamName(game.homeTeamId)),
         Bold(20), 0.6f);
    line("Meta", VenueText(game, date, teamId), Plain(13, palette::kMuted), 0.35f);
    line("Starter", StartersText(game, date, teamId), Bold(13), 0.16f);
}

void BuildUpcomingGames(ui::Node card, DateTime after, int teamId) {
    FitText(card, "UpcomingLabel", "이후 일정", Bold(12, palette::kMuted))
        .Anchor(kLeftEdge, 0.335f, kRightEdge, 0.375f);
    DateTime date = after;
    for (int i = 0; i < kUpcomingRows; ++i) {
        // Searching from the day after the last date shown keeps a game from being listed twice,
        // and keeps the previewed game out of the first row.
        date = NextVisibleScheduleDate(teamId, date.AddDays(1));
        const float top = 0.33f - 0.076f * i;
        const ui::Node row = Tile(card, "ScheduleRow", palette::RowShade(i))
                                 .Anchor(kLeftEdge, top - 0.068f, kRightEdge, top);
        // A postseason game between two long names goes onto a second line.
        Text(row, "Text", CompactSchedulePanelMeta(date, teamId), Bold(14))
            .Wrap()
            .MaxLines(2)
            .LineHeight(1.0f)
            .Ellipsis()
            .Inset(10, 2, 6, 2);
    }
}

}  // namespace

void BuildSchedulePanel(ui::Node card) {
    const int teamId = SelectedTeamId();
    const DateTime today = Store::Today();
    // The preview and the list below it share this date, so the list carries on where the preview
    // stops.
    const DateTime nextGame = NextVisibleScheduleDate(teamId);
    BuildScheduleHeader(card);
    BuildWeekStrip(card, today);
    BuildScheduleInfoLine(card, "최근 경기", RecentGameSummary(teamId), 0.705f);
    BuildScheduleInfoLine(card, "오늘", TodayScheduleSummary(teamId, today), 0.615f);
    BuildNextGamePreview(card, nextGame, teamId);
    BuildUpcomingGames(card, nextGame, teamId);
}

}  // namespace FreshLobbyRuntime
