/*
 * Rebuilds the trail from scratch on each call, as a row of titles with arrows between them.
 */
#include "lobby/legacy/breadcrumbs.h"

#include "lobby/legacy/lobby_theme.h"

namespace legacy {

BreadcrumbManager::BreadcrumbManager(ui::Node container)
    : container_(container.Row({.spacing = 8.0f, .align = ui::kLeft})) {}

void BreadcrumbManager::Set(const std::vector<BreadcrumbData>& items) {
    Clear();
    for (const BreadcrumbData& item : items) {
        // Comparing addresses finds the first item without an index, so three items get two
        // arrows.
        if (&item != &items.front()) {
            container_
                .AddText("Arrow", ">", {14.0f, Color::Bytes(200, 210, 215), false, ui::kCenter})
                .Size(8.0f, 20.0f);
        }
        container_.AddText("Crumb", item.title, {16.0f, LobbyTheme::kText}).OnClick(item.onClick);
    }
}

void BreadcrumbManager::Clear() {
    container_.DestroyChildren();
}

}  // namespace legacy
