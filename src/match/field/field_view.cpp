/*
 * Blends two snapshots of the field for drawing and makes the texts beside the markers. Fielders
 * are matched by key and runners by id, not by index, so runners may come and go between
 * snapshots.
 */
#include "match/field/field_view.h"

#include "core/lists.h"

#include <fmt/format.h>

namespace {

/// Nobody runs this far in one step.
constexpr float kLongestStride = 12.0f;

// A move of 5 units at progress 0.5 shows 2.5 units of it; a move of 20 counts as a jump and shows
// the later place at once.
Vec2 Between(Vec2 earlier, Vec2 later, float progress) {
    return Distance(earlier, later) > kLongestStride ? later : Lerp(earlier, later, progress);
}

}  // namespace

FieldView Interpolate(const FieldView& earlier, FieldView later, float progress) {
    for (FielderMarker& fielder : later.fielders) {
        if (const auto* before = FindWhere(earlier.fielders, [&](const FielderMarker& other) {
                return other.key == fielder.key;
            })) {
            fielder.position = Between(before->position, fielder.position, progress);
        }
    }
    for (RunnerMarker& runner : later.runners) {
        if (const auto* before = FindWhere(earlier.runners, [&](const RunnerMarker& other) {
                return other.id == runner.id;
            })) {
            runner.position = Between(before->position, runner.position, progress);
        }
    }
    // The ball has no stride limit, as it may cover far more ground in one step. If either
    // snapshot lacks it, the later state stands.
    if (earlier.ball && later.ball) {
        later.ball->position = Lerp(earlier.ball->position, later.ball->position, progress);
        later.ball->height = Lerp(earlier.ball->height, later.ball->height, progress);
    }
    return later;
}

std::string NameOf(const PlayerRef& player) {
    return player && !player->name.empty() ? player->name : "-";
}

std::string NumberOf(const PlayerRef& player) {
    return player && player->number > 0 ? std::to_string(player->number) : "";
}

std::string RunnerSpeedText(const PlayerRef& player) {
    return fmt::format("주력 {}", Stat(player, &PlayerStats::speed));
}
