/*
 * Gathers the figures and texts of the card from the live game and from the season's store. The
 * score and names come from the game itself, while the record, the injuries and the winning streak
 * are looked up by date or season. The game must therefore be recorded first, or the MVP texts
 * stay empty and the streak misses today's win.
 */
#include "match/live/result_card.h"

#include "match/live/live_game.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/health/availability.h"
#include "season/health/injury_names.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <vector>

namespace {

void FillInMvp(GameResultCard& card, const LiveGame& game) {
    // An id of 0 or below stands for no MVP.
    if (!card.record || card.record->mvpPlayerId <= 0) {
        return;
    }
    card.mvpSummary = card.record->mvpSummary;
    const PlayerRef mvp = game.GamePlayerById(card.record->mvpPlayerId);
    // When the id matches nobody in the game, the summary is kept and a general label replaces the
    // name.
    if (!mvp) {
        card.mvpName = "MVP";
        return;
    }
    card.mvpName = mvp->name;
    // The position alone is the fallback; the loop adds the club's name if his team id matches one
    // of the two.
    card.mvpMeta = mvp->position;
    for (const LiveClub* club : {&game.home, &game.away}) {
        if (mvp->team_id == club->teamId) {
            card.mvpMeta = fmt::format("{} · {}", mvp->position, club->name);
        }
    }
}

std::string GameResultInjuryText(const LiveGame& game) {
    std::vector<std::string> entries;
    for (const LiveClub* club : {&game.home, &game.away}) {
        for (const PlayerRef& player : club->players) {
            const auto injury = SeasonSimulationStore::GetActiveInjury(player->id);
            // An injury from an earlier day can still be active, so the start date picks out those
            // that began today.
            if (injury && injury->startDateKey == SeasonSimulationStore::TodayKey()) {
                entries.push_back(
                    fmt::format("{}({}, {}일)", player->name,
                                SeasonSimulationStore::LocalizedInjuryName(injury->injuryName),
                                injury->daysOut));
            }
        }
    }
    return entries.empty() ? "없음" : fmt::format("{}", fmt::join(entries, ", "));
}

std::string GameResultStreakText(const LiveGame& game) {
    if (game.board.homeScore == game.board.awayScore) {
        return {};
    }
    const int winnerId = game.Club(game.board.homeScore > game.board.awayScore).teamId;
    const auto results = SeasonSimulationStore::TeamGameResultsForSeason(
        winnerId, SeasonSimulationStore::CurrentSeasonYear());
    // Searches back from the end, which relies on the results running from oldest to newest. A
    // draw counts as not won and ends the streak.
    const auto lastNotWon =
        std::find_if(results.rbegin(), results.rend(), [&](const Ref<GameResultRecord>& result) {
            return result->homeTeamId == winnerId ? result->homeScore <= result->awayScore
                                                  : result->awayScore <= result->homeScore;
        });
    // The distance from the newest game to the last one not won: win, loss, win, win gives 2. If
    // every game was won, rend() makes it the count of them all.
    const auto streak = lastNotWon - results.rbegin();
    return streak >= 2 ? fmt::format("{}연승", streak) : "";
}

}  // namespace

GameResultCard BuildGameResultCard(const LiveGame& game) {
    GameResultCard card{
        .homeTeamId = game.home.teamId,
        .awayTeamId = game.away.teamId,
        .homeName = game.home.name,
        .awayName = game.away.name,
        .homeScore = game.board.homeScore,
        .awayScore = game.board.awayScore,
        .injuryText = GameResultInjuryText(game),
        .streakText = GameResultStreakText(game),
        .record = SeasonSimulationStore::GetGameResult(game.home.teamId, game.away.teamId,
                                                       SeasonSimulationStore::CurrentDate()),
    };
    // Comes after the card is built because it reads card.record.
    FillInMvp(card, game);
    return card;
}
