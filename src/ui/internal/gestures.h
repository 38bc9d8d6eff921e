#pragma once

#include <memory>

#include "ui/node.h"

namespace ui::internal {

/// What a held pointer is doing: dragging a node, scrolling, or selecting text. No click follows.
class Gesture {
public:
    virtual ~Gesture() = default;
    virtual void Move(const Pointer& pointer) = 0;
    virtual void End(const Pointer&) {}
};

/// The gesture that starts with the press itself, on a scrollbar or in a text field; or null.
std::unique_ptr<Gesture> GestureAtPress(const Pointer& pointer);

/// The gesture of the nearest node that takes a drag in this direction; or null. Sets `dragged`.
std::unique_ptr<Gesture> GestureAtDrag(Pointer& pointer);

}  // namespace ui::internal
