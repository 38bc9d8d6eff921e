#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

// A lit 3D scene as plain data. Metres and degrees; x runs right, y up and z forward. Colours are
// linear.
namespace platform {

inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

struct MeshVertex {
    glm::vec3 position{};
    glm::vec3 normal{};
};

/// Triangles, seen from both sides.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct Material {
    glm::vec3 color{1.0f};
    float smoothness = 0.0f;
    glm::vec3 emission{};
};

/// A mesh in its place. It casts and receives shadows.
struct Solid {
    std::shared_ptr<const Mesh> mesh;
    Material material;
    glm::mat4 transform{1.0f};
};

/// Fades with the square of the distance, and from its inner cone to its outer one.
struct SpotLight {
    glm::vec3 position{};
    glm::vec3 target{};
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float angle = 30.0f;
    float innerAngle = 0.0f;
    float range = 10.0f;

    glm::mat4 ViewProjection() const;
};

/// An upright camera whose 36 mm sensor spans the picture's width.
struct Camera {
    glm::vec3 position{};
    glm::vec3 target{0.0f, 0.0f, 1.0f};
    float focalLength = 50.0f;  ///< Millimetres.
    float nearPlane = 0.1f;
    float farPlane = 100.0f;

    glm::mat4 ViewProjection(float aspect) const;

    /// From 0 at the picture's left edge to 1 at its right; nothing for a point behind the camera.
    std::optional<float> ShareAcross(glm::vec3 point) const;
};

/// Where there is no solid it is black.
struct World {
    static constexpr int kMostLights = 4;

    Camera camera;
    glm::vec3 ambient{};
    std::vector<SpotLight> lights;
    std::vector<Solid> solids;
};

}  // namespace platform
