/*
 * Builds a glTF model in memory and writes it out: a bone hierarchy, a skinned mesh and one
 * animation clip. The skeleton goes in first, so that a BoneId is also a node index; the body and
 * the tracks rely on that. Vertices, matrices and keys are appended by Store to one shared buffer,
 * and the accessor number it returns is what the skin, the mesh and the clip refer to.
 */
#include "tools/intro_generator/pitcher_file.h"

#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "core/lists.h"
#include "core/numbers.h"
#include "tools/intro_generator/delivery.h"
#include "tools/intro_generator/figure.h"

namespace {

// Key k lies at k / 60 seconds, so key 30 is at 0.5 s.
constexpr float kKeysPerSecond = 60.0f;

std::vector<double> Numbers(glm::dvec3 vector) {
    return {vector.x, vector.y, vector.z};
}

/// Appends the items to the file's one buffer, and returns their accessor.
template <class T>
int Store(tinygltf::Model& file, const std::vector<T>& items, int type,
          int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    std::vector<unsigned char>& buffer = file.buffers.front().data;
    tinygltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    // The offset has to be read before the bytes are appended. No padding is added, so items must
    // be a multiple of four bytes long for the next block to start aligned.
    view.byteOffset = buffer.size();
    view.byteLength = items.size() * sizeof(T);
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = file.accessors.emplace_back();
    accessor.bufferView = Count(file.bufferViews) - 1;
    // Type and component type must describe T, since the bytes are copied as they lie in memory
    // and nothing compares the two.
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.count = items.size();
    return Count(file.accessors) - 1;
}

void AddSkeleton(tinygltf::Model& file) {
    tinygltf::Skin skin;
    std::vector<glm::mat4> inverseBinds;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        const auto& [name, parent, position] = kSkeleton[bone];
        tinygltf::Node& node = file.nodes.emplace_back();
        node.name = name;
        node.translation = Numbers(RestOffset(bone));
        // Parents stand before their children in kSkeleton, so the parent's node already exists.
        // Hips has parent -1 and stays a root.
        if (parent >= 0) file.nodes[parent].children.push_back(bone);
        skin.joints.push_back(bone);
        // Bones have no rotation at rest, so undoing the rest pose is only a move back by the
        // bone's position.
        inverseBinds.push_back(glm::translate(glm::mat4(1.0f), -position));
    }
    skin.inverseBindMatrices = Store(file, inverseBinds, TINYGLTF_TYPE_MAT4);
    file.skins.push_back(skin);
}

// glTF requires the bounds of a POSITION accessor. They start from the first vertex, so the list
// must not be empty.
int StorePositions(tinygltf::Model& file, const std::vector<glm::vec3>& positions) {
    glm::vec3 low = positions.front();
    glm::vec3 high = low;
    for (const glm::vec3 position : positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    const int accessor = Store(file, positions, TINYGLTF_TYPE_VEC3);
    file.accessors[accessor].minValues = Numbers(low);
    file.accessors[accessor].maxValues = Numbers(high);
    return accessor;
}

void AddBody(tinygltf::Model& file) {
    tinygltf::Mesh& mesh = file.meshes.emplace_back();
    for (const Surface& surface : BuildFigure()) {
        auto& material = file.materials.emplace_back().pbrMetallicRoughness;
        material.baseColorFactor = Numbers(surface.color);
        material.baseColorFactor.push_back(1.0);
        material.metallicFactor = 0.0;
        material.roughnessFactor = static_cast<double>(surface.roughness);

        tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = Count(file.materials) - 1;
        // A vertex's joint number picks from the skin's joints, which stand in BoneId order: joint
        // 3 is Head.
        primitive.attributes = {{"POSITION", StorePositions(file, surface.positions)},
                                {"NORMAL", Store(file, surface.normals, TINYGLTF_TYPE_VEC3)},
                                {"JOINTS_0", Store(file, surface.joints, TINYGLTF_TYPE_VEC4,
                                                   TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE)},
                                {"WEIGHTS_0", Store(file, surface.weights, TINYGLTF_TYPE_VEC4)}};
        primitive.indices = Store(file, surface.indices, TINYGLTF_TYPE_SCALAR,
                                  TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    }
    tinygltf::Node& body = file.nodes.emplace_back();
    body.name = "Body";
    body.mesh = 0;
    body.skin = 0;
    // Hips brings in the other bones as its descendants. The body is the node just added, number
    // 18 after bones 0 to 17.
    file.scenes.emplace_back().nodes = {Hips, Count(file.nodes) - 1};
}

void AddDelivery(tinygltf::Model& file) {
    std::vector<float> times;
    // The last key is included, so a delivery of 1.5 s would give 91 keys. Dividing a whole number
    // each time keeps rounding errors from adding up.
    for (int key = 0; key <= RoundToInt(kDeliverySeconds * kKeysPerSecond); ++key) {
        times.push_back(static_cast<float>(key) / kKeysPerSecond);
    }
    const std::vector<Posture> postures = Map(times, DeliveryAt);
    const int clock = Store(file, times, TINYGLTF_TYPE_SCALAR);
    file.accessors[clock].minValues = {0.0};
    file.accessors[clock].maxValues = {static_cast<double>(times.back())};

    tinygltf::Animation& clip = file.animations.emplace_back();
    clip.name = "Pitch";
    const auto addTrack = [&](int bone, const char* property, int values) {
        tinygltf::AnimationChannel& channel = clip.channels.emplace_back();
        // The sampler's number is taken before the sampler is appended, so channel and sampler
        // share an index. Every track uses the one clock and therefore needs one value per time.
        channel.sampler = Count(clip.samplers);
        channel.target_node = bone;
        channel.target_path = property;
        tinygltf::AnimationSampler& keys = clip.samplers.emplace_back();
        keys.input = clock;
        keys.output = values;
    };
    // Only the hips travel; the other bones keep their rest offsets and just turn. An animated
    // translation replaces the node's own, so these are whole positions, not distances from rest.
    addTrack(Hips, "translation", Store(file, Map(postures, &Posture::hips), TINYGLTF_TYPE_VEC3));
    for (int bone = 0; bone < kBoneCount; ++bone) {
        const auto turns = Map(postures, [&](const Posture& posture) {
            const glm::quat turn = posture.turns[bone];
            // glTF wants x, y, z, w. Naming the parts keeps this independent of how glm lays out a
            // quaternion.
            return glm::vec4(turn.x, turn.y, turn.z, turn.w);
        });
        addTrack(bone, "rotation", Store(file, turns, TINYGLTF_TYPE_VEC4));
    }
}

}  // namespace

void WritePitcher(const std::filesystem::path& file) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.defaultScene = 0;
    model.buffers.emplace_back();
    AddSkeleton(model);
    AddBody(model);
    AddDelivery(model);
    // The flags embed images and buffers, turn pretty printing off and choose the binary form.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&model, file, true, true, false, true)) {
        throw std::runtime_error("the model was not written");
    }
}
