#include "office/news/news_time.h"

#include <algorithm>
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
    // The seed ends in the hour laid out as "yyyyMMddHH", hashed in parts: a long career's
    // archive has thousands of such articles to look at after each load.
    const char hour[] = {static_cast<char>('0' + moment.Hour() / 10),
                         static_cast<char>('0' + moment.Hour() % 10)};
    const int minute =
        MinuteOfHash(StableHash({seed, moment.Key(), std::string_view(hour, sizeof hour)}));
    const DateTime natural = moment.At(moment.Hour(), minute);
    const DateTime now = SeasonSimulationStore::CurrentDate();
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
