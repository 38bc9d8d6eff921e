/*
 * Round-trips whole careers through the save code and compares them by CareerText(), the text that
 * stands for the running career. StartBusyCareer fills the stores, SaveSlot or CaptureEnvelope
 * takes the career out of them, and LoadSlot or LoadFile puts one back. The stores are shared by
 * the whole process, so tests start a different career before loading, lest data left over pass
 * for loaded data. Damaged files must leave the running career as it was, while numbers out of
 * range are corrected and loaded. Auto-saves take two steps: a change is announced first, and
 * WritePendingSaves then writes what is due.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/json.h"
#include "core/lists.h"
#include "core/random.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/game_manager.h"
#include "engine/lineup/lineup_state.h"
#include "engine/outcome/league_baselines.h"
#include "office/news/news_archive.h"
#include "office/offers/offer_inbox.h"
#include "save/active_career.h"
#include "save/career_transfer.h"
#include "save/loading.h"
#include "save/replaced_careers.h"
#include "save/save_files.h"
#include "save/save_list.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "save/saving.h"
#include "season/clock.h"
#include "season/season_state.h"
#include "season/staff/coach_duties.h"
#include "season/team_change_save.h"
#include "tests/career/support/career_autoplay.h"
#include "tests/core/support/sandbox.h"
#include "tests/save/support/career_fixture.h"
#include "tests/season/support/season_fixture.h"

namespace GameSaveService {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Cadence = GameSaveSettings::AutoSaveCadence;

// The one message that callers of LoadFile get for a refused file. The particular reason goes to
// the error log, so the tests look for it there.
constexpr char kUnreadable[] = "저장 파일이 손상되었거나 읽을 수 없습니다.";

/// Lets a career run with nobody at the desk.
void LeaveToTheCoaches() {
    FreshLobbyRuntime::VacationLineup().vacationInProgress = true;
}

/// A career with something in every store.
void StartBusyCareer(std::string_view leagueId, DateTime until,
                     const std::vector<std::string>& databases = {}) {
    StartCareer(leagueId, 3, databases);
    LeaveToTheCoaches();
    PlayUntil(until);
    FreshLobbyRuntime::EnsureLineupState();
    FreshLobbyRuntime::EnsurePitcherState();
    // The quotes, the line break and the Korean text must all survive being escaped and read back
    // as JSON.
    FreshLobbyRuntime::PublishNews({.id = "news", .title = "\"개막\"", .body = "첫 줄\n둘째 줄"});
    FreshLobbyRuntime::News().readNewsIds.insert("news");
    FreshLobbyRuntime::Scouting().scoutReports.push_back(
        MakeRef(ScoutReport{.id = "report", .playerDots = 3.5f}));
    FreshLobbyRuntime::PendingOfferInbox().AddLast(
        MakeRef(PendingOfferData{.id = "offer", .outgoingPlayerIds = {7}}));
    TeamTacticsStore::Set(3, {.stealFrequency = 90});
    TeamLineupManager::Instance().GetLineup(3)->SetBatter(1, 7, "SS");
    CoachDutyService::SetDelegated(duty_key::kTradeIn, true);
    FrontOfficeDataAccess::AllPlayersSnapshot()[0]->name = "Kept Name";
}

class CareerSaves : public testing::Test {
protected:
    // A failed ASSERT returns from the test body early, but the fixture is still destroyed, so the
    // career is ended then too.
    ~CareerSaves() override { EndUnattendedCareer(); }
};

TEST_F(CareerSaves, ComeBackExactlyFromAnotherLeague) {
    StartBusyCareer("CPBL", {2026, 4, 20}, {"JPN"});
    ASSERT_TRUE(SaveSlot("slot", "A"));
    const std::string saved = CareerText();
    const std::string careerId = Career().activeCareerId;

    // Another league and another club, so that a store which the load forgets to fill shows up as
    // a difference.
    StartCareer("KBO", 9);
    EXPECT_THAT(FreshLobbyRuntime::News().marketNewsInbox.Records(), ElementsAre());
    ASSERT_TRUE(LoadSlot(ListSlots().at(0)));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole careers.
    EXPECT_TRUE(CareerText() == saved);
    EXPECT_EQ(Career().activeCareerId, careerId);
}

TEST_F(CareerSaves, ALoadLetsGoOfTheCareerThatItReplaces) {
    StartCareer("KBO", 3);
    ASSERT_TRUE(SaveSlot("slot", "A"));
    StartBusyCareer("CPBL", {2026, 4, 20});
    // Weak pointers watch the objects without keeping them alive; a strong one here would make the
    // checks at the end fail.
    const std::weak_ptr<PlayerData> player = FrontOfficeDataAccess::AllPlayersSnapshot()[0];
    const std::weak_ptr<NewsItem> news = FreshLobbyRuntime::News().marketNewsInbox.Find("news");
    // An empty weak pointer also counts as expired, so without this check a news item that was
    // never found would pass the last one.
    ASSERT_FALSE(news.expired());

    ASSERT_TRUE(LoadSlot(ListSlots().at(0)));
    // The old career need not be gone when LoadSlot returns, so the wait has to come before the
    // checks.
    AwaitFreedCareers();
    EXPECT_TRUE(player.expired());
    EXPECT_TRUE(news.expired());
}

TEST_F(CareerSaves, PlayOnAsIfNeverLoadedAcrossTheRollover) {
    StartBusyCareer("LIDOM", {2026, 12, 20});
    ASSERT_TRUE(SaveSlot("slot", "A"));
    // Runs first on the career in memory and then on the loaded one. The same seed gives both runs
    // the same draws, and the vacation flag is set in both, so the result does not depend on
    // whether the save carries it.
    const auto playOn = [] {
        Random::Seed(5);
        // The baselines are measured once a year and after a load, so both runs measure now.
        LeagueBaselineService::Invalidate();
        LeaveToTheCoaches();
        PlayThroughSeason(2026);
        return CareerText();
    };
    const std::string uninterrupted = playOn();
    ASSERT_TRUE(LoadSlot(ListSlots().at(0)));
    EXPECT_TRUE(playOn() == uninterrupted);
}

TEST_F(CareerSaves, ARefusedSaveGivesItsReasonAndLeavesTheCareerAlone) {
    constexpr char kMissing[] = "필수 저장 데이터가 누락되었습니다.";
    // Each entry pairs one injury with a part of the log line it must cause. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    const std::pair<void (*)(SaveEnvelope&), const char*> damages[] = {
        {[](SaveEnvelope& e) { e.version = 2; }, "현재 게임 버전에서 열 수 없는 저장 파일입니다."},
        {[](SaveEnvelope& e) { e.lobby.reset(); }, kMissing},
        {[](SaveEnvelope& e) { e.players.clear(); }, kMissing},
        {[](SaveEnvelope& e) { e.staff.clear(); }, kMissing},
        {[](SaveEnvelope& e) { e.manager->name = " "; }, kMissing},
        {[](SaveEnvelope& e) { e.selectedLeagueId.clear(); }, kMissing},
        {[](SaveEnvelope& e) { e.selectedLeagueId = "XBL"; }, "the league XBL is unknown"},
        {[](SaveEnvelope& e) { e.metadata->careerId = std::string(300, 'c'); }, "too long"},
        {[](SaveEnvelope& e) { e.teams.pop_back(); }, kMissing},
        {[](SaveEnvelope& e) { e.selectedTeamId = 7; }, kMissing},
        {[](SaveEnvelope& e) { e.players.push_back(MakeRef(PlayerData{.id = 2147483647})); },
         "an id is out of range"},
        {[](SaveEnvelope& e) { e.seasonJson.text = "{"; }, "시즌 JSON이 손상되었습니다: "},
        {[](SaveEnvelope& e) { e.seasonJson.text = "[]"; },
         "시즌 데이터 형식이 올바르지 않습니다."},
        {[](SaveEnvelope& e) { e.seasonJson.text = R"({"dayIndex":2000000000})"; },
         "시즌 데이터를 복원하지 못했습니다."},
        {[](SaveEnvelope& e) { e.playerNumbers.push_back(e.playerNumbers[0]); },
         "two squad numbers"},
        {[](SaveEnvelope& e) { e.players.push_back(MakeRef(*e.players[0])); }, "players lists"},
        {[](SaveEnvelope& e) { e.staff[1] = MakeRef(StaffData{.id = e.staff[0]->id}); },
         "staff lists"}};

    StartCareer("CPBL");
    const SaveEnvelope sound = CaptureEnvelope("slot", "A");
    // The running career is of another league than the damaged files, so even a partly applied
    // load would change its text.
    StartBusyCareer("KBO", {2026, 3, 29});
    const std::string before = CareerText();
    const std::string careerId = Career().activeCareerId;

    const Files::Path path = Files::DataFolder() / "damaged.dxsave";
    for (const auto& [damage, reason] : damages) {
        SCOPED_TRACE(reason);
        // This copies the references in the envelope's lists, not the players and staff behind
        // them. A case must add or replace an entry, as the staff case does with a new StaffData;
        // editing one in place would also change sound and so every later round.
        SaveEnvelope envelope = sound;
        damage(envelope);
        ASSERT_TRUE(Files::WriteDurably(path, EnvelopeToJson(envelope)));
        const LogCapture errors(Log::Level::Error);
        EXPECT_EQ(LoadFile(path).Error(), kUnreadable);
        EXPECT_THAT(errors.Lines(), testing::Contains(HasSubstr(reason)));
        EXPECT_TRUE(CareerText() == before);
        EXPECT_EQ(Career().activeCareerId, careerId);
    }
}

TEST_F(CareerSaves, NumbersOutOfRangeAreBroughtIntoItBeforeAnythingCountsWithThem) {
    StartCareer("KBO", 3);
    SaveEnvelope envelope = CaptureEnvelope("slot", "A");
    PlayerData& player = *envelope.players[0];
    player.age = 2147483647;
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int.
    player.stats.stamina = -2147483647 - 1;
    player.stats.contact = 2147483647;
    player.salary_million_krw = 2147483000;
    player.contract_until_year = 2147483647;
    envelope.lobby->scoutDay = 2147483647;
    // Ids are names, however large: draft classes are numbered from two million on.
    envelope.lobby->battingOrder = {2'032'099};
    SeasonState season = SeasonSimulationStore::State();
    season.teams.at(0)->wins = 2147483647;
    // The envelope holds the season as JSON text, so the changed wins reach the file only by
    // writing that text again.
    envelope.seasonJson.text = Json::Write(season);
    const Files::Path path = Files::DataFolder() / "numbers.dxsave";
    ASSERT_TRUE(Files::WriteDurably(path, EnvelopeToJson(envelope)));

    ASSERT_TRUE(LoadFile(path));
    const PlayerRef loaded = FrontOfficeDataAccess::AllPlayersSnapshot()[0];
    // Age, ratings and contract year move to the nearest limit, so a contact of 2147483647 becomes
    // 100 and the lowest stamina becomes 0. Salary and wins fall back to 0 instead, although they
    // were far too high.
    EXPECT_EQ(loaded->age, 120);
    EXPECT_EQ(loaded->stats.stamina, 0);
    EXPECT_EQ(loaded->stats.contact, 100);
    EXPECT_EQ(loaded->contract_until_year, 9999);
    EXPECT_EQ(loaded->salary_million_krw, 0);
    EXPECT_EQ(SeasonSimulationStore::State().teams.at(0)->wins, 0);
    EXPECT_THAT(FreshLobbyRuntime::CaptureSaveSnapshot().battingOrder, ElementsAre(2'032'099));
    LeaveToTheCoaches();
    // Playing on and saving again show that the corrected values also hold up in use, including
    // scoutDay, which has no check of its own.
    PlayUntil({2026, 3, 25});
    EXPECT_TRUE(SaveSlot("slot", "B"));
}

/// The days after the base date on which an auto-save is written, with games on days 2, 3 and 8,
/// the season's results wiped on day 9 and no game after it, months before the opener.
std::vector<int> AutoSaveDays(Cadence cadence) {
    StartCareer("LIDOM");
    GameSaveSettings::SetAutoSaveEnabled(true);
    GameSaveSettings::SetCadence(cadence);
    // This first save sets the base date and gives the loop a time to compare with.
    EXPECT_TRUE(SaveAuto());
    std::vector<int> days;
    for (int day = 1; day <= 17; ++day) {
        const std::string lastSave = ListSlots().at(0).savedAtUtc;
        SkipDays(1);
        if (day == 2 || day == 3 || day == 8) AddResult(SeasonSimulationStore::Today(), 1, 2, 3, 0);
        if (day == 9) SeasonSimulationStore::State().results.clear();
        SeasonSimulationStore::Save();
        EXPECT_EQ(ListSlots().at(0).savedAtUtc, lastSave) << "a notification alone must not write";
        WritePendingSaves();
        if (ListSlots().at(0).savedAtUtc != lastSave) days.push_back(day);
    }
    return days;
}

// With EveryGame, days 2, 3 and 8 save for their games and day 9 for the wiped results. Nothing
// happens after that, so the next save comes seven days later, on day 16.
TEST_F(CareerSaves, AutoSaveKeepsItsCadence) {
    // Without games, every game saves once a week.
    EXPECT_THAT(AutoSaveDays(Cadence::EveryGame), ElementsAre(2, 3, 8, 9, 16));
    // Games make no difference here: the saves fall on every third day, and the next, day 18, is
    // past the end of the loop.
    EXPECT_THAT(AutoSaveDays(Cadence::EveryThreeDays), ElementsAre(3, 6, 9, 12, 15));
    // The value 5 saves every seven days, games or not.
    EXPECT_THAT(AutoSaveDays(static_cast<Cadence>(5)), ElementsAre(7, 14));
}

TEST_F(CareerSaves, WithAutoSaveOffOnlyAChangeOfClubWrites) {
    StartCareer("KBO", 4);
    SeasonSimulationStore::Save();
    WritePendingSaves();
    EXPECT_THAT(ListSlots(), ElementsAre());

    // The request only marks the save as wanted; the file appears with WritePendingSaves.
    RequestTeamChangeSave();
    WritePendingSaves();
    EXPECT_THAT(ListSlots().at(0).slotId, StartsWith("team_change_20260320_team_4_"));
    EXPECT_EQ(ListSlots().at(0).displayName, "김감독 - 대구 루스터스 - 2026.03.20");
}

/// One random injury to a save's text. Most leave it valid JSON, to get past the parser.
std::string Mutated(std::string text) {
    constexpr std::string_view kValues[] = {"0",    "-1",   "99", "2147483647", "-2147483648",
                                            "1e40", "null", "[]", "{}",         "true"};
    // The upper bound of Range is exclusive, so this is a valid index into the text.
    const auto at = static_cast<std::size_t>(Random::Range(0, Count(text)));
    const std::size_t number = text.find_first_of("0123456789", at);
    const std::size_t key = text.find("\":", at);
    const int kind = Random::Range(0, 10);
    // Kind 0 cuts the text short. So does a position with no number or key after it, since the
    // edits below need both.
    if (kind == 0 || number == std::string::npos || key == std::string::npos)
        return text.substr(0, at);
    if (kind == 1) return text.replace(at, 1, 1, static_cast<char>(Random::Range(0, 256)));
    // Renames a key by its last letter but one: in "age": the match is the closing quote, two
    // places back is the g, and the key becomes a_e.
    if (kind == 2) return text.replace(key - 2, 1, "_");
    // Kinds 3 to 9 replace a number. A position inside one changes only its tail, so 2026 hit at
    // its third digit can become 2099. A minus sign in front stays.
    const std::size_t length = text.find_first_not_of("0123456789.", number) - number;
    return text.replace(number, length, kValues[Random::Range(0, Count(kValues))]);
}

class MutatedSaves : public CareerSaves, public testing::WithParamInterface<int> {};

TEST_P(MutatedSaves, LoadOrAreRefusedWithoutHarm) {
    StartBusyCareer("LIDOM", {2026, 10, 18});
    // A small file, in which every part is likely to be hit.
    const auto thin = [](auto&... lists) { (KeepFirst(lists, 2), ...); };
    SeasonState& season = SeasonSimulationStore::State();
    thin(season.players, season.results, season.medicalSnapshots, season.training,
         season.trainingReports, season.medicalReports, season.draftProspects, season.draftPicks,
         season.draftReports, season.draftPickOwnership, season.frontOfficeOffers,
         season.pitcherUsage, season.coachMarketEvents, season.injuries);
    SaveEnvelope envelope = CaptureEnvelope("slot", "A");
    thin(envelope.players, envelope.playerNumbers, envelope.staff);
    // Copied after the thinning, so that the database lists are just as short.
    envelope.databasePlayers = envelope.players;
    envelope.databaseTeams = {envelope.teams[0]};
    envelope.databaseStaff = envelope.staff;
    const std::string text = EnvelopeToJson(envelope);

    const Files::Path path = Files::DataFolder() / "mutated.dxsave";
    Random::Seed(GetParam());
    int loaded = 0;
    constexpr int kRounds = 1000;
    for (int round = 0; round < kRounds; ++round) {
        // Taken anew in each round, because a file that loads replaces the running career.
        const std::string before = CareerText();
        // Each round injures the same sound text, so damage does not pile up. The temporary stream
        // closes at the end of the statement, before LoadFile reads the file.
        std::ofstream(path) << Mutated(text);
        if (const Result<> result = LoadFile(path)) {
            ++loaded;
        } else {
            ASSERT_EQ(result.Error(), kUnreadable);
            ASSERT_TRUE(CareerText() == before) << "round " << round;
        }
    }
    // More than 100 and fewer than 900 of the 1000 files must load; otherwise one of the two
    // outcomes would hardly be tested.
    EXPECT_GT(loaded, kRounds / 10);
    EXPECT_LT(loaded, kRounds * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MutatedSaves, testing::Values(1, 2, 3));

}  // namespace
}  // namespace GameSaveService
