#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/vec2.h"
#include "ui/node.h"

// Questions about the screen as a player meets it: for keyboard navigation and for tests.
namespace ui {

/// The visible nodes from `top` down, in drawing order.
std::vector<Node> VisibleNodes(Node top);

/// The names from the canvas down to the node, joined by "/".
std::string PathOf(Node node);

/// A window pixel at which a press lands on the node, or on the button that it is a label of;
/// nothing when the node is hidden, covered or scrolled out of sight.
std::optional<Vec2> PressPoint(Node node);

/// Whether the node can be pressed, if need be after scrolling to it.
bool InReach(Node node);

enum class Operation { Click, Type, Drag, Drop, Scroll };

/// Whether the node takes that kind of input, in reach or not.
bool Supports(Node node, Operation operation);

/// How a text came out in its box.
struct TextFit {
    float fontSize = 0.0f;
    int lines = 0;
    bool shortened = false;  ///< Characters were left out, with an ellipsis or without.
    bool ellipsis = false;
    bool spills = false;  ///< It reaches out of its box.
    Rect ink;  ///< In window pixels, where its letters show inside every box that clips them.
    std::u32string missingGlyphs;
};

TextFit FitOf(Node text);

/// The part of the node's box in window pixels that no clipping around it cuts away.
Rect UnclippedRect(Node node);

/// How many pixels one of the node's units would take up in a window of that size.
float PixelsPerUnitIn(Node node, Vec2 window);

/// Whether the node paints a box or a picture behind a text of its own and lets the pointer
/// through, as a name plate or a badge does. What it is drawn over is hidden by a label, not by a
/// dialog.
bool BacksALabel(Node node);

}  // namespace ui
