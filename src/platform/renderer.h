#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/draw_list.h"

namespace platform {

class WorldRenderer;

/// Draws lists of triangles with OpenGL ES 3. Lives no longer than its window's context.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Whether drawing the list would give exactly what was drawn last.
    bool AlreadyShows(const DrawList& list) const;

    void Draw(const DrawList& list);

    /// Draws off screen and returns the pixels.
    Bitmap Capture(const DrawList& list);

private:
    struct Upload {
        unsigned name = 0;
        int revision = -1;
        std::unique_ptr<WorldRenderer> camera;  ///< Only for a view of a world.
    };

    void UploadGlyphs(const GlyphAtlas& atlas);
    void DrawView(const std::shared_ptr<const Texture>& picture);
    void BindPicture(const std::shared_ptr<const Texture>& picture);
    void ReleaseDeadPictures();

    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Upload glyphs_;
    int glyphSheet_ = 0;
    int glyphOpenRow_ = 0;
    std::map<std::weak_ptr<const Texture>, Upload, std::owner_less<>> pictures_;
    std::uint64_t drawnRevision_ = 0;
};

}  // namespace platform
