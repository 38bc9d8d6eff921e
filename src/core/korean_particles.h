#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

// A Korean particle has two forms, one after a final consonant and one after a vowel, so a text
// that puts a particle after a name or a number cannot fix it. Texts write the particle in the
// editor's combined form, right after what it follows, and these helpers choose the form:
//
//     "{}이(가) 사인을 확인합니다."     "{}을(를) 상대로"     "{}-{}(으)로 꺾었다"
//
// The combined forms are 이(가), 을(를), 은(는), 과(와), 아(야), (으)로, (이)었 for 이었/였, and
// (이), which stands before the rest of a copula such as (이)다, (이)며, (이)나.

/// Each combined particle in the text, resolved by the word just before it. Where that word's
/// sound cannot be told, the combined form stays, as an editor would print it.
std::string ChooseParticles(std::string_view text);

/// fmt::format, and then `ChooseParticles` over the result.
template <typename... Args>
std::string FormatWithParticles(fmt::format_string<Args...> text, Args&&... args) {
    return ChooseParticles(fmt::format(text, std::forward<Args>(args)...));
}
