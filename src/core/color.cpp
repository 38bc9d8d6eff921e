/*
 * Reads colours from hexadecimal text and writes them back without their alpha.
 */
#include "core/color.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const bool shortForm = text.size() == 3 || text.size() == 4;
    if (!shortForm && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t width = shortForm ? 1 : 2;
    // Alpha starts at 255, so text without an alpha pair gives an opaque colour.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* const digits = text.data() + i * width;
        // Comparing the end pointer catches a half-read pair: "1G" parses as 1 but stops early.
        if (std::from_chars(digits, digits + width, channels[i], 16).ptr != digits + width) {
            return std::nullopt;
        }
        // Doubles the digit: 8 becomes 0x88 and F becomes 0xFF.
        if (shortForm) channels[i] *= 0x11;
    }
    return Bytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::HexText() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.0f); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}
