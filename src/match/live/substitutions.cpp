/*
 * Changes the men of a live game, by order of the user, by choice of the computer or because of an
 * injury. Batters go through ReplaceBatter, which keeps lineup, bases and box score in step, and
 * pitchers through PutOnMound. The computer's changes are queued by TellChange for the commentary,
 * while a user's change of batter that comes during a live ball waits in orders.afterPlay until
 * EndLivePlay. When the club takes the field, SettleFieldingClub sorts out who stands where and
 * books it.
 */
#include "match/live/substitutions.h"

#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/random.h"
#include "engine/game/bench.h"
#include "engine/game/bullpen.h"
#include "engine/lineup/fielding_rules.h"
#include "engine/lineup/picking.h"
#include "engine/manager/lineup_changes.h"
#include "engine/rules/injuries.h"
#include "engine/rules/special_rules.h"
#include "match/live/live_game.h"
#include "season/health/pitcher_workload.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

/// A change a manager makes on his own, between pitches: the play log has it at once, and the
/// commentary tells it in the pause before the next pitch.
void TellChange(LiveGame& game, std::string comment, std::string_view logLine) {
    // Announce still needs the text, so it is moved into the queue only afterwards.
    game.Announce(comment, logLine);
    game.changesToTell.push_back(std::move(comment));
}

void PutOnMound(LiveGame& game, const PlayerRef& reliever, float readiness) {
    // The lead is passed from the fielding side, hence the minus: when the batting club trails by
    // 2, this gives 2.
    game.box.TrackReliefEntry(*reliever, -game.board.BattingLead(), game.field.bases.Count());
    game.Fielding().pitching.BringIn(reliever, readiness);
    if (game.field.batter) {
        // A batter already at the plate becomes the new pitcher's responsibility. Men on base are
        // left as they are, so their runs stay with the pitcher they were charged to.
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
    // The same pitcher is not brought up again until enough further pitches are thrown: advice on
    // a starter at 80 returns at 92 at the earliest. A new pitcher starts the count afresh.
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
        // Rest is compared first, so the two kinds of score are never measured against each other.
        // Between equal scores the lower id wins, which makes the choice repeatable.
        return std::tuple(rested, score, -pitcher->id);
    });
}

namespace Manager = GameManagementAIService;

/// The place as the commentary names it.
std::string_view PlaceName(std::string_view place) {
    // These must stand in the order in which LineupPlace counts the places.
    static constexpr std::array<std::string_view, Positions::kLineup.size()> kNames = {
        "포수", "1루수", "2루수", "3루수", "유격수", "좌익수", "중견수", "우익수", "지명타자"};
    const int index = Positions::LineupPlace(place);
    // An unknown place comes back as it was given, so the result may live no longer than the
    // argument.
    return index < 0 ? place : kNames[index];
}

/// The newcomer takes the man's slot, his base and his place, and the box lists him at `boxed`:
/// as a pinch hitter or runner, or with nothing given at the man's place.
void ReplaceBatter(LiveGame& game, LiveClub& club, const Substitution& change,
                   std::string_view boxed = {}) {
    club.ReplaceLineupSlotInPlace(change.target, change.replacement);
    game.field.bases.ReplaceRunner(change.target, change.replacement);
    AddUnique(game.box.substituteBatters, change.replacement->id);
    // He stood nowhere in the field at the last pitch, so a move before the next boxes him at the
    // new place alone; one who batted or ran keeps that.
    if (boxed != Positions::kPinchHitter && boxed != Positions::kPinchRunner)
        club.placesAtLastPitch[change.replacement->id] = "";
    // A substitute takes the outgoing man's slot with his place.
    if (boxed.empty()) {
        game.box.lineupPositions.NoteSubstitute(change.target->id, change.replacement->id);
    } else {
        game.box.lineupPositions.NoteMove(change.replacement->id, boxed);
        game.box.lineupPositions.NoteSlot(change.target->id, change.replacement->id);
    }
    // The result is not used: the call opens a batting line for the newcomer, who may leave again
    // without coming to bat.
    game.box.LiveBatter(*change.replacement);
    game.RefreshBattingLineupPanel();
}

bool IsOnBase(const LiveGame& game, const PlayerRef& player) {
    for (int base = 0; base < 3; ++base) {
        const PlayerRef runner = game.field.bases.PlayerOn(base);
        if (runner && runner->id == player->id) return true;
    }
    return false;
}

/// Whether the club can spare the man in the slot for one of its bench.
bool MaySendIn(const LiveClub& club, const RefList<PlayerData>& bench, int slot,
               const PlayerRef& newcomer) {
    // The slot is negative for a man who is not in the lineup, and the first test keeps such an
    // index away from the rules.
    return slot >= 0 && FieldingRules::MaySendIn(club.Stands(), bench, slot, newcomer);
}

/// Whether the club's nine is as its lineup made it: nobody has come in, and each man stands at
/// the place that it gave him. Such a nine takes the field as it is, as in a simulated game.
bool AsTheLineupMadeIt(const LiveClub& club) {
    return club.ineligibleReentryPlayerIds.empty() &&
           std::ranges::all_of(club.lineup, [&](const PlayerRef& man) {
               return club.PlaceOf(man) == man->position;
           });
}

bool RollInjury(const PlayerRef& player, float fatigue, float highImpactChance) {
    // This roll injures nobody by itself; it only tells RollGameInjury how hard the play was. The
    // chance is 0.16 for a batter and 0.08 for a pitcher.
    const bool highImpact = Random::Chance(highImpactChance);
    return BaseballSpecialRules::RollGameInjury(player, fatigue, highImpact);
}

void HandleBatterInjury(LiveGame& game, const PlayerRef& batter) {
    // Condition 80 gives a fatigue of 0.2, and 100 gives none. A condition of 0 or below takes the
    // fixed 0.25 instead of counting as complete exhaustion.
    const float fatigue =
        batter->condition > 0 ? Clamp01(1.0f - batter->condition / 100.0f) : 0.25f;
    if (!RollInjury(batter, fatigue, 0.16f)) {
        return;
    }
    LiveClub& club = game.Batting();
    // The injury is registered before a replacement is sought, so it stands even if the bench has
    // nobody to send in; the lineup then stays as it is.
    SeasonSimulationStore::RegisterGameInjury(club.teamId, batter);
    // He stands in at the place, which the hurt man held even if he only batted there.
    const std::string place(club.PlaceOf(batter));
    const PlayerRef replacement = FieldingRules::StandIn(club.BenchBatters(), place);
    if (replacement) {
        ReplaceBatter(game, club, {batter, replacement}, place);
        TellChange(
            game,
            FormatWithParticles("{}이(가) 경기 중 통증을 호소합니다. {}이(가) 대신 들어갑니다.",
                                NameOf(batter), NameOf(replacement)),
            fmt::format("부상 교체: {} → {}", NameOf(batter), NameOf(replacement)));
    }
}

void HandlePitcherInjury(LiveGame& game) {
    const LiveClub& club = game.Fielding();
    // This man and the reliever are held by value: the change replaces the outing that Current()
    // refers to and erases the reliever from the bullpen, yet the announcement names both
    // afterwards.
    const PlayerRef pitcher = club.pitching.Current();
    // Fatigue grows with the pitches of this outing: 69 of them give 0.6, and from 115 on it is 1.
    if (!RollInjury(pitcher, Clamp01(club.pitching.outing.pitches / 115.0f), 0.08f)) {
        return;
    }
    SeasonSimulationStore::RegisterGameInjury(club.teamId, pitcher);
    // With no one left to call, the injury is booked but the pitcher stays on the mound.
    if (club.pitching.Bullpen().empty()) {
        return;
    }
    const PlayerRef reliever = club.pitching.Bullpen().front();
    // Takes the same way as a user's order, so the reliever comes in only as warm as the warmup
    // has made him.
    ApplyManualPitcherChange(game, reliever);
    game.Announce(
        FormatWithParticles("{}이(가) 마운드에서 내려갑니다. 부상으로 {}이(가) 긴급 등판합니다.",
                            NameOf(pitcher), NameOf(reliever)),
        fmt::format("투수 부상 교체: {} → {}", NameOf(pitcher), NameOf(reliever)));
}

}  // namespace

void CheckPitcherChange(LiveGame& game) {
    const LiveClub& club = game.Fielding();
    // An empty bullpen ends the matter at once: there is nobody to advise, and ChooseLiveReliever
    // below needs at least one man to choose from.
    if (club.pitching.Bullpen().empty() || !club.pitching.NeedsRelief(club.Tactics().pitcherHook)) {
        return;
    }
    // The user's pitcher is never changed here; his manager only gets advice, and the change waits
    // for his order.
    if (game.PlayerIsPitching()) {
        AdviseRelief(game);
        return;
    }
    const PlayerRef reliever = ChooseLiveReliever(game);
    // Full readiness means a severity of 0, so a reliever the computer brings in has no cold spell
    // to get through.
    PutOnMound(game, reliever, /*readiness=*/1.0f);
    const std::string_view role = reliever->position == Positions::kCloser     ? "마무리"
                                  : reliever->position == Positions::kReliever ? "셋업"
                                                                               : "불펜";
    TellChange(game, PitchingChangeComment(reliever, role),
               fmt::format("투수 교체: {} ({}) 등판.", NameOf(reliever), role));
}

// The reliever is taken by value, so he stays at hand even if the caller passes
// orders.pendingManualPitcher, which may be cleared below.
void ApplyManualPitcherChange(LiveGame& game, PlayerRef reliever) {
    // Must be read before Remove takes him out of the warmup.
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

// Carries out a change the user orders. It is dropped without a message if there is no user club,
// the game is finished, either man is missing, the target is not in the lineup or the newcomer is
// not on the bench. A change held back during a play passes the same checks again later, as an
// earlier one may have used the same man.
void SubstituteBatter(LiveGame& game, Substitution change) {
    LiveClub* club = game.UserClub();
    if (!club || game.IsFinished() || !change.target || !change.replacement) {
        return;
    }
    const int slot = IndexOfPlayer(club->lineup, change.target->id);
    if (slot < 0 || !ContainsPlayer(club->BenchBatters(), change.replacement->id)) {
        return;
    }
    // The man was looked up by id; from here on the lineup's own entry stands for him, so that the
    // comparisons by == below meet the same object.
    change.target = club->lineup[slot];
    // ReplaceBatter changes the lineup and the bases but not field.runners, so a man swapped in
    // the middle of a play would still be running in it.
    if (game.phase == GamePhase::BallLive) {
        game.orders.afterPlay.push_back(std::move(change));
        return;
    }

    // While his club bats, the man who comes in for the batter or a runner has not fielded yet.
    PlayerRef& pinchHitter = game.orders.pendingManualBatter;
    // The batter may be a pinch hitter who was ordered a moment ago and is not at the plate yet,
    // so the pending one is checked too.
    const bool forTheBatter = change.target == pinchHitter ||
                              (game.field.batter && change.target == game.field.batter->player);
    // When the user's club is in the field, or the man neither bats nor stands on a base, this
    // stays empty and the newcomer is listed at the man's own place.
    const std::string_view boxed = !game.PlayerIsBatting()         ? std::string_view()
                                   : forTheBatter                  ? Positions::kPinchHitter
                                   : IsOnBase(game, change.target) ? Positions::kPinchRunner
                                                                   : std::string_view();
    ReplaceBatter(game, *club, change, boxed);
    if (game.PlayerIsPitching()) {
        game.SpawnFielders();
    } else if (forTheBatter) {
        // Remembered so that a further change for the same turn at bat replaces this man and is
        // boxed as a pinch hitter again.
        pinchHitter = change.replacement;
    }
    const std::string target = NameOf(change.target);
    const std::string replacement = NameOf(change.replacement);
    game.Announce(FormatWithParticles("{} 대신 {}이(가) 경기에 들어갑니다.", target, replacement),
                  fmt::format("선수 교체: {} → {}", target, replacement));
    game.RefreshManagerActionState();
}

void EndLivePlay(LiveGame& game) {
    // The phase has to change first: while it is BallLive, SubstituteBatter would put each change
    // straight back in the queue.
    game.phase = GamePhase::BetweenPlays;
    // The queue is emptied before the loop starts, and the changes are made in the order in which
    // they were given.
    for (Substitution& change : std::exchange(game.orders.afterPlay, {})) {
        SubstituteBatter(game, std::move(change));
    }
}

// Batter and pitcher are rolled for separately, so one play can hurt both. The clubs are found by
// who bats and who fields, so this must run before the sides change.
void HandleLiveInjuries(LiveGame& game, PlayerRef batter) {
    HandleBatterInjury(game, batter);
    HandlePitcherInjury(game);
}

void MaybeSendInPinchHitter(LiveGame& game, int slot) {
    LiveClub& club = game.Batting();
    const int inning = game.board.inning;
    const int scoreDiff = game.board.BattingLead();
    if (game.PlayerIsBatting() || !Manager::IsLateAndClose(inning, scoreDiff, 3)) return;
    const RefList<PlayerData> bench = club.BenchBatters();
    const PlayerRef bat = Bench(bench).BestBat();
    // Held by value, because ReplaceBatter puts another man in this slot and the message still
    // names the one who left.
    const PlayerRef batter = club.lineup[slot];
    // The test for a missing bat comes first, as ShouldPinchHit is given the man himself;
    // MaySendIn can still refuse a better bat whom the club cannot use there.
    if (!bat || !Manager::ShouldPinchHit(inning, scoreDiff, *batter, *bat) ||
        !MaySendIn(club, bench, slot, bat))
        return;
    ReplaceBatter(game, club, {batter, bat}, Positions::kPinchHitter);
    TellChange(game,
               FormatWithParticles("{} 대신 대타 {}이(가) 타석에 들어섭니다.", NameOf(batter),
                                   NameOf(bat)),
               fmt::format("대타: {} → {}", NameOf(batter), NameOf(bat)));
}

void MaybeSendInPinchRunner(LiveGame& game, const PlayerRef& batter) {
    LiveClub& club = game.Batting();
    // IsOnBase looks at field.bases, so the batter is found only once CommitRunners has put him
    // there. A half that is over leaves nothing to run for.
    if (game.PlayerIsBatting() || game.board.HalfIsOver() || !IsOnBase(game, batter) ||
        !Manager::IsPinchRunTime(game.board.inning, game.board.BattingLead()))
        return;
    const RefList<PlayerData> bench = club.BenchBatters();
    const PlayerRef legs = Bench(bench).Fastest();
    if (!legs || !Manager::ShouldPinchRun(*batter, *legs) ||
        !MaySendIn(club, bench, IndexOfPlayer(club.lineup, batter->id), legs))
        return;
    ReplaceBatter(game, club, {batter, legs}, Positions::kPinchRunner);
    TellChange(
        game,
        FormatWithParticles("{} 대신 대주자 {}이(가) 나섭니다.", NameOf(batter), NameOf(legs)),
        fmt::format("대주자: {} → {}", NameOf(batter), NameOf(legs)));
}

void MaybeShoreUpDefence(LiveGame& game) {
    // Changes the club that bats, and BattingLead() is that club's own lead, so this has to run
    // before the sides switch and it takes the field.
    LiveClub& club = game.Batting();
    if (game.PlayerIsBatting() ||
        !Manager::IsDefensiveChangeTime(game.board.inning, game.board.BattingLead()))
        return;
    // The designated hitter does not field, so he is never the glove to replace.
    const PlayerRef weakest = MinBy(club.lineup, [&](const PlayerRef& player) {
        // False sorts before true: a fielder rated 80 is picked ahead of a designated hitter rated
        // 20.
        return std::pair(club.PlaceOf(player) == Positions::kDesignatedHitter,
                         player->stats.defense);
    });
    // A copy of its own, because the text is needed again after ReplaceBatter has changed the
    // club.
    const std::string place(club.PlaceOf(weakest));
    // Reached only if the lineup has nobody at any other place.
    if (place == Positions::kDesignatedHitter) return;
    const RefList<PlayerData> bench = club.BenchBatters();
    const PlayerRef glove = Bench(bench).BestGlove(place);
    if (!glove || !Manager::ShouldChangeGlove(*weakest, *glove) ||
        !MaySendIn(club, bench, IndexOfPlayer(club.lineup, weakest->id), glove))
        return;
    ReplaceBatter(game, club, {weakest, glove}, place);
    TellChange(game,
               FormatWithParticles("{} 대신 {}이(가) {} 수비를 맡습니다.", NameOf(weakest),
                                   NameOf(glove), PlaceName(place)),
               fmt::format("수비 교체: {} → {} ({})", NameOf(weakest), NameOf(glove), place));
}

void NoteFieldMove(LiveGame& game, LiveClub& club, const PlayerRef& man, std::string_view place) {
    LineupPositions& places = game.box.lineupPositions;
    // The first move stores the place that the box shows for the man; later ones find that entry
    // and leave it alone, with fresh then false.
    const auto [kept, fresh] =
        club.placesAtLastPitch.try_emplace(man->id, std::string(places.Of(man->id)));
    // ReplaceBatter leaves an empty entry for a newcomer who neither batted nor ran. He has no
    // earlier place to move from, so the new one is set outright, however often he is shifted.
    if (kept->second.empty()) {
        places.Place(man->id, place);
        return;
    }
    // Undoes the earlier move before noting the new one. A first baseman sent to third and then to
    // left goes back to first and on to left, so third is not listed as a place he played.
    if (!fresh) places.Restore(man->id, kept->second);
    places.NoteMove(man->id, place);
}

void SettleFieldingClub(LiveGame& game) {
    LiveClub& club = game.Fielding();
    club.SettleDefense();
    // Leaving here also skips the last loop, which has nobody to book when no one has come in.
    if (AsTheLineupMadeIt(club)) return;
    LineupPositions& places = game.box.lineupPositions;
    for (const FieldingRules::FieldChange& change :
         FieldingRules::SettleField(club.Stands(), club.BenchBatters())) {
        // The slots stay right throughout the loop, because a newcomer takes the slot of the man
        // he replaces. The man is held by value so that the message can still name him.
        const PlayerRef man = club.lineup[change.slot];
        if (change.newcomer) {
            ReplaceBatter(game, club, {man, change.newcomer}, change.place);
            // ReplaceBatter has listed the place in the box; this tells the club, since the
            // newcomer may stand somewhere other than the man he replaced.
            club.Place(change.newcomer, change.place);
            TellChange(game,
                       FormatWithParticles("{} 대신 {}이(가) {}(으)로 들어갑니다.", NameOf(man),
                                           NameOf(change.newcomer), PlaceName(change.place)),
                       fmt::format("수비 교체: {} → {} ({})", NameOf(man), NameOf(change.newcomer),
                                   change.place));
        } else {
            club.Place(man, change.place);
            // Place changes the club alone, so the box has to be told of the move separately.
            NoteFieldMove(game, club, man, change.place);
            TellChange(game,
                       FormatWithParticles("{}이(가) {}(으)로 자리를 옮깁니다.", NameOf(man),
                                           PlaceName(change.place)),
                       fmt::format("수비 위치 변경: {} → {}", NameOf(man), change.place));
        }
    }
    // Who batted or ran for another and is still in the game takes the field at his place.
    for (const PlayerRef& player : club.lineup) {
        // Runs after the changes above, so that PlaceOf gives the place where the man ends up.
        if (places.BattedOrRanOnly(player->id))
            NoteFieldMove(game, club, player, club.PlaceOf(player));
    }
}
