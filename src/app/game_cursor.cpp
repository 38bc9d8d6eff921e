/*
 * Keeps the desktop mouse cursor in step with the control beneath it. Create attaches one Cursors
 * object to the UI root and registers an update that passes it the control under the pointer.
 */
#include "app/game_cursor.h"

#include "core/log.h"
#include "platform/device.h"
#include "ui/input.h"
#include "ui/picture.h"
#include "ui/scene.h"

namespace GameCursorController {
namespace {

struct Cursor {
    ui::Picture picture;
    Vec2 hotSpot;
};

Cursor LoadCursor(std::string_view resourcePath, Vec2 hotSpot) {
    const ui::Picture picture = ui::LoadPicture(resourcePath);
    if (!picture) Log::Warning("Game cursor texture was not found: {}", resourcePath);
    return {picture, hotSpot};
}

class Cursors {
public:
    void Apply(ui::Control control) {
        const Cursor* cursor = control == ui::Control::TextField ? &text_ : &hand_;
        // The pointer serves for empty space and also stands in for a hand or text picture that
        // failed to load.
        if (control == ui::Control::None || !cursor->picture) cursor = &pointer_;
        // The platform is called only when the cursor changes. Without even a pointer picture, the
        // present cursor stays.
        if (cursor == current_ || !cursor->picture) return;
        platform::SetCursor(*cursor->picture, cursor->hotSpot);
        current_ = cursor;
    }

private:
    Cursor pointer_ = LoadCursor("UI/Cursor/cursor_pointer", {2.0f, 2.0f});
    Cursor hand_ = LoadCursor("UI/Cursor/cursor_hand", {16.0f, 2.0f});
    Cursor text_ = LoadCursor("UI/Cursor/cursor_text", {16.0f, 16.0f});
    const Cursor* current_ = nullptr;
};

}  // namespace

void Create() {
    if (platform::Device() != platform::DeviceKind::Desktop) return;
    Cursors& cursors = ui::Root().Attach<Cursors>();
    // The callback keeps a reference, so the attached object must live as long as the callback
    // does.
    ui::Root().OnUpdate([&cursors] { cursors.Apply(ui::ControlUnderPointer()); });
}

}  // namespace GameCursorController
