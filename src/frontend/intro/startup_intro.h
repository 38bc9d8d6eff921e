#pragma once

namespace StartupIntroController {

/// Covers the screen with the studio card and the first form of the intro whose files are
/// packaged: the film, the 3D pitcher or the drawn title. Then opens the main menu.
void Play();

/// Also while it fades out over the main menu.
bool IsPlaying();

}  // namespace StartupIntroController
