/*
 * Opens the program's one SDL window with an OpenGL ES context, turns SDL's events into the
 * program's own input events, shows draw lists and keeps the pace of the frames. PollInput,
 * Capture and Present share the flag exposed_: the first two set it, and Present clears it and
 * then draws even an unchanged list. The renderer is made after the graphics context and goes
 * before it, which fixes the order inside Open and Close.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "core/number_text.h"
#include "core/text.h"
#include "platform/device.h"
#include "platform/renderer.h"

namespace platform {
namespace {

// Open uses both limits twice: as the least size the player can drag the window to, and as the
// floor when it shrinks the window to fit a display.
constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;

/// After a stall, animations go on from where they were and do not leap ahead.
constexpr float kLongestFrameSeconds = 1.0f / 3.0f;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_TAB, Key::Tab},       {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},   {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

// These count only while Ctrl or the GUI key is held. Without one, the same letters are Key::Other
// here, and their text comes through SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, Key> kShortcuts[] = {
    {SDLK_a, Key::SelectAll},
    {SDLK_c, Key::Copy},
    {SDLK_x, Key::Cut},
    {SDLK_v, Key::Paste},
};

Key KeyOf(const SDL_Keysym& pressed) {
    for (const auto& [code, key] : kKeys) {
        if (code == pressed.sym) return key;
    }
    for (const auto& [code, key] : kShortcuts) {
        if (code == pressed.sym && (pressed.mod & (KMOD_CTRL | KMOD_GUI))) return key;
    }
    return Key::Other;
}

WheelTurned WheelOf(const SDL_MouseWheelEvent& wheel) {
    // With Shift held, a vertical turn becomes a horizontal one of opposite sign, so preciseY = 1
    // gives {-1, 0}, and the wheel's own x is ignored.
    const bool sideways = SDL_GetModState() & KMOD_SHIFT;
    return {sideways ? Vec2{-wheel.preciseY, 0.0f} : Vec2{wheel.preciseX, wheel.preciseY}};
}

/// Without a display SDL falls back to a driver that shows nothing, unless that was asked for.
bool FellBackToNoDisplay() {
    // Call this only after SDL_Init has succeeded: before that the driver's name is null, which a
    // string_view cannot be built from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

[[noreturn]] void FailForGraphics() {
    throw std::runtime_error(
        fmt::format("The game needs a graphics driver with OpenGL ES 3 ({}).", SDL_GetError()));
}

}  // namespace

// A constructor that throws never gets its destructor run, so whatever Open had finished is
// released here before the error goes on to the caller.
Window::Window(const char* title, int width, int height, Mode mode) {
    try {
        Open(title, width, height, mode);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const char* title, int width, int height, Mode mode) {
    if (mode == Mode::Offscreen) {
        // The override priority beats a driver chosen in the environment. It also leaves the hint
        // set, so FellBackToNoDisplay does not take this mode for a failure.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // Or else Ctrl+C in the terminal would only open the exit dialog.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a press inside it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The order matters: FellBackToNoDisplay runs only if SDL_Init returned 0.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || FellBackToNoDisplay()) {
        throw std::runtime_error("No display was found. Start the game from a graphical desktop.");
    }

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // A window larger than the display would run off its edge wherever nothing moves it back.
    SDL_Rect usable{};
    // When the bounds cannot be read, the size asked for stays. Asking for 1280x720 where 1024x600
    // is usable gives 1024x600. The inner std::min keeps the lower bound of the clamp from passing
    // the upper one: a width of 500 is clamped between 500 and 500.
    if (mode == Mode::Shown && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        width = std::clamp(usable.w, std::min(width, kSmallestWidth), width);
        height = std::clamp(usable.h, std::min(height, kSmallestHeight), height);
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags);
    if (!window_) FailForGraphics();
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) FailForGraphics();

    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(0);  // AwaitFrame sets the pace, whatever the display's own rate.
    SDL_StopTextInput();        // Or the input method would swallow keys outside text fields.
    // Comes last, when SDL_GL_CreateContext has already made the context current.
    renderer_ = std::make_unique<Renderer>();
}

// Undoes Open in reverse, and also copes with an Open that stopped halfway, when some of the
// members are still null. The renderer goes first, while its context still exists.
void Window::Close() {
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // Neither side is ever 0, so callers may divide by them.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

// SDL gives positions in points with y downwards; the result is in pixels with y upwards. Adding
// 0.5 aims at the middle of the point. In a window of 1280x720 points drawn at 2560x1440 the
// density is 2, and the top left point (0, 0) becomes (1, 1439).
Vec2 Window::ToPixels(int x, int y) const {
    int points = 1;
    SDL_GetWindowSize(window_, &points, nullptr);
    const Vec2 size = Size();
    const float density = size.x / static_cast<float>(std::max(points, 1));
    return {(static_cast<float>(x) + 0.5f) * density,
            size.y - (static_cast<float>(y) + 0.5f) * density};
}

std::vector<InputEvent> Window::PollInput() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                RequestClose();
                break;
            case SDL_WINDOWEVENT:
                // Any window event, such as a resize or an uncovering, may have spoilt what is on
                // the screen, so the next Present draws again.
                exposed_ = true;
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) events.push_back(PointerLeft{});
                break;
            case SDL_MOUSEMOTION:
                events.push_back(PointerMoved{ToPixels(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                events.push_back(PointerPressed{ToPixels(event.button.x, event.button.y),
                                                event.button.which == SDL_TOUCH_MOUSEID});
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                events.push_back(PointerReleased{ToPixels(event.button.x, event.button.y)});
                // A lifted finger hovers nowhere, unlike a mouse, so the pointer leaves as well,
                // after its release.
                if (event.button.which == SDL_TOUCH_MOUSEID) events.push_back(PointerLeft{});
                break;
            case SDL_MOUSEWHEEL:
                events.push_back(WheelOf(event.wheel));
                break;
            case SDL_KEYDOWN:
                events.push_back(KeyPressed{.key = KeyOf(event.key.keysym),
                                            .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0,
                                            .repeat = event.key.repeat != 0});
                break;
            case SDL_TEXTINPUT:
                events.push_back(TextTyped{event.text.text});
                break;
            case SDL_TEXTEDITING:
                events.push_back(TextComposed{event.edit.text});
                break;
        }
    }
    return events;
}

void Window::Present(const DrawList& list) {
    // The exchange stands first so that the flag is cleared on each call. When it was set, the
    // renderer is not even asked and the list is drawn.
    if (!std::exchange(exposed_, false) && renderer_->AlreadyShows(list)) return;
    renderer_->Draw(list);
    SDL_GL_SwapWindow(window_);
}

Bitmap Window::Capture(const DrawList& list) {
    // Makes the next Present draw, even if its list is the one shown before the capture.
    exposed_ = true;
    return renderer_->Capture(list);
}

float Window::AwaitFrame(int framesPerSecond) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // Counting from the last due time, not from now, keeps small oversleeps from adding up. At 50
    // frames per second, with the last frame due at 100 ms, a call at 112 ms sleeps until 120 ms.
    // A call at 150 ms returns at once and counts on from 150 ms, with no burst of frames to catch
    // up. The rate must not be 0, as the period is divided by it.
    frameDue_ = std::max(frameDue_ + period, Clock::now());
    std::this_thread::sleep_until(frameDue_);
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> passed = now - std::exchange(lastFrame_, now);
    // A stall of two seconds is reported as a third of a second.
    return std::min(passed.count(), kLongestFrameSeconds);
}

std::optional<Vec2> ReadWindowSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, "x");
    if (sides.size() != 2) return std::nullopt;
    const std::optional<int> width = ParseInt(sides[0]);
    const std::optional<int> height = ParseInt(sides[1]);
    // Past the largest picture a graphics card draws, a side is a slip of the keyboard; and far
    // past it one would not survive the trip through a float.
    constexpr int kLargestSide = 16384;
    const auto fits = [](std::optional<int> side) {
        // A side that could not be parsed counts as 0 and fails the first test, so the second one
        // reads only a real value. 16384 still fits and 16385 does not.
        return side.value_or(0) >= 1 && *side <= kLargestSide;
    };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return Vec2{static_cast<float>(*width), static_cast<float>(*height)};
}

}  // namespace platform
