#pragma once

#include <array>
#include <cstddef>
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
/// What a box lists for a man who batted or ran for another and has not taken the field since.
inline constexpr std::string_view kPinchHitter = "PH";
inline constexpr std::string_view kPinchRunner = "PR";

/// The nine places of a lineup, in scorecard order.
inline constexpr std::array<std::string_view, 9> kLineup = {
    kCatcher,   kFirstBase,   kSecondBase, kThirdBase,       kShortstop,
    kLeftField, kCenterField, kRightField, kDesignatedHitter};

inline constexpr std::array<std::string_view, 3> kPitching = {kStarter, kReliever, kCloser};

/// Whether a look-up of places finds each of the codes at its own index.
template <std::size_t Count>
constexpr bool FindsEachInItsPlace(const std::array<std::string_view, Count>& codes,
                                   int (*place)(std::string_view)) {
    for (std::size_t index = 0; index < Count; ++index) {
        if (place(codes[index]) != static_cast<int>(index)) return false;
    }
    return true;
}

/// The place of a position in `kLineup`, or -1 for any other text. Told letter by letter: a
/// look through the pool of a long career asks it of tens of thousands of players.
constexpr int LineupPlace(std::string_view position) {
    if (position.size() == 1) return position[0] == 'C' ? 0 : -1;
    if (position.size() != 2) return -1;
    const char second = position[1];
    switch (position[0]) {
        case '1':
        case '2':
        case '3':
            return second == 'B' ? position[0] - '0' : -1;
        case 'S':
            return second == 'S' ? 4 : -1;
        case 'L':
            return second == 'F' ? 5 : -1;
        case 'C':
            return second == 'F' ? 6 : -1;
        case 'R':
            return second == 'F' ? 7 : -1;
        case 'D':
            return second == 'H' ? 8 : -1;
        default:
            return -1;
    }
}
static_assert(FindsEachInItsPlace(kLineup, LineupPlace) && LineupPlace("P") < 0 &&
              LineupPlace("SP") < 0 && LineupPlace("1b") < 0);

/// The place of a position in `kPitching`, or -1 for any other text; told letter by letter, as
/// `LineupPlace` is.
constexpr int PitchingPlace(std::string_view position) {
    if (position.size() != 2 || position[1] != 'P') return -1;
    switch (position[0]) {
        case 'S':
            return 0;
        case 'R':
            return 1;
        case 'C':
            return 2;
        default:
            return -1;
    }
}
static_assert(FindsEachInItsPlace(kPitching, PitchingPlace) && PitchingPlace("P") < 0 &&
              PitchingPlace("SS") < 0 && PitchingPlace("sp") < 0);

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
