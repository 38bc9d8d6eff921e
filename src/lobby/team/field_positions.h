#pragma once

#include <string_view>

#include "core/vec2.h"

namespace FreshLobbyRuntime {

/// Where a position, "DH" and "P" included, lies on the ballpark picture, in shares of its size.
Vec2 FieldPoint(std::string_view position);

}  // namespace FreshLobbyRuntime
