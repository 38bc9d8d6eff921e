/*
 * Runs the board on which hitters are dragged onto positions or up and down the batting order.
 * Loading fetches the club's players, picks a default lineup and redraws. Later edits change
 * `lineupData_` first and then redraw the field slots and the rows from it, so the lineup is the
 * single source for both views. Drag handlers on the rows and slots call back into the board,
 * which they know by reference.
 */
#include "lobby/legacy/batters_board.h"

#include <string>
#include <utility>

#include "core/lists.h"
#include "core/log.h"
#include "core/number_text.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "engine/ratings/player_scores.h"
#include "engine/ratings/position_ratings.h"
#include "lobby/legacy/lineup_rows.h"
#include "lobby/legacy/panel_kit.h"
#include "lobby/legacy/team_management_theme.h"
#include "ui/scroll_view.h"

namespace legacy {
namespace {

using FreshLobbyRuntime::kAnyPitcherPosition;
using FreshLobbyRuntime::PitcherAbility;

// Used both for the height of a row and for the height of the scrolled content, which have to
// agree for the last row to be reachable.
constexpr float kLineupRowHeight = 58.0f;

/// As the lobby rates it, except that a designated hitter is rated by his bat and his nerve.
float GetPositionOverall(const PlayerData& player, std::string_view position) {
    using S = PlayerStats;
    if (position != Positions::kDesignatedHitter)
        return FreshLobbyRuntime::PositionAbility(player, position);
    return MeanRating(player, {&S::contact, &S::power, &S::eye, &S::clutch, &S::focus,
                               &S::judgement, &S::competitiveness});
}

// A rating of zero or less stays at zero dots and never reaches the conversion.
float GetAbilityDots(float overall) {
    return overall > 0.0f ? FreshLobbyRuntime::RatingToDots(overall) : 0.0f;
}

}  // namespace

TeamManagementBatterController::TeamManagementBatterController(ui::Node panel) : panel_(panel) {
    Log::Info("[BatterManagement] Awake / object={}", ObjInfo(panel));
    const ui::Node field =
        panel.AddPanel("Field", TeamManagementTheme::kPanel).Anchor(0.01f, 0.02f, 0.6f, 0.98f);
    // The map keys are views and don't own their text, so a position name passed here must outlive
    // the board. The names used below are constants.
    const auto addSlot = [&](std::string_view position) {
        const ui::Node slot = field.AddPanel(fmt::format("{}Slot", position), kClear)
                                  .Anchor(FieldPoint(position))
                                  .Size(206.0f, 54.0f);
        slots_.emplace(position, PositionSlotUI(slot, position));
        return slot;
    };
    for (const std::string_view position : Positions::kLineup)
        PositionSlotDropHandler::Setup(addSlot(position), *this, position);
    // The pitcher's slot gets no drop handler here: it just displays a name and is not part of the
    // lineup.
    addSlot(kAnyPitcherPosition);
    lineupContent_ = ui::MakeScrollView(panel.AddGroup("Lineup").Anchor(0.61f, 0.02f, 0.99f, 0.98f),
                                        {.wheelStep = 26.0f})
                         .Content();

    // Each showing loads afresh, so swaps and reorders last until the panel is next shown. The
    // callback holds `this`, so the board must stay at one address while the panel can still be
    // shown.
    OnShown(panel, [this] {
        Log::Info("[BatterManagement] OnEnable / object={} / lineupContent={}", ObjInfo(panel_),
                  GetPath(lineupContent_));
        LoadLineup();
    });
}

float TeamManagementBatterController::GetPositionAbility(const PlayerRef& player,
                                                         std::string_view position) {
    if (!player) return 0.0f;
    // The penalty is applied to the dots, after the conversion, not to the raw rating.
    return FreshLobbyRuntime::ApplyPositionPenalty(
        *player, position, GetAbilityDots(GetPositionOverall(*player, position)));
}

void TeamManagementBatterController::LoadLineup() {
    const int teamId = FrontOfficeDataAccess::SelectedTeamId();
    teamPlayers_ = FrontOfficeDataAccess::GetTeamPlayers(teamId);
    Log::Info(
        "[BatterManagement] LoadLineup / selectedTeamId={} / teamPlayers={} / lineupContent={}",
        teamId, teamPlayers_.size(), GetPath(lineupContent_));
    if (teamPlayers_.empty()) {
        Log::Error("No player data found for team {}.", teamId);
        return;
    }
    // Best first sets the order of the bench rows and the order in which BuildDefaultLineup sees
    // its candidates.
    allHitters_ = SortedByDescending(
        Filter(teamPlayers_, [](const PlayerRef& player) { return !player->IsPitcher(); }),
        &PlayerData::GetCurrentOverallRating);
    Log::Info("[BatterManagement] Hitters filtered / hitters={} / pitchers={}", allHitters_.size(),
              teamPlayers_.size() - allHitters_.size());
    // Must be emptied before the default lineup is built, which numbers batters from the count
    // already there.
    lineupData_ = {};
    lineupData_.teamId = teamId;
    BuildDefaultLineup();
    RefreshAll();
}

void TeamManagementBatterController::BuildDefaultLineup() {
    RefList<PlayerData> unplaced = allHitters_;
    for (const std::string_view position : Positions::kLineup) {
        // Pairs compare left to right and false sorts before true. A hitter whose own position
        // this is gives (false, false) and wins over one who can merely play it, (true, false),
        // who wins over one who can't, (true, true). Somebody is therefore picked as long as a
        // hitter is left.
        const PlayerRef pick = MinBy(unplaced, [position](const PlayerRef& player) {
            return std::pair(player->position != position, !player->CanPlayPosition(position));
        });
        // With fewer hitters than positions the later ones stay open: seven hitters fill the first
        // seven of kLineup.
        if (!pick) return;
        // Numbers follow the picks, so the default batting order is the order of kLineup.
        lineupData_.SetBatter(Count(lineupData_.batters) + 1, pick->id, position);
        std::erase(unplaced, pick);
    }
}

void TeamManagementBatterController::AssignPlayerToPosition(int playerId,
                                                            std::string_view targetPosition,
                                                            bool refreshImmediately) {
    const PlayerRef player = FindPlayer(playerId);
    // An unknown player, a pitcher or a target outside the lineup leaves everything as it was.
    if (!player || player->IsPitcher() || !Contains(Positions::kLineup, targetPosition)) return;

    BatterLineupSlot* own = SlotOf(playerId);
    BatterLineupSlot* target = FindWhere(lineupData_.batters, [&](const BatterLineupSlot& slot) {
        return slot.position == targetPosition;
    });
    // Positions are exchanged while batting orders stay. If the second batter drops onto the fifth
    // batter's position, they trade positions and still bat second and fifth. The holder must take
    // the old position before it is overwritten, or both would end up on the target. With no
    // holder the starter simply moves and leaves his old position open.
    if (own) {
        if (target) target->position = own->position;
        own->position = targetPosition;
    } else if (target) {
        // Only the player changes, so the newcomer inherits position and batting order, and the
        // former holder shows up on the bench at the next refresh.
        target->playerId = playerId;
    } else {
        // Nobody holds the position, so the hitter joins at the end of the order.
        lineupData_.SetBatter(Count(lineupData_.batters) + 1, playerId, targetPosition);
    }
    // A refresh destroys the rows, the dragged one included. A caller in the middle of a drag can
    // pass false and refresh later through RefreshAfterPositionDrop.
    if (refreshImmediately) RefreshAll();
}

void TeamManagementBatterController::ReorderStarterRowsByCurrentPosition() {
    int order = 0;
    // Screen y grows upwards, so descending centres run from the top row to the bottom one.
    for (const ui::Node row :
         SortedByDescending(rows_, [](ui::Node each) { return each.ScreenRect().Center().y; })) {
        const auto& handler = *row.Attached<LineupRowDragHandler>();
        BatterLineupSlot* slot = SlotOf(handler.PlayerId());
        // Bench rows between starters use up no number, since `order` advances for starters alone.
        if (handler.IsStarter() && slot) slot->battingOrder = ++order;
    }
    RenumberBattingOrder();
    RefreshAll();
}

void TeamManagementBatterController::RenumberBattingOrder() {
    // Sorting first and numbering afterwards closes gaps: orders 1, 3 and 4 become 1, 2 and 3.
    // RefreshHitterRows draws in list order, so the list itself has to be sorted.
    lineupData_.batters = SortedBy(lineupData_.batters, &BatterLineupSlot::battingOrder);
    int order = 0;
    for (BatterLineupSlot& slot : lineupData_.batters) slot.battingOrder = ++order;
}

void TeamManagementBatterController::RefreshAll() {
    // Clearing first keeps an old name from lingering on a position that no longer has a batter.
    for (const auto& [position, slot] : slots_) slot.Clear();
    for (const BatterLineupSlot& batter : lineupData_.batters) {
        const PlayerRef player = FindPlayer(batter.playerId);
        slots_.at(batter.position)
            .SetData(player ? player->name : "", GetPositionAbility(player, batter.position));
    }
    RefreshHitterRows();

    // The highest rated pitcher is chosen again at each refresh. Without a pitcher the slot stays
    // cleared.
    const PlayerRef ace = MaxBy(Filter(teamPlayers_, &PlayerData::IsPitcher),
                                [](const PlayerRef& pitcher) { return PitcherAbility(*pitcher); });
    if (ace)
        slots_.at(kAnyPitcherPosition).SetData(ace->name, GetAbilityDots(PitcherAbility(*ace)));
}

void TeamManagementBatterController::RefreshHitterRows() {
    if (!lineupContent_) {
        Log::Error("[BatterManagement] lineupContent is not assigned.");
        return;
    }
    Log::Info("[BatterManagement] RefreshHitterRows 시작 / 기존 child={} / contentActive={}",
              rows_.size(), FlagText(lineupContent_.IsVisible()));
    // The list is emptied before the nodes are destroyed, so `rows_` holds no dead row while new
    // ones are added.
    for (const ui::Node row : std::exchange(rows_, {})) row.Destroy();

    for (const BatterLineupSlot& slot : lineupData_.batters) {
        if (const PlayerRef player = FindPlayer(slot.playerId)) AddHitterRow(player, &slot);
    }
    // Taken between the two loops, when just the starters have rows; the bench count is the rest.
    const int starters = Count(rows_);
    for (const PlayerRef& player : allHitters_) {
        if (!SlotOf(player->id)) AddHitterRow(player, nullptr);
    }
    FitContentHeight("[BatterManagement]", lineupContent_, Count(rows_), kLineupRowHeight);
    Log::Info(
        "[BatterManagement] RefreshHitterRows 완료 / starters={} / bench={} / contentChildNow={}",
        starters, Count(rows_) - starters, lineupContent_.Children().size());
}

// A null `slot` marks a bench hitter, who is shown and rated at his own position, while a starter
// is rated at the one he is assigned to.
void TeamManagementBatterController::AddHitterRow(const PlayerRef& player,
                                                  const BatterLineupSlot* slot) {
    const bool starter = slot != nullptr;
    const std::string& position = starter ? slot->position : player->position;
    const std::string ability = FormatNumber(GetPositionAbility(player, position), "0.0");
    const ui::Node row = lineupContent_
                             .AddPanel("HitterRow", starter ? TeamManagementTheme::kRowStarter
                                                            : TeamManagementTheme::kRow)
                             .Height(kLineupRowHeight)
                             .Outline(Color::Bytes(76, 116, 95, 130));
    LineupRowUI(row).SetTexts(starter ? std::to_string(slot->battingOrder) : "-", player, position,
                              ability);
    row.Attach<LineupRowDragHandler>(row, *this, player->id, starter);
    rows_.push_back(row);
    Log::Info("[BatterManagement] Row created / player={} / starter={} / pos={} / ability={} / {}",
              player->name, FlagText(starter), position, ability, DescribeRow(row));
}

PlayerRef TeamManagementBatterController::FindPlayer(int playerId) const {
    return FirstWhere(teamPlayers_,
                      [playerId](const PlayerRef& player) { return player->id == playerId; });
}

// Null means the hitter is on the bench. The pointer leads into `lineupData_.batters`, so don't
// keep it across a call that adds, sorts or replaces batters.
BatterLineupSlot* TeamManagementBatterController::SlotOf(int playerId) {
    return FindWhere(lineupData_.batters, [playerId](const BatterLineupSlot& slot) {
        return slot.playerId == playerId;
    });
}

}  // namespace legacy
