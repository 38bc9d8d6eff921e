/*
 * Builds the small pieces of the match screen from interface nodes: boxes placed by shares of
 * their parent, texts that shrink, buttons and dots, and the short strings shown in them. Panel,
 * Text, Button and Dot each add a child to the parent and hand back its node, so a caller can
 * chain further settings. Button is put together from Panel, Paint and Text. Nothing is remembered
 * between calls; what has been built lives in the nodes.
 */
#include "match_screen/widgets.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "core/text.h"
#include "data/records/positions.h"

namespace broadcast {

std::string ShownPlaces(std::string_view places) {
    std::vector<std::string> shown;
    for (const auto part : std::views::split(places, '-')) {
        const std::string_view place(part.begin(), part.end());
        shown.emplace_back(place == Positions::kPinchHitter   ? "대타"
                           : place == Positions::kPinchRunner ? "대주자"
                                                              : place);
    }
    return Join(shown, "-");
}

ui::Node Panel(ui::Node parent, std::string_view name, Color color, Box box) {
    return parent.AddPanel(name, color).Anchor(box.x0, box.y0, box.x1, box.y1);
}

ui::Node Text(ui::Node parent, std::string_view name, std::string_view value,
              const ui::TextStyle& style, Box box) {
    // The style's size is the upper bound and eight less the lower, with both held at
    // `kSmallestTextSize` or more. A style of 24 shrinks to 16 at the least, one of 16 to 12, and
    // one of 10 is raised to a fixed 12. Text that is still too long ends in an ellipsis.
    return parent.AddText(name, value, style)
        .Anchor(box.x0, box.y0, box.x1, box.y1)
        .AutoSize(std::max(kSmallestTextSize, style.size - 8.0f),
                  std::max(kSmallestTextSize, style.size))
        .Ellipsis();
}

ui::Node Button(ui::Node parent, std::string_view name, std::string_view label,
                const ui::TextStyle& style, Color color, Box box, ui::Action click) {
    const ui::Node button =
        Panel(parent, name, color, box).Rounded(5.0f).OnClick(std::move(click)).Navigable(false);
    // Panel has set the plain colour only; this adds the lighter one for the pointer.
    Paint(button, color);
    Text(button, "T", label, style).Align(ui::kCenter).Inset(3.0f, 0.0f, 3.0f, 0.0f);
    return button;
}

ui::Node Dot(ui::Node parent, std::string_view name, Color color, Vec2 point, float size) {
    return parent.AddPanel(name, color).Anchor(point).Size(size, size).Circle().Hittable(false);
}

void Paint(ui::Node button, Color color) {
    button.Tint(color).HoverTint(Lerp(color, kWhite, 0.1f));
}

// Both bounds are exclusive: exactly 0.55 is already amber, and exactly 0.28 is red.
Color StaminaColor(float ratio) {
    if (ratio > 0.55f) return Rgb(0x3DD691);
    return ratio > 0.28f ? Rgb(0xF1BE43) : Rgb(0xE75C4C);
}

// The second word is taken even when more follow. A name of one word is cut to its first five
// characters, and an empty one becomes a dash.
std::string ShortTeamName(std::string_view teamName) {
    if (teamName.empty()) return "-";
    const std::vector<std::string> words = Split(teamName, " ");
    return words.size() > 1 ? words[1] : FirstCharacters(teamName, 5);
}

std::string PercentText(float ratio) {
    return fmt::format("{}%", RoundToInt(ratio * 100.0f));
}

std::string NameAndPosition(const PlayerRef& player) {
    return player ? fmt::format("{}  {}", player->name, player->position) : "-";
}

ui::Node ShowName(ui::Node text, std::string_view name, std::string_view prefix) {
    const std::vector<std::string> words = Split(name, " ");
    // Runs from the longest form to the shortest. A name of one word has just the full form; with
    // two words the two short forms are the same.
    std::vector<std::string> forms{std::string(name)};
    if (words.size() > 1) {
        forms.push_back(Join({words.begin() + 1, words.end()}, " "));
        forms.push_back(words[1]);
    }
    // The text has to be set before it can be measured, so each form is tried in the node itself.
    // If none fits, the last and shortest stays.
    for (const std::string& form : forms) {
        text.Text(fmt::format("{}{}", prefix, form));
        if (text.NeededWidth() <= text.Width()) break;
    }
    return text;
}

}  // namespace broadcast
