/*
 * Checks that the reports written on the eve of a game name the pitchers who then really start it.
 * The fixture stands on the morning of the first of two games in a row and archives that day's
 * news; each test reads the reports, plays on by a different road and compares them with the
 * pitching lines of the second game. The reports are read while the first game is still to come,
 * after it, after a vacation and after an injury.
 */
#include <gmock/gmock.h>

#include <string>

#include "career/day/day_cycle.h"
#include "core/lists.h"
#include "engine/lineup/lineup_state.h"
#include "office/day/todays_games.h"
#include "office/day/vacation.h"
#include "office/news/home_news.h"
#include "office/news/news_archive.h"
#include "season/calendar/pairings.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/lookups/player_lookups.h"
#include "tests/office/support/bare_desk.h"
#include "tests/season/support/season_fixture.h"

namespace FreshLobbyRuntime {
namespace {

namespace Store = SeasonSimulationStore;
using testing::HasSubstr;

constexpr int kClub = 1;

/// The club's first two games of the season, on two days in a row, with its own rotation.
class EveOfAGame : public SeasonTest {
protected:
    // The date has to be set before the news is archived, since the reports are written for the
    // current date and are about the day after it.
    EveOfAGame() {
        ResetDesk();
        ResetLineupState();
        Store::SetCurrentDate(first_.At(Store::kDayStartHour));
        ArchiveCurrentDateNews();
    }
    ~EveOfAGame() override {
        ResetDesk();
        ResetLineupState();
    }

    /// What the eve's reports on the second game say, as the player reads them now.
    std::string Said() const {
        // Both reports carry the date of the game they look ahead to, not the day they were
        // written.
        const std::string key = second_.Key();
        const auto body = [&](const std::string& id) {
            const NewsRef item = News().marketNewsInbox.Find(id);
            return item ? item->body : "(none)";
        };
        return body("operation-check-1-" + key) + "\n" + body("front-report-1-" + key);
    }

    /// The starter of one side of the second game, once it has been played.
    std::string StarterOfSecondGame(bool ours) const {
        const GamePairing game = ScheduledPairingOnDate(kClub, second_);
        const auto result = Store::GetGameResult(game.homeTeamId, game.awayTeamId, second_);
        if (!result) return "(not played)";
        const int side = ours ? kClub : game.OpponentOf(kClub);
        // The pitcher with order 1 on a side is its starter. The pointer leads into result, which
        // must live until the name is copied out.
        const auto* line = FindWhere(result->pitchingLines, [&](const auto& line) {
            return line.teamId == side && line.order == 1;
        });
        return line ? line->playerName : "(nobody)";
    }

    void ExpectNamedWhoStartedTheSecondGame(const std::string& said) const {
        // The text around the name is matched too, so a name that merely begins with the starter's
        // does not pass. An unplayed game yields \"(not played)\", which fails here as well.
        EXPECT_THAT(said,
                    HasSubstr("내일 경기 선발 투수는 " + StarterOfSecondGame(true) + "입니다."));
        EXPECT_THAT(said, HasSubstr("상대 선발은 " + StarterOfSecondGame(false) + "("));
    }

    // Declared in this order because second_ is computed from first_, and both must be ready when
    // the constructor's body runs.
    const DateTime first_ = Store::RegularSeasonOpeningDay(2026);
    const DateTime second_ = first_.AddDays(1);
};

TEST_F(EveOfAGame, TheReportsNameTomorrowsStartersBeforeTodaysGameAndAfterIt) {
    ASSERT_TRUE(UnplayedGameOn(kClub, first_));
    ASSERT_TRUE(UnplayedGameOn(kClub, second_));
    const std::string beforeTheFirstGame = Said();
    SimulateTodaysGames();
    const std::string afterIt = Said();

    Store::AdvanceOneCalendarDay();
    ArchiveCurrentDateNews();
    SimulateTodaysGames();
    ExpectNamedWhoStartedTheSecondGame(beforeTheFirstGame);
    ExpectNamedWhoStartedTheSecondGame(afterIt);
    // Playing the second game leaves the text as it stood on the eve.
    EXPECT_EQ(afterIt, Said());
}

TEST_F(EveOfAGame, TheReportsNameTomorrowsStartersOnAVacation) {
    RunVacationInstant({.target = second_});
    ASSERT_EQ(Store::Today(), second_);
    // This also needs the vacation to have played the target day's game, or there would be no
    // starter to compare with.
    ExpectNamedWhoStartedTheSecondGame(Said());
}

TEST_F(EveOfAGame, AStarterWhoWillStillBeHurtTomorrowIsPassedOverAsTheGameWillPassHimOver) {
    const GamePairing game = ScheduledPairingOnDate(kClub, second_);
    ASSERT_TRUE(UnplayedGameOn(kClub, second_));
    const std::string named = Said();
    const RefList<PlayerData> players = GetLeaguePlayers();
    // The opposing starter is found by looking for the name the report gives. The result points
    // into players, so that list is kept in a local.
    const PlayerRef* due = FindWhere(players, [&](const PlayerRef& player) {
        return player->team_id == game.OpponentOf(kClub) &&
               named.find("상대 선발은 " + player->name + "(") != std::string::npos;
    });
    ASSERT_TRUE(due);
    Injure(**due, 3);
    // The report is already archived, so the news has to be archived again before it can name
    // somebody else.
    ArchiveCurrentDateNews();
    EXPECT_THAT(Said(), testing::Not(HasSubstr("상대 선발은 " + (*due)->name + "(")));

    SimulateTodaysGames();
    Store::AdvanceOneCalendarDay();
    // Taken before the second game is played, so the text cannot have been drawn from its result.
    const std::string onTheEve = Said();
    SimulateTodaysGames();
    ExpectNamedWhoStartedTheSecondGame(onTheEve);
}

}  // namespace
}  // namespace FreshLobbyRuntime
