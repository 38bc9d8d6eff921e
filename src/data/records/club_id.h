#pragma once

#include "data/records/data_revision.h"

#include <fmt/format.h>

/// The club that employs a player or coach; 0 for none. It reads, compares, prints and saves as a
/// plain int, but assigning another club moves `DataRevision::Rosters()`, so no index of who is
/// where can go stale behind a transfer.
class ClubId {
public:
    ClubId() = default;
    ClubId(const ClubId&) = default;

    ClubId& operator=(int id) {
        if (id != id_) {
            id_ = id;
            DataRevision::NoteClubChange(this);
        }
        return *this;
    }
    ClubId& operator=(const ClubId& other) { return *this = other.id_; }

    operator int() const { return id_; }

    /// The plain number, for templates such as `std::max` that do not convert.
    int Value() const { return id_; }

private:
    int id_ = 0;
};

template <>
struct fmt::formatter<ClubId> : fmt::formatter<int> {};
