/*
 * Compares the records pages with the store behind them, from a new career with empty books to one
 * with two played seasons. Labelled figures are read off the screen and set against sums made from
 * the season history, the players' yearly records and the draft picks. Some tests add to the store
 * by hand first, such as an unfinished season, a title or a set of job offers. The last one
 * follows an accepted offer through the change of club to the save that it writes.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "career/draft/draft_state.h"
#include "core/lists.h"
#include "lobby/records/room/records_kit.h"
#include "office/day/blockers.h"
#include "save/save_list.h"
#include "save/saving.h"
#include "season/competition/history.h"
#include "season/competition/player_archive.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"
#include "season/staff/manager_profile.h"
#include "tests/career/support/career_autoplay.h"
#include "tests/lobby/support/lobby_fixture.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;
using testing::ElementsAre;

class RecordsRoomTest : public LobbyTest {
protected:
    /// The figure that stands with a label.
    std::string Figure(std::string_view label) const {
        const ui::Node box = screen.FindText(label).Parent();
        // Two kinds of box hold figures, and they name the value node differently. Value is tried
        // first, then MetricValue.
        return (box.Child("Value") ? box.Child("Value") : box.Child("MetricValue")).Text();
    }
};

TEST(RecordsTexts, MoneyAndSigns) {
    // Amounts are given in millions of won. Up to 9,999 they stay in that unit, and from 10000 on
    // they are divided by 100 to read in 억, without trailing zeros: 10050 gives 100.5 and 12345
    // gives 123.45.
    EXPECT_THAT(Map(std::vector{0, 9999, 10000, 10050, 12345}, MoneyMillion),
                ElementsAre("0백만원", "9,999백만원", "100억원", "100.5억원", "123.45억원"));
    // Zero takes no sign.
    EXPECT_THAT(Map(std::vector{0, 5, -5}, SignedNumber), ElementsAre("0", "+5", "-5"));
}

TEST_F(RecordsRoomTest, NewCareerHasEmptyBooks) {
    OpenLobby();
    // The name looks like a markup tag, and the page must show it exactly as typed.
    ManagerProfile::SetName("<size=9>김");
    screen.Click("Records");
    EXPECT_EQ(screen.Find("ManagerName").PlainText(), "<size=9>김");
    // The first day already counts, so a new manager reads 1 day and not 0.
    EXPECT_EQ(Figure("재임 기간"), "1일");
    EXPECT_TRUE(screen.Shows("아직 기록된 우승이 없습니다."));
    screen.Click("시즌 연혁");
    EXPECT_TRUE(screen.Shows("시즌이 끝나면"));
    // The season under way is not yet one of the books, also once the days have begun to pass.
    PlayUntil(DateTime(2026, 3, 27));
    EXPECT_THAT(Store::SeasonHistory(), testing::IsEmpty());
    // As a career saved before this rule holds it.
    Store::State().seasonHistory.push_back(MakeRef(SeasonHistoryRecord{.year = 2026}));
    screen.Click("Home");
    screen.Click("Records");
    screen.Click("시즌 연혁");
    // The book now holds an entry for 2026, but not a completed season, so the count stays at 0
    // and the notice for empty books remains.
    EXPECT_EQ(Figure("완료 시즌"), "0");
    EXPECT_TRUE(screen.Shows("시즌이 끝나면"));
    screen.Click("감독 계약");
    EXPECT_TRUE(screen.Shows("현재 도착한 감독직 제안이 없습니다."));
}

TEST_F(RecordsRoomTest, ViewsAgreeWithTwoPlayedSeasons) {
    OpenLobby();
    PlayThroughSeason(2027);
    const auto seasons = Store::SeasonHistory();
    ASSERT_EQ(seasons.size(), 2u);
    // Takes the row of the club that was managed in that season. Each season must have such a row,
    // as the result is dereferenced at once. The seasons come newest first, so rows[0] belongs to
    // 2027 and rows[1] to 2026.
    const auto rows = Map(seasons, [](const auto& season) {
        return *FindWhere(season->standings,
                          [&](const auto& row) { return row.teamId == season->managerTeamId; });
    });
    // Entered by hand, so that there is a title to show however the simulated seasons ended.
    Store::AddMilestone({.id = "title",
                         .dateKey = "20261101",
                         .year = 2026,
                         .teamId = 1,
                         .title = "첫 우승",
                         .headline = true});

    screen.Click("Records");
    // Two seasons of 144 games each.
    EXPECT_TRUE(screen.Shows("288경기"));
    EXPECT_EQ(Figure("승 / 무 / 패"),
              fmt::format("{} / {} / {}", rows[0].wins + rows[1].wins,
                          rows[0].draws + rows[1].draws, rows[0].losses + rows[1].losses));
    EXPECT_TRUE(screen.Shows("첫 우승"));
    ExpectLooksRight("records_manager");

    screen.Click("시즌 연혁");
    EXPECT_THAT(Take(screen.Texts("SeasonRow0"), 5),
                ElementsAre("2027", GetTeamName(),
                            fmt::format("{}-{}-{}", rows[0].wins, rows[0].draws, rows[0].losses),
                            fmt::format("{}위", rows[0].rank), std::to_string(rows[0].errors)));
    ExpectLooksRight("records_seasons");

    screen.Click("영입 기록");
    // Seven rounds in each of two drafts make 14 picks, one a round.
    EXPECT_EQ(Figure("드래프트 지명"), "14");
    // The figure is the first of the club's own picks in the store's list for 2027.
    EXPECT_EQ(Figure("최근 드래프트"),
              FirstWhere(Store::DraftPicksForYear(2027), [](const auto& pick) {
                  return pick->teamId == 1;
              })->playerName);
    ExpectLooksRight("records_acquisitions");

    screen.Click("리그 규정");
    EXPECT_EQ(Figure("신인 드래프트"), "정규시즌 종료 다음 날 · 7라운드");
    ExpectLooksRight("records_rules");

    // The hitter with the most career hits in the squad is a likely man to have played both years.
    // The size check holds him to it before years[1] is read.
    const PlayerRef batter = MaxBy(GetPlayers(), [](const PlayerRef& player) {
        return Store::PlayerCareerRecord(player->id, false).hits;
    });
    const auto years = Store::PlayerYearRecords(batter->id);
    ASSERT_EQ(years.size(), 2u);
    screen.Click("선수 기록");
    screen.Click(fmt::format("PlayerRow{}", batter->id));
    EXPECT_EQ(Figure("안타"), std::to_string(years[0].record.hits + years[1].record.hits));
    EXPECT_TRUE(screen.Shows(batter->position + " · 2시즌"));
    ExpectLooksRight("records_players");
}

TEST_F(RecordsRoomTest, AcceptingAJobChangesClubAndWritesASave) {
    OpenLobby();
    // The offers come from clubs 2 to 5, dated 20260312 to 20260315, so a higher club number means
    // a newer offer.
    for (int teamId = 2; teamId <= 5; ++teamId) {
        ManagerProfile::Career().jobOffers.push_back(
            {.id = std::to_string(teamId),
             .year = 2026,
             .teamId = teamId,
             .contractYears = 3,
             .annualSalaryMillion = 500,
             .createdDateKey = fmt::format("2026031{}", teamId)});
    }
    screen.Click("Records");
    screen.Click("감독 계약");
    EXPECT_TRUE(screen.Shows("4건"));
    // Four offers are counted, but the cards run from ManagerOffer0 to ManagerOffer2 at most, so
    // the fourth has none.
    EXPECT_FALSE(screen.Find("ManagerOffer3"));
    ExpectLooksRight("records_contract");

    screen.Click("거절");
    // The newest offer stands first. Once club 5's is declined, club 4's moves to the front, and
    // its 500 million won reads as 5억원.
    EXPECT_EQ(screen.Texts("ManagerOffer0").front(), GetTeamName(4) + "  3년 / 연봉 5억원");
    // Checked before and after the move, so that a lineup problem found afterwards could only come
    // from taking over the new club.
    ASSERT_EQ(CurrentUserLineupBlockMessage(), "");
    screen.Click("수락");
    EXPECT_EQ(CurrentUserLineupBlockMessage(), "");
    EXPECT_EQ(SelectedTeamId(), 4);
    // Three contract years from 2026 run to 2029.
    EXPECT_EQ(Figure("계약 만료"), "2029년");
    // Accepting one offer also clears those that were still open.
    EXPECT_TRUE(screen.Shows("0건"));
    EXPECT_FALSE(screen.Shows(GetTeamName(1)));

    // The save is only pending until this call, so the slots must not be listed before it. Exactly
    // one is expected.
    GameSaveService::WritePendingSaves();
    EXPECT_THAT(Map(GameSaveService::ListSlots(), &GameSaveSlotInfo::slotId),
                ElementsAre(testing::StartsWith("team_change_")));
}

}  // namespace
}  // namespace FreshLobbyRuntime
