#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// One step of a multiply-and-add hash, wrapping at 32 bits.
constexpr int MixHash(int hash, int multiplier, int value) {
    return static_cast<int>(static_cast<std::uint32_t>(hash) *
                                static_cast<std::uint32_t>(multiplier) +
                            static_cast<std::uint32_t>(value));
}

/// Mixes each UTF-16 unit of the text into `start`.
int HashText(std::string_view text, int start, int multiplier);

/// The same number for the same text on every machine: variety without a random generator.
inline int StableHash(std::string_view text) {
    return HashText(text, 23, 31);
}

/// `StableHash` of the parts written one after another, without writing them out.
inline int StableHash(std::initializer_list<std::string_view> parts) {
    int hash = 23;
    for (const std::string_view part : parts) hash = HashText(part, hash, 31);
    return hash;
}

/// Picks one of `count` choices by the hash's absolute value.
constexpr int HashIndex(int hash, int count) {
    const std::int64_t wide = hash;
    return static_cast<int>((wide < 0 ? -wide : wide) % count);
}
