#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "platform/texture.h"

namespace ui {

/// Shared pixels; null for none. `picture->Replace(bitmap)` changes every node that shows it.
using Picture = std::shared_ptr<platform::Texture>;

/// The packaged picture at a path without extension ("UI/dot_circle"), read once; null if missing.
Picture LoadPicture(std::string_view path);

/// A picture painted in code. `pixelAt` gets the column and the row counted from the bottom.
Picture MakePicture(int width, int height, const std::function<Color(int x, int y)>& pixelAt);

/// The paths that `LoadPicture` was asked for in vain since the last call.
std::vector<std::string> TakeMissingPictures();

}  // namespace ui
