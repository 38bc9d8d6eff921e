#include "lobby/shell/kit/portrait.h"

#include "core/text.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"

namespace FreshLobbyRuntime {

ui::Node Portrait(ui::Node parent, std::string_view personName, Color fill, float left,
                  float diameter) {
    // The letter scales with the disc, 18 for a diameter of 40, but Bold holds it at 13.5 below a
    // diameter of 30.
    const ui::Node disc = Circle(parent, "Portrait", fill)
                              .Outline(palette::kHomeCardBorder)
                              .Pin(ui::kLeft, {left, 0}, {diameter, diameter});
    // Not `Text`: a name's first syllable must not be taken for a label and translated.
    disc.AddText("Initial", TextOr(FirstCharacters(personName, 1), "?"),
                 Bold(0.45f * diameter, ContrastingTextColor(fill), ui::kCenter));
    return disc;
}

ui::Node Portrait(ui::Node parent, const PlayerData& player, float left, float diameter) {
    return Portrait(parent, player.name, TeamColor(player.team_id), left, diameter);
}

}  // namespace FreshLobbyRuntime
