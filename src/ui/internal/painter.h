#pragma once

#include "platform/draw_list.h"

namespace ui::internal {

/// Fills the list anew with every visible node.
void PaintTree(platform::DrawList& list);

}  // namespace ui::internal
