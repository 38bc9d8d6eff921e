#pragma once

#include "platform/world/world.h"

namespace platform {

/// Draws a world, with soft shadows and smooth edges. Lives no longer than its window's context.
class WorldRenderer {
public:
    WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;
    ~WorldRenderer();

    /// Fills the texture, top row first. Leaves the frame buffer bound that was bound before.
    void Draw(const World& world, unsigned texture, int width, int height);

private:
    void Resize(unsigned texture, int width, int height);
    void Upload(const World& world);
    void DrawShadows(const World& world);
    void DrawLit(const World& world);
    void DrawSolids(const World& world, unsigned program, const glm::mat4& viewProjection);

    unsigned shadowProgram_ = 0;
    unsigned litProgram_ = 0;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned shadowMaps_ = 0;
    unsigned colorSamples_ = 0;
    unsigned depthSamples_ = 0;
    unsigned shadowFrame_ = 0;
    unsigned sampledFrame_ = 0;
    unsigned pictureFrame_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
