/*
 * Turns the user's button presses into changes of the shared game state. An order is checked
 * against the half being played, the bases or the phase, then stored in `orders` or applied to the
 * user's club, and the screen is refreshed from the result. Orders for a pitch are toggles, while
 * a new pitcher stays pending. Depth changes and swaps in the field need an open time-out, so
 * `OpenDefensiveTimeout` has to come before them.
 */
#include "match/live/manager_controls.h"

#include "core/korean_particles.h"
#include "core/lists.h"
#include "match/live/live_game.h"
#include "match/live/substitutions.h"

#include <fmt/format.h>
#include <utility>

namespace {

// The lists are cut to these lengths, so their order decides who is dropped.
constexpr int kMostChangeTargets = 9;
constexpr int kMostChangeCandidates = 7;

}  // namespace

bool ManagerControls::PlayerIsBatting() const {
    return game_.PlayerIsBatting();
}

bool ManagerControls::PlayerIsPitching() const {
    return game_.PlayerIsPitching();
}

void ManagerControls::ToggleBattingCommand(ManagerCommand command) {
    if (PlayerIsBatting()) {
        // With a bunt standing, another bunt gives `None`, while a steal replaces it. One field
        // holds the order, so two can't stand together.
        game_.orders.batting = game_.orders.batting == command ? ManagerCommand::None : command;
        game_.RefreshManagerActionState();
    }
}

void ManagerControls::ToggleFieldingCommand(FieldingCommand command) {
    if (PlayerIsPitching()) {
        game_.orders.fielding = game_.orders.fielding == command ? FieldingCommand::None : command;
        game_.RefreshManagerActionState();
    }
}

void ManagerControls::RequestBunt() {
    ToggleBattingCommand(ManagerCommand::Bunt);
}

void ManagerControls::RequestAggressiveSwing() {
    ToggleBattingCommand(ManagerCommand::Aggressive);
}

void ManagerControls::RequestSteal() {
    // Tests for a runner who could go; whether the user is at bat is left to
    // `ToggleBattingCommand`.
    if (game_.field.bases.LeadStealCandidateBaseIndex()) {
        ToggleBattingCommand(ManagerCommand::Steal);
    }
}

void ManagerControls::RequestHitAndRun() {
    if (game_.field.bases.LeadStealCandidateBaseIndex()) {
        ToggleBattingCommand(ManagerCommand::HitAndRun);
    }
}

void ManagerControls::RequestPickoff() {
    if (game_.field.bases.Count() > 0) {
        ToggleFieldingCommand(FieldingCommand::Pickoff);
    }
}

void ManagerControls::RequestIntentionalWalk() {
    ToggleFieldingCommand(FieldingCommand::IntentionalWalk);
}

void ManagerControls::RequestPitcherChange() {
    if (game_.IsFinished()) {
        return;
    }
    // This comes before the question of who bats, so the button closes whichever pop-up is open.
    if (game_.ui.IsPitcherChangePopupOpen()) {
        game_.ui.HidePitcherChangePopup();
    } else if (PlayerIsBatting()) {
        RequestPlayerChange();
    } else if (PlayerIsPitching()) {
        OfferPitcherChange();
    }
}

void ManagerControls::RequestPlayerChange() {
    const LiveClub& club = game_.Batting();
    // The batter at the plate is one behind `battingIndex`: at 10 in an order of nine, 9 modulo 9
    // is slot 0. The 1 keeps an empty order from dividing by zero.
    const int batterSlot = PositiveModulo(club.battingIndex - 1, std::max(Count(club.lineup), 1));
    RefList<PlayerData> targets;
    // At 0 nobody has stepped in yet, and the slot worked out above would wrap round to the last
    // man.
    if (club.battingIndex > 0) {
        targets.push_back(club.lineup[batterSlot]);
    }
    // Runners follow the batter, and the rest of the order comes last. `AddUnique` keeps a man at
    // his first mention, so those in the play head the list.
    for (const int base : {Base::kFirst, Base::kSecond, Base::kThird}) {
        if (const PlayerRef runner = game_.field.bases.PlayerOn(base)) {
            AddUnique(targets, runner);
        }
    }
    for (const PlayerRef& player : club.lineup) {
        AddUnique(targets, player);
    }
    game_.ui.ShowPlayerChangePopup(Take(targets, kMostChangeTargets),
                                   Take(club.BenchBatters(), kMostChangeCandidates));
}

void ManagerControls::OfferPitcherChange() {
    const PitchingStaff& staff = game_.Fielding().pitching;
    // The same test decides whether the change button is enabled, but it is repeated here because
    // the button's state may be older than the game's.
    if (!game_.orders.pendingManualPitcher && !staff.Bullpen().empty()) {
        game_.ui.ShowPitcherChangePopup(
            {staff.Current(), staff.outing.pitches, staff.outing.runsAllowed,
             game_.warmup.WithReadiness(staff.Bullpen()), staff.PitcherEnergyRatio()});
    }
}

void ManagerControls::ApplyTimeoutBatterChange(PlayerRef target, PlayerRef replacement) {
    SubstituteBatter(game_, {std::move(target), std::move(replacement)});
}

void ManagerControls::WarmUpReliever(PlayerRef pitcher) {
    // Without a user's club the bullpen is an empty list, so this also turns down orders in a game
    // the computer runs.
    if (game_.IsFinished() || !Contains(PlayerAvailableBullpen(), pitcher)) {
        return;
    }
    game_.warmup.StartBullpenWarmup(pitcher);
    game_.ShowWarmup();
    game_.Announce(fmt::format("{}에게 불펜에서 몸을 풀도록 지시했습니다.", NameOf(pitcher)),
                   fmt::format("불펜 몸풀기: {}", NameOf(pitcher)));
}

void ManagerControls::DeployPitcher(PlayerRef pitcher) {
    LiveClub* club = game_.UserClub();
    // `MakeNext` is asked last, so a finished game or an earlier pending pitcher leaves the staff
    // untouched. Its refusal drops the order before anything is announced.
    if (game_.IsFinished() || !club || game_.orders.pendingManualPitcher ||
        !club->pitching.MakeNext(pitcher)) {
        return;
    }
    game_.orders.pendingManualPitcher = pitcher;
    const std::string name = NameOf(pitcher);
    std::string comment;
    // Side and readiness affect the wording alone; the order has been placed either way. A
    // readiness of 0.999 counts as warm, 0.99 does not.
    if (!PlayerIsPitching()) {
        // The side was retired while the dialog was open: he takes the mound when we next field.
        comment = FormatWithParticles("{}은(는) 다음 수비 이닝에 마운드에 오릅니다.", name);
    } else if (BullpenReadiness(pitcher) >= RelieverReadiness::kWarm) {
        comment = fmt::format("{}의 준비가 끝났습니다. 다음 투구부터 마운드를 이어받습니다.", name);
    } else {
        comment = FormatWithParticles("{}을(를) 바로 마운드에 투입합니다.", name);
    }
    game_.Announce(comment, fmt::format("투수 투입 지시: {}", name));
    game_.RefreshManagerActionState();
}

void ManagerControls::OpenDefensiveTimeout() {
    // Asking for a user's club here matters to the depth and swap methods, which use `UserClub()`
    // without a null test once the time-out is open.
    if (game_.phase == GamePhase::BeforePitch && game_.UserClub()) {
        game_.timeoutOpen = true;
    }
}

void ManagerControls::CloseDefensiveTimeout() {
    game_.timeoutOpen = false;
}

void ManagerControls::SetTactics(const TeamTacticsData& tactics) {
    // Stored first, because the refresh at the end reads the depths back from the store.
    TeamTacticsStore::Set(game_.UserClub()->teamId, tactics);
    // While the user's club bats, the men on the field are the opponent's and must not move. His
    // own take up the new depth when they are next spawned.
    if (PlayerIsPitching()) {
        game_.field.defense.ApplyCurrentDefensiveAlignment(tactics);
    }
    game_.RefreshManagerActionState();
}

void ManagerControls::SetLiveInfieldDepth(InfieldDepth depth) {
    if (game_.timeoutOpen) {
        // Works on a copy of the club's present tactics, so the settings other than this depth are
        // kept.
        TeamTacticsData tactics = game_.UserClub()->Tactics();
        tactics.infieldDepth = depth;
        SetTactics(tactics);
    }
}

void ManagerControls::SetLiveOutfieldDepth(OutfieldDepth depth) {
    if (game_.timeoutOpen) {
        TeamTacticsData tactics = game_.UserClub()->Tactics();
        tactics.outfieldDepth = depth;
        SetTactics(tactics);
    }
}

void ManagerControls::SwapLiveDefensivePositions(FieldPosition first, FieldPosition second) {
    // The pitcher's place is barred because `SettleDefense` refills it from the pitching staff on
    // every call, which would undo half of a swap.
    if (!game_.timeoutOpen || first == second || first == FieldPosition::Pitcher ||
        second == FieldPosition::Pitcher) {
        return;
    }
    // A copy, taken after the open places have been filled. It still tells who stood where once
    // the swap below has changed the club's own table.
    const DefensivePositions before = CurrentDefensivePositions();
    DefensivePositions& assignments = game_.UserClub()->assignments;
    std::swap(assignments[first], assignments[second]);
    // The box has each of them at his new place too, and so the batting order shows it.
    const auto move = [&](const PlayerRef& player, FieldPosition place) {
        // A place can still be empty if the order had nobody left to fill it.
        if (player) NoteFieldMove(game_, *game_.UserClub(), player, PositionKey(place));
    };
    // The men come from the old table and the places are crossed: the one who stood at `first` is
    // noted at `second`.
    move(before[first], second);
    move(before[second], first);
    // In the field the nine are placed anew. Otherwise the user's club is at bat, and the panel
    // that lists its order is redrawn instead.
    if (PlayerIsPitching()) {
        game_.SpawnFielders();
    } else {
        game_.RefreshBattingLineupPanel();
    }
    game_.ui.AppendPlayLog(fmt::format("수비 위치 변경: {0} {2}→{3}, {1} {3}→{2}",
                                       NameOf(before[first]), NameOf(before[second]),
                                       PositionKey(first), PositionKey(second)));
}

// Not const, since asking may settle places that were still open. The caller gets a copy and can't
// alter the club through it.
DefensivePositions ManagerControls::CurrentDefensivePositions() {
    LiveClub* club = game_.UserClub();
    return club ? club->SettleDefense() : DefensivePositions{};
}

RefList<PlayerData> ManagerControls::PlayerTeamLineup() const {
    const LiveClub* club = game_.UserClub();
    return club ? club->lineup : RefList<PlayerData>{};
}

RefList<PlayerData> ManagerControls::PlayerBenchBatters() const {
    const LiveClub* club = game_.UserClub();
    return club ? club->BenchBatters() : RefList<PlayerData>{};
}

PlayerRef ManagerControls::PlayerCurrentPitcher() const {
    const LiveClub* club = game_.UserClub();
    return club ? club->pitching.Current() : nullptr;
}

RefList<PlayerData> ManagerControls::PlayerAvailableBullpen() const {
    const LiveClub* club = game_.UserClub();
    return club ? club->pitching.Bullpen() : RefList<PlayerData>{};
}

float ManagerControls::BullpenReadiness(const PlayerRef& pitcher) const {
    return game_.warmup.BullpenReadiness(pitcher);
}
