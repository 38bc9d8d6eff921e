/*
 * Supplies the rows, boxes, buttons and pickers from which the offer forms are put together. Edits
 * made through the steppers and dropdowns pass through EditOffer, which refuses them for a
 * retiring player, applies the change to the editor and then has the panel redrawn. The parts
 * share fixed columns: label up to 0.2, value from 0.5 to 0.835, step buttons from 0.85. They also
 * share child names that other code looks up.
 */
#include "lobby/front_office/offer_rows.h"

#include <utility>

#include "career/rollover/retirement.h"
#include "core/lists.h"
#include "lobby/front_office/offer_panel.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/popups.h"
#include "office/offers/editor/offer_submission.h"
#include "season/lookups/money_text.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kAmountStepMillion = 10;

void OpenOfferValueDropdown(ui::Node box, const PlayerRef& player, OfferField field) {
    // The current choice is found by comparing text, so an option is marked only if its label is
    // spelled exactly like the value in the box. Without a match the list opens with nothing
    // marked.
    const std::string shown = box.Child("Label").Text();
    const auto options =
        Map(OfferDropdownOptions(*player, field), [&](const OfferDropdownOption& option) {
            // Captures copies, since the selection runs after the options and this call are gone.
            const auto select = [player, field, option] {
                SelectOfferDropdownValue(*player, field, option);
            };
            return DropdownOption{option.label, EditOffer(player, select), option.label == shown};
        });
    // A field without options opens no list, and the press has no effect.
    if (!options.empty()) OpenDropdownList("OfferValueDropdown", box, options, "OfferValueOption");
}

}  // namespace

void ShowRetirementNotice(const PlayerData& player) {
    ShowNotice(SeasonSimulationStore::RetirementAnnouncementStatusText(player.id));
}

// Retirement is checked when the button is pressed, not when it is made. The change comes before
// the refresh because the new panel is drawn from the editor.
ui::Action EditOffer(const PlayerRef& player, ui::Action change) {
    return [player, change = std::move(change)] {
        if (OfferLockedByRetirement(*player)) return ShowRetirementNotice(*player);
        change();
        RefreshOpenOfferPanel(player);
    };
}

ui::Node OfferRow(ui::Node form, std::string_view name, std::string_view label, float top,
                  float height) {
    // The row hangs down from its top: top 0.875 and height 0.105 give 0.77 to 0.875.
    const ui::Node row = form.AddGroup(name).Anchor(0.025f, top - height, 0.96f, top);
    FitText(row, "RowLabel", label, Bold(16)).Anchor(0, 0, 0.2f, 1);
    return row;
}

ui::Node OfferValueBox(ui::Node parent, std::string_view name, std::string_view value) {
    const ui::Node box =
        Tile(parent, name, Color::Bytes(49, 53, 72, 245), Color::Bytes(180, 190, 215, 180));
    // The name Label is relied on elsewhere: the dropdown reads the shown value from it and
    // preview rows tint it.
    FitText(box, "Label", value, Bold(16, palette::kInk, ui::kCenter)).Inset(8, 0, 8, 0);
    return box;
}

// The locked flag affects just the colours. Whether a press does anything is up to the two actions
// passed in.
void OfferStepButtons(ui::Node row, ui::Action minus, ui::Action plus, bool locked) {
    const Color ink = locked ? palette::kMuted : kWhite;
    ActionButton(row, "Minus", "-", std::move(minus),
                 locked ? kOfferDisabled : Color::Bytes(34, 67, 54, 245), ink)
        .Anchor(0.85f, 0, 0.92f, 1);
    ActionButton(row, "Plus", "+", std::move(plus), locked ? kOfferDisabled : palette::kActionGreen,
                 ink)
        .Anchor(0.93f, 0, 1, 1);
}

void OfferStepper(ui::Node row, const PlayerRef& player, std::function<void(int)> step) {
    OfferStepButtons(row, EditOffer(player, [step] { step(-1); }),
                     EditOffer(player, [step] { step(1); }), OfferLockedByRetirement(*player));
}

void OfferChoice(ui::Node row, const PlayerRef& player, OfferField field, std::string_view value) {
    const ui::Node box = OfferValueBox(row, "RowValue", value).Anchor(0.5f, 0, 0.835f, 1);
    // A locked box never becomes a button, so its list cannot be opened, while locked step buttons
    // still answer with the notice.
    if (OfferLockedByRetirement(*player)) {
        box.Tint(kOfferDisabled);
    } else {
        MakeButton(box, [box, player, field] { OpenOfferValueDropdown(box, player, field); });
    }
}

void OfferAmount(ui::Node row, const PlayerRef& player, OfferField field, int amountMillion) {
    OfferChoice(row, player, field, MoneyText(amountMillion));
    OfferStepper(row, player, [player, field](int direction) {
        // A press on minus passes -1 and so takes off 10 million; any lower or upper limit is left
        // to AdjustOfferAmount.
        AdjustOfferAmount(*player, field, direction * kAmountStepMillion);
    });
}

ui::Node OfferCloseButton(ui::Node parent, ui::Action close) {
    return ActionButton(parent, "Close", "X", std::move(close), Color::Bytes(38, 45, 58, 245),
                        palette::kInk)
        .Pin(ui::kTopRight, {-20, -18}, {46, 38});
}

ui::Node OfferRemoveButton(ui::Node parent, ui::Action remove) {
    return ActionButton(parent, "Remove", "X", std::move(remove), Color::Bytes(68, 55, 58, 245),
                        palette::kInk, 12)
        .Rounded(kRowCorner)
        .Pin(ui::kRight, {-4, 0}, {26, 22});
}

// Call this only while the offer panel is open, as the picker is added inside it.
ui::Node OpenOfferPicker(std::string_view name, std::string_view title) {
    const ui::Node panel = FindPopup(kOfferPanelName);
    // Removes the previous picker first. The incentive picker reopens itself after each press, and
    // without this the layers would pile up.
    panel.Child("Picker").Destroy();
    const ui::Node layer = panel.AddGroup("Picker");
    const auto close = [layer] { layer.Destroy(); };
    // Covers the panel behind the card, so that a click beside the card closes the picker instead
    // of reaching the form. It is added before the card in order to lie beneath it.
    layer.AddPanel("Outside", Color::Bytes(0, 0, 0, 110)).OnClick(close).Navigable(false);
    const ui::Node card = ModalCard(layer, name, Color::Bytes(14, 31, 25, 252));
    Text(card, "Title", title, Bold(22)).TopStrip(18, 38, 32);
    OfferCloseButton(card, close);
    return card;
}

}  // namespace FreshLobbyRuntime
