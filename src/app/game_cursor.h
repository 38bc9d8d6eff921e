#pragma once

namespace GameCursorController {

/// From now on the mouse cursor is a pointer, a hand or a text cursor by what lies under it.
/// A phone has no cursor.
void Create();

}  // namespace GameCursorController
