/*
 * Plays careers without any screen and checks the records they leave behind. StartCareer sets up
 * the shared stores of season, office and saves, PlainManager then decides for the user's club
 * while PlayUntil moves the days on, and the tests read history, news, rosters and staff from
 * those same stores. Because that state is shared, StartCareer or a loaded save has to come first,
 * and a value needed for comparison is taken before the days move. The cases range from several
 * seasons in each league to shortages of fit players, and to auto-saves that are loaded and played
 * to the end.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <set>

#include "career/coaches/coach_market.h"
#include "career/coaches/coach_market_books.h"
#include "career/draft/draft_state.h"
#include "career/market/free_agency.h"
#include "core/lists.h"
#include "core/random.h"
#include "data/front_office_data_access.h"
#include "data/league_catalog.h"
#include "data/records/overalls.h"
#include "data/records/roster_levels.h"
#include "data/records/staff_roles.h"
#include "engine/lineup/game_lineup.h"
#include "engine/lineup/lineup_state.h"
#include "engine/lineup/picking.h"
#include "office/day/day_advance.h"
#include "office/day/todays_games.h"
#include "office/day/vacation.h"
#include "office/news/news_archive.h"
#include "office/news/producers/contract_notices.h"
#include "office/news/producers/playing_time.h"
#include "office/offers/market/market_windows.h"
#include "save/loading.h"
#include "save/save_list.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "save/saving.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/team_records.h"
#include "season/league.h"
#include "season/lookups/player_lookups.h"
#include "tests/save/support/career_fixture.h"
#include "tests/season/support/season_fixture.h"
#include "tools/career/plain_manager.h"

namespace {

using SeasonSimulationStore::Today;

// The ten days leave room for what follows the last day of the season: champion, draft and the
// close of the contracts are checked once this date is reached.
DateTime DayAfterSeason(int year) {
    return SeasonSimulationStore::SeasonEndDate(year).AddDays(10);
}

// An ASSERT in here leaves just this helper, so the caller goes on after a failure.
void ExpectCompleteSeason(int year) {
    SCOPED_TRACE(year);
    const auto history = SeasonSimulationStore::SeasonHistoryForYear(year, false);
    ASSERT_TRUE(history);
    EXPECT_GT(history->koreanSeriesChampionTeamId, 0);
    ASSERT_EQ(Count(history->standings), SeasonSimulationStore::LeagueTeamCount());
    for (const TeamSeasonSnapshot& club : history->standings) {
        // Games in the books must equal the schedule for each club. With 144 games, 80 wins, 2
        // draws and 62 losses fit; a skipped game leaves 143 and one counted twice gives 145.
        EXPECT_EQ(club.wins + club.draws + club.losses,
                  SeasonSimulationStore::RegularSeasonGames());
    }
    EXPECT_EQ(SeasonSimulationStore::DraftPicksMade(year), SeasonSimulationStore::DraftPickCount());
}

/// The winter was told in time: the scouts briefed the market on the eve of its first day, and
/// each of the user's players whose contract ran out with the season was named before the close
/// and again at it. How many were named.
int ExpectTheCloseTold(int year) {
    SCOPED_TRACE(year);
    namespace Store = SeasonSimulationStore;
    const DateTime close = Store::FreeAgencyOpeningDay(year);
    // Read after the close, the opening day leaves out a day added to the postseason for a draw.
    EXPECT_TRUE(Any(FreshLobbyRuntime::News().marketNewsInbox, [&](const NewsRef& item) {
        // For a market that opens on 10 November, a briefing sent on the 9th is one day before and
        // one sent on the 10th is zero, and both pass. The 8th gives two and fails.
        const int daysBefore = DaysBetween(item->sentAt.Date(), close);
        return item->id.starts_with(fmt::format("market-{}-", market_period::kFreeAgency)) &&
               item->id.ends_with(market_timing::kEveOfOpening) && daysBefore >= 0 &&
               daysBefore <= 1;
    })) << "no briefing on the eve of the market";
    // The early and the final notice are joined, so a player passes if either of them names him.
    std::string before;
    for (const char* stage : {contract_notice::kEarly, contract_notice::kFinal}) {
        const NewsRef notice = FreshLobbyRuntime::News().marketNewsInbox.Find(
            FreshLobbyRuntime::ContractNoticeId(year, stage));
        // A notice that was not sent is no failure in itself. It becomes one below if a contract
        // ran out and nothing named the player.
        if (!notice) continue;
        EXPECT_LT(notice->sentAt, close) << stage;
        before += notice->body;
    }
    const NewsRef closed = FreshLobbyRuntime::News().marketNewsInbox.Find(
        FreshLobbyRuntime::ContractNoticeId(year, contract_notice::kClosed));
    const auto expired =
        Store::ExpiredContractRecords(year, FrontOfficeDataAccess::SelectedTeamId());
    for (const Ref<FrontOfficeOfferRecord>& record : expired) {
        const PlayerRef player = FreshLobbyRuntime::PlayerByAnyId(record->targetPlayerId);
        if (!player) {
            // The ASSERT macros return without a value and cannot be used in a function that
            // returns int, so the failure is recorded by hand and the loop moves on.
            ADD_FAILURE() << "no player " << record->targetPlayerId;
            continue;
        }
        EXPECT_THAT(before, testing::HasSubstr(player->name));
        // A missing closing notice fails here once for each player whose contract ran out, and not
        // at all when there was none.
        EXPECT_TRUE(closed && closed->body.find(player->name) != std::string::npos) << player->name;
    }
    return Count(expired);
}

// The parameter is a league id from the catalogue.
class LongCareer : public testing::TestWithParam<std::string> {};

TEST_P(LongCareer, EverySeasonIsCompleteAndTheWorldStaysSound) {
    // PENNANTRY_SEASONS=30 is the long form.
    const char* const asked = std::getenv("PENNANTRY_SEASONS");
    // Without the variable two seasons are played: from 2026 that gives 2026 + 2 - 1 = 2027 as the
    // last year. std::stoi throws if the text does not begin with a number.
    const int lastYear =
        SeasonSimulationStore::kFirstSeasonYear + (asked ? std::stoi(asked) : 2) - 1;
    StartCareer(GetParam(), 2, {"KOR", "TWN"});

    int leavers = 0;
    for (int year = SeasonSimulationStore::kFirstSeasonYear; year <= lastYear; ++year) {
        // The order matters: the season's books and notices are read shortly after its end, before
        // the winter is played through to the next opening day.
        const Result<> played = PlainManager::PlayUntil(DayAfterSeason(year));
        ASSERT_TRUE(played) << played.Error();
        ExpectCompleteSeason(year);
        leavers += ExpectTheCloseTold(year);

        // This runs after the last season too, so each winter is followed by a check that the
        // clubs can take the field.
        ASSERT_TRUE(
            PlainManager::PlayUntil(SeasonSimulationStore::RegularSeasonOpeningDay(year + 1)));
        PlainManager::ClearTheDesk();
        // The other clubs are checked along with the user's: after retirements, transfers and the
        // draft each needs nine batters and a starter.
        for (int teamId = 1; teamId <= SeasonSimulationStore::LeagueTeamCount(); ++teamId) {
            EXPECT_EQ(FreshLobbyRuntime::GetGameLineup(teamId).size(), 9u)
                << year << " club " << teamId;
            EXPECT_TRUE(FreshLobbyRuntime::GetGameStartingPitcher(teamId))
                << year << " club " << teamId;
        }
    }

    // Summed over the seasons, because a single year may have no expiring contract. Without this
    // check the notices could go untested and the test would still pass.
    EXPECT_GT(leavers, 0) << "no contract of the club ran out, so none was told of";

    const auto ids = Map(FrontOfficeDataAccess::AllPlayersSnapshot(), &PlayerData::id);
    // A set drops repeated values, so equal sizes mean that no id was given out twice.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
    const auto staffIds = Map(FrontOfficeDataAccess::AllStaffSnapshot(), &StaffData::id);
    EXPECT_EQ(std::set(staffIds.begin(), staffIds.end()).size(), staffIds.size());
    // The ids name 2026 because even the shortest run has finished that season.
    for (const char* id : {"golden-glove-results-2026", "regular-season-award-news-2026-mvp"}) {
        EXPECT_TRUE(FreshLobbyRuntime::IsArchived(id)) << id;
    }
    // Training, the years and every change of role have kept each player's overall true to him.
    const RefList<PlayerData> stale =
        Filter(FrontOfficeDataAccess::AllPlayersSnapshot(), [](const PlayerRef& player) {
            // Players without a positive primary_ovr are left out of the comparison.
            return player->primary_ovr > 0 &&
                   player->GetCurrentOverallRating() != RoleOverall(*player);
        });
    // Compared as ids, so that a failure lists the players concerned.
    EXPECT_THAT(Map(stale, &PlayerData::id), testing::IsEmpty());
}

// The league id becomes the end of the test's name. GoogleTest accepts just letters, digits and
// underscores there, so an id with any other character would break the suite.
INSTANTIATE_TEST_SUITE_P(Leagues, LongCareer,
                         testing::ValuesIn(Map(LeagueSetupCatalog::All(),
                                               &LeagueDefinition::leagueId)),
                         [](const auto& info) { return info.param; });

TEST(Career, AWatchedSeasonEndsWithAChampion) {
    StartCareer("LIDOM");
    const Result<> played =
        PlainManager::PlayUntil(DayAfterSeason(2026), PlainManager::Games::Watched);
    ASSERT_TRUE(played) << played.Error();
    ExpectCompleteSeason(2026);
}

TEST(Career, TheSameSeedGivesTheSameCareer) {
    const auto play = [] {
        // Seeded before StartCareer, so that chance in setting up the career is repeated as well.
        Random::Seed(9);
        StartCareer("CPBL");
        // The lambda returns a string, so ASSERT_TRUE would not compile here.
        EXPECT_TRUE(PlainManager::PlayUntil({2026, 5, 1}));
        return CareerText();
    };
    // Both careers run in one process. The second can match only if StartCareer also clears
    // whatever the first one left in the shared stores.
    EXPECT_TRUE(play() == play());
}

TEST(Career, GoesOnWhenTooFewBattersAreFitToFieldNine) {
    StartCareer("LMB");
    const auto batters = Filter(FreshLobbyRuntime::GetPlayers(),
                                [](const PlayerRef& player) { return !player->IsPitcher(); });
    ASSERT_GT(Count(batters), 8);
    // Indexes 0 to 7 stay fit, which is eight batters and one short of the nine a side needs.
    for (int index = 8; index < Count(batters); ++index) Injure(*batters[index], 30);

    const Result<> played =
        PlainManager::PlayUntil(SeasonSimulationStore::RegularSeasonOpeningDay(2026).AddDays(7));
    ASSERT_TRUE(played) << played.Error();
    // Clubs that have all played as many games as club 1 show that no game was dropped for want of
    // a side, and more than two games show that the season did get going.
    const std::vector<int> games =
        Map(SeasonSimulationStore::TeamRecords(), &TeamSeasonRecord::Games);
    EXPECT_GT(SeasonSimulationStore::TeamGames(1), 2);
    EXPECT_THAT(games, testing::Each(SeasonSimulationStore::TeamGames(1)));
}

TEST(Career, GoesOnWhenTooFewPitchersAreFitToFillTheRotation) {
    StartCareer("LMB");
    const auto pitchers = Filter(FreshLobbyRuntime::GetPlayers(),
                                 [](const PlayerRef& player) { return player->IsPitcher(); });
    ASSERT_GT(Count(pitchers), kRotationSlots);
    // Indexes 0 to 2 stay fit, so three pitchers have to carry the starts.
    for (int index = 3; index < Count(pitchers); ++index) Injure(*pitchers[index], 90);

    const Result<> played =
        PlainManager::PlayUntil(SeasonSimulationStore::RegularSeasonOpeningDay(2026).AddDays(9));
    ASSERT_TRUE(played) << played.Error();
    // More games than the rotation has places means that starters had to be found beyond one full
    // turn.
    EXPECT_GT(SeasonSimulationStore::TeamGames(1), kRotationSlots);
}

TEST(Career, ABenchedPlayerWhoComplainsOfHisPlayingTimeGoesDownToPlay) {
    StartCareer("LMB");
    ASSERT_TRUE(PlainManager::PlayUntil(SeasonSimulationStore::RegularSeasonOpeningDay(2026)));
    PlainManager::ClearTheDesk();
    // Nine of his first-team batters make today's side, and the others sit.
    UserLineupState& lineup = FreshLobbyRuntime::UserLineup();
    // Set by hand, so that it is known who plays and who sits when the complaints are handled.
    lineup.battingOrder =
        Map(Take(Filter(FreshLobbyRuntime::GetFirstTeamPlayers(),
                        [](const PlayerRef& player) { return !player->IsPitcher(); }),
                 kLineupSlots),
            &PlayerData::id);
    ASSERT_FALSE(lineup.battingOrder.empty());
    const PlayerRef playing = FreshLobbyRuntime::PlayerById(lineup.battingOrder.front());
    const auto benched =
        Take(Filter(FreshLobbyRuntime::GetFirstTeamPlayers(),
                    [&](const PlayerRef& player) {
                        return !player->IsPitcher() && !Contains(lineup.battingOrder, player->id);
                    }),
             3);
    // Two of them will complain. The third stays silent, to show that sitting on the bench is not
    // enough to be sent down.
    ASSERT_EQ(Count(benched), 3);
    // One complained yesterday, one today, and so did a player of today's side.
    const std::array<std::pair<PlayerRef, DateTime>, 3> complaints = {
        {{benched[0], Today().AddDays(-1)}, {benched[1], Today()}, {playing, Today()}}};
    for (const auto& [player, day] : complaints) {
        // The id is built from player and day, and it is what marks the item as a complaint about
        // playing time; the item carries no text.
        ASSERT_TRUE(FreshLobbyRuntime::PublishNews(
            {.id = FreshLobbyRuntime::PlayingTimeComplaintId(player->id, day),
             .playerId = player->id}));
    }
    const auto firstTeamBatters = [] {
        return Count(Filter(FreshLobbyRuntime::GetPlayers(), [](const PlayerRef& player) {
            return IsFirstTeamPlayer(player) && !player->IsPitcher();
        }));
    };
    // Counted before the desk is cleared, for comparison with the count after it.
    const int batters = firstTeamBatters();
    PlainManager::ClearTheDesk();
    // Each goes down for another batter of his kind, who can play.
    EXPECT_EQ(firstTeamBatters(), batters);
    EXPECT_FALSE(IsFirstTeamPlayer(benched[0]));
    EXPECT_FALSE(IsFirstTeamPlayer(benched[1]));
    // He complained but is in today's side, so he stays up.
    EXPECT_TRUE(IsFirstTeamPlayer(playing));
    EXPECT_TRUE(IsFirstTeamPlayer(benched[2]));
}

TEST(Career, TheStandInManagerFillsHisVacantCoachingPosts) {
    StartCareer("KBO");
    // Read before the coaches are released, so its count is that of the full staff.
    const RefList<StaffData> staff = FrontOfficeDataAccess::GetTeamStaff(1);
    const auto coaches = Take(
        Filter(staff, [](const StaffRef& member) { return member->role != StaffRoles::kManager; }),
        3);
    ASSERT_EQ(Count(coaches), 3);
    for (const StaffRef& coach : coaches) SeasonSimulationStore::ReleaseCoach(*coach);
    ASSERT_EQ(Count(SeasonSimulationStore::CoachVacancies(1)), 3);

    // He advertises the posts on the first day, and the coaches he asks answer on the next.
    ASSERT_TRUE(PlainManager::PlayUntil(Today().AddDays(3)));
    EXPECT_TRUE(SeasonSimulationStore::CoachVacancies(1).empty());
    // Equal counts mean that each of the three posts was filled once, with no coach too many.
    EXPECT_EQ(Count(FrontOfficeDataAccess::GetTeamStaff(1)), Count(staff));
}

/// A career three days from the end of its regular season, and a copy of each auto-save it makes.
class AutoSaves : public testing::Test {
protected:
    // Auto-saving is set up after the run to the last three days, so that the saves of interest
    // begin there.
    void SetUp() override {
        StartCareer("LIDOM");
        const DateTime lastGames = SeasonSimulationStore::RegularSeasonEndDate(2026);
        ASSERT_TRUE(PlainManager::PlayUntil(lastGames.AddDays(-3)));
        GameSaveSettings::SetAutoSaveEnabled(true);
        GameSaveSettings::SetCadence(GameSaveSettings::AutoSaveCadence::EveryThreeDays);
    }

    void KeepTheAutoSave() {
        // Auto-saves are written in the background, so they are finished first. Otherwise the list
        // could still show the previous save, or a copy could miss the newest one.
        GameSaveService::WritePendingSaves();
        const GameSaveSlotInfo slot = GameSaveService::ListSlots().at(0);
        // The career writes its auto-save to the same file again, so each one has to be copied
        // before the next replaces it. emplace leaves an existing entry alone: called twice
        // between two saves, this copies once.
        const auto [copy, isNew] =
            copies.emplace(slot.savedAtUtc, Files::DataFolder() / slot.savedAtUtc);
        if (isNew) ASSERT_TRUE(Files::CopyAtomically(*slot.sourcePath, copy->second));
    }

    void ExpectEachToFinishItsSeason() {
        for (const auto& [savedAt, file] : copies) {
            // Loading replaces the career in play, so this has to wait until the copies have been
            // collected. A game or draft pick lost in saving or loading then shows up as an
            // incomplete season.
            ASSERT_TRUE(GameSaveService::LoadFile(file));
            ASSERT_TRUE(PlainManager::PlayUntil(DayAfterSeason(2026)));
            ExpectCompleteSeason(2026);
        }
    }

    // From the time of saving, as text, to the path of the copy.
    std::map<std::string, Files::Path> copies;
};

TEST_F(AutoSaves, AroundTheRolloverGoOnWithNothingSkipped) {
    ASSERT_TRUE(PlainManager::PlayUntil(DayAfterSeason(2026), PlainManager::Games::Simulated,
                                        [this] { KeepTheAutoSave(); }));
    // At least nine copies are wanted, so that the test cannot pass on an empty or nearly empty
    // collection.
    ASSERT_GT(copies.size(), 8u);
    ExpectEachToFinishItsSeason();
}

TEST_F(AutoSaves, MadeOnVacationGoOnWithNothingSkipped) {
    Scheduler clock;
    // The draft calls the manager back for a day, so it takes more than one vacation.
    while (Today() < SeasonSimulationStore::SeasonEndDate(2026)) {
        // The target is nine days after the season's end, one short of DayAfterSeason.
        const RoutineHandle vacation = clock.Start(FreshLobbyRuntime::VacationProgressRoutine(
            {.target = DayAfterSeason(2026).AddDays(-1)}, [](const std::string&) {}));
        while (vacation.IsRunning()) {
            // Looked at before each tick, as a vacation can make several auto-saves and a later
            // one replaces the earlier.
            KeepTheAutoSave();
            clock.Tick(1.0f);
        }
        // The manager plays the day he was called back for. This moves the date on, so the next
        // vacation does not start from the same stop.
        ASSERT_TRUE(PlainManager::PlayUntil(Today().AddDays(1)));
    }
    ASSERT_GT(copies.size(), 8u);
    ExpectEachToFinishItsSeason();
}

// Every player has gone down, so the nine is empty but a call-up fills it: the manager is back at
// once to field it, as a press would stop him, and the day waits for him.
TEST(Vacation, BegunOnAGameMorningWithoutALineupItComesBackAtOnceToFieldOne) {
    StartCareer();
    // Moves the career on to the morning of a game day, as the next check confirms.
    FreshLobbyRuntime::ExecuteScheduledGame();
    ASSERT_EQ(SeasonSimulationStore::CurrentDate(), DateTime(2026, 3, 27, 8, 0));
    for (const PlayerRef& player : FreshLobbyRuntime::GetPlayers()) player->roster_level = "second";
    // With the automatic lineup on, the vacation could pick the nine by itself and would have no
    // reason to stop.
    FreshLobbyRuntime::VacationLineup().vacationUseAutoLineup = false;

    FreshLobbyRuntime::RunVacationInstant(
        FreshLobbyRuntime::PlanVacation(VacationReturn::NextGame));
    // Neither the clock nor the count of games has moved for any club, so the whole day waits and
    // not just the user's game.
    EXPECT_EQ(SeasonSimulationStore::CurrentDate(), DateTime(2026, 3, 27, 8, 0));
    EXPECT_THAT(Map(SeasonSimulationStore::TeamRecords(), &TeamSeasonRecord::Games),
                testing::Each(0));
    EXPECT_EQ(FreshLobbyRuntime::VacationLineupStop().page, LineupFix::Batters);
    EXPECT_TRUE(FreshLobbyRuntime::HasPendingSelectedTeamGameToday());
    // The vacation has ended and is not merely paused, while the game it stopped for is still to
    // be played.
    EXPECT_FALSE(FreshLobbyRuntime::VacationLineup().vacationInProgress);
}

}  // namespace
