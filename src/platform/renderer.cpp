/*
 * Draws a DrawList with one shader program into whichever framebuffer is bound. Views of a world
 * are first rendered into their textures; then the batches follow in list order, each with its own
 * scissor and, where it has one, its picture. Glyphs stay on texture unit 0 and pictures on unit
 * 1. Textures are uploaded on first use and again when their revision changes, and dropped once
 * the picture is gone. Capture runs the same Draw into a framebuffer of its own.
 */
#include "platform/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "core/lists.h"
#include "platform/gl_helpers.h"
#include "platform/world/world_renderer.h"

namespace platform {
namespace {

// Positions are in pixels from the bottom left: in a window 800 wide, x = 600 becomes 600 / 800 *
// 2 - 1 = 0.5. The flat outputs are not interpolated but taken from one vertex of the triangle, so
// its three vertices should carry equal values.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 windowSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec4 inPoint;
layout(location = 2) in vec2 inHalfSize;
layout(location = 3) in vec3 inEdge;
layout(location = 4) in vec4 inColor;
layout(location = 5) in uint inInk;
out vec4 point;
out vec4 color;
flat out vec2 halfSize;
flat out vec3 edge;
flat out uint ink;

void main() {
    gl_Position = vec4(inPosition / windowSize * 2.0 - 1.0, 0.0, 1.0);
    point = inPoint;
    color = inColor;
    halfSize = inHalfSize;
    edge = inEdge;
    ink = inInk;
})";

// Colours are premultiplied, so coverage scales all four channels. ContourCoverage measures the
// signed distance to a rounded rectangle, negative inside: with halfSize (50, 20) and radius 8,
// the point (50, 0) gives corner (8, -12), distance 0 and coverage 0.5. A stroke subtracts the
// same shape moved inwards: with stroke 2 and softness 1, a distance of -1 keeps coverage 1 while
// -3 gives 0, which leaves the middle hollow. A softness of 0 in edge.z skips the contour
// altogether.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D glyphs;
uniform sampler2D picture;
in vec4 point;
in vec4 color;
flat in vec2 halfSize;
flat in vec3 edge;
flat in uint ink;
out vec4 result;

float ContourCoverage(vec2 local, float radius, float stroke, float softness) {
    vec2 corner = abs(local) - halfSize + radius;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    float coverage = clamp(0.5 - outside / softness, 0.0, 1.0);
    if (stroke > 0.0) coverage -= clamp(0.5 - (outside + stroke) / softness, 0.0, 1.0);
    return softness > 1.0 ? smoothstep(0.0, 1.0, coverage) : coverage;
}

void main() {
    result = color;
    if (ink == 1u) {
        // Blending happens in display space, which thins light text on dark; the power undoes it.
        result *= pow(textureLod(glyphs, point.xy / vec2(textureSize(glyphs, 0)), 0.0).r, 0.85);
    } else if (ink == 2u) {
        // Leaning to the larger mipmap keeps scaled-down art crisp.
        result *= texture(picture, point.xy / vec2(textureSize(picture, 0)), -0.5);
    }
    if (edge.z > 0.0) result *= ContourCoverage(point.zw, edge.x, edge.y, edge.z);
})";

constexpr GLint kGlyphUnit = 0;
constexpr GLint kPictureUnit = 1;

// Records the layout in the bound vertex array, along with the buffer bound to GL_ARRAY_BUFFER at
// that moment, so both must be bound first.
void DescribeVertex() {
    const auto floats = [](GLuint location, GLint count, std::size_t offset) {
        glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              BufferOffset(offset));
    };
    floats(0, 2, offsetof(Vertex, position));
    // Reads past texel into the two floats behind it, which the shader uses as the position within
    // the contour. Location 3 likewise takes radius and the two floats after it, so the order of
    // these fields in Vertex matters.
    floats(1, 4, offsetof(Vertex, texel));
    floats(2, 2, offsetof(Vertex, contour.halfSize));
    floats(3, 3, offsetof(Vertex, contour.radius));
    // GL_TRUE maps the bytes 0 to 255 onto 0.0 to 1.0.
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          BufferOffset(offsetof(Vertex, color)));
    // The integer variant is required, because the shader declares inInk as uint.
    glVertexAttribIPointer(5, 1, GL_UNSIGNED_INT, sizeof(Vertex),
                           BufferOffset(offsetof(Vertex, ink)));
    for (GLuint location = 0; location <= 5; ++location) glEnableVertexAttribArray(location);
}

// Leaves the new texture bound on the active unit, so callers select the unit first.
GLuint NewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter expects mipmaps; without them the texture would be incomplete and sample
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace

Renderer::Renderer() : program_(BuildProgram(kVertexShader, kFragmentShader)) {
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "glyphs"), kGlyphUnit);
    glUniform1i(glGetUniformLocation(program_, "picture"), kPictureUnit);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    DescribeVertex();
    glyphs_.name = NewTexture();
}

// These calls act on the current context, so the one that made the names must still be current.
Renderer::~Renderer() {
    for (const auto& [picture, upload] : pictures_) glDeleteTextures(1, &upload.name);
    glDeleteTextures(1, &glyphs_.name);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

// An unchanged list is not enough, since a film or a view can change its picture under the same
// list. A picture that has no upload yet counts as not shown.
bool Renderer::AlreadyShows(const DrawList& list) const {
    return list.revision == drawnRevision_ && All(list.batches, [&](const Batch& batch) {
               if (!batch.picture) return true;
               const auto upload = pictures_.find(batch.picture);
               return upload != pictures_.end() &&
                      upload->second.revision == batch.picture->Revision();
           });
}

void Renderer::Draw(const DrawList& list) {
    ReleaseDeadPictures();
    // Views come before the setup below, which then sets viewport, blending, program and buffers
    // again whatever a camera did to them. The framebuffer is not bound again, so a camera has to
    // leave the one it found.
    for (const Batch& batch : list.batches) {
        if (batch.picture && batch.picture->View()) DrawView(batch.picture);
    }
    glViewport(0, 0, static_cast<GLsizei>(list.size.x), static_cast<GLsizei>(list.size.y));
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // The source factor is GL_ONE because colours and pictures already carry their alpha;
    // GL_SRC_ALPHA would apply it twice and darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "windowSize"), list.size.x, list.size.y);
    // Must precede the index upload, as the vertex array keeps the index buffer's binding.
    glBindVertexArray(vertexArray_);
    Stream(GL_ARRAY_BUFFER, vertexBuffer_, list.vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, list.indices);
    UploadGlyphs(list.glyphs);

    // Enabled only after glClear, which a scissor would limit too.
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : list.batches) {
        if (batch.picture) BindPicture(batch.picture);
        glScissor(batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height);
        // firstIndex counts indices while OpenGL wants bytes: index 6 lies at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    drawnRevision_ = list.revision;
}

Bitmap Renderer::Capture(const DrawList& list) {
    const int width = static_cast<int>(list.size.x);
    const int height = static_cast<int>(list.size.y);
    GLuint frame = 0;
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &frame);
    // Has to be bound before Draw, whose triangles and glClear go to the bound framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    Draw(list);

    const std::ptrdiff_t rowBytes = 4 * width;
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(rowBytes * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    // OpenGL returns the bottom row first and Bitmap wants the top one, so rows are swapped in
    // pairs. With height 5, rows 0 and 4 and rows 1 and 3 trade places, and row 2 stays.
    for (int row = 0; row < height / 2; ++row) {
        const auto upper = bitmap.rgba.begin() + row * rowBytes;
        std::swap_ranges(upper, upper + rowBytes, bitmap.rgba.end() - (row + 1) * rowBytes);
    }
    // Deleting the bound framebuffer also binds framebuffer 0 again.
    glDeleteFramebuffers(1, &frame);
    glDeleteRenderbuffers(1, &storage);
    return bitmap;
}

void Renderer::UploadGlyphs(const GlyphAtlas& atlas) {
    glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
    glBindTexture(GL_TEXTURE_2D, glyphs_.name);
    const int side = atlas.Side();
    // An atlas counts its first sheet as 1 and glyphSheet_ starts at 0, so the first call
    // allocates the texture. Later a new sheet may have another side, which calls for a new
    // allocation as well.
    if (atlas.Sheet() != glyphSheet_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.Coverage());
    } else if (atlas.Revision() != glyphs_.revision) {
        // Sends only the rows that can differ: from the shelf open at the last upload to the last
        // used row. If that shelf began at row 40 and 95 rows are used now, 55 rows go up.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, glyphOpenRow_, side, atlas.UsedRows() - glyphOpenRow_,
                        GL_RED, GL_UNSIGNED_BYTE, atlas.Coverage() + glyphOpenRow_ * side);
    }
    glyphSheet_ = atlas.Sheet();
    glyphs_.revision = atlas.Revision();
    // Remembers the open shelf rather than the used rows, since a later glyph can still land
    // beside those just sent.
    glyphOpenRow_ = atlas.OpenRow();
}

void Renderer::DrawView(const std::shared_ptr<const Texture>& picture) {
    Upload& upload = pictures_[picture];
    if (upload.revision == picture->Revision()) return;
    // Taking over the revision here also makes BindPicture return before its upload; a view has no
    // pixels to send and would lose what the camera drew.
    upload.revision = picture->Revision();
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    if (upload.name == 0) upload.name = NewTexture();
    if (!upload.camera) upload.camera = std::make_unique<WorldRenderer>();
    upload.camera->Draw(*picture->View(), upload.name, picture->Width(), picture->Height());
}

void Renderer::BindPicture(const std::shared_ptr<const Texture>& picture) {
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    Upload& upload = pictures_[picture];
    if (upload.name == 0) upload.name = NewTexture();
    glBindTexture(GL_TEXTURE_2D, upload.name);
    // A new Upload has revision -1 and a Texture starts at 0, so the first use always uploads.
    if (upload.revision == picture->Revision()) return;

    upload.revision = picture->Revision();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->Width(), picture->Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture->Premultiplied());
    // A picture that keeps changing is not worth new mipmaps each frame.
    const bool still = upload.revision == 0;
    // Later revisions go back to GL_LINEAR, as the smaller levels would still show the old
    // picture.
    if (still) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    still ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void Renderer::ReleaseDeadPictures() {
    // The weak key keeps the control block alive, so a new picture can never be mistaken for a
    // dead one.
    std::erase_if(pictures_, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

}  // namespace platform
