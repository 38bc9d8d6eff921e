/*
 * Draws a popup that sets one player's values beside a rival's. OpenPlayerCompareModal checks that
 * the player may be viewed, settles on a rival, and then builds the header and a row per compared
 * value. The rival's id lives in the page state CompareChoice, which links the modal to its
 * dropdown: choosing a name stores the id and opens the modal again, so the new rival goes through
 * the same path as the first.
 */
#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/popups.h"
#include "lobby/team/detail/detail_cards.h"
#include "office/squad/comparison.h"
#include "office/squad/player_facts.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr char kPopupName[] = "PlayerCompareOverlay";
constexpr int kCandidatesShown = 10;

/// The next comparison starts with this player, if he suits it.
struct CompareChoice {
    int selectedComparePlayerId = 0;
};

// The handlers capture the player and the candidate's id by value, because they run after this
// loop has ended. The option whose id equals the stored one is flagged as current.
void OpenComparePlayerDropdown(ui::Node header, const PlayerRef& player) {
    std::vector<DropdownOption> options;
    for (const PlayerRef& candidate : Take(ComparisonCandidates(*player), kCandidatesShown)) {
        const auto choose = [player, id = candidate->id] {
            PageState<CompareChoice>().selectedComparePlayerId = id;
            OpenPlayerCompareModal(player);
        };
        options.push_back({fmt::format("{} / {}", candidate->name, candidate->position), choose,
                           candidate->id == PageState<CompareChoice>().selectedComparePlayerId});
    }
    OpenDropdownList("ComparePlayerDropdown", header, std::move(options), "ComparePlayerOption");
}

// A null player gives a header with the placeholder text, so the popup keeps its layout when there
// is no rival.
ui::Node ComparePlayerHeader(ui::Node card, const PlayerRef& player, float left) {
    const ui::Node header =
        Tile(card, "CompareHeader", Color::Bytes(24, 55, 43, 245), palette::kBorder)
            .Anchor(left, 0.77f, left + 0.4f, 0.88f);
    const std::string label =
        player ? fmt::format("{}\n{} / {}", player->name, player->position, PlayerClubName(*player))
               : "비교 대상 없음";
    FitText(header, "Label", label, Bold(18), 12).Inset(18, 0, 36, 0);
    return header;
}

void BuildCompareHeader(ui::Node card, const PlayerRef& left, const PlayerRef& right) {
    ComparePlayerHeader(card, left, 0.06f);
    Text(card, "Versus", "VS", Bold(24, palette::kGood, ui::kCenter))
        .Anchor(0.46f, 0.77f, 0.54f, 0.88f);
    const ui::Node chooser = ComparePlayerHeader(card, right, 0.54f);
    Text(chooser, "Arrow", "▼", Plain(13, palette::kMuted, ui::kRight)).Inset(0, 0, 16, 0);
    // Only the right header opens the dropdown. The left player is passed along as the fixed side
    // of the next comparison.
    MakeButton(chooser, [chooser, left] { OpenComparePlayerDropdown(chooser, left); });
}

void CompareWinnerArrow(ui::Node row, float left) {
    row.AddImage("CompareWinnerArrow", GetUiSprite("trend_up_fast"))
        .Tint(palette::kGood)
        .KeepAspect()
        .Anchor(left, 0.24f, left + 0.04f, 0.76f);
}

void CompareStatRow(ui::Node card, const ComparedValue& value, int index) {
    // Rows are 0.08 high and 0.095 apart: row 0 spans 0.65 to 0.73, row 1 spans 0.555 to 0.635.
    const ui::Node row = card.AddPanel("CompareRow", index % 2 == 0 ? Color::Bytes(24, 45, 38, 236)
                                                                    : Color::Bytes(18, 36, 31, 236))
                             .Rounded(kRowCorner)
                             .Outline(palette::kBorder)
                             .Anchor(0.06f, 0.65f - 0.095f * index, 0.94f, 0.73f - 0.095f * index);
    // A tie counts as good for both sides: 70 against 70 is green twice and gets no arrow, while
    // 70 against 65 dims the 65 and puts the arrow on the left.
    const auto ink = [](int own, int other) {
        return own < other ? palette::kInk : palette::kGood;
    };
    FitText(row, "Label", value.label, Bold(17, palette::kInk, ui::kCenter))
        .Anchor(0.38f, 0, 0.62f, 1);
    Text(row, "Left", std::to_string(value.left),
         Bold(20, ink(value.left, value.right), ui::kRight))
        .Anchor(0.04f, 0, 0.3f, 1);
    Text(row, "Right", std::to_string(value.right), Bold(20, ink(value.right, value.left)))
        .Anchor(0.7f, 0, 0.96f, 1);
    if (value.left != value.right)
        CompareWinnerArrow(row, value.left > value.right ? 0.305f : 0.655f);
}

}  // namespace

// The player must not be null, since he is dereferenced at once.
void OpenPlayerCompareModal(const PlayerRef& player) {
    if (!CanViewPlayerStats(*player)) return ShowNotice("선수 비교에는 스카우트가 필요합니다.");
    int& selectedId = PageState<CompareChoice>().selectedComparePlayerId;
    const PlayerRef rival = SelectedComparisonPlayer(*player, selectedId);
    // selectedId refers into the page state, so this stores the rival really shown, or 0 for none.
    // It has to happen before the dropdown opens, which marks its current option by this id.
    selectedId = rival ? rival->id : 0;

    const ui::Node card = ModalCard(OpenPopup(kPopupName, 132), "PlayerCompareModal")
                              .Anchor(0.24f, 0.16f, 0.76f, 0.84f);
    Text(card, "Title", "선수 비교", Bold(28)).Anchor(0, 0.9f, 0.78f, 0.98f).Inset(28, 0, 0, 0);
    ActionButton(
        card, "Close", "닫기", [] { ClosePopup(kPopupName); }, Color::Bytes(31, 69, 58, 240),
        palette::kInk)
        .Anchor(0.84f, 0.91f, 0.97f, 0.975f);
    BuildCompareHeader(card, player, rival);
    if (!rival) {
        Text(card, "Empty", "비교할 같은 포지션 선수를 찾지 못했습니다.",
             Bold(20, palette::kMuted, ui::kCenter))
            .Anchor(0.08f, 0.42f, 0.92f, 0.58f);
        return;
    }
    const std::vector<ComparedValue> values = CompareValues(*player, *rival);
    for (int i = 0; i < Count(values); ++i) CompareStatRow(card, values[i], i);
}

}  // namespace FreshLobbyRuntime
