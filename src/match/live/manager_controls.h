#pragma once

#include "data/records/player_data.h"
#include "data/team_tactics.h"
#include "match/field/defense/field_position.h"
#include "match/live/manager_orders.h"

struct LiveGame;

/// All that the user can do to a watched game as its manager. An order that is not possible at the
/// moment, or names nobody, is ignored; after the game every order is.
class ManagerControls {
public:
    explicit ManagerControls(LiveGame& game) : game_(game) {}

    bool PlayerIsBatting() const;
    bool PlayerIsPitching() const;

    // Giving the order that stands takes it back; any other replaces it.
    void RequestBunt();
    void RequestSteal();
    void RequestAggressiveSwing();
    void RequestHitAndRun();
    void RequestPickoff();
    void RequestIntentionalWalk();

    /// The substitution button: opens the pop-up for batters or for pitchers, or closes it.
    void RequestPitcherChange();

    /// A pinch hitter, pinch runner or new fielder. During a play it takes effect at the play's
    /// end.
    void ApplyTimeoutBatterChange(PlayerRef target, PlayerRef replacement);

    /// Has a reliever start throwing in the bullpen, also while his club bats.
    void WarmUpReliever(PlayerRef pitcher);

    /// Has a reliever take over from the next pitch on, warm or not.
    void DeployPitcher(PlayerRef pitcher);

    /// Stops the clock. Possible only in the pause before a pitch.
    void OpenDefensiveTimeout();
    void CloseDefensiveTimeout();

    // Only during a time-out. A new depth is kept in the club's tactics beyond this game.
    void SetLiveInfieldDepth(InfieldDepth depth);
    void SetLiveOutfieldDepth(OutfieldDepth depth);
    void SwapLiveDefensivePositions(FieldPosition first, FieldPosition second);

    // The user's club, for the time-out panel.
    DefensivePositions CurrentDefensivePositions();
    RefList<PlayerData> PlayerTeamLineup() const;
    RefList<PlayerData> PlayerBenchBatters() const;
    PlayerRef PlayerCurrentPitcher() const;
    RefList<PlayerData> PlayerAvailableBullpen() const;
    float BullpenReadiness(const PlayerRef& pitcher) const;

private:
    void ToggleBattingCommand(ManagerCommand command);
    void ToggleFieldingCommand(FieldingCommand command);
    void RequestPlayerChange();
    void OfferPitcherChange();
    void SetTactics(const TeamTacticsData& tactics);

    LiveGame& game_;
};
