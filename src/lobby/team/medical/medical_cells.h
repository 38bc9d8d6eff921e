#pragma once

#include <string_view>

#include "data/records/player_data.h"
#include "ui/node.h"

/// The table cells of both medical pages. `left` and `right` are shares of the row's width.
namespace FreshLobbyRuntime {

inline constexpr Color kRiskOrange = Color::Bytes(218, 150, 55);

Color MedicalRiskColor(float risk);

/// A portrait and a name, from the row's left edge.
void MedicalNameCell(ui::Node row, const PlayerData& player, float right, float portraitSize);
void MedicalTextCell(ui::Node row, std::string_view text, float left, float right, Color color);

/// The risk in a word, on its colour.
void MedicalBadge(ui::Node row, float risk, float left, float right);

}  // namespace FreshLobbyRuntime
