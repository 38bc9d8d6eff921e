#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/vec2.h"
#include "platform/input.h"
#include "platform/texture.h"
#include "ui/inspect.h"
#include "ui/node.h"

/// What `ScreenDriver::Problems` looks for.
struct ProblemChecks {
    bool countEllipses = false;
    /// Below this many pixels in a window of 1280 x 720 a Hangul syllable no longer reads.
    float smallestPixels = 9.0f;
};

/// Plays the real screens in a test, without a window. Make one before building anything: it
/// starts from an empty 1600 x 900 screen, or the size that `$PENNANTRY_WINDOW` gives, and clears
/// it again at its end. It fails the test on any error in the log, and ends a test that hangs.
/// Every action runs the frames it needs.
class ScreenDriver {
public:
    /// A node, or a text to look for: first as a visible node's name, then as its whole text. Of
    /// several matches the first that a player can reach counts.
    struct Target {
        Target(ui::Node node) : node(node) {}
        Target(const char* label) : label(label) {}
        Target(std::string_view label) : label(label) {}
        Target(std::string label) : label(std::move(label)) {}

        ui::Node node;
        std::string label;
    };

    ScreenDriver();
    /// At this window size whatever `$PENNANTRY_WINDOW` says, for tests that measure in pixels.
    explicit ScreenDriver(Vec2 window);
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;
    ~ScreenDriver();

    void Resize(int width, int height);

    /// Frames of a sixtieth of a second.
    void RunFrames(int count = 1);
    /// A longer `step` gets through a long wait sooner.
    void RunSeconds(float seconds, float step = kFrameSeconds);
    /// Fails the test, and returns false, when `done` is still false after `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, float limit = 60.0f,
                  float step = kFrameSeconds);

    /// Empty when nothing visible matches.
    ui::Node Find(const Target& target) const;
    /// The visible text that reads exactly so, or else the first that contains it.
    ui::Node FindText(std::string_view text) const;
    /// Whether some visible text contains `text`.
    bool Shows(std::string_view text) const { return static_cast<bool>(FindText(text)); }
    /// The visible texts in drawing order, of the whole screen or from a target down.
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(const Target& within) const;

    // These scroll their target into view and go through the real hit test. They fail the test
    // when the target is missing or covered.

    /// Also pages through long lists for a row that is not built yet.
    ui::Node Reveal(const Target& target);
    void Click(const Target& target);
    void Hover(const Target& target);
    void Drag(const Target& from, const Target& onto);
    /// By window pixels, y up.
    void DragBy(const Target& from, Vec2 distance);
    /// Negative notches scroll down.
    void Wheel(const Target& over, float notches);
    /// Clicks the field and types over what it holds.
    void Fill(const Target& field, std::string_view text);

    // The pointer step by step, in window pixels.

    void MoveTo(Vec2 pixel);
    void PressAt(Vec2 pixel);
    void Release();
    void ClickAt(Vec2 pixel);

    /// Types into the focused field. Hangul goes syllable by syllable through composition, and the
    /// last syllable is left open, as an input method leaves it.
    void Type(std::string_view text);
    void Press(platform::Key key, bool shift = false);
    /// One frame with one raw event.
    void Send(const platform::InputEvent& event);

    /// The enabled nodes in reach that take this kind of input now.
    std::vector<ui::Node> Operable(ui::Operation operation = ui::Operation::Click) const;

    /// One line for each visible text that is cut off, spills out of its box, lacks a glyph or
    /// would be too small to read in a window of 1280 x 720, for each two texts whose letters lie
    /// on each other, for each text hidden under a name plate or a badge, and for each picture
    /// asked for in vain. A text that ends in an ellipsis counts only on request.
    std::vector<std::string> Problems(const ProblemChecks& checks = {});

    /// Writes `$PENNANTRY_SCREENSHOTS/name.png` when that variable is set.
    void Screenshot(std::string_view name);
    /// The screen's pixels, drawn with OpenGL.
    platform::Bitmap Capture();

    /// Excuses the errors in the log that contain `text`.
    void AllowError(std::string_view text);

    static constexpr float kFrameSeconds = 1.0f / 60.0f;

private:
    class Watch;

    void Frame(float seconds, std::span<const platform::InputEvent> events = {});
    std::optional<Vec2> Aim(const Target& target);
    ui::Node SearchLongLists(const Target& target);
    void CommitSyllable();

    std::unique_ptr<Watch> watch_;
    Vec2 pointer_{};
    std::string openSyllable_;
    std::vector<std::string> missingPictures_;
};
