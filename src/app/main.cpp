#include <cstdlib>
#include <exception>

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

constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 900;
constexpr int kTargetFrameRate = 60;

void Play() {
    platform::Window window("Pennantry", kWindowWidth, kWindowHeight);
    ui::SetWindowSize(window.Size());
    if (const ui::Picture icon = ui::LoadPicture("UI/window_icon")) platform::SetWindowIcon(*icon);
    StartGame();
    while (!platform::QuitRequested()) {
        const float seconds = window.AwaitFrame(kTargetFrameRate);
        const std::vector<platform::InputEvent> events = window.PollInput();
        ui::SetWindowSize(window.Size());
        ui::RunFrame(seconds, events);
        window.Present(ui::Paint());
    }
    GameSaveService::FinishSaves();
    ui::Reset();
    StoredSettings::Flush();
}

}  // namespace

int main() {
    Log::AlsoWriteTo(Files::DataFolder() / "pennantry.log");
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("[Pennantry] {}", error.what());
        return EXIT_FAILURE;
    }
}
