#include "office/news/news_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/hash.h"
#include "core/numbers.h"
#include "season/clock.h"

namespace FreshLobbyRuntime {
namespace {

int NaturalMinute(std::string_view seed) {
    return 3 + HashIndex(StableHash(seed), 55);
}

}  // namespace

DateTime NaturalNewsTime(DateTime date, std::string_view seed, int preferredHour) {
    return date.At(Clamp(preferredHour, 6, 23), NaturalMinute(seed));
}

DateTime NaturalizeNewsMinute(DateTime moment, std::string_view seed) {
    if (moment.Minute() % 10 != 0) return moment;
    // The seed ends in the hour laid out as "yyyyMMddHH", written without the pattern reader: a
    // long career's archive has thousands of such articles to look at after each load.
    const int minute = NaturalMinute(fmt::format("{}{}{:02}", seed, moment.Key(), moment.Hour()));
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
