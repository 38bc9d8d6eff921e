#pragma once

#include <functional>
#include <string_view>

#include "data/records/player_data.h"
#include "office/offers/editor/offer_editor.h"
#include "ui/node.h"

/// What the contract form and the trade form are made of.
namespace FreshLobbyRuntime {

inline constexpr char kOfferPanelName[] = "TransferOfferOverlay";

inline constexpr Color kOfferGrey = Color::Bytes(42, 47, 58, 245);
inline constexpr Color kOfferAddGreen = Color::Bytes(38, 95, 68, 245);
inline constexpr Color kOfferDisabled = Color::Bytes(52, 56, 62, 220);

/// Tells that the player is retiring.
void ShowRetirementNotice(const PlayerData& player);

/// A button's action that changes the offer and shows the result, unless the player is retiring.
ui::Action EditOffer(const PlayerRef& player, ui::Action change);

/// A labelled line of a form, `height` high below `top`: both shares of the form's height.
ui::Node OfferRow(ui::Node form, std::string_view name, std::string_view label, float top,
                  float height);

/// A framed value with the child "Label".
ui::Node OfferValueBox(ui::Node parent, std::string_view name, std::string_view value);

/// "-" and "+" at the right end of a row.
void OfferStepButtons(ui::Node row, ui::Action minus, ui::Action plus, bool locked = false);

/// The same for a term of the offer: `step` changes it by -1 or 1 of its steps.
void OfferStepper(ui::Node row, const PlayerRef& player, std::function<void(int)> step);

/// Fills a row with the field's value, which opens its list of values.
void OfferChoice(ui::Node row, const PlayerRef& player, OfferField field, std::string_view value);

/// The same for an amount of money, which can also be stepped.
void OfferAmount(ui::Node row, const PlayerRef& player, OfferField field, int amountMillion);

ui::Node OfferCloseButton(ui::Node parent, ui::Action close);
ui::Node OfferRemoveButton(ui::Node parent, ui::Action remove);

/// A titled card over the panel, in place of an open one of that name. A click beside it closes it.
ui::Node OpenOfferPicker(std::string_view name, std::string_view title);

}  // namespace FreshLobbyRuntime
