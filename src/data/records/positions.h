#pragma once

#include <array>
#include <string_view>

/// The position codes, as they are saved.
namespace Positions {

inline constexpr std::string_view kStarter = "SP";
inline constexpr std::string_view kReliever = "RP";
inline constexpr std::string_view kCloser = "CP";
inline constexpr std::string_view kCatcher = "C";
inline constexpr std::string_view kFirstBase = "1B";
inline constexpr std::string_view kSecondBase = "2B";
inline constexpr std::string_view kThirdBase = "3B";
inline constexpr std::string_view kShortstop = "SS";
inline constexpr std::string_view kLeftField = "LF";
inline constexpr std::string_view kCenterField = "CF";
inline constexpr std::string_view kRightField = "RF";
inline constexpr std::string_view kDesignatedHitter = "DH";

/// The nine places of a lineup, in scorecard order.
inline constexpr std::array<std::string_view, 9> kLineup = {
    kCatcher,   kFirstBase,   kSecondBase, kThirdBase,       kShortstop,
    kLeftField, kCenterField, kRightField, kDesignatedHitter};

inline constexpr std::array<std::string_view, 3> kPitching = {kStarter, kReliever, kCloser};

constexpr bool IsBullpen(std::string_view position) {
    return position == kReliever || position == kCloser;
}

constexpr bool IsPitcher(std::string_view position) {
    return position == kStarter || IsBullpen(position);
}

/// The four bases' fielders; the catcher is not one of them.
constexpr bool IsInfield(std::string_view position) {
    return position == kFirstBase || position == kSecondBase || position == kThirdBase ||
           position == kShortstop;
}

constexpr bool IsOutfield(std::string_view position) {
    return position == kLeftField || position == kCenterField || position == kRightField;
}

}  // namespace Positions

/// The values of `throw_hand` and `bat_hand`.
namespace Hands {

inline constexpr std::string_view kRight = "R";
inline constexpr std::string_view kLeft = "L";
inline constexpr std::string_view kSwitch = "S";

}  // namespace Hands
