/*
 * Builds the frame, then shows the home page in it, and only then destroys each root canvas that
 * has a child named GlassLobbyRoot.
 */
#include "lobby/shell/lobby_scene.h"

#include "core/log.h"
#include "lobby/home/home_page.h"
#include "lobby/shell/frame.h"
#include "ui/scene.h"

namespace FreshLobbyRuntime {
namespace {

void RemoveLegacyLobbyCanvas() {
    for (const ui::Node canvas : ui::Root().Children()) {
        if (canvas.Child("GlassLobbyRoot")) canvas.Destroy();
    }
}

}  // namespace

void Build() {
    BuildFrame();
    ShowHome();
    RemoveLegacyLobbyCanvas();
    Log::Info("[FreshLobby] UI built / canvas sortingOrder=10000");
}

}  // namespace FreshLobbyRuntime
