/*
 * Builds the lobby's basic widgets: texts, cards, buttons, input fields and small indicators.
 * Larger widgets are composed from smaller ones, so changes to the basic ones spread: labels and
 * headings pass through FitText and Text, which translates them, and filled buttons through
 * MakeButton and RecolorButton. Most builders return the node they made, for the caller to place.
 * Input fields and the spinner also register callbacks that restyle them later.
 */
#include "lobby/shell/kit/widgets.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/localization.h"
#include "lobby/shell/kit/pictures.h"

namespace FreshLobbyRuntime {
namespace {

constexpr char kCardSurface[] = "Generated/lobby_panel_soft";
// Tied to the 45 degree step in ProgressSpinner: 8 times 45 closes the circle, so the two change
// together.
constexpr int kSpinnerDots = 8;

struct TitleIcon {
    std::string_view title;
    std::string_view icon;
};

// Titles are matched after translation, and the icon is the last part of a picture name, as
// LobbySpriteIcon builds it.
constexpr TitleIcon kTitleIcons[] = {
    {"개인 훈련", "training"},
    {"훈련 강도", "training"},
    {"팀 훈련", "team"},
    {"선수단", "team"},
    {"멘토링", "mentoring"},
    {"훈련 시설", "facilities"},
    {"부상자 명단", "injury"},
    {"복귀 예정", "rehab"},
    {"상세 리포트", "rehab"},
    {"위험 평가", "medical_risk"},
    {"시즌 총 정리", "medical_risk"},
    {"선수 요약", "player_profile"},
    {"영입 후보 목록", "scout"},
    {"스카우트 리포트", "scout"},
    {"선수층", "scout"},
};

void LightSpinnerDots(ui::Node spinner) {
    constexpr float kTrail[] = {1.0f, 0.68f, 0.40f};
    // Ten steps a second, so the light goes round the eight dots in 0.8 seconds.
    const int phase = FloorToInt(Scheduler::Main().RealTime() * 10.0);
    for (const ui::Node dot : spinner.Children()) {
        // The difference turns negative once the phase passes the index, hence the positive
        // modulo. At phase 10, dot 2 gives 0 and is fully lit, dot 3 has 0.68, dot 4 has 0.40 and
        // the rest 0.18. The index is the place among the siblings, so the spinner must hold
        // nothing but its dots.
        const int distance = PositiveModulo(dot.SiblingIndex() - phase, kSpinnerDots);
        dot.Tint(palette::kGood.WithAlpha(distance < Count(kTrail) ? kTrail[distance] : 0.18f));
    }
}

}  // namespace

ui::Node Text(ui::Node parent, std::string_view name, std::string_view value,
              const ui::TextStyle& style) {
    return parent.AddText(name, T(value), style).OnOverflow(ui::Overflow::Cut);
}

ui::Node FitText(ui::Node parent, std::string_view name, std::string_view value,
                 const ui::TextStyle& style, float smallest) {
    // The style's size is the upper limit and the lower one never falls under kSmallestText, even
    // if a caller asks for less.
    return Text(parent, name, value, style)
        .AutoSize(std::max(smallest, kSmallestText), style.size)
        .Ellipsis();
}

std::string Colored(std::string_view text, Color color) {
    return fmt::format("<color={}>{}</color>", color.HexText(), text);
}

std::string ScoutMutedRich(std::string_view main, std::string_view sub) {
    return fmt::format("{}  {}", main, Colored(sub, palette::kMuted));
}

ui::Node Card(ui::Node parent, std::string_view name, Color color) {
    const ui::Node card = parent.AddPanel(name, color);
    // The same surface as a ModalCard, but tinted below white, which makes a page's cards darker
    // and slightly see-through beside a pop-up.
    return AddShadow(ApplyLobbySurface(card, kCardSurface, {0.62f, 0.66f, 0.64f, 0.8f}), 16);
}

ui::Node ModalCard(ui::Node parent, std::string_view name, Color color) {
    return AddShadow(ApplyLobbySurface(parent.AddPanel(name, color), kCardSurface), 26);
}

ui::Node Tile(ui::Node parent, std::string_view name, Color fill, Color outline) {
    return parent.AddPanel(name, fill).Rounded(kRowCorner).Outline(outline);
}

ui::Node Well(ui::Node parent, std::string_view name) {
    return Tile(parent, name, Color::Bytes(7, 18, 16, 120), Color::Bytes(76, 116, 96, 90));
}

ui::Node Circle(ui::Node parent, std::string_view name, Color color) {
    return parent.AddPanel(name, color).Circle().Hittable(false);
}

ui::Node AddShadow(ui::Node node, int alpha) {
    return node.Shadow(Color::Bytes(0, 0, 0, alpha));
}

ui::Node ApplyLobbySurface(ui::Node panel, std::string_view spriteName, Color tint) {
    // Without the picture the panel comes back unchanged, in the colour it was made with.
    const ui::Picture surface = GetUiSprite(spriteName);
    // The surfaces are drawn at twice their size on screen.
    return surface ? panel.Image(surface).Sliced(32, 16).Tint(tint) : panel;
}

void SectionTitle(ui::Node card, std::string_view title, std::string_view sub) {
    const std::string_view icon = SectionTitleIconName(title);
    if (!icon.empty()) {
        LobbySpriteIcon(card, "SectionIcon", icon).Pin(ui::kTopLeft, {22, -18}, {34, 34});
    }
    // The icon starts at 22 and is 34 wide, so it ends at 56 and a title at 64 leaves a gap of 8.
    const float left = icon.empty() ? 24.0f : 64.0f;
    FitText(card, "SectionTitle", title, Bold(24), 14)
        .Place({{0, 1}, {0.7f, 1}, ui::kTopLeft, {left, -18}, {0, 38}});
    FitText(card, "SectionSub", sub, Plain(14, palette::kMuted, ui::kRight))
        .Place({{0.42f, 1}, {1, 1}, ui::kTopRight, {-24, -20}, {0, 34}});
}

std::string_view SectionTitleIconName(std::string_view title) {
    // Both sides are compared as translated, so the match holds in whichever language is on show.
    // The view returned points at a literal of the table and outlives this string.
    const std::string shown = T(title);
    return FirstWhere(kTitleIcons, [&](const TitleIcon& row) { return T(row.title) == shown; })
        .icon;
}

ui::Node ActionButton(ui::Node parent, std::string_view name, std::string_view label,
                      ui::Action action, Color color, Color textColor, float fontSize) {
    const ui::Node button = parent.AddPanel(name, color)
                                .Rounded(kButtonCorner)
                                .Outline(Color::Bytes(255, 255, 255, 28));
    FitText(button, "Label", label, Bold(fontSize, textColor, ui::kCenter)).Inset(4, 0, 4, 0);
    return MakeButton(AddShadow(button, 18), std::move(action));
}

ui::Node MakeButton(ui::Node panel, ui::Action action) {
    // Takes the panel's present tint as the button's colour, so the panel has to be coloured
    // before this call.
    return RecolorButton(panel, panel.Tint()).OnClick(std::move(action));
}

ui::Node RecolorButton(ui::Node button, Color color) {
    // Both pointer tints derive from the colour: a channel of 0.5 becomes 0.545 and 0.44. Setting
    // the tint alone would leave them at the old colour's shades.
    return button.Tint(color).HoverTint(Lerp(color, kWhite, 0.09f), Lerp(color, kBlack, 0.12f));
}

ui::Node MakeCellButton(ui::Node text, ui::Action action) {
    return text.OnClick(std::move(action)).HoverTint(Color::Bytes(170, 235, 204));
}

ui::Node MoreButton(ui::Node card, ui::Action action) {
    // A group has no fill of its own; the box of 96 by 38 makes the clickable area larger than the
    // text.
    const ui::Node button = card.AddGroup("MoreButton")
                                .Pin(ui::kTopRight, {-24, -18}, {96, 38})
                                .OnClick(std::move(action));
    Text(button, "Text", "더보기 >", Bold(14, palette::kAccent, ui::kRight));
    return button;
}

ui::TextField InputField(ui::Node parent, std::string_view name, const InputLook& look) {
    const ui::Node box =
        parent.AddPanel(name, look.fill).Rounded(kButtonCorner).Outline(look.border);
    const ui::TextField field =
        ui::MakeTextField(box, {.style = Plain(look.fontSize),
                                .placeholder = T(look.placeholder),
                                .placeholderColor = Color::Bytes(115, 142, 128, 180),
                                .limit = look.limit,
                                .integer = look.integer,
                                .padding = {look.leftPadding, 0, 12, 0},
                                .caretColor = Color::Bytes(104, 255, 170),
                                .caretWidth = 3.0f,
                                .blinksPerSecond = 0.65f,
                                .selectionColor = Color::Bytes(74, 227, 142, 105)});
    // Fill and border are copied into the callback because the look is a reference, often to a
    // temporary default, that is gone by the time focus changes.
    field.OnFocus([box, fill = look.fill, border = look.border](bool focused) {
        box.Tint(focused ? Color::Bytes(18, 48, 38, 252) : fill)
            .Outline(focused ? palette::kAccent : border);
    });
    return field;
}

ui::Node HealthBar(ui::Node parent, float fraction) {
    const ui::Node bar = parent.AddGroup("HealthBar").PassThrough();
    // The fill is added to the background, not to the bar, so its anchors are shares of the
    // background. Clamping keeps it inside for fractions below 0 or above 1.
    bar.AddPanel("Background", Color::Bytes(36, 45, 43, 235))
        .Rounded(3)
        .Outline(Color::Bytes(95, 128, 115, 150))
        .AddPanel("Fill", Color::Bytes(74, 220, 97))
        .Rounded(3)
        .Anchor(0, 0, Clamp01(fraction), 1);
    return bar;
}

ui::Node AbilityDots(ui::Node parent, float dots) {
    const ui::Node row = parent.AddGroup("AbilityDots");
    for (int i = 0; i < 5; ++i) {
        // Each dot has a fifth of the width, 0.12 for itself and 0.04 on either side; the last
        // spans 0.84 to 0.96.
        const float left = 0.04f + 0.2f * i;
        const ui::Node dot =
            Circle(row, "Dot", Color::Bytes(96, 112, 108)).Anchor(left, 0.15f, left + 0.12f, 0.85f);
        // For 3.5 dots, the first three give 1, the fourth 0.5 and the fifth 0, which adds no
        // fill. Values above 5 fill all of them and negative ones none.
        const float fill = Clamp01(dots - i);
        if (fill > 0.0f) Circle(dot, "Fill", palette::kGood).Filled(fill);
    }
    return row;
}

ui::Node ProgressSpinner(ui::Node parent) {
    const ui::Node spinner = parent.AddGroup("ProgressSpinner");
    for (int i = 0; i < kSpinnerDots; ++i) {
        // Starts at the top and goes clockwise: dot 0 is at 90 degrees, dot 2 at 0, to the right.
        const float angle = (90.0f - 45.0f * i) * kRadiansPerDegree;
        Circle(spinner, fmt::format("Dot_{}", i), palette::kGood)
            .Pin(ui::kCenter, Vec2{std::cos(angle), std::sin(angle)} * 15.0f, {7, 7});
    }
    // Sets the first shades at once; otherwise the dots would all be fully green until the first
    // update.
    LightSpinnerDots(spinner);
    return spinner.OnUpdate([spinner] { LightSpinnerDots(spinner); });
}

}  // namespace FreshLobbyRuntime
