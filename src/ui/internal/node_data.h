#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "core/routine.h"
#include "ui/internal/text_block.h"
#include "ui/node.h"
#include "ui/scene.h"
#include "ui/scroll_view.h"

namespace ui::internal {

class FieldEditor;

struct RowLayout : Stack {};
struct ColumnLayout : Stack {};
using ChildLayout = std::variant<RowLayout, ColumnLayout, Cells>;

/// What a node shows in its own box.
enum class Body : std::uint8_t { Nothing, Box, PictureOnly };

struct Look {
    Body body = Body::Nothing;
    Color tint = kWhite;
    float radius = 0.0f;
    bool circle = false;
    Color outline = kClear;
    float outlineWidth = 0.0f;
    Color shadow = kClear;
    Vec2 shadowOffset{};
    float shadowBlur = 0.0f;
    Picture picture;
    bool keepAspect = false;
    float sliceBorder = 0.0f;
    float sliceDrawn = 0.0f;
    float filled = 1.0f;
    FillFrom fillFrom = FillFrom::Left;
    int visibleCharacters = -1;
};

struct Handlers {
    Action click;
    PointerAction release;
    PointerAction enter;
    PointerAction leave;
    PointerAction drop;
    std::optional<DragHandlers> drag;
    std::function<void(bool)> focus;
    std::optional<Color> hoveredTint;
    std::optional<Color> pressedTint;
    double pressesFrom = 0.0;  ///< The main scheduler's real time when presses begin to count.
};

struct Scrolling {
    ScrollOptions options;
    Node content;
    Vec2 offset{};    ///< As asked for; it is kept in range where it is read.
    Vec2 velocity{};  ///< Units a second, after a fling.
    Vec2 reportedOffset{};
    std::function<void(Vec2)> onScroll;
};

struct Attachment {
    const std::type_info* type = nullptr;
    std::shared_ptr<void> state;
};

/// What a `Node` stands for. Rarely used parts are kept behind pointers.
struct NodeData {
    NodeData(std::uint32_t slot, std::uint32_t generation) : handle(slot, generation) {}

    std::uint32_t Slot() const { return handle.slot_; }
    Rect Box() const { return {0.0f, 0.0f, frame.width, frame.height}; }
    bool IsButton() const { return handlers && handlers->click; }
    bool IsControl() const { return IsButton() || field; }

    Node handle;
    NodeData* parent = nullptr;
    std::vector<NodeData*> children;
    std::string name;

    Placement placement;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    float grow = 0.0f;
    std::optional<float> fitWidth;
    std::optional<float> fitHeight;
    Rect frame;  ///< Valid while `frameStamp` is the tree's layout stamp; see `FrameOf`.
    std::uint64_t frameStamp = 0;

    bool visible = true;
    bool ignoresLayout = false;
    bool clips = false;
    bool hittable = false;
    bool passesThrough = false;
    bool enabled = true;
    bool navigable = true;
    float opacity = 1.0f;
    Look look;

    std::unique_ptr<CanvasOptions> canvas;
    std::unique_ptr<ChildLayout> layout;
    std::unique_ptr<TextBlock> text;
    std::unique_ptr<Handlers> handlers;
    std::unique_ptr<Scrolling> scrolling;
    std::function<void(Sketch&)> draw;
    FieldEditor* field = nullptr;  ///< One of the attachments.
    std::vector<Attachment> attachments;
    std::unique_ptr<RoutineOwner> routines;
};

/// The nearest node from `node` up that passes the test, or null.
template <class Test>
NodeData* Nearest(NodeData* node, Test test) {
    while (node && !std::invoke(test, *node)) node = node->parent;
    return node;
}

inline Node HandleOf(const NodeData* node) {
    return node ? node->handle : Node();
}

}  // namespace ui::internal
