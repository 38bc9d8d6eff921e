/*
 * Drives the interface over the shared node tree: a frame advances routines, feeds input to the
 * pointer and keyboard, then runs updates. Painting refills one lasting draw list, and only when
 * the tree's paint stamp has moved.
 */
#include "ui/frame.h"

#include <variant>

#include "core/routine.h"
#include "ui/internal/keyboard.h"
#include "ui/internal/painter.h"
#include "ui/internal/pointer.h"
#include "ui/internal/scene_switch.h"
#include "ui/internal/tree.h"

namespace ui {

using internal::Tree;

namespace {

platform::DrawList& Drawn() {
    static platform::DrawList list;
    return list;
}

}  // namespace

Vec2 WindowSize() {
    return Tree::Get().Root().frame.Size();
}

void SetWindowSize(Vec2 pixels) {
    if (pixels == WindowSize()) return;
    Tree::Get().Root().frame = {0.0f, 0.0f, pixels.x, pixels.y};
    Tree::Get().InvalidateLayout();
}

// The pointer and keyboard begin their frame before the events reach them, and updates run after
// the last event, so they see the whole frame's input.
void RunFrame(float seconds, std::span<const platform::InputEvent> events) {
    Scheduler::Main().Tick(seconds);
    internal::BeginPointerFrame();
    internal::BeginKeyboardFrame();
    for (const platform::InputEvent& event : events) {
        std::visit([](const auto& each) { internal::Handle(each); }, event);
    }
    Tree::Get().RunUpdates();
    internal::EndPointerFrame();
    internal::FinishFrame();
}

const platform::DrawList& Paint() {
    static std::uint64_t paintedStamp = 0;
    // The stamp is noted before painting, so if it moves meanwhile the next call paints again.
    if (paintedStamp != Tree::Get().PaintStamp()) {
        paintedStamp = Tree::Get().PaintStamp();
        internal::PaintTree(Drawn());
    }
    return Drawn();
}

void Reset() {
    internal::ResetPointer();
    Tree::Get().Clear();
    internal::ResetKeyboard();
    internal::ForgetScenes();
    // Where each glyph lies on the sheet depends on what was drawn before; after a reset the
    // same screen is drawn with the same triangles.
    Drawn().glyphs.Restart(platform::GlyphAtlas::kFirstSide);
    // Paint's remembered stamp outlives a reset; this makes it refill the list for the restarted
    // sheet.
    Tree::Get().InvalidatePaint();
}

}  // namespace ui
