/*
 * Maps position names to points on the ballpark picture through one small table.
 */
#include "lobby/team/field_positions.h"

#include "core/lists.h"

namespace FreshLobbyRuntime {
namespace {

struct FieldSpot {
    std::string_view position;
    Vec2 point;
};

// The height grows from home plate to the outfield: "C" is at 0.13, "CF" at 0.83. A new position
// needs its entry here before FieldPoint is asked for it.
constexpr FieldSpot kFieldSpots[] = {
    {"C", {0.50f, 0.13f}},  {"1B", {0.73f, 0.36f}}, {"2B", {0.62f, 0.56f}}, {"3B", {0.27f, 0.36f}},
    {"SS", {0.38f, 0.56f}}, {"LF", {0.18f, 0.74f}}, {"CF", {0.50f, 0.83f}}, {"RF", {0.82f, 0.74f}},
    {"DH", {0.77f, 0.15f}}, {"P", {0.50f, 0.39f}},
};

}  // namespace

Vec2 FieldPoint(std::string_view position) {
    return FirstWhere(kFieldSpots, [=](const FieldSpot& spot) { return spot.position == position; })
        .point;
}

}  // namespace FreshLobbyRuntime
