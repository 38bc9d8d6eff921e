#pragma once

namespace ui::internal {

/// Frees destroyed nodes and makes the scene switch that was asked for, if any.
void FinishFrame();

void ForgetScenes();

}  // namespace ui::internal
