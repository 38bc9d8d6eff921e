/*
 * Puts names, ratings and club needs into the Korean wording of the draft reports. Lists of names
 * fall back on a fixed text when they are empty, so a report has no blank after its label. The
 * labels and verdicts test their conditions in turn and the first that holds decides, so changing
 * the order of the tests changes the wording.
 */
#include "career/draft/draft_texts.h"

#include "career/draft/draft_board.h"
#include "career/draft/prospects/archetypes.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/records/positions.h"

#include <fmt/format.h>

#include <array>

namespace SeasonSimulationStore {
namespace {

/// Nobody drafts for closer or designated hitter.
constexpr std::array<std::string_view, 10> kReinforcedPositions = {
    Positions::kStarter,     Positions::kReliever,  Positions::kCatcher,   Positions::kFirstBase,
    Positions::kSecondBase,  Positions::kThirdBase, Positions::kShortstop, Positions::kLeftField,
    Positions::kCenterField, Positions::kRightField};

std::string DraftProspectStatLine(const PlayerData& player) {
    const PlayerStats& stats = player.stats;
    if (player.IsPitcher()) {
        return fmt::format("구위 {} / 제구 {} / 변화구 {} / 체력 {} / 집중 {}", stats.stuff,
                           stats.control, stats.breaking, stats.stamina, stats.focus);
    }
    return fmt::format("컨택 {} / 파워 {} / 선구안 {} / 수비 {} / 주력 {}", stats.contact,
                       stats.power, stats.eye, stats.defense, stats.speed);
}

std::string_view DraftProspectScoutComment(const PlayerData& player) {
    // Pitchers leave here, so the tests of position and power below concern fielders and hitters
    // only.
    if (player.IsPitcher()) {
        return "구위와 제구의 균형을 기준으로 봤을 때 하위 조직에서 선발/불펜 역할을 빠르게 정리할 "
               "수 있는 자원입니다.";
    }
    // Position goes before power: a strong hitter at a premium position gets this text, not the
    // one about his bat.
    if (IsPremiumDraftPosition(player.position)) {
        return "센터라인 수비 포지션 가치가 있어 성장 폭이 맞으면 1군 엔트리 경쟁까지 이어질 수 "
               "있습니다.";
    }
    // Power must lead contact by at least 8 points: 68 against 60 is enough, 67 is not.
    if (player.stats.power >= player.stats.contact + 8) {
        return "장타 툴이 선명합니다. 삼진 리스크를 감수하더라도 중장기 중심타선 후보로 추적할 "
               "만합니다.";
    }
    return "공수 밸런스가 무난하고 성장성이 남아 있어 팀 사정에 따라 빠르게 육성 방향을 잡을 수 "
           "있습니다.";
}

}  // namespace

std::string DraftPoolHeadlineText(const RefList<DraftProspectRecord>& prospects) {
    const auto names =
        Map(prospects, [](const auto& prospect) { return NameWithPosition(*prospect->player); });
    return TextOr(Join(names, ", "), "-");
}

std::string DraftPickListText(const RefList<DraftPickRecord>& picks) {
    const auto names = Map(picks, [](const auto& pick) {
        return fmt::format("{}R {}({})", pick->round, pick->playerName, pick->position);
    });
    return TextOr(Join(names, ", "), "없음");
}

std::string DraftNeedSummary(int teamId) {
    // The same needs serve for sorting and for the labels, so a position's label agrees with its
    // place. The lambdas refer to this local object and are used up before the function returns.
    const ClubDraftNeeds needs(teamId);
    const auto need = [&needs](std::string_view position) { return needs.AtPosition(position); };
    const auto labelled = [&need](std::string_view position) {
        return fmt::format("{} {}", position, DraftFitLabel(need(position)));
    };
    // Needs of 20, 12 and 6 come out in that order, labelled "최우선 보강", "보강 필요" and "로스터 균형 후보".
    return Join(Map(Take(SortedByDescending(kReinforcedPositions, need), 3), labelled), ", ");
}

std::string_view DraftFitLabel(float needScore) {
    // The limits belong to the higher label: 18.0 is still the most urgent, 17.9 the next.
    // Whatever is below 5 gets the last one.
    if (needScore >= 18.0f) return "최우선 보강";
    if (needScore >= 10.0f) return "보강 필요";
    return needScore >= 5.0f ? "로스터 균형 후보" : "장기 육성 후보";
}

std::string_view DraftPotentialLabel(int potentialHint) {
    // The bands are 82 and up for S, 74 to 81 for A, 66 to 73 for B and 65 or less for C.
    if (potentialHint > 81) return "S";
    if (potentialHint > 73) return "A";
    return potentialHint < 66 ? "C" : "B";
}

std::string DraftProspectReportBody(int teamId, const DraftProspectRecord& prospect, int rank) {
    // Overall is shown as a rounded number but potential only as its letter. The fit is measured
    // for this player against the needs of the club that receives the report.
    const PlayerData& player = *prospect.player;
    return fmt::format(
        "작성 : 담당 스카우터 / 분석 신뢰도 A\n"
        "추천 순위: {}순위 / 예상 지명 라운드: {}R\n"
        "선수: {} / {} / {}세 / {}\n"
        "유형: {}\n"
        "현재 수행능력: {} / 잠재력 평가: {}\n"
        "주요 능력: {}\n"
        "팀 적합도: {}\n"
        "스카우터 의견: {}",
        rank, prospect.projectedRound, player.name, player.position, player.age, prospect.source,
        prospect.archetype, RoundToInt(player.GetCurrentOverallRating()),
        DraftPotentialLabel(prospect.potentialHint), DraftProspectStatLine(player),
        DraftFitLabel(ClubDraftNeeds(teamId).ForPlayer(player)), DraftProspectScoutComment(player));
}

std::string_view DraftPickComment(const DraftPickRecord& pick) {
    // In the first round an overall of 63 gets this verdict and 64 the next one. Both tests
    // together catch all first-round picks, so the archetype counts only from round 2 on.
    if (pick.round == 1 && pick.overall < 64) {
        return "상위 지명답게 성장 폭을 높게 평가받았지만, 프로 적응 기간은 필요하다는 평가다.";
    }
    if (pick.round == 1) {
        return "구단은 즉시 2군 핵심 육성조에 배치해 빠른 콜업 가능성을 점검할 계획이다.";
    }
    if (IsOneOf(pick.archetype, {DraftArchetypes::kSlugger, DraftArchetypes::kStrikeoutPitcher})) {
        return "강점은 뚜렷하지만 약점 보완 여부가 향후 가치를 가를 전망이다.";
    }
    if (IsOneOf(pick.archetype, {DraftArchetypes::kDefender, DraftArchetypes::kControlPitcher})) {
        return "안정적인 기본기를 바탕으로 팀 뎁스를 보강할 자원으로 평가된다.";
    }
    // Later picks of any other archetype end here.
    return "스카우트팀은 장기 육성 관점에서 지명 가치가 있다고 판단했다.";
}

}  // namespace SeasonSimulationStore
