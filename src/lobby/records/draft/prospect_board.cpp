/*
 * Fills the card of prospects: it takes the undrafted ones of the turn's year from the store and
 * hands a scroll list a function that builds a row from its index. The board changes no draft data
 * itself. A press on a row's button passes the player's id to the caller's `pick`, which makes the
 * pick and rebuilds the room.
 */
#include <string>
#include <utility>

#include <fmt/format.h>

#include "career/draft/draft_state.h"
#include "career/draft/draft_texts.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "lobby/records/draft/draft_cards.h"
#include "lobby/shell/kit/widgets.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;

constexpr int kProspectsShown = 80;

std::string DraftProspectStatLineForUi(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    if (player.IsPitcher()) {
        return fmt::format("구위 {} / 제구 {} / 변화 {} / 체력 {}", stats.stuff, stats.control,
                           stats.breaking, stats.stamina);
    }
    return fmt::format("컨택 {} / 파워 {} / 선구 {} / 수비 {}", stats.contact, stats.power,
                       stats.eye, stats.defense);
}

// Gives two lines, as many as the row's MaxLines lets through, so a further line break here would
// cost text.
std::string RatingsText(const DraftProspectRecord& prospect) {
    return fmt::format("예상 {}R  현재 {}  잠재 {}({})\n{}", prospect.projectedRound,
                       RoundToInt(prospect.player->GetCurrentOverallRating()),
                       Store::DraftPotentialLabel(prospect.potentialHint), prospect.potentialHint,
                       DraftProspectStatLineForUi(*prospect.player));
}

// An empty `pick` means that the row is for reading: it has no button and its ratings use the
// freed width.
void DraftProspectRow(ui::Node slot, const DraftProspectRecord& prospect, int index,
                      ui::Action pick) {
    const PlayerData& player = *prospect.player;
    const ui::Node row = Tile(slot, "ProspectRow", palette::RowShade(index));
    const ui::Node chip =
        Tile(row, "PositionChip", palette::kSoft).Pin(ui::kLeft, {14, 0}, {58, 40});
    FitText(chip, "Position", player.position, Bold(17, palette::kAccent, ui::kCenter));
    // The left inset of 88 clears the position chip, which ends at 14 + 58 = 72.
    FitText(row, "Name", ScoutMutedRich(player.name, fmt::format("{}세", player.age)), Bold(20))
        .Anchor(0, 0.46f, 0.48f, 0.92f)
        .Inset(88, 0, 8, 0);
    Text(row, "Meta", fmt::format("{} / {}", prospect.source, prospect.archetype),
         Plain(15, palette::kMuted))
        .Anchor(0, 0.1f, 0.48f, 0.46f)
        .Inset(88, 0, 8, 0)
        .Ellipsis();
    // The button takes 20 + 108 = 128 from the right edge, so 140 leaves a gap of 12. `pick` is
    // tested here before it is moved into the button below.
    Text(row, "Ratings", RatingsText(prospect), Plain(17, palette::kMuted))
        .Anchor(0.48f, 0, 1, 1)
        .Inset(0, 0, pick ? 140 : 14, 0)
        .LineHeight(1.5f)
        .MaxLines(2);
    if (pick)
        ActionButton(row, "Draft", "지명", std::move(pick)).Pin(ui::kRight, {-20, 0}, {108, 44});
}

}  // namespace

void BuildDraftProspectBoard(ui::Node card, const DraftTurnState& turn,
                             std::function<void(int playerId)> pick) {
    Text(card, "Title", "후보 목록", Bold(24)).TopStrip(20, 40, 26);
    FitText(card, "Guide",
            turn.isUserPick ? "우리 차례입니다. 후보를 선택하세요."
                            : fmt::format("{} 스카우트팀이 후보를 검토 중입니다.", turn.teamName),
            Plain(17, palette::kMuted, ui::kRight))
        .TopStrip(20, 40, 26);

    // Drafted players are dropped before the cut, so they use up no places: of 100 prospects with
    // 30 drafted, all 70 others are shown. The order is the one the store gives.
    const RefList<DraftProspectRecord> prospects =
        Take(Filter(Store::DraftProspectsForYear(turn.year),
                    [](const auto& prospect) { return !prospect->drafted; }),
             kProspectsShown);
    // Owns its list, flag and callback, so it can still build rows after this function has
    // returned and `turn` is gone.
    const auto buildRow = [prospects, ours = turn.isUserPick, pick = std::move(pick)](ui::Node slot,
                                                                                      int i) {
        // Carries the player's id and not the row index, so the button's meaning does not depend
        // on the list.
        const ui::Action pickHim = [pick, id = prospects[i]->player->id] { pick(id); };
        DraftProspectRow(slot, *prospects[i], i, ours ? pickHim : nullptr);
    };
    // The room finds this group by its name to keep the scroll position, so the name must change
    // in both places.
    ui::MakeScrollView(card.AddGroup("Prospects").Inset(22, 20, 22, 72))
        .Rows(Count(prospects), 72, 6, buildRow);
}

}  // namespace FreshLobbyRuntime
