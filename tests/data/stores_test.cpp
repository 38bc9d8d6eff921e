/*
 * Checks the stores that keep tactics and lineups for each club, and the language setting. Get and
 * GetLineup hand out live objects that callers change directly, whereas Set and SaveLineup also
 * report that the game state has changed. CaptureAll and RestoreAll are the way in and out for
 * saved games.
 */
#include <gtest/gtest.h>

#include "core/stored_settings.h"
#include "data/game_state_changes.h"
#include "data/localization.h"
#include "data/team_lineups.h"
#include "data/team_tactics.h"
#include "tests/data/support/league_fixture.h"

using ClubStores = LeagueTest;

TEST_F(ClubStores, TacticsAreLiveButCapturedAsCopies) {
    TeamTacticsData& live = TeamTacticsStore::Get(7);
    // Ninety-two more clubs make the store grow; the reference to club 7 must stay valid through
    // it.
    for (int teamId = 8; teamId < 100; ++teamId) TeamTacticsStore::Get(teamId);
    live.stealFrequency = 80;
    // Neither reading nor writing through the reference counts as a change to the game state.
    EXPECT_FALSE(GameSaveService::TakeGameStateChanged());

    const auto captured = TeamTacticsStore::CaptureAll();
    TeamTacticsStore::Set(7, {});
    EXPECT_TRUE(GameSaveService::TakeGameStateChanged());
    EXPECT_EQ(captured.front().tactics.stealFrequency, 80);

    // Restoring replaces everything held before. Club 0 is dropped, and of two entries for club 3
    // the later one wins.
    TeamTacticsStore::RestoreAll({{0, {}}, {3, {.buntFrequency = 10}}, {3, {.buntFrequency = 20}}});
    EXPECT_EQ(TeamTacticsStore::CaptureAll().size(), 1u);
    EXPECT_EQ(TeamTacticsStore::Get(3).buntFrequency, 20);
}

TEST_F(ClubStores, RestoredTacticsAreHeldToTheirRanges) {
    TeamTacticsStore::RestoreAll({{3,
                                   {.attackMentality = static_cast<AttackMentality>(99),
                                    .stealFrequency = 101,
                                    .infieldDepth = static_cast<InfieldDepth>(-1)}}});
    // Values outside a range move to its nearer end: 99 to the boldest mentality, 101 to 100, and
    // -1 to the first depth.
    EXPECT_EQ(TeamTacticsStore::Get(3),
              (TeamTacticsData{.attackMentality = AttackMentality::VeryAggressive,
                               .stealFrequency = 100,
                               .infieldDepth = InfieldDepth::In}));
}

TEST_F(ClubStores, AClubHasOneLineupAndAnOrderOneBatter) {
    TeamLineupManager& store = TeamLineupManager::Instance();
    store.GetLineup(5)->SetBatter(3, 11, "C");
    // The same place in the order is filled again, so player 12 replaces 11 and is not added
    // beside him.
    store.GetLineup(5)->SetBatter(3, 12, "DH");
    ASSERT_EQ(store.GetLineup(5)->batters.size(), 1u);
    EXPECT_EQ(store.GetLineup(5)->batters[0].playerId, 12);

    const auto replacement = MakeRef(TeamLineupData{.teamId = 5});
    store.SaveLineup(replacement);
    EXPECT_TRUE(GameSaveService::TakeGameStateChanged());
    EXPECT_EQ(store.CaptureAll(), RefList<TeamLineupData>{replacement});
}

TEST(Localization, OnlyExactLabelsAreTranslatedAndOnlyInEnglish) {
    StoredSettings::SetInt(GameLocalization::kLanguageKey, 2);
    EXPECT_EQ(T("선수단"), "선수단");
    EXPECT_EQ(GameLocalization::FormatRecord(10, 2, 5), "10승 2무 5패");

    int changes = 0;
    const int handler = GameLocalization::AddLanguageChangedHandler([&] { ++changes; });
    GameLocalization::SetLanguage(GameLocalization::Language::English);
    // Setting the language it already has must not call the handler again, hence a single change.
    GameLocalization::SetLanguage(GameLocalization::Language::English);
    // The handler refers to a local variable, so it has to be gone before the test ends.
    GameLocalization::RemoveLanguageChangedHandler(handler);
    EXPECT_EQ(changes, 1);

    // Reading the settings back shows that the choice was stored and not merely held in memory.
    StoredSettings::Reload();
    EXPECT_EQ(T("선수단"), "Squad");
    // One trailing space is enough to miss the label, and the text is returned as given.
    EXPECT_EQ(T("선수단 "), "선수단 ");
    EXPECT_EQ(GameLocalization::FormatRecord(10, 2, 5), "10W 2D 5L");
}
