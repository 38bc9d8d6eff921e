/*
 * Builds each year's season once and answers questions about its pairings from the stored copy.
 */
#include "data/schedule/schedule_rule.h"

#include <algorithm>

GamePairing ScheduledSeason::PairingOf(int teamId, int gameIndex, int teamCount) const {
    for (const GamePairing& game :
         days[std::clamp(gameIndex, 0, static_cast<int>(days.size()) - 1)]) {
        if (game.Includes(teamId)) {
            return game;
        }
    }
    // The last club wraps round to the first: of 10 clubs, club 10 is put at home to 10 % 10 + 1 =
    // 1.
    const int home = std::clamp(teamId, 1, teamCount);
    return {home, home % teamCount + 1};
}

const ScheduledSeason& ILeagueScheduleRule::GetSeason(int year) {
    auto season = seasons_.find(year);
    if (season == seasons_.end()) {
        // If the build throws, nothing is stored and the next call tries again.
        season = seasons_.emplace(year, BuildSeason(year)).first;
    }
    return season->second;
}

PairTable ILeagueScheduleRule::OpponentCounts(int year) {
    PairTable counts(TeamCount());
    for (const GameDay& day : GetSeason(year).days) {
        for (const GamePairing& game : day) {
            ++counts[{game.homeTeamId, game.awayTeamId}];
        }
    }
    return counts;
}
