/*
 * Loads the Korean face of a font collection through FreeType and serves its character widths and
 * glyph pictures. There is one shared font for each weight, opened on first use. Widths are kept
 * as fractions of the em, so one cache fits every size, while glyphs are drawn for the size asked.
 */
#include "platform/font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstring>
#include <stdexcept>
#include <string_view>

#include "core/resources.h"

namespace platform {
namespace {

constexpr std::size_t kCachedCharacters = 0x10000;
// Zero would not do as the mark, since a character can have no width.
constexpr float kUnread = -1.0f;

/// The file is a collection with one face for each East Asian region.
FT_Face OpenKoreanFace(FT_Library library, const char* file) {
    FT_Face face = nullptr;
    // The loop ends when an index fails to open, past the last face or at once for an unreadable
    // file.
    for (FT_Long index = 0; FT_New_Face(library, file, index, &face) == 0; ++index) {
        if (face->family_name && std::string_view(face->family_name).ends_with(" KR")) return face;
        FT_Done_Face(face);
    }
    return nullptr;
}

}  // namespace

Font& Font::Get(FontWeight weight) {
    if (weight == FontWeight::Bold) {
        static Font bold("Fonts/NotoSansCJK-Bold.ttc");
        return bold;
    }
    static Font regular("Fonts/NotoSansCJK-Regular.ttc");
    return regular;
}

Font::Font(const char* resource) : advances_(kCachedCharacters, kUnread) {
    const auto file = Resources::Find(resource);
    if (file && FT_Init_FreeType(&library_) == 0) face_ = OpenKoreanFace(library_, file->c_str());
    if (!face_) {
        // A constructor that throws never reaches the destructor, so the library is released here.
        FT_Done_FreeType(library_);
        throw std::runtime_error(fmt::format("The font {} is missing or damaged.", resource));
    }
}

Font::~Font() {
    // This also frees the face opened from the library.
    FT_Done_FreeType(library_);
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(face_, character) != 0;
}

float Font::Advance(char32_t character) {
    if (character >= kCachedCharacters) return ReadAdvance(character);
    float& advance = advances_[character];
    if (advance == kUnread) advance = ReadAdvance(character);
    return advance;
}

float Font::ReadAdvance(char32_t character) const {
    FT_Fixed units = 0;
    FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
    // 500 units of 1000 give 0.5, which is 10 pixels at size 20.
    return static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
}

GlyphBitmap Font::Rasterize(char32_t character, float pixelSize) {
    if (pixelSize != pixelSize_) {
        // FreeType takes 64ths of a point, and at 72 dpi a point is a pixel: 13.5 becomes 864.
        FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(pixelSize * 64.0f), 72, 72);
        pixelSize_ = pixelSize;
    }
    // Light hinting puts the many level strokes of Hangul on pixel rows and leaves widths alone.
    if (FT_Load_Char(face_, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return {};

    // This bitmap belongs to the face and is replaced by the next load, so its pixels are copied
    // out.
    const FT_Bitmap& source = face_->glyph->bitmap;
    GlyphBitmap glyph{static_cast<int>(source.width), static_cast<int>(source.rows),
                      face_->glyph->bitmap_left, face_->glyph->bitmap_top,
                      std::vector<std::uint8_t>(std::size_t{source.width} * source.rows)};
    if (glyph.coverage.empty()) return {};
    for (int row = 0; row < glyph.height; ++row) {
        // Source rows lie `pitch` bytes apart, which can exceed the width; the copy is packed
        // tight.
        std::memcpy(&glyph.coverage[row * glyph.width], source.buffer + row * source.pitch,
                    glyph.width);
    }
    return glyph;
}

}  // namespace platform
