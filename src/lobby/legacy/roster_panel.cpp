/*
 * Fills a table with the selected team's players and rebuilds it whole whenever the data, the
 * order or a squad number changes. Loading, sorting and choosing a number all end in
 * RefreshRosterUI, which destroys the old rows and adds one for each entry of currentRoster_. The
 * column table drives the headings, the cells and the sort keys alike. A chosen number is written
 * straight into the player records that the roster refers to, so the next rebuild shows it.
 */
#include "lobby/legacy/roster_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/lists.h"
#include "core/log.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/squad_numbers.h"
#include "lobby/legacy/lobby_controller.h"
#include "lobby/legacy/panel_kit.h"

namespace legacy {
namespace {

using SortKey = RosterUIController::SortKey;

// Both the rows and the content's height are made from this, so the scroll range keeps fitting the
// rows when it changes.
constexpr float kRowHeight = 54.0f;
constexpr float kOptionHeight = 28.0f;

struct Column {
    SortKey key;
    const char* name;
    const char* heading;
    // The edges are shares of the width. Each column begins where the one before it ends, so
    // widening one means moving its neighbour's edge too.
    float from;
    float to;
};

constexpr Column kColumns[] = {
    {SortKey::Number, "number", "번호", 0.0f, 0.08f},
    {SortKey::Name, "name", "이름", 0.08f, 0.32f},
    {SortKey::Position, "position", "포지션", 0.32f, 0.43f},
    {SortKey::Overall, "overall", "OVR", 0.43f, 0.54f},
    {SortKey::Condition, "condition", "컨디션", 0.54f, 0.65f},
    {SortKey::Stamina, "stamina", "체력", 0.65f, 0.76f},
    {SortKey::Nationality, "nationality", "국적", 0.76f, 0.91f},
    {SortKey::Age, "age", "나이", 0.91f, 1.0f},
};

/// What a cell sorts by: its number, or in a column of words its text.
using Cell = std::pair<float, std::string>;

// Pairs compare by number first and by text second. Columns of words give 0 for the number, so the
// text decides. The overall rating sorts by its full value and not by the shortened text, so two
// players who both show 71.2 can still have a definite order.
Cell CellOf(const PlayerData& player, SortKey key) {
    const auto whole = [](int value) { return Cell(value, std::to_string(value)); };
    switch (key) {
        case SortKey::Number:
            return whole(player.number);
        case SortKey::Name:
            return {0.0f, player.name};
        case SortKey::Position:
            return {0.0f, player.position};
        case SortKey::Overall:
            return {player.GetCurrentOverallRating(),
                    FormatNumber(player.GetCurrentOverallRating(), "0.0")};
        case SortKey::Condition:
            return whole(player.condition);
        case SortKey::Stamina:
            return whole(player.stats.stamina);
        case SortKey::Nationality:
            return {0.0f, player.nationality};
        case SortKey::Age:
            return whole(player.age);
    }
    return {};
}

}  // namespace

RosterUIController::RosterUIController(ui::Node panel, LobbyController& lobby)
    : panel_(panel), lobby_(lobby) {
    const ui::Node headings = panel.AddGroup("Headings").TopStrip(8.0f, 40.0f, 16.0f);
    for (const Column& column : kColumns) {
        AddColumnText(headings, "Sort", column.heading, column.from, column.to)
            .OnClick([this, key = column.key] { SortRoster(key); });
    }
    rosterContent_ =
        ui::MakeScrollView(panel.AddGroup("List").Inset(16.0f, 16.0f, 16.0f, 52.0f)).Content();
    // One list serves whichever player is being edited; OpenNumberDropdown moves it, refills it
    // and shows it.
    numberDropdown_ = ui::MakeScrollView(panel.AddPanel("NumberDropdown", LobbyTheme::kSurfaceHover)
                                             .Pin(ui::kTopLeft, {}, {220.0f, 280.0f})
                                             .Visible(false));

    // Loading waits until the panel is shown, so it reads the team that is selected at that
    // moment.
    OnShown(panel, [this] {
        Log::Info("[RosterUI] OnEnable / object={} / content={}", ObjInfo(panel_),
                  GetPath(rosterContent_));
        LoadRoster();
    });
}

void RosterUIController::LoadRoster() {
    const int teamId = FrontOfficeDataAccess::SelectedTeamId();
    currentRoster_ = FrontOfficeDataAccess::GetTeamPlayers(teamId);
    Log::Info("[RosterUI] LoadRoster / selectedTeamId={} / players={} / content={}", teamId,
              currentRoster_.size(), GetPath(rosterContent_));
    // The options hold a player of the roster that has just been replaced, so the list must not
    // stay open.
    numberDropdown_.Visible(false);
    RefreshRosterUI();
}

void RosterUIController::SortRoster(SortKey key) {
    // A first click on Age gives ascending, a second descending, a third ascending again. A click
    // on another heading starts at ascending, whatever the direction was before.
    sortAscending_ = currentSortKey_ != key || !sortAscending_;
    currentSortKey_ = key;
    currentRoster_ =
        SortedBy(currentRoster_, [key](const PlayerRef& player) { return CellOf(*player, key); });
    // Descending is the ascending result turned round, so players with equal cells change places
    // as well.
    if (!sortAscending_) std::reverse(currentRoster_.begin(), currentRoster_.end());
    RefreshRosterUI();
}

void RosterUIController::RefreshRosterUI() {
    if (!rosterContent_) {
        Log::Error("rosterContent is not assigned.");
        return;
    }
    Log::Info("[RosterUI] RefreshRosterUI 시작 / 기존 child={} / contentActive={}",
              rosterContent_.Children().size(), FlagText(rosterContent_.IsVisible()));
    // The old rows go first, or the new ones would be added below them.
    rosterContent_.DestroyChildren();
    for (int index = 0; index < Count(currentRoster_); ++index) AddRow(index);
    FitContentHeight("[RosterUI]", rosterContent_, Count(currentRoster_), kRowHeight);
    Log::Info("[RosterUI] RefreshRosterUI 완료 / 생성 rows={} / contentChildNow={}",
              currentRoster_.size(), rosterContent_.Children().size());
}

void RosterUIController::AddRow(int index) {
    // The click handler keeps the player and not the index, which would mean someone else after a
    // sort.
    const PlayerRef player = currentRoster_[index];
    const ui::Node row =
        rosterContent_
            .AddPanel("RosterRow", index % 2 == 0 ? Color::Bytes(18, 30, 26, 238)
                                                  : Color::Bytes(24, 38, 33, 238))
            .Height(kRowHeight)
            .Outline(Color::Bytes(76, 116, 95, 100))
            .HoverTint(LobbyTheme::kSurfaceHover)
            .OnClick([this, player] { lobby_.ShowPlayerDetailFromRoster(player); });
    for (const Column& column : kColumns) {
        AddColumnText(row, column.name, CellOf(*player, column.key).second, column.from, column.to);
    }
    Log::Info("[RosterUI] Row created / player={} / {}", player->name, DescribeRow(row));
}

// Gives the first match in the table's current order, or null when nobody wears the number.
PlayerRef RosterUIController::WearerOf(int number) const {
    return FirstWhere(currentRoster_,
                      [number](const PlayerRef& player) { return player->number == number; });
}

void RosterUIController::OpenNumberDropdown(const PlayerRef& player, ui::Node button) {
    numberDropdown_.Visible(true).MoveToScreen(button.ScreenRect().Center() + Vec2{26.0f, -55.0f});
    numberDropdown_.Rows(
        kHighestSquadNumber, kOptionHeight, 0.0f, [this, player](ui::Node row, int index) {
            // Options count from 0 and squad numbers from 1, so 0, the mark of a player without a
            // number, is not on offer.
            const int number = index + 1;
            const PlayerRef wearer = WearerOf(number);
            row.AddText("Option", fmt::format("{}  {}", number, wearer ? wearer->name : "-"),
                        {.size = 14.0f, .bold = wearer == player})
                .Inset(10.0f, 0.0f, 10.0f, 0.0f)
                .OnClick([this, player, number] { OnNumberSelected(player, number); });
        });
    // Scrolls to the player's present number: for 10 the offset is 9 * 28 = 252. A player with 0
    // would give -1, which is clamped to the top of the list.
    numberDropdown_.Offset(
        {0.0f, kOptionHeight * Clamp(player->number - 1, 0, kHighestSquadNumber - 1)});
}

void RosterUIController::OnNumberSelected(const PlayerRef& player, int number) {
    // The wearer must be cleared before the new number is set, or the search could find the player
    // himself. Choosing the number he already has sets it to 0 and then straight back.
    if (const PlayerRef wearer = WearerOf(number)) wearer->number = 0;
    player->number = number;
    numberDropdown_.Visible(false);
    // The rows are redrawn in the order they had; a table sorted by number is not sorted again
    // here.
    RefreshRosterUI();
}

}  // namespace legacy
