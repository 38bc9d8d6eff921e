#pragma once

#include <optional>
#include <vector>

#include "platform/world/model.h"

namespace intro {

inline constexpr float kPitcherHeight = 1.85f;
inline constexpr float kMoundTop = 0.19f;

// Moments of the pitching clip.
inline constexpr float kClipStartOffset = 0.2f;
inline constexpr float kClipReveal = 1.033f;
inline constexpr float kClipRelease = 1.567f;

/// A model of any size, brought to a man's height and stood on the rubber, above the origin.
class Pitcher {
public:
    Pitcher(platform::Model model, platform::Clip clip);

    /// The level direction of the throw, and the one to its right.
    glm::vec3 Forward() const { return forward_; }
    glm::vec3 SideAxis() const { return {forward_.z, 0.0f, -forward_.x}; }

    std::vector<platform::Solid> Body(float clipTime) const;

    /// Where he holds the ball.
    glm::vec3 GripPoint(float clipTime) const;

private:
    std::optional<glm::vec3> BonePosition(std::string_view suffix, float clipTime) const;
    glm::vec3 LevelMovement(std::string_view bone, float from, float to) const;
    void StandOnRubber();
    void MeasureThrowDirection();

    platform::Model model_;
    platform::Clip clip_;
    glm::mat4 placement_{1.0f};
    glm::vec3 forward_{0.0f, 0.0f, 1.0f};
};

}  // namespace intro
