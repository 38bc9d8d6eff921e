/*
 * Keeps the canvases in drawing order and switches between registered scenes. LoadScene only notes
 * a name; FinishFrame does the switch once the frame's handlers are done.
 */
#include "ui/scene.h"

#include <map>
#include <utility>

#include "core/lists.h"
#include "core/log.h"
#include "ui/internal/pointer.h"
#include "ui/internal/scene_switch.h"
#include "ui/internal/tree.h"

namespace ui {

using internal::NodeData;
using internal::Tree;

namespace {

struct Scenes {
    std::map<std::string, Action, std::less<>> builders;
    std::string active;
    std::string held;
    std::string next;
} scenes;

void FreeDestroyedNodes() {
    // The drag is ended first, while the destroyed node's data still exists.
    internal::EndDragOfDestroyedNode();
    Tree::Get().FreeDestroyed();
}

}  // namespace

Node Root() {
    return Tree::Get().Root().handle;
}

Node AddCanvas(std::string_view name, const CanvasOptions& options) {
    // Counted before the new node is added. Among canvases of order 0, 5 and 10, a new one of
    // order 5 gets index 2, above its equal.
    const int beneath = CountIf(Tree::Get().Root().children, [&](const NodeData* other) {
        return !other->canvas || other->canvas->order <= options.order;
    });
    return internal::Relayout(Root().AddGroup(name).SiblingIndex(beneath), [&](NodeData& node) {
        node.canvas = std::make_unique<CanvasOptions>(options);
    });
}

Node Find(std::string_view name) {
    return Root().Find(name);
}

void RegisterScene(std::string_view name, Action build) {
    scenes.builders[std::string(name)] = std::move(build);
}

void LoadScene(std::string_view name) {
    if (scenes.builders.contains(name)) {
        scenes.next = name;
    } else {
        Log::Error("[Scene] No such scene / name={}", name);
    }
}

void HoldScene(std::string_view name) {
    scenes.held = name;
}

void ActivateHeldScene() {
    // The held name is used up even if no such scene is registered.
    if (!scenes.held.empty()) LoadScene(std::exchange(scenes.held, {}));
}

const std::string& ActiveScene() {
    return scenes.active;
}

void internal::FinishFrame() {
    FreeDestroyedNodes();
    if (scenes.next.empty()) return;
    // Cleared before the build, so a scene that loads another while being built gets its switch at
    // the end of the next frame.
    const std::string next = std::exchange(scenes.next, {});
    for (const Node node : Root().Children()) {
        const bool stays = node && node.Data()->canvas && node.Data()->canvas->outlivesScene;
        if (!stays) node.Destroy();
    }
    // Frees the old scene's handlers and attached state before the new scene is built.
    FreeDestroyedNodes();
    scenes.active = next;
    // A copy, so the builder may register its own name anew while it runs.
    const Action build = scenes.builders.at(next);
    build();
}

void internal::ForgetScenes() {
    scenes = {};
}

}  // namespace ui
