/*
 * Checks the making of draft prospects, from the random numbers up to the published class. A
 * prospect is built from a year and an index alone, so the tests can create any number of them
 * without a season and compare averages. Publishing a class stores it in the season state and
 * files its reports, and that must happen once a year.
 */
#include "career/draft/prospects/prospect_pool.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "career/draft/draft_reports.h"
#include "career/draft/draft_state.h"
#include "career/draft/prospects/draft_random.h"
#include "career/draft/prospects/prospect_profile.h"
#include "core/lists.h"
#include "core/text.h"
#include "season/calendar/season_calendar.h"
#include "season/season_state.h"
#include "tests/season/support/bare_season.h"

#include <gtest/gtest.h>

namespace SeasonSimulationStore {
namespace {

using ProspectPoolTest = BareSeasonTest;

// Fixes the generator's output. A change to it would give other prospects for the same year and
// index.
TEST(DraftRandomTest, GivesTheKnownSequence) {
    DraftRandom rng(74984323);
    EXPECT_EQ(rng.NextRaw(), 491296360);
    EXPECT_EQ(rng.NextRaw(), 457224794);
    EXPECT_EQ(rng.NextRaw(), 41048409);
    EXPECT_EQ(DraftRandom(0).NextRaw(), 1559595546);
}

TEST_F(ProspectPoolTest, FillsEachProjectedRoundAndIsPublishedOnce) {
    GenerateDraftPool(2026, DraftPoolDate(2026));
    // The second call must add neither prospects nor reports, as the counts below show.
    GenerateDraftPool(2026, DraftPoolDate(2026));

    const RefList<DraftProspectRecord>& pool = State().draftProspects;
    ASSERT_EQ(Count(pool), 100);
    // The id is the year times 1000 plus a number from 1: 2026 * 1000 + 1.
    EXPECT_EQ(pool.front()->player->id, 2026001);
    EXPECT_EQ(pool.front()->player->age, 18);
    EXPECT_EQ(pool.front()->source, "고교");
    EXPECT_EQ(pool[20]->player->position, "DH");
    EXPECT_EQ(pool[21]->player->position, "SP");
    for (int round = 1; round <= 7; ++round) {
        const auto inRound = [round](const auto& each) { return each->projectedRound == round; };
        // Six rounds of 10 and the last of 40 make the 100. With 70 picks to be made, 30 prospects
        // remain undrafted.
        EXPECT_EQ(CountIf(pool, inRound), round < 7 ? 10 : 40);
    }
    EXPECT_EQ(Count(State().draftReports), 5);
}

TEST_F(ProspectPoolTest, TheAnnouncementNamesTheRealDraftDay) {
    GenerateDraftPool(2026, DraftPoolDate(2026));
    const DraftReportRecord& article = *State().draftReports.front();
    EXPECT_EQ(article.title, "신인 드래프트 후보 100명 공개");
    // The article appears on 10 September, a week before the meeting on the 17th that its text
    // names.
    EXPECT_EQ(article.dateKey, "20260910");
    EXPECT_TRUE(ContainsText(article.body, "9월 17일 지명 회의"));
}

TEST(ProspectTest, EveryProspectIsAWholePlayerAndAlwaysTheSame) {
    // Goes far past the 100 of a published class, so that rare combinations turn up too.
    for (int index = 0; index < 690; ++index) {
        SCOPED_TRACE(index);
        const Ref<DraftProspectRecord> prospect = CreateDraftProspect(2031, index);
        const PlayerData& player = *prospect->player;
        // Built a second time from the same year and index, the player must have the same ratings.
        EXPECT_EQ(player.stats, CreateDraftProspect(2031, index)->player->stats);
        for (const PlayerAttribute& attribute : kPlayerAttributes) {
            EXPECT_GE(player.stats.*attribute.field, 20) << attribute.key;
        }
        // Counts characters, not bytes: a name of three Hangul syllables takes nine bytes in
        // UTF-8.
        EXPECT_EQ(TextLength(player.name), 3);
        EXPECT_EQ(Count(player.traits), 3);
        EXPECT_EQ(player.primary_ovr, player.IsPitcher() ? player.pitcher_ovr : player.batter_ovr);
        EXPECT_EQ(player.pitch_types.front(), player.IsPitcher() ? "직구" : "없음");
        EXPECT_EQ(player.fastball > 0, player.IsPitcher());
        // Reads as "if he is a catcher, his catching is at least 52".
        EXPECT_TRUE(player.position != "C" || player.stats.catching >= 52);
    }
}

TEST(ProspectTest, RelieversThrowHarderThanStartersAndClosersHardestOfAll) {
    std::map<std::string, std::pair<int, int>> stuffByRole;
    for (int index = 0; index < 2000; ++index) {
        const Ref<DraftProspectRecord> prospect = CreateDraftProspect(2031, index);
        const PlayerData& player = *prospect->player;
        if (!player.IsPitcher()) continue;
        // A role seen for the first time starts at a sum and count of 0. An entry exists once a
        // pitcher has been added to it, so the mean never divides by 0.
        auto& [sum, count] = stuffByRole[player.position];
        sum += player.stats.stuff;
        ++count;
    }
    const auto mean = [&](const char* role) {
        // Throws if no pitcher of that role was made, which fails the test instead of comparing an
        // empty mean.
        const auto [sum, count] = stuffByRole.at(role);
        return static_cast<float>(sum) / static_cast<float>(count);
    };
    EXPECT_GT(mean("RP"), mean("SP") + 4.0f);
    EXPECT_GT(mean("CP"), mean("RP") + 2.0f);
}

TEST(ProspectTest, EvenTheBestBattersOfAClassBuntAsTheLeaguesOwnFirstTeamersDo) {
    std::vector<std::pair<int, int>> hitters;  // overall, bunt
    for (int index = 0; index < 2000; ++index) {
        const Ref<DraftProspectRecord> prospect = CreateDraftProspect(2031, index);
        const PlayerData& player = *prospect->player;
        if (!player.IsPitcher()) hitters.emplace_back(player.batter_ovr, player.stats.bunt);
    }
    // Pairs compare by their first member, so the best overall comes first and bunting decides
    // between equals.
    std::ranges::sort(hitters, std::greater{});
    const auto meanBunt = [](auto first, auto last) {
        float sum = 0.0f;
        for (auto it = first; it != last; ++it) sum += static_cast<float>(it->second);
        return sum / static_cast<float>(last - first);
    };
    // The quarter is cut by whole-number division: 1001 hitters would give the first 250.
    const auto bestQuarter = hitters.begin() + static_cast<std::ptrdiff_t>(hitters.size() / 4);
    EXPECT_LE(meanBunt(hitters.begin(), bestQuarter), 42.0f);
    // The lower bound covers the whole class, so bunting cannot be brought under 42 by making
    // everyone poor at it.
    EXPECT_GE(meanBunt(hitters.begin(), hitters.end()), 28.0f);
}

}  // namespace
}  // namespace SeasonSimulationStore
