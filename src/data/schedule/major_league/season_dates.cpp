/*
 * Lays the rounds of series onto the calendar. The days between opening day and the last Sunday of
 * September that hold no game are shared out as gaps between rounds: one four-day break, and
 * single days elsewhere. The gaps are worked out first, and the dates then follow by walking
 * through rounds and gaps together.
 */
#include "data/schedule/major_league/season_dates.h"

#include "core/numbers.h"
#include "data/schedule/major_league/league_groups.h"

#include <algorithm>
#include <span>

namespace MajorLeague {
namespace {

constexpr int kBreakDays = 4;

struct BreakPosition {
    int afterRound = 0;
    int offDaysBefore = 0;
};

/// The first round that single off days can make end on the eve of the break.
BreakPosition FindBreakPosition(const MatchupRounds& rounds, int daysToBreak, int singleOffDays) {
    const int gapCount = static_cast<int>(rounds.size()) - 1;
    int gameDays = 0;
    for (int round = 0; round < gapCount; ++round) {
        gameDays += rounds[round].length;
        const int before = daysToBreak - gameDays;
        const int after = singleOffDays - before;
        // Each of the `round` earlier gaps and the `gapCount - round - 1` later ones can take one
        // off day. With 102 days to the break, 20 off days and the usual 52 rounds, round 26 is
        // the first to fit: 84 game days leave 18 off days before and 2 after.
        if (before >= 0 && before <= round && after >= 0 && after < gapCount - round) {
            return {round, before};
        }
    }
    return {gapCount / 2, singleOffDays / 2};
}

// Expects gaps that are all 0 and puts at most one day in each; a count beyond the number of slots
// is cut. Two days over 24 slots aim at places 8.33 and 16.67, hence slots 7 and 16. A taken slot
// passes the day to the next open one, or else to the last open one before it.
void DistributeSingleOffDays(std::span<int> gaps, int count) {
    const int slots = static_cast<int>(gaps.size());
    for (int offDay = 1; offDay <= std::min(count, slots); ++offDay) {
        const float evenPlace =
            static_cast<float>((slots + 1) * offDay) / static_cast<float>(count + 1);
        const int slot = std::clamp(RoundToInt(evenPlace) - 1, 0, slots - 1);
        if (const auto open = std::find(gaps.begin() + slot, gaps.end(), 0); open != gaps.end()) {
            *open = 1;
        } else {
            *std::find(gaps.rbegin(), gaps.rend(), 0) = 1;
        }
    }
}

/// The days without games after each round but the last.
std::vector<int> BuildBoundaryGaps(int year, const MatchupRounds& rounds) {
    const auto daysFromOpening = [year](CalendarDay day) {
        return static_cast<int>((day - OpeningDay(year)).count());
    };
    // The added 1 counts both opening day and the final Sunday.
    const int seasonDays =
        daysFromOpening(std::chrono::September / std::chrono::Sunday[std::chrono::last] / year) + 1;
    const int daysToBreak = daysFromOpening(std::chrono::July / std::chrono::Monday[2] / year);
    const int singleOffDays = std::max(seasonDays - kGamesPerTeam - kBreakDays, 0);
    const auto [afterRound, offDaysBefore] = FindBreakPosition(rounds, daysToBreak, singleOffDays);

    std::vector<int> gaps(rounds.size() - 1);
    DistributeSingleOffDays(std::span(gaps).first(afterRound), offDaysBefore);
    gaps[afterRound] = kBreakDays;
    DistributeSingleOffDays(std::span(gaps).subspan(afterRound + 1), singleOffDays - offDaysBefore);
    return gaps;
}

}  // namespace

CalendarDay OpeningDay(int year) {
    return std::chrono::March / std::chrono::Thursday[std::chrono::last] / year;
}

std::vector<CalendarDay> BuildGameDates(int year, const MatchupRounds& rounds) {
    const std::vector<int> gaps = BuildBoundaryGaps(year, rounds);
    std::vector<CalendarDay> dates;
    CalendarDay day = OpeningDay(year);
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        for (int game = 0; game < rounds[round].length; ++game) {
            dates.push_back(day);
            day += std::chrono::days{1};
        }
        if (round < gaps.size()) {
            day += std::chrono::days{gaps[round]};
        }
    }
    return dates;
}

}  // namespace MajorLeague
