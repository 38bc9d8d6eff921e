#include "match/live/substitutions.h"

#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/random.h"
#include "engine/game/bullpen.h"
#include "engine/lineup/picking.h"
#include "engine/rules/injuries.h"
#include "engine/rules/special_rules.h"
#include "match/live/live_game.h"
#include "season/health/pitcher_workload.h"

#include <fmt/format.h>
#include <tuple>
#include <utility>

namespace {

void PutOnMound(LiveGame& game, const PlayerRef& reliever, float readiness) {
    game.box.TrackReliefEntry(*reliever, -game.board.BattingLead(), game.field.bases.Count());
    game.Fielding().pitching.BringIn(reliever, readiness);
    if (game.field.batter) {
        game.field.batter->responsiblePitcherId = reliever->id;
    }
    game.SpawnFielders();
}

std::string PitchingChangeComment(const PlayerRef& reliever, std::string_view role) {
    return FormatWithParticles("투수 교체입니다. {}이(가) {} 역할로 마운드에 오릅니다.",
                               NameOf(reliever), role);
}

void AdviseRelief(LiveGame& game) {
    const PitchingStaff& staff = game.Fielding().pitching;
    PitchingAdvice& advice = game.advice;
    if (advice.lastPitcher == staff.Current() && staff.outing.pitches < advice.nextPitchCount) {
        return;
    }
    advice.lastPitcher = staff.Current();
    advice.nextPitchCount = staff.outing.pitches + (staff.StarterIsPitching() ? 12 : 6);
    advice.pending = fmt::format(
        "투수코치가 {}의 구위와 체력 저하를 확인했습니다. 투수 교체를 검토할 시점입니다.",
        NameOf(staff.Current()));
}

/// The rested reliever who suits the moment best, or else the least tired one.
PlayerRef ChooseLiveReliever(const LiveGame& game) {
    return MaxBy(game.Fielding().pitching.Bullpen(), [&](const PlayerRef& pitcher) {
        const bool rested = SeasonSimulationStore::PitcherAvailableForRelief(*pitcher);
        const float score = rested ? SeasonSimulationStore::PitcherReliefSelectionScore(
                                         *pitcher, game.board.inning, -game.board.BattingLead())
                                   : SeasonSimulationStore::PitcherReliefReadinessScore(*pitcher);
        return std::tuple(rested, score, -pitcher->id);
    });
}

void ReplaceBatter(LiveGame& game, LiveClub& club, const Substitution& change) {
    club.ReplaceLineupSlotInPlace(change.target, change.replacement);
    game.field.bases.ReplaceRunner(change.target, change.replacement);
    AddUnique(game.box.substituteBatters, change.replacement->id);
    game.box.lineupPositions.NoteSubstitute(change.target->id, change.replacement->id);
    game.box.LiveBatter(*change.replacement);
    game.RefreshBattingLineupPanel();
}

bool RollInjury(const PlayerRef& player, float fatigue, float highImpactChance) {
    const bool highImpact = Random::Chance(highImpactChance);
    return BaseballSpecialRules::RollGameInjury(player, fatigue, highImpact);
}

void HandleBatterInjury(LiveGame& game, const PlayerRef& batter) {
    const float fatigue =
        batter->condition > 0 ? Clamp01(1.0f - batter->condition / 100.0f) : 0.25f;
    if (!RollInjury(batter, fatigue, 0.16f)) {
        return;
    }
    LiveClub& club = game.Batting();
    SeasonSimulationStore::RegisterGameInjury(club.teamId, batter);
    const PlayerRef replacement = MaxBy(club.BenchBatters(), [&](const PlayerRef& player) {
        return player->position == batter->position;
    });
    if (replacement) {
        ReplaceBatter(game, club, {batter, replacement});
        game.Announce(
            FormatWithParticles("{}이(가) 경기 중 통증을 호소합니다. {}이(가) 대신 들어갑니다.",
                                NameOf(batter), NameOf(replacement)),
            fmt::format("부상 교체: {} → {}", NameOf(batter), NameOf(replacement)));
    }
}

void HandlePitcherInjury(LiveGame& game) {
    const LiveClub& club = game.Fielding();
    const PlayerRef pitcher = club.pitching.Current();
    if (!RollInjury(pitcher, Clamp01(club.pitching.outing.pitches / 115.0f), 0.08f)) {
        return;
    }
    SeasonSimulationStore::RegisterGameInjury(club.teamId, pitcher);
    if (club.pitching.Bullpen().empty()) {
        return;
    }
    const PlayerRef reliever = club.pitching.Bullpen().front();
    ApplyManualPitcherChange(game, reliever);
    game.Announce(
        FormatWithParticles("{}이(가) 마운드에서 내려갑니다. 부상으로 {}이(가) 긴급 등판합니다.",
                            NameOf(pitcher), NameOf(reliever)),
        fmt::format("투수 부상 교체: {} → {}", NameOf(pitcher), NameOf(reliever)));
}

}  // namespace

void CheckPitcherChange(LiveGame& game) {
    const LiveClub& club = game.Fielding();
    if (club.pitching.Bullpen().empty() || !club.pitching.NeedsRelief(club.Tactics().pitcherHook)) {
        return;
    }
    if (game.PlayerIsPitching()) {
        AdviseRelief(game);
        return;
    }
    const PlayerRef reliever = ChooseLiveReliever(game);
    PutOnMound(game, reliever, /*readiness=*/1.0f);
    const std::string_view role = reliever->position == Positions::kCloser     ? "마무리"
                                  : reliever->position == Positions::kReliever ? "셋업"
                                                                               : "불펜";
    game.Announce(PitchingChangeComment(reliever, role),
                  fmt::format("투수 교체: {} ({}) 등판.", NameOf(reliever), role));
}

void ApplyManualPitcherChange(LiveGame& game, PlayerRef reliever) {
    const float readiness = game.warmup.BullpenReadiness(reliever);
    if (readiness < RelieverReadiness::kWarm) {
        game.ui.AppendPlayLog(
            fmt::format("{} 몸이 덜 풀린 채 마운드에 오릅니다.", NameOf(reliever)));
    }
    game.warmup.Remove(reliever);
    game.ShowWarmup();
    // An injury may have brought in the very pitcher who was about to be called.
    if (game.orders.pendingManualPitcher == reliever) {
        game.orders.pendingManualPitcher = nullptr;
    }

    PutOnMound(game, reliever, readiness);
    const std::string_view role = reliever->position == Positions::kCloser     ? "마무리"
                                  : reliever->position == Positions::kReliever ? "불펜"
                                                                               : "구원";
    game.Announce(PitchingChangeComment(reliever, role),
                  fmt::format("투수 교체: {} 등판.", NameOf(reliever)));
}

void SubstituteBatter(LiveGame& game, Substitution change) {
    LiveClub* club = game.UserClub();
    if (!club || game.IsFinished() || !change.target || !change.replacement) {
        return;
    }
    const int slot = IndexOfPlayer(club->lineup, change.target->id);
    if (slot < 0 || !ContainsPlayer(club->BenchBatters(), change.replacement->id)) {
        return;
    }
    change.target = club->lineup[slot];
    if (game.phase == GamePhase::BallLive) {
        game.orders.afterPlay.push_back(std::move(change));
        return;
    }

    ReplaceBatter(game, *club, change);
    PlayerRef& pinchHitter = game.orders.pendingManualBatter;
    if (game.PlayerIsPitching()) {
        game.SpawnFielders();
    } else if (change.target == pinchHitter ||
               (game.field.batter && change.target == game.field.batter->player)) {
        pinchHitter = change.replacement;
    }
    const std::string target = NameOf(change.target);
    const std::string replacement = NameOf(change.replacement);
    game.Announce(FormatWithParticles("{} 대신 {}이(가) 경기에 들어갑니다.", target, replacement),
                  fmt::format("선수 교체: {} → {}", target, replacement));
    game.RefreshManagerActionState();
}

void EndLivePlay(LiveGame& game) {
    game.phase = GamePhase::BetweenPlays;
    for (Substitution& change : std::exchange(game.orders.afterPlay, {})) {
        SubstituteBatter(game, std::move(change));
    }
}

void HandleLiveInjuries(LiveGame& game, PlayerRef batter) {
    HandleBatterInjury(game, batter);
    HandlePitcherInjury(game);
}
