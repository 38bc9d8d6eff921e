#pragma once

#include <array>
#include <string_view>

/// The position codes, as they are saved.
namespace Positions {

inline constexpr char kStarter[] = "SP";
inline constexpr char kReliever[] = "RP";
inline constexpr char kCloser[] = "CP";
inline constexpr char kCatcher[] = "C";
inline constexpr char kFirstBase[] = "1B";
inline constexpr char kSecondBase[] = "2B";
inline constexpr char kThirdBase[] = "3B";
inline constexpr char kShortstop[] = "SS";
inline constexpr char kLeftField[] = "LF";
inline constexpr char kCenterField[] = "CF";
inline constexpr char kRightField[] = "RF";
inline constexpr char kDesignatedHitter[] = "DH";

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

inline constexpr char kRight[] = "R";
inline constexpr char kLeft[] = "L";
inline constexpr char kSwitch[] = "S";

}  // namespace Hands
