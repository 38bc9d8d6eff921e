#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/world/world.h"

namespace platform {

/// A node of a model's hierarchy, and how it sits in its parent.
struct Bone {
    std::string name;
    int parent = -1;
    glm::vec4 translation{0.0f};
    glm::vec4 rotation{0.0f, 0.0f, 0.0f, 1.0f};  ///< A quaternion, its real part last.
    glm::vec4 scale{1.0f};
};

/// How one property of one bone changes. It has at least one key.
struct Track {
    int bone = 0;
    glm::vec4 Bone::*property = nullptr;
    bool stepped = false;
    std::vector<float> times;
    std::vector<glm::vec4> values;
};

struct Clip {
    std::string name;
    float length = 0.0f;
    std::vector<Track> tracks;
};

/// A mesh of one material whose vertices each follow up to four joints.
struct SkinnedMesh {
    struct Joint {
        int bone = 0;
        glm::mat4 inverseBind{1.0f};
    };
    struct Influence {
        glm::ivec4 joints{0};
        glm::vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
    };

    Mesh mesh;
    Material material;
    std::vector<Joint> joints;
    std::vector<Influence> influences;  ///< One for each vertex.
};

/// Where each bone of a model is in the world.
using Pose = std::vector<glm::mat4>;

struct Model {
    std::vector<Bone> bones;  ///< Depth first.
    std::vector<SkinnedMesh> meshes;
    std::vector<Clip> clips;

    /// The first bone whose name ends so, ignoring case.
    std::optional<int> FindBone(std::string_view suffix) const;

    /// The model at `placement`, at a time of the clip. Outside the clip its nearer end is held.
    Pose Sample(const Clip& clip, float time, const glm::mat4& placement) const;

    std::vector<Solid> Skin(const Pose& pose) const;
};

/// Reads a binary glTF file: nodes, skins, plain-coloured triangle meshes and animations.
Result<Model> ReadModel(std::string_view bytes);

}  // namespace platform
