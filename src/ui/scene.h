#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/vec2.h"
#include "ui/node.h"

namespace ui {

struct CanvasOptions {
    /// The size, in units, that the canvas's screens were designed for.
    Vec2 reference{1920.0f, 1080.0f};
    /// Scales with the window's width (0), its height (1) or between. Without it the whole
    /// reference size always fits, and a window of another shape adds room on one axis.
    std::optional<float> match{};
    int order = 0;               ///< Higher is drawn later.
    bool outlivesScene = false;  ///< Stays until it is destroyed.
};

/// The root of a tree of nodes, covering the window. It also serves as the owner of a scene's
/// state and routines.
Node AddCanvas(std::string_view name, const CanvasOptions& options = {});

/// The first node of that name on any canvas, hidden ones included.
Node Find(std::string_view name);

/// The parent of all canvases. Its units are pixels, and what is attached to it lasts the run.
Node Root();

/// `build` runs each time the scene is entered, after the scene before it is gone.
void RegisterScene(std::string_view name, Action build);

/// Switches scene at the end of the frame; loading the active scene builds it anew.
void LoadScene(std::string_view name);

/// Names the next scene, but holds the switch back until `ActivateHeldScene`.
void HoldScene(std::string_view name);
void ActivateHeldScene();

/// Empty before the first scene.
const std::string& ActiveScene();

}  // namespace ui
