/*
 * Builds the eight rows of contract terms in the offer panel, along with the picker that puts a
 * performance bonus together. The terms live in the shared OfferEditor() state and not in the
 * widgets: a row shows what the state holds, and a button changes the state and has the view
 * rebuilt. There are two such loops. Changes to the offer go through EditOffer and redraw the
 * panel, while changes to the unfinished bonus clause go through EditDraft and redraw just the
 * picker, until its add button moves the clause into the offer.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/lists.h"
#include "core/number_text.h"
#include "data/localization.h"
#include "lobby/front_office/offer_panel.h"
#include "lobby/front_office/offer_rows.h"
#include "lobby/front_office/offer_terms.h"
#include "lobby/shell/kit/widgets.h"
#include "office/offers/editor/offer_defaults.h"
#include "office/offers/editor/offer_preview.h"
#include "office/offers/editor/offer_submission.h"
#include "season/lookups/money_text.h"

namespace FreshLobbyRuntime {
namespace {

// Two chips end at 0.71 of the row, the count of hidden ones takes 0.72 to 0.76 and the add button
// the rest. A third chip would start at 0.72 and cover both.
constexpr int kChipsShown = 2;
constexpr int kBonusStepMillion = 10;
constexpr int kOptionSalaryStepMillion = 100;
constexpr int kBuyoutStepMillion = 10;

// Declared ahead because the two call each other: the picker's buttons are made with EditDraft,
// and EditDraft opens the picker again.
void OpenIncentivePicker(const PlayerRef& player);

/// A picker button's action: changes the clause being put together and shows the result.
ui::Action EditDraft(const PlayerRef& player, ui::Action change) {
    // Player and change are captured by value, since the action runs long after this function has
    // returned. There is no retirement check here; it was made before the picker opened, and
    // EditOffer makes it again on adding.
    return [player, change = std::move(change)] {
        change();
        OpenIncentivePicker(player);
    };
}

// The step is a plain function pointer, so the lambdas passed in cannot capture anything and have
// to reach the draft through the shared editor state.
void IncentiveDraftControl(ui::Node row, const PlayerRef& player, std::string_view value,
                           void (*step)(int direction)) {
    OfferValueBox(row, "RowValue", value).Anchor(0.5f, 0, 0.835f, 1);
    OfferStepButtons(row, EditDraft(player, [step] { step(-1); }),
                     EditDraft(player, [step] { step(1); }));
}

// Needs the offer panel to be open, because OpenOfferPicker hangs the picker from it. It is drawn
// from the draft each time, which is how a changed type, threshold or bonus becomes visible.
void OpenIncentivePicker(const PlayerRef& player) {
    const ContractIncentive& draft = OfferEditor().offerDraftIncentive;
    const ui::Node picker =
        OpenOfferPicker("IncentivePicker", "인센티브 추가").Anchor(0.23f, 0.18f, 0.77f, 0.76f);
    const auto types = EligibleIncentiveTypes(*player);
    for (int i = 0; i < Count(types); ++i) {
        const IncentiveType type = types[i];
        // Three buttons to a row. Type 4 falls in column 1 of row 1: left 0.365 and bottom 0.61.
        // Nine types stay above the threshold row, whose top is at 0.42; a tenth would run into
        // it.
        const float left = 0.05f + 0.315f * (i % 3);
        const float bottom = 0.72f - 0.11f * (i / 3);
        ActionButton(picker, fmt::format("Type{}", i), IncentiveTypeText(type),
                     EditDraft(player, [type] { SelectDraftIncentiveType(type); }),
                     type == draft.type ? palette::kActionGreen : kOfferGrey)
            .Anchor(left, bottom, left + 0.27f, bottom + 0.09f);
    }
    const ui::Node controls = picker.AddGroup("Controls").Anchor(0.1f, 0, 0.9f, 1);
    IncentiveDraftControl(OfferRow(controls, "Threshold", "기준", 0.42f, 0.08f), player,
                          FormatNumber(draft.threshold, "0.#"),
                          [](int direction) { AdjustDraftThreshold(direction); });
    IncentiveDraftControl(OfferRow(controls, "Bonus", "보너스", 0.3f, 0.08f), player,
                          MoneyText(draft.bonusMillion),
                          [](int direction) { AdjustDraftBonus(direction * kBonusStepMillion); });
    // This goes through EditOffer, not EditDraft, because it changes the offer itself and the
    // chips and totals in the panel behind have to follow.
    ActionButton(picker, "Add", "추가", EditOffer(player, AddDraftIncentive))
        .Anchor(0.35f, 0.06f, 0.65f, 0.15f);
}

// Looks like IncentiveDraftControl but steps a term of the offer, so its buttons come from
// OfferStepper, with the retirement check and the panel redraw.
void OfferStepperRow(ui::Node row, const PlayerRef& player, std::string_view value,
                     void (*step)(int direction)) {
    OfferValueBox(row, "RowValue", value).Anchor(0.5f, 0, 0.835f, 1);
    OfferStepper(row, player, step);
}

/// A row that only shows what the others add up to.
void OfferPreviewRow(ui::Node row, std::string_view value, Color color) {
    // Relies on the child names given by OfferRow and OfferValueBox; renaming either there breaks
    // the tinting here. The box runs to the right edge because the row has no step buttons.
    row.Child("RowLabel").Tint(palette::kMuted);
    OfferValueBox(row, "RowValue", value).Anchor(0.2f, 0, 1, 1).Child("Label").Tint(color);
}

// Chip 1 spans 0.46 to 0.71 of the row. The index must be valid in the editor's list at the time
// of drawing.
void IncentiveChip(ui::Node row, const PlayerRef& player, int index) {
    const float left = 0.2f + 0.26f * index;
    const ui::Node chip = Tile(row, fmt::format("IncentiveChip{}", index),
                               Color::Bytes(20, 45, 36, 245), palette::kBorder)
                              .Anchor(left, 0, left + 0.25f, 1);
    // The 34 on the right leaves space for the remove button, which is 26 wide and sits 4 from the
    // edge.
    FitText(chip, "Label", IncentiveChipText(OfferEditor().offerIncentives[index]), Bold(12))
        .Inset(10, 0, 34, 0);
    // The stored index is a position in the list, and removing an entry shifts those after it. The
    // refresh right after the removal gives the remaining chips their new positions.
    OfferRemoveButton(chip, [player, index] {
        RemoveOfferIncentive(index);
        RefreshOpenOfferPanel(player);
    });
}

void OfferIncentiveRow(ui::Node row, const PlayerRef& player) {
    const int count = Count(OfferEditor().offerIncentives);
    for (int i = 0; i < std::min(count, kChipsShown); ++i) IncentiveChip(row, player, i);
    // With five incentives two chips are drawn and this reads +3.
    if (count > kChipsShown) {
        Text(row, "IncentiveMore", fmt::format("+{}", count - kChipsShown),
             Bold(12, palette::kMuted))
            .Anchor(0.72f, 0, 0.76f, 1);
    }
    // Opening the picker is not an edit and does not pass through EditOffer, so the retirement
    // check is made here.
    const auto add = [player] {
        if (OfferLockedByRetirement(*player)) return ShowRetirementNotice(*player);
        OpenIncentivePicker(player);
    };
    ActionButton(row, "AddIncentive", "+ " + T(count > 0 ? "추가" : "성적 보너스 추가"), add,
                 kOfferAddGreen, palette::kInk, 15)
        .Anchor(0.76f, 0, 1, 1);
}

void OfferOptionsRow(ui::Node row, const PlayerRef& player) {
    const OfferEditorState& offer = OfferEditor();
    // These helpers capture by reference, which is fine because they are called only while the row
    // is built. What a button keeps is the action made by EditOffer.
    const auto button = [&](std::string_view name, std::string_view label, ui::Action change,
                            Color color = kOfferGrey) {
        return ActionButton(row, name, label, EditOffer(player, std::move(change)), color,
                            palette::kInk, 13);
    };
    const auto toggle = [&](std::string_view name, std::string_view label, bool on,
                            ui::Action change) {
        return button(name, fmt::format("{} {}", on ? "●" : "○", T(label)), std::move(change),
                      on ? palette::kActionGreen : kOfferGrey);
    };
    toggle("ClubOption", "구단", offer.offerHasClubOption, ToggleClubOption)
        .Anchor(0.2f, 0, 0.3f, 1);
    // This button and the buyout next to it only step upwards, by 100 and 10 million a press.
    // There is no minus, so where the amount stops or starts over is up to the adjusting
    // functions.
    button("ClubSalary", MoneyText(offer.offerClubOptionSalaryMillion), [] {
        AdjustClubOptionSalary(kOptionSalaryStepMillion);
    }).Anchor(0.31f, 0, 0.44f, 1);
    button("Buyout", T("바이아웃 ") + MoneyText(offer.offerBuyoutMillion), [] {
        AdjustBuyout(kBuyoutStepMillion);
    }).Anchor(0.45f, 0, 0.63f, 1);
    // A year of 0 stands for no opt-out. A press moves on to the next choice instead of just
    // switching on and off, which is why the label spells out the present one.
    toggle("OptOut", T("옵트아웃 ") + OptOutText(), offer.offerOptOutAfterYear > 0, CycleOptOut)
        .Anchor(0.64f, 0, 0.835f, 1);
    toggle("Guaranteed", "전액 보장", offer.offerGuaranteed, ToggleGuaranteed)
        .Anchor(0.85f, 0, 1, 1);
}

}  // namespace

void BuildContractOfferTerms(ui::Node form, const PlayerRef& player) {
    const OfferEditorState& offer = OfferEditor();
    // The lambda counts its own calls, so the order of the calls below is the order on screen.
    // Call 0 has its top at 1.0, call 1 at 0.875 and call 7 at 0.125, with its lower edge at 0.02.
    // Eight rows fill the form; a ninth would start at 0.
    auto row = [form, index = 0](std::string_view name, std::string_view label) mutable {
        return OfferRow(form, name, label, 1.0f - 0.125f * index++, 0.105f);
    };
    OfferStepperRow(row("Years", OfferFieldLabel(OfferField::ContractYears)), player,
                    fmt::format("{}{}", offer.offerContractYears, T("년")),
                    AdjustOfferContractYears);
    OfferAmount(row("Salary", OfferFieldLabel(OfferField::Salary)), player, OfferField::Salary,
                offer.offerSalaryMillion);
    OfferStepperRow(row("Raise", "연 인상률"), player,
                    fmt::format("{}%", offer.offerAnnualRaisePercent), AdjustOfferAnnualRaise);
    OfferPreviewRow(row("SalaryByYear", "연차별 연봉"), AnnualSalaryPreviewText(), palette::kInk);
    OfferAmount(row("SigningBonus", OfferFieldLabel(OfferField::SigningBonus)), player,
                OfferField::SigningBonus, offer.offerSigningBonusMillion);
    OfferIncentiveRow(row("Incentives", "인센티브"), player);
    OfferOptionsRow(row("Options", "옵션"), player);
    OfferPreviewRow(row("Totals", "요약"), OfferTotalsText(player), palette::kGood);
}

}  // namespace FreshLobbyRuntime
