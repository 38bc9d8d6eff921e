/*
 * Writes the review of a finished game from the score, the MVP and the injury list. Each helper
 * picks a ready-made sentence by the club's runs, the runs allowed or the difference, and the last
 * function sets them into one template. Lead means own runs minus runs allowed throughout, so it
 * is negative after a defeat. The order of the tests within a helper matters, as later cases rely
 * on earlier ones having returned.
 */
#include "office/scouting/postgame_summary.h"

#include <fmt/format.h>

#include <cstdlib>

#include "core/korean_particles.h"
#include "core/text.h"
#include "office/scouting/pregame_report.h"
#include "season/health/availability.h"
#include "season/health/injury_names.h"
#include "season/league.h"

namespace AnalysisCoachAIService {
namespace {

// Looks only at the size of the gap, whoever won: up to 1 run is close, 2 to 4 is the middle case,
// 5 and more is one-sided.
std::string_view MarginText(int lead) {
    if (std::abs(lead) <= 1) return "한 점 차까지 팽팽하게 이어진 승부였다";
    return std::abs(lead) > 4 ? "초반부터 점수 차가 크게 벌어진 경기였다"
                              : "중반 이후 점수 차가 승부를 갈랐다";
}

std::string OffenseText(int own, int lead) {
    // Seven runs are praised whatever the result, so a 7-9 defeat still gets this text.
    if (own >= 7)
        return fmt::format(
            "{}득점을 올린 타선이 경기 흐름을 주도했다. 초반 출루를 득점으로 연결한 뒤에도 공격의 "
            "고삐를 늦추지 않았다.",
            own);
    if (own >= 4 && lead >= 1)
        return fmt::format(
            "타선은 {}점을 뽑아냈다. 대량 득점은 아니었지만 필요한 순간마다 점수를 보태 마운드의 "
            "부담을 덜었다.",
            own);
    if (own >= 4)
        return fmt::format(
            "타선은 {}점을 냈지만 실점을 따라잡기에는 부족했다. 추격 흐름은 만들었으나 동점권에서 "
            "후속타가 나오지 않았다.",
            own);
    // Only 3 runs or fewer get this far. Three always land here, fewer only without a defeat; a
    // 2-5 loss goes on to the harsher text below.
    if (lead >= 0 || own == 3)
        return fmt::format(
            "타선은 {}점을 기록했다. 득점 기회는 있었지만 추가점을 만드는 데에는 어려움을 겪었다.",
            own);
    return fmt::format(
        "타선은 {}득점에 묶였다. 출루 이후 장타와 후속타가 이어지지 않으면서 공격 흐름이 자주 "
        "끊겼다.",
        own);
}

std::string MoundText(int allowed, int lead) {
    if (allowed <= 1)
        return fmt::format(
            "마운드는 상대 타선을 {}점으로 묶었다. 선발과 불펜 모두 장타 허용을 억제하며 안정적인 "
            "흐름을 이어갔다.",
            allowed);
    if (allowed <= 3 && lead >= 0)
        return fmt::format(
            "마운드는 {}실점으로 버텼다. 위기에서 추가 실점을 막아낸 것이 승리의 발판이 됐다.",
            allowed);
    if (allowed >= 7)
        return fmt::format(
            "마운드는 {}점을 내주며 무너졌다. 선발이 흔들린 뒤 불펜도 상대 타선의 장타를 억제하지 "
            "못했다.",
            allowed);
    // With 7 and more already handled, this means 4 to 6 runs.
    if (allowed >= 4)
        return fmt::format(
            "마운드는 {}실점을 기록했다. 중반 이후 이어진 실점이 경기 흐름을 상대 쪽으로 넘겼다.",
            allowed);
    // What remains is 2 or 3 runs allowed in a defeat, such as 1-3, hence the blame on the missing
    // run support.
    return fmt::format("마운드는 {}실점으로 제 몫을 했지만 타선의 득점 지원을 받지 못했다.",
                       allowed);
}

std::string DecidingRunText(int own, int allowed) {
    const int lead = own - allowed;
    // In a one-run win the run that decided it is the club's last: at 5-4 it is the fifth, so its
    // own total can be printed as the number.
    if (lead == 1)
        return fmt::format(
            "결승점은 팀의 {}번째 득점이었다. 이후 마운드가 한 점 차 리드를 끝까지 지켜냈다.", own);
    if (lead >= 2 && own >= 6)
        return fmt::format(
            "공격이 먼저 압박을 걸었고 {}득점까지 달아난 뒤에는 상대의 추격을 허용하지 않았다.",
            own);
    // The mirror image: at 4-5 the opponent's fifth run decided the game.
    if (lead == -1)
        return fmt::format(
            "상대의 {}번째 득점이 결승점이 됐다. 마지막 공격에서도 동점을 만들 후속타는 나오지 "
            "않았다.",
            allowed);
    if (lead <= -2 && allowed >= 6)
        return fmt::format(
            "상대가 {}점까지 달아나는 동안 흐름을 끊지 못했다. 중반 실점 이후 추격 동력도 크게 "
            "떨어졌다.",
            allowed);
    // Wider results in which the winner stayed under 6 runs are told apart by the total: 5-2 makes
    // 7 and is about adding runs, 3-0 makes 3 and counts as low-scoring.
    if (own + allowed >= 5)
        return "중반 이후 추가점 싸움에서 차이가 났다. 먼저 균형을 깬 팀이 경기 끝까지 주도권을 "
               "유지했다.";
    return "저득점 흐름에서 한 번의 출루와 장타가 곧 승부로 이어졌다. 득점권 집중력이 결과를 "
           "갈랐다.";
}

std::string MvpText(const GameResultRecord& result) {
    const std::string& summary = result.mvpSummary;
    // Player and summary may each be missing, which gives four texts. Without the player, the
    // summary alone still carries the sentence.
    if (const PlayerRef mvp = SeasonSimulationStore::FindPlayerById(result.mvpPlayerId)) {
        return summary.empty() ? FormatWithParticles("{}이(가) 경기 MVP로 선정됐다.", mvp->name)
                               : FormatWithParticles("{}은(는) {} 활약으로 경기 MVP에 선정됐다.",
                                                     mvp->name, summary);
    }
    return summary.empty() ? "경기 MVP는 아직 집계되지 않았다."
                           : summary + " 활약이 경기의 중심에 있었다.";
}

std::string InjuryLine(int teamId, DateTime date) {
    std::vector<std::string> injured;
    for (const auto& injury : SeasonSimulationStore::InjuriesForDate(date, teamId, teamId)) {
        // An injury whose player cannot be found is left out of the sentence.
        if (const PlayerRef player = SeasonSimulationStore::FindPlayerById(injury->playerId)) {
            injured.push_back(fmt::format(
                "{}({}, {}일)", player->name,
                SeasonSimulationStore::LocalizedInjuryName(injury->injuryName), injury->daysOut));
        }
    }
    return injured.empty() ? "이날 경기에서 새로 확인된 부상자는 없었다."
                           : fmt::format("경기 후 {}의 부상이 확인됐다.", Join(injured, ", "));
}

}  // namespace

std::string BuildPostgameSummary(int selectedTeamId, const GameResultRecord& result) {
    const int own = result.ScoreOf(selectedTeamId);
    const int allowed = result.ScoreAgainst(selectedTeamId);
    const int lead = own - allowed;
    const char* const outcome =
        lead > 0 ? "승리를 거뒀다" : (lead < 0 ? "패했다" : "무승부를 기록했다");
    // The outcome and the margin text carry no full stop because the template adds it; the other
    // sentences bring their own. Pairs such as 은(는) in the template are why this goes through
    // `FormatWithParticles`.
    return FormatWithParticles(
        "{}은(는) {}을(를) 상대로 {}-{}(으)로 {}. {}.\n\n{} {}\n\n{} {}\n\n{}",
        TeamName(selectedTeamId), TeamName(result.OpponentOf(selectedTeamId)), own, allowed,
        outcome, MarginText(lead), OffenseText(own, lead), MoundText(allowed, lead),
        DecidingRunText(own, allowed), MvpText(result),
        InjuryLine(selectedTeamId, DateTime::FromKey(result.dateKey)));
}

}  // namespace AnalysisCoachAIService
