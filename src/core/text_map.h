#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

/// Hashes a text whatever holds it, so that a view is looked up without making a string of it.
struct TextHash {
    using is_transparent = void;
    // Without `noexcept` the table stores each hash, instead of hashing every key that it passes.
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

/// A table by text that is looked up by view.
template <typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;
