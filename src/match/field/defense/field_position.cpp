/*
 * Keeps the label and normal spot of each position in one table and shifts that spot by the depth
 * the club plays.
 */
#include "match/field/defense/field_position.h"

#include "match/field/geometry.h"

namespace {

struct Station {
    std::string_view key;
    Vec2 anchor;
};

// Rows must follow the order of `FieldPosition`, whose value is the index; swapping two would give
// both men the wrong label and spot.
constexpr ByFieldPosition<Station> kStations{{{
    {"P", FieldAnchors::kPitcherMound},
    {"C", FieldAnchors::kCatcher},
    {"1B", {121.0f, -123.0f}},
    {"2B", {65.0f, -34.0f}},
    {"3B", {-126.0f, -123.0f}},
    {"SS", {-69.0f, -34.0f}},
    {"LF", {-268.0f, 92.0f}},
    {"CF", {-2.2f, 166.0f}},
    {"RF", {282.0f, 92.0f}},
}}};

float MetersDeeper(OutfieldDepth depth) {
    return depth == OutfieldDepth::Deep ? 7.0f : depth == OutfieldDepth::Shallow ? -7.0f : 0.0f;
}

float MetersDeeper(InfieldDepth depth) {
    return depth == InfieldDepth::Back ? 2.5f : depth == InfieldDepth::In ? -4.0f : 0.0f;
}

}  // namespace

std::string_view PositionKey(FieldPosition position) {
    return kStations[position].key;
}

Vec2 FielderAnchor(FieldPosition position) {
    return kStations[position].anchor;
}

Vec2 ApplyDefensiveDepth(FieldPosition position, const TeamTacticsData& tactics) {
    const Vec2 anchor = FielderAnchor(position);
    // Has to come before the choice below, which would treat both as infielders.
    if (position == FieldPosition::Pitcher || position == FieldPosition::Catcher) {
        return anchor;
    }
    const float meters = IsOutfield(position) ? MetersDeeper(tactics.outfieldDepth)
                                              : MetersDeeper(tactics.infieldDepth);
    // Shifts along the line from home plate through the anchor, so his angle from home stays the
    // same; negative metres bring him in.
    return anchor + (anchor - FieldAnchors::kHome).Normalized() * MetersToUnits(meters);
}
