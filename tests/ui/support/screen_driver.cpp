/*
 * Plays the part of a user for the UI tests: it finds things by name or by text, points, clicks,
 * drags and types, and reports what would look broken. Each input is sent as one event in one
 * frame, and all frames go through Frame, which also feeds a watchdog. Gestures on a target pass
 * through Reveal and Aim, which scroll it into view and choose a point to press. What goes wrong
 * is added as a test failure rather than thrown, so callers get an empty node or point and carry
 * on.
 */
#include "tests/ui/support/screen_driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "core/files.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/number_text.h"
#include "core/text.h"
#include "platform/device.h"
#include "platform/window.h"
#include "ui/frame.h"
#include "ui/input.h"
#include "ui/scene.h"
#include "ui/scroll_view.h"

using platform::Key;
using ui::Node;
using ui::Rect;

// Present under the leak checker, which must not count what the graphics driver keeps for itself.
extern "C" __attribute__((weak)) void __lsan_disable();
// Being weak, both have a null address when no leak checker is linked in, so Capture has to test
// them before each call.
extern "C" __attribute__((weak)) void __lsan_enable();

namespace {

/// Wall-clock seconds without a finished frame, generous enough for a sanitizer on a busy machine.
constexpr unsigned kWatchdogSeconds = 300;
// A drag is spread over this many frames, so that the lists see movement rather than one jump.
constexpr int kDragSteps = 4;

constexpr Vec2 kUsualWindow{1600.0f, 900.0f};

constexpr Vec2 kSmallestSupportedWindow{1280.0f, 720.0f};
/// Pixels by which the letters of two texts may meet, as the tails of one line do the next.
constexpr float kOverlapTolerance = 1.0f;

/// Long enough for a released list not to glide on.
constexpr float kRestSeconds = 0.2f;

// Runs as a signal handler, where only async-signal-safe calls are allowed: hence write and abort,
// with no stream, formatting or allocation.
void EndHungTest(int) {
    constexpr std::string_view kMessage = "The screen driver's watchdog ended a test that hung.\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kMessage.data(), kMessage.size());
    std::abort();
}

std::string Describe(const ScreenDriver::Target& target) {
    return target.label.empty() ? ui::PathOf(target.node) : target.label;
}

/// The first that a player can reach, or else the first at all.
Node Best(const std::vector<Node>& matches) {
    // A single match is returned even when it is covered. Aim can then say what lies over it,
    // instead of the target passing for missing.
    if (matches.size() > 1) {
        if (const Node reachable = FirstWhere(matches, ui::InReach)) return reachable;
    }
    return matches.empty() ? Node() : matches.front();
}

std::vector<Node> VisibleTexts(Node top) {
    return Filter(ui::VisibleNodes(top), [](Node node) { return !node.Text().empty(); });
}

Node TextReading(std::string_view text) {
    return Best(
        Filter(VisibleTexts(ui::Root()), [&](Node node) { return node.PlainText() == text; }));
}

/// A syllable's first consonant and vowel, which an input method shows before the last consonant.
char32_t WithoutFinalConsonant(char32_t syllable) {
    // Unicode lists the syllables in runs of 28 that share first consonant and vowel, beginning
    // with the one that has no last consonant. 감 is 16 past 가, and 16 % 28 = 16 leads back to 가.
    // Only a Hangul syllable may be passed in.
    constexpr char32_t kFinals = 28;
    return syllable - (syllable - U'가') % kFinals;
}

/// `$PENNANTRY_WINDOW` as "1920x1080" starts every screen at that size, so that a screenshot run
/// can take the same screens at another size.
Vec2 StartingWindow() {
    const char* asked = std::getenv("PENNANTRY_WINDOW");
    if (!asked || !*asked) return kUsualWindow;
    const std::optional<Vec2> size = platform::ReadWindowSize(asked);
    // A size that cannot be read fails the test, which still goes on in the usual window.
    if (!size) ADD_FAILURE() << "PENNANTRY_WINDOW should read like 1920x1080, not " << asked;
    return size.value_or(kUsualWindow);
}

/// Whether the node is `ancestor` or lies inside it.
bool IsWithin(Node node, Node ancestor) {
    // An empty ancestor gives false, because the loop ends before an empty node is ever compared.
    for (; node; node = node.Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

bool CanBeSeen(Node text) {
    // An opacity of zero anywhere above hides the text, whereas only the text's own tint counts.
    for (Node node = text; node; node = node.Parent()) {
        if (node.Opacity() <= 0.0f) return false;
    }
    return text.Tint().a > 0.0f;
}

}  // namespace

// Guards one driver's lifetime in two ways: an alarm ends the program when no frame finishes in
// time, and a log listener turns errors into test failures. The alarm belongs to the whole
// process, which is why Feed can be static.
class ScreenDriver::Watch {
public:
    Watch() {
        // The handler has to be in place before the alarm is set; by default SIGALRM would end the
        // program without the message.
        std::signal(SIGALRM, EndHungTest);
        Feed();
    }
    // Cancels the pending alarm, so that time spent between drivers does not count as a hang.
    ~Watch() { alarm(0); }

    // A new alarm replaces the pending one, so each call starts the full wait again.
    static void Feed() { alarm(kWatchdogSeconds); }

    // Declared before the listener that reads it, and therefore destroyed after it.
    std::vector<std::string> allowedErrors;

private:
    Log::Listener listener_{[this](Log::Level level, std::string_view line) {
        const bool allowed =
            Any(allowedErrors, [&](const std::string& text) { return ContainsText(line, text); });
        if (level == Log::Level::Error && !allowed)
            ADD_FAILURE() << "An error was logged: " << line;
    }};
};

ScreenDriver::ScreenDriver() : ScreenDriver(StartingWindow()) {}

// The watch comes first, so that errors logged during the reset below already fail the test.
ScreenDriver::ScreenDriver(Vec2 window) : watch_(std::make_unique<Watch>()) {
    // The packaged opening film has sound. Tests hear nothing, and starting the desktop's sound
    // would call its message bus, whose library leaks.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The 1 overrides an address set by the desktop, while the 0 above lets a sound driver chosen
    // from outside stand.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    ui::Reset();
    ui::SetWindowSize(window);
    // Throws away the names gathered before this driver, which Problems would otherwise report as
    // its own.
    ui::TakeMissingPictures();
}

ScreenDriver::~ScreenDriver() {
    // Members outlive this body, so errors logged while the screen is torn down still fail the
    // test.
    ui::Reset();
    platform::ResetDevice();
}

void ScreenDriver::AllowError(std::string_view text) {
    watch_->allowedErrors.emplace_back(text);
}

void ScreenDriver::Frame(float seconds, std::span<const platform::InputEvent> events) {
    ui::RunFrame(seconds, events);
    // Fed only after the frame is done, so a frame that hangs runs into the alarm.
    Watch::Feed();
}

void ScreenDriver::Send(const platform::InputEvent& event) {
    Frame(kFrameSeconds, {&event, 1});
}

void ScreenDriver::Resize(int width, int height) {
    ui::SetWindowSize({static_cast<float>(width), static_cast<float>(height)});
    RunFrames();
}

void ScreenDriver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame(kFrameSeconds);
}

void ScreenDriver::RunSeconds(float seconds, float step) {
    // The slack absorbs rounding: 0.2 seconds in steps of 1/60 may divide to a hair above 12,
    // which would round up to a 13th frame.
    for (int frames = CeilToInt(seconds / step - 0.001f); frames > 0; --frames) Frame(step);
}

bool ScreenDriver::RunUntil(const std::function<bool()>& done, float limit, float step) {
    // The condition is asked before each frame and once more after the last. A limit of 1 with
    // steps of 0.25 gives 4 frames and 5 questions, and if it holds at once, no frame runs.
    for (int frames = CeilToInt(limit / step); !done(); --frames) {
        if (frames <= 0) {
            ADD_FAILURE() << "Still waiting after " << limit << " seconds.";
            return false;
        }
        Frame(step);
    }
    return true;
}

Node ScreenDriver::Find(const Target& target) const {
    // A target given as a node counts as found only while it is visible.
    if (target.label.empty()) return target.node.IsVisible() ? target.node : Node();
    // Names win over texts: a label is taken as a text only if no visible node bears it as a name.
    const Node named = Best(Filter(ui::Root().FindAll(target.label), &Node::IsVisible));
    return named ? named : TextReading(target.label);
}

Node ScreenDriver::FindText(std::string_view text) const {
    // An exact reading goes first, so that a longer text containing the same words is not taken
    // instead.
    if (const Node exact = TextReading(text)) return exact;
    return Best(Filter(VisibleTexts(ui::Root()),
                       [&](Node node) { return ContainsText(node.PlainText(), text); }));
}

std::vector<std::string> ScreenDriver::Texts() const {
    return Texts(ui::Root());
}

std::vector<std::string> ScreenDriver::Texts(const Target& within) const {
    return Map(VisibleTexts(Find(within)), &Node::PlainText);
}

// Finds rows that a long list has not built yet by paging through every list within reach. On
// success the list stays where the target appeared; otherwise it returns to its old offset. With
// rows of 50 in a view of 200, row 321 starts at 16050 and turns up at the offset 16000.
Node ScreenDriver::SearchLongLists(const Target& target) {
    for (const Node node : Operable(ui::Operation::Scroll)) {
        const ui::ScrollView view(node);
        const Vec2 before = view.Offset();
        // Range plus height is the length of the whole content, so the last page is visited even
        // when it is not a full one.
        for (float top = 0.0f; top < view.Range().y + view.Height(); top += view.Height()) {
            view.Offset({before.x, top});
            if (const Node found = Find(target)) return found;
        }
        view.Offset(before);
    }
    return {};
}

Node ScreenDriver::Reveal(const Target& target) {
    Node node = Find(target);
    // Searched only when the plain look fails, since the search moves the lists.
    if (!node) node = SearchLongLists(target);
    if (!node) {
        ADD_FAILURE() << fmt::format("\"{}\" is not on the screen, which reads: {}",
                                     Describe(target), FirstCharacters(Join(Texts(), " | "), 600));
    }
    ui::ScrollIntoView(node);
    return node;
}

std::optional<Vec2> ScreenDriver::Aim(const Target& target) {
    const Node node = Reveal(target);
    const std::optional<Vec2> point = ui::PressPoint(node);
    // For a missing node Reveal has already failed the test; a second message would only repeat
    // it.
    if (node && !point) {
        ADD_FAILURE() << fmt::format("{} cannot be pressed; at its middle lies \"{}\".",
                                     ui::PathOf(node),
                                     ui::PathOf(ui::NodeAt(node.ScreenRect().Center())));
    }
    return point;
}

void ScreenDriver::MoveTo(Vec2 pixel) {
    pointer_ = pixel;
    Send(platform::PointerMoved{pixel});
}

void ScreenDriver::PressAt(Vec2 pixel) {
    // Closed before the press, which may move the focus, so that the syllable goes to the field it
    // was typed in.
    CommitSyllable();
    pointer_ = pixel;
    Send(platform::PointerPressed{pixel});
}

void ScreenDriver::Release() {
    Send(platform::PointerReleased{pointer_});
}

void ScreenDriver::ClickAt(Vec2 pixel) {
    // Press and release fall in separate frames, as Send runs one for each.
    PressAt(pixel);
    Release();
}

void ScreenDriver::Click(const Target& target) {
    if (const std::optional<Vec2> point = Aim(target)) ClickAt(*point);
}

void ScreenDriver::Hover(const Target& target) {
    if (const std::optional<Vec2> point = Aim(target)) MoveTo(*point);
}

void ScreenDriver::Drag(const Target& from, const Target& onto) {
    const std::optional<Vec2> start = Aim(from);
    if (!start) return;
    PressAt(*start);
    // Sideways first, so that the drag has begun before a list is scrolled to the target.
    MoveTo(*start + Vec2{12.0f, 0.0f});
    // Aiming may scroll a list while the button is held. The release below happens even if the
    // goal is not found, so the pointer is never left pressed.
    if (const std::optional<Vec2> end = Aim(onto)) MoveTo(*end);
    Release();
}

void ScreenDriver::DragBy(const Target& from, Vec2 distance) {
    const std::optional<Vec2> start = Aim(from);
    if (!start) return;
    PressAt(*start);
    // A distance of 40 is covered in moves to 10, 20, 30 and 40, one a frame.
    for (int step = 1; step <= kDragSteps; ++step)
        MoveTo(*start + distance * (static_cast<float>(step) / kDragSteps));
    RunSeconds(kRestSeconds);
    Release();
}

void ScreenDriver::Wheel(const Target& over, float notches) {
    // The notches carry no position, so the pointer must lie over the target first.
    Hover(over);
    Send(platform::WheelTurned{{0.0f, notches}});
}

void ScreenDriver::Fill(const Target& field, std::string_view text) {
    Click(field);
    Press(Key::SelectAll);
    Press(Key::Backspace);
    Type(text);
}

void ScreenDriver::CommitSyllable() {
    // The member is emptied before the frame runs, so the same syllable cannot be sent twice.
    if (!openSyllable_.empty()) Send(platform::TextTyped{std::exchange(openSyllable_, {})});
}

// Imitates an input method for Hangul. For 감독 it shows 가 and then 감 as composition, types 감 when
// the next character arrives, and goes on with 도 and 독. The last syllable stays open until the
// next typing, key or press, or for good if none follows.
void ScreenDriver::Type(std::string_view text) {
    EXPECT_TRUE(ui::Supports(ui::Focused(), ui::Operation::Type)) << "No text field has the focus.";
    for (const char32_t character : DecodeUtf8(text)) {
        CommitSyllable();
        const std::string typed = EncodeUtf8({&character, 1});
        if (IsHangulSyllable(character)) {
            Send(platform::TextComposed{
                EncodeUtf8(std::u32string{WithoutFinalConsonant(character)})});
            Send(platform::TextComposed{typed});
            openSyllable_ = typed;
        } else {
            Send(platform::TextTyped{typed});
        }
    }
}

void ScreenDriver::Press(Key key, bool shift) {
    // Any key first closes the syllable in composition, so that Backspace, for one, acts on typed
    // text.
    CommitSyllable();
    Send(platform::KeyPressed{.key = key, .shift = shift});
}

std::vector<Node> ScreenDriver::Operable(ui::Operation operation) const {
    return Filter(ui::VisibleNodes(ui::Root()), [&](Node node) {
        return ui::Supports(node, operation) && node.IsEnabled() && ui::InReach(node);
    });
}

// Gathers faults in a fixed order on which tests rely: each text by itself, texts that meet, texts
// hidden by something drawn later, then missing pictures.
std::vector<std::string> ScreenDriver::Problems(const ProblemChecks& checks) {
    std::vector<std::string> problems;
    const bool countEllipses = checks.countEllipses;
    std::vector<std::pair<Node, Rect>> inks;
    for (const Node text : Filter(VisibleTexts(ui::Root()), CanBeSeen)) {
        const ui::TextFit fit = ui::FitOf(text);
        const auto report = [&](std::string_view fault) {
            problems.push_back(fmt::format("{} {}: \"{}\" at size {} in {:.0f} x {:.0f}",
                                           ui::PathOf(text), fault, text.PlainText(), fit.fontSize,
                                           text.Width(), text.Height()));
        };
        if (fit.shortened && (countEllipses || !fit.ellipsis)) report("is cut off");
        if (fit.spills) report("spills out of its box");
        if (!fit.missingGlyphs.empty()) report("has no glyph for " + EncodeUtf8(fit.missingGlyphs));
        // Measured for the smallest supported window whatever the present one is, so resizing does
        // not change the verdict. The 0.01 below forgives rounding.
        const float pixelsPerUnit = ui::PixelsPerUnitIn(text, kSmallestSupportedWindow);
        if (fit.fontSize * pixelsPerUnit < checks.smallestPixels - 0.01f)
            report(fmt::format("is too small to read at {:.0f} x {:.0f}",
                               kSmallestSupportedWindow.x, kSmallestSupportedWindow.y));
        if (!fit.ink.Empty()) inks.emplace_back(text, fit.ink);
    }
    // Where a panel covers both, as a dialog covers the page, they do not meet.
    const auto meet = [](Node one, Node other, const Rect& both) {
        if (both.width <= kOverlapTolerance || both.height <= kOverlapTolerance) return false;
        // The topmost node at the middle of the overlap decides. If it is a dialog holding only
        // one of the two, the other is covered there and nothing is reported.
        const Node top = ui::NodeAt(both.Center());
        return IsWithin(one, top) && IsWithin(other, top);
    };
    for (std::size_t i = 0; i < inks.size(); ++i) {
        // Starting at i + 1 reports each pair once and never sets a text against itself.
        for (std::size_t j = i + 1; j < inks.size(); ++j) {
            const auto& [text, ink] = inks[i];
            const auto& [other, otherInk] = inks[j];
            if (!meet(text, other, ink.Overlap(otherInk))) continue;
            problems.push_back(fmt::format("{} lies on {}: \"{}\" and \"{}\"", ui::PathOf(text),
                                           ui::PathOf(other), text.PlainText(), other.PlainText()));
        }
    }
    // A plate or a badge drawn later hides the letters under it.
    const std::vector<Node> drawn = ui::VisibleNodes(ui::Root());
    for (const auto& [text, ink] : inks) {
        const auto after = std::find(drawn.begin(), drawn.end(), text);
        // Only what is drawn from the text onwards can hide it. The search starts at the text
        // itself, which IsWithin then rules out.
        for (auto label = after; label != drawn.end(); ++label) {
            if (!ui::BacksALabel(*label) || !CanBeSeen(*label) || IsWithin(text, *label)) continue;
            if (!meet(text, *label, ink.Overlap(ui::UnclippedRect(*label)))) continue;
            problems.push_back(fmt::format("{} is hidden under {}: \"{}\"", ui::PathOf(text),
                                           ui::PathOf(*label), text.PlainText()));
        }
    }
    // Taking the names empties the list they come from, so they are kept here and a second call
    // reports them again.
    for (const std::string& path : ui::TakeMissingPictures()) AddUnique(missingPictures_, path);
    for (const std::string& path : missingPictures_) problems.push_back("missing picture: " + path);
    return problems;
}

platform::Bitmap ScreenDriver::Capture() {
    const platform::DrawList& list = ui::Paint();
    // Covers both the making of the window and the capture, as either may start up the graphics
    // driver. Each disable needs its enable, or later leaks would go unnoticed.
    if (__lsan_disable) __lsan_disable();
    // One context serves the whole test program, and is left for the system to take down.
    static auto* const window =
        new platform::Window("Screenshots", 64, 64, platform::Window::Mode::Offscreen);
    platform::Bitmap pixels = window->Capture(list);
    if (__lsan_enable) __lsan_enable();
    return pixels;
}

void ScreenDriver::Screenshot(std::string_view name) {
    ui::Paint();  // Even when nothing is written, so that every test runs the painting code.
    const char* folder = std::getenv("PENNANTRY_SCREENSHOTS");
    if (!folder || !*folder) return;
    // The name may contain folders, as in toolkit/sample_720, so the parent is created before
    // writing.
    const Files::Path file = Files::Path(folder) / fmt::format("{}.png", name);
    EXPECT_TRUE(Files::CreateFolders(file.parent_path()) && platform::WritePng(Capture(), file))
        << "Cannot write " << file;
}
