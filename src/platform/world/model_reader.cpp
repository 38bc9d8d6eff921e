/*
 * Turns the bytes of a binary glTF file into a Model. ReadModel has the library parse them and
 * hands the result to ModelReader, which adds the bones first, because meshes and clips find
 * theirs through boneOfNode_. Faults are thrown from wherever they are found, by Require or by a
 * container's at(), and ReadModel turns them into a Failure.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/lists.h"
#include "core/numbers.h"
#include "platform/world/model.h"

// The library checks a file's syntax only, so every index and length in it is checked here.
namespace platform {
namespace {

void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied byte by byte, as a number in the file need not be aligned for its type.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized integer is divided by the largest value of its type, so an unsigned byte of 51
    // becomes 0.2 and 255 becomes 1.
    const float unit = normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f;
    return static_cast<float>(value) / unit;
}

auto NumberReader(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return &ReadNumber<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return &ReadNumber<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return &ReadNumber<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return &ReadNumber<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return &ReadNumber<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return &ReadNumber<float>;
        default:
            throw std::runtime_error("unknown number type");
    }
}

// Takes up to four numbers from the file and leaves the rest of the given vector as it was. An
// empty list returns the default unchanged, and three numbers keep its w.
glm::vec4 VectorOr(const std::vector<double>& numbers, glm::vec4 vector) {
    for (int index = 0; index < std::min(Count(numbers), 4); ++index) {
        vector[index] = static_cast<float>(numbers[index]);
    }
    return vector;
}

Bone BoneOf(const tinygltf::Node& node, int parent) {
    Bone bone{node.name, parent};
    bone.translation = VectorOr(node.translation, bone.translation);
    bone.rotation = VectorOr(node.rotation, bone.rotation);
    bone.scale = VectorOr(node.scale, bone.scale);
    // A node gives either separate parts or one matrix of 16 numbers, which is taken apart below
    // into scale, rotation and translation.
    if (node.matrix.size() != 16) return bone;

    glm::mat4 matrix(glm::make_mat4(node.matrix.data()));
    // A mirroring matrix has a negative determinant, which no rotation can express. Giving all
    // three scales a minus sign takes the mirroring out: a diagonal of 2, 2, -2 yields the scale
    // (-2, -2, -2) and leaves the diagonal -1, -1, 1, a half turn about z.
    const float mirror = std::copysign(1.0f, glm::determinant(matrix));
    for (int axis = 0; axis < 3; ++axis) {
        bone.scale[axis] = mirror * glm::length(matrix[axis]);
        matrix[axis] /= bone.scale[axis];
    }
    const glm::quat turn = glm::quat_cast(matrix);
    bone.rotation = {turn.x, turn.y, turn.z, turn.w};
    bone.translation = matrix[3];
    return bone;
}

class ModelReader {
public:
    // Keeps a reference to the file, which must outlive the reader. A node's entry stays -1 until
    // AddBones reaches it.
    explicit ModelReader(const tinygltf::Model& file)
        : file_(file), boneOfNode_(file.nodes.size(), -1) {}

    // Callable only on a temporary, because it moves the finished model out of the reader.
    Model Read() && {
        // defaultScene is -1 when the file names none, and then the first scene is used. A file
        // without scenes makes at() throw.
        for (const int root : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes)
            AddBones(root, -1);
        for (int index = 0; index < Count(file_.nodes); ++index) {
            const tinygltf::Node& node = file_.nodes[index];
            // Nodes that the scene does not reach have no bone, so their meshes are left out.
            if (node.mesh < 0 || boneOfNode_[index] < 0) continue;
            for (const tinygltf::Primitive& primitive : file_.meshes.at(node.mesh).primitives) {
                if (primitive.mode == TINYGLTF_MODE_TRIANGLES) AddMesh(primitive, index);
            }
        }
        for (const tinygltf::Animation& animation : file_.animations) AddClip(animation);
        return std::move(model_);
    }

private:
    /// An accessor's elements as a type made of floats; components that it lacks are 0.
    template <class T>
    std::vector<T> Elements(int accessorIndex) const {
        // A missing reference is -1, which at() sees as a huge index and refuses.
        const tinygltf::Accessor& accessor = file_.accessors.at(accessorIndex);
        const tinygltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = file_.buffers.at(view.buffer).data;
        const auto read = NumberReader(accessor.componentType);
        const std::size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const std::size_t numbers = tinygltf::GetNumComponentsInType(accessor.type);
        const int stride = accessor.ByteStride(view);
        // A vec3 takes elements of up to three numbers; more would run past the end of element
        // below.
        Require(stride > 0 && numbers <= sizeof(T) / sizeof(float), "data of the wrong shape");
        // Holding each number to the buffer's size first keeps a huge one from wrapping round in
        // the sum below and seeming to fit. A count of at least 1 keeps count - 1 from wrapping,
        // and means that callers never get an empty list.
        Require(accessor.count > 0 && std::max({view.byteOffset, accessor.byteOffset,
                                                accessor.count}) <= bytes.size(),
                "data outside its buffer");
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs room for its own numbers only, not for a whole stride. Three
        // elements of three floats, with stride 16 and start 8, need 8 + 2 * 16 + 12 = 52 bytes.
        Require(start + (accessor.count - 1) * stride + numbers * numberSize <= bytes.size(),
                "data outside its buffer");

        std::vector<T> elements(accessor.count);
        for (std::size_t index = 0; index < accessor.count; ++index) {
            float element[sizeof(T) / sizeof(float)] = {};
            for (std::size_t number = 0; number < numbers; ++number) {
                element[number] =
                    read(&bytes[start + index * stride + number * numberSize], accessor.normalized);
                Require(std::isfinite(element[number]), "not a number");
            }
            std::memcpy(&elements[index], element, sizeof(T));
        }
        return elements;
    }

    int BoneOfNode(int node) const {
        Require(boneOfNode_.at(node) >= 0, "a joint outside the scene");
        return boneOfNode_[node];
    }

    void AddBones(int node, int parent) {
        // Also stops a node that is its own ancestor, which would otherwise recurse without end.
        Require(boneOfNode_.at(node) < 0, "a node with two parents");
        // The number is taken before the push and the children follow after it, so each parent
        // stands before its children, as Model::Sample needs.
        boneOfNode_[node] = Count(model_.bones);
        model_.bones.push_back(BoneOf(file_.nodes[node], parent));
        for (const int child : file_.nodes[node].children) AddBones(child, boneOfNode_[node]);
    }

    Mesh ReadMesh(const tinygltf::Primitive& primitive) const {
        const auto positions = Elements<glm::vec3>(primitive.attributes.at("POSITION"));
        const auto normals = Elements<glm::vec3>(primitive.attributes.at("NORMAL"));
        Mesh mesh;
        for (std::uint32_t index = 0; index < positions.size(); ++index) {
            // Too few normals make at() throw; surplus ones are ignored.
            mesh.vertices.push_back({positions[index], normals.at(index)});
            // Without an index list the vertices are used in their own order, as corners 0, 1, 2
            // and so on.
            if (primitive.indices < 0) mesh.indices.push_back(index);
        }
        if (primitive.indices < 0) return mesh;
        for (const float index : Elements<float>(primitive.indices)) {
            mesh.indices.push_back(TruncateToInt<std::uint32_t>(index));
            Require(mesh.indices.back() < positions.size(), "a corner outside its mesh");
        }
        return mesh;
    }

    Material ReadMaterial(int index) const {
        if (index < 0) return {};
        const tinygltf::Material& material = file_.materials.at(index);
        const tinygltf::PbrMetallicRoughness& surface = material.pbrMetallicRoughness;
        // Roughness is turned round, so 0.75 becomes a smoothness of 0.25.
        return {.color = VectorOr(surface.baseColorFactor, glm::vec4(1.0f)),
                .smoothness = 1.0f - static_cast<float>(surface.roughnessFactor),
                .emission = VectorOr(material.emissiveFactor, glm::vec4(0.0f))};
    }

    // A vertex names its joints by their place in the skin's list, not by bone or node. That list
    // is therefore copied in order, each joint with its bone and its inverse bind matrix.
    void Bind(SkinnedMesh& mesh, const tinygltf::Primitive& primitive,
              const tinygltf::Skin& skin) const {
        const auto inverseBinds = skin.inverseBindMatrices < 0
                                      ? std::vector(skin.joints.size(), glm::mat4(1.0f))
                                      : Elements<glm::mat4>(skin.inverseBindMatrices);
        for (const int node : skin.joints) {
            // The size is read before the push, so it is the place of the joint being added. A
            // skin with fewer matrices than joints throws.
            mesh.joints.push_back({BoneOfNode(node), inverseBinds.at(mesh.joints.size())});
        }
        const auto joints = Elements<glm::vec4>(primitive.attributes.at("JOINTS_0"));
        const auto weights = Elements<glm::vec4>(primitive.attributes.at("WEIGHTS_0"));
        for (std::size_t index = 0; index < mesh.influences.size(); ++index) {
            for (int slot = 0; slot < 4; ++slot) {
                const int joint = TruncateToInt(joints.at(index)[slot]);
                // Bend uses these numbers as indices without a check of its own, so even a slot of
                // weight 0 must name a real joint.
                Require(joint >= 0 && joint < Count(mesh.joints), "a joint outside its skin");
                mesh.influences[index].joints[slot] = joint;
            }
            mesh.influences[index].weights = weights.at(index);
        }
    }

    void AddMesh(const tinygltf::Primitive& primitive, int node) {
        SkinnedMesh mesh{ReadMesh(primitive), ReadMaterial(primitive.material)};
        mesh.influences.resize(mesh.mesh.vertices.size());
        if (const int skin = file_.nodes[node].skin; skin >= 0) {
            Bind(mesh, primitive, file_.skins.at(skin));
        } else {
            // A mesh without a skin gets its own node as its single joint. The default influence,
            // weight 1 on joint 0, then moves it rigidly with that bone.
            mesh.joints.push_back({BoneOfNode(node)});
        }
        model_.meshes.push_back(std::move(mesh));
    }

    void AddClip(const tinygltf::Animation& animation) {
        Clip& clip = model_.clips.emplace_back(Clip{animation.name});
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const auto property = channel.target_path == "translation" ? &Bone::translation
                                  : channel.target_path == "rotation"  ? &Bone::rotation
                                  : channel.target_path == "scale"     ? &Bone::scale
                                                                       : nullptr;
            // Channels that move anything but a bone's three properties are skipped.
            if (!property) continue;
            const tinygltf::AnimationSampler& keys = animation.samplers.at(channel.sampler);
            Track track{BoneOfNode(channel.target_node), property, keys.interpolation == "STEP",
                        Elements<float>(keys.input), Elements<glm::vec4>(keys.output)};
            // Cubic keys carry three values each, so two of them bring six values and fail here.
            // The times must be sorted because ValueAt searches them by halves.
            Require(
                track.values.size() == track.times.size() && std::ranges::is_sorted(track.times),
                "keys that are neither linear nor stepped");
            // The clip lasts as long as its longest track: last keys at 1.5 and 2 make it 2.
            // Elements never returns an empty list, so back() is there to read.
            clip.length = std::max(clip.length, track.times.back());
            clip.tracks.push_back(std::move(track));
        }
    }

    const tinygltf::Model& file_;
    std::vector<int> boneOfNode_;
    Model model_;
};

}  // namespace

Result<Model> ReadModel(std::string_view bytes) {
    try {
        tinygltf::Model file;
        std::string error;
        std::string warning;
        const bool parsed = tinygltf::TinyGLTF().LoadBinaryFromMemory(
            &file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
            static_cast<unsigned>(bytes.size()));
        if (!parsed) return Failure{error};
        // The reader is done before file goes out of scope, and the model it returns holds copies
        // of the data.
        return ModelReader(file).Read();
    } catch (const std::exception& fault) {
        return Failure{fault.what()};
    }
}

}  // namespace platform
