#pragma once

#include "platform/input.h"

namespace ui::internal {

void BeginPointerFrame();

void Handle(const platform::PointerMoved& event);
void Handle(const platform::PointerPressed& event);
void Handle(const platform::PointerReleased& event);
void Handle(const platform::PointerLeft& event);
void Handle(const platform::WheelTurned& event);

/// Notices what came or went under a resting pointer.
void EndPointerFrame();

/// Must run before destroyed nodes are freed: the drag's handlers may use their state.
void EndDragOfDestroyedNode();

void ResetPointer();

}  // namespace ui::internal
