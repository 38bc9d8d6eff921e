#pragma once

#include "office/news/news_item.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// The fill of a box that waits for the manager's answer.
inline constexpr Color kResponseFill = Color::Bytes(44, 38, 24, 246);

/// How long an item must have been in sight before a press answers it. The home card turns by
/// itself and every item puts its buttons in the same place, so a press that lands as the card
/// turns would otherwise answer what the player never saw.
inline constexpr float kReadingSeconds = 0.5f;

/// How long a slide of the home card must have been up before its buttons answer it. The pointer
/// may come onto the card just after it has turned, with a press meant for an ordinary article,
/// and find an answer where that article had nothing.
inline constexpr float kAnswerReadingSeconds = 1.5f;

/// Fills the pop-up's box with what is asked and the buttons that answer it.
void BuildNewsModalResponse(ui::Node box, const NewsItem& item);

/// Adds the buttons that answer the item straight from the home page, if it has any, to a row.
void BuildHomeResponseButtons(ui::Node row, const NewsItem& item);

}  // namespace FreshLobbyRuntime
