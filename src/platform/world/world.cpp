/*
 * Builds the matrices that take world points into the view of a spot light or a camera,
 * left-handed and with depth from -1 to 1.
 */
#include "platform/world/world.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

constexpr float kSensorWidth = 36.0f;
constexpr float kNearestShadowCaster = 0.5f;

glm::mat4 LookAt(glm::vec3 from, glm::vec3 target) {
    // Looking straight up or down, kUp would be parallel to the view and leave no sideways
    // direction, so z serves instead.
    const bool vertical = std::abs(glm::normalize(target - from).y) > 0.999f;
    return glm::lookAtLH(from, target, vertical ? glm::vec3(0.0f, 0.0f, 1.0f) : kUp);
}

}  // namespace

glm::mat4 SpotLight::ViewProjection() const {
    return glm::perspectiveLH_NO(glm::radians(angle), 1.0f, kNearestShadowCaster, range) *
           LookAt(position, target);
}

glm::mat4 Camera::ViewProjection(float aspect) const {
    // The sensor's width is fixed and its height follows from the aspect: aspect 2 and focal
    // length 18 give 2 * atan(0.5), about 53 degrees.
    const float verticalAngle = 2.0f * std::atan(0.5f * kSensorWidth / aspect / focalLength);
    return glm::perspectiveLH_NO(verticalAngle, aspect, nearPlane, farPlane) *
           LookAt(position, target);
}

std::optional<float> Camera::ShareAcross(glm::vec3 point) const {
    // Any aspect would do, as it cancels out of x.
    const glm::vec4 seen = ViewProjection(1.0f) * glm::vec4(point, 1.0f);
    // Points level with the camera or behind it have no place in the picture. Others may fall
    // below 0 or above 1 when they lie off its sides.
    if (seen.w <= 0.0f) return std::nullopt;
    return 0.5f + 0.5f * seen.x / seen.w;
}

}  // namespace platform
