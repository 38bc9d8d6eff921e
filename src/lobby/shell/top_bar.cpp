/*
 * Lays out the bar once with empty texts and fills in date, club and standing on each update.
 * UpdateTopBar and its helpers find the children by the names given when the bar was built, so
 * both sides must keep them alike. The values are read afresh from the season's data, and the
 * state of the two history buttons from the page history. The search box isn't part of the build;
 * the update puts it in.
 */
#include "lobby/shell/top_bar.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "lobby/shell/date_texts.h"
#include "lobby/shell/day/advance_button.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/shell/top_search.h"
#include "office/statistics/standings.h"
#include "season/clock.h"
#include "season/competition/team_records.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kBadgeAnchor = 0.345f;

/// A line from `indent` right of the share `from` of the bar to the share `to`, `y` over its
/// middle.
ui::Placement Line(float from, float indent, float to, float y) {
    // Taking the indent from the width keeps the right end at `to`: on a bar 1600 wide, from 0 to
    // 0.2 with an indent of 106 gives 320 - 106 = 214.
    return {{from, 0.5f}, {to, 0.5f}, ui::kLeft, {indent, y}, {-indent, 24}};
}

void SetHistoryButtonState(ui::Node button, bool enabled) {
    RecolorButton(button, Color::Bytes(24, 58, 45, enabled ? 245 : 72)).Enabled(enabled);
    button.Child("Label").Tint(enabled ? palette::kInk : Color::Bytes(238, 247, 241, 96));
}

void UpdateBadge(ui::Node badge, int teamId) {
    const ui::Picture logo = TeamLogoSprite(teamId);
    const Color color = TeamColor(teamId);
    // A logo is shown untinted and without an outline; lacking one, the badge is an outlined plate
    // in the club's colour with its initial.
    badge.Image(logo).Tint(logo ? kWhite : color).Outline(palette::kHomeCardBorder, logo ? 0 : 1);
    badge.Child("Initial")
        .Text(logo ? "" : FirstCharacters(GetTeamName(teamId), 1))
        .Tint(ContrastingTextColor(color));
}

/// "3위 (10승 5패 1무)".
std::string StandingText(int teamId) {
    const RefList<TeamSeasonRecord> ranked = RankedTeamRecords();
    const int row = IndexWhere(ranked, [=](const auto& club) { return club->teamId == teamId; });
    // A club that isn't in the ranking is given as first. Otherwise the rank comes from
    // TeamRankNumbers at the club's row, not from the row itself.
    const int rank = row < 0 ? 1 : TeamRankNumbers(ranked)[row];
    const Ref<TeamSeasonRecord> record = SeasonSimulationStore::GetTeamRecord(teamId);
    return fmt::format("{}{}{}{}{}{}{}{}", rank, T("위 ("), record->wins, T("승 "), record->losses,
                       T("패 "), record->draws, T("무)"));
}

void UpdateTopStatus(ui::Node bar) {
    const DateTime now = SeasonSimulationStore::CurrentDate();
    bar.Child("SeasonLabel").Text(SeasonPhaseName(now));
    bar.Child("Status").Text(fmt::format("{} ({}) {}", now.Format("yyyy.MM.dd"),
                                         KoreanDayLetter(now), now.Format("HH:mm")));
    bar.Child("TeamName").Text(GetTeamName());
    bar.Child("TeamRecord").Text(StandingText(SelectedTeamId()));
    UpdateBadge(bar.Child("TeamBadge"), SelectedTeamId());
}

}  // namespace

ui::Node BuildTopBar(ui::Node root) {
    const ui::Node bar = root.AddPanel("TopBar", Color::Bytes(13, 24, 20, 235));
    ApplyLobbySurface(bar, "Generated/lobby_topbar_soft");
    ActionButton(bar, "HistoryBack", "<", NavigateBack).Pin(ui::kLeft, {18, 0}, {34, 38});
    ActionButton(bar, "HistoryForward", ">", NavigateForward).Pin(ui::kLeft, {58, 0}, {34, 38});
    Text(bar, "SeasonLabel", "", Bold(12, palette::kMuted)).Place(Line(0, 106, 0.2f, 12));
    FitText(bar, "Status", "", Bold(18)).Place(Line(0, 106, 0.2f, -9));
    FitText(bar, "Title", "", Bold(16), 10).Anchor(0.225f, 0, 0.335f, 1);
    Text(bar, "Subtitle", "", Plain(1)).Visible(false);

    const ui::Node badge = bar.AddPanel("TeamBadge", kClear).KeepAspect();
    badge.Anchor({kBadgeAnchor, 0.5f}).Pivot(ui::kLeft).Size(36, 36);
    Text(badge, "Initial", "", Bold(18, palette::kInk, ui::kCenter));
    // The badge is 36 wide from the same anchor, so an indent of 46 leaves 10 between it and the
    // text.
    FitText(bar, "TeamName", "", Bold(16)).Place(Line(kBadgeAnchor, 46, 0.52f, 9));
    FitText(bar, "TeamRecord", "", Bold(12, palette::kMuted))
        .Place(Line(kBadgeAnchor, 46, 0.52f, -11));
    BuildAdvanceScheduleButton(bar).Pin(ui::kRight, {-20, 0}, {210, 42});
    return bar;
}

void UpdateTopBar(ui::Node bar) {
    // First, as asking for its state can move the clock to draft day.
    UpdateAdvanceScheduleButtonState(bar.Child("AdvanceSchedule"));
    UpdateTopStatus(bar);
    // Replaces the search box, so each update drops a half-typed query.
    BuildTopSearchArea(bar);
    SetHistoryButtonState(bar.Child("HistoryBack"), CanNavigateBack());
    SetHistoryButtonState(bar.Child("HistoryForward"), CanNavigateForward());
}

}  // namespace FreshLobbyRuntime
