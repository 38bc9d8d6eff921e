/*
 * Checks the records themselves: ratings, contracts, positions, roster levels, and the lists that
 * find players by club. A player carries a fixed overall, primary_ovr, beside values worked out
 * from his abilities, and 0 there means that none was set. Many expected numbers are exact results
 * of a formula, so a changed weight or rounding rule shows up at once. Apart from the nationality
 * test, nothing here needs a loaded league.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/json.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/nationality.h"
#include "data/record_list.h"
#include "data/records/overalls.h"
#include "data/records/roster_levels.h"
#include "data/staff_ability.h"
#include "tests/data/support/league_fixture.h"

TEST(PlayerRatings, FixedOverallHoldsWhileTheLiveOneFollowsTraining) {
    const PlayerRef pitcher = MakePlayer(1, 1, "SP", 66);
    pitcher->age = 20;
    pitcher->primary_ovr = 74;
    pitcher->stats.stuff += 6;
    pitcher->stats.power = 0;
    EXPECT_EQ(pitcher->GetOverallRating(), 74.0f);
    // At 20 the ceiling lies 22 above the fixed overall: 74 gives 96, while 80 would give 102 and
    // is capped at 100.
    EXPECT_EQ(pitcher->GetDevelopmentCeiling(), 96.0f);
    pitcher->primary_ovr = 80;
    EXPECT_EQ(pitcher->GetDevelopmentCeiling(), 100.0f);

    pitcher->primary_ovr = 0;
    // Without a fixed overall the abilities count: eight shares of 66 and one of 72 make 600 / 9.
    // Power is 0 but does not enter a pitcher's rating.
    EXPECT_EQ(pitcher->GetOverallRating(), 600.0f / 9.0f);
    // Position codes are case-sensitive, so "sp" is rated as a batter: fifteen shares, of which
    // power adds 0 and the rest 66 each, giving 61.6. The raised stuff no longer counts.
    pitcher->position = "sp";
    EXPECT_EQ(pitcher->GetOverallRating(), 14 * 66 / 15.0f);
}

TEST(PlayerRatings, TheCurrentOverallStartsWhereHeWasCreatedAndFollowsHim) {
    for (const char* position : {"C", "SS", "DH", "LF", "SP"}) {
        SCOPED_TRACE(position);
        const PlayerRef player = MakePlayer(1, 1, position, 70);
        player->stats.power = 84;
        player->stats.speed = 51;
        const Overalls made = ComputeOveralls(*player);
        // The fixed overall is the rounded one, which is why the current overall may differ from
        // it by up to half a point.
        player->primary_ovr = RoundToInt(player->IsPitcher() ? made.pitcher : made.batter);
        player->age = 24;
        const float created = player->GetCurrentOverallRating();
        EXPECT_NEAR(created, static_cast<float>(player->primary_ovr), 0.5f);
        EXPECT_EQ(player->GetPotential(), std::min(created + 12.0f, 100.0f));

        // Age takes from what his role asks most; the overall he was made with stays, and the
        // current one follows each change.
        player->SetAbility(&PlayerStats::power, player->stats.power - 6);
        // Lowering both power and stuff makes the loop work for batters and pitchers alike, as
        // each loses something his role uses.
        player->SetAbility(&PlayerStats::stuff, player->stats.stuff - 6);
        EXPECT_LT(player->GetCurrentOverallRating(), created - 0.3f);
        EXPECT_EQ(player->GetCurrentOverallRating(), RoleOverall(*player));
        EXPECT_EQ(player->GetOverallRating(), static_cast<float>(player->primary_ovr));
    }
    // A copy works out its own, as a lineup's copy at another place must.
    const PlayerRef shortstop = MakePlayer(3, 1, "SS", 70);
    shortstop->primary_ovr = 70;
    shortstop->stats.defense = 90;
    // Reading the overall before copying matters: a value remembered for shortstop must not travel
    // to the copy at first base.
    const float atShort = shortstop->GetCurrentOverallRating();
    const PlayerRef atFirst = MakeRef(*shortstop);
    atFirst->position = "1B";
    EXPECT_NE(atFirst->GetCurrentOverallRating(), atShort);
    EXPECT_EQ(atFirst->GetCurrentOverallRating(), RoleOverall(*atFirst));
    *shortstop = *atFirst;
    // Assignment has to behave like copying. The shortstop's overall was read before, and that
    // earlier result must not survive the new contents.
    EXPECT_EQ(shortstop->GetCurrentOverallRating(), RoleOverall(*atFirst));
    const PlayerRef unmade = MakePlayer(2, 1, "RF", 61);
    unmade->primary_ovr = 0;
    EXPECT_EQ(unmade->GetCurrentOverallRating(), unmade->GetLiveOverallRating());
}

TEST(PlayerRatings, TheCeilingNarrowsFromTwentyFiveToHisCreatedOverallAtThirty) {
    const PlayerRef batter = MakePlayer(1, 1, "LF", 50);
    batter->primary_ovr = 70;
    // The margin over 70 is 22 up to age 24 and then shrinks by 4 a year: 18 at 25, 10 at 27, 2 at
    // 29. From 30 on it is negative, so at 34 the ceiling is 70 - 18 = 52.
    for (const auto& [age, ceiling] :
         {std::pair(18, 92.0f), std::pair(24, 92.0f), std::pair(25, 88.0f), std::pair(27, 80.0f),
          std::pair(29, 72.0f), std::pair(30, 68.0f), std::pair(34, 52.0f)}) {
        batter->age = age;
        EXPECT_EQ(batter->GetDevelopmentCeiling(), ceiling) << age;
    }
    // Without a created overall his live one is the base, and it too stops lifting him at 30.
    batter->primary_ovr = 0;
    batter->age = 30;
    EXPECT_LT(batter->GetDevelopmentCeiling(), batter->GetLiveOverallRating());
}

TEST(Contracts, RaisesCompoundAndRoundHalvesToEven) {
    const ContractTerms terms{.baseSalaryMillion = 1000, .annualRaisePercent = 5};
    // Years before the first count as the first, without a raise.
    EXPECT_EQ(terms.AnnualSalary(-3), 1000);
    // 1000 × 1.05 × 1.05 is 1102.5, which goes to the even 1102. Likewise 90 × 1.05 is 94.5 and
    // becomes 94.
    EXPECT_EQ(terms.AnnualSalary(2), 1102);
    EXPECT_EQ((ContractTerms{.baseSalaryMillion = 90, .annualRaisePercent = 5}.AnnualSalary(1)),
              94);
}

TEST(Contracts, OnlyTheFirstYearIsOwedWithoutAGuarantee) {
    ContractTerms terms = ContractTerms::FromLegacy(1000, 3);
    terms.signingBonusMillion = 200;
    // Three years at 1000 plus the bonus of 200; terms made from the legacy fields carry no raise.
    EXPECT_EQ(terms.TotalGuaranteedMillion(), 3200);
    terms.guaranteed = false;
    EXPECT_EQ(terms.TotalGuaranteedMillion(), 1200);
    terms.contractYears = 0;
    // The bonus is owed even when no contract year is left.
    EXPECT_EQ(terms.TotalGuaranteedMillion(), 200);
    // Negative salaries and years count as 0 and do not turn into a negative debt.
    EXPECT_EQ(ContractTerms::FromLegacy(-50, -2).TotalGuaranteedMillion(), 0);
}

TEST(PlayerRecords, ClubAndContractSurviveJson) {
    Result<PlayerData> player = Json::Read<PlayerData>(
        R"({"team_id":7,"salary_million_krw":120,"contract_years":3,"unknown":1})");
    ASSERT_TRUE(player);
    // Reading leaves the contract unset. EnsureContractTerms creates it from the flat salary
    // fields on first use.
    EXPECT_FALSE(player->contract);
    player->EnsureContractTerms().incentives.push_back({IncentiveType::ERA, 3.1f, 20});

    Result<PlayerData> copy = Json::Read<PlayerData>(Json::Write(*player));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->team_id, 7);
    EXPECT_EQ(copy->EnsureContractTerms().baseSalaryMillion, 120);
    // The incentive makes this check count: terms rebuilt from the salary alone would also show a
    // base of 120, but would lack it.
    EXPECT_EQ(copy->contract, player->contract);
}

TEST(PlayerLists, ClubMembersKeepListOrderAcrossClubsAndTransfers) {
    RecordList<PlayerData> players;
    for (const auto& [id, teamId] : {std::pair{1, 0}, {2, 2}, {3, 1}, {4, 0}, {5, 3}, {6, 2}}) {
        auto player = MakeRef(PlayerData{.id = id});
        player->team_id = teamId;
        players.Add(player);
    }
    // The result follows the order of the whole list and is not grouped by club: player 2 of club
    // 2 comes before player 3 of club 1.
    const auto ids = [&] { return Map(players.OfTeams(1, 2), &PlayerData::id); };
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 6}));

    // A transfer is a plain write to team_id, with no call to the list, and the next query must
    // still see it.
    players.Find(4)->team_id = 1;
    players.Find(2)->team_id = 0;
    EXPECT_EQ(ids(), (std::vector<int>{3, 4, 6}));
    players.Remove(3);
    EXPECT_EQ(ids(), (std::vector<int>{4, 6}));
}

TEST(PlayerLists, ClubsKeepListOrderThroughFewOrManyTransfersAndArrivals) {
    RecordList<PlayerData> players;
    const auto add = [&](int id, int teamId) {
        auto player = MakeRef(PlayerData{.id = id});
        player->team_id = teamId;
        players.Add(player);
    };
    for (int id = 1; id <= 300; ++id) add(id, id % 4);
    const auto expectListOrder = [&](int transfers) {
        for (int teamId = 0; teamId < 4; ++teamId) {
            const auto inClub = [&](const PlayerRef& player) { return player->team_id == teamId; };
            // A plain filter over all records is the yardstick, so whatever the list does to
            // answer faster must give the same players in the same order.
            EXPECT_EQ(players.OfTeam(teamId), Filter(players.Records(), inClub))
                << transfers << " transfers, club " << teamId;
        }
    };
    expectListOrder(0);
    for (const int transfers : {1, 5, 64, 65, 200}) {
        // As 7 and 300 share no factor, the steps of a round reach different players. The first
        // moves player 8 from club 0 to club 3.
        for (int i = 1; i <= transfers; ++i) players.Find(i * 7 % 300 + 1)->team_id = i * 3 % 4;
        add(1000 + transfers, transfers % 4);
        expectListOrder(transfers);
    }
    // Newcomers join their club's list at once, whether given a club just before or none.
    add(2000, 2);
    expectListOrder(-2);
    add(2001, 0);
    add(2002, 3);
    expectListOrder(-3);
    players.Remove(1000 + 5);
    // Negative numbers only label the steps after the loop in a failure message.
    expectListOrder(-1);
}

TEST(RosterLevelAliases, BecomeCanonicalAndOtherTextsAreOnlyTrimmed) {
    // Aliases match in any case and with spaces around them. An unknown text loses its outer
    // spaces but keeps its case, and a blank one comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {" 1군 ", "first"},        {"FIRST", "first"},   {"2ND", "second"}, {"육성군", "prospect"},
        {" OVERSEAS", "OVERSEAS"}, {"군입대", "군입대"}, {" ", " "}};
    for (const auto& [text, level] : cases)
        EXPECT_EQ(RosterLevelNormalizer::Normalize(text), level);
}

TEST(PlayerPositions, OnlyTheWholeCodeOfHisOwnOrAnAlternativeCounts) {
    PlayerData player{.position = "C", .alt_positions = {"SS", "1B"}};
    // "CF" starts with his "C" and must still fail, so codes are compared whole. The empty code
    // fits only a player whose own position is empty.
    const std::pair<const char*, bool> cases[] = {{"C", true},   {"CF", false}, {"SS", true},
                                                  {"SP", false}, {"1B", true},  {"2B", false},
                                                  {"", false}};
    for (const auto& [code, playable] : cases)
        EXPECT_EQ(player.CanPlayPosition(code), playable) << code;
    player.position.clear();
    EXPECT_TRUE(player.CanPlayPosition(""));
}

TEST(StaffRatings, OnlyFamiliesShareTheirAbilitiesWithVariants) {
    const StaffRef coach = MakeStaff(1, 1, "타격코치(보조)", 70);
    coach->motivation = 80;
    // Motivation weighs a quarter here: 80 gives 72.5 and 84 gives 73.5, and halves go to the even
    // number, so 72 and 74.
    EXPECT_EQ(CoachAIService::StaffAbility(coach), 72);
    coach->motivation = 84;
    EXPECT_EQ(CoachAIService::StaffAbility(coach), 74);
    coach->role = "투수코치(보조)";
    coach->fatigue_management = 100;
    // For this role neither the motivation of 84 nor the fatigue_management of 100 counts, so the
    // rating is back at 70.
    EXPECT_EQ(CoachAIService::StaffAbility(coach), 70);
}

using Nationalities = LeagueTest;

TEST_F(Nationalities, NativesOfTheActiveLeagueAreDomestic) {
    // The answer depends on the active league, so it is asked once before the league changes.
    EXPECT_FALSE(IsDomesticNationality("TWN"));
    LoadLeague("CPBL");
    for (const char* domestic : {"TWN", " 대만 ", "", "KOR", "South Korea"}) {
        // Koreans and players without a nationality stay domestic abroad as well; the league's own
        // natives are added to them.
        EXPECT_TRUE(IsDomesticNationality(domestic)) << domestic;
    }
    EXPECT_FALSE(IsDomesticNationality("JPN"));
    EXPECT_FALSE(IsKoreanNationality("TWN"));
}
