/*
 * Poses a model and bends its meshes to the pose. Sample puts a clip's values at one time over the
 * resting bones and chains them into one world matrix per bone; Skin then moves each vertex by the
 * weighted matrices of its joints. Neither changes the model.
 */
#include "platform/world/model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"

namespace platform {
namespace {

glm::quat AsQuaternion(glm::vec4 value) {
    // The real part is stored last, but glm's constructor takes it first.
    return glm::normalize(glm::quat(value.w, value.x, value.y, value.z));
}

glm::vec4 ValueAt(const Track& track, float time) {
    // Finds the first key later than the time. With keys at 0, 1 and 2, time 1.25 gives next = 2
    // and a mix of keys 1 and 2; before the first key or from the last one on, that key's value is
    // held.
    const auto next = std::ranges::upper_bound(track.times, time) - track.times.begin();
    if (next == 0) return track.values.front();
    const glm::vec4 from = track.values[next - 1];
    if (next == Count(track.times) || track.stepped) return from;

    const glm::vec4 to = track.values[next];
    const float share = InverseLerp(track.times[next - 1], track.times[next], time);
    if (track.property != &Bone::rotation) return glm::mix(from, to, share);
    const glm::quat turn = glm::slerp(AsQuaternion(from), AsQuaternion(to), share);
    return {turn.x, turn.y, turn.z, turn.w};
}

glm::mat4 InParent(const Bone& bone) {
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), glm::vec3(bone.translation));
    return glm::scale(moved * glm::mat4_cast(AsQuaternion(bone.rotation)), glm::vec3(bone.scale));
}

Solid Bend(const SkinnedMesh& skin, const Pose& pose) {
    // One matrix per joint, worked out once for all vertices: inverseBind leads from the mesh into
    // the joint's space, and the bone's pose leads on into the world.
    const auto moves = Map(skin.joints, [&](const SkinnedMesh::Joint& joint) {
        return pose[joint.bone] * joint.inverseBind;
    });
    auto mesh = std::make_shared<Mesh>(skin.mesh);
    for (std::size_t index = 0; index < mesh->vertices.size(); ++index) {
        const auto& [joints, weights] = skin.influences[index];
        glm::mat4 move(0.0f);
        for (int slot = 0; slot < 4; ++slot) {
            if (weights[slot] > 0.0f) move += moves[joints[slot]] * weights[slot];
        }
        MeshVertex& vertex = mesh->vertices[index];
        vertex = {move * glm::vec4(vertex.position, 1.0f), glm::mat3(move) * vertex.normal};
    }
    return {std::move(mesh), skin.material};
}

}  // namespace

std::optional<int> Model::FindBone(std::string_view suffix) const {
    const int index = IndexWhere(
        bones, [&](const Bone& bone) { return ToLower(bone.name).ends_with(ToLower(suffix)); });
    return index < 0 ? std::nullopt : std::optional(index);
}

Pose Model::Sample(const Clip& clip, float time, const glm::mat4& placement) const {
    // Works on a copy, so properties without a track keep their resting values.
    std::vector<Bone> moved = bones;
    for (const Track& track : clip.tracks) moved[track.bone].*track.property = ValueAt(track, time);

    // Files count x to the left, where the world counts it to the right.
    const glm::mat4 root = glm::scale(placement, {-1.0f, 1.0f, 1.0f});
    Pose pose;
    for (const Bone& bone : moved) {
        // Reads the parent's finished matrix, so parents must come before their children in the
        // list.
        pose.push_back((bone.parent < 0 ? root : pose[bone.parent]) * InParent(bone));
    }
    return pose;
}

std::vector<Solid> Model::Skin(const Pose& pose) const {
    return Map(meshes, [&](const SkinnedMesh& skin) { return Bend(skin, pose); });
}

}  // namespace platform
