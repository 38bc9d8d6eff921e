/*
 * Gives the legacy panels their common tools: log descriptions, searches through a node tree, and
 * small pieces of layout. Most searches rest on NodesUnder, whose order decides which match a
 * caller meets first. The dots come in two steps: AddAbilityDots creates them once, and ShowDots
 * can then repaint them for each new value.
 */
#include "lobby/legacy/panel_kit.h"

#include <algorithm>

#include "core/lists.h"
#include "core/log.h"
#include "core/numbers.h"
#include "lobby/legacy/lobby_theme.h"
#include "ui/inspect.h"

namespace legacy {

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

std::string ObjInfo(ui::Node target) {
    if (!target) return "NULL";
    return fmt::format("{}(activeSelf={}, activeInHierarchy={})", target.Name(),
                       FlagText(!target.IsHidden()), FlagText(target.IsVisible()));
}

std::string GetPath(ui::Node target) {
    return target ? ui::PathOf(target) : "NULL";
}

std::string DescribeRow(ui::Node row) {
    const std::vector<ui::Node> texts = TextsUnder(row);
    const std::string firstText =
        texts.empty()
            ? "no text"
            : fmt::format("firstText='{}' color={}", texts[0].Text(), texts[0].Tint().HexText());
    return fmt::format("path={} / active={} / rect={:.1f}x{:.1f} / {}", GetPath(row),
                       FlagText(row.IsVisible()), row.Width(), row.Height(), firstText);
}

std::vector<ui::Node> NodesUnder(ui::Node root) {
    if (!root) return {};
    // A parent comes before its children, so a caller that takes the first match gets the outer
    // node before those inside it. An empty root gives an empty list.
    std::vector<ui::Node> nodes{root};
    for (const ui::Node child : root.Children()) Append(nodes, NodesUnder(child));
    return nodes;
}

std::vector<ui::Node> TextsUnder(ui::Node root) {
    // What counts as a text is a node with something written in it, so a text node that holds ""
    // is left out.
    return Filter(NodesUnder(root), [](ui::Node node) { return !node.Text().empty(); });
}

void OnShown(ui::Node node, ui::Action action) {
    // A hidden node gets no updates, so its canvas keeps watch.
    node.Canvas().OnUpdate([node, action = std::move(action), wasVisible = false]() mutable {
        // The flag starts as false, so a node that is already visible triggers the action on the
        // first update. It is stored before the action runs, so an action that hides the node
        // still leaves the next showing to be noticed. Hiding and showing again between two
        // updates goes unseen.
        const bool appeared = node.IsVisible() && !wasVisible;
        wasVisible = node.IsVisible();
        if (appeared) action();
    });
}

ui::Node AddColumnText(ui::Node row, std::string_view name, std::string_view text, float from,
                       float to) {
    // The name is more than a label here: "name" selects the larger, bold style, so renaming that
    // column changes its look.
    const ui::TextStyle style =
        name == "name" ? ui::TextStyle{15.0f, LobbyTheme::kText, true, ui::kCenter}
                       : ui::TextStyle{14.0f, LobbyTheme::kTextMuted, false, ui::kCenter};
    return row.AddText(name, text, style)
        .Anchor(from, 0.0f, to, 1.0f)
        .OnOverflow(ui::Overflow::Cut);
}

void FitContentHeight(std::string_view logPrefix, ui::Node content, int rowCount, float rowHeight) {
    // Each row brings one gap, and the last gap is taken off: 3 rows of 72 give 3 * 76 - 4 = 224.
    // With no rows the sum would be -4, so the height stays at that of one row.
    const float height = std::max(rowHeight, rowCount * (rowHeight + kRowGap) - kRowGap);
    content.Column({.spacing = kRowGap}).Height(height);
    Log::Info("{} FitContentHeight / rows={} / height={:.1f} / rectNow={:.1f}x{:.1f}", logPrefix,
              rowCount, height, content.Width(), content.Height());
}

std::vector<ui::Node> AddAbilityDots(ui::Node parent) {
    parent.Row({.spacing = 3.0f, .align = ui::kCenter, .stretch = false});
    std::vector<ui::Node> dots;
    for (int dot = 0; dot < 5; ++dot) {
        dots.push_back(
            parent.AddPanel("AbilityDot", kDotEmpty).Size(10.0f, 10.0f).Circle().Hittable(false));
    }
    return dots;
}

void ShowDots(const std::vector<ui::Node>& dots, float value, Color filled, Color empty) {
    for (int dot = 0; dot < Count(dots); ++dot) {
        // For a value of 3.4, dots 0 to 2 get 1, dot 3 gets 0.4 and dot 4 gets 0. Values below
        // zero or beyond the number of dots are clamped.
        const float share = Clamp01(value - dot);
        dots[dot].Filled(share, ui::FillFrom::BottomClockwise).Tint(share > 0.0f ? filled : empty);
    }
}

}  // namespace legacy
