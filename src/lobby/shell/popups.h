#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "ui/node.h"

// Pop-ups lie over the whole lobby and are known by their names. A page change closes them all.
namespace FreshLobbyRuntime {

/// An overlay that dims the lobby, from 0 to 255, and keeps the pointer from it. It takes the place
/// of an open one of the same name. Put a `ModalCard` in it.
ui::Node OpenPopup(std::string_view name, int dim = 156);
/// The open pop-up of that name, if any.
ui::Node FindPopup(std::string_view name);
void ClosePopup(std::string_view name);

/// An empty box just under `opener`, or over it where the screen ends. A click anywhere else closes
/// it, as does `ClosePopup(name)` or the end of `opener`. It is never narrower than `opener`.
ui::Node OpenDropdown(std::string_view name, ui::Node opener, Vec2 size);

struct DropdownOption {
    std::string label;
    ui::Action action;  ///< Runs after the list has closed. Without it the row is greyed out.
    bool selected = false;
};

/// A row of a list in a dropdown, in a `band` of the list's full row step. It is painted `gap`
/// apart from its neighbours, but a press anywhere in its band chooses it, as one between two rows
/// would otherwise fall on the list itself and do nothing. Without `choose` it takes no press.
ui::Node DropdownRow(ui::Node band, std::string_view name, Color fill, float gap,
                     ui::Action choose);

/// A dropdown of rows named `rowName`, which scrolls when they are many.
ui::Node OpenDropdownList(std::string_view name, ui::Node opener,
                          std::vector<DropdownOption> options, std::string_view rowName = "Option",
                          float width = 0.0f);

// One dialog is open at a time. Its buttons close it first and then run their action.

/// `closed` runs once the player has pressed its button.
void ShowNotice(std::string_view message, ui::Action closed = {});
/// Whether a notice shown now would be seen: the lobby is on screen, and no dialog is open there.
bool CanShowNotice();
/// Asks before something that cannot be undone.
void ShowConfirmation(std::string_view message, ui::Action confirm);
/// A question about a vacation. The right answer is the preferred one.
void ShowChoice(std::string_view message, std::string_view leftLabel, ui::Action left,
                std::string_view rightLabel, ui::Action right);
void CloseNotice();

}  // namespace FreshLobbyRuntime
