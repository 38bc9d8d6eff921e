/*
 * Builds the trade form as three rows: the players offered, the cash and the draft pick. What it
 * shows is read from the shared `OfferEditor()` state when the form is built, so a change shows
 * once the form is built again. Adding a player goes through the picker, whose rows change the
 * offer by `EditOffer`; removing one changes the list and refreshes the panel itself. The picker
 * marks a player as chosen by looking his id up in the same list that fills the form's slots.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/lists.h"
#include "core/number_text.h"
#include "core/text.h"
#include "data/localization.h"
#include "data/records/roster_levels.h"
#include "engine/ratings/position_ratings.h"
#include "lobby/front_office/offer_panel.h"
#include "lobby/front_office/offer_rows.h"
#include "lobby/front_office/offer_terms.h"
#include "lobby/shell/kit/widgets.h"
#include "office/offers/editor/offer_preview.h"
#include "office/offers/offer_record.h"
#include "office/offers/value/trade_value.h"
#include "office/squad/player_facts.h"
#include "season/lookups/player_lookups.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kRowHeight = 0.13f;
constexpr Color kSlotOutline = Color::Bytes(92, 130, 106, 120);

std::string RatingAndSalary(const PlayerData& player) {
    return fmt::format("{} / {}", FormatNumber(PositionPerformanceRating(player), "0.#"),
                       PlayerSalaryText(player));
}

// A player already in the offer stays in the list, muted and marked, but gets no button, so he
// cannot be picked twice from here.
void TradePlayerPickerListRow(ui::Node slot, const PlayerRef& target, const PlayerData& candidate,
                              int index) {
    const bool chosen = Contains(OfferEditor().offerTradePlayerIds, candidate.id);
    const Color shade =
        index % 2 == 0 ? Color::Bytes(24, 55, 43, 245) : Color::Bytes(20, 45, 36, 245);
    const ui::Node row =
        Tile(slot, "TradePlayerOption", chosen ? Color::Bytes(42, 44, 42, 210) : shade,
             Color::Bytes(72, 118, 92, 120));
    const std::string label = fmt::format("{} / {} / {} / {}{}", candidate.name, candidate.position,
                                          T(IsFirstTeamPlayer(candidate) ? "1군" : "2군"),
                                          RatingAndSalary(candidate), chosen ? T("  선택됨") : "");
    FitText(row, "Label", label, Bold(15, chosen ? palette::kMuted : palette::kInk))
        .Anchor(0.03f, 0, 0.97f, 1);
    // The action keeps the id and not `candidate`, a reference that need not outlast this call.
    if (!chosen)
        MakeButton(row, EditOffer(target, [id = candidate.id] { AddOfferTradePlayer(id); }));
}

void OpenTradePlayerPicker(const PlayerRef& target) {
    const ui::Node picker = OpenOfferPicker("TradePlayerPicker", "트레이드할 선수 선택")
                                .Anchor(0.23f, 0.16f, 0.77f, 0.8f);
    // The candidates are taken once, as the picker opens. The row builder holds its own copy of
    // the list, because it may be called after this function has returned.
    const RefList<PlayerData> candidates = TradeCandidates(*target);
    ui::MakeScrollView(picker.AddGroup("Viewport").Anchor(0.04f, 0.05f, 0.96f, 0.88f))
        .Rows(Count(candidates), 46, 6, [target, candidates](ui::Node slot, int i) {
            TradePlayerPickerListRow(slot, target, *candidates[i], i);
        });
}

/// A player who has left the club since he was chosen keeps his slot, so that it can be cleared.
void SelectedTradePlayer(ui::Node list, const PlayerRef& target, int playerId, int index) {
    // Slots are 0.28 high and start 0.32 apart: the first spans 0.98 to 0.70, the second 0.66 to
    // 0.38, the third 0.34 to 0.06. A fourth would end at -0.26, below the list, so a higher limit
    // on players needs smaller slots.
    const float top = 0.98f - 0.32f * index;
    const Color shade =
        index % 2 == 0 ? Color::Bytes(18, 40, 33, 238) : Color::Bytes(16, 35, 29, 238);
    const ui::Node slot =
        Tile(list, "SelectedTradePlayer", shade, kSlotOutline).Anchor(0, top - 0.28f, 1, top);
    const PlayerRef player = PlayerById(playerId);
    const std::string summary = player ? fmt::format("{} / {} / {}", player->name, player->position,
                                                     RatingAndSalary(*player))
                                       : "-";
    FitText(slot, "Summary", summary, Bold(14)).Anchor(0.02f, 0, 0.9f, 1);
    // This does not go through `EditOffer`, so it has no check for a retiring player and must
    // refresh the panel itself. The order matters: the refreshed panel has to read the list
    // without the removed id.
    OfferRemoveButton(slot, [target, playerId] {
        RemoveOfferTradePlayer(playerId);
        RefreshOpenOfferPanel(target);
    });
}

void BuildTradePlayersField(ui::Node form, const PlayerRef& target) {
    const std::vector<int>& chosen = OfferEditor().offerTradePlayerIds;
    // Worked out while the form is built. The button's text, colour and enabled state all follow
    // from it, so they change together at the next build.
    const bool full = Count(chosen) >= kMostTradePlayers;
    ActionButton(
        OfferRow(form, "TradePlayers", "트레이드 자원", 0.98f, kRowHeight), "TradePlayerAdd",
        "+ " + T(full ? "최대 3명" : "우리팀 선수 추가"),
        [target] { OpenTradePlayerPicker(target); }, full ? kOfferDisabled : kOfferAddGreen,
        palette::kInk, 15)
        .Anchor(0.7f, 0, 1, 1)
        .Enabled(!full);

    const ui::Node list = form.AddGroup("TradePlayersSelected").Anchor(0.025f, 0.4f, 0.96f, 0.82f);
    for (int i = 0; i < Count(chosen); ++i) SelectedTradePlayer(list, target, chosen[i], i);
    // The notice takes the place of the slots, so it is built only when the loop above had nothing
    // to show.
    if (!chosen.empty()) return;
    const ui::Node empty =
        Tile(list, "EmptyTradePlayers", Color::Bytes(18, 40, 33, 235), kSlotOutline)
            .Anchor(0, 0.22f, 1, 0.92f);
    Text(empty, "Label", "선택한 선수가 없습니다.", Bold(15, palette::kMuted)).Inset(14, 0, 0, 0);
}

}  // namespace

void BuildTradeOfferTerms(ui::Node form, const PlayerRef& player) {
    const OfferEditorState& offer = OfferEditor();
    BuildTradePlayersField(form, player);
    // The clamp affects the amount handed to the row. `offer` is const here, so the stored amount
    // stays as it is.
    OfferAmount(OfferRow(form, "Cash", OfferFieldLabel(OfferField::Cash), 0.37f, kRowHeight),
                player, OfferField::Cash, ClampTradeCash(offer.offerCashMillion));
    OfferChoice(
        OfferRow(form, "DraftPick", OfferFieldLabel(OfferField::DraftPick), 0.2f, kRowHeight),
        player, OfferField::DraftPick, TextOr(offer.offerDraftPickLabel, kNoDraftPick));
}

}  // namespace FreshLobbyRuntime
