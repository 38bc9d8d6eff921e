#pragma once

/// The scouts' types of prospect, as they are saved.
namespace DraftArchetypes {

inline constexpr char kStrikeoutPitcher[] = "탈삼진형";
inline constexpr char kControlPitcher[] = "제구형";
inline constexpr char kFutureStarter[] = "선발 성장형";
inline constexpr char kReadyReliever[] = "불펜 즉전 후보";
inline constexpr char kSlugger[] = "장타형";
inline constexpr char kOnBaseHitter[] = "출루형";
inline constexpr char kDefender[] = "수비형";
inline constexpr char kRunner[] = "주루형";
inline constexpr char kAllRounder[] = "균형형";

}  // namespace DraftArchetypes
