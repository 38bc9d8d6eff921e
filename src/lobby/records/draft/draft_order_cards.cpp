/*
 * Draws two of the draft room's cards, the side card and the strip of clubs, from one
 * DraftTurnState. Small helpers turn the turn, the waiting picks and the store's records into
 * text, and the two builders place it at fixed offsets. Nothing is kept between calls: the log and
 * the round's order are read from the store at each build, so a card shows a new pick once it is
 * built again.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "career/draft/draft_state.h"
#include "career/draft/pick_ownership.h"
#include "core/lists.h"
#include "lobby/records/draft/draft_cards.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

constexpr float kMargin = 26.0f;
constexpr int kPicksLogged = 9;

// Serves the current turn and a logged pick alike, since both carry the two ids. An original id of
// zero or less counts as the club's own pick: 3 held by 7 is acquired, 0 held by 7 is not.
template <class Pick>
bool IsAcquired(const Pick& pick) {
    return pick.originalTeamId > 0 && pick.originalTeamId != pick.teamId;
}

void BuildTurnChip(ui::Node card, bool ours) {
    const ui::Node chip = Tile(card, "TurnChip", ours ? palette::kAccent : palette::kHomeRowB,
                               ours ? palette::kGood : palette::kHomeCardBorder);
    Text(chip.TopStrip(24, 48, kMargin), "Label", ours ? "● 우리 지명 차례" : "상대 지명 차례",
         Bold(20, ours ? palette::kHomeTodayInk : palette::kMuted, ui::kCenter));
}

std::string OwnershipText(const DraftTurnState& turn) {
    return IsAcquired(turn)
               ? fmt::format("{} 보유 / 원소속 {}", turn.teamName, turn.originalTeamName)
               : fmt::format("{} 보유 지명권", turn.teamName);
}

std::string PendingPicksText(const RefList<DraftPendingPickRecord>& pending) {
    if (pending.empty()) return "지금은 감독이 직접 고를 지명권이 없습니다.";
    const auto lines = Map(pending, [](const auto& pick) {
        return fmt::format("{}R  전체 {}순위", pick->round, pick->pick);
    });
    // The join only refers to the lines, so they have to live until to_string has run.
    return fmt::to_string(fmt::join(lines, "\n"));
}

std::string DraftPickLogLine(const DraftPickRecord& pick) {
    std::string club = GetTeamName(pick.teamId);
    if (IsAcquired(pick)) club += fmt::format("({}권)", GetTeamName(pick.originalTeamId));
    return fmt::format("{}순위 {} - {}({})", pick.pick, club, pick.playerName, pick.position);
}

void BuildDraftPickLog(ui::Node log, int year) {
    log.Column({.spacing = 4});
    Text(log, "Caption", "지명 현황", Bold(17, palette::kMuted)).Height(34);
    const RefList<DraftPickRecord> picks = Store::DraftPicksForYear(year);
    if (picks.empty()) Text(log, "Empty", "아직 완료된 지명이 없습니다.", Plain(17)).Height(30);
    // Shows the tail of the year's list: 12 picks start at index 3, and 4 picks start at 0 because
    // of the max.
    for (int i = std::max(0, Count(picks) - kPicksLogged); i < Count(picks); ++i) {
        const bool ours = picks[i]->teamId == SelectedTeamId();
        FitText(log, "PickLine", DraftPickLogLine(*picks[i]),
                Plain(17, ours ? palette::kAccent : palette::kInk), 12)
            .Height(30);
    }
}

// A club without a logo gets a round badge with its id, so that its slot is not left blank.
void AddDraftTeamLogo(ui::Node box, int teamId, bool active) {
    if (TeamLogo(box, "Logo", teamId)) return;
    const ui::Node badge = Circle(box, "Badge", active ? palette::kGood : Color::Bytes(68, 91, 78));
    FitText(badge, "Id", std::to_string(teamId),
            Bold(18, active ? kWhite : palette::kInk, ui::kCenter));
}

}  // namespace

void BuildDraftPickSide(ui::Node card, const DraftTurnState& turn,
                        const RefList<DraftPendingPickRecord>& pending) {
    BuildTurnChip(card, turn.isUserPick);
    FitText(card, "Pick", fmt::format("{}R / 전체 {}순위", turn.round, turn.pick), Bold(42))
        .TopStrip(86, 60, kMargin);
    FitText(card, "Ownership", OwnershipText(turn), Plain(19)).TopStrip(148, 32, kMargin);
    card.AddPanel("Divider", palette::kBorder).TopStrip(196, 1, kMargin);
    Text(card, "PendingCaption", "감독 선택 대기", Bold(17, palette::kMuted))
        .TopStrip(208, 34, kMargin);
    // The box stays 50 high however many picks wait, so a longer list ends in an ellipsis instead
    // of running into the log.
    Text(card, "Pending", PendingPicksText(pending), Plain(17, palette::kInk, ui::kTopLeft))
        .TopStrip(248, 50, kMargin)
        .Wrap()
        .Ellipsis();
    // Insets run left, bottom, right, top. The log starts at 302, under the waiting picks that end
    // at 248 + 50 = 298, and stops 60 above the edge to clear the note, which reaches up to 20 +
    // 30 = 50.
    BuildDraftPickLog(card.AddGroup("PickLog").Inset(kMargin, 60, kMargin, 302), turn.year);
    FitText(card, "Note",
            turn.isUserPick ? "후보의 지명 버튼을 누르면 현재 순번에 바로 등록됩니다."
                            : "잠시 후 현재 팀의 선택이 자동으로 발표됩니다.",
            Plain(15, palette::kMuted))
        .BottomStrip(20, 30, kMargin);
}

void BuildDraftTeamStrip(ui::Node card, const DraftTurnState& turn) {
    constexpr float kSpacing = 6.0f;
    constexpr float kWidestSlot = 90.0f;
    const std::vector<int> order = Store::DraftRoundOrderTeamIds(turn.year, turn.round);
    // The overall pick number starts at 1 and runs on through the rounds: with 10 clubs, pick 23
    // gives 22 % 10 = 2, the third slot. This matches the order as long as a round has one pick
    // for each club of the league.
    const int activeSlot = (turn.pick - 1) % Store::LeagueTeamCount();
    const ui::Node row =
        card.AddGroup("Slots").Inset(14).Row({.spacing = kSpacing, .align = ui::kCenter});
    // The slots and the gaps between them fill the row, so one spacing is added before the
    // division and taken off after it. A row 894 wide gives 10 clubs (894 + 6) / 10 - 6 = 84 each,
    // while 5 clubs would get 174 and are held to 90. The width is read here, so the caller must
    // have placed the card already.
    const float slotWidth =
        std::min(kWidestSlot, (row.Width() + kSpacing) / Count(order) - kSpacing);

    for (int i = 0; i < Count(order); ++i) {
        const bool active = i == activeSlot;
        const ui::Node slot = Tile(row, active ? "ActiveSlot" : "Slot",
                                   active ? Color::Bytes(25, 62, 44) : Color::Bytes(13, 32, 25));
        slot.Width(slotWidth).Outline(active ? palette::kGood : palette::kBorder, active ? 2 : 1);
        AddDraftTeamLogo(slot.AddGroup("Club").Inset(5, 16, 5, 6), order[i], active);
        Text(slot, "Number", std::to_string(i + 1),
             Bold(13, active ? kWhite : palette::kMuted, ui::kRight))
            .BottomStrip(2, 20, 6);
    }
}

}  // namespace FreshLobbyRuntime
