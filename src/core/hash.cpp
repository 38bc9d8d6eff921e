#include "core/hash.h"

#include "core/text.h"

int HashText(std::string_view text, int start, int multiplier) {
    int hash = start;
    for (const char16_t unit : ToUtf16(text)) hash = MixHash(hash, multiplier, unit);
    return hash;
}
