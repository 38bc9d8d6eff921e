/*
 * Opens the game window, runs the frame loop until the player quits, and turns an escaping
 * exception into a log entry and a failure exit code. Each frame waits, gathers input, updates the
 * UI and presents what it paints.
 */
#include <cstdlib>
#include <exception>
#include <optional>

#include "app/scenes.h"
#include "core/files.h"
#include "core/log.h"
#include "core/stored_settings.h"
#include "platform/device.h"
#include "platform/window.h"
#include "save/saving.h"
#include "ui/frame.h"
#include "ui/picture.h"

namespace {

constexpr Vec2 kUsualWindow{1600.0f, 900.0f};
constexpr int kTargetFrameRate = 60;

/// `$PENNANTRY_WINDOW`, as in "1280x720", opens the window at another size than the usual.
Vec2 OpeningWindowSize() {
    const char* asked = std::getenv("PENNANTRY_WINDOW");
    // A variable that is unset or empty is no mistake, so only unreadable text reaches the warning
    // below.
    if (!asked || !*asked) return kUsualWindow;
    if (const std::optional<Vec2> size = platform::ReadWindowSize(asked)) return *size;
    Log::Warning("[Pennantry] PENNANTRY_WINDOW should read like 1280x720, not {}", asked);
    return kUsualWindow;
}

void Play() {
    const Vec2 size = OpeningWindowSize();
    platform::Window window("Pennantry", static_cast<int>(size.x), static_cast<int>(size.y));
    ui::SetWindowSize(window.Size());
    if (const ui::Picture icon = ui::LoadPicture("UI/window_icon")) platform::SetWindowIcon(*icon);
    StartGame();
    while (!platform::QuitRequested()) {
        const float seconds = window.AwaitFrame(kTargetFrameRate);
        const std::vector<platform::InputEvent> events = window.PollInput();
        // The size is read again after polling, so a resize by the user counts in this same frame.
        ui::SetWindowSize(window.Size());
        ui::RunFrame(seconds, events);
        window.Present(ui::Paint());
    }
    // Saves are finished while the UI still exists, and settings are flushed last, after the UI
    // has been torn down.
    GameSaveService::FinishSaves();
    ui::Reset();
    StoredSettings::Flush();
}

}  // namespace

int main() {
    // Set before the try block, so an error from Play also reaches the log file.
    Log::AlsoWriteTo(Files::DataFolder() / "pennantry.log");
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("[Pennantry] {}", error.what());
        return EXIT_FAILURE;
    }
}
