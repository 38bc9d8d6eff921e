/*
 * Opens a month calendar for the selected club and lets the user step through the months.
 * `OpenScheduleCalendar` makes the card, its title, its buttons and an empty grid once;
 * `BuildScheduleCalendar` then refills title and grid for each month shown. Each day of the month
 * gets badges for market periods and the draft, and a tag chosen by `TagOf` from the kind of day.
 * The month in view is stored with the card, where the step buttons change it before they redraw.
 */
#include "lobby/home/schedule_calendar.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "data/localization.h"
#include "lobby/home/home_cards.h"
#include "lobby/shell/date_texts.h"
#include "lobby/shell/day/vacation_options.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/popups.h"
#include "office/offers/market/market_windows.h"
#include "office/statistics/standings.h"
#include "season/calendar/pairings.h"
#include "season/calendar/postseason_calendar.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

// Opening and closing must use the same name, or the close button would not find the popup.
constexpr char kPopup[] = "ScheduleCalendarOverlay";
// Starts on Monday, as the grid does; the two must agree.
constexpr const char* kDayHeads[] = {"월요일", "화요일", "수요일", "목요일",
                                     "금요일", "토요일", "일요일"};
// Six weeks hold any month. One of 31 days that starts on a Sunday has six days before it and
// needs 37 cells, more than the 35 of five weeks.
constexpr int kWeeksShown = 6;

// `accent` outlines the box. A tag that gives no `fill` keeps the dark one, while a game result
// fills the box with its outcome's colour.
struct DayTag {
    std::string text;
    Color accent;
    Color fill = Color::Bytes(25, 43, 55, 235);
};

// Told from the side of `teamId`, at home or away: a 3-5 loss reads "3-5" in red, where the
// opponent's calendar would have "5-3" in green. What is neither win nor loss is grey.
DayTag ResultTag(const GameResultRecord& result, int teamId) {
    const GameOutcome outcome = TeamGameOutcome(result, teamId);
    const Color color = outcome == GameOutcome::Win    ? Color::Bytes(45, 156, 93, 245)
                        : outcome == GameOutcome::Loss ? Color::Bytes(190, 61, 61, 245)
                                                       : Color::Bytes(126, 139, 146, 245);
    return {fmt::format("{}\n{} {}-{}\nvs {}", T("경기 결과"), GameOutcomeText(outcome),
                        result.ScoreOf(teamId), result.ScoreAgainst(teamId),
                        GetTeamName(result.OpponentOf(teamId))),
            color, color};
}

// The result is looked up first, so a game played today already shows its score. A past date
// without a result gets no tag, and today's or a later game is announced with its place and time.
std::optional<DayTag> GameTag(DateTime date, int teamId) {
    const GamePairing game = ScheduledPairingOnDate(teamId, date);
    if (const auto result = Store::GetGameResult(game.homeTeamId, game.awayTeamId, date)) {
        return ResultTag(*result, teamId);
    }
    if (date < Store::Today()) return std::nullopt;
    return DayTag{fmt::format("{} {}\nvs {}\n{}{}", T(game.homeTeamId == teamId ? "홈" : "원정"),
                              kAnnouncedGameTime, GetTeamName(game.OpponentOf(teamId)),
                              T("경기장 : "), StadiumName(game.homeTeamId)),
                  Color::Bytes(72, 112, 128, 245)};
}

// A rest day has just its label, in a muted colour. A game day whose matchup is empty, as in a
// season that is not running, falls back to the label too.
DayTag PostseasonTag(DateTime date, const PostseasonGameSlot& slot) {
    const std::string label = PostseasonCalendarLabel(date);
    if (slot.rest) return {label, palette::kMuted};
    // Only the running season's series have their clubs.
    const bool running = Store::SeasonYear(date) == Store::CurrentSeasonYear();
    const std::string matchup = running ? PostseasonMatchupText(date) : "";
    return {matchup.empty() ? label : fmt::format("{}\n{}\n{}", T("포스트시즌"), label, matchup),
            Color::Bytes(162, 94, 42, 245)};
}

// The first kind that fits wins, so the order counts: a visible postseason date is not tested for
// the others, and one that is not visible goes on through them. What fits nothing is a rest day,
// so an empty result can come only from `GameTag`.
std::optional<DayTag> TagOf(DateTime date, int teamId) {
    if (const auto slot = PostseasonSlot(date); slot && IsVisiblePostseasonCalendarDate(date)) {
        return PostseasonTag(date, *slot);
    }
    if (Store::IsRegularSeasonGameDate(date)) return GameTag(date, teamId);
    if (Store::IsExhibitionDate(date)) return DayTag{"시범경기", Color::Bytes(86, 120, 164, 245)};
    if (Store::IsAllStarBreakDate(date))
        return DayTag{"올스타 브레이크", Color::Bytes(172, 126, 47, 245)};
    return DayTag{"휴식일", palette::kMuted.WithAlpha(0.25f)};
}

// Ends at 0.68 of the cell's height, below the day number and the badge, which start at 0.72 and
// 0.74.
void CalendarTag(ui::Node cell, const DayTag& tag) {
    const ui::Node box =
        Tile(cell, "CalendarTag", tag.fill, tag.accent).Anchor(0.04f, 0.07f, 0.96f, 0.68f);
    FitText(box, "Text", tag.text, Bold(14, palette::kInk, ui::kCenter)).Inset(6, 2, 6, 2);
}

ui::Node Badge(ui::Node cell, std::string_view name, std::string_view label, Color fill,
               Color outline) {
    const ui::Node badge = Tile(cell, name, fill, outline).Anchor(0.3f, 0.74f, 0.96f, 0.95f);
    FitText(badge, "Text", label, Bold(12, kWhite, ui::kCenter));
    return badge;
}

// Marks the two ends of a period and not the days between. A period of a single day would read as
// its start.
void CalendarMarketBadge(ui::Node cell, DateTime date) {
    const std::optional<MarketPeriodInfo> period = ActiveMarketPeriod(date);
    if (!period || (date != period->start && date != period->end)) return;
    Badge(cell, "MarketBadge", T(period->shortLabel) + T(date == period->start ? " 시작" : " 종료"),
          period->color, Color::Bytes(255, 255, 255, 115));
}

// The cells hold dates without a time, so the draft's time of day is cut off before comparing;
// otherwise a draft set for an hour of the day would match no cell.
void CalendarDraftBadge(ui::Node cell, DateTime date) {
    if (date != Store::DraftDate(date.Year()).Date()) return;
    Badge(cell, "DraftBadge", "드래프트", Color::Bytes(36, 112, 70, 245),
          Color::Bytes(97, 230, 145, 125));
}

// Days of the neighbouring months fill up the weeks with a dimmed cell and a number, and return
// before badges and tag. Today keeps its highlight even there.
ui::Node BuildCalendarDay(ui::Node grid, DateTime date, bool inMonth) {
    const ui::Node cell =
        date == Store::Today()
            ? Tile(grid, "CalendarDay", Color::Bytes(44, 90, 68, 245), palette::kGood)
            : Tile(grid, "CalendarDay", Color::Bytes(11, 23, 29, inMonth ? 232 : 120),
                   Color::Bytes(80, 105, 110, 120));
    Text(cell, "Date", std::to_string(date.Day()),
         Bold(15, inMonth ? palette::kInk : palette::kMuted))
        .Anchor(0.06f, 0.72f, 0.28f, 0.97f);
    if (!inMonth) return cell;
    CalendarMarketBadge(cell, date);
    CalendarDraftBadge(cell, date);
    if (const std::optional<DayTag> tag = TagOf(date, SelectedTeamId())) CalendarTag(cell, *tag);
    return cell;
}

// Seven columns of 0.134 start 0.138 apart. The last spans 0.847 to 0.981, which leaves the same
// 0.019 at the right edge as at the left.
void PlaceInColumn(ui::Node node, int column, float bottom, float top) {
    const float left = 0.019f + 0.138f * column;
    node.Anchor(left, bottom, left + 0.134f, top);
}

// Needs the children "Title" and "CalendarGridRoot" on the card. The grid is emptied first, or the
// new month's cells would be added to the old ones.
void BuildScheduleCalendar(ui::Node card, DateTime month) {
    card.Child("Title").Text(month.Format("yyyy년 M월"));
    const ui::Node grid = card.Child("CalendarGridRoot").DestroyChildren();
    for (int column = 0; column < 7; ++column) {
        PlaceInColumn(
            Text(grid, "DayHeader", kDayHeads[column], Bold(16, palette::kMuted, ui::kCenter)),
            column, 0.845f, 0.895f);
    }
    for (int i = 0; i < 7 * kWeeksShown; ++i) {
        // `month` is the first of its month, so the Monday of its week is that day or up to six
        // days earlier, and the first row holds day 1.
        const DateTime date = MondayOfWeek(month).AddDays(i);
        // Whole-number division gives the week: cell 13 is in row 1, with its top at 0.704. The
        // last row ends at 0.031.
        const float top = 0.84f - 0.136f * (i / 7);
        // Comparing the month without the year is enough, as 42 days in a row cannot reach the
        // same month of another year.
        PlaceInColumn(BuildCalendarDay(grid, date, date.Month() == month.Month()), i % 7,
                      top - 0.129f, top);
    }
}

}  // namespace

void OpenScheduleCalendar() {
    const ui::Node card =
        ModalCard(OpenPopup(kPopup, 140), "ScheduleCalendar").Anchor(0.04f, 0.04f, 0.96f, 0.94f);
    card.AddGroup("CalendarGridRoot");
    Text(card, "Title", "", Bold(28, palette::kInk, ui::kCenter))
        .Anchor(0.38f, 0.915f, 0.62f, 0.97f);

    // Attached to the card because the button actions refer to it after this function has
    // returned, when a local would be gone. It starts on day 1, which every month has, so stepping
    // never meets a missing day as it would from the 31st.
    DateTime& month = card.Attach<DateTime>(Store::Today().Year(), Store::Today().Month(), 1);
    // Returns an action for one button. All of them change the same `month`, so going back and
    // then forward ends where it began.
    const auto stepBy = [card, &month](int months) {
        return [card, &month, months] {
            month = month.AddMonths(months);
            BuildScheduleCalendar(card, month);
        };
    };
    const auto button = [card](std::string_view name, std::string_view label, ui::Action action,
                               Color color, float left, float width) {
        ActionButton(card, name, label, std::move(action), color)
            .Anchor(left, 0.918f, left + width, 0.967f);
    };
    button("CalendarNav_<", "<", stepBy(-1), palette::kHomeCalendarButton, 0.335f, 0.04f);
    button("CalendarNav_>", ">", stepBy(1), palette::kHomeCalendarButton, 0.625f, 0.04f);
    button("Vacation", "휴가", OpenVacationModal, palette::kActionGreen, 0.825f, 0.074f);
    button(
        "Close", "닫기", [] { ClosePopup(kPopup); }, palette::kActionGrey, 0.907f, 0.074f);
    // Fills the first month. It has to follow the making of the grid and the title, which it looks
    // up by name.
    BuildScheduleCalendar(card, month);
}

}  // namespace FreshLobbyRuntime
