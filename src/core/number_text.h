#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

/// Prints a number by a pattern. '0' is a digit that is always shown and '#' one that is dropped
/// when it is a trailing zero: "0.0", "0.000", ".000", "0.##", "000". "N0" groups thousands.
/// The decimal that a reader would write for the value is what gets rounded, halves upward, so
/// 2.675f with "0.00" is "2.68".
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);

template <std::integral Integer>
std::string FormatNumber(Integer value, std::string_view pattern) {
    return FormatNumber(static_cast<double>(value), pattern);
}

/// Millions of won in the Korean units, 1억 (a hundred millions) from 100 up and 1만 (ten
/// thousand) below, each followed by the unit's text as given: 150 is "1.5" and 50 is "5,000".
std::string KoreanMoneyText(int millionWon, std::string_view hundredMillionUnit,
                            std::string_view tenThousandUnit);

/// The whole text as an int. Blanks around it and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);
