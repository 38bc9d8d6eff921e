/*
 * Builds the announcer's Korean lines around a pitch and only returns them; showing them is left
 * to the caller. BeforePitch, Ball and Strike return at the first case that fits, so the order of
 * their tests decides which line is heard. FormatWithParticles serves the lines in which a
 * particle depends on the sound that ends the word before it, and fmt::format those without one.
 */
#include "match/plate/commentary.h"

#include "core/korean_particles.h"
#include "core/numbers.h"
#include "core/random.h"

#include <fmt/format.h>
#include <cmath>

namespace MatchCommentaryDirector {

// The situation picks the line. In the eighth, with a runner on second, two out and the batting
// club one run behind, the close-game line wins, although the two-out line and the chasing line
// would fit too.
std::string BeforePitch(std::string_view pitcher, std::string_view batter, const Scoreboard& board,
                        std::array<bool, 3> bases) {
    const auto [first, second, third] = bases;
    const std::string inning = fmt::format("{}회{}", board.inning, board.top ? "초" : "말");
    const bool scoringPosition = second || third;
    if (board.inning >= 8 && scoringPosition && std::abs(board.BattingLead()) <= 1) {
        return FormatWithParticles(
            "{}, 한 점이 경기 흐름을 바꿀 수 있습니다. {}과(와) {}의 승부입니다.", inning, pitcher,
            batter);
    }
    if (scoringPosition && board.outs == 2) {
        return FormatWithParticles(
            "{} 2아웃 득점권입니다. {}이(가) 해결할지, {}이(가) 위기를 넘길지 지켜봅니다.", inning,
            batter, pitcher);
    }
    if (first && second && third) {
        return fmt::format("{} 만루입니다. 타석과 마운드 모두 긴장감이 높아집니다.", inning);
    }
    // Only a club that is behind gets this line; a tie in the ninth falls through to the tests
    // below.
    if (board.BattingLead() < 0 && board.inning >= 7) {
        return FormatWithParticles(
            "{}, 추격하는 팀은 출루가 필요합니다. {}이(가) 타석에 들어섭니다.", inning, batter);
    }
    if (board.outs == 0 && first) {
        return FormatWithParticles(
            "선두 주자가 나가 있습니다. {}이(가) 주자를 묶어두며 {}을(를) 상대합니다.", pitcher,
            batter);
    }
    switch (Random::Range(0, 3)) {
        case 0:
            return FormatWithParticles("{}이(가) 사인을 확인합니다. {}도 타석에서 공을 기다립니다.",
                                       pitcher, batter);
        case 1:
            return FormatWithParticles("{}이(가) 타석에 들어섭니다. {}이(가) 승부를 준비합니다.",
                                       batter, pitcher);
        // Takes every draw other than 0 and 1, so some line always comes back.
        default:
            return FormatWithParticles("{} {}아웃, {}과(와) {}의 승부가 이어집니다.", inning,
                                       board.outs, pitcher, batter);
    }
}

std::string Ball(std::string_view pitcher, int balls, int strikes) {
    // Tested before the comparison below, so 3-0 and 3-2 alike are told as favouring the batter.
    if (balls == 3) {
        return fmt::format("{}의 공이 존을 벗어납니다. 이제 타자에게 유리한 카운트입니다.",
                           pitcher);
    }
    // At 2-1 the pitcher is behind and needs a strike; at 1-1 or 1-2 the ball is told as a chase
    // pitch that the batter let go.
    if (strikes < balls) {
        return FormatWithParticles(
            "볼입니다. {}볼 {}스트라이크, {}이(가) 스트라이크를 잡아야 합니다.", balls, strikes,
            pitcher);
    }
    return fmt::format("유인구가 빠집니다. 타자가 따라가지 않으면서 {}볼 {}스트라이크입니다.",
                       balls, strikes);
}

std::string Strike(std::string_view pitcher, std::string_view batter, int strikes, bool swinging,
                   std::string_view pitchType) {
    // The count already includes this pitch, so 3 means that it completed the strikeout.
    if (strikes >= 3) {
        return swinging
                   ? fmt::format("{}의 배트가 헛돕니다! {}에 헛스윙 삼진입니다.", batter, pitchType)
                   : FormatWithParticles(
                         "{}이(가) 지켜봤지만 스트라이크! {}이(가) 존에 들어오며 루킹 삼진입니다.",
                         batter, pitchType);
    }
    if (swinging) {
        return FormatWithParticles(
            "{}이(가) {}에 배트를 냈지만 맞히지 못합니다. 헛스윙 스트라이크입니다.", batter,
            pitchType);
    }
    // Only a called second strike is announced as the second; a swinging one has returned above.
    return strikes == 2
               ? FormatWithParticles(
                     "{}의 {}이(가) 존에 들어옵니다. 루킹 스트라이크, 투 스트라이크입니다.",
                     pitcher, pitchType)
               : FormatWithParticles("{}이(가) 지켜봅니다. {}이(가) 스트라이크 존을 통과합니다.",
                                     batter, pitchType);
}

std::string Walk(std::string_view batter, bool fourPitch) {
    return fourPitch
               ? fmt::format("공 네 개가 연속으로 빠집니다. {}, 스트레이트 볼넷으로 출루합니다.",
                             batter)
               : FormatWithParticles("{}이(가) 끝까지 골라냅니다. 볼넷으로 1루에 나갑니다.",
                                     batter);
}

std::string HomeRun(std::string_view batter, float directionX, float meters) {
    // Both limits belong to the middle: -0.28 and 0.28 are still centre.
    const std::string_view side = directionX < -0.28f  ? "왼쪽"
                                  : directionX > 0.28f ? "오른쪽"
                                                       : "가운데";
    // The distance is rounded and held within 90 to 160 for the spoken line alone: 163.4 is told
    // as 160, and 87 as 90.
    return FormatWithParticles("{}이(가) 받아쳤습니다! {} 담장을 넘어갑니다! {}m 홈런입니다.",
                               batter, side, Clamp(RoundToInt(meters), 90, 160));
}

std::string ManagerCall(ManagerCommand command, std::string_view batter) {
    switch (command) {
        case ManagerCommand::Bunt:
            return FormatWithParticles(
                "벤치에서 번트 사인이 나왔습니다. {}이(가) 주자를 보내기 위해 준비합니다.", batter);
        case ManagerCommand::Steal:
            return "주자가 스타트를 준비합니다. 투수와 주자의 타이밍 싸움입니다.";
        case ManagerCommand::Aggressive:
            return FormatWithParticles(
                "벤치가 적극적인 타격을 주문합니다. {}이(가) 칠 공을 빠르게 노립니다.", batter);
        case ManagerCommand::HitAndRun:
            return FormatWithParticles(
                "히트앤드런 사인입니다. 주자가 출발하고 {}은(는) 반드시 공을 맞혀야 합니다.",
                batter);
        case ManagerCommand::None:
            break;
    }
    // Reached for None, which has nothing to announce.
    return {};
}

}  // namespace MatchCommentaryDirector
