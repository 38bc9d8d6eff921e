/*
 * Decides who may compete for most valuable player and rookie of the year by fixed thresholds.
 * Playing time is judged on one season's record, whereas rookie status adds up the player's
 * archived earlier seasons and looks at his draft year or age. Innings are counted in outs
 * throughout, three to an inning.
 */
#include "career/awards/award_eligibility.h"

#include "career/awards/award_field.h"
#include "core/lists.h"
#include "season/competition/player_archive.h"
#include "season/list_index.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kRookieMaxPlateAppearances = 60;
constexpr int kRookieMaxOuts = 30 * 3;
constexpr int kRookieYearsAfterDraft = 5;
constexpr int kUndraftedRookieMaxAge = 23;

ListIndex<DraftPickRecord, &DraftPickRecord::playerId> picksByPlayer;

}  // namespace

bool MvpEligible(const PlayerData& player, const PlayerSeasonRecord& record) {
    if (!player.IsPitcher()) return record.games >= 80 && record.PlateAppearances() >= 300;
    // Starters need 18 games and 300 outs, which is 100 innings. A pitcher who misses that can
    // still qualify as a reliever, through 40 games with enough saves or holds.
    const bool starter = record.pitcherGames >= 18 && record.outsPitched >= 100 * 3;
    const bool reliever = record.pitcherGames >= 40 && (record.saves >= 15 || record.holds >= 20);
    return starter || reliever;
}

bool RookiePlayingTimeEligible(const PlayerData& player, const PlayerSeasonRecord& record) {
    if (player.IsPitcher()) return record.pitcherGames >= 10 && record.outsPitched >= 90;
    return record.games >= 30 && record.PlateAppearances() >= 90;
}

bool RookieEligible(const PlayerData& player, int year) {
    if (player.id <= 0) return false;
    int earlierSeasons = 0;
    int plateAppearances = 0;
    int outs = 0;
    for (const auto& season : ArchivedSeasonsOf(player.id)) {
        // The judged year itself does not use up rookie status, only those before it.
        if (season->year >= year) continue;
        ++earlierSeasons;
        plateAppearances += season->record.PlateAppearances();
        outs += season->record.outsPitched;
    }
    // The limits themselves still pass: 60 plate appearances or 90 outs are allowed, 61 or 91 are
    // not.
    if (plateAppearances > kRookieMaxPlateAppearances || outs > kRookieMaxOuts) return false;

    const auto firstPick =
        MinBy(picksByPlayer.All(State().draftPicks, player.id), &DraftPickRecord::year);
    // A player first drafted in 2020 can be a rookie up to 2025. With no pick, or only one after
    // the judged year, the age rule below decides.
    if (firstPick && firstPick->year <= year)
        return year - firstPick->year <= kRookieYearsAfterDraft;
    return player.age <= kUndraftedRookieMaxAge && earlierSeasons < 2;
}

bool IsRookieEligibleForSeason(int playerId, int year) {
    const PlayerRef player = FindActivePlayer(playerId);
    return player && RookieEligible(*player, year);
}

}  // namespace SeasonSimulationStore
