#pragma once

#include "core/ordered_map.h"
#include "data/records/player_data.h"
#include "data/team_tactics.h"
#include "engine/outcome/outcome_records.h"
#include "match/live/manager_orders.h"
#include "match/live/result_card.h"
#include "season/records/live_game_stats.h"

#include <array>
#include <string_view>
#include <vector>

enum class FieldCall { Fair, Foul, Out, HomeRun };

constexpr std::string_view FieldCallText(FieldCall call) {
    constexpr std::array<std::string_view, 4> kTexts{"FAIR", "FOUL", "OUT", "HOMERUN"};
    return kTexts[static_cast<std::size_t>(call)];
}

/// Today's batting lines by player id.
using LiveBattingLines = OrderedMap<int, LiveBattingStat>;

/// Which orders the user can give now, and which one stands.
struct ManagerActionState {
    /// With `Off` every button is disabled and the set that is showing stays.
    enum class Mode { Off, Batting, Fielding };

    Mode mode = Mode::Off;
    bool canChangePlayer = false;
    bool canSteal = false;    ///< Also a hit-and-run. A batter may always bunt or swing away.
    bool canPickoff = false;  ///< An intentional walk is always possible in the field.
    ManagerCommand battingCommand = ManagerCommand::None;
    FieldingCommand fieldingCommand = FieldingCommand::None;
};

struct RelieverReadiness {
    /// From this readiness on a reliever is warm.
    static constexpr float kWarm = 0.999f;

    PlayerRef pitcher;
    float readiness = 0.0f;  ///< 0 to 1.
};

/// What the pitcher-change pop-up lists.
struct PitcherChangeOffer {
    PlayerRef currentPitcher;
    int pitchCount = 0;
    int runsAllowed = 0;
    std::vector<RelieverReadiness> candidates;
    float stamina = 1.0f;  ///< What the current pitcher has left in this game, 0 to 1.
};

/// All that a watched game tells its screen, apart from the field, which the screen fetches for
/// each frame. The screen answers through `CleanGameSimulation` and its `ManagerControls`.
class MatchDisplay {
public:
    virtual ~MatchDisplay() = default;

    /// On when play begins and off when the game is over.
    virtual void ToggleInGameUI(bool shown) = 0;
    virtual void SetMatchTeamContext(int homeTeamId, int awayTeamId, int userTeamId) = 0;

    virtual void UpdateScoreText(std::string_view homeName, int homeScore,
                                 std::string_view awayName, int awayScore) = 0;
    virtual void UpdateInningText(int inning, bool top) = 0;
    /// Also called for extra innings.
    virtual void UpdateLiveLineScore(int inning, bool top, int runsOfHalf, int battingTotal) = 0;
    virtual void UpdateBallCountUI(int balls, int strikes) = 0;
    virtual void UpdateOutUI(int outs) = 0;
    /// Whether first, second and third are occupied.
    virtual void UpdateBaseUI(std::array<bool, 3> occupied) = 0;
    virtual void RecordTeamHit(bool battingHome) = 0;
    virtual void RecordTeamWalk(bool battingHome) = 0;
    virtual void RecordTeamError(bool fieldingHome) = 0;

    /// `starterPitching` is false once the pitcher's club has gone to its bullpen.
    virtual void UpdateTeamInfoUI(const PlayerRef& pitcher, const PlayerRef& batter, int pitchCount,
                                  bool starterPitching) = 0;
    virtual void UpdatePitcherStamina(float ratio) = 0;
    virtual void UpdatePitchInfo(const PitchDecision& pitch) = 0;
    virtual void UpdatePitchLocation(const PitchDecision& pitch) = 0;
    /// The batter who is up is the one at `battingIndex` modulo the length of the order.
    virtual void UpdateBattingLineupPanel(std::string_view teamName,
                                          const RefList<PlayerData>& lineup, int battingIndex,
                                          const LiveBattingLines& lines) = 0;
    virtual void RecordBatterResult(const PlayerRef& batter, bool officialAtBat, bool hit) = 0;
    virtual void RecordBatterPlateResult(const PlayerRef& batter, std::string_view label) = 0;

    virtual void ShowComment(std::string_view text) = 0;
    virtual void AppendPlayLog(std::string_view text) = 0;
    virtual void ShowFieldCall(FieldCall call) = 0;

    virtual void SetPlaybackSpeedState(float speed) = 0;
    virtual void SetManagerActionState(const ManagerActionState& state) = 0;
    /// An open time-out panel closes when the time-out is no longer available.
    virtual void SetDefensiveTimeoutState(bool available, InfieldDepth infield,
                                          OutfieldDepth outfield) = 0;
    /// At most two relievers; none empties the lane.
    virtual void UpdateBullpenWarmupSlots(const std::vector<RelieverReadiness>& warming) = 0;

    /// Answered with `ManagerControls::WarmUpReliever` or `DeployPitcher`.
    virtual void ShowPitcherChangePopup(const PitcherChangeOffer& offer) = 0;
    /// Answered with `ManagerControls::ApplyTimeoutBatterChange`.
    virtual void ShowPlayerChangePopup(const RefList<PlayerData>& targets,
                                       const RefList<PlayerData>& candidates) = 0;
    /// These two mean either pop-up.
    virtual bool IsPitcherChangePopupOpen() const = 0;
    virtual void HidePitcherChangePopup() = 0;

    /// The game has been recorded. The card's button leads back to the lobby.
    virtual void ShowGameResult(const GameResultCard& card) = 0;
    /// The game could not be played and nothing was recorded. The match may be destroyed in here.
    virtual void ReturnToLobby() = 0;
};

/// Shows nothing: for games without a screen, and as a base for tests that listen to a few calls.
class SilentMatchDisplay : public MatchDisplay {
public:
    void ToggleInGameUI(bool) override {}
    void SetMatchTeamContext(int, int, int) override {}
    void UpdateScoreText(std::string_view, int, std::string_view, int) override {}
    void UpdateInningText(int, bool) override {}
    void UpdateLiveLineScore(int, bool, int, int) override {}
    void UpdateBallCountUI(int, int) override {}
    void UpdateOutUI(int) override {}
    void UpdateBaseUI(std::array<bool, 3>) override {}
    void RecordTeamHit(bool) override {}
    void RecordTeamWalk(bool) override {}
    void RecordTeamError(bool) override {}
    void UpdateTeamInfoUI(const PlayerRef&, const PlayerRef&, int, bool) override {}
    void UpdatePitcherStamina(float) override {}
    void UpdatePitchInfo(const PitchDecision&) override {}
    void UpdatePitchLocation(const PitchDecision&) override {}
    void UpdateBattingLineupPanel(std::string_view, const RefList<PlayerData>&, int,
                                  const LiveBattingLines&) override {}
    void RecordBatterResult(const PlayerRef&, bool, bool) override {}
    void RecordBatterPlateResult(const PlayerRef&, std::string_view) override {}
    void ShowComment(std::string_view) override {}
    void AppendPlayLog(std::string_view) override {}
    void ShowFieldCall(FieldCall) override {}
    void SetPlaybackSpeedState(float) override {}
    void SetManagerActionState(const ManagerActionState&) override {}
    void SetDefensiveTimeoutState(bool, InfieldDepth, OutfieldDepth) override {}
    void UpdateBullpenWarmupSlots(const std::vector<RelieverReadiness>&) override {}
    void ShowPitcherChangePopup(const PitcherChangeOffer&) override {}
    void ShowPlayerChangePopup(const RefList<PlayerData>&, const RefList<PlayerData>&) override {}
    bool IsPitcherChangePopupOpen() const override { return false; }
    void HidePitcherChangePopup() override {}
    void ShowGameResult(const GameResultCard&) override {}
    void ReturnToLobby() override {}
};
