/*
 * Checks the two steps that settle a player's name: Normalize spells Latin names in Korean, and
 * Diversify gives foreign players an invented one. Both change the player behind the reference, so
 * the tests read the result from the object they passed in.
 */
#include <gtest/gtest.h>

#include "data/names/player_names.h"
#include "tests/data/support/league_fixture.h"

namespace {

PlayerRef PlayerFrom(std::string_view nationality, std::string_view name = "홍길동") {
    PlayerRef player = MakePlayer(1, 1, "C");
    player->nationality = nationality;
    player->name = name;
    return player;
}

TEST(PlayerNames, LatinLettersAreTransliteratedAsFarAsTheTablesGo) {
    // Case and surplus spaces do not matter once a word is found in the tables, an unknown word
    // stays in Latin letters, and a name without Latin letters is left alone, spaces included.
    const std::pair<const char*, const char*> cases[] = {{" AARON ASHWORTH ", "에런 애시워스"},
                                                         {"marco   Vega", "마르코 베가"},
                                                         {"KEVIN Quux", "케빈 Quux"},
                                                         {" 김  한결", " 김  한결"}};
    for (const auto& [name, expected] : cases) {
        const PlayerRef player = PlayerFrom("KOR", name);
        PlayerNameKoreanizer::Normalize({player});
        EXPECT_EQ(player->name, expected);
    }
}

TEST(PlayerNames, KoreansKeepTheirNames) {
    for (const char* nationality : {" kor ", "대한민국", "한국", "South Korea"}) {
        const PlayerRef player = PlayerFrom(nationality);
        FictionalPlayerNameService::Diversify({player});
        EXPECT_EQ(player->name, "홍길동") << nationality;
    }
}

TEST(PlayerNames, ANameFollowsFromCountryAndIdAndIsGivenOnlyOnce) {
    const PlayerRef active = PlayerFrom("");
    const PlayerRef abroad = PlayerFrom("");
    FictionalPlayerNameService::Diversify({active}, {abroad});
    EXPECT_EQ(active->name, "숀 애덤스");  // 23 + 37 × 1 picks first name 60 and surname 0.
    // Both have id 1 and no country, so they would draw the same name; the second list has to
    // respect what the first was given.
    EXPECT_NE(abroad->name, active->name);
    EXPECT_NE(abroad->name, "홍길동");
}

TEST(PlayerNames, ABlockedNameIsNeverHandedOut) {
    // Enough ids to reach every combination of the American tables.
    for (int id = 0; id < 68 * 100; ++id) {
        // A fresh set for each id keeps earlier names from steering the draw.
        FictionalPlayerNameService::NameSet used;
        ASSERT_NE(FictionalPlayerNameService::BuildUniqueName("USA", id, used), "로건 웹");
    }
}

}  // namespace
