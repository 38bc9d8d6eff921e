#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "tests/ui/support/screen_driver.h"
#include "ui/scene.h"

/// A driver and an empty canvas whose units are the window's pixels.
class ScreenTest : public testing::Test {
protected:
    static constexpr Vec2 kWindow{1600.0f, 900.0f};

    ScreenDriver screen{kWindow};
    ui::Node page = ui::AddCanvas("Page", {.reference = kWindow});
};

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << point.x << ", " << point.y;
}

namespace ui {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

inline void PrintTo(const Node& node, std::ostream* out) {
    *out << (node ? PathOf(node) : "no node");
}

}  // namespace ui
