/*
 * Picks the golden glove nominees and winners of a season and keeps them in the saved state.
 * PrepareGoldenGloveAwards takes the entrants of the running season, ranks them for each category
 * and stores one finished record with its two dates. Career counts and streaks are read from the
 * seasons stored before, so the new record must be added only after all its categories are
 * decided.
 */
#include "career/awards/golden_glove.h"

#include "career/awards/award_field.h"
#include "career/awards/award_scores.h"
#include "core/lists.h"
#include "data/records/positions.h"
#include "season/season_state.h"

#include <array>
#include <string_view>
#include <tuple>

namespace SeasonSimulationStore {
namespace {

// Which positions compete together, how many of the best are nominated, and how many of those win.
// A rule that names only positions gets five nominees and one winner.
struct CategoryRule {
    std::array<std::string_view, 3> positions;
    int nominees = 5;
    int winners = 1;
};

/// In the order of `kGoldenGloveCategories`.
constexpr std::array<CategoryRule, kGoldenGloveCategories.size()> kCategoryRules = {{
    {Positions::kPitching},
    {{Positions::kCatcher}},
    {{Positions::kFirstBase}},
    {{Positions::kSecondBase}},
    {{Positions::kThirdBase}},
    {{Positions::kShortstop}},
    {{Positions::kLeftField, Positions::kCenterField, Positions::kRightField}, 12, 3},
    {{Positions::kDesignatedHitter}},
}};

bool GoldenGloveEligible(const AwardEntrant& entrant) {
    const PlayerSeasonRecord& record = *entrant.record;
    if (entrant.player->IsPitcher()) {
        // Any one of the four marks is enough; 432 outs are 144 innings.
        return record.outsPitched >= 432 || record.wins >= 10 || record.saves >= 30 ||
               record.holds >= 30;
    }
    return record.games >= 72 && record.PlateAppearances() >= 180;
}

bool GoldenGloveMinimumFallback(const AwardEntrant& entrant) {
    const PlayerSeasonRecord& record = *entrant.record;
    if (entrant.player->IsPitcher()) return record.outsPitched >= 90;
    return record.games >= 30 && record.PlateAppearances() >= 80;
}

/// The category's contenders, best first. The bar is lowered until somebody clears it.
std::vector<AwardEntrant> RankCategory(const std::vector<AwardEntrant>& entrants,
                                       const CategoryRule& rule) {
    const auto pool = Filter(entrants, [&rule](const AwardEntrant& entrant) {
        // Rules with fewer than three positions leave blank entries in the array, which a player
        // without a position would otherwise match.
        return !entrant.player->position.empty() &&
               Contains(rule.positions, entrant.player->position);
    });
    auto eligible = Filter(pool, GoldenGloveEligible);
    // Each lower bar is tried only when the one before left nobody. A single eligible player
    // therefore stands alone, and the field is not filled up with weaker ones.
    if (eligible.empty()) eligible = Filter(pool, GoldenGloveMinimumFallback);
    if (eligible.empty()) eligible = pool;
    return SortedBy(eligible, [](const AwardEntrant& entrant) {
        const PlayerData& player = *entrant.player;
        // Equal scores are settled by the higher overall rating and then by the lower id, so the
        // order does not depend on that of the entrants.
        return std::tuple(Descending(GoldenGloveSelectionScore(player, *entrant.record)),
                          Descending(player.GetCurrentOverallRating()), player.id);
    });
}

int GlovesWon(const GoldenGloveSeasonRecord& season, int playerId) {
    return Sum(season.categories, [playerId](const GoldenGloveCategoryRecord& category) {
        return CountIf(category.winners,
                       [playerId](const auto& winner) { return winner.playerId == playerId; });
    });
}

int PriorGoldenGloveCount(int playerId) {
    // The season being decided is not stored yet, so WinnerRecord adds 1 for the new glove.
    return Sum(State().goldenGloveSeasons,
               [playerId](const auto& season) { return GlovesWon(*season, playerId); });
}

int PriorGoldenGloveStreak(int playerId, int year) {
    for (int streak = 0;; ++streak) {
        // Walks back from the year before. For 2025, gloves in 2024 and 2023 but none in 2022 give
        // 2. A year without a stored season ends the streak as well.
        const Ref<GoldenGloveSeasonRecord> season = GoldenGloveSeason(year - 1 - streak);
        if (!season || GlovesWon(*season, playerId) == 0) return streak;
    }
}

GoldenGloveWinnerRecord WinnerRecord(const AwardEntrant& entrant, int year) {
    const PlayerData& player = *entrant.player;
    return {
        .playerId = player.id,
        .teamId = player.team_id,
        .playerName = player.name,
        .position = player.position,
        .selectionScore = GoldenGloveSelectionScore(player, *entrant.record),
        .careerAwardCount = PriorGoldenGloveCount(player.id) + 1,
        .consecutiveAwardCount = PriorGoldenGloveStreak(player.id, year) + 1,
    };
}

GoldenGloveCategoryRecord DecideCategory(int index, const std::vector<AwardEntrant>& entrants,
                                         int year) {
    const CategoryRule& rule = kCategoryRules[index];
    GoldenGloveCategoryRecord category{.category = std::string(kGoldenGloveCategories[index])};
    // Nominees arrive best first, so the winners are simply the first ones: 3 of up to 12 in the
    // outfield, 1 of up to 5 elsewhere. With fewer contenders, both lists are shorter.
    for (const AwardEntrant& nominee : Take(RankCategory(entrants, rule), rule.nominees)) {
        category.nomineePlayerIds.push_back(nominee.player->id);
        category.nomineePlayerNames.push_back(nominee.player->name);
        if (Count(category.winners) < rule.winners)
            category.winners.push_back(WinnerRecord(nominee, year));
    }
    return category;
}

}  // namespace

void PrepareGoldenGloveAwards(int year, DateTime seasonEndDate) {
    // A season that is already decided stays as it is, so repeated calls add no second record.
    if (GoldenGloveSeason(year)) return;
    const std::vector<AwardEntrant> entrants = RunningSeasonEntrants();
    // Nothing is stored without entrants, which leaves a later call free to decide the year.
    if (entrants.empty()) return;

    const DateTime nomineesDay = AnnouncementDay(DateTime(year, 12, 1), seasonEndDate);
    const DateTime usualCeremony(year, 12, 10);
    // The ceremony must follow the nominations. A season ending on December 5 puts nominees on the
    // 6th and keeps the ceremony on the 10th; one ending on December 12 moves them to the 13th and
    // the 22nd.
    const DateTime ceremonyDay =
        usualCeremony > nomineesDay ? usualCeremony : nomineesDay.AddDays(9);

    GoldenGloveSeasonRecord season{
        .year = year, .nomineesDateKey = nomineesDay.Key(), .ceremonyDateKey = ceremonyDay.Key()};
    for (int index = 0; index < Count(kCategoryRules); ++index) {
        season.categories.push_back(DecideCategory(index, entrants, year));
    }
    State().goldenGloveSeasons.push_back(MakeRef(std::move(season)));
}

Ref<GoldenGloveSeasonRecord> GoldenGloveSeason(int year) {
    return FirstWhere(State().goldenGloveSeasons,
                      [year](const auto& season) { return season->year == year; });
}

RefList<GoldenGloveSeasonRecord> GoldenGloveHistory() {
    return SortedByDescending(State().goldenGloveSeasons, &GoldenGloveSeasonRecord::year);
}

}  // namespace SeasonSimulationStore
