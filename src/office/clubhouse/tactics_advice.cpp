/*
 * Judges a club's tactics by the batters it has. JudgeTactics averages their speed, bunting and
 * power once and hands the result to Fit for a score and to Comment for one sentence of advice.
 * The two apply separate rules, so the sentence does not explain the score. Of the tactics, just
 * the attack mentality and the steal and bunt frequencies count.
 */
#include "office/clubhouse/tactics_advice.h"

#include "core/lists.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"

namespace FreshLobbyRuntime {
namespace {

// The neutral point of the score: a mean at this value adds and takes nothing, whatever the
// tactics.
constexpr float kOrdinaryRating = kMissingRating;

/// Mean ratings over every roster level.
struct BattingTalent {
    float speed = kOrdinaryRating;
    float bunt = kOrdinaryRating;
    float power = kOrdinaryRating;
};

BattingTalent TalentOf(int teamId) {
    const auto batters = Filter(FrontOfficeDataAccess::ViewTeamPlayers(teamId),
                                [](const PlayerRef& player) { return !player->IsPitcher(); });
    // Avoids dividing by zero. All three means stay ordinary, which makes the fit 62 for any
    // tactics.
    if (batters.empty()) return {};
    const auto mean = [&](int PlayerStats::*rating) {
        const float total =
            Sum(batters, [&](const PlayerRef& batter) { return batter->stats.*rating; });
        return total / Count(batters);
    };
    return {mean(&PlayerStats::speed), mean(&PlayerStats::bunt), mean(&PlayerStats::power)};
}

int Fit(const BattingTalent& talent, const TeamTacticsData& tactics) {
    // Steps away from Normal, negative on the cautious side. This needs the enumerators to stand
    // in order of aggression, as do the comparisons in Comment.
    const int aggression =
        static_cast<int>(tactics.attackMentality) - static_cast<int>(AttackMentality::Normal);
    // Two differences are multiplied, so fast batters who steal often and slow ones who seldom do
    // both raise the fit. A mean speed 10 above ordinary adds 3.2 at a frequency of 70 and costs
    // 3.2 at 30.
    const float stealing =
        0.016f * (talent.speed - kOrdinaryRating) * (tactics.stealFrequency - 50);
    const float bunting = 0.016f * (talent.bunt - kOrdinaryRating) * (tactics.buntFrequency - 50);
    const float slugging = 0.55f * (talent.power - kOrdinaryRating) * aggression;
    return RoundToInt(Clamp(62.0f + stealing + bunting + slugging, 30.0f, 95.0f));
}

// The first rule that applies wins, and power comes before speed and bunting. A strong and fast
// lineup that plays defensively and seldom steals hears about its power alone. A mean power from
// 55 up to 62 draws no remark on the attack.
std::string_view Comment(const BattingTalent& talent, const TeamTacticsData& tactics) {
    if (talent.power >= 62.0f && tactics.attackMentality < AttackMentality::Normal) {
        return "\"장타력이 있는 타선입니다. 조금 더 공격적으로 가도 됩니다.\"";
    }
    if (talent.power < 55.0f && tactics.attackMentality > AttackMentality::Normal) {
        return "\"우리 타선의 힘으로 강공은 무리입니다. 정교한 야구를 권합니다.\"";
    }
    if (talent.speed >= 60.0f && tactics.stealFrequency < 50) {
        return "\"발 빠른 선수가 많습니다. 도루를 더 활용해 보시죠.\"";
    }
    if (talent.bunt < 50.0f && tactics.buntFrequency > 50) {
        return "\"번트 능력이 부족한 타선이라 작전 실패가 잦을 수 있습니다.\"";
    }
    return "\"현재 로스터와 잘 어울리는 전술 방향입니다.\"";
}

}  // namespace

TacticsVerdict JudgeTactics(int teamId, const TeamTacticsData& tactics) {
    const BattingTalent talent = TalentOf(teamId);
    return {Fit(talent, tactics), Comment(talent, tactics)};
}

}  // namespace FreshLobbyRuntime
