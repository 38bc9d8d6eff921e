#pragma once

#include <vector>

#include "core/color.h"
#include "ui/node.h"

/// One player's shape: a share of the full radius for each axis, clockwise from the top.
struct RadarShape {
    std::vector<float> values;
    Color color;
};

namespace FreshLobbyRuntime {

/// A web with the shapes laid over it, later ones on top, as large as fits the node.
ui::Node RadarChart(ui::Node parent, std::string_view name, std::vector<RadarShape> shapes);

}  // namespace FreshLobbyRuntime
