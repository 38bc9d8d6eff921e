#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/color.h"
#include "core/routine.h"
#include "core/vec2.h"
#include "ui/geometry.h"
#include "ui/picture.h"
#include "ui/text_style.h"

namespace ui {

class Sketch;
struct Pointer;
struct DragHandlers;

namespace internal {
struct NodeData;
}

using Action = std::function<void()>;
using PointerAction = std::function<void(const Pointer&)>;

/// How a partly filled box or picture is uncovered.
enum class FillFrom : std::uint8_t { Left, Right, Bottom, Top, BottomClockwise, TopClockwise };

/// A weak handle to one box of the screen; copy it freely. Setters chain. On an empty or destroyed
/// node they do nothing, getters give defaults, and children added to it are empty too.
class Node {
public:
    Node() = default;

    /// Whether the node exists.
    explicit operator bool() const { return Data() != nullptr; }
    bool operator==(const Node&) const = default;

    // A new child fills its parent and is drawn over its earlier siblings.

    /// An invisible box that holds others and lets the pointer through.
    Node AddGroup(std::string_view name) const;
    /// A coloured box. It stops the pointer, even when it is transparent.
    Node AddPanel(std::string_view name, Color color) const;
    /// A picture, stretched; draws nothing when the picture is missing. Lets the pointer through.
    Node AddImage(std::string_view name, Picture picture) const;
    /// A line of text. Lets the pointer through.
    Node AddText(std::string_view name, std::string_view text, const TextStyle& style = {}) const;

    /// Takes the node and all below it off the screen and stops their routines, at once. Their
    /// handlers and attached state live to the end of the frame, so a handler may destroy its node.
    void Destroy() const;
    Node DestroyChildren() const;

    // The tree.

    const std::string& Name() const;
    Node Name(std::string_view name) const;
    Node Parent() const;
    /// The canvas that the node is on.
    Node Canvas() const;
    std::vector<Node> Children() const;
    /// The first direct child of that name.
    Node Child(std::string_view name) const;
    /// The first node of that name from this one down, depth first, hidden ones included.
    Node Find(std::string_view name) const;
    std::vector<Node> FindAll(std::string_view name) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(Node ancestor) const;
    int SiblingIndex() const;
    Node SiblingIndex(int index) const;
    Node ToFront() const;
    Node ToBack() const;
    /// Becomes the last child of `parent`. Moving into a destroyed parent destroys the node.
    Node MoveInto(Node parent) const;
    /// A hidden node and all below it take no room, no input and no updates.
    Node Visible(bool visible) const;
    /// Whether neither the node nor anything above it is hidden.
    bool IsVisible() const;
    /// Whether the node itself is hidden, whatever is above it.
    bool IsHidden() const;

    // Placement, in the canvas's units.

    /// The box to span, in shares of the parent from its bottom left. Keeps position and size.
    Node Anchor(float x0, float y0, float x1, float y1) const;
    /// Both anchors at one point of the parent.
    Node Anchor(Vec2 point) const;
    Node Pivot(Vec2 pivot) const;
    /// Moves the node away from its anchors.
    Node At(float x, float y) const;
    Node At(Vec2 position) const;
    /// Added to what the anchors span. In a row or column, the room that the node asks for.
    Node Size(float width, float height) const;
    Node Width(float width) const;
    Node Height(float height) const;
    /// Pulls each edge in from the anchored box. Replaces position and size; set the pivot first.
    Node Inset(float left, float bottom, float right, float top) const;
    Node Inset(float each) const;
    /// A fixed size with anchors and pivot at one point: `Pin(kTopLeft, {22, -18}, {34, 34})`.
    Node Pin(Vec2 point, Vec2 position, Vec2 size) const;
    /// A strip across the parent, `distance` from its top or its bottom edge.
    Node TopStrip(float distance, float height, float sideInset = 0.0f) const;
    Node BottomStrip(float distance, float height, float sideInset = 0.0f) const;
    /// Anchors, pivot, position and size at once; `Place({})` fills the parent again.
    Node Place(const Placement& placement) const;
    Placement Place() const;
    /// Counter-clockwise about the pivot.
    Node Rotate(float degrees) const;
    Node Scale(float factor) const;
    Node Scale(float x, float y) const;

    // Where the node ended up. Always current, also while a page is still being built.

    float Width() const;
    float Height() const;
    /// In the parent's units from its bottom left, before rotation and scale.
    Rect Frame() const;
    /// In pixels from the window's bottom left, like the pointer.
    Rect ScreenRect() const;
    /// A window pixel in the node's units from its bottom left, and the other way round.
    Vec2 FromScreen(Vec2 pixel) const;
    Vec2 ToScreen(Vec2 local) const;

    // Laying out children, whose anchors then no longer count.

    Node Row(const Stack& stack = {}) const;
    Node Column(const Stack& stack = {}) const;
    Node Grid(const Cells& cells) const;
    /// Takes this share of the room that its row or column has left.
    Node Grow(float weight = 1.0f) const;
    /// Keeps to its own anchors inside a row, column or grid.
    Node IgnoreLayout(bool ignore = true) const;
    /// Is as wide, or as high, as its text or its laid-out children need.
    Node FitWidth(float atLeast = 0.0f) const;
    Node FitHeight(float atLeast = 0.0f) const;
    /// What the text or the laid-out children need: the width unwrapped, the height at `Width()`.
    float NeededWidth() const;
    float NeededHeight() const;

    // Looks.

    /// The colour of the box or the text; a picture is multiplied by it.
    Node Tint(Color color) const;
    Color Tint() const;
    /// Fades the node with all below it.
    Node Opacity(float opacity) const;
    float Opacity() const;
    Node Rounded(float radius) const;
    /// Draws the largest circle that fits the box.
    Node Circle() const;
    /// A line along the inside of the box's edge, or around a text's letters. Width 0 removes it.
    Node Outline(Color color, float width = 1.0f) const;
    Color OutlineColor() const;
    float OutlineWidth() const;
    Node Shadow(Color color, Vec2 offset = {0.0f, -4.0f}, float blur = 8.0f) const;
    /// Null takes the picture away, which leaves a panel its plain colour.
    Node Image(Picture picture) const;
    Picture Image() const;
    /// Fits the picture into the box, centred and undistorted.
    Node KeepAspect(bool keep = true) const;
    /// Stretches only the picture's middle: its rim of `border` pixels is drawn `drawn` units wide.
    Node Sliced(float border, float drawn) const;
    /// Shows only this share of the box or picture.
    Node Filled(float share, FillFrom from = FillFrom::Left) const;
    float Filled() const;
    /// Cuts off whatever reaches out of the box, for the eye and for the pointer.
    Node Clip(bool clip = true) const;
    /// Draws shapes over the node's box. `draw` runs whenever the screen is painted anew.
    Node Draw(std::function<void(Sketch&)> draw) const;
    /// Asks for painting anew, when what `draw` reads has changed.
    Node Redraw() const;

    // Text. `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<size=80%>` and `<size=12>` mark up parts.

    Node Text(std::string_view text) const;
    const std::string& Text() const;
    /// The text as it reads, without its tags.
    std::string PlainText() const;
    Node FontSize(float size) const;
    Node Bold(bool bold = true) const;
    Node Align(Vec2 align) const;
    Node Wrap(bool wrap = true) const;
    Node OnOverflow(Overflow overflow) const;
    Node Ellipsis() const;
    Node MaxLines(int lines) const;
    /// Takes the largest font size in the range at which the text fits.
    Node AutoSize(float smallest, float largest) const;
    /// Extra room after each character, in hundredths of the font size.
    Node LetterSpacing(float hundredths) const;
    /// From one line to the next, in font sizes; 1.3 at first.
    Node LineHeight(float factor) const;
    /// Shows only the first characters, each where it stands in the whole text; negative for all.
    Node VisibleCharacters(int count) const;
    /// Whether tags are obeyed, as at first, or shown.
    Node Markup(bool obeyed) const;

    // Input. An event goes to the node hit or else to the nearest one above with a handler for it.
    // A handler replaces the one before it, and makes its node stop the pointer.

    /// Makes the node a button; an empty action makes it none.
    Node OnClick(Action action) const;
    bool IsButton() const;
    /// A disabled button or text field swallows its clicks.
    Node Enabled(bool enabled) const;
    bool IsEnabled() const;
    /// Colours that stand in for the node's own while it is enabled and pointed at, or pressed.
    Node HoverTint(Color hovered) const;
    Node HoverTint(Color hovered, Color pressed) const;
    /// Whether the node's own box stops the pointer.
    Node Hittable(bool hittable) const;
    /// Lets the pointer through the node and all below it.
    Node PassThrough(bool pass = true) const;
    /// Lets the buttons in the node take no press for `seconds` from now, so that a press that
    /// lands just as the node appears does not answer what the player has not read yet.
    Node IgnorePressesFor(float seconds) const;
    /// Comes to the node that the press began on, wherever it ends, and before the click.
    Node OnRelease(PointerAction action) const;
    /// The pointer came onto, or left, the node and all below it; also during a drag.
    Node OnEnter(PointerAction action) const;
    Node OnLeave(PointerAction action) const;
    Node OnDrag(DragHandlers handlers) const;
    /// A dragged node was let go over this one. Comes before the end of the drag.
    Node OnDrop(PointerAction action) const;
    /// For a drag: floats above its canvas where it is now, and lets the pointer through.
    Node Lift() const;
    /// Moves the node so that its pivot lies at a window pixel.
    Node MoveToScreen(Vec2 pixel) const;
    /// Undoes `Lift`. When the former parent has been destroyed meanwhile, so is the node.
    Node PutBack() const;

    // The keyboard. Arrows and Tab move between the controls in reach, Enter and Space click.

    /// Whether clicks and keys give the button the focus, as at first.
    Node Navigable(bool navigable) const;
    Node Focus() const;
    Node OnFocus(std::function<void(bool focused)> action) const;

    // What lives and dies with the node.

    /// Runs each frame while the node is visible. A node may have several.
    Node OnUpdate(Action action) const;
    /// Starts a routine that stops when the node is destroyed.
    RoutineHandle Run(Routine routine) const;
    void StopRoutines() const;

    /// Makes a `T` that the node keeps; the node's handlers may capture it by reference.
    template <class T, class... Args>
    T& Attach(Args&&... args) const {
        auto state = std::make_shared<T>(std::forward<Args>(args)...);
        Keep(typeid(T), state);
        return *state;
    }

    /// The `T` attached last, or null.
    template <class T>
    T* Attached() const {
        return static_cast<T*>(Kept(typeid(T)));
    }

    /// For the toolkit itself; null unless the node exists.
    internal::NodeData* Data() const;

private:
    friend struct internal::NodeData;

    Node(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    void Keep(const std::type_info& type, std::shared_ptr<void> state) const;
    void* Kept(const std::type_info& type) const;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// The mouse or the finger. Positions are in pixels from the window's bottom left.
struct Pointer {
    Vec2 position{};
    Vec2 pressPosition{};
    Node hit;             ///< What lies under the pointer.
    Node pressed;         ///< What lay under it when the press began.
    Node dragged;         ///< The node being dragged, if any.
    bool finger = false;  ///< The last press was a touch.
};

struct DragHandlers {
    /// Asked once the pointer has moved far enough; false leaves the drag to the list around.
    std::function<bool(const Pointer&)> accepts{};
    PointerAction begin{};
    PointerAction move{};
    PointerAction end{};
};

}  // namespace ui
