#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

/// All of the figure that is of one material, bound to the skeleton at rest.
struct Surface {
    glm::vec3 color;
    float roughness = 1.0f;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::u8vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<std::uint32_t> indices;
};

/// A right-handed pitcher in uniform, with cap and glove.
std::vector<Surface> BuildFigure();
