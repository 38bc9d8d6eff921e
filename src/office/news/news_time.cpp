/*
 * Gives articles their times. A seed is hashed to a minute, so the same article gets the same
 * minute on every call with nothing stored. The season clock then limits what may move, and stands
 * in for a date key that cannot be read.
 */
#include "office/news/news_time.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <string>

#include "core/hash.h"
#include "core/numbers.h"
#include "season/clock.h"

namespace FreshLobbyRuntime {
namespace {

int MinuteOfHash(int hash) {
    return 3 + HashIndex(hash, 55);
}

int NaturalMinute(std::string_view seed) {
    return MinuteOfHash(StableHash(seed));
}

}  // namespace

DateTime NaturalNewsTime(DateTime date, std::string_view seed, int preferredHour) {
    return date.At(Clamp(preferredHour, 6, 23), NaturalMinute(seed));
}

DateTime NaturalizeNewsMinute(DateTime moment, std::string_view seed) {
    if (moment.Minute() % 10 != 0) return moment;
    // The seed ends in the hour laid out as "yyyyMMddHH", written out in place: a long career's
    // archive has thousands of such articles to look at after each load.
    char stamp[10];
    // 18h on 9 April 2031 becomes 2031040918; the loop peels digits off the right, so it fills the
    // stamp back to front.
    std::int64_t digits =
        (moment.Year() * 10'000LL + moment.Month() * 100 + moment.Day()) * 100 + moment.Hour();
    for (char& digit : std::views::reverse(stamp)) {
        digit = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    // Only the hour enters the seed, so a result of 20 past hashes to 20 again and a repeated call
    // changes nothing.
    const int minute = MinuteOfHash(StableHash({seed, std::string_view(stamp, sizeof stamp)}));
    const DateTime natural = moment.At(moment.Hour(), minute);
    const DateTime now = SeasonSimulationStore::CurrentDate();
    // At 18:05, an article of 18:00 whose natural minute is 40 stays at 18:00.
    return moment > now || natural <= now ? natural : moment;
}

DateTime NewsTimeNotInFuture(DateTime moment) {
    return std::min(moment, SeasonSimulationStore::CurrentDate());
}

DateTime ParseDateKey(std::string_view dateKey) {
    return DateTime::ParseKey(dateKey).value_or(SeasonSimulationStore::CurrentDate());
}

DateTime ParseNewsDate(std::string_view dateKey, int hour, int minute) {
    const DateTime day = ParseDateKey(dateKey);
    return (day == DateTime::Min() ? SeasonSimulationStore::Today() : day).At(hour, minute);
}

}  // namespace FreshLobbyRuntime
