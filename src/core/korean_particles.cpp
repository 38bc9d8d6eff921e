#include "core/korean_particles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/text.h"

namespace {

/// How the word before a particle ends when it is read aloud.
enum class Ending {
    Vowel,
    Rieul,      ///< The final consonant ㄹ, which takes 로 where others take 으로.
    Consonant,  ///< Any other final consonant.
    Unknown,
};

/// A combined form holds one bracket: after its first syllable, as in 이(가), or at its start.
struct CombinedParticle {
    std::string_view combined;
    std::string_view afterConsonant;
    std::string_view afterRieul;
    std::string_view afterVowel;

    std::size_t BracketAt() const { return combined.find('('); }
};

constexpr std::array<CombinedParticle, 8> kParticles = {{
    {"이(가)", "이", "이", "가"},
    {"을(를)", "을", "을", "를"},
    {"은(는)", "은", "은", "는"},
    {"과(와)", "과", "과", "와"},
    {"아(야)", "아", "아", "야"},
    {"(으)로", "으로", "로", "로"},
    {"(이)었", "이었", "이었", "였"},
    {"(이)", "이", "이", ""},
}};

struct Character {
    char32_t character;
    std::size_t bytes;
};

/// The last character of a text that is not empty. A byte that ends no UTF-8 character counts as
/// one character of its own.
Character LastCharacter(std::string_view text) {
    constexpr std::size_t kLongest = 4;
    const std::size_t earliest = text.size() > kLongest ? text.size() - kLongest : 0;
    std::size_t start = text.size() - 1;
    while (start > earliest && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    std::size_t offset = start;
    const char32_t character = NextCharacter(text, offset);
    if (offset != text.size()) return {kReplacementCharacter, 1};
    return {character, text.size() - start};
}

void DropTrailing(std::string_view& text, auto isDropped) {
    while (!text.empty()) {
        const Character last = LastCharacter(text);
        if (!isDropped(last.character)) return;
        text.remove_suffix(last.bytes);
    }
}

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

/// A number is read the Korean way: 3 삼, 10 십, 120 백이십, 1,000 천, 30,000 삼만. Digits after a
/// decimal point are read one by one: 2.50 이점오영.
Ending OfNumber(std::string_view text) {
    std::string digits;
    std::size_t start = text.size();
    while (start > 0 && (IsDigit(text[start - 1]) ||
                         (text[start - 1] == ',' && start >= 2 && IsDigit(text[start - 2])))) {
        --start;
        if (text[start] != ',') digits.insert(digits.begin(), text[start]);
    }
    const int last = digits.back() - '0';
    if (start > 0 && text[start - 1] == '.') return kDigitEndings[last];

    const std::size_t lastNonZero = digits.find_last_not_of('0');
    if (lastNonZero == std::string::npos) return kDigitEndings[0];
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
Ending OfLatin(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && IsLatinLetter(text[start - 1])) --start;
    const std::string_view word = text.substr(start);
    const bool abbreviation =
        word.size() == 1 || std::ranges::none_of(word, [](char c) { return c >= 'a'; });
    if (abbreviation) {
        switch (word.back()) {
            case 'L':
            case 'l':
                return Ending::Rieul;
            case 'M':
            case 'm':
            case 'N':
            case 'n':
                return Ending::Consonant;
            case 'R':
            case 'r':
                return Ending::Unknown;
            default:
                return Ending::Vowel;
        }
    }
    const std::string lower = ToLower(word);
    const auto endsWith = [&](std::string_view end) { return lower.ends_with(end); };
    if (endsWith("l") || endsWith("le")) return Ending::Rieul;
    if (endsWith("m") || endsWith("n") || endsWith("ng") || endsWith("me") || endsWith("ne"))
        return Ending::Consonant;
    if (endsWith("ck")) return Ending::Consonant;
    if (std::string_view("bcdgkptjq").find(lower.back()) != std::string_view::npos)
        return Ending::Unknown;
    return Ending::Vowel;
}

constexpr std::u32string_view kClosingQuotes = U"\"'\u201D\u2019\u300D\u300F\u300B\u3009";
constexpr std::u32string_view kOpeningBrackets = U"([{\uFF08\u3010";
constexpr std::u32string_view kClosingBrackets = U")]}\uFF09\u3011";

Ending OfText(std::string_view text) {
    DropTrailing(text,
                 [](char32_t c) { return kClosingQuotes.find(c) != std::u32string_view::npos; });
    if (text.empty()) return Ending::Unknown;
    const Character last = LastCharacter(text);

    // An aside in brackets does not change the particle: 김민수(투수)를, as the word before it.
    if (const std::size_t kind = kClosingBrackets.find(last.character);
        kind != std::u32string_view::npos) {
        int depth = 0;
        for (std::size_t at = text.size(); at > 0;) {
            const Character here = LastCharacter(text.substr(0, at));
            at -= here.bytes;
            if (here.character == kClosingBrackets[kind]) ++depth;
            if (here.character == kOpeningBrackets[kind] && --depth == 0) {
                std::string_view before = text.substr(0, at);
                DropTrailing(before, IsWhiteSpace);
                const std::size_t inside = at + here.bytes;
                return before.empty()
                           ? OfText(text.substr(inside, text.size() - inside - last.bytes))
                           : OfText(before);
            }
        }
        return Ending::Unknown;
    }
    if (IsHangulSyllable(last.character)) return OfSyllable(last.character);
    if (IsDigit(last.character)) return OfNumber(text);
    if (IsLatinLetter(last.character)) return OfLatin(text);
    if (last.character == U'%') return Ending::Vowel;  // 퍼센트
    return Ending::Unknown;
}

std::string_view FormAfter(Ending ending, const CombinedParticle& particle) {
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

// The text is read as UTF-8 as it stands: only the word before a particle is decoded, backwards.
std::string ChooseParticles(std::string_view text) {
    std::string chosen;
    chosen.reserve(text.size());
    std::size_t copied = 0;  // the bytes of `text` before this are in `chosen`
    for (std::size_t bracket = text.find('('); bracket != std::string_view::npos;
         bracket = text.find('(', std::max(bracket + 1, copied))) {
        // Of the combined forms around this bracket, the one that starts first wins, as it would
        // for a reader going from the left; where two start together, the table decides.
        const CombinedParticle* particle = nullptr;
        std::size_t start = bracket;
        for (const CombinedParticle& candidate : kParticles) {
            const std::size_t lead = candidate.BracketAt();
            if (bracket < copied + lead) continue;
            const std::size_t from = bracket - lead;
            if (!text.substr(from).starts_with(candidate.combined)) continue;
            if (particle == nullptr || from < start) {
                particle = &candidate;
                start = from;
            }
        }
        if (particle == nullptr) continue;
        chosen.append(text.substr(copied, start - copied));
        chosen.append(FormAfter(OfText(chosen), *particle));
        copied = start + particle->combined.size();
    }
    chosen.append(text.substr(copied));
    return chosen;
}
