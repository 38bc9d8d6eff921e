/*
 * Turns a player's ratings into a scout's written report. The ratings are weighted into one
 * figure, scaled to dots and blurred by an error that shrinks as the scout's accuracy grows. The
 * grade comes from those observed dots and from the lead over the club's best player of the same
 * kind, and the recommendation follows from the grade. Strengths, risks and market advice are read
 * straight from the player's data, without the scout's error.
 */
#include "office/scouting/graded_report.h"

#include <fmt/format.h>

#include <cmath>
#include <span>

#include "core/lists.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "core/text.h"
#include "office/scouting/scout_assignment.h"
#include "season/clock.h"

namespace ScoutAIService {
namespace {

constexpr char kNobodyToCompare[] = "비교 대상 없음";
// Shared by the risk and the market text, so that both call the same salary high.
constexpr int kHighSalaryMillion = 900;

struct Skill {
    std::string_view label;
    StatField field;
};

constexpr Skill kPitchingSkills[] = {{"제구", &PlayerStats::control},
                                     {"구위", &PlayerStats::stuff},
                                     {"변화구", &PlayerStats::breaking},
                                     {"체력", &PlayerStats::stamina},
                                     {"경기운영", &PlayerStats::gameManagement},
                                     {"집중", &PlayerStats::focus}};
constexpr Skill kBattingSkills[] = {
    {"컨택", &PlayerStats::contact},  {"파워", &PlayerStats::power},
    {"선구", &PlayerStats::eye},      {"수비", &PlayerStats::defense},
    {"송구", &PlayerStats::throwing}, {"주력", &PlayerStats::speed},
    {"민첩", &PlayerStats::agility}};

// Prints the grade and recommendation held in the report, so both must be filled in before this is
// called.
std::string BodyText(const ScoutReport& report, const PlayerData& player,
                     const PlayerRef& comparable) {
    const std::string comparison =
        comparable ? fmt::format("{} / {} / {}칸", comparable->name, comparable->position,
                                 FormatNumber(report.compareDots, "0.0"))
                   : kNobodyToCompare;
    return fmt::format(
        "{} / {} / {}\n"
        "담당 스카우터: {} / 신뢰도 {}\n"
        "종합 등급: {} / 관찰 수행능력 {}칸\n"
        "의견: {}\n"
        "강점: {}\n"
        "위험요인: {}\n"
        "계약/시장 판단: {}\n"
        "비교선수: {}",
        player.name, TextOr(player.position, "-"), report.scope, report.scoutName,
        AccuracyLabel(report.accuracy), report.grade, FormatNumber(report.playerDots, "0.0"),
        report.recommendation, StrengthText(player), RiskText(player), MarketText(player),
        comparison);
}

}  // namespace

// Each set of weights adds up to 1, which keeps the result on the scale of the ratings. Clutch
// counts for batters here although it is not among the skills that can be named as a strength.
float RoleRating(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    if (player.IsPitcher()) {
        return stats.control * 0.26f + stats.stuff * 0.26f + stats.breaking * 0.18f +
               stats.stamina * 0.12f + stats.gameManagement * 0.10f + stats.focus * 0.08f;
    }
    return stats.contact * 0.18f + stats.power * 0.16f + stats.eye * 0.12f + stats.clutch * 0.08f +
           stats.defense * 0.15f + stats.throwing * 0.10f + stats.speed * 0.10f +
           stats.agility * 0.11f;
}

float RatingToDots(float rating) {
    // A rating of 70 gives 3.5 dots. Ratings under 10 all end at the floor of 0.5.
    return Clamp(rating / 20.0f, 0.5f, 5.0f);
}

float ObservedDots(float actualDots, int accuracy, int seed) {
    // The spread falls from 0.55 at the lowest accuracy to 0.08 at 50 points above it. As the
    // noise runs from -0.5 to 0.5, the error is at most 0.275 dots at first and 0.04 in the end.
    const float spread = 0.55f - 0.47f * Clamp01((accuracy - kLowestAccuracy) / 50.0f);
    // The fractional part of a large sine serves as a repeatable random number. A real generator
    // would give the same player new dots each time his report is built.
    const float hash = std::sin(accuracy * 78.233f + seed * 12.9898f) * 43758.547f;
    const float noise = (hash - std::floor(hash)) - 0.5f;
    return Clamp(actualDots + noise * spread, 0.5f, 5.0f);
}

PlayerRef BestComparablePlayer(const PlayerData& target, const RefList<PlayerData>& ownPlayers) {
    const auto peers = Filter(ownPlayers, [&](const PlayerRef& own) {
        // The target may belong to the club himself and must not be measured against himself.
        return own->id != target.id && own->IsPitcher() == target.IsPitcher();
    });
    return MaxBy(peers, [](const PlayerRef& peer) {
        return std::pair(RoleRating(*peer), peer->GetCurrentOverallRating());
    });
}

// For A to C either the dots or the lead is enough: 3.2 dots against 2.7 earn a B through the lead
// of 0.5. Below that the dots alone decide, so 2.6 against 3.0 is a D, while 2.6 against 2.7 still
// makes a C.
std::string_view Grade(float playerDots, float compareDots) {
    const float lead = playerDots - compareDots;
    if (playerDots >= 4.5f || lead >= 1.0f) return "A";
    if (playerDots >= 3.7f || lead >= 0.45f) return "B";
    if (playerDots >= 3.0f || lead >= -0.15f) return "C";
    if (playerDots >= 2.4f) return "D";
    return playerDots >= 1.7f ? "E" : "F";
}

std::string_view Recommendation(std::string_view grade) {
    if (grade == "A")
        return "즉시 핵심 전력 후보입니다. 대가가 크더라도 영입 검토 가치가 높습니다.";
    if (grade == "B") return "1군 경쟁력을 끌어올릴 수 있는 실전형 후보입니다.";
    if (grade == "C") return "백업 또는 로테이션 보강으로 적합합니다. 조건이 맞을 때만 접근하세요.";
    if (grade == "D") return "보강 효과가 제한적입니다. 저비용 조건이 아니면 우선순위가 낮습니다.";
    if (grade == "E") return "현재 전력 기준으로는 영입 필요성이 낮습니다.";
    return "영입 추천 대상은 아닙니다.";
}

// The bands are 86 and up, 74 to 85, 62 to 73, and all below.
std::string_view AccuracyLabel(int accuracy) {
    if (accuracy > 85) return "매우 높음";
    if (accuracy > 73) return "높음";
    return accuracy < 62 ? "낮음" : "보통";
}

std::string StrengthText(const PlayerData& player) {
    // The tables differ in length and so in type; a span gives both branches a common one.
    const auto skills =
        player.IsPitcher() ? std::span<const Skill>(kPitchingSkills) : kBattingSkills;
    const auto value = [&](const Skill& skill) { return player.stats.*skill.field; };
    return Join(
        Map(Take(SortedByDescending(skills, value), 3),
            [&](const Skill& skill) { return fmt::format("{} {}", skill.label, value(skill)); }),
        ", ");
}

std::string RiskText(const PlayerData& player) {
    std::vector<std::string> risks;
    if (player.age >= 34) risks.emplace_back("나이");
    if (player.salary_million_krw >= kHighSalaryMillion) risks.emplace_back("연봉 부담");
    if (player.stats.injuryFrequency >= 65) risks.emplace_back("부상 성향");
    // A condition of 0 is not reported as poor form; the risk starts at 1.
    if (player.condition >= 1 && player.condition <= 45) risks.emplace_back("컨디션 저하");
    if (player.stats.consistency <= 45) risks.emplace_back("기복");
    return TextOr(Join(risks, ", "), "뚜렷한 고위험 요소 없음");
}

std::string_view MarketText(const PlayerData& player) {
    const bool expiring = player.contract_until_year >= 1 &&
                          player.contract_until_year <= SeasonSimulationStore::CurrentDate().Year();
    // The contract is judged before the salary, so a highly paid player in his last year is
    // described as a free agent to be, not as a costly trade. An end year of 0 does not count as
    // expiring.
    if (player.contract_years < 1 || expiring)
        return "FA 접근 가능. 계약 기간과 보장 금액 중심으로 협상하세요.";
    if (player.salary_million_krw >= kHighSalaryMillion)
        return "고액 연봉자입니다. 트레이드 대가와 예산 충격을 함께 계산해야 합니다.";
    return "트레이드 후보입니다. 선수 가치와 지명권/현금 조건을 비교하세요.";
}

ScoutReport BuildReport(const PlayerData& player, const RefList<PlayerData>& ownPlayers,
                        const StaffRef& scout, int accuracy) {
    // Clamping comes after the scout's ability has been filled in, so both sources of accuracy
    // obey the same limits.
    accuracy =
        Clamp(accuracy < 1 ? ScoutAbility(scout) : accuracy, kLowestAccuracy, kHighestAccuracy);
    const PlayerRef comparable = BestComparablePlayer(player, ownPlayers);
    ScoutReport report{
        .playerId = player.id,
        .title = player.name + " 스카우트 리포트",
        .playerDots = ObservedDots(RatingToDots(RoleRating(player)), accuracy, player.id),
        .compareDots = comparable ? RatingToDots(RoleRating(*comparable)) : 0.0f,
        .compareName = comparable ? comparable->name : kNobodyToCompare,
        .scoutName = ScoutName(scout),
        .scoutId = scout ? scout->id : 0,
        .accuracy = accuracy,
        .scope = std::string(ScoutScope(player))};
    // The order matters: the grade needs both dots, the recommendation needs the grade, and the
    // body prints them all.
    report.grade = Grade(report.playerDots, report.compareDots);
    report.recommendation = Recommendation(report.grade);
    report.body = BodyText(report, player, comparable);
    return report;
}

}  // namespace ScoutAIService
