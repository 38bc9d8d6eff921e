/*
 * Keeps a request for time until the game allows it, then shows a three-tab panel for batter
 * changes, pitcher changes and tactics. Call sets a flag and AnswerCall turns it into Open once
 * SetState has reported time as available; losing availability closes the panel. The manager is
 * told of the opening and of the closing in pairs. Button actions go to the manager or change the
 * panel's own picks and tab, and most are wrapped in ThenRebuild, which draws the content again
 * from the current state.
 */
#include "match_screen/orders/timeout_panel.h"

#include <string>
#include <utility>

#include "core/lists.h"
#include "match_screen/orders/manager_bar.h"
#include "match_screen/orders/position_board.h"
#include "match_screen/widgets.h"

namespace broadcast {
namespace {

constexpr Color kList = Rgb(0x0C211C, 245);
constexpr Color kUnchosen = Rgb(0x1A2C2A);
constexpr ui::TextStyle kRowLabel = Bold(16, Rgb(0xBED2CA));

}  // namespace

// Losing availability closes an open panel but leaves called_ alone, so a waiting call survives
// until time is available again. The depths are stored here and drawn at the next Rebuild.
void TimeoutPanel::SetState(bool available, InfieldDepth infield, OutfieldDepth outfield) {
    available_ = available;
    infield_ = infield;
    outfield_ = outfield;
    if (!available) Close();
}

void TimeoutPanel::Call() {
    // Set before AnswerCall, which opens at once if time is available; otherwise the flag stays
    // for a later AnswerCall.
    called_ = true;
    AnswerCall(false);
}

void TimeoutPanel::AnswerCall(bool gameOver) {
    // Dropped before the test below, so a finished game does not open the panel even while time is
    // available.
    if (gameOver) called_ = false;
    if (called_ && available_) Open();
}

void TimeoutPanel::Open() {
    // Cleared ahead of the guard, so a call made while the panel is already open is used up and
    // does not reopen it after closing.
    called_ = false;
    if (!available_ || IsOpen()) return;
    manager_.OpenDefensiveTimeout();
    // Only the panel itself stops the pointer: the playback controls above it stay in reach.
    overlay_ = Panel(root_, "DefensiveTimeoutPanel", Rgb(0x050D0E), {0.08f, 0.04f, 0.92f, 0.92f})
                   .Rounded(12)
                   .Outline(Rgb(0x364C48))
                   .Shadow(Rgb(0x000000, 200), {}, 40);
    // Rebuild does nothing without an overlay, so it has to follow the creation of overlay_.
    Rebuild();
}

void TimeoutPanel::Close() {
    // SetState calls Close whenever time is unavailable, open or not; this keeps the manager from
    // being told of a closing that had no opening.
    if (!IsOpen()) return;
    overlay_.Destroy();
    // A half-made choice must not carry over into the next time-out.
    lineupPick_ = benchPick_ = nullptr;
    manager_.CloseDefensiveTimeout();
}

ui::Action TimeoutPanel::ThenRebuild(ui::Action action) {
    // The action runs first so that the new widgets show its effect. If it closed the panel,
    // Rebuild returns early. The result holds a pointer to this panel, which must outlive the
    // buttons.
    return [this, action = std::move(action)] {
        action();
        Rebuild();
    };
}

void TimeoutPanel::Rebuild() {
    if (!IsOpen()) return;
    overlay_.DestroyChildren();
    Text(overlay_, "Title", "타임", Bold(22), {0.03f, 0.91f, 0.18f, 0.98f});
    const auto addTab = [this](Tab tab, std::string_view name, std::string_view label, float x) {
        const bool current = tab == tab_;
        Button(overlay_, name, label, Bold(16, current ? Rgb(0x05140E) : kWhite),
               Rgb(current ? 0x2DCB84 : 0x182D2A), {x, 0.915f, x + 0.1f, 0.975f},
               ThenRebuild([this, tab] { tab_ = tab; }));
    };
    addTab(Tab::Batter, "BatterTab", "타자", 0.2f);
    addTab(Tab::Pitcher, "PitcherTab", "투수", 0.31f);
    addTab(Tab::Tactics, "TacticsTab", "전술", 0.42f);
    Button(overlay_, "Close", "확인", Bold(16), Rgb(0x26895C), {0.865f, 0.915f, 0.975f, 0.975f},
           [this] { Close(); });

    const ui::Node content =
        Panel(overlay_, "TimeoutContent", Rgb(0x081814, 238), {0.025f, 0.035f, 0.975f, 0.89f})
            .Rounded(8);
    // The board ends at 0.54 of the width and the other tactics controls start at 0.58, so the
    // four parts share the content without overlapping.
    switch (tab_) {
        case Tab::Batter:
            return BuildBatterTab(content);
        case Tab::Pitcher:
            return BuildPitcherTab(content);
        case Tab::Tactics:
            BuildLivePositionBoard(content, manager_);
            BuildDefensiveDepthRow(content, true);
            BuildDefensiveDepthRow(content, false);
            return BuildTimeoutAttackCommands(content);
    }
}

void TimeoutPanel::BuildBatterTab(ui::Node content) {
    const ui::Node order =
        Panel(content, "TimeoutLineup", kList, {0.02f, 0.04f, 0.55f, 0.96f}).Rounded(8);
    Text(order, "Title", "현재 타순", Bold(17), {0.04f, 0.91f, 0.96f, 0.98f});
    // The row spacing fits nine rows: the last starts at 0.89 - 0.095 * 8 = 0.13 and ends at
    // 0.048. A higher limit needs smaller steps.
    const RefList<PlayerData> lineup = Take(manager_.PlayerTeamLineup(), 9);
    for (int index = 0; index < Count(lineup); ++index) {
        BuildTimeoutPlayerChoice(order, fmt::format("Lineup_{}", index), std::to_string(index + 1),
                                 lineup[index], 0.89f - 0.095f * index, 0.082f, lineupPick_);
    }

    const ui::Node reserves =
        Panel(content, "TimeoutBench", kList, {0.57f, 0.16f, 0.98f, 0.96f}).Rounded(8);
    Text(reserves, "Title", "후보 선수", Bold(17), {0.04f, 0.9f, 0.95f, 0.98f});
    const RefList<PlayerData> bench = Take(manager_.PlayerBenchBatters(), 8);
    for (int index = 0; index < Count(bench); ++index) {
        BuildTimeoutPlayerChoice(reserves, fmt::format("Bench_{}", index), bench[index]->position,
                                 bench[index], 0.875f - 0.107f * index, 0.092f, benchPick_);
    }

    // The change needs one player from both lists; until then the button is grey and disabled.
    const bool picked = lineupPick_ && benchPick_;
    const auto change = [this] {
        // The exchange hands over both picks and clears them in one step, so the rebuild that
        // follows shows no selection.
        manager_.ApplyTimeoutBatterChange(std::exchange(lineupPick_, nullptr),
                                          std::exchange(benchPick_, nullptr));
    };
    Button(content, "ConfirmBatterChange", "선수 교체", Bold(16), Rgb(picked ? 0x269D63 : 0x2C3C38),
           {0.7f, 0.04f, 0.98f, 0.13f}, ThenRebuild(change))
        .Enabled(picked);
}

// pick is lineupPick_ or benchPick_. The row's action keeps a reference to it after this method
// returns, so a local variable must not be passed; the player is captured by value.
void TimeoutPanel::BuildTimeoutPlayerChoice(ui::Node list, std::string_view name,
                                            std::string_view prefix, const PlayerRef& player,
                                            float top, float height, PlayerRef& pick) {
    // Compared by id, so the mark holds even if the manager hands out a different reference to the
    // same player after a rebuild.
    const bool selected = pick && pick->id == player->id;
    const ui::Node row =
        Button(list, name, "", {}, selected ? Rgb(0x1F7C52) : Rgb(0x163028, 245),
               {0.04f, top - height, 0.96f, top}, ThenRebuild([&pick, player] { pick = player; }));
    Text(row, "Prefix", prefix, Bold(15, Rgb(0x4DE197)), {0.04f, 0, 0.14f, 1});
    Text(row, "Name", fmt::format("{}  {}", player->name, TimeoutPositionOf(*player)), Bold(16),
         {0.15f, 0, 0.96f, 1});
}

// The position a player holds in the field now wins over his listed one; a bench player, found at
// no position, falls back to the latter. The result may view into player, so use it while the
// player is alive.
std::string_view TimeoutPanel::TimeoutPositionOf(const PlayerData& player) const {
    const DefensivePositions fielders = manager_.CurrentDefensivePositions();
    for (const FieldPosition position : kDefensiveKeys) {
        if (fielders[position] && fielders[position]->id == player.id) return PositionKey(position);
    }
    return player.position;
}

void TimeoutPanel::BuildPitcherTab(ui::Node content) {
    const ui::Node current =
        Panel(content, "CurrentPitcher", Rgb(0x12342A, 245), {0.03f, 0.78f, 0.97f, 0.95f})
            .Rounded(8);
    Text(current, "Title", "현재 투수", Bold(16, Rgb(0x54E59F)), {0.03f, 0, 0.15f, 1});
    Text(current, "Name", NameAndPosition(manager_.PlayerCurrentPitcher()), Bold(22),
         {0.16f, 0, 0.62f, 1});

    // Deploying needs the user's club to be pitching, while warming up is offered in both halves
    // of an inning.
    const bool canDeploy = manager_.PlayerIsPitching();
    const RefList<PlayerData> bullpen = Take(manager_.PlayerAvailableBullpen(), 7);
    for (int index = 0; index < Count(bullpen); ++index) {
        const PlayerRef pitcher = bullpen[index];
        // Seven rows fit: the last has its top at 0.74 - 0.6 = 0.14 and its bottom at 0.054.
        const float top = 0.74f - 0.1f * index;
        const ui::Node row = Panel(content, fmt::format("Bullpen_{}", index), Rgb(0x132B25, 245),
                                   {0.03f, top - 0.086f, 0.97f, top})
                                 .Rounded(6);
        Text(row, "Name", NameAndPosition(pitcher), Bold(16), {0.03f, 0, 0.46f, 1});
        Text(row, "Ready", "준비도 " + PercentText(manager_.BullpenReadiness(pitcher)),
             Plain(15, Rgb(0x9ABEB2)), {0.46f, 0, 0.66f, 1});
        Button(row, "Warmup", "몸풀기", Bold(14), Rgb(0x266652), {0.7f, 0.14f, 0.835f, 0.86f},
               ThenRebuild([this, pitcher] { manager_.WarmUpReliever(pitcher); }));
        Button(row, "Deploy", "투입", Bold(14), Rgb(canDeploy ? 0x279E63 : 0x303D39),
               {0.85f, 0.14f, 0.985f, 0.86f},
               ThenRebuild([this, pitcher] { manager_.DeployPitcher(pitcher); }))
            .Enabled(canDeploy);
    }
}

void TimeoutPanel::BuildDefensiveDepthRow(ui::Node content, bool infield) {
    // The index is cast to and from both depth enums, so the labels must stay in the order of the
    // enumerators' values.
    constexpr const char* kDepths[] = {"전진", "보통", "후진"};
    const char* prefix = infield ? "Infield" : "Outfield";
    const float y = infield ? 0.74f : 0.54f;
    const int selected = infield ? static_cast<int>(infield_) : static_cast<int>(outfield_);
    Text(content, fmt::format("{}Label", prefix), infield ? "내야 수비" : "외야 수비", kRowLabel,
         {0.58f, y, 0.72f, y + 0.1f});
    for (int depth = 0; depth < Count(kDepths); ++depth) {
        const float x = 0.72f + 0.08f * depth;
        Button(content, fmt::format("{}Depth_{}", prefix, depth), kDepths[depth], Bold(15),
               depth == selected ? Rgb(0x1E945E) : kUnchosen, {x, y, x + 0.07f, y + 0.1f},
               ThenRebuild([this, infield, depth] {
                   if (infield) {
                       manager_.SetLiveInfieldDepth(static_cast<InfieldDepth>(depth));
                   } else {
                       manager_.SetLiveOutfieldDepth(static_cast<OutfieldDepth>(depth));
                   }
               }));
    }
}

void TimeoutPanel::BuildTimeoutAttackCommands(ui::Node content) {
    const bool batting = orders_.mode == ManagerActionState::Mode::Batting;
    Text(content, "AttackLabel", "공격 지시", kRowLabel, {0.58f, 0.3f, 0.72f, 0.4f});
    for (int index = 0; index < Count(kBattingChoices); ++index) {
        const BattingOrderChoice& choice = kBattingChoices[index];
        // The panel words this one order differently from the shared table; the command and the
        // request stay the same.
        const char* label = choice.command == ManagerCommand::HitAndRun ? "히트앤런" : choice.label;
        // Two columns by two rows: index 3 gets x = 0.72 + 0.12 = 0.84 and y = 0.17. A fifth
        // choice would land on top of index 2's row.
        const float x = 0.72f + 0.12f * (index % 2);
        const float y = index < 2 ? 0.3f : 0.17f;
        // Outside batting the orders stay visible but greyed and disabled. The request is a member
        // pointer copied from the table and called on the manager.
        Button(content, fmt::format("TimeoutAttack_{}", choice.key), label,
               Bold(15, batting ? kWhite : kSage),
               orders_.battingCommand == choice.command ? Rgb(0x259A61) : kUnchosen,
               {x, y, x + 0.11f, y + 0.1f},
               ThenRebuild([this, request = choice.request] { (manager_.*request)(); }))
            .Enabled(batting);
    }
}

}  // namespace broadcast
