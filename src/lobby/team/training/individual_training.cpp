/*
 * Builds the individual training page: a scrolling player list on the left and the coach's panel
 * for the chosen player on the right. The choice, the open rest picker and the scroll offset live
 * in the page state. A click that changes the choice or the picker writes that state first and
 * then calls ShowIndividualTraining, which builds the page anew from it. Reports and rest orders
 * go to the simulation store and are confirmed with a notice.
 */
#include <fmt/format.h>

#include <string>
#include <utility>

#include "career/training/training_reports.h"
#include "career/training/training_status.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "data/localization.h"
#include "data/records/staff_roles.h"
#include "lobby/shell/kit/portrait.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/pages.h"
#include "lobby/shell/popups.h"
#include "lobby/team/team_pages.h"
#include "office/clubhouse/training_overview.h"
#include "season/lookups/club_lookups.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

constexpr int kLongestRestDays = 7;

// Holds what has to outlast a rebuild of the page. The starting id of 0 need not belong to a
// player: an id that is not in the list is replaced by the first player's when the page is built.
struct IndividualTrainingState {
    int selectedPlayerId = 0;
    bool restDropdownOpen = false;
    Vec2 listOffset{};  ///< Choosing a player must not scroll him out of sight.
};

IndividualTrainingState& View() {
    return PageState<IndividualTrainingState>();
}

// Closes the rest picker as well, so that it does not stay open for a player it was not opened
// for. The state must be written before the rebuild, which reads it.
void Select(int playerId) {
    View().selectedPlayerId = playerId;
    View().restDropdownOpen = false;
    ShowIndividualTraining();
}

// The report button is also built when there is no player, hence the check.
void RequestReport(const PlayerRef& player) {
    if (!player) return;
    Store::RequestTrainingReport(player->id);
    ShowNotice(player->name + T(" 개인 훈련 보고서를 뉴스에 등록했습니다."));
}

void ToggleRestDropdown() {
    View().restDropdownOpen = !View().restDropdownOpen;
    ShowIndividualTraining();
}

// The order is stored before the toggle, because the toggle rebuilds the page and the coach's
// panel then reads the remaining rest days. The options exist only while the picker is open, so
// toggling closes it.
void OrderRest(const PlayerData& player, int days) {
    Store::AssignTrainingRest(player.id, days);
    ToggleRestDropdown();
    ShowNotice(fmt::format("{}에게 {}일 휴식을 권유했습니다.", player.name, days));
}

// The index serves only for the alternating shade; a selected row replaces that shade with its own
// fill and border.
void IndividualTrainingPlayerRow(ui::Node slot, const PlayerData& player, int index) {
    const bool selected = player.id == View().selectedPlayerId;
    const Color shade =
        index % 2 == 0 ? Color::Bytes(10, 24, 22, 190) : Color::Bytes(18, 31, 34, 210);
    const ui::Node row =
        Tile(slot, "IndividualTrainingRow", selected ? Color::Bytes(23, 70, 50, 235) : shade,
             selected ? Color::Bytes(100, 220, 145, 150) : kClear);
    // Copies the id into the action, which runs long after this function's reference to the player
    // has ended.
    MakeButton(row, [id = player.id] { Select(id); });
    Circle(row, "Radio", selected ? palette::kGood : kClear)
        .Outline(palette::kInk)
        .Pin(ui::kLeft, {20, 0}, {20, 20});
    Portrait(row, player, 58, 48);
    const ui::Node who = row.AddGroup("Who").Inset(122, 10, 120, 10);
    Text(who, "Name", player.name, Bold(19)).Ellipsis().Anchor(0, 0.45f, 1, 1);
    Text(who, "Position", player.position, Plain(14, palette::kMuted)).Anchor(0, 0, 1, 0.45f);

    const Color badgeFill =
        selected ? Color::Bytes(62, 143, 86, 235) : Color::Bytes(66, 70, 73, 235);
    const ui::Node badge = Tile(row, "RatingBadge", badgeFill, Color::Bytes(255, 255, 255, 90))
                               .Pin(ui::kRight, {-24, 0}, {76, 36});
    // Dividing by 10.0f keeps the last digit: a rating of 85 becomes 8.5, where a whole-number
    // division would give 8.
    Text(badge, "Rating", FormatNumber(player.GetCurrentOverallRating() / 10.0f, "0.00"),
         Bold(17, kWhite, ui::kCenter));
}

void IndividualTrainingPlayerList(ui::Node card, const RefList<PlayerData>& players) {
    SectionTitle(card, "개인 훈련", "선수 선택");
    const ui::Node guide = Well(card, "Guide").TopStrip(70, 52, 28);
    FitText(guide, "Text", "개인 훈련 보고서를 볼 선수를 선택하십시오.",
            Bold(16, palette::kInk, ui::kCenter));
    Text(card, "PlayerHeader", "선수", Bold(14, palette::kMuted)).TopStrip(132, 28, 150);
    Text(card, "RatingHeader", "평점", Bold(14, palette::kMuted, ui::kCenter))
        .Pin(ui::kTopRight, {-52, -132}, {76, 28});
    card.AddPanel("HeaderLine", palette::kBorder).TopStrip(163, 1, 28);
    // Captures the list by value, so the row builder does not depend on the caller's local list.
    const auto buildRow = [players](ui::Node slot, int i) {
        IndividualTrainingPlayerRow(slot, *players[i], i);
    };
    // A rebuild creates a new scroll view, so it has to start at the stored offset, and each
    // scroll writes its offset back for the next rebuild.
    ui::MakeScrollView(card.AddGroup("PlayerViewport").Inset(28, 22, 28, 172))
        .Rows(Count(players), 74, 8, buildRow)
        .Offset(View().listOffset)
        .OnScroll([](Vec2 offset) { View().listOffset = offset; });
}

ui::Node TrainingPanelButton(ui::Node card, std::string_view name, std::string_view label,
                             ui::Action action) {
    return ActionButton(card, name, label, std::move(action), Color::Bytes(24, 89, 61, 240))
        .Outline(Color::Bytes(106, 220, 145, 125));
}

// Needs a player, since the orders dereference him; the coach's panel checks that before it calls
// this.
void IndividualTrainingRestDropdown(ui::Node card, const PlayerRef& player) {
    const ui::Node dropdown =
        Tile(card, "RestDropdown", Color::Bytes(10, 24, 22, 252), Color::Bytes(106, 220, 145, 130))
            .Anchor(0.08f, 0.055f, 0.92f, 0.285f);
    Text(dropdown, "Title", "휴식 기간 선택", Bold(15)).Anchor(0.06f, 0.74f, 0.94f, 0.95f);
    for (int days = 1; days <= kLongestRestDays; ++days) {
        // Four options go in a row, counted from day 1. Day 4 is the last of the upper row at left
        // 0.735, and day 5 starts the lower row at left 0.06 and bottom 0.48 - 0.27 = 0.21.
        const float left = 0.06f + 0.225f * ((days - 1) % 4);
        const float bottom = 0.48f - 0.27f * ((days - 1) / 4);
        // Holds the player reference itself, so the choice applies to the player the picker was
        // opened for.
        const auto order = [player, days] { OrderRest(*player, days); };
        ActionButton(dropdown, "RestOption", fmt::format("{}일", days), order,
                     Color::Bytes(22, 58, 43, 235), kWhite, 14)
            .Anchor(left, bottom, left + 0.17f, bottom + 0.22f);
    }
}

// Works without a coach and without a player: the role's title replaces the coach's name, and the
// general word for a player replaces the player's.
void BuildCoachRequest(ui::Node card, const PlayerRef& player) {
    const StaffRef coach =
        FrontOfficeDataAccess::GetTeamStaffByRole(SelectedTeamId(), StaffRoles::kHeadCoach);
    const std::string coachName = coach ? coach->name : T(StaffRoles::kHeadCoach);
    const ui::Node header =
        Tile(card, "CoachHeader", Color::Bytes(8, 18, 20, 230)).Anchor(0.08f, 0.85f, 0.92f, 0.965f);
    Portrait(header, "C", Color::Bytes(42, 48, 54), 14, 52).Name("CoachPortrait");
    const ui::Node who = header.AddGroup("Who").Inset(80, 16, 8, 16);
    FitText(who, "CoachName", coachName, Bold(19)).Anchor(0, 0.45f, 1, 1);
    FitText(who, "Role", "수석코치 / 훈련 담당", Plain(13, palette::kMuted)).Anchor(0, 0, 1, 0.45f);

    const std::string request = fmt::format("{}에게 {}의 모든 개인 훈련 배정을 요청합니다.",
                                            coachName, player ? player->name : T("선수"));
    const ui::Node box =
        Tile(card, "RequestBox", Color::Bytes(44, 50, 58, 235)).Anchor(0.08f, 0.71f, 0.92f, 0.83f);
    Text(box, "Text", request, Plain(15)).Wrap().AutoSize(kSmallestText, 15).Inset(14, 6, 14, 6);
}

void BuildTrainingStatus(ui::Node card, const PlayerData& player) {
    const std::string status =
        fmt::format("{}\n{}\n{}", Colored(T("현재 훈련"), palette::kGood),
                    Store::TrainingStatusText(player), Store::TrainingAiDecisionText(player));
    Text(card, "TrainingStatus", status, Plain(15, palette::kInk, ui::kTopLeft))
        .Wrap()
        .LineHeight(1.5f)
        .AutoSize(kSmallestText, 15)
        .Anchor(0.08f, 0.52f, 0.92f, 0.69f);
    // The line for assigned rest appears only while days remain, in the gap between the status
    // text and the report button.
    if (const int days = Store::TrainingRestDaysRemaining(player); days > 0) {
        Text(card, "RestStatus", fmt::format("휴식 배정: {}일 남음", days),
             Bold(15, palette::kGold))
            .Anchor(0.08f, 0.475f, 0.92f, 0.515f);
    }
}

void IndividualTrainingCoachPanel(ui::Node card, const PlayerRef& player) {
    BuildCoachRequest(card, player);
    TrainingPanelButton(card, "ReportButton", "훈련 보고서 요청", [player] {
        RequestReport(player);
    }).Anchor(0.08f, 0.39f, 0.92f, 0.46f);
    TrainingPanelButton(card, "RestButton", "휴식 권유", ToggleRestDropdown)
        .Anchor(0.08f, 0.3f, 0.92f, 0.37f);
    // Without a player the panel ends after the coach's request and the two buttons, as the status
    // and the rest picker both need one.
    if (!player) return;
    BuildTrainingStatus(card, *player);
    if (View().restDropdownOpen) IndividualTrainingRestDropdown(card, player);
}

}  // namespace

void ShowIndividualTraining() {
    const ui::Node page = BeginPage(page_id::kIndividualTraining, "훈련", "개인 훈련");
    const RefList<PlayerData> players = IndividualTrainingPlayers();
    PlayerRef shown = FirstWhere(
        players, [](const PlayerRef& player) { return player->id == View().selectedPlayerId; });
    // The stored player may be missing from the current list, or none was chosen yet. The first
    // player then takes his place and the list goes back to its top, where that player is. With an
    // empty list nobody is shown. This must happen before the list is built, because its rows
    // compare themselves with the stored id.
    if (!shown && !players.empty()) {
        shown = players.front();
        View().selectedPlayerId = shown->id;
        View().listOffset = {};
    }
    const auto card = [page](std::string_view name) {
        return Card(page, name, palette::kGlassStrong);
    };
    IndividualTrainingPlayerList(
        card("IndividualTrainingPlayers").Anchor(0.025f, 0.04f, 0.7f, 0.96f), players);
    IndividualTrainingCoachPanel(
        card("IndividualTrainingCoach").Anchor(0.72f, 0.04f, 0.975f, 0.96f), shown);
}

}  // namespace FreshLobbyRuntime
