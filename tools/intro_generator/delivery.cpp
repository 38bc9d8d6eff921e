/*
 * Works out how the pitcher's body stands at a moment of one pitch. A table of keys sets his
 * trunk, ankles and wrists at twelve moments; KeyAt blends the keys around the time into one, and
 * Puppet makes a skeleton of it. Puppet lays the trunk first, then bends each leg and arm to reach
 * its target, keeping all turns in the world. Only Result restates them within each parent bone,
 * as a Posture holds them.
 */
#include "tools/intro_generator/delivery.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/lists.h"
#include "core/numbers.h"

namespace {

constexpr glm::vec3 kLeftward{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kUpward{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

/// In degrees. Hips and chest turn to his left; he leans to the plate and tilts to first base.
struct Trunk {
    glm::vec3 hips;
    float hipTurn, chestTurn, lean, tilt;
};

struct Foot {
    // In the world, unlike the wrist, so a planted foot holds still however the trunk moves over
    // it.
    glm::vec3 ankle;
    float turn, heelLift;
};

/// As seen from between his shoulders.
struct Hand {
    // An offset in the chest's own axes, so the hand is carried along when the chest turns or
    // leans.
    glm::vec3 wrist;
    glm::vec3 elbowPoints;
};

// Must hold floats and nothing else, since KeyAt reads a key as a bare array of them. The times
// must rise from key to key, as it divides by the gap.
struct Key {
    float time;
    Trunk trunk;
    Foot rightFoot, leftFoot;
    Hand rightHand, leftHand;
};

// clang-format off
constexpr Key kKeys[] = {
    // Set, the glove before his chin.
    {0.2f, {{0, .99, 0}, 0, 0, 3, 0}, {{-.13, .085, -.02}, -14, 0}, {{.13, .085, -.02}, 12, 0},
     {{-.07, -.14, .23}, {-.5, -1, 0}}, {{.08, -.12, .24}, {.5, -1, 0}}},
    // The rocker step.
    {0.46f, {{-.02, .97, -.03}, -32, -22, 0, -2}, {{-.05, .085, 0}, -70, 0}, {{.2, .11, -.08}, -20, 15},
     {{-.07, -.06, .24}, {-.5, -1, 0}}, {{.08, -.04, .25}, {.5, -1, 0}}},
    // The top of the leg lift.
    {0.8f, {{-.03, .99, .03}, -108, -100, -5, -3}, {{0, .085, 0}, -90, 0}, {{-.36, .72, .08}, -112, 35},
     {{-.07, -.12, .23}, {-.5, -1, 0}}, {{.08, -.1, .24}, {.5, -1, 0}}},
    // The hands break.
    {1.033f, {{.02, .9, .2}, -108, -108, -8, -15}, {{0, .085, 0}, -90, 0}, {{-.3, .34, .42}, -95, 15},
     {{-.2, -.42, .2}, {-1, 0, -.5}}, {{.2, -.34, .27}, {1, 0, -.5}}},
    // The stride.
    {1.25f, {{.02, .76, .48}, -85, -110, -12, -12}, {{0, .085, 0}, -90, 0}, {{-.06, .18, 1.12}, -45, -10},
     {{-.68, -.2, -.06}, {-.4, -.2, -1}}, {{.68, -.02, .16}, {.4, -.2, -1}}},
    // The front foot lands, with the arm cocked.
    {1.42f, {{0, .67, .7}, -42, -85, -2, -2}, {{0, .12, .06}, -80, 20}, {{0, .085, 1.34}, -12, 0},
     {{-.48, .26, -.06}, {-1, -.6, -.2}}, {{.55, -.06, .25}, {.6, -1, -.3}}},
    {1.5f, {{0, .67, .83}, -12, -25, 10, 13}, {{-.03, .18, .19}, -45, 55}, {{0, .085, 1.34}, -12, 0},
     {{-.47, .2, -.2}, {-1, -.4, .4}}, {{.32, -.18, .26}, {.5, -1, -.4}}},
    // The release.
    {1.567f, {{0, .69, .93}, 5, 14, 30, 20}, {{-.06, .2, .28}, -18, 75}, {{0, .085, 1.34}, -12, 0},
     {{-.46, .45, .17}, {-1, -.5, -.2}}, {{.24, -.28, .17}, {.4, -.6, -1}}},
    {1.68f, {{.02, .74, 1.03}, 18, 40, 52, 20}, {{-.15, .33, .33}, -5, 100}, {{0, .085, 1.34}, -12, 0},
     {{-.18, -.04, .54}, {-1, -.3, -.2}}, {{.27, -.33, .08}, {.4, -.2, -1}}},
    // The follow-through.
    {1.917f, {{.03, .85, 1.17}, 30, 62, 68, 16}, {{-.26, .86, .44}, 10, 140}, {{0, .085, 1.34}, -12, 0},
     {{.1, -.3, .32}, {-1, -.3, .2}}, {{.32, -.4, -.1}, {.4, .2, -1}}},
    {2.35f, {{-.08, .87, 1.28}, 18, 24, 38, 4}, {{-.46, .2, 1.2}, -5, 30}, {{0, .085, 1.34}, -8, 0},
     {{-.14, -.42, .26}, {-1, -.3, -.5}}, {{.26, -.38, .16}, {.6, -.2, -1}}},
    // Ready to field.
    {kDeliverySeconds, {{-.24, .89, 1.27}, 0, 0, 22, 0}, {{-.52, .085, 1.34}, -14, 0}, {{0, .085, 1.34}, 8, 0},
     {{-.2, -.38, .26}, {-.6, -.3, -1}}, {{.18, -.32, .3}, {.6, -.3, -1}}},
};
// clang-format on

/// A smooth curve through the keys that never overshoots one, so that a planted foot stays put.
Key KeyAt(float time) {
    using Numbers = std::array<float, sizeof(Key) / sizeof(float)>;
    const int last = Count(kKeys) - 1;
    time = Clamp(time, kKeys[0].time, kKeys[last].time);
    // The first key at or after the time, but never key 0, so that there is one before it to start
    // from. At 1.0 s it is the key at 1.033, and t is 0.2 / 0.233, about 0.86.
    const int to = std::max(IndexWhere(kKeys, [&](const Key& key) { return key.time >= time; }), 1);
    const float span = kKeys[to].time - kKeys[to - 1].time;
    const float t = (time - kKeys[to - 1].time) / span;

    Numbers blended;
    for (std::size_t number = 0; number < blended.size(); ++number) {
        // Angles are blended as plain numbers, so a key of 252 in place of -108 would swing him
        // the long way round.
        const auto value = [&](int key) { return std::bit_cast<Numbers>(kKeys[key])[number]; };
        const auto paceInto = [&](int key) {
            if (key == 0 || key > last) return 0.0f;
            return (value(key) - value(key - 1)) / (kKeys[key].time - kKeys[key - 1].time);
        };
        // The harmonic mean of the paces on both sides, which leans to the slower: 1 and 3 give
        // 1.5. Where a number turns back or rests, the product is not positive and the pace is 0,
        // so the curve peaks at the key itself.
        const auto paceAt = [&](int key) {
            const float product = paceInto(key) * paceInto(key + 1);
            return product > 0.0f ? 2.0f * product / (paceInto(key) + paceInto(key + 1)) : 0.0f;
        };
        // The second part is 0 at both keys, so their values are met exactly; in between it brings
        // in the paces at the two ends.
        blended[number] = Lerp(value(to - 1), value(to), Smooth01(t)) +
                          span * t * (1.0f - t) * ((1.0f - t) * paceAt(to - 1) - t * paceAt(to));
    }
    return std::bit_cast<Key>(blended);
}

glm::quat Turn(float degrees, glm::vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

/// Poses the skeleton in the world, from the hips outward.
class Puppet {
public:
    // The trunk must come first, because the limbs start from positions that follow from the turns
    // of the bones above them.
    explicit Puppet(const Key& key) : hips_(key.trunk.hips) {
        PoseTrunk(key.trunk);
        PoseLeg(RightUpLeg, key.rightFoot);
        PoseLeg(LeftUpLeg, key.leftFoot);
        PoseArm(RightArm, key.rightHand);
        PoseArm(LeftArm, key.leftHand);
    }

    Posture Result() const {
        Posture posture{hips_, turns_};
        for (int bone = Hips + 1; bone < kBoneCount; ++bone) {
            posture.turns[bone] =
                glm::normalize(glm::inverse(turns_[kSkeleton[bone].parent]) * turns_[bone]);
        }
        return posture;
    }

private:
    glm::vec3 Position(int bone) const {
        const int parent = kSkeleton[bone].parent;
        return parent < 0 ? hips_ : Position(parent) + turns_[parent] * RestOffset(bone);
    }

    void PoseTrunk(const Trunk& trunk) {
        // The turn applies first, then tilt and lean about the world's axes, so he leans to the
        // plate however far he has turned. The shares curve his back: a lean of 30 gives the hips
        // 16.5, the spine 25.5 and the chest 33.
        const auto bent = [&](float share, float turn) {
            return Turn(share * trunk.lean, kLeftward) * Turn(-share * trunk.tilt, kForward) *
                   Turn(turn, kUpward);
        };
        turns_[Hips] = bent(0.55f, trunk.hipTurn);
        turns_[Spine] = bent(0.85f, 0.5f * (trunk.hipTurn + trunk.chestTurn));
        turns_[Chest] = bent(1.1f, trunk.chestTurn);
        // His eyes stay on the plate.
        turns_[Head] = bent(0.35f, 0.22f * trunk.chestTurn);
    }

    /// Bends a limb of two bones to reach a target. At rest its joint points along z by `facing`.
    void Reach(int upper, glm::vec3 target, glm::vec3 jointPoints, float facing) {
        const float first = glm::length(RestOffset(upper + 1));
        const float second = glm::length(RestOffset(upper + 2));
        const glm::vec3 along = glm::normalize(target - Position(upper));
        // Stops just short of full stretch; a limb points at a target beyond that without
        // arriving. Fully straight, rounding could take the number under the square root below
        // zero.
        const float reach =
            std::min(glm::distance(target, Position(upper)), 0.999f * (first + second));
        // The wish without its part along the limb. It must not be parallel to the limb, or
        // nothing is left to normalize.
        const glm::vec3 aside = glm::normalize(jointPoints - along * glm::dot(jointPoints, along));
        // The law of cosines. Bones of 0.3 and 0.3 with a reach of 0.5 put the joint 0.25 along
        // the line and the root of 0.09 - 0.0625, about 0.17, off it.
        const float toJoint = (reach * reach + first * first - second * second) / (2.0f * reach);
        const glm::vec3 joint =
            along * toJoint + aside * std::sqrt(first * first - toJoint * toJoint);

        // Becomes the x axis of both bones. A leg straight down with its knee forward gives x
        // itself, hence no turn; a facing of -1 does the same for an elbow that points back.
        const glm::vec3 hinge = facing * glm::cross(aside, along);
        const auto hanging = [&](glm::vec3 down) {
            const glm::vec3 up = -glm::normalize(down);
            return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
        };
        turns_[upper] = hanging(joint);
        turns_[upper + 1] = hanging(along * reach - joint);
    }

    void PoseLeg(int thigh, const Foot& foot) {
        const glm::quat heading = Turn(foot.turn, kUpward);
        // Only half the heel's lift tips the knee: a whole lift of 90 degrees would point it
        // straight down, near the line of the leg, where Reach finds no side to bend to.
        Reach(thigh, foot.ankle, heading * Turn(0.5f * foot.heelLift, kLeftward) * kForward, 1.0f);
        turns_[thigh + 2] = turns_[thigh + 3] = heading * Turn(foot.heelLift, kLeftward);
    }

    void PoseArm(int arm, const Hand& hand) {
        const glm::vec3 shoulders = 0.5f * (Position(LeftArm) + Position(RightArm));
        Reach(arm, shoulders + turns_[Chest] * hand.wrist, turns_[Chest] * hand.elbowPoints, -1.0f);
        turns_[arm + 2] = turns_[arm + 1];
    }

    glm::vec3 hips_;
    std::array<glm::quat, kBoneCount> turns_{};
};

}  // namespace

// Depends on the time alone, so moments may be asked for in any order; outside the keys he holds
// the first or last pose.
Posture DeliveryAt(float time) {
    return Puppet(KeyAt(time)).Result();
}
