/*
 * Brings a rigged model of unknown size to kPitcherHeight and answers where his body and throwing
 * hand are at a clip time. The constructor measures the model with placement_ still the identity,
 * derives the final placement_ from that, and then reads the throw direction from how the bones
 * move. Both steps sample through placement_, so their order matters: the movement thresholds are
 * meant for the scaled figure.
 */
#include "frontend/intro/pitcher.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <utility>

#include "core/log.h"

namespace intro {
namespace {

constexpr float kRubberTop = 0.22f;
constexpr float kGripExtend = 0.13f;
constexpr float kClipArmCocked = 1.447f;
constexpr float kClipStrideEnd = 1.917f;

struct Bounds {
    glm::vec3 low;
    glm::vec3 high;
};

/// A body without a mesh counts as a cube of one metre.
Bounds ComputeBounds(const std::vector<platform::Solid>& body) {
    std::optional<Bounds> bounds;
    for (const platform::Solid& solid : body) {
        for (const auto& [position, normal] : solid.mesh->vertices) {
            // The first vertex seeds both corners. Starting from zero instead would pull the
            // origin into the box of a mesh that lies away from it.
            if (!bounds) bounds = {position, position};
            bounds = {glm::min(bounds->low, position), glm::max(bounds->high, position)};
        }
    }
    return bounds.value_or(Bounds{glm::vec3(-0.5f), glm::vec3(0.5f)});
}

// A vector too short to normalize prints as zeros instead of NaN.
std::string DirectionText(glm::vec3 vector) {
    const glm::vec3 unit = glm::length(vector) > 1e-5f ? glm::normalize(vector) : glm::vec3(0.0f);
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", unit.x, unit.y, unit.z);
}

}  // namespace

Pitcher::Pitcher(platform::Model model, platform::Clip clip)
    : model_(std::move(model)), clip_(std::move(clip)) {
    StandOnRubber();
    MeasureThrowDirection();
}

std::vector<platform::Solid> Pitcher::Body(float clipTime) const {
    return model_.Skin(model_.Sample(clip_, clipTime, placement_));
}

glm::vec3 Pitcher::GripPoint(float clipTime) const {
    const std::optional<glm::vec3> hand = BonePosition("RightHand", clipTime);
    if (!hand) return 1.4f * platform::kUp;
    const glm::vec3 foreArm = *hand - BonePosition("RightForeArm", clipTime).value_or(*hand);
    // Without a forearm bone the difference is zero, so the hand itself is returned and a zero
    // vector is never normalized.
    return glm::length(foreArm) < 0.001f ? *hand : *hand + kGripExtend * glm::normalize(foreArm);
}

std::optional<glm::vec3> Pitcher::BonePosition(std::string_view suffix, float clipTime) const {
    const std::optional<int> bone = model_.FindBone(suffix);
    if (!bone) return std::nullopt;
    // Column 3 of a bone's matrix holds its translation.
    return glm::vec3(model_.Sample(clip_, clipTime, placement_)[*bone][3]);
}

glm::vec3 Pitcher::LevelMovement(std::string_view bone, float from, float to) const {
    // Both dereferences below rely on this check, since BonePosition is empty only when the bone
    // is missing.
    if (!model_.FindBone(bone)) return glm::vec3(0.0f);
    const glm::vec3 movement = *BonePosition(bone, to) - *BonePosition(bone, from);
    return {movement.x, 0.0f, movement.z};
}

void Pitcher::StandOnRubber() {
    const auto [low, high] = ComputeBounds(Body(kClipStartOffset));
    const float height = high.y - low.y;
    // A model 185 units tall gets 1.85 / 185 = 0.01; a flat one keeps its size.
    const float scale = height > 0.001f ? kPitcherHeight / height : 1.0f;

    std::vector<float> feet;
    for (const char* bone : {"LeftToeBase", "RightToeBase", "LeftFoot", "RightFoot"}) {
        if (const auto foot = BonePosition(bone, kClipStartOffset)) feet.push_back(foot->y);
    }
    // Moves the middle of the scaled box to x = 0 and z = 0; y is replaced next. With a scale of
    // 0.01 and the lowest foot bone at -2, y becomes 0.22 + 0.02 = 0.24.
    glm::vec3 shift = -0.5f * scale * (low + high);
    shift.y =
        feet.empty() ? kMoundTop - scale * low.y : kRubberTop - scale * std::ranges::min(feet);
    // A point is scaled first and shifted afterwards, so shift is in scaled units.
    placement_ = glm::scale(glm::translate(glm::mat4(1.0f), shift), glm::vec3(scale));
}

void Pitcher::MeasureThrowDirection() {
    if (!model_.FindBone("Hips")) return;
    const glm::vec3 stride = LevelMovement("Hips", kClipStartOffset, kClipStrideEnd);
    const glm::vec3 hand = LevelMovement("RightHand", kClipArmCocked, kClipRelease);
    // The hips' stride decides; the hand's path counts only when they barely move. If both are too
    // short, forward_ stays at +Z.
    if (glm::length(stride) > 0.02f) {
        forward_ = glm::normalize(stride);
    } else if (glm::length(hand) > 0.01f) {
        forward_ = glm::normalize(hand);
    }
    Log::Info("[Intro3D] stride={} hand={} -> forward={}", DirectionText(stride),
              DirectionText(hand), DirectionText(forward_));
}

}  // namespace intro
