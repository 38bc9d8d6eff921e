/*
 * Builds the pitcher as skinned triangle meshes, one Surface for each material. His parts are
 * stacks of ovals around the skeleton at rest, with the arms hanging straight down. Tailor::Tube
 * smooths a stack, stretches triangles over it and gives each point the bones that move it; Egg
 * makes a stack of its own and hands it to Tube. Pieces of one material append to the same
 * Surface, and neighbouring garments overlap so that their open ends stay hidden.
 */
#include "tools/intro_generator/figure.h"

#include <cmath>
#include <glm/gtx/spline.hpp>

#include "core/lists.h"
#include "core/numbers.h"
#include "tools/intro_generator/skeleton.h"

namespace {

// These values index Tailor's surfaces, so both lists must keep the same order.
enum Stuff { Cloth, Trim, Piping, Skin, Leather, Shoe };

/// A level oval: its height, half its width, half its depth, and how far forward it lies.
using Ring = glm::vec4;

/// Bones from the top down; each hands the skin over to the next around a height.
struct Link {
    int bone;
    // The last link of a chain needs neither number, as it takes whatever weight the others leave.
    // The others need a blend above 0: the change runs from until + blend down to until - blend.
    float until = 0.0f;
    float blend = 0.0f;
};
using Chain = std::vector<Link>;

// Puts three more rings into each gap, on a Catmull-Rom curve that passes through the given ones,
// so 8 rings become 29. Past either end the end ring is repeated, which gives the curve the
// neighbour it needs.
std::vector<Ring> Smoothed(const std::vector<Ring>& rings) {
    constexpr int kSteps = 4;
    const auto at = [&](int index) { return rings[Clamp(index, 0, Count(rings) - 1)]; };
    std::vector<Ring> smooth;
    for (int step = 0; step <= (Count(rings) - 1) * kSteps; ++step) {
        const int index = step / kSteps;
        smooth.push_back(glm::catmullRom(at(index - 1), at(index), at(index + 1), at(index + 2),
                                         static_cast<float>(step % kSteps) / kSteps));
    }
    return smooth;
}

class Tailor {
public:
    /// Stretches a skin over rings, listed from the top down.
    void Tube(Stuff stuff, const Chain& chain, float x, const std::vector<Ring>& outline) {
        constexpr std::uint32_t kSides = 24;
        Surface& surface = surfaces[stuff];
        const std::vector<Ring> rings = Smoothed(outline);
        for (int row = 0; row < Count(rings); ++row) {
            const Ring ring = rings[row];
            // Points up the side, from the ring below to the ring above; at the ends the ring
            // itself stands in for the missing one. With rings listed from the bottom up it would
            // point down, and the normals would face inward.
            const Ring slope =
                rings[std::max(row - 1, 0)] - rings[std::min(row + 1, Count(rings) - 1)];
            // Where this row starts in the surface, which may already hold other tubes.
            const auto first = static_cast<std::uint32_t>(surface.positions.size());
            for (std::uint32_t side = 0; side < kSides; ++side) {
                const float across = std::sin(2.0f * kPi * static_cast<float>(side) / kSides);
                const float ahead = std::cos(2.0f * kPi * static_cast<float>(side) / kSides);
                // The directions round the oval and up its side, whose cross product points
                // outward. An oval of no size would make the first zero and leave no normal, so an
                // outline that closes must end on a tiny ring, such as 0.002, and not on 0.
                const glm::vec3 around{ring[1] * ahead, 0.0f, -ring[2] * across};
                const glm::vec3 upward{slope[1] * across, slope[0], slope[2] * ahead + slope[3]};
                surface.positions.push_back(
                    {x + ring[1] * across, ring[0], ring[2] * ahead + ring[3]});
                surface.normals.push_back(glm::normalize(glm::cross(around, upward)));
                Bind(surface, chain, ring[0]);
                // The top row has nothing above it to join.
                if (row == 0) continue;
                const std::uint32_t here = first + side;
                // The last side joins the first again. In the second row of an empty surface, side
                // 23 has here 47 and next 24, and the points above them are 23 and 0. The two
                // triangles run counterclockwise as seen from outside.
                const std::uint32_t next = first + (side + 1) % kSides;
                surface.indices.insert(surface.indices.end(), {here, next, next - kSides, here,
                                                               next - kSides, here - kSides});
            }
        }
    }

    void Egg(Stuff stuff, int bone, glm::vec3 center, glm::vec3 radii) {
        std::vector<Ring> rings;
        // Stops a degree short of each pole, so that the girth stays above 0 as Tube needs.
        for (const float degrees : {1.0f, 30.0f, 60.0f, 90.0f, 120.0f, 150.0f, 179.0f}) {
            const float girth = std::sin(glm::radians(degrees));
            rings.push_back({center.y + radii.y * std::cos(glm::radians(degrees)), radii.x * girth,
                             radii.z * girth, center.z});
        }
        Tube(stuff, {{bone}}, center.x, rings);
    }

    std::vector<Surface> surfaces{{{0.56f, 0.57f, 0.56f}, 0.9f}, {{0.008f, 0.05f, 0.04f}, 0.7f},
                                  {{0.04f, 0.5f, 0.25f}, 0.7f},  {{0.4f, 0.22f, 0.13f}, 0.6f},
                                  {{0.2f, 0.07f, 0.02f}, 0.5f},  {{0.012f, 0.012f, 0.014f}, 0.45f}};

private:
    // A chain may have four links at most, one for each slot of the vectors.
    static void Bind(Surface& surface, const Chain& chain, float height) {
        glm::u8vec4 joints(0);
        glm::vec4 weights(0.0f);
        // The share not yet given out. The last link takes all of it, so the weights add up to 1.
        // On the trunk the chest has everything from 1.40 up and nothing from 1.16 down, and in
        // between it shares with the bones below.
        float left = 1.0f;
        for (int slot = 0; slot < Count(chain); ++slot) {
            const auto [bone, until, blend] = chain[slot];
            const bool last = slot + 1 == Count(chain);
            weights[slot] =
                last ? left : left * Smooth01(InverseLerp(until - blend, until + blend, height));
            // A slot without weight keeps joint 0.
            if (weights[slot] > 0.0f) joints[slot] = static_cast<std::uint8_t>(bone);
            left -= weights[slot];
        }
        surface.joints.push_back(joints);
        surface.weights.push_back(weights);
    }
};

void AddTrunk(Tailor& tailor) {
    // Shirt, belt, trousers and collar share one chain, so that they bend together and do not
    // slide through each other.
    const Chain back{{Chest, 1.28f, 0.12f}, {Spine, 1.12f, 0.08f}, {Hips}};
    tailor.Tube(Cloth, back, 0.0f,
                {{1.575f, 0.05f, 0.05f, -0.012f},
                 {1.545f, 0.12f, 0.078f, -0.012f},
                 {1.5f, 0.19f, 0.102f, -0.006f},
                 {1.4f, 0.192f, 0.128f, 0.004f},
                 {1.28f, 0.175f, 0.122f, 0.006f},
                 {1.16f, 0.16f, 0.114f, 0.004f},
                 {1.09f, 0.163f, 0.118f, 0.0f},
                 {1.06f, 0.145f, 0.1f, 0.0f}});
    // The belt covers the gap between the shirt, which ends at 1.06, and the trousers, which begin
    // at 1.05.
    tailor.Tube(Shoe, back, 0.0f, {{1.075f, 0.156f, 0.113f, 0.0f}, {1.035f, 0.16f, 0.117f, 0.0f}});
    tailor.Tube(Cloth, back, 0.0f,
                {{1.05f, 0.152f, 0.109f, 0.0f},
                 {0.99f, 0.172f, 0.124f, -0.008f},
                 {0.92f, 0.172f, 0.122f, -0.014f},
                 {0.86f, 0.11f, 0.08f, -0.008f},
                 {0.845f, 0.002f, 0.002f, 0.0f}});
    tailor.Tube(Trim, back, 0.0f,
                {{1.592f, 0.06f, 0.062f, -0.006f}, {1.555f, 0.074f, 0.072f, -0.006f}});
}

void AddHead(Tailor& tailor) {
    // The neck reaches down inside the collar and passes from head to chest around 1.61, so it
    // twists softly when the two turn apart.
    tailor.Tube(Skin, {{Head, 1.61f, 0.05f}, {Chest}}, 0.0f,
                {{1.69f, 0.056f, 0.06f, 0.0f}, {1.55f, 0.058f, 0.06f, -0.006f}});
    tailor.Tube(Skin, {{Head}}, 0.0f,
                {{1.79f, 0.074f, 0.09f, 0.012f},
                 {1.73f, 0.078f, 0.097f, 0.014f},
                 {1.67f, 0.07f, 0.084f, 0.026f},
                 {1.625f, 0.046f, 0.054f, 0.05f},
                 {1.61f, 0.002f, 0.002f, 0.07f}});
    tailor.Egg(Skin, Head, {0.0f, 1.705f, 0.108f}, {0.014f, 0.027f, 0.018f});
    // Hair, in the black of the shoes. It is set back: behind, it reaches -0.096, past the head's
    // -0.083, while in front it ends at 0.064, inside the face.
    tailor.Egg(Shoe, Head, {0.0f, 1.738f, -0.016f}, {0.078f, 0.068f, 0.08f});
    for (const float side : {-1.0f, 1.0f}) {
        tailor.Egg(Skin, Head, {0.079f * side, 1.718f, 0.008f}, {0.009f, 0.027f, 0.016f});
        tailor.Egg(Shoe, Head, {0.032f * side, 1.732f, 0.099f}, {0.013f, 0.006f, 0.006f});
    }
    tailor.Tube(Trim, {{Head}}, 0.0f,
                {{1.852f, 0.002f, 0.002f, 0.012f},
                 {1.842f, 0.048f, 0.058f, 0.012f},
                 {1.808f, 0.078f, 0.096f, 0.012f},
                 {1.756f, 0.086f, 0.106f, 0.008f}});
    // A flattened egg makes the peak of the cap, 0.016 thick and reaching forward to 0.198.
    tailor.Egg(Piping, Head, {0.0f, 1.764f, 0.11f}, {0.078f, 0.008f, 0.088f});
}

void AddArm(Tailor& tailor, int arm) {
    // One x serves the whole arm, since it hangs straight down at rest.
    const float x = kSkeleton[arm].position.x;
    const Chain bones{{arm, 1.17f, 0.05f}, {arm + 1}};
    tailor.Tube(Cloth, bones, x,
                {{1.532f, 0.002f, 0.002f, 0.0f},
                 {1.515f, 0.046f, 0.05f, 0.0f},
                 {1.46f, 0.068f, 0.074f, 0.0f},
                 {1.37f, 0.064f, 0.07f, 0.0f},
                 {1.29f, 0.061f, 0.067f, 0.0f}});
    tailor.Tube(Piping, bones, x, {{1.292f, 0.062f, 0.068f, 0.0f}, {1.275f, 0.061f, 0.067f, 0.0f}});
    // The undersleeve starts at 1.31, inside the sleeve that ends at 1.29, and bends at the elbow
    // around 1.17. The skin of the wrist starts inside it in the same way.
    tailor.Tube(Trim, bones, x,
                {{1.31f, 0.055f, 0.061f, 0.0f},
                 {1.23f, 0.049f, 0.054f, 0.0f},
                 {1.17f, 0.045f, 0.047f, 0.0f},
                 {1.09f, 0.047f, 0.049f, 0.0f},
                 {0.98f, 0.034f, 0.037f, 0.0f},
                 {0.92f, 0.028f, 0.032f, 0.0f}});
    tailor.Tube(Skin, bones, x, {{0.94f, 0.025f, 0.029f, 0.0f}, {0.87f, 0.024f, 0.03f, 0.0f}});
}

void AddHands(Tailor& tailor) {
    const float right = kSkeleton[RightHand].position.x;
    const float left = kSkeleton[LeftHand].position.x;
    tailor.Egg(Skin, RightHand, {right, 0.85f, 0.0f}, {0.026f, 0.058f, 0.044f});
    tailor.Egg(Skin, RightHand, {right + 0.026f, 0.822f, 0.024f}, {0.013f, 0.04f, 0.013f});
    tailor.Egg(Leather, LeftHand, {left, 0.82f, 0.0f}, {0.052f, 0.105f, 0.086f});
    // One loop makes the fingers of both hands; the glove's lie twice as far apart, from -0.06 to
    // 0.06.
    for (const float z : {-0.03f, -0.01f, 0.01f, 0.03f}) {
        tailor.Egg(Skin, RightHand, {right - 0.016f, 0.795f, z}, {0.012f, 0.044f, 0.011f});
        tailor.Egg(Leather, LeftHand, {left + 0.008f, 0.765f, 2.0f * z}, {0.032f, 0.098f, 0.028f});
    }
}

void AddLeg(Tailor& tailor, int thigh) {
    const float x = kSkeleton[thigh].position.x;
    const int foot = thigh + 2;
    const Chain bones{{thigh, 0.52f, 0.06f}, {thigh + 1}};
    tailor.Tube(Cloth, bones, x,
                {{1.035f, 0.002f, 0.002f, 0.0f},
                 {1.01f, 0.058f, 0.07f, 0.0f},
                 {0.93f, 0.092f, 0.108f, 0.0f},
                 {0.8f, 0.094f, 0.106f, 0.004f},
                 {0.64f, 0.08f, 0.087f, 0.006f},
                 {0.52f, 0.068f, 0.073f, 0.006f},
                 {0.43f, 0.07f, 0.075f, -0.004f},
                 {0.385f, 0.055f, 0.06f, -0.008f}});
    // The stocking runs from inside the trouser leg, which ends at 0.385, to 0.07, inside the shoe
    // with its top at 0.115, so the overlap hides the seam when the ankle turns.
    tailor.Tube(Trim, bones, x,
                {{0.41f, 0.056f, 0.062f, -0.008f},
                 {0.33f, 0.056f, 0.063f, -0.01f},
                 {0.2f, 0.04f, 0.045f, -0.004f},
                 {0.07f, 0.034f, 0.04f, 0.0f}});
    tailor.Tube(Piping, bones, x,
                {{0.35f, 0.058f, 0.065f, -0.01f}, {0.325f, 0.057f, 0.064f, -0.01f}});
    // Bound to the foot alone, so it never bends. The ovals move forward on the way down, and the
    // sole lies from -0.074 to 0.202.
    tailor.Tube(Shoe, {{foot}}, x,
                {{0.115f, 0.038f, 0.046f, 0.0f},
                 {0.08f, 0.043f, 0.072f, 0.016f},
                 {0.05f, 0.05f, 0.128f, 0.056f},
                 {0.018f, 0.053f, 0.142f, 0.064f},
                 {0.002f, 0.05f, 0.138f, 0.064f},
                 {0.001f, 0.002f, 0.002f, 0.06f}});
}

}  // namespace

// The surfaces come back in the order of Stuff, whatever the order of these calls.
std::vector<Surface> BuildFigure() {
    Tailor tailor;
    AddTrunk(tailor);
    AddHead(tailor);
    AddHands(tailor);
    for (const int arm : {LeftArm, RightArm}) AddArm(tailor, arm);
    for (const int thigh : {LeftUpLeg, RightUpLeg}) AddLeg(tailor, thigh);
    return tailor.surfaces;
}
