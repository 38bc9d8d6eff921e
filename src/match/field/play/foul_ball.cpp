/*
 * Rolls a random foul fly, sends at most two fielders after it and steps ball and fielders frame
 * by frame until it lands. A single catch attempt at that moment decides between an out and a foul
 * on the count. The chosen defenders are kept in order of speed, and both the chase and the catch
 * work from that list. An empty list means that nobody goes, and so nobody can catch it.
 */
#include "match/field/play/foul_ball.h"

#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/random.h"
#include "match/field/defense/fielding.h"
#include "match/field/metrics.h"
#include "match/live/live_game.h"
#include "match/live/scoring.h"

#include <vector>

namespace {

using enum FieldPosition;

/// A foul that comes down this near home plate is chased even on its way to the stands.
constexpr float kBehindPlateMeters = 17.0f;

// Both flags can be set at once. When neither is, the ball is on its way to the stands and nobody
// chases it.
struct FoulBall {
    BattedBallState ball;
    bool alongLine = false;
    bool behindPlate = false;
};

// Batters pull the ball more often than not, which for a right-hander means the third-base side.
// Any other value of bat_hand gets an even chance.
float ThirdBaseSideChance(const PlayerData& batter) {
    return batter.bat_hand == Hands::kRight  ? 0.58f
           : batter.bat_hand == Hands::kLeft ? 0.42f
                                             : 0.5f;
}

FoulBall HitFoul(const PlayerData& batter) {
    const bool thirdBaseSide = Random::Chance(ThirdBaseSideChance(batter));
    const bool alongLine = Random::Chance(0.58f);
    // Fouls along the line carry further and stay close to it; the others are shorter and at least
    // 13 degrees wide of it.
    const float meters = alongLine ? Random::Range(12.0f, 58.0f) : Random::Range(6.0f, 34.0f);
    const float degreesFoul = alongLine ? Random::Range(1.5f, 12.0f) : Random::Range(13.0f, 34.0f);
    const Vec2 foulLine =
        (GetBase(thirdBaseSide ? Base::kThird : Base::kFirst) - FieldAnchors::kHome).Normalized();

    BattedBallState ball;
    // The sign flips with the side so that the turn leads away from fair ground on both lines.
    ball.direction = Rotate(foulLine, thirdBaseSide ? degreesFoul : -degreesFoul);
    ball.landing = FieldAnchors::kHome + ball.direction * MetersToUnits(meters);
    // The flight lasts from 1.65 seconds at 6 m to 3.35 at 58 m; a 32 m foul is halfway and takes
    // 2.5.
    ball.flightTime = 1.65f + 1.7f * InverseLerp(6.0f, 58.0f, meters);
    ball.flyBall = true;
    // Distance alone decides behindPlate, so a 15 m foul along the line sets both flags, and
    // DescribeFoul then uses the text for behind the plate.
    return {.ball = ball, .alongLine = alongLine, .behindPlate = meters <= kBehindPlateMeters};
}

/// The two who go after a foul fly, the quicker first.
std::vector<FieldPosition> BestFieldersForFoul(const Defense& defense, Vec2 landing) {
    const bool leftSide = landing.x < FieldAnchors::kHome.x;
    const std::vector<FieldPosition> eligible =
        DistanceFromHome(landing) <= MetersToUnits(18.0f)
            ? std::vector{Pitcher, Catcher, FirstBase, ThirdBase}
        : leftSide ? std::vector{Catcher, ThirdBase, Shortstop, LeftField}
                   : std::vector{Catcher, FirstBase, SecondBase, RightField};
    const FieldPosition corner = leftSide ? ThirdBase : FirstBase;
    // The order matters as well as the choice: SendAfterFoul sends the first of the two to the
    // landing point itself.
    return Take(SortedBy(eligible,
                         [&](FieldPosition key) {
                             // The corner infielder wins close calls. Needing 2.1 seconds he
                             // counts as 1.92 and goes ahead of a teammate who needs 2.0.
                             const float rightOfWay = key == corner ? 0.18f : 0.0f;
                             return BaseballFieldMetrics::ReactionSeconds(defense[key].player) +
                                    FielderSeconds(defense[key], landing) - rightOfWay;
                         }),
                2);
}

// Every fielder is reset, even when there are no defenders. The first defender runs to the landing
// point, and the second covers 72 percent of the way from his home position as support. With an
// empty list Contains fails first, so front() is never reached.
void SendAfterFoul(Defense& defense, const std::vector<FieldPosition>& defenders, Vec2 landing) {
    for (FielderAgent& fielder : defense.fielders) {
        fielder.ResetPlay();
        if (Contains(defenders, fielder.key)) {
            fielder.reactionLeft = BaseballFieldMetrics::ReactionSeconds(fielder.player);
            fielder.target =
                fielder.key == defenders.front() ? landing : Lerp(fielder.home, landing, 0.72f);
        }
    }
}

/// Who catches the foul as it comes down, or null.
const FielderAgent* TryCatchFoul(const Defense& defense,
                                 const std::vector<FieldPosition>& defenders,
                                 const BattedBallState& ball) {
    const auto distance = [&](FieldPosition key) {
        return Distance(defense[key].position, ball.landing);
    };
    const auto inReach = Filter(defenders, [&](FieldPosition key) {
        return distance(key) <= kFielderCatchRadius + CatchRadiusBonus(defense[key].player);
    });
    // MinBy needs at least one candidate, and this also covers a foul that nobody chased.
    if (inReach.empty()) {
        return nullptr;
    }
    const FielderAgent& nearest = defense[MinBy(inReach, distance)];
    // Only the nearest man in reach gets a try; if his roll fails, the other defender has no
    // second chance.
    return Random::Value() <= CatchProbability(nearest.player, ball) ? &nearest : nullptr;
}

std::string DescribeFoul(const FoulBall& foul, std::string_view batter) {
    if (foul.behindPlate) {
        return fmt::format("{}의 타구가 포수 뒤쪽으로 높이 뜹니다. 수비가 낙구 지점을 쫓습니다.",
                           batter);
    }
    return foul.alongLine
               ? fmt::format("{}의 타구가 라인 밖으로 휘어집니다. 야수가 끝까지 따라갑니다.",
                             batter)
               : FormatWithParticles("{}이(가) 걷어낸 타구가 관중석 방향으로 향합니다.", batter);
}

void BookFoulOut(LiveGame& game, const PlayerRef& batter, const FielderAgent& catcher) {
    game.field.ball.reset();
    RecordOut(game);
    RecordLiveBatterResult(game, batter, PlateLabel::FlyOut);
    game.Announce(
        FormatWithParticles("{}이(가) 파울 지역에서 타구를 잡아냅니다. 파울 플라이 아웃입니다.",
                            NameOf(catcher.player)),
        fmt::format("{} 파울 플라이 아웃.", NameOf(batter)));
}

void BookFoul(LiveGame& game, const PlayerRef& batter) {
    game.ui.ShowFieldCall(FieldCall::Foul);
    // A foul can bring the second strike but not the third: from one strike the count goes to two,
    // and from there it stays.
    if (game.board.strikes < 2) {
        ++game.board.strikes;
        game.ShowCount();
        game.ui.ShowComment("타구가 수비가 닿지 않는 곳에 떨어집니다. 파울입니다.");
    } else {
        game.ui.ShowComment(
            FormatWithParticles("{}이(가) 파울로 걷어내며 승부를 이어갑니다.", NameOf(batter)));
    }
}

}  // namespace

RoutineOf<bool> PlayFoulBall(LiveGame& game) {
    Defense& defense = game.field.defense;
    const PlayerRef batter = game.field.batter->player;
    FoulBall foul = HitFoul(*batter);
    BattedBallState& ball = foul.ball;
    // Stays empty for a ball headed into the stands, but SendAfterFoul still runs to clear what
    // the fielders were doing.
    std::vector<FieldPosition> defenders;
    if (foul.alongLine || foul.behindPlate) {
        defenders = BestFieldersForFoul(defense, ball.landing);
    }
    SendAfterFoul(defense, defenders, ball.landing);
    game.ui.ShowComment(DescribeFoul(foul, NameOf(batter)));

    while (!ball.landed) {
        StepBall(ball, kStepSeconds);
        game.field.ShowBall(ball.position, BallHeightUnits(ball));
        defense.StepFielders(kStepSeconds);
        co_await NextFrame();
    }

    // Tried once, after the loop, so it judges the fielders by where they stand when the ball
    // lands.
    const FielderAgent* catcher = TryCatchFoul(defense, defenders, ball);
    if (catcher) {
        BookFoulOut(game, batter, *catcher);
    } else {
        BookFoul(game, batter);
    }
    co_await Wait(0.42f);
    // A catch has already removed the ball; an uncaught one stays in view through the pause and
    // goes here.
    game.field.ball.reset();
    defense.ReturnFieldersImmediate();
    co_return catcher != nullptr;
}
