/*
 * Renders a world into the caller's texture in three stages: a depth map for each counted light, a
 * multisampled lit pass that reads those maps, and a blit that resolves the samples into the
 * texture. Draw fixes that order and first uploads all meshes, since both passes draw from the
 * same buffers. Both go through DrawSolids, which relies on the vertex array that Upload leaves
 * bound and on the solids keeping their order. The constructor makes the OpenGL objects and the
 * destructor deletes them, so both need the context to be current.
 */
#include "platform/world/world_renderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "core/lists.h"
#include "platform/gl_helpers.h"

namespace platform {
namespace {

// Serves both programs, so the two passes place a vertex alike and differ only in viewProjection.
// The centroid outputs keep edge samples from being extrapolated beyond their triangle.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 viewProjection;
uniform mat4 transform;
uniform mat3 normalTransform;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
centroid out vec3 position;
centroid out vec3 facing;

void main() {
    position = (transform * vec4(inPosition, 1.0)).xyz;
    facing = normalize(normalTransform * inNormal);
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// Depth is written without any code here, but a program in OpenGL ES needs a fragment stage, and
// its version has to match the vertex shader's.
constexpr const char* kShadowShader = R"(#version 300 es
void main() {})";

constexpr const char* kLitShader = R"(#version 300 es
precision highp float;
struct Light {
    mat4 viewProjection;
    vec3 position;
    vec3 direction;
    vec3 color;
    vec3 reach;  // The cosines of the outer and the inner cone, and the range.
};
uniform Light lights[4];
uniform int lightCount;
uniform highp sampler2DArrayShadow shadows;
uniform vec3 eye;
uniform vec3 ambient;
uniform vec3 color;
uniform vec3 emission;
uniform float smoothness;
centroid in vec3 position;
centroid in vec3 facing;
out vec4 result;

float Unshadowed(int index, vec3 normal) {
    // Looking up a little off the surface keeps it from shadowing itself.
    vec4 seen = lights[index].viewProjection * vec4(position + 0.022 * normal, 1.0);
    vec3 place = seen.xyz / seen.w * 0.5 + 0.5;
    vec2 texel = 1.0 / vec2(textureSize(shadows, 0).xy);
    float lit = 0.0;
    for (int tap = 0; tap < 4; ++tap) {
        vec2 offset = (vec2(tap & 1, tap >> 1) - 0.5) * 1.6 * texel;
        lit += texture(shadows, vec4(place.xy + offset, index, place.z));
    }
    return lit / 4.0;
}

vec3 LightFrom(int index, vec3 normal, vec3 toEye) {
    vec3 reach = lights[index].reach;
    vec3 toLight = lights[index].position - position;
    float squared = dot(toLight, toLight);
    toLight = normalize(toLight);
    float cone = smoothstep(reach.x, reach.y, dot(-toLight, lights[index].direction));
    float inRange = max(1.0 - pow(squared / (reach.z * reach.z), 2.0), 0.0);
    float strength = cone * inRange * inRange / squared * max(dot(normal, toLight), 0.0);
    if (strength <= 0.0) return vec3(0.0);

    float tightness = exp2(1.0 + 9.0 * smoothness);
    float aligned = max(dot(normal, normalize(toLight + toEye)), 0.0);
    float gloss = 0.04 * smoothness * (tightness + 8.0) / 8.0 * pow(aligned, tightness);
    return (color + gloss) * lights[index].color * strength * Unshadowed(index, normal);
}

void main() {
    vec3 normal = normalize(facing);
    vec3 toEye = normalize(eye - position);
    vec3 light = emission + ambient * color;
    for (int index = 0; index < lightCount; ++index) light += LightFrom(index, normal, toEye);

    // Highlights roll off instead of clipping, and a trace of noise hides the steps in dark fades.
    light /= pow(1.0 + light * light * light, vec3(1.0 / 3.0));
    float noise = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.0671106, 0.0058372)))) - 0.5;
    vec3 shown = mix(12.92 * light, 1.055 * pow(light, vec3(1.0 / 2.4)) - 0.055,
                     step(0.0031308, light));
    result = vec4(shown + noise / 255.0, 1.0);
})";

// DrawShadows sets its viewport from this too, while the shader asks the texture for its size.
constexpr GLsizei kShadowMapSide = 1024;
constexpr GLsizei kSamples = 4;  // The least that OpenGL ES 3 promises.

// Writes to the program in use, so `program` has to be that one. A name that the program lacks
// gives location -1, which OpenGL ignores.
void Set(GLuint program, const std::string& name, glm::vec3 value) {
    glUniform3fv(glGetUniformLocation(program, name.c_str()), 1, glm::value_ptr(value));
}

void Set(GLuint program, const std::string& name, const glm::mat4& value) {
    glUniformMatrix4fv(glGetUniformLocation(program, name.c_str()), 1, GL_FALSE,
                       glm::value_ptr(value));
}

void SetLight(GLuint program, int index, const SpotLight& light) {
    const auto field = [&](const char* name) { return fmt::format("lights[{}].{}", index, name); };
    // The angles span the whole cone, but the shader measures from its axis, hence the half: 30
    // degrees gives cos 15, about 0.966.
    const auto edgeOf = [](float cone) { return std::cos(glm::radians(0.5f * cone)); };
    Set(program, field("viewProjection"), light.ViewProjection());
    Set(program, field("position"), light.position);
    // The target has to differ from the position, or there is no direction to normalise.
    Set(program, field("direction"), glm::normalize(light.target - light.position));
    Set(program, field("color"), light.color * light.intensity);
    // The order is the one the shader unpacks. Its smoothstep needs the first cosine below the
    // second, so innerAngle must be smaller than angle.
    Set(program, field("reach"),
        glm::vec3(edgeOf(light.angle), edgeOf(light.innerAngle), light.range));
}

// Lights past the limit are left out of both passes alike, which keeps the index within the shadow
// layers and the shader's array.
int LightCount(const World& world) {
    return std::min(Count(world.lights), World::kMostLights);
}

}  // namespace

WorldRenderer::WorldRenderer()
    : shadowProgram_(BuildProgram(kVertexShader, kShadowShader)),
      litProgram_(BuildProgram(kVertexShader, kLitShader)) {
    for (GLuint* buffer : {&vertexBuffer_, &indexBuffer_}) glGenBuffers(1, buffer);
    for (GLuint* samples : {&colorSamples_, &depthSamples_}) glGenRenderbuffers(1, samples);
    for (GLuint* frame : {&shadowFrame_, &sampledFrame_, &pictureFrame_})
        glGenFramebuffers(1, frame);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    // Each attribute pointer remembers the buffer bound at that moment, so this comes first. Later
    // uploads refill the same buffer and need no new pointers.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          BufferOffset(offsetof(MeshVertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          BufferOffset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);

    glGenTextures(1, &shadowMaps_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, shadowMaps_);
    // One layer for each light that may count, made once, as its size does not depend on the
    // picture's.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT24, kShadowMapSide, kShadowMapSide,
                   World::kMostLights);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // The shader's shadow sampler needs this mode: a lookup then returns how far the place is lit,
    // not a stored depth.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

WorldRenderer::~WorldRenderer() {
    for (GLuint* frame : {&shadowFrame_, &sampledFrame_, &pictureFrame_})
        glDeleteFramebuffers(1, frame);
    for (GLuint* samples : {&colorSamples_, &depthSamples_}) glDeleteRenderbuffers(1, samples);
    for (GLuint* buffer : {&vertexBuffer_, &indexBuffer_}) glDeleteBuffers(1, buffer);
    glDeleteTextures(1, &shadowMaps_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(litProgram_);
    glDeleteProgram(shadowProgram_);
}

void WorldRenderer::Draw(const World& world, unsigned texture, int width, int height) {
    GLint outerFrame = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFrame);
    // The texture gets its storage and is attached only here, so calls of the same size must pass
    // the same texture. The size starts at 0 by 0, which makes the first real picture come through
    // here.
    if (width != width_ || height != height_) Resize(texture, width, height);
    Upload(world);

    // The depth test, not the order of the solids, decides what is in front, so both passes need
    // it. It is switched off again afterwards, while blending stays off.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    DrawShadows(world);
    DrawLit(world);
    glDisable(GL_DEPTH_TEST);

    // Only the draw target changes; DrawLit left sampledFrame_ bound for reading, and the blit
    // averages its samples. Such a blit needs equal rectangles on both sides.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictureFrame_);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, outerFrame);
}

void WorldRenderer::Resize(unsigned texture, int width, int height) {
    width_ = width;
    height_ = height;
    // Works on whichever frame buffer is bound, so sampledFrame_ is bound before the calls. Colour
    // and depth must have the same number of samples for the frame to be complete.
    const auto attach = [&](GLuint samples, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, samples);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, samples);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame_);
    attach(colorSamples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depthSamples_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);

    glBindTexture(GL_TEXTURE_2D, texture);
    // The null pointer reserves storage without filling it. The format has to equal that of
    // colorSamples_, or the samples could not be resolved into it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFrame_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

/// All meshes go into one pair of buffers, which then serves every pass.
void WorldRenderer::Upload(const World& world) {
    Mesh all;
    for (const Solid& solid : world.solids) {
        // Indices count from their own mesh's start, so they are shifted by the vertices already
        // there: after a mesh of 8 vertices, the next one's index 0 becomes 8.
        const auto first = static_cast<std::uint32_t>(all.vertices.size());
        Append(all.vertices, solid.mesh->vertices);
        for (const std::uint32_t index : solid.mesh->indices) all.indices.push_back(first + index);
    }
    // The index buffer's binding belongs to the vertex array, so the array is bound first. It
    // stays bound for the draws, which bind none themselves.
    glBindVertexArray(vertexArray_);
    Stream(GL_ARRAY_BUFFER, vertexBuffer_, all.vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, all.indices);
}

void WorldRenderer::DrawShadows(const World& world) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFrame_);
    glViewport(0, 0, kShadowMapSide, kShadowMapSide);
    glUseProgram(shadowProgram_);
    for (int index = 0; index < LightCount(world); ++index) {
        // The layer is the light's index, by which the lit shader looks it up again. Each layer is
        // cleared only once it is attached.
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, shadowMaps_, 0, index);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawSolids(world, shadowProgram_, world.lights[index].ViewProjection());
    }
}

void WorldRenderer::DrawLit(const World& world) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame_);
    glViewport(0, 0, width_, height_);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(litProgram_);
    // The sampler `shadows` is never assigned a unit and so reads unit 0, where the maps must be.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, shadowMaps_);
    Set(litProgram_, "eye", world.camera.position);
    Set(litProgram_, "ambient", world.ambient);
    glUniform1i(glGetUniformLocation(litProgram_, "lightCount"), LightCount(world));
    for (int index = 0; index < LightCount(world); ++index)
        SetLight(litProgram_, index, world.lights[index]);

    // OpenGL stores the bottom row first, so the picture is drawn upside down to put its top row
    // first. This also reverses the winding of the triangles, which would matter to face culling.
    const glm::mat4 topRowFirst = glm::scale(glm::mat4(1.0f), {1.0f, -1.0f, 1.0f});
    const float aspect = static_cast<float>(width_) / static_cast<float>(height_);
    DrawSolids(world, litProgram_, topRowFirst * world.camera.ViewProjection(aspect));
}

// Expects `program` to be in use already. Walks the solids in the order in which Upload joined
// them, since only the running firstIndex tells where a mesh begins.
void WorldRenderer::DrawSolids(const World& world, unsigned program,
                               const glm::mat4& viewProjection) {
    Set(program, "viewProjection", viewProjection);
    std::size_t firstIndex = 0;
    for (const auto& [mesh, material, transform] : world.solids) {
        Set(program, "transform", transform);
        // The shadow pass needs only places, so normals and materials are skipped there.
        if (program == litProgram_) {
            // The inverse transpose keeps normals at right angles to their surface under uneven
            // scaling: stretching x by 2 halves a normal's x. The transform has to be invertible;
            // the shader restores the length.
            const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
            glUniformMatrix3fv(glGetUniformLocation(program, "normalTransform"), 1, GL_FALSE,
                               glm::value_ptr(normals));
            Set(program, "color", material.color);
            Set(program, "emission", material.emission);
            glUniform1f(glGetUniformLocation(program, "smoothness"), material.smoothness);
        }
        // The offset is in bytes: after a mesh of 36 indices the next one starts at 144.
        glDrawElements(GL_TRIANGLES, Count(mesh->indices), GL_UNSIGNED_INT,
                       BufferOffset(firstIndex * sizeof(std::uint32_t)));
        firstIndex += mesh->indices.size();
    }
}

}  // namespace platform
