/*
 * Builds the match screen and joins it to the running game. One object owns both the simulation
 * and the widgets, and is itself the display that the simulation calls back. Each frame it
 * advances the match, which reports changes through the overridden methods, and these pass them on
 * to the widgets; then it reads what is polled instead, such as the field and the timeout. Orders
 * go the other way, from buttons and pop-ups through the match's manager controls. Members are
 * built in order of declaration, and the later ones need the earlier.
 */
#include "match_screen/match_screen.h"

#include <utility>

#include "match/live/live_game.h"
#include "match_screen/broadcast/batting_order.h"
#include "match_screen/broadcast/bullpen_lane.h"
#include "match_screen/broadcast/commentary.h"
#include "match_screen/broadcast/field_markers.h"
#include "match_screen/broadcast/line_score.h"
#include "match_screen/broadcast/matchup_panel.h"
#include "match_screen/broadcast/scorebug.h"
#include "match_screen/broadcast/strike_zone.h"
#include "match_screen/orders/change_popups.h"
#include "match_screen/orders/manager_bar.h"
#include "match_screen/orders/playback_controls.h"
#include "match_screen/orders/timeout_panel.h"
#include "match_screen/result/result_overlay.h"
#include "match_screen/widgets.h"
#include "ui/scene.h"

namespace broadcast {
namespace {

/// The field in the middle, and the four bars around it.
struct Regions {
    ui::Node root;
    ui::Node field;
    ui::Node top;
    ui::Node left;
    ui::Node right;
    ui::Node bottom;
};

/// The stadium, else the lobby's ballpark, else a plain dark field: a lost picture never whitens
/// it.
ui::Node FieldBackground(ui::Node root, const Box& box) {
    ui::Picture picture = ui::LoadPicture("wolvesStadium");
    if (!picture) picture = ui::LoadPicture("UI/ballpark_sim_background");
    return Panel(root, "FieldBackground", picture ? kWhite : Rgb(0x123023), box).Image(picture);
}

Regions BuildRegions(ui::Node canvas) {
    // The other four panels take their edges from this box, so the five tile the canvas without
    // gaps. At 1600 by 900 the field runs from about x 218 to 1400 and y 130 to 834.
    constexpr Box kField{0.1363f, 0.1444f, 0.875f, 0.9267f};
    const ui::Node root = canvas.AddPanel("BroadcastScorebug", kBlack);
    const Regions regions{
        .root = root,
        .field = FieldBackground(root, kField),
        .top = Panel(root, "TopBar", Rgb(0x111C1E, 242), {0, kField.y1, 1, 1}),
        .left = Panel(root, "LeftPanel", Rgb(0x121E20, 232), {0, kField.y0, kField.x0, kField.y1}),
        .right =
            Panel(root, "RightPanel", Rgb(0x121E20, 232), {kField.x1, kField.y0, 1, kField.y1}),
        .bottom = Panel(root, "BottomBar", Rgb(0x111C1E, 244), {0, 0, 1, kField.y0}),
    };
    Panel(regions.field, "FieldShade", Color::Bytes(0, 10, 8, 20));
    // The four border strips lie just inside the field's edges, each about two units thick at the
    // reference size: 0.9267 - 0.9245 = 0.0022, times 900. They repeat the field's numbers, so a
    // change to `kField` has to be carried over here.
    Panel(root, "BdrTop", Rgb(0x364C48, 190), {0, 0.9245f, 1, kField.y1});
    Panel(root, "BdrBot", Rgb(0x364C48, 190), {0, kField.y0, 1, 0.1466f});
    Panel(root, "BdrLeft", Rgb(0x364C48, 165), {kField.x0, kField.y0, 0.1376f, kField.y1});
    Panel(root, "BdrRight", Rgb(0x364C48, 165), {0.8737f, kField.y0, kField.x1, kField.y1});
    return regions;
}

/// Runs the match, and hands each thing that it tells to the piece of the screen that shows it.
class UIManager final : public MatchDisplay {
public:
    UIManager(ui::Node canvas, ui::Action returnToLobby)
        : regions_(BuildRegions(canvas)), returnToLobby_(std::move(returnToLobby)) {
        // The callback holds `this`, so the object must stay at its address while the canvas sends
        // updates.
        canvas.OnUpdate([this] { Update(Scheduler::Main().RealDeltaTime()); });
        // The game names its clubs and players and sets out the fielders in its first step.
        // Taken now, with the field drawn from it, the first frame shows them, where it would
        // show placeholders for as long as the frame after the scene's building runs.
        match_.Step();
        // Zero seconds draws the state left by the step without moving the clocks on.
        Update(0.0f);
    }

    CleanGameSimulation& Match() { return match_; }

    void ToggleInGameUI(bool shown) override { regions_.root.Visible(shown); }
    void SetMatchTeamContext(int homeTeamId, int awayTeamId, int userTeamId) override {
        scorebug_.SetClubs(homeTeamId, awayTeamId, userTeamId);
    }

    void UpdateScoreText(std::string_view homeName, int homeScore, std::string_view awayName,
                         int awayScore) override {
        scorebug_.ShowScore(homeName, homeScore, awayName, awayScore);
        lineScore_.ShowNames(homeName, awayName);
    }
    void UpdateInningText(int inning, bool top) override { scorebug_.ShowInning(inning, top); }
    void UpdateLiveLineScore(int inning, bool top, int runsOfHalf, int battingTotal) override {
        // The home club bats in the bottom half, so `!top` says whether the runs are the home
        // side's.
        lineScore_.ShowRuns(inning, !top, runsOfHalf, battingTotal);
    }
    void UpdateBallCountUI(int balls, int strikes) override { scorebug_.ShowCount(balls, strikes); }
    void UpdateOutUI(int outs) override { scorebug_.ShowOuts(outs); }
    void UpdateBaseUI(std::array<bool, 3> occupied) override { scorebug_.ShowBases(occupied); }
    void RecordTeamHit(bool battingHome) override { lineScore_.AddHit(battingHome); }
    void RecordTeamWalk(bool battingHome) override { lineScore_.AddWalk(battingHome); }
    void RecordTeamError(bool fieldingHome) override { lineScore_.AddError(fieldingHome); }

    void UpdateTeamInfoUI(const PlayerRef& pitcher, const PlayerRef& batter, int pitchCount,
                          bool starterPitching) override {
        matchup_.Show(pitcher, batter, pitchCount, starterPitching);
    }
    void UpdatePitcherStamina(float ratio) override { matchup_.ShowStamina(ratio); }
    void UpdatePitchInfo(const PitchDecision& pitch) override {
        scorebug_.ShowPitch(pitch);
        strikeZone_.ShowInfo(pitch);
    }
    void UpdatePitchLocation(const PitchDecision& pitch) override {
        strikeZone_.ShowLocation(pitch);
    }
    void UpdateBattingLineupPanel(std::string_view teamName, const RefList<PlayerData>& lineup,
                                  int battingIndex, const LiveBattingLines& lines) override {
        battingOrder_.Show(teamName, lineup, battingIndex, lines);
    }
    void RecordBatterResult(const PlayerRef& batter, bool officialAtBat, bool hit) override {
        // Without a batter there is no id to file the result under, and a plate appearance that is
        // no official at-bat must not count as one.
        if (batter && officialAtBat) matchup_.RecordAtBat(batter->id, hit);
    }
    void RecordBatterPlateResult(const PlayerRef& batter, std::string_view label) override {
        if (batter && !label.empty()) matchup_.RecordLabel(batter->id, label);
    }

    void ShowComment(std::string_view text) override { commentary_.ShowLine(text); }
    void AppendPlayLog(std::string_view text) override {
        // Shares the commentary line with ShowComment but drops empty text, which would otherwise
        // replace the line on show.
        if (!text.empty()) commentary_.ShowLine(text);
    }
    void ShowFieldCall(FieldCall call) override { commentary_.ShowCall(call); }

    void SetPlaybackSpeedState(float speed) override { playback_.ShowSpeed(speed); }
    void SetManagerActionState(const ManagerActionState& state) override {
        managerBar_.ShowState(state);
        timeout_.SetOrders(state);
    }
    void SetDefensiveTimeoutState(bool available, InfieldDepth infield,
                                  OutfieldDepth outfield) override {
        timeout_.SetState(available, infield, outfield);
    }
    void UpdateBullpenWarmupSlots(const std::vector<RelieverReadiness>& warming) override {
        bullpen_.Show(warming);
    }

    void ShowPitcherChangePopup(const PitcherChangeOffer& offer) override {
        // Both pop-ups share one handle, so the old overlay goes first; once the handle is
        // overwritten, nothing here could hide it.
        popup_.Destroy();
        popup_ = BuildPitcherChangePopup(regions_.root, offer, match_.Manager());
    }
    void ShowPlayerChangePopup(const RefList<PlayerData>& targets,
                               const RefList<PlayerData>& candidates) override {
        popup_.Destroy();
        popup_ = BuildPlayerChangePopup(regions_.root, targets, candidates, match_.Manager());
    }
    // True for the player change pop-up too, since both use `popup_`. A pop-up's own buttons
    // destroy the overlay without telling this class, so the test counts on a destroyed node
    // reading as false.
    bool IsPitcherChangePopupOpen() const override { return static_cast<bool>(popup_); }
    void HidePitcherChangePopup() override { popup_.Destroy(); }

    void ShowGameResult(const GameResultCard& card) override {
        // Built on the canvas and not on the root, whose visibility ToggleInGameUI switches.
        BuildGameResultOverlay(regions_.root.Canvas(), card, returnToLobby_);
    }
    void ReturnToLobby() override { returnToLobby_(); }

private:
    void Update(float realSeconds) {
        // Runs first, so that everything below reads this frame's state and not the last one's.
        match_.Update(realSeconds);
        timeout_.AnswerCall(match_.IsFinished());
        // Game time for the bullpen's animation: at speed 2, 0.1 real seconds add 0.2, while a
        // pause or an open timeout adds nothing. It comes after AnswerCall, which may change
        // whether the timeout is open. The commentary below runs on real seconds and so goes on
        // through a pause.
        if (!timeout_.IsOpen()) gameSeconds_ += realSeconds * playback_.Speed();
        markers_.Show(match_.CurrentField());
        bullpen_.Animate(gameSeconds_);
        commentary_.Update(realSeconds);
        // While the game is paused, the manager may call time for his club's next pitch.
        const LiveGame& game = match_.State();
        // Holds only while the user's club is batting or pitching in a match that is not over;
        // otherwise the button depends on IsAvailable alone.
        const bool paused = playback_.Speed() <= 0.0f && !match_.IsFinished() &&
                            (game.PlayerIsBatting() || game.PlayerIsPitching());
        // The second argument keeps the button lit from the moment time is called until the
        // timeout closes.
        managerBar_.ShowTimeout(timeout_.IsAvailable() || paused,
                                timeout_.IsOpen() || timeout_.IsCalled());
    }

    // Must stay first: the widgets below are built inside these nodes.
    Regions regions_;
    ui::Action returnToLobby_;
    // Takes `*this` while the widgets below do not exist yet, so it may not report to the display
    // from its own constructor. The first Step waits for the constructor's body for that reason.
    // It must also stand above the widgets that take it or its manager.
    CleanGameSimulation match_{*this};
    float gameSeconds_ = 0.0f;

    FieldMarkers markers_{regions_.field};
    Scorebug scorebug_{regions_.top};
    PlaybackControls playback_{regions_.top, match_};
    MatchupPanel matchup_{regions_.left};
    BullpenLane bullpen_{regions_.left, match_.Manager()};
    BattingOrder battingOrder_{regions_.right};
    StrikeZone strikeZone_{regions_.right};
    // Fills the left 60% of the bottom bar; ManagerBar places its buttons from 0.6 on.
    LineScore lineScore_{
        Panel(regions_.bottom, "LineScoreArea", Rgb(0x132022, 238), {0, 0, 0.6f, 1})};
    // `timeout_` is built after this member, so the callback may run only on a click, not during
    // construction.
    ManagerBar managerBar_{regions_.bottom, match_.Manager(), [this] { timeout_.Call(); }};
    Commentary commentary_{regions_.root};
    TimeoutPanel timeout_{regions_.root, match_.Manager()};
    ui::Node popup_;
};

}  // namespace
}  // namespace broadcast

CleanGameSimulation& BuildMatchScene(ui::Action returnToLobby) {
    const ui::Node canvas = ui::AddCanvas("MatchCanvas", {.reference = {1600.0f, 900.0f}});
    // The reference points into the UIManager attached to the canvas, so it holds only as long as
    // that object does.
    return canvas.Attach<broadcast::UIManager>(canvas, std::move(returnToLobby)).Match();
}
