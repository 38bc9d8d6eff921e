/*
 * Holds the colours that the lobby's widgets and pages share, as compile-time constants that can
 * also serve as default arguments. Backgrounds, inks, action fills and table shades are kept apart
 * by use, so some values occur more than once. RowShade picks between the two table shades.
 */
#pragma once

#include "core/color.h"

/// The lobby's named colours.
namespace palette {

inline constexpr Color kSky = Color::Bytes(6, 11, 9);
inline constexpr Color kPage = Color::Bytes(9, 16, 13);
// The fourth byte is opacity: 235 of 255 lets about 8 percent of what lies behind show through.
inline constexpr Color kGlass = Color::Bytes(15, 27, 23, 235);
inline constexpr Color kGlassStrong = Color::Bytes(18, 32, 27, 245);
inline constexpr Color kSoft = Color::Bytes(26, 45, 38, 235);
inline constexpr Color kBorder = Color::Bytes(116, 158, 136, 44);

// The default ink of Bold and Plain, and the light answer of ContrastingTextColor, whose dark one
// is kOnAccent.
inline constexpr Color kInk = Color::Bytes(236, 246, 240);
inline constexpr Color kMuted = Color::Bytes(140, 163, 152);
inline constexpr Color kAccent = Color::Bytes(74, 227, 142);
inline constexpr Color kGood = Color::Bytes(61, 219, 133);
inline constexpr Color kGold = Color::Bytes(238, 194, 75);
inline constexpr Color kWarningRed = Color::Bytes(214, 81, 66);
inline constexpr Color kOnAccent = Color::Bytes(8, 18, 14);

inline constexpr Color kActionGreen = Color::Bytes(38, 159, 96, 245);
inline constexpr Color kActionGrey = Color::Bytes(52, 66, 60, 245);
inline constexpr Color kActionRed = Color::Bytes(178, 67, 61, 245);

// Equal to kGlass but a constant of its own, so changing one leaves the other alone.
inline constexpr Color kHomeCardGlass = Color::Bytes(15, 27, 23, 235);
inline constexpr Color kHomeCardBorder = Color::Bytes(83, 124, 101, 50);
inline constexpr Color kHomeRowA = Color::Bytes(8, 22, 19, 226);
inline constexpr Color kHomeRowB = Color::Bytes(12, 29, 25, 226);
inline constexpr Color kHomeHeader = Color::Bytes(4, 14, 12, 204);
inline constexpr Color kHomeSelected = Color::Bytes(47, 111, 78, 248);
inline constexpr Color kHomeCalendarButton = Color::Bytes(36, 86, 72, 210);
inline constexpr Color kHomeLoss = Color::Bytes(208, 62, 66);
// An alias that follows kOnAccent, which must therefore be declared above it.
inline constexpr Color kHomeTodayInk = kOnAccent;

inline constexpr Color kNavSelectedFill = Color::Bytes(23, 54, 43, 250);
inline constexpr Color kNavSelectedEdge = Color::Bytes(97, 230, 145, 110);
inline constexpr Color kDeclineResponseColor = Color::Bytes(126, 48, 52, 245);
inline constexpr Color kResponseAccentColor = Color::Bytes(232, 156, 58);
inline constexpr Color kUnreadDot = Color::Bytes(235, 58, 64);
inline constexpr Color kScoutRowGold = kGold;
inline constexpr Color kSearchBoxFill = Color::Bytes(10, 20, 17, 240);
inline constexpr Color kSearchDropdownFill = Color::Bytes(13, 26, 22, 252);

/// The alternating shade of a list's rows.
constexpr Color RowShade(int index) {
    return index % 2 == 0 ? kHomeRowA : kHomeRowB;
}

}  // namespace palette
