/*
 * Turns numbers into text by a small pattern language, and text back into an int. Formatting reads
 * the pattern, rounds the value to a plain string of decimal digits, and only then places the
 * point, padding and commas. Rounding works on printed digits, so binary fractions such as 2.675
 * behave as a reader expects.
 */
#include "core/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/text.h"

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

struct Pattern {
    int wholeDigits = 1;
    int fewestDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

// "0.##" gives one whole digit and zero to two decimals; ".000" gives no whole digit and exactly
// three. Without a point the decimals come out empty, because the start is capped at the pattern's
// length.
Pattern ReadPattern(std::string_view pattern) {
    if (pattern == "N0") return {.grouped = true};
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    return {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .fewestDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
            .mostDecimals = static_cast<int>(decimals.size())};
}

/// The digits of magnitude x 10^decimals, rounded in decimal arithmetic; empty for zero.
std::string ScaledDigits(double magnitude, int significantDigits, int decimals) {
    if (magnitude == 0.0) return {};
    const std::string scientific = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
    const std::size_t exponentAt = scientific.find('e');
    const std::string digits = scientific[0] + scientific.substr(2, exponentAt - 2);
    // How many leading digits survive the cut. For 2.675f and two decimals the digits are 2675000
    // and three are kept: 267, then the next digit 5 lifts it to 268.
    const int kept = std::stoi(scientific.substr(exponentAt + 1)) + 1 + decimals;
    // The value is below a tenth of the last shown place, so it rounds to zero.
    if (kept < 0) return {};
    if (kept >= significantDigits) return digits + std::string(kept - significantDigits, '0');

    // With nothing kept, the first digit alone decides: 0.5 without decimals becomes 1.
    const std::int64_t truncated = kept == 0 ? 0 : std::stoll(digits.substr(0, kept));
    const std::int64_t rounded = truncated + (digits[kept] >= '5' ? 1 : 0);
    return rounded == 0 ? std::string() : std::to_string(rounded);
}

std::string Format(double value, int significantDigits, const Pattern& pattern) {
    if (!std::isfinite(value)) return "-";
    std::string digits = ScaledDigits(std::abs(value), significantDigits, pattern.mostDecimals);
    // A value that rounds to zero loses its sign, so -0.001 with "0.00" is "0.00".
    const bool negative = value < 0.0 && !digits.empty();
    const std::size_t width = pattern.wholeDigits + pattern.mostDecimals;
    // Zeros in front make the split below possible: 0.05 with "0.00" arrives as "5" and becomes
    // "005", then "0" and "05".
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');

    std::string whole = digits.substr(0, digits.size() - pattern.mostDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > pattern.fewestDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    if (pattern.grouped) {
        // Goes from right to left so that earlier positions stay valid. The signed index ends the
        // loop for short numbers, and stopping at 0 avoids a leading comma.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    return fmt::format("{}{}{}{}", negative ? "-" : "", whole, decimals.empty() ? "" : ".",
                       decimals);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    return Format(value, kDoubleDigits, ReadPattern(pattern));
}

std::string FormatNumber(float value, std::string_view pattern) {
    return Format(static_cast<double>(value), kFloatDigits, ReadPattern(pattern));
}

std::string KoreanMoneyText(int millionWon, std::string_view hundredMillionUnit,
                            std::string_view tenThousandUnit) {
    if (millionWon >= 100) {
        return FormatNumber(millionWon / 100.0, "0.##") + std::string(hundredMillionUnit);
    }
    // Widened before multiplying, since large negative amounts also come this way and would
    // overflow an int.
    return FormatNumber(std::int64_t{millionWon} * 100, "N0") + std::string(tenThousandUnit);
}

std::optional<int> ParseInt(std::string_view text) {
    const std::string trimmed = Trim(text);
    // std::from_chars takes a minus but no plus, so a plus is skipped here. "+-5" keeps its plus
    // and is therefore rejected.
    const bool plusSign = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* const end = trimmed.data() + trimmed.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(trimmed.data() + (plusSign ? 1 : 0), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}
