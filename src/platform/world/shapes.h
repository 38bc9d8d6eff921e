#pragma once

#include <memory>

#include "platform/world/world.h"

// Each is centred on the origin and measures 1 in every direction.
namespace platform {

std::shared_ptr<const Mesh> MakeBox();
/// Stands upright.
std::shared_ptr<const Mesh> MakeCylinder();
std::shared_ptr<const Mesh> MakeSphere();

}  // namespace platform
