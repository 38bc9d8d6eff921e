#include "core/korean_particles.h"

#include <algorithm>
#include <array>

#include "core/text.h"

namespace {

/// How the word before a particle ends when it is read aloud.
enum class Ending {
    Vowel,
    Rieul,      ///< The final consonant ㄹ, which takes 로 where others take 으로.
    Consonant,  ///< Any other final consonant.
    Unknown,
};

struct CombinedParticle {
    std::u32string_view combined;
    std::u32string_view afterConsonant;
    std::u32string_view afterRieul;
    std::u32string_view afterVowel;
};

constexpr std::array<CombinedParticle, 8> kParticles = {{
    {U"이(가)", U"이", U"이", U"가"},
    {U"을(를)", U"을", U"을", U"를"},
    {U"은(는)", U"은", U"은", U"는"},
    {U"과(와)", U"과", U"과", U"와"},
    {U"아(야)", U"아", U"아", U"야"},
    {U"(으)로", U"으로", U"로", U"로"},
    {U"(이)었", U"이었", U"이었", U"였"},
    {U"(이)", U"이", U"이", U""},
}};

Ending OfSyllable(char32_t syllable) {
    constexpr int kFinals = 28;
    constexpr int kRieul = 8;
    const int finalConsonant = static_cast<int>(syllable - U'가') % kFinals;
    if (finalConsonant == 0) return Ending::Vowel;
    return finalConsonant == kRieul ? Ending::Rieul : Ending::Consonant;
}

/// 영 일 이 삼 사 오 육 칠 팔 구.
constexpr std::array<Ending, 10> kDigitEndings = {
    Ending::Consonant, Ending::Rieul,     Ending::Vowel, Ending::Consonant, Ending::Vowel,
    Ending::Vowel,     Ending::Consonant, Ending::Rieul, Ending::Rieul,     Ending::Vowel};

/// 만 억 조 경 해: the unit that closes a number whose last four, eight... digits are zeros.
constexpr std::array<Ending, 5> kMyriadEndings = {Ending::Consonant, Ending::Consonant,
                                                  Ending::Vowel, Ending::Consonant, Ending::Vowel};

constexpr bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

constexpr bool IsLatinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

constexpr char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

/// A number is read the Korean way: 3 삼, 10 십, 120 백이십, 1,000 천, 30,000 삼만. Digits after a
/// decimal point are read one by one: 2.50 이점오영.
Ending OfNumber(std::u32string_view text) {
    std::u32string digits;
    std::size_t start = text.size();
    while (start > 0 && (IsDigit(text[start - 1]) ||
                         (text[start - 1] == U',' && start >= 2 && IsDigit(text[start - 2])))) {
        --start;
        if (text[start] != U',') digits.insert(digits.begin(), text[start]);
    }
    const int last = static_cast<int>(digits.back() - U'0');
    if (start > 0 && text[start - 1] == U'.') return kDigitEndings[last];

    const std::size_t lastNonZero = digits.find_last_not_of(U'0');
    if (lastNonZero == std::u32string::npos) return kDigitEndings[0];
    const std::size_t zeros = digits.size() - 1 - lastNonZero;
    if (zeros == 0) return kDigitEndings[last];
    if (zeros < 4) return Ending::Consonant;  // 십, 백, 천
    const std::size_t myriad = zeros / 4 - 1;
    return myriad < kMyriadEndings.size() ? kMyriadEndings[myriad] : Ending::Unknown;
}

/// Latin text is read as a Korean reader says it. An abbreviation such as ERA, KIA or LG is read
/// letter by letter, and of the letters' names only 엘 (L), 엠 (M) and 엔 (N) end in a consonant; R
/// is 아르 to some and 알 to others, so it is left open. A word is read as it sounds: -m, -n, -ng,
/// -me and -ne close on a consonant (Kim, Jane), -l and -le on ㄹ (Paul, Kyle), -ck on ㄱ (Nick),
/// and vowels, -r, -s, -h and the like on a vowel (Garcia, Parker, Jones, Smith). A final b, c, d,
/// g, k, p or t is 밥 or 에릭 in one name and 마크 in the next, so it is left open.
Ending OfLatin(std::u32string_view text) {
    std::size_t start = text.size();
    while (start > 0 && IsLatinLetter(text[start - 1])) --start;
    const std::u32string_view word = text.substr(start);
    const bool abbreviation =
        word.size() == 1 || std::ranges::none_of(word, [](char32_t c) { return c >= U'a'; });
    if (abbreviation) {
        switch (word.back()) {
            case U'L':
            case U'l':
                return Ending::Rieul;
            case U'M':
            case U'm':
            case U'N':
            case U'n':
                return Ending::Consonant;
            case U'R':
            case U'r':
                return Ending::Unknown;
            default:
                return Ending::Vowel;
        }
    }
    std::u32string lower;
    for (const char32_t c : word) lower += Lower(c);
    const auto endsWith = [&](std::u32string_view end) { return lower.ends_with(end); };
    if (endsWith(U"l") || endsWith(U"le")) return Ending::Rieul;
    if (endsWith(U"m") || endsWith(U"n") || endsWith(U"ng") || endsWith(U"me") || endsWith(U"ne"))
        return Ending::Consonant;
    if (endsWith(U"ck")) return Ending::Consonant;
    if (std::u32string_view(U"bcdgkptjq").find(lower.back()) != std::u32string_view::npos)
        return Ending::Unknown;
    return Ending::Vowel;
}

constexpr std::u32string_view kClosingQuotes = U"\"'\u201D\u2019\u300D\u300F\u300B\u3009";
constexpr std::u32string_view kOpeningBrackets = U"([{\uFF08\u3010";
constexpr std::u32string_view kClosingBrackets = U")]}\uFF09\u3011";

Ending OfText(std::u32string_view text) {
    while (!text.empty() && kClosingQuotes.find(text.back()) != std::u32string_view::npos)
        text.remove_suffix(1);
    if (text.empty()) return Ending::Unknown;
    const char32_t last = text.back();

    // An aside in brackets does not change the particle: 김민수(투수)를, as the word before it.
    if (const std::size_t kind = kClosingBrackets.find(last); kind != std::u32string_view::npos) {
        int depth = 0;
        for (std::size_t at = text.size(); at-- > 0;) {
            if (text[at] == kClosingBrackets[kind]) ++depth;
            if (text[at] == kOpeningBrackets[kind] && --depth == 0) {
                std::u32string_view before = text.substr(0, at);
                while (!before.empty() && IsWhiteSpace(before.back())) before.remove_suffix(1);
                return before.empty() ? OfText(text.substr(at + 1, text.size() - at - 2))
                                      : OfText(before);
            }
        }
        return Ending::Unknown;
    }
    if (IsHangulSyllable(last)) return OfSyllable(last);
    if (IsDigit(last)) return OfNumber(text);
    if (IsLatinLetter(last)) return OfLatin(text);
    if (last == U'%') return Ending::Vowel;  // 퍼센트
    return Ending::Unknown;
}

std::u32string_view FormAfter(Ending ending, const CombinedParticle& particle) {
    switch (ending) {
        case Ending::Vowel:
            return particle.afterVowel;
        case Ending::Rieul:
            return particle.afterRieul;
        case Ending::Consonant:
            return particle.afterConsonant;
        case Ending::Unknown:
            break;
    }
    return particle.combined;
}

}  // namespace

std::string ChooseParticles(std::string_view text) {
    if (!ContainsText(text, "(")) return std::string(text);
    const std::u32string characters = DecodeUtf8(text);
    const std::u32string_view rest = characters;
    std::u32string chosen;
    chosen.reserve(characters.size());
    for (std::size_t at = 0; at < rest.size();) {
        const auto particle = std::ranges::find_if(
            kParticles, [&](const auto& p) { return rest.substr(at).starts_with(p.combined); });
        if (particle == kParticles.end()) {
            chosen += rest[at++];
            continue;
        }
        chosen += FormAfter(OfText(chosen), *particle);
        at += particle->combined.size();
    }
    return EncodeUtf8(chosen);
}
