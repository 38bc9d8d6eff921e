/*
 * Passes the state of the game on to the screen: score, count, bases, the pitcher's energy and the
 * orders open to the user. The methods that show something read the state at the moment of the
 * call, so a caller changes the state first and then calls the one that covers it. The club at bat
 * or in the field follows from the half being played, so the same calls serve both sides.
 */
#include "match/live/live_game.h"

#include "core/lists.h"
#include "core/log.h"
#include "data/front_office_data_access.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

ManagerActionState PossibleActions(const LiveGame& game) {
    ManagerActionState state{.battingCommand = game.orders.batting,
                             .fieldingCommand = game.orders.fielding};
    // Without a user's club neither branch is taken, since an empty id equals no club's, and the
    // mode stays `Off`.
    if (game.PlayerIsBatting()) {
        state.mode = ManagerActionState::Mode::Batting;
        state.canChangePlayer = true;
        state.canSteal = game.field.bases.LeadStealCandidateBaseIndex().has_value();
    } else if (game.PlayerIsPitching()) {
        state.mode = ManagerActionState::Mode::Fielding;
        // One reliever can be queued at a time, and an empty bullpen has nobody to offer.
        state.canChangePlayer =
            !game.orders.pendingManualPitcher && !game.Fielding().pitching.Bullpen().empty();
        state.canPickoff = game.field.bases.Count() > 0;
    }
    return state;
}

/// The order as the box lists it: a substitute at the place of the man he replaced, not at his
/// own position, and one who has changed places at his last.
RefList<PlayerData> AsBoxed(const RefList<PlayerData>& lineup, const LineupPositions& places) {
    return places.AtCurrentPlaces(lineup, [](const PlayerData& batter, std::string_view place) {
        // The boxed place goes into a copy, so the club's own player keeps his `position`.
        PlayerRef shown = MakeRef(batter);
        shown->position = std::string(place);
        return shown;
    });
}

}  // namespace

LiveGame::LiveGame(MatchDisplay& display, const MatchSetup& setup)
    : ui(display),
      userTeamId(setup.userTeamId),
      home(setup.homeTeamId, /*isHome=*/true),
      away(setup.awayTeamId, /*isHome=*/false) {
    // Both orders are noted while they are still the starting ones, before a substitution can
    // alter them.
    box.lineupPositions.NoteLineup(home.lineup);
    box.lineupPositions.NoteLineup(away.lineup);
}

PlayerRef LiveGame::GamePlayerById(int playerId) const {
    if (playerId <= 0) {
        return nullptr;
    }
    // The clubs' rosters come first, so an id found there yields the object this game holds rather
    // than the league's.
    for (const LiveClub* club : {&home, &away}) {
        if (PlayerRef player = FirstWhere(club->players, [&](const PlayerRef& candidate) {
                return candidate->id == playerId;
            })) {
            return player;
        }
    }
    return FrontOfficeDataAccess::GetPlayer(playerId);
}

void LiveGame::SpawnFielders() {
    field.defense.SpawnFielders(Fielding().SettleDefense(), Fielding().Tactics());
    field.fieldersPlaced = true;
    Log::Info("[CleanGameSimulation] Fielders spawned / count={}", field.defense.fielders.size());
    // The man on the mound may have changed since the marker was last updated.
    UpdatePitcherMarker();
}

void LiveGame::ResetCount() {
    board.balls = 0;
    board.strikes = 0;
    ShowCount();
}

void LiveGame::Announce(std::string_view comment, std::string_view logLine) {
    ui.ShowComment(comment);
    ui.AppendPlayLog(logLine);
}

void LiveGame::ShowScore() {
    ui.UpdateScoreText(home.name, board.homeScore, away.name, board.awayScore);
}

void LiveGame::ShowCount() {
    ui.UpdateBallCountUI(board.balls, board.strikes);
}

void LiveGame::ShowBases() {
    ui.UpdateBaseUI(field.bases.Occupied());
}

void LiveGame::ShowLineScore() {
    ui.UpdateLiveLineScore(board.inning, board.top, board.RunsThisHalf(), board.BattingScore());
}

void LiveGame::ShowWarmup() {
    ui.UpdateBullpenWarmupSlots(warmup.WithReadiness(warmup.WarmingPitchers()));
}

void LiveGame::UpdatePitcherMarker() {
    field.pitcherEnergy = Fielding().pitching.PitcherEnergyRatio();
    ui.UpdatePitcherStamina(field.pitcherEnergy);
}

void LiveGame::RefreshBattingLineupPanel() {
    const LiveClub& club = Batting();
    // `battingIndex` has already moved past the man at the plate, hence one less: at 10 the panel
    // gets 9, which is slot 0 of nine. Before the first batter it gets 0 instead of -1.
    ui.UpdateBattingLineupPanel(club.name, AsBoxed(club.lineup, box.lineupPositions),
                                std::max(club.battingIndex - 1, 0), box.batting);
}

void LiveGame::RefreshManagerActionState() {
    if (IsFinished()) {
        return;
    }
    const LiveClub* club = UserClub();
    // A reliever queued while we bat must not close the batter dialog.
    if (!club || (orders.pendingManualPitcher && PlayerIsPitching()) ||
        orders.pendingManualBatter) {
        ui.HidePitcherChangePopup();
    }
    ui.SetManagerActionState(PossibleActions(*this));
    const TeamTacticsData tactics = club ? club->Tactics() : TeamTacticsData{};
    // The time-out is on offer in the pause before a pitch and withdrawn by a call in another
    // phase, so this has to run again when the phase changes.
    ui.SetDefensiveTimeoutState(club && phase == GamePhase::BeforePitch, tactics.infieldDepth,
                                tactics.outfieldDepth);
}
