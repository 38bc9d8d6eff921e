// A monkey at the real screens. PENNANTRY_MONKEY_ACTIONS sets the actions of each league's run and
// PENNANTRY_MONKEY_SEED the seed; a run is repeated by its seed and its league.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include <fmt/format.h>

#include "career/draft/draft_day.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/random.h"
#include "core/text.h"
#include "data/league_catalog.h"
#include "frontend/scene_names.h"
#include "lobby/news/responses.h"
#include "platform/device.h"
#include "save/loading.h"
#include "save/save_list.h"
#include "save/saving.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/lookups/player_lookups.h"
#include "tests/app/support/game_journey.h"
#include "tests/save/support/career_fixture.h"
#include "tools/career/plain_manager.h"
#include "ui/frame.h"
#include "ui/inspect.h"
#include "ui/scene.h"
#include "ui/scroll_view.h"

namespace {

namespace Store = SeasonSimulationStore;
using platform::Key;
using ui::Operation;

constexpr int kShortRun = 300;

constexpr const char* kTexts[] = {"김",
                                  "서울",
                                  "a",
                                  "0",
                                  "-1",
                                  "99999999999",
                                  " ",
                                  "<color=#FF0000>",
                                  "<size=9999>{}%s",
                                  "../..",
                                  "\"\\",
                                  "아주 긴 이름을 끝없이 적어 넣으면 어떻게 되는지"};
constexpr Key kKeys[] = {Key::Up,        Key::Down,   Key::Left,  Key::Right,
                         Key::Tab,       Key::Escape, Key::Enter, Key::Space,
                         Key::Backspace, Key::Delete, Key::Home,  Key::End,
                         Key::SelectAll, Key::Copy,   Key::Cut,   Key::Paste};
constexpr std::pair<int, int> kWindows[] = {{1280, 720},  {1920, 1080}, {2560, 1440},
                                            {2400, 1080}, {720, 1280},  {320, 200}};

int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? ParseInt(text).value_or(fallback) : fallback;
}

class Monkey : public GameJourney, public testing::WithParamInterface<std::string> {
protected:
    void Start(int seed) {
        dice_.seed(seed * 100 + IndexWhere(LeagueSetupCatalog::All(), [](const auto& league) {
                       return league.leagueId == GetParam();
                   }));
        Random::Seed(dice_());
        StartNewGame(GetParam(), 1 + Roll(6));
    }

    void Act() {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr Habit kHabits[] = {
            {590, &Monkey::ClickAControl}, {40, &Monkey::ClickAnywhere},
            {80, &Monkey::Drag},           {40, &Monkey::Scroll},
            {40, &Monkey::Type},           {80, &Monkey::PressAKey},
            {70, &Monkey::LetTimePass},    {40, &Monkey::Advance},
            {10, &Monkey::Resize},         {1, &Monkey::CloseTheWindow},
            {6, &Monkey::SkipAhead},       {25, &Monkey::TakeAShortcut},
        };
        int roll = Roll(Sum(kHabits, &Habit::weight));
        const Habit* habit = kHabits;
        while ((roll -= habit->weight) >= 0) ++habit;
        (this->*habit->act)();
        ui::Paint();
        if (platform::QuitRequested()) Restart();
    }

    void ExpectCareerSavesAndLoads() {
        screen.reset();
        const std::string career = CareerText();
        const auto overalls = CurrentOveralls();
        ASSERT_TRUE(GameSaveService::SaveSlot("monkey", "원숭이"));
        const auto slots = GameSaveService::ListSlots();
        const GameSaveSlotInfo* slot =
            FindWhere(slots, [](const auto& entry) { return entry.slotId == "monkey"; });
        ASSERT_TRUE(slot && GameSaveService::LoadSlot(*slot));
        EXPECT_TRUE(CareerText() == career);
        EXPECT_TRUE(CurrentOveralls() == overalls);
    }

    int ControlsTried() const { return Count(timesTried_); }

private:
    // The monkey has dice of his own, so that his choices do not move with the game's draws.
    int Roll(int sides) { return static_cast<int>(dice_() % sides); }

    template <class List>
    ItemOf<List> AnyOf(const List& list) {
        return std::size(list) == 0 ? ItemOf<List>{} : list[Roll(Count(list))];
    }

    Vec2 AnyPixel() {
        const int x = Roll(static_cast<int>(ui::Root().Width()));
        const int y = Roll(static_cast<int>(ui::Root().Height()));
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    /// He is curious: of a few controls he takes the one that he has tried least, which leads him
    /// past the navigation rail into pop-ups and sub-pages.
    std::optional<Vec2> Aim(Operation operation) {
        const std::vector<ui::Node> controls = screen->Operable(operation);
        if (controls.empty()) return {};
        std::vector<ui::Node> few;
        for (int i = 0; i < 5; ++i) few.push_back(AnyOf(controls));
        const ui::Node control = MinBy(few, [this](ui::Node node) {
            const auto tried = timesTried_.find(ui::PathOf(node));
            return tried == timesTried_.end() ? 0 : tried->second;
        });
        // A way out of the game soon loses its charm: restarts would take most of his time.
        const std::string path = ui::PathOf(control);
        timesTried_[path] += ContainsText(path, "Exit") ? 100 : 1;
        return PointAt(control);
    }

    /// Where a player would press the node, after scrolling to it; nothing when he cannot.
    static std::optional<Vec2> PointAt(ui::Node node) {
        ui::ScrollIntoView(node);
        return ui::PressPoint(node);
    }

    void ClickAControl() {
        if (const auto point = Aim(Operation::Click)) screen->ClickAt(*point);
    }

    void ClickAnywhere() { screen->ClickAt(AnyPixel()); }

    /// Now and then something else happens while he holds on.
    void Drag() {
        screen->PressAt(Aim(Operation::Drag).value_or(AnyPixel()));
        screen->MoveTo(AnyPixel());
        if (Roll(8) == 0) PressAKey();
        if (Roll(8) == 0) LetTimePass();
        screen->MoveTo(Aim(Operation::Drop).value_or(AnyPixel()));
        screen->Release();
    }

    void Scroll() {
        screen->MoveTo(Aim(Operation::Scroll).value_or(AnyPixel()));
        screen->Send(platform::WheelTurned{{0.0f, static_cast<float>(Roll(41) - 30)}});
    }

    void Type() {
        if (const auto field = Aim(Operation::Type)) screen->ClickAt(*field);
        if (Roll(2) == 0) screen->Press(Key::SelectAll);
        const std::string text = AnyOf(kTexts);
        if (Roll(4) == 0) {
            screen->Send(platform::TextComposed{text});
        } else {
            screen->Send(platform::TextTyped{text});
        }
    }

    void PressAKey() {
        const Key key = AnyOf(kKeys);
        screen->Press(key, Roll(4) == 0);
    }

    void LetTimePass() {
        screen->RunSeconds(0.25f * (1 + Roll(ui::ActiveScene() == scene::kGame ? 120 : 12)), 0.25f);
    }

    void Advance() {
        if (const auto button = ui::PressPoint(ui::Find("AdvanceSchedule")))
            screen->ClickAt(*button);
        screen->RunSeconds(0.75f, 0.25f);
    }

    void Resize() {
        const auto [width, height] = AnyOf(kWindows);
        screen->Resize(width, height);
    }

    void CloseTheWindow() {
        platform::RequestClose();
        screen->RunFrames();
    }

    static bool InIdleLobby() { return ui::PressPoint(ui::Find("AdvanceSchedule")).has_value(); }

    /// Alone he would ruin his lineup in April and never see the rest of the year.
    void SkipAhead() {
        if (!InIdleLobby()) return;
        // On draft day the news on the home page asks him in.
        if (Store::IsDraftAwaitingDecision() && ClickIfThere(ui::Find("Home"))) {
            // The card takes no answer before it has been read.
            screen->RunSeconds(FreshLobbyRuntime::kAnswerReadingSeconds);
            if (ClickIfThere(ui::Find("NewsDraftParticipate"))) return;
        }
        const DateTime today = Store::Today();
        const DateTime draftDay = Store::DraftDate(Store::CurrentSeasonYear()).Date();
        DateTime day = today.AddDays(1 + Roll(90));
        // Played for him, the draft would go to the coaches, so he stops short of it.
        if (today < draftDay) {
            day = std::min(day, draftDay.AddDays(-2));
            if (day <= today) return;
        }
        const Result<> played = PlainManager::PlayUntil(day);
        ASSERT_TRUE(played) << played.Error();
        ui::LoadScene(scene::kLobby);
        screen->RunFrames(2);
    }

    /// The offer panel lies too many clicks deep for chance to find it often, so now and then he
    /// looks a player up by name, opens his page and makes him an offer from its menu.
    void TakeAShortcut() {
        if (!InIdleLobby()) return;
        const int circle = Roll(3);
        const PlayerRef player = AnyOf(circle == 0   ? FreshLobbyRuntime::GetPlayers()
                                       : circle == 1 ? FreshLobbyRuntime::GetLeaguePlayers()
                                                     : FreshLobbyRuntime::GetAllPlayers());
        const ui::Node search = ui::Find("TopSearchBox");
        if (!player || !search || !ui::PressPoint(search)) return;
        screen->Fill(search, player->name);
        const std::vector<ui::Node> results = ui::Find("TopSearchDropdown").FindAll("SearchResult");
        const ui::Node* his = FindWhere(results, [&](ui::Node result) {
            return Any(screen->Texts(result), [&](const std::string& text) {
                return text.starts_with(player->name + " (");
            });
        });
        if (!ClickIfThere(his ? *his : AnyOf(results)) || Roll(3) == 0) return;
        if (!ClickIfThere(ui::Find("ProposalMenu"))) return;
        const std::vector<ui::Node> options =
            ui::Find("ProposalDropdown").FindAll("ProposalOption");
        const ui::Node* deal = FindWhere(options, [&](ui::Node option) {
            return Any(screen->Texts(option), [](const std::string& text) {
                return text == "트레이드 제안" || text == "재계약 협상" || text == "계약";
            });
        });
        ClickIfThere(deal ? *deal : AnyOf(options));
    }

    /// Clicks the node where a player would, if he can reach it.
    bool ClickIfThere(ui::Node node) {
        const std::optional<Vec2> point = node ? PointAt(node) : std::nullopt;
        if (point) screen->ClickAt(*point);
        return point.has_value();
    }

    void Restart() {
        Launch();
        if (GameSaveService::ListSlots().empty()) return StartNewGame(GetParam());
        LoadNewestSave();
        ASSERT_EQ(ui::ActiveScene(), scene::kLobby);
    }

    std::mt19937 dice_;
    std::map<std::string, int> timesTried_;
};

TEST_P(Monkey, BreaksNothing) {
    const int seed = Setting("PENNANTRY_MONKEY_SEED", 1);
    const int actions = Setting("PENNANTRY_MONKEY_ACTIONS", kShortRun);
    // Printed first, because a crash leaves no chance to say it.
    fmt::print(stderr, "PENNANTRY_MONKEY_SEED={} in {}\n", seed, GetParam());

    Start(seed);
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        SCOPED_TRACE(fmt::format("seed {}, action {}", seed, action));
        Act();
    }
    fmt::print(stderr, "{} controls tried, up to {}\n", ControlsTried(), Store::TodayKey());
    SCOPED_TRACE(fmt::format("seed {}", seed));
    ExpectCareerSavesAndLoads();
}

INSTANTIATE_TEST_SUITE_P(Leagues, Monkey,
                         testing::ValuesIn(Map(LeagueSetupCatalog::All(),
                                               &LeagueDefinition::leagueId)),
                         [](const auto& info) { return info.param; });

}  // namespace
