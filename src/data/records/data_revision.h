#pragma once

#include <cstdint>

/// Numbers that only ever grow. A cache notes one when it is built and is stale once it differs.
/// None is ever 0, so a cache may start with that.
namespace DataRevision {

namespace detail {
inline std::uint64_t loads = 1;
inline std::uint64_t rosters = 1;
inline const void* lastClubChange = nullptr;
}  // namespace detail

/// Moves when a list of league records is replaced whole: a reload or a loaded career.
inline std::uint64_t Loads() {
    return detail::loads;
}

/// Moves with every load, and whenever a record joins or leaves a list or changes club.
/// Ratings, positions and roster levels do not move it.
inline std::uint64_t Rosters() {
    return detail::rosters;
}

inline void NoteRosterChange() {
    ++detail::rosters;
    detail::lastClubChange = nullptr;
}

/// The same for a change of the club that `club` holds.
inline void NoteClubChange(const void* club) {
    NoteRosterChange();
    detail::lastClubChange = club;
}

/// Whether the latest move of `Rosters()` was a change of the club that `club` holds.
inline bool WasLastChangeOf(const void* club) {
    return club != nullptr && detail::lastClubChange == club;
}

inline void NoteLoad() {
    ++detail::loads;
    NoteRosterChange();
}

}  // namespace DataRevision
