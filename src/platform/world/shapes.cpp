/*
 * Builds the meshes of unit size: the box face by face, the cylinder and the sphere by turning an
 * outline about the upright axis. Corners that need a sharp edge get one vertex for each way they
 * face.
 */
#include "platform/world/shapes.h"

#include <cmath>
#include <utility>

#include "core/numbers.h"

namespace platform {
namespace {

/// A point of an outline and the way it faces; x is away from the axis.
struct OutlinePoint {
    glm::vec2 place;
    glm::vec2 normal;
};

/// Turns an outline once about the upright axis.
std::shared_ptr<const Mesh> Lathe(const std::vector<OutlinePoint>& outline) {
    // Every outline point becomes a ring of this many vertices.
    constexpr std::uint32_t kSides = 96;
    Mesh mesh;
    for (const auto& [place, normal] : outline) {
        const auto ring = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::uint32_t side = 0; side < kSides; ++side) {
            const float angle = 2.0f * kPi * static_cast<float>(side) / kSides;
            const glm::vec3 outward{std::cos(angle), 0.0f, std::sin(angle)};
            mesh.vertices.push_back(
                {outward * place.x + kUp * place.y, outward * normal.x + kUp * normal.y});
            // The first ring has none before it to be joined to.
            if (ring == 0) continue;
            const std::uint32_t here = ring + side;
            // The last side wraps round to the first. In the second ring, side 95 has here = 191
            // and next = 96, and its triangles are 191, 96, 0 and 191, 0, 95.
            const std::uint32_t next = ring + (side + 1) % kSides;
            mesh.indices.insert(mesh.indices.end(),
                                {here, next, next - kSides, here, next - kSides, here - kSides});
        }
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

std::shared_ptr<const Mesh> MakeBox() {
    const glm::mat3 axes(1.0f);
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 across = axes[(axis + 1) % 3];
        const glm::vec3 along = axes[(axis + 2) % 3];
        for (const glm::vec3 normal : {axes[axis], -axes[axis]}) {
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const glm::vec3 corner :
                 {across + along, across - along, -across - along, along - across}) {
                // Normal and corner together have 1 or -1 on each axis, so halving them puts the
                // vertex 0.5 from the centre along each.
                mesh.vertices.push_back({0.5f * (normal + corner), normal});
            }
            for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
                mesh.indices.push_back(first + corner);
        }
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

// Both rims are listed twice, once facing up or down and once facing outwards, so that light
// breaks sharply there. The triangles between such twins have no area.
std::shared_ptr<const Mesh> MakeCylinder() {
    return Lathe({{{0.0f, -0.5f}, {0.0f, -1.0f}},
                  {{0.5f, -0.5f}, {0.0f, -1.0f}},
                  {{0.5f, -0.5f}, {1.0f, 0.0f}},
                  {{0.5f, 0.5f}, {1.0f, 0.0f}},
                  {{0.5f, 0.5f}, {0.0f, 1.0f}},
                  {{0.0f, 0.5f}, {0.0f, 1.0f}}});
}

std::shared_ptr<const Mesh> MakeSphere() {
    constexpr int kBands = 16;
    std::vector<OutlinePoint> outline;
    for (int band = 0; band <= kBands; ++band) {
        const float angle = kPi * static_cast<float>(band) / kBands;
        // Runs from the bottom pole (0, -1) at band 0 through the equator (1, 0) at band 8 to the
        // top pole at band 16.
        const glm::vec2 normal{std::sin(angle), -std::cos(angle)};
        outline.push_back({0.5f * normal, normal});
    }
    return Lathe(outline);
}

}  // namespace platform
