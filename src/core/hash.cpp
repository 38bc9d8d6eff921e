#include "core/hash.h"

#include "core/text.h"

int HashText(std::string_view text, int start, int multiplier) {
    // Mixed as they are decoded: news and reports hash thousands of ids a day.
    int hash = start;
    ForEachUtf16Unit(text, [&](char16_t unit) { hash = MixHash(hash, multiplier, unit); });
    return hash;
}
