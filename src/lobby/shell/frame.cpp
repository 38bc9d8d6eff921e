/*
 * Builds the lobby's lasting frame and hands out the nodes that pages fill. The handles sit in one
 * file-local struct, which BuildFrame sets and the small getters read, so BuildFrame has to run
 * before a page is built. A page change goes through ClearContent, which resets the titles,
 * extras, pop-ups and content and returns the emptied area to build in.
 */
#include "lobby/shell/frame.h"

#include "data/localization.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/navigation_rail.h"
#include "lobby/shell/popups.h"
#include "lobby/shell/top_bar.h"
#include "ui/scene.h"

namespace FreshLobbyRuntime {
namespace {

constexpr char kCanvasName[] = "QuillFreshLobbyCanvas";
constexpr float kRailWidth = 286.0f;
constexpr float kTopBarHeight = 64.0f;

struct Frame {
    ui::Node canvas;
    ui::Node rail;
    ui::Node topBar;
    ui::Node topBarExtras;
    ui::Node content;
    ui::Node popups;
} frame;

void BuildBackdrop(ui::Node root) {
    root.AddPanel("DeepGreenBackground", palette::kSky);
    root.AddImage("BackdropStadium", ui::LoadPicture("UI/ballpark_sim_background"))
        .Tint(Color::Bytes(70, 85, 78))
        .KeepAspect()
        .Inset(-60);
    for (int i = 0; i < 18; ++i) {
        // Dividing by one less than the number of lines puts the first at 0 and the last at 1, on
        // the two edges; the rows below do the same with 9.
        const float x = i / 17.0f;
        root.AddPanel("GridVertical", Color::Bytes(101, 142, 119, 14))
            .Anchor(x, 0, x, 1)
            .Width(1.4f);
    }
    for (int i = 0; i < 10; ++i) {
        const float y = i / 9.0f;
        root.AddPanel("GridHorizontal", Color::Bytes(101, 142, 119, 12))
            .Anchor(0, y, 1, y)
            .Height(1.4f);
    }
    root.AddPanel("VignetteWash", Color::Bytes(0, 0, 0, 150));
}

}  // namespace

void BuildFrame() {
    // Removes the canvas of an earlier call, so that rebuilding does not leave two on show.
    frame.canvas.Destroy();
    frame.canvas = ui::AddCanvas(kCanvasName, {.order = 10'000});
    const ui::Node root = frame.canvas.AddPanel("FreshLobbyRoot", palette::kPage);
    BuildBackdrop(root);
    frame.rail = BuildNavigationRail(root).Anchor(0, 0, 0, 1).Pivot(ui::kLeft).Width(kRailWidth);
    frame.topBar = BuildTopBar(root).Anchor(0, 1, 1, 1).Inset(kRailWidth, -kTopBarHeight, 0, 0);
    frame.topBarExtras = frame.topBar.AddGroup("PageExtras");
    // Insets run left, bottom, right, top: the content starts 302 from the left, 16 past the rail,
    // and 74 from the top, 10 below the bar.
    frame.content = root.AddGroup("Content").Inset(kRailWidth + 16, 18, 18, kTopBarHeight + 10);
    // A child of the canvas and not of the root, so pop-ups are not confined to the content area.
    frame.popups = frame.canvas.AddGroup("Popups");
    RefreshFrame();
}

ui::Node LobbyCanvas() {
    return frame.canvas;
}
ui::Node ContentRoot() {
    return frame.content;
}
ui::Node TopBarExtras() {
    return frame.topBarExtras;
}
ui::Node PopupLayer() {
    return frame.popups;
}

ui::Node ClearContent(std::string_view title, std::string_view subtitle) {
    RefreshFrame();
    frame.topBar.Child("Title").Text(T(title));
    frame.topBar.Child("Subtitle").Text(T(subtitle));
    frame.topBarExtras.DestroyChildren();
    frame.popups.DestroyChildren();
    CloseNotice();
    return frame.content.DestroyChildren();
}

void RefreshFrame() {
    // Lets callers refresh when there is no lobby to update.
    if (!frame.canvas) return;
    UpdateNavButtons(frame.rail);
    UpdateTopBar(frame.topBar);
}

}  // namespace FreshLobbyRuntime
