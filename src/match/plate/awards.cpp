/*
 * Moves runners up without a batted ball, for a battery event or for a batter who is given first
 * base. Both routines keep the same order: the field's runner list is filled, each runner gets his
 * route, SettleRunners plays the movement out, and CommitRunners closes it. Routes must be set
 * before settling starts.
 */
#include "match/plate/awards.h"

#include "core/korean_particles.h"
#include "engine/rules/special_rules.h"
#include "match/field/play/settling.h"
#include "match/live/live_game.h"

#include <fmt/format.h>

namespace {

/// Charges the event to the pitcher or the catcher, and tells what it is called.
std::string_view BookBatteryEvent(LiveGame& game, BatteryEvent event) {
    LivePitchingStat& line = game.box.LivePitcher(*game.Pitcher());
    switch (event) {
        case BatteryEvent::WildPitch:
            ++line.wildPitches;
            return "폭투";
        case BatteryEvent::PassedBall:
            // One entry goes in for each passed ball, so a catcher with two stands in the list
            // twice.
            game.box.passedBallCatchers.push_back(game.Catcher()->id);
            return "포일";
        // None does not get here, since TryBatteryEvent returns first.
        default:
            ++line.balks;
            return "보크";
    }
}

}  // namespace

RoutineOf<bool> TryBatteryEvent(LiveGame& game) {
    Field& field = game.field;
    const BatteryEvent event =
        field.bases.Count() > 0
            ? BaseballSpecialRules::RollRunnerAdvanceEvent(game.Pitcher(), game.Catcher())
            : BatteryEvent::None;
    if (event == BatteryEvent::None) {
        co_return false;
    }
    const std::string_view name = BookBatteryEvent(game, event);
    game.Announce(FormatWithParticles("{}이(가) 나오며 주자들이 한 베이스씩 진루합니다.", name),
                  fmt::format("{}. 주자 진루.", name));
    field.runners = field.bases.TakeRunnersOffBases();
    for (RunnerAgent& runner : field.runners) {
        runner.SetAdvanceRoute(runner.StartBase() + 1);
    }
    co_await SettleRunners(game, 6.0f);
    CommitRunners(game, {});
    co_return true;
}

Routine AwardFirstBase(LiveGame& game, PlateLabel reason) {
    const PlayerRef batter = game.field.batter->player;
    game.field.StartPlayWithBatter();
    for (RunnerAgent& runner : game.field.runners) {
        // With men on first and third, the man on third is not forced and stays.
        if (runner.ForcedToAdvance()) {
            runner.SetAdvanceRoute(runner.StartBase() + 1);
        } else {
            runner.ReturnToStartBase();
        }
    }
    co_await SettleRunners(game, 8.0f);
    // Reaching on a dropped third strike passes null, so no run batted in is credited for it.
    CommitRunners(game, {.rbiBatter = reason == PlateLabel::DroppedThirdStrike ? nullptr : batter});
    RecordLiveBatterResult(game, batter, reason);
    co_await Wait(0.45f);
}
