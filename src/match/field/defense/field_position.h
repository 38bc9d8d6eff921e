#pragma once

#include "core/vec2.h"
#include "data/records/player_data.h"
#include "data/team_tactics.h"

#include <array>
#include <cstddef>
#include <string_view>

/// The nine places on the field. Where fielders tie for a job, the earlier one gets it.
enum class FieldPosition {
    Pitcher,
    Catcher,
    FirstBase,
    SecondBase,
    ThirdBase,
    Shortstop,
    LeftField,
    CenterField,
    RightField
};

inline constexpr std::array<FieldPosition, 9> kDefensiveKeys = {
    FieldPosition::Pitcher,    FieldPosition::Catcher,     FieldPosition::FirstBase,
    FieldPosition::SecondBase, FieldPosition::ThirdBase,   FieldPosition::Shortstop,
    FieldPosition::LeftField,  FieldPosition::CenterField, FieldPosition::RightField};

/// One value for each place on the field.
template <typename Value>
struct ByFieldPosition : std::array<Value, kDefensiveKeys.size()> {
    Value& operator[](FieldPosition position) {
        return this->at(static_cast<std::size_t>(position));
    }
    const Value& operator[](FieldPosition position) const {
        return this->at(static_cast<std::size_t>(position));
    }
};

/// Who plays where; null where a club has nobody.
using DefensivePositions = ByFieldPosition<PlayerRef>;

/// "P", "C", "1B" and so on.
std::string_view PositionKey(FieldPosition position);

constexpr bool IsOutfield(FieldPosition position) {
    return position >= FieldPosition::LeftField;
}

/// The pitcher counts as an infielder, the catcher does not.
constexpr bool IsInfield(FieldPosition position) {
    return position != FieldPosition::Catcher && !IsOutfield(position);
}

/// Where a fielder stands at normal depth.
Vec2 FielderAnchor(FieldPosition position);

/// Where a fielder stands at the depth that his club plays.
Vec2 ApplyDefensiveDepth(FieldPosition position, const TeamTacticsData& tactics);
