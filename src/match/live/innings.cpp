/*
 * Plays a half inning batter by batter until the board says it is over. A skip leaves at once
 * without EndHalf, so the bases, outs and batting order stay as they were for whoever completes
 * the game.
 */
#include "match/live/innings.h"

#include "core/lists.h"
#include "core/log.h"
#include "match/live/live_game.h"
#include "match/live/substitutions.h"
#include "match/plate/plate_appearance.h"

namespace {

void LogHalf(const Scoreboard& board, std::string_view event) {
    Log::Info("[CleanGameSimulation] HalfInning {} / inning={} top={}", event, board.inning,
              board.top ? "True" : "False");
}

void BeginHalf(LiveGame& game, int inning, bool top) {
    game.board.BeginHalf(inning, top);
    // A reliever called for between our turns in the field still comes in.
    game.orders = {.pendingManualPitcher = std::move(game.orders.pendingManualPitcher)};
    LogHalf(game.board, "start");
    game.ui.UpdateInningText(inning, top);
    game.ui.UpdateOutUI(0);
    game.ShowLineScore();
    game.ShowBases();
    // Changes to the fielding club come first, so that SpawnFielders places the men who will
    // really play.
    SettleFieldingClub(game);
    MaybeShoreUpDefence(game);
    game.SpawnFielders();
    game.RefreshManagerActionState();
}

void EndHalf(LiveGame& game) {
    // Counted before the bases are cleared, or it would be zero.
    game.Batting().leftOnBase += game.field.bases.Count();
    game.field.bases.Clear();
    game.field.fieldersPlaced = false;
    game.ShowBases();
    game.ui.SetManagerActionState({});
    LogHalf(game.board, "end");
}

RoutineOf<PlateAppearanceEnd> PlayNextBatter(LiveGame& game) {
    CheckPitcherChange(game);
    LiveClub& club = game.Batting();
    // The index keeps growing and wraps only here: with nine batters, 13 gives slot 4.
    const int slot = club.battingIndex++ % Count(club.lineup);
    MaybeSendInPinchHitter(game, slot);
    game.RefreshBattingLineupPanel();

    const bool wasBehind = game.board.BattingLead() < 0;
    // Read after the pinch hitter has had his chance to take the slot.
    const PlayerRef batter = club.lineup[slot];
    const PlateAppearanceEnd end = co_await PlayPlateAppearance(game, batter);
    // Drawing level is enough: from one run behind to a tie, the current pitcher is charged with
    // the lost lead.
    if (wasBehind && game.board.BattingLead() >= 0) {
        game.box.TrackLostLead(*game.Pitcher());
    }
    if (end != PlateAppearanceEnd::Skipped) {
        HandleLiveInjuries(game, club.lineup[slot]);
    }
    EndLivePlay(game);
    // Comes after EndLivePlay, when the play has been wound up.
    if (end == PlateAppearanceEnd::Completed) MaybeSendInPinchRunner(game, batter);
    if (end != PlateAppearanceEnd::Completed) {
        // He has not had his turn, so he is the first to bat when his club is up again.
        --club.battingIndex;
    }
    co_return end;
}

}  // namespace

RoutineOf<bool> PlayHalfInning(LiveGame& game, int inning, bool top) {
    BeginHalf(game, inning, top);
    while (!game.board.HalfIsOver()) {
        if (co_await PlayNextBatter(game) == PlateAppearanceEnd::Skipped) {
            co_return false;
        }
    }
    EndHalf(game);
    co_return true;
}
