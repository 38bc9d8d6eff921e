#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>

#include "tools/intro_generator/skeleton.h"

inline constexpr float kDeliverySeconds = 2.8f;

struct Posture {
    glm::vec3 hips;
    std::array<glm::quat, kBoneCount> turns;  ///< Each bone's, within its parent.
};

/// One pitch toward +z: set at 0.2 s, hands apart at 1.033 s, release at 1.567 s.
Posture DeliveryAt(float time);
