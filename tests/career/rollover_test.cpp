/*
 * Checks what happens between two seasons: retirements, the archive, ageing, call-ups, the board's
 * review of the manager and the yearly renewal of the leagues abroad. The fixture builds players
 * of a chosen age, rating and contract, and a test runs one step of the rollover and reads back
 * players, records and articles. Some retirements hang on a roll fixed by player and year, so the
 * tests work out the same roll to know who should go. Several steps run twice, since a year may be
 * processed only once, and a season must be archived before its players age or lose their clubs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "career/market/free_agency.h"
#include "career/market/offer_log.h"
#include "career/rollover/background_leagues.h"
#include "career/rollover/manager_review.h"
#include "career/rollover/retirement.h"
#include "career/rollover/retirement_articles.h"
#include "career/rollover/retirement_judgement.h"
#include "career/rollover/roster_upkeep.h"
#include "career/rollover/season_rollover.h"
#include "core/lists.h"
#include "data/data_loader.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/player_archive.h"
#include "season/competition/player_records.h"
#include "season/competition/postseason.h"
#include "season/competition/team_records.h"
#include "season/league.h"
#include "season/season_state.h"
#include "season/stable_roll.h"
#include "season/staff/manager_profile.h"
#include "season/team_change_save.h"
#include "tests/season/support/bare_season.h"
#include "tests/season/support/season_fixture.h"

namespace Store = SeasonSimulationStore;
namespace Background = BackgroundLeagueLifecycleService;

namespace {

constexpr DateTime kJuly(2026, 7, 20);
// The free agent market opens on the day after this one, unless a drawn game lengthens the
// postseason.
constexpr DateTime kSeasonEnd(2026, 10, 17);
/// The league's first teams as the judgement weighs them, well above the players judged here.
constexpr float kFirstTeamMean = 70.0f;

class Rollover : public BareSeasonTest {
protected:
    /// Created with that overall, and rated `today` on every attribute.
    PlayerRef Aged(int teamId, int age, int overall, std::string_view position = "LF",
                   int today = 55) {
        PlayerRef player = Sign(teamId, position, today);
        player->age = age;
        // The overall he was created with and his attributes today are separate, and the
        // retirement tests vary them apart. The contract to 2030 and the empty personality keep
        // those two from tipping a judgement unless a test sets them.
        player->primary_ovr = overall;
        player->contract_until_year = 2030;
        player->personality.clear();
        return player;
    }

    /// Rated today as he was created.
    PlayerRef Rated(int teamId, int age, int overall, std::string_view position = "LF") {
        return Aged(teamId, age, overall, position, overall);
    }

    /// Sure to want to retire, but free to play on.
    PlayerRef Weary(int teamId) {
        // At 39 he is below the ages of 40 and 43 at which the forcing rules tested here begin.
        // The one for 38 needs a contract that ends this year, and his runs to 2030.
        PlayerRef player = Aged(teamId, 39, 54);
        player->roster_level = RosterLevels::kSecondTeam;
        return player;
    }

    /// Out of contract since last winter, and unsigned all season. His bat today is far from any
    /// first team's.
    PlayerRef Unsigned(int age, int overall) {
        PlayerRef player = Aged(0, age, overall);
        // Three low batting attributes pull down what he is worth today, while the overall he was
        // created with stays as given.
        player->stats.contact = player->stats.power = player->stats.eye = 20;
        player->roster_level = RosterLevels::kFreeAgent;
        player->contract_until_year = 2025;
        return player;
    }

    /// Whether a young fringe player's roll this year has him give up.
    static float EarlyExitRoll(const PlayerRef& player) {
        // The last number has to be the one the judgement uses for this roll. With another, the
        // tests would predict different players from those the store retires.
        return Store::StableRoll(player->id, 2026, 71);
    }

    /// Whether a free agent whom no club took gives up this year: more rolls do than for others.
    static bool UnsignedGivesUp(const PlayerRef& player) { return EarlyExitRoll(player) > 0.5f; }

    /// Ranks the user's club, and the others around it by their ids.
    static void FinishAt(int rank) {
        for (int teamId = 1; teamId <= 10; ++teamId) {
            // Clubs up to the rank move up one to make room. At rank 4 clubs 2, 3 and 4 come first
            // to third, club 1 is fourth with 76 wins and 68 losses, and club 5 stays fifth. Wins
            // and losses add up to 144, and no two clubs are level.
            const int place = teamId == 1 ? rank : (teamId <= rank ? teamId - 1 : teamId);
            *Store::GetTeamRecord(teamId) = {
                .teamId = teamId, .wins = 80 - place, .losses = 64 + place};
        }
    }
};

TEST_F(Rollover, TheRetirementScoreAddsUpAgeAbilityAndCircumstances) {
    const PlayerRef player = Rated(2, 37, 59, "C");
    player->contract_until_year = 2026;
    player->personality = "침착하고 성실";
    player->stats.injuryFrequency = 75;
    player->stats.reputation = 80;
    Store::GetPlayerRecord(player->id)->games = 10;
    Injure(*player, 45);
    const RetirementCandidate candidate =
        Store::BuildRetirementCandidate(player, 2026, kFirstTeamMean);
    // The terms come to 92.5 and are left apart so that a changed weight can be traced. The injury
    // of 45 days gives the reason, which speaks of the burden of a long injury and rehabilitation.
    EXPECT_FLOAT_EQ(candidate.score, 35 + 18 - 7 + 18 + 9 + 18 + 7 - 3.5f - 6 + 4);
    EXPECT_EQ(candidate.reason, "장기 부상과 재활 부담");

    struct Case {
        int age, overall, contractUntil;
        bool forced;
    };
    // The cases lie on either side of each limit. A man of 43 is forced out even at 90. At 40 a 63
    // has to go and a 64 does not. At 38 a 57 has to go, but only if his contract ends this year.
    for (const Case& veteran :
         {Case{43, 90, 2030, true}, Case{40, 63, 2030, true}, Case{40, 64, 2030, false},
          Case{38, 57, 2026, true}, Case{38, 58, 2026, false}, Case{38, 57, 2027, false}}) {
        const PlayerRef judged = Rated(2, veteran.age, veteran.overall);
        judged->contract_until_year = veteran.contractUntil;
        EXPECT_EQ(Store::BuildRetirementCandidate(judged, 2026, kFirstTeamMean).force,
                  veteran.forced)
            << veteran.age << " " << veteran.overall;
    }
}

TEST_F(Rollover, OnlyThoseWhomTheQuickLookPassesOverCanBeLeftUnjudged) {
    int passedOver = 0;
    int retiring = 0;
    for (int age = 28; age <= 44; ++age) {
        // The sweep covers 17 ages, 9 ratings, 3 positions, 3 personalities and 2 levels, 2754
        // players in all. Contract, injury and games are derived from age and rating, which varies
        // them without further loops.
        for (const int overall : {52, 55, 57, 60, 63, 66, 69, 72, 76}) {
            for (const char* position : {"C", "RP", "LF"}) {
                for (const char* personality : {"", "침착", "열정"}) {
                    for (const bool secondTeam : {false, true}) {
                        const PlayerRef player = Aged(2, age, overall, position);
                        player->personality = personality;
                        // Even ages are in the last year of their contract, 2026, and odd ones
                        // have a year more.
                        player->contract_until_year = 2026 + (age % 2);
                        player->stats.injuryFrequency = 40 + age;
                        if (secondTeam) player->roster_level = RosterLevels::kSecondTeam;
                        // Ratings divisible by 3 are hurt for 20, 45, 70 or 95 days. For 57 the
                        // remainder by 4 is 1, which gives 45.
                        if (overall % 3 == 0) Injure(*player, 20 + 25 * (overall % 4));
                        if (age % 3 > 0) Store::GetPlayerRecord(player->id)->games = 7 * age % 40;
                        // The quick look may err in one direction only. It may let through a man
                        // who then plays on, but it must not pass over one whom the full judgement
                        // would retire, or he would never be judged.
                        const bool might = Store::MightRetire(*player, 2026, kFirstTeamMean);
                        const bool should =
                            Store::BuildRetirementCandidate(player, 2026, kFirstTeamMean)
                                .shouldRetire;
                        EXPECT_TRUE(might || !should) << age << " " << overall << position;
                        passedOver += !might;
                        retiring += should;
                    }
                }
            }
        }
    }
    // If nobody were passed over or nobody retired, the check in the loop would hold without
    // testing anything.
    EXPECT_GT(passedOver, 0);
    EXPECT_GT(retiring, 0);
}

TEST_F(Rollover, TwoToAClubAnnounceInJulyAndAreHeldToIt) {
    const RefList<PlayerData> weary = {Weary(2), Weary(2), Weary(2)};
    const RefList<PlayerData> forced = {Aged(3, 44, 60), Aged(3, 44, 60), Aged(3, 44, 60)};
    const auto hasAnnounced = [](const PlayerRef& player) {
        return Store::IsRetirementAnnounced(player->id);
    };
    Store::ProcessRetirementAnnouncements(2026, kJuly);
    // The second run must not open two more places, so club 2's third man still waits. The men of
    // club 3, who are 44 and forced to go, are all announced in spite of the limit of two.
    Store::ProcessRetirementAnnouncements(2026, kJuly);
    EXPECT_EQ(Map(weary, hasAnnounced), (std::vector{true, true, false}));
    EXPECT_TRUE(All(forced, hasAnnounced));
    EXPECT_EQ(
        Store::RetirementAnnouncementStatusText(weary[0]->id),
        weary[0]->name + " 선수는 2026시즌 종료 후 은퇴하기로 결정했습니다.\n사유: 기량 저하");

    // A man of 25 with this contract would not be taken for a retiree, so his leaving shows that
    // the announcement binds him.
    weary[0]->age = 25;
    Store::ProcessSeasonEndRetirements(2026, kSeasonEnd);
    // The third man was not announced and is kept, because his club is far below the size at which
    // it lets willing players go. The two announced leave regardless of that size.
    EXPECT_EQ(FrontOfficeDataAccess::GetTeamPlayers(2), RefList<PlayerData>{weary[2]});
    EXPECT_EQ(Store::RetirementAnnouncementStatusText(weary[0]->id), "");
}

TEST_F(Rollover, AClubLetsPlayersGoOnlyDownToThirtyFive) {
    // 38 players and a floor of 35 let three of the five willing men go. The other two have to
    // stay.
    for (int i = 0; i < 33; ++i) Aged(2, 25, 70);
    for (int i = 0; i < 5; ++i) Weary(2);
    Store::ProcessSeasonEndRetirements(2026, kSeasonEnd);
    EXPECT_EQ(Count(FrontOfficeDataAccess::GetTeamPlayers(2)), 35);
    EXPECT_EQ(Store::RecentRetirementAnnouncements(9)[0]->dateKey, "20261017");
    // The report is dated the day after the announcement.
    EXPECT_EQ(Store::RecentRetirementReports(9)[0]->dateKey, "20261018");
}

TEST_F(Rollover, AFreeAgentWhomNoClubTookIsJudgedAsABuriedFringePlayer) {
    for (const int age : {29, 30}) {
        const PlayerRef idle = Unsigned(age, 70);
        // The reserve shares the free agent's attributes and lapsed contract and sits on a second
        // team. Equal scores then show that a man without a club is judged as if he were buried on
        // one.
        const PlayerRef reserve = Aged(2, age, 70);
        reserve->stats = idle->stats;
        reserve->roster_level = RosterLevels::kSecondTeam;
        reserve->contract_until_year = 2025;
        EXPECT_FLOAT_EQ(Store::BuildRetirementCandidate(idle, 2026, kFirstTeamMean).score,
                        Store::BuildRetirementCandidate(reserve, 2026, kFirstTeamMean).score)
            << age;
    }

    // Young and well rated, he still gives up on more rolls than a second-teamer would.
    RefList<PlayerData> idle;
    for (int i = 0; i < 8; ++i) idle.push_back(Unsigned(25, 70));
    // A roll above 0.5 and up to 0.82 makes a free agent give up but not a second-teamer, so at
    // least one is needed to tell the two thresholds apart. Rolls come from the ids, so a change
    // in how the fixture numbers players can fail this line before the judgement itself is at
    // fault.
    ASSERT_TRUE(Any(idle, [](const PlayerRef& player) {
        return UnsignedGivesUp(player) && EarlyExitRoll(player) <= 0.82f;
    }));
    ASSERT_FALSE(All(idle, UnsignedGivesUp));
    for (const PlayerRef& player : idle) {
        EXPECT_EQ(Store::BuildRetirementCandidate(player, 2026, kFirstTeamMean).shouldRetire,
                  UnsignedGivesUp(player))
            << player->id << " rolled " << EarlyExitRoll(player);
    }
}

TEST_F(Rollover, AFreeAgentRetiresOnTheFreeAgentsOwnCountNotClubOnes) {
    // Club 1 is one over its lean size, so one of its two optional retirees goes.
    for (int i = 0; i < 34; ++i) Aged(1, 25, 70);
    const RefList<PlayerData> clubRetirees = {Weary(1), Weary(1)};
    RefList<PlayerData> idle;
    for (int i = 0; i < 8; ++i) idle.push_back(Unsigned(25, 70));
    ASSERT_TRUE(Any(idle, UnsignedGivesUp));
    ASSERT_FALSE(All(idle, UnsignedGivesUp));
    Store::ProcessSeasonEndRetirements(2026, kSeasonEnd);

    // A free agent keeps no club's roster full, however few the free agents are.
    for (const PlayerRef& player : idle) {
        EXPECT_EQ(!FrontOfficeDataAccess::GetPlayer(player->id), UnsignedGivesUp(player))
            << player->id << " rolled " << EarlyExitRoll(player);
    }
    EXPECT_EQ(CountIf(clubRetirees,
                      [](const PlayerRef& player) { return Store::IsRetiredPlayer(player->id); }),
              1);
    EXPECT_EQ(Count(FrontOfficeDataAccess::GetTeamPlayers(1)), 35);
}

TEST_F(Rollover, AYoungFreeAgentWithinReachOfAFirstTeamWaitsAndTheRestLeaveUnreported) {
    // The season-end run takes no mean as an argument, unlike the direct judgements, so these
    // twenty set the level that the free agents are held against.
    for (int i = 0; i < 20; ++i) Sign(1, "LF", 60);
    RefList<PlayerData> contenders;
    RefList<PlayerData> hopeless;
    for (int i = 0; i < 8; ++i) {
        // Rated 62 today against first teams at 60, and 48.
        PlayerRef contender = Unsigned(25, 70);
        contender->stats.contact = contender->stats.power = contender->stats.eye = 90;
        contenders.push_back(contender);
        hopeless.push_back(Unsigned(25, 70));
    }
    // Both groups need someone whose roll says go: among the contenders to show that being within
    // reach overrides the roll, and among the others to see somebody leave.
    ASSERT_TRUE(Any(contenders, UnsignedGivesUp));
    ASSERT_TRUE(Any(hopeless, UnsignedGivesUp));
    const PlayerRef veteran = Unsigned(37, 54);
    Store::ProcessSeasonEndRetirements(2026, kSeasonEnd);

    const auto gone = [](const PlayerRef& player) {
        return !FrontOfficeDataAccess::GetPlayer(player->id);
    };
    EXPECT_FALSE(Any(contenders, gone));
    for (const PlayerRef& player : hopeless) EXPECT_EQ(gone(player), UnsignedGivesUp(player));
    // Only the veteran's career is news.
    ASSERT_TRUE(gone(veteran));
    EXPECT_EQ(Map(Store::State().retirementReports, &RetirementReportRecord::playerId),
              std::vector{veteran->id});
    EXPECT_EQ(Map(Store::State().retirementAnnouncements, &RetirementAnnouncementRecord::playerId),
              std::vector{veteran->id});
}

TEST_F(Rollover, AFreeAgentsArticlesNameNoClub) {
    const PlayerRef idle = Unsigned(25, 70);
    const std::string reason(Store::BuildRetirementCandidate(idle, 2026, kFirstTeamMean).reason);
    for (const std::string& body : {Store::RetirementAnnouncementBody(*idle, reason),
                                    Store::BuildRetirementNewsBody(*idle, reason)}) {
        // Both texts must introduce him as a free agent (자유계약 선수). The other two strings would be
        // left over from the wording for a club's player, which for club 1 begins 구단1의.
        EXPECT_NE(body.find("\n자유계약 선수 " + idle->name + "(LF)"), std::string::npos) << body;
        EXPECT_EQ(body.find("\n구단의"), std::string::npos) << body;
        EXPECT_EQ(body.find("구단 구단"), std::string::npos) << body;
    }
}

TEST_F(Rollover, AFreeAgentTakesNoneOfClubOnesJulyPlaces) {
    const RefList<PlayerData> weary = {Weary(1), Weary(1), Weary(1)};
    // He is willing to retire and belongs to no club. He is announced beside the two that club 1
    // may have, so he is not counted against its limit.
    const PlayerRef idle = Unsigned(37, 54);
    Store::ProcessRetirementAnnouncements(2026, kJuly);
    EXPECT_TRUE(Store::IsRetirementAnnounced(idle->id));
    EXPECT_EQ(
        CountIf(weary,
                [](const PlayerRef& player) { return Store::IsRetirementAnnounced(player->id); }),
        2);

    // A club's player is still named with his club.
    const PlayerRef announced = FirstWhere(
        weary, [](const PlayerRef& player) { return Store::IsRetirementAnnounced(player->id); });
    const auto article = FirstWhere(Store::State().retirementAnnouncements, [&](const auto& row) {
        return row->playerId == announced->id;
    });
    EXPECT_NE(article->body.find("\n구단1의 " + announced->name + "(LF)"), std::string::npos);
}

TEST_F(Rollover, ARetireeLeavesAReportAndNothingElse) {
    // At 43 he is forced to go, so the floor of 35 does not hold him although he is the only
    // player his club has here.
    const PlayerRef ace = Rated(1, 43, 75, "SP");
    ace->name = "김철수";
    *Store::GetPlayerRecord(ace->id) = {
        .playerId = ace->id, .pitcherGames = 9, .wins = 3, .outsPitched = 100, .earnedRuns = 10};
    Injure(*ace, 5);
    // This offer would send him to another club. It has no meaning once he is gone, so the log has
    // to end up empty.
    Store::UpsertFrontOfficeOffer({.id = "trade", .outgoingPlayerIds = {ace->id}});
    Store::ProcessSeasonEndRetirements(2026, kSeasonEnd);

    EXPECT_TRUE(Store::IsRetiredPlayer(ace->id));
    EXPECT_FALSE(FrontOfficeDataAccess::GetPlayer(ace->id));
    EXPECT_TRUE(Store::State().injuries.empty());
    EXPECT_TRUE(Store::OfferLog().empty());
    // 100 outs are written 33.1, that is 33 innings and one out, and the average is 10 * 27 / 100
    // = 2.70. Club, name, position, age and record must therefore be read before he is removed.
    EXPECT_EQ(Store::RecentRetirementReports(0)[0]->body,
              "작성 : 스포츠부 / 분석 신뢰도 A\n"
              "구단1의 김철수(SP)가 시즌 종료 후 현역 은퇴를 발표했다.\n"
              "그는 기자회견에서 \"이 유니폼을 입고 여기까지 올 수 있어 감사했다. 좋은 기억을 안고 "
              "내려놓고 싶다\"고 말했다.\n"
              "통산 9경기 3승 0패 0세이브 0홀드, 33.1이닝 0탈삼진, 평균자책점 2.70\n"
              "은퇴 사유: 베테랑으로서의 마무리 / 나이 43세\n"
              "구단1 구단은 향후 기념 행사와 지도자 연수 가능성을 열어두겠다고 밝혔다.");
}

TEST_F(Rollover, ASeasonIsArchivedAsItWasPlayedAndVeteransDecline) {
    const PlayerRef player = Aged(2, 33, 75);
    player->contract_until_year = 2026;
    player->stats.agility = 20;
    Store::GetPlayerRecord(player->id)->hits = 150;
    Store::ProcessSeasonEndLifecycle(2026, kSeasonEnd);

    // His contract ended in 2026, so he is left without a club. The decline is that of 34, his age
    // after the birthday: 55 loses 3 of speed and 2 of power, while agility is already at its
    // floor of 20.
    EXPECT_EQ(player->team_id, 0);
    EXPECT_EQ(player->age, 34);
    EXPECT_EQ(std::tuple(player->stats.speed, player->stats.agility, player->stats.power),
              std::tuple(52, 20, 53));
    // The archive has club 2 and the age of 33, so it was written before the release and the
    // birthday. In the other order it would show club 0 and 34.
    const auto archived = Store::PlayerYearRecords(player->id);
    ASSERT_EQ(Count(archived), 1);
    EXPECT_EQ(std::tuple(archived[0].teamId, archived[0].age, archived[0].record.hits),
              std::tuple(2, 33, 150));
}

TEST_F(Rollover, TheMarketOpensTheDayAfterTheCloseThoughADrawLengthenedThePostseason) {
    // A drawn game gave the semi-playoff a sixth: the season ends a day late.
    Store::SetCurrentDate(kSeasonEnd);
    Store::RecordPostseasonSeriesState(series_key::kSemiPlayoff, 6, true);
    const DateTime end = kSeasonEnd.AddDays(1);
    ASSERT_EQ(Store::SeasonEndDate(2026), end);
    Store::SetCurrentDate(end.AddDays(1));
    Store::ProcessSeasonEndLifecycle(2026, end);

    // The close clears the series that counted that day, and the day stays.
    EXPECT_EQ(Store::SeasonEndDate(2026), end);
    EXPECT_EQ(Store::FreeAgencyOpeningDay(2026), end.AddDays(1));
    // If the end were worked out again from the cleared series it would fall back to the 17th, and
    // the market would be open on the 18th, the very day the season ended.
    EXPECT_FALSE(Store::IsFreeAgencyMarketDate(end, 2026));
    EXPECT_TRUE(Store::IsFreeAgencyMarketDate(end.AddDays(1), 2026));
}

TEST_F(Rollover, AgeTakesTheLegsFirstAndJudgementLastAndMoreEachYear) {
    struct Case {
        int age, speed, power, defense, stuff, eye;
    };
    // These are the losses from 60 in a single year at that age, not totals since the decline
    // began. From 33 to 36 stuff goes twice as fast as power, 8 against 4 at 36, and at 40 it is
    // 10 against 8.
    for (const Case& lost :
         {Case{31, 0, 0, 0, 0, 0}, Case{32, 1, 0, 0, 0, 0}, Case{33, 2, 1, 1, 2, 0},
          Case{34, 3, 2, 2, 4, 0}, Case{36, 5, 4, 4, 8, 4}, Case{40, 8, 8, 5, 10, 6}}) {
        const PlayerRef batter = Aged(2, lost.age, 60, "SS", 60);
        const PlayerRef pitcher = Aged(2, lost.age, 60, "SP", 60);
        // One above the floor of 20, so a loss of 1 and a loss of 8 both end there.
        batter->stats.agility = 21;
        Store::ApplyAgeDecline(*batter);
        Store::ApplyAgeDecline(*pitcher);
        EXPECT_EQ(std::tuple(60 - batter->stats.speed, 60 - batter->stats.power,
                             60 - batter->stats.defense, 60 - batter->stats.eye),
                  std::tuple(lost.speed, lost.power, lost.defense, lost.eye))
            << lost.age;
        // A pitcher's stamina goes with his legs and his control with the eye; his stuff goes in
        // the same year as a batter's power, but faster.
        EXPECT_EQ(std::tuple(60 - pitcher->stats.stamina, 60 - pitcher->stats.stuff,
                             60 - pitcher->stats.control),
                  std::tuple(lost.speed, lost.stuff, lost.eye))
            << lost.age;
        EXPECT_EQ(batter->stats.agility, lost.speed > 0 ? 20 : 21);
    }
}

TEST_F(Rollover, YouthRipensTheBodyFirstTheSkillsLongerAndJudgementLongest) {
    struct Case {
        int age, power, eye, judgement, speed;
    };
    // These are the gains over 60 in one year at that age. Speed still grows at 20 but no longer
    // at 24, the eye stops by 27, and power and judgement stop by 28.
    for (const Case& gained :
         {Case{20, 2, 2, 1, 1}, Case{24, 2, 2, 1, 0}, Case{25, 2, 1, 1, 0}, Case{26, 1, 1, 1, 0},
          Case{27, 1, 0, 1, 0}, Case{28, 0, 0, 0, 0}, Case{30, 0, 0, 0, 0}}) {
        const PlayerRef batter = Aged(2, gained.age, 60, "SS", 60);
        const PlayerRef pitcher = Aged(2, gained.age, 60, "SP", 60);
        // At 99 there is room for one more point, so a bunt still at 99 was not touched at all.
        // Stuff would gain 2 at the age of 20 and is cut off at 100.
        batter->stats.bunt = 99;
        pitcher->stats.stuff = 99;
        Store::ApplyAgeRipening(*batter);
        Store::ApplyAgeRipening(*pitcher);
        EXPECT_EQ(std::tuple(batter->stats.power - 60, batter->stats.eye - 60,
                             batter->stats.judgement - 60, batter->stats.speed - 60),
                  std::tuple(gained.power, gained.eye, gained.judgement, gained.speed))
            << gained.age;
        // A pitcher's arm fills out with a batter's power, his command with the eye.
        EXPECT_EQ(std::tuple(pitcher->stats.arm - 60, pitcher->stats.control - 60),
                  std::tuple(gained.power, gained.eye))
            << gained.age;
        EXPECT_EQ(batter->stats.bunt, 99) << "a bunt is taught, not grown into";
        EXPECT_EQ(pitcher->stats.stuff, std::min(99 + gained.power, 100)) << gained.age;
    }
}

TEST_F(Rollover, APlayerIsAtHisBestFromHisLateTwentiesToAboutThirtyOne) {
    for (const std::string_view position : {"SS", "SP"}) {
        const PlayerRef player = Aged(2, 18, 55, position, 55);
        // The index is the age, so the distance of an iterator from the start is an age too. The
        // entries below 18 stay 0 and cannot be the best.
        std::vector<float> rating(41, 0.0f);
        rating[18] = player->GetLiveOverallRating();
        for (int age = 19; age <= 40; ++age) {
            // The birthday comes first, so ripening and decline are those of the new age and the
            // rating filed under 19 includes a nineteen-year-old's gains.
            Store::GrowOneYearOlder(*player);
            Store::ApplyAgeRipening(*player);
            Store::ApplyAgeDecline(*player);
            rating[age] = player->GetLiveOverallRating();
        }
        // The first of several equal ratings is taken, so a level stretch counts by the year in
        // which it begins.
        const auto best = std::ranges::max_element(rating);
        EXPECT_GE(best - rating.begin(), 27) << position;
        EXPECT_LE(best - rating.begin(), 31) << position;
        EXPECT_LE(rating[22], rating[27] - 4.0f) << position << ": a boy of 22 is years from it";
        EXPECT_GE(rating[31], *best - 0.5f) << position << ": he holds until 31";
        EXPECT_LE(rating[35], rating[31] - 3.0f) << position;
        for (int age = 36; age <= 40; ++age) {
            EXPECT_LE(rating[age], rating[age - 1] - 1.0f) << position << " at " << age;
        }
    }
}

TEST_F(Rollover, NewYearFilesAwayASeasonThatWasNeverClosed) {
    const PlayerRef player = Aged(2, 25, 70);
    Store::GetPlayerRecord(player->id)->hits = 150;
    Store::SetCurrentDate(DateTime(2027, 1, 1));
    // No season end was processed before this, so the change of year has to file the player's hits
    // and the ten standings itself, or the reset would lose them.
    Store::ResetSeasonAtCalendarYearBoundary(2026);
    EXPECT_EQ(Store::PlayerYearRecords(player->id).at(0).record.hits, 150);
    EXPECT_EQ(Count(Store::SeasonHistoryForYear(2026, false)->standings), 10);
}

TEST_F(Rollover, ComputerClubsCallUpPitchersFirstThenByNeed) {
    const auto reserve = [&](int teamId, std::string_view position, int rating) {
        PlayerRef player = Sign(teamId, position, rating);
        player->roster_level = RosterLevels::kSecondTeam;
        return player;
    };
    // Club 2 begins with 25 on its first team, 13 relievers and 12 left fielders, which is three
    // short of 28. Club 1 is the user's, so its reserve stays down although he is rated 90 and the
    // best of them.
    for (int i = 0; i < 25; ++i) Sign(2, i < 13 ? "RP" : "LF");
    const RefList<PlayerData> reserves = {reserve(2, "SP", 40), reserve(2, "SP", 45),
                                          reserve(2, "C", 50),  reserve(2, "SS", 70),
                                          reserve(2, "CF", 60), reserve(1, "SP", 90)};
    Store::EnsureAiFirstTeamRosters();
    // The best starter makes the staff fourteen; an infielder and a catcher, whom the team lacks
    // most, take the two places left. A rotation of one calls the other starter up as well, and
    // the centre fielder fields what nobody else does: a left fielder and a reliever go down to
    // keep the first team at 28.
    EXPECT_EQ(Map(reserves, [](const PlayerRef& player) { return IsFirstTeamPlayer(*player); }),
              (std::vector{true, true, true, true, true, false}));
    // 25 and five called up make 30, and the two sent down bring it back to 28.
    EXPECT_EQ(CountIf(Store::AllActivePlayers(),
                      [](const PlayerRef& player) {
                          return player->team_id == 2 && IsFirstTeamPlayer(*player);
                      }),
              28);
}

TEST_F(Rollover, TheBoardJudgesByRankAndContract) {
    struct Case {
        int rank, confidence, contractEnd;
        const char* result;
        int newContractEnd, reputation, offers;
    };
    // Each case gives rank, confidence and end of contract, then what the review makes of them.
    // With years left, last place at 37 is fired and eighth at 38 is kept. In the final year sixth
    // place is let go in spite of 51, fourth is renewed to 2028 with only 42, and second to 2029.
    // A manager who is fired gets one offer from elsewhere.
    for (const Case& review :
         {Case{10, 37, 2028, "fired", 2028, 48, 1}, Case{8, 38, 2028, "retained", 2028, 50, 0},
          Case{6, 51, 2026, "fired", 2026, 51, 1}, Case{4, 42, 2026, "renewed", 2028, 52, 0},
          Case{2, 60, 2026, "renewed", 2029, 55, 0}}) {
        SCOPED_TRACE(review.rank);
        // Choosing the league starts the case with no earlier evaluation, so the count of one
        // below holds on each round.
        UseLeague("KBO");
        FinishAt(review.rank);
        CareerState& career = ManagerProfile::Career();
        career.boardConfidence = review.confidence;
        career.contractEndYear = review.contractEnd;
        Store::ProcessManagerSeasonReview(2026, kSeasonEnd);
        // A second review of the same year must add neither an evaluation nor an offer, nor move
        // the reputation again.
        Store::ProcessManagerSeasonReview(2026, kSeasonEnd);
        ASSERT_EQ(Count(career.evaluations), 1);
        EXPECT_EQ(career.evaluations[0].result, review.result);
        EXPECT_EQ(career.contractEndYear, review.newContractEnd);
        EXPECT_EQ(career.reputation, review.reputation);
        EXPECT_EQ(Count(career.jobOffers), review.offers);
    }
}

TEST_F(Rollover, AChampionIsCourtedByTheWeakestClubsAndMayMove) {
    // With the user's club first, the others stand in the order of their ids, so 10 and 9 are the
    // two weakest and their offers come in that order.
    FinishAt(1);
    // No season has been closed in this test, so the record is asked for with true in order to
    // have one to write the titles to.
    SeasonHistoryRecord& season = *Store::SeasonHistoryForYear(2026, true);
    season.regularSeasonChampionTeamId = season.koreanSeriesChampionTeamId = 1;
    ManagerProfile::Career().reputation = 61;
    Store::ProcessManagerSeasonReview(2026, kSeasonEnd);
    EXPECT_EQ(ManagerProfile::Career().boardConfidence, 98);
    const std::vector<JobOffer> offers = ManagerProfile::PendingJobOffers();
    ASSERT_EQ(Map(offers, &JobOffer::teamId), (std::vector{10, 9}));
    EXPECT_EQ(offers[0].annualSalaryMillion, 780);

    // An offer once declined cannot be accepted, while the other stays open. Accepting that one
    // changes the selected club and leaves a request to save the career.
    EXPECT_TRUE(Store::DeclineManagerJobOffer(offers[1].id));
    EXPECT_FALSE(Store::AcceptManagerJobOffer(offers[1].id));
    EXPECT_TRUE(Store::AcceptManagerJobOffer(offers[0].id));
    EXPECT_EQ(FrontOfficeDataAccess::SelectedTeamId(), 10);
    EXPECT_TRUE(GameSaveService::TakeTeamChangeSaveRequest());
}

TEST_F(Rollover, OtherLeaguesReplaceEachRetireeByARookieWithAnUnusedId) {
    // The two fixed results pin the roll and the name table. A change to either would bring other
    // rookies for the same country and year.
    EXPECT_FLOAT_EQ(Background::StableRoll("JPN", 1, 2026), 0.6416f);
    EXPECT_EQ(Background::RookieName("JPN", 9, 1), "다카하시 리쿠");

    DataLoader& data = DataLoader::Instance();
    // This id is held in the list of all players and not in the database list, yet the rookie gets
    // the next one, 20'000'005. Both lists have to be searched, or two players would share an id.
    data.allPlayers.Add(MakePlayer(20'000'004, 1, "SS"));
    const PlayerRef veteran = MakePlayer(901, 3002, "SS", 90);
    const PlayerRef youngster = MakePlayer(902, 3001, "SS", 70);
    veteran->age = 43;
    veteran->nationality = "jpn";
    youngster->nationality = "JPN";
    youngster->contract_until_year = 2030;
    data.databasePlayers = RefList<PlayerData>{veteran, youngster};
    Store::ProcessBackgroundLeaguesForYear(2026);
    // The second run for the year must do nothing, or the youngster would age again.
    Store::ProcessBackgroundLeaguesForYear(2026);

    ASSERT_EQ(Map(data.databasePlayers, &PlayerData::id), (std::vector{902, 20'000'005}));
    EXPECT_EQ(youngster->age, 28);
    const PlayerData& rookie = *data.databasePlayers[1];
    EXPECT_EQ(rookie.team_id, 3002);
    // 34442 + 620000155 = 620034597 leaves 1 when divided by 4, so he is 19. The remainder keeps
    // rookies between 18 and 21, and the sum still fits an int.
    EXPECT_EQ(rookie.age, 18 + (2026 * 17 + 20'000'005 * 31) % 4);
    // That is between 55 and 62, far below the 90 of the man whose place in club 3002 he takes.
    EXPECT_NEAR(rookie.stats.contact, 58.5, 3.5);
    EXPECT_EQ(rookie.stats.height, youngster->stats.height);
}

TEST_F(Rollover, OtherLeaguesKeepTheirOrderAndListEachCountrysRookiesInTurn) {
    DataLoader& data = DataLoader::Instance();
    RefList<PlayerData> players;
    // The three aged 43 and over retire, and 902 and 904 stay in their old order ahead of the
    // rookies. Country order follows the list as it was before, in which a Japanese retiree comes
    // first. With no such id in use, new ones start at 20'000'000.
    for (const auto& [id, country, age] :
         {std::tuple(901, "JPN", 43), std::tuple(902, "USA", 25), std::tuple(903, "USA", 44),
          std::tuple(904, "JPN", 26), std::tuple(905, "JPN", 45)}) {
        players.push_back(MakePlayer(id, 3001, "SS"));
        players.back()->nationality = country;
        players.back()->age = age;
        players.back()->contract_until_year = 2030;
    }
    data.databasePlayers = players;
    Store::ProcessBackgroundLeaguesForYear(2026);

    // The first country met is Japan's, whose two rookies come first.
    EXPECT_EQ(Map(data.databasePlayers, &PlayerData::id),
              (std::vector{902, 904, 20'000'000, 20'000'001, 20'000'002}));
    EXPECT_EQ(Map(data.databasePlayers, &PlayerData::nationality),
              (std::vector<std::string>{"USA", "JPN", "JPN", "JPN", "USA"}));
}

TEST_F(Rollover, RookiesTakeTheFreeNamesUntilNoneIsLeft) {
    DataLoader& data = DataLoader::Instance();
    const PlayerRef stayer = MakePlayer(902, 3001, "SS");
    // The stayer bears a name from the table that the rookies draw on, so one of its names is
    // taken from the start.
    stayer->name = Background::RookieName("JPN", 0, 0);
    stayer->nationality = "JPN";
    stayer->contract_until_year = 2030;
    RefList<PlayerData> players{stayer};
    // Ids 903 to 972 are seventy men of 43, who all have to retire and be replaced in the same
    // run.
    for (int id = 903; id < 973; ++id) {
        players.push_back(MakePlayer(id, 3001, "SS"));
        players.back()->age = 43;
        players.back()->nationality = "JPN";
    }
    data.databasePlayers = players;
    Store::ProcessBackgroundLeaguesForYear(2026);

    // The table holds 64 names. The stayer keeps one, the first 63 rookies get the others, and the
    // last seven, finding none free, take names that are given already.
    const auto rookies =
        Filter(data.databasePlayers, [&](const PlayerRef& player) { return player != stayer; });
    const std::vector<std::string> names = Map(rookies, &PlayerData::name);
    ASSERT_EQ(Count(names), 70);
    // A set drops repeats, so 63 entries prove that the first 63 names all differ.
    const std::unordered_set<std::string> firstNames(names.begin(), names.begin() + 63);
    EXPECT_EQ(Count(firstNames), 63);
    EXPECT_FALSE(firstNames.contains(stayer->name));
    // 70 - 63 = 7 rookies are left when the free names run out. A repeat is expected of them,
    // either of an earlier rookie's name or of the stayer's, and none may go without a name from
    // the table.
    for (int sequence = 63; sequence < 70; ++sequence) {
        EXPECT_TRUE(firstNames.contains(names[sequence]) || names[sequence] == stayer->name);
    }
}

}  // namespace
