/*
 * Writes the Korean press texts for a retirement: a title and a body when it is announced, and
 * another pair when it takes effect. Each body picks a quote from the reason, the player's
 * standing and, at the final retirement, his age, then fills one of two templates, depending on
 * whether he has a club. The final article also carries a line of career totals. Nothing here
 * changes any state; the texts are built from the player and his records at the moment of the
 * call.
 */
#include "career/rollover/retirement_articles.h"

#include <fmt/format.h>

#include <algorithm>

#include "career/rollover/retirement_judgement.h"
#include "core/korean_particles.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "season/competition/player_archive.h"
#include "season/competition/player_records.h"
#include "season/league.h"

namespace SeasonSimulationStore {
namespace {

constexpr char kByline[] = "작성 : 스포츠부 / 분석 신뢰도 A";
// The last age that counts as early: at 33 the final article speaks of an early retirement, at 34
// no longer. A star's title ignores it.
constexpr int kOldestEarlyRetirement = 33;

// The reason is matched before his standing, so a star forced out by injury gives the injury
// quote. Decline has no quote of its own here and falls through to the last two. Every quote ends
// in a plain "다" without a full stop, because the templates close the quotation mark and go on
// with "고 말했다"; a new one must do the same.
std::string_view RetirementAnnouncementQuote(const PlayerData& player, std::string_view reason) {
    if (reason == retirement_reason::kInjury) {
        return "남은 시즌까지는 최선을 다하겠다. 그 뒤에는 몸과 앞으로의 삶을 생각하려 한다";
    }
    if (reason == retirement_reason::kNoPlayingTime) {
        return "후배들과 경쟁하며 많은 걸 느꼈다. 마지막까지 팀에 도움이 되고 싶다";
    }
    if (reason == retirement_reason::kNoContract) {
        return "시즌이 끝나면 새로운 계약보다 마무리를 선택하려 한다";
    }
    if (IsRetiringStar(player)) {
        return "팬들에게 미리 인사드리고 싶었다. 마지막 경기까지 부끄럽지 않게 뛰겠다";
    }
    return "이번 시즌이 내 현역 마지막 시즌이라고 마음을 정했다";
}

// Ends its quotes the same way as the announcement's. Here age is tested before stardom, so a star
// of 32 without one of the four reasons above speaks of life outside baseball.
std::string_view RetirementQuote(const PlayerData& player, std::string_view reason) {
    if (reason == retirement_reason::kInjury) {
        return "재활을 반복하면서 많은 생각을 했다. 몸이 보내는 신호를 외면하지 않기로 했다";
    }
    if (reason == retirement_reason::kNoPlayingTime) {
        return "후배들이 올라오는 모습을 보며 이제는 길을 열어줄 때라고 느꼈다";
    }
    if (reason == retirement_reason::kNoContract) {
        return "새로운 도전을 고민했지만 가족과 상의 끝에 여기서 마무리하기로 했다";
    }
    if (reason == retirement_reason::kDecline) {
        return "예전만큼 몸이 따라주지 않는다는 걸 받아들이는 데 시간이 필요했다";
    }
    if (player.age <= kOldestEarlyRetirement) {
        return "야구 밖의 삶도 준비해야 한다고 판단했다. 쉽지 않은 결정이었다";
    }
    if (IsRetiringStar(player)) {
        return "이 유니폼을 입고 여기까지 올 수 있어 감사했다. 좋은 기억을 안고 내려놓고 싶다";
    }
    return "오랫동안 고민했다. 이제는 다음 세대를 응원할 시간이라고 생각한다";
}

std::string PitchingCareer(const PlayerSeasonRecord& career) {
    // A negative count is treated as none, which also keeps the remainder below from turning
    // negative.
    const int outs = std::max(career.outsPitched, 0);
    // Innings in baseball notation, where the digit after the point counts outs, not tenths: 399
    // outs give 133, 400 give 133.1 and 401 give 133.2.
    const std::string innings =
        outs % 3 == 0 ? fmt::format("{}", outs / 3) : fmt::format("{}.{}", outs / 3, outs % 3);
    return fmt::format("통산 {}경기 {}승 {}패 {}세이브 {}홀드, {}이닝 {}탈삼진, 평균자책점 {}",
                       career.pitcherGames, career.wins, career.losses, career.saves, career.holds,
                       innings, career.strikeouts, EraText(career.earnedRuns, outs));
}

std::string BattingCareer(const PlayerSeasonRecord& career) {
    // Without an at-bat the division would be 0 / 0, so the average is set to zero. With 150 hits
    // in 500 at-bats it is 0.300.
    const float average = career.atBats > 0
                              ? static_cast<float>(career.hits) / static_cast<float>(career.atBats)
                              : 0.0f;
    return fmt::format("통산 {}경기 {}타수 {}안타, {}홈런 {}타점 {}도루, 타율 {}", career.games,
                       career.atBats, career.hits, career.homeRuns, career.rbi, career.steals,
                       FormatNumber(average, "0.000"));
}

/// A free agent has no club to name, nor one to thank him: he speaks for himself.
bool IsWithoutClub(const PlayerData& player) {
    return player.team_id == 0;
}

}  // namespace

// Everyone over 37 counts as a star under `IsRetiringStar`, so a player of 38 gets the veteran's
// title whatever his rating.
std::string RetirementAnnouncementTitle(const PlayerData& player) {
    if (IsRetiringStar(player))
        return fmt::format("베테랑 {}, 기자회견서 마지막 시즌 선언", player.name);
    return player.name + ", 시즌 후 은퇴 의사 밝혀";
}

std::string RetirementAnnouncementBody(const PlayerData& player, std::string_view reason) {
    const std::string_view quote = RetirementAnnouncementQuote(player, reason);
    const int overall = RoundToInt(player.GetCurrentOverallRating());
    // Handled first, because the template below names the club and quotes its response, neither of
    // which a free agent has.
    if (IsWithoutClub(player)) {
        return FormatWithParticles(
            "{}\n"
            "자유계약 선수 {}({})이(가) 기자회견을 열고 현역에서 물러나겠다는 뜻을 밝혔다.\n"
            "그는 \"{}\"고 말했다.\n"
            "은퇴 예고 사유: {} / 나이 {}세 / 수행능력 {}\n"
            "새 소속팀을 찾지 못한 끝에 내린 결정이다.",
            kByline, player.name, player.position, quote, reason, player.age, overall);
    }
    // Placeholders are filled by position, so the arguments must follow the template's order. The
    // reason is printed as it stands: its constants are both the keys that choose a quote and text
    // for the reader.
    return FormatWithParticles(
        "{}\n"
        "{}의 {}({})이(가) 기자회견을 열고 이번 시즌을 끝으로 현역에서 물러나겠다는 뜻을 밝혔다.\n"
        "그는 \"{}\"고 말했다.\n"
        "은퇴 예고 사유: {} / 나이 {}세 / 수행능력 {}\n"
        "구단은 남은 시즌 동안 선수의 결정을 존중하며 정상적으로 엔트리 운영을 이어가겠다고 "
        "설명했다.",
        kByline, TeamName(player.team_id), player.name, player.position, quote, reason, player.age,
        overall);
}

std::string RetirementTitle(const PlayerData& player) {
    if (IsRetiringStar(player))
        return fmt::format("베테랑 {}, 기자회견서 현역 은퇴 발표", player.name);
    // Reached by non-stars alone. A star of 33 or younger therefore has the veteran's title above.
    const bool early = player.age <= kOldestEarlyRetirement;
    return player.name +
           (early ? ", 기자회견서 이른 은퇴 결정 밝혀" : ", 기자회견서 현역 은퇴 발표");
}

std::string BuildRetirementNewsBody(const PlayerData& player, std::string_view reason) {
    const std::string_view quote = RetirementQuote(player, reason);
    const std::string career = RetirementCareerSummary(player);
    if (IsWithoutClub(player)) {
        return FormatWithParticles(
            "{}\n"
            "자유계약 선수 {}({})이(가) 현역 은퇴를 발표했다.\n"
            "그는 기자회견에서 \"{}\"고 말했다.\n"
            "{}\n"
            "은퇴 사유: {} / 나이 {}세\n"
            "그는 소속팀 없이 한 시즌을 보낸 끝에 유니폼을 벗기로 했다.",
            kByline, player.name, player.position, quote, career, reason, player.age);
    }
    const std::string club = TeamName(player.team_id);
    // Both endings start with a space and "구단은", since the template's last line sets them directly
    // after the club's name.
    const char* farewell =
        IsRetiringStar(player)
            ? " 구단은 향후 기념 행사와 지도자 연수 가능성을 열어두겠다고 밝혔다."
            : " 구단은 선수의 결정을 존중하며 그동안의 헌신에 감사의 뜻을 전했다.";
    return FormatWithParticles(
        "{}\n"
        "{}의 {}({})이(가) 시즌 종료 후 현역 은퇴를 발표했다.\n"
        "그는 기자회견에서 \"{}\"고 말했다.\n"
        "{}\n"
        "은퇴 사유: {} / 나이 {}세\n"
        "{}{}",
        kByline, club, player.name, player.position, quote, career, reason, player.age, club,
        farewell);
}

std::string RetirementCareerSummary(const PlayerData& player) {
    const PlayerSeasonRecord career = PlayerCareerRecord(player.id, true);
    // The player's role picks the one set of totals shown: a pitcher's batting and a batter's
    // pitching are left out.
    return player.IsPitcher() ? PitchingCareer(career) : BattingCareer(career);
}

}  // namespace SeasonSimulationStore
