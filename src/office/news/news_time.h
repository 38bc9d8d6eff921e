#pragma once

#include <string_view>

#include "core/date_time.h"

/// When articles appear. The minutes come from a hash, so a day always reads the same.
namespace FreshLobbyRuntime {

/// A moment of that day, 3 to 57 minutes past the preferred hour (which is kept within 6 to 23).
DateTime NaturalNewsTime(DateTime date, std::string_view seed, int preferredHour);

/// Moves a round minute to a natural one, unless that would hide an article that is already out.
DateTime NaturalizeNewsMinute(DateTime moment, std::string_view seed);

/// The moment, or the season clock's time if that is earlier.
DateTime NewsTimeNotInFuture(DateTime moment);

/// The key's day at midnight; the season clock's time for a bad key.
DateTime ParseDateKey(std::string_view dateKey);

/// That time of the key's day, or of today for a bad key.
DateTime ParseNewsDate(std::string_view dateKey, int hour, int minute);

}  // namespace FreshLobbyRuntime
