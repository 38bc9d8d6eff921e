#pragma once

#include <array>
#include <glm/glm.hpp>

// The pitcher at rest, in metres: he stands with his arms hanging and faces +z. As in the file
// that is written, +x is his left.

enum BoneId {
    Hips,
    Spine,
    Chest,
    Head,
    LeftArm,
    LeftForeArm,
    LeftHand,
    RightArm,
    RightForeArm,
    RightHand,
    LeftUpLeg,
    LeftLeg,
    LeftFoot,
    LeftToeBase,
    RightUpLeg,
    RightLeg,
    RightFoot,
    RightToeBase,
    kBoneCount
};

struct RestBone {
    const char* name;
    int parent;
    glm::vec3 position;
};

inline constexpr std::array<RestBone, kBoneCount> kSkeleton{{
    {"Hips", -1, {0.0f, 1.0f, 0.0f}},
    {"Spine", Hips, {0.0f, 1.12f, 0.0f}},
    {"Chest", Spine, {0.0f, 1.28f, 0.0f}},
    {"Head", Chest, {0.0f, 1.6f, 0.0f}},
    {"LeftArm", Chest, {0.195f, 1.465f, 0.0f}},
    {"LeftForeArm", LeftArm, {0.195f, 1.17f, 0.0f}},
    {"LeftHand", LeftForeArm, {0.195f, 0.9f, 0.0f}},
    {"RightArm", Chest, {-0.195f, 1.465f, 0.0f}},
    {"RightForeArm", RightArm, {-0.195f, 1.17f, 0.0f}},
    {"RightHand", RightForeArm, {-0.195f, 0.9f, 0.0f}},
    {"LeftUpLeg", Hips, {0.09f, 0.96f, 0.0f}},
    {"LeftLeg", LeftUpLeg, {0.09f, 0.52f, 0.0f}},
    {"LeftFoot", LeftLeg, {0.09f, 0.085f, 0.0f}},
    {"LeftToeBase", LeftFoot, {0.09f, 0.012f, 0.13f}},
    {"RightUpLeg", Hips, {-0.09f, 0.96f, 0.0f}},
    {"RightLeg", RightUpLeg, {-0.09f, 0.52f, 0.0f}},
    {"RightFoot", RightLeg, {-0.09f, 0.085f, 0.0f}},
    {"RightToeBase", RightFoot, {-0.09f, 0.012f, 0.13f}},
}};

/// From a bone's parent to the bone.
inline glm::vec3 RestOffset(int bone) {
    const RestBone& rest = kSkeleton[bone];
    return rest.parent < 0 ? rest.position : rest.position - kSkeleton[rest.parent].position;
}
