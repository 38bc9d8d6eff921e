#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/vec2.h"
#include "platform/draw_list.h"
#include "platform/input.h"

struct SDL_Window;

namespace platform {

class Renderer;

/// The program's one window, with its graphics context.
class Window {
public:
    enum class Mode {
        Shown,
        Offscreen,  ///< Needs no display; good only for `Capture`.
    };

    /// Throws std::runtime_error, with a message for the player, without a display or OpenGL ES 3.
    Window(const char* title, int width, int height, Mode mode = Mode::Shown);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels, which on a dense display are more than the window's points.
    Vec2 Size() const;

    /// What the player did since the last call. Closing the window calls `RequestClose`.
    std::vector<InputEvent> PollInput();

    /// Shows the list; costs nothing when the window shows it already.
    void Present(const DrawList& list);

    /// The list as a picture of its own size.
    Bitmap Capture(const DrawList& list);

    /// Sleeps until the next frame is due and returns the seconds since the last one.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    void Open(const char* title, int width, int height, Mode mode);
    void Close();
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool exposed_ = true;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point frameDue_ = lastFrame_;
};

/// A window size written as "1280x720"; nothing for any other text or a side below 1 or past
/// 16384.
std::optional<Vec2> ReadWindowSize(std::string_view text);

}  // namespace platform
