#include "platform/device.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace platform {
namespace {

#if defined(__ANDROID__) || defined(__IPHONEOS__)
constexpr DeviceKind kThisDevice = DeviceKind::Phone;
#else
constexpr DeviceKind kThisDevice = DeviceKind::Desktop;
#endif

struct DeviceState {
    DeviceKind kind = kThisDevice;
    bool closeRequested = false;
    bool quitRequested = false;
    bool fullScreen = false;
    std::string clipboard;
} state;

/// The window that the player sees. The hidden one behind screenshots does not count.
SDL_Window* ShownWindow() {
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
    return window && !(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) ? window : nullptr;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The picture with straight alpha again, as the window system wants it.
Surface SurfaceOf(const Texture& picture) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32,
                                                   SDL_PIXELFORMAT_RGBA32),
                    SDL_FreeSurface);
    if (!surface) return surface;
    const std::uint8_t* from = picture.Premultiplied();
    auto* to = static_cast<std::uint8_t*>(surface->pixels);
    for (int left = picture.Width() * picture.Height(); left > 0; --left, from += 4, to += 4) {
        for (int channel = 0; channel < 3; ++channel) {
            to[channel] =
                static_cast<std::uint8_t>(from[channel] * 255 / std::max<int>(from[3], 1));
        }
        to[3] = from[3];
    }
    return surface;
}

}  // namespace

DeviceKind Device() {
    return state.kind;
}

void PretendDevice(DeviceKind kind) {
    state.kind = kind;
}

void RequestQuit() {
    state.quitRequested = true;
}

void RequestClose() {
    state.closeRequested = true;
}

bool TakeCloseRequest() {
    return std::exchange(state.closeRequested, false);
}

bool QuitRequested() {
    return state.quitRequested;
}

void EnterFullScreen() {
    SDL_Window* window = ShownWindow();
    SDL_Rect display{};
    if (window && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) {
        state.fullScreen = false;
        return;
    }
    state.fullScreen = true;
    if (!window) return;
    // Full screen is only asked of the window manager, and without one SDL would take the
    // display's size for the window's while the window stayed as it was. So the window is made
    // to fill the display first, and is then marked full screen for a window manager to honour.
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    state.fullScreen = SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

void EnterWindowedMode(int width, int height) {
    state.fullScreen = false;
    if (SDL_Window* window = ShownWindow()) {
        SDL_SetWindowFullscreen(window, 0);
        SDL_RestoreWindow(window);
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, width, height);
        const int display = SDL_GetWindowDisplayIndex(window);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
}

bool IsFullScreen() {
    // The window manager can take a window out of full screen without asking the game.
    if (SDL_Window* window = ShownWindow()) {
        return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    }
    return state.fullScreen;
}

void SetCursor(const Texture& picture, Vec2 hotSpot) {
    if (!ShownWindow()) return;
    SDL_Cursor* cursor = SDL_CreateColorCursor(
        SurfaceOf(picture).get(), static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y));
    if (!cursor) return;
    SDL_Cursor* previous = SDL_GetCursor();
    SDL_SetCursor(cursor);
    SDL_FreeCursor(previous);  // SDL keeps its own default cursor whatever is asked.
}

void SetWindowIcon(const Texture& picture) {
    if (SDL_Window* window = ShownWindow()) SDL_SetWindowIcon(window, SurfaceOf(picture).get());
}

std::string ClipboardText() {
    if (!ShownWindow()) return state.clipboard;
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void SetClipboardText(std::string_view text) {
    state.clipboard = text;
    if (ShownWindow()) SDL_SetClipboardText(state.clipboard.c_str());
}

void StartTextInput(PixelRect area) {
    SDL_Window* window = ShownWindow();
    if (!window) return;
    int points = 1;
    int pixels = 1;
    SDL_GetWindowSize(window, nullptr, &points);
    SDL_GL_GetDrawableSize(window, nullptr, &pixels);
    const auto toPoints = [&](int value) { return value * points / std::max(pixels, 1); };
    SDL_Rect rect{toPoints(area.x), toPoints(pixels - area.y - area.height), toPoints(area.width),
                  toPoints(area.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void StopTextInput() {
    if (ShownWindow()) SDL_StopTextInput();
}

void ResetDevice() {
    state = {};
}

}  // namespace platform
