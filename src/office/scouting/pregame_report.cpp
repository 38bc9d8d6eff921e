/*
 * Builds the briefing on the next opponent. The key hitter, the key runner and the best reliever
 * are chosen from the opponent's players, and four paragraphs are then written: season and form,
 * the starter, the lineup, and a comparison of both clubs. Wording is picked by thresholds on
 * ratings, while the figures come from each player's season line. Starters may still be unknown,
 * and the texts that deal with them have a wording for that case.
 */
#include "office/scouting/pregame_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "engine/ratings/player_scores.h"
#include "office/statistics/club_seasons.h"
#include "office/statistics/rate_statistics.h"
#include "office/statistics/standings.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/batting_totals.h"
#include "season/competition/game_results.h"
#include "season/competition/player_records.h"
#include "season/competition/team_records.h"
#include "season/health/availability.h"

namespace AnalysisCoachAIService {
namespace {

using FreshLobbyRuntime::SeasonLine;
using Measure = float (*)(const PlayerData&);

/// Two ratings closer than this are called equal.
constexpr float kTellingGap = 2.0f;

bool IsBatter(const PlayerRef& player) {
    return !player->IsPitcher();
}

float Average(const RefList<PlayerData>& players, Measure measure) {
    return Mean(players, [=](const PlayerRef& player) { return measure(*player); });
}

PlayerRef BestBy(const RefList<PlayerData>& players, Measure measure) {
    return MaxBy(players, [=](const PlayerRef& player) { return measure(*player); });
}

// One scale for offense, starters and defense alike. The lower bounds belong to their band: 64 is
// above average, 63.9 is average.
std::string_view ScoutingLevel(float score) {
    if (score >= 72.0f) return "리그 상위권";
    if (score >= 64.0f) return "평균 이상";
    if (score >= 55.0f) return "평균 수준";
    return score >= 48.0f ? "평균 이하" : "다소 약한 편";
}

std::string EraOf(const PlayerData& pitcher) {
    return FormatNumber(
        SeasonLine(pitcher).outsPitched > 0 ? FreshLobbyRuntime::PitcherEraValue(pitcher) : 0.0f,
        "0.00");
}

std::string RecentFormText(int teamId, DateTime date) {
    const int year = SeasonSimulationStore::SeasonYear(date);
    // The season being played and finished seasons are kept in different places, so the year of
    // the date decides where to look.
    auto games = year == SeasonSimulationStore::CurrentSeasonYear()
                     ? FreshLobbyRuntime::RunningSeasonGames(teamId)
                     : SeasonSimulationStore::TeamGameResultsForSeason(teamId, year);
    if (games.empty()) return "올 시즌 경기 표본이 없어 최근 흐름은 아직 집계되지 않았습니다.";
    // The games are turned round so that keeping the first five keeps those from the end of the
    // list.
    std::ranges::reverse(games);
    KeepFirst(games, 5);
    const int wins = CountIf(games, [=](const auto& game) {
        return FreshLobbyRuntime::TeamGameOutcome(*game, teamId) == GameOutcome::Win;
    });
    // Judged by the share of wins, so that a club that has played fewer than five games is
    // read as five would be: two wins in two are a rise, not a mixed run.
    const int played = Count(games);
    // Whole-number products stand for 80 and 20 percent without rounding. Of 5 games, 4 wins are a
    // rise and 1 is a decline; of 3 games, 2 wins give 10 against 12 and 3, so the run is mixed. A
    // draw counts as played but not as won.
    const char* const trend = wins * 5 >= played * 4
                                  ? "승을 거두며 뚜렷한 상승세를 보이고 있습니다."
                              : wins * 5 <= played ? "승에 그치며 성적이 하락세로 돌아섰습니다."
                                                   : "승을 기록해 승패가 엇갈리는 흐름입니다.";
    return fmt::format("최근 {}경기에서 {}{}", games.size(), wins, trend);
}

std::string OpponentLeadText(int teamId, DateTime date) {
    const auto record = SeasonSimulationStore::GetTeamRecord(teamId);
    const std::string season = record->Games() == 0
                                   ? "이제 막 시즌을 시작해 실전 표본이 많지 않습니다"
                                   : fmt::format("시즌 {}승 {}무 {}패를 기록 중입니다",
                                                 record->wins, record->draws, record->losses);
    return FormatWithParticles("{}은(는) {}. {}", TeamName(teamId), season,
                               RecentFormText(teamId, date));
}

// Stuff is tested first, so a hard thrower with a fine breaking ball is still described by his
// power. The phrases have no full stop, as the sentence they go into adds it.
std::string_view StarterType(const PlayerStats& stats) {
    if (stats.stuff > 71)
        return stats.control > 67 ? "구위와 제구를 모두 갖춘 에이스급 투수입니다"
                                  : "힘으로 타자를 압도하는 파워 피처입니다";
    if (stats.breaking >= 70) return "변화구 비중이 높은 기교파 투수입니다";
    if (stats.control >= 70) return "코너워크로 카운트를 선점하는 제구형 투수입니다";
    return "완급 조절로 이닝을 운영하는 유형입니다";
}

// Uses the same limit for stuff as `StarterType`, so the two sentences about a pitcher do not
// contradict each other. Stuff of 74 with a breaking ball of 68 praises both pitches, although 68
// alone would not be named. Stamina matters only when nothing else stands out.
std::string_view StarterVerdict(const PlayerStats& stats) {
    if (stats.stuff > 71 && stats.breaking > 67)
        return "빠른 공과 변화구 모두 결정구로 활용할 수 있는 투수로 평가했습니다.";
    if (stats.stuff > 71) return "빠른 공의 위력이 가장 뚜렷한 강점으로 확인됐습니다.";
    if (stats.breaking >= 70) return "변화구의 완성도와 낙차를 주의 깊게 볼 필요가 있습니다.";
    if (stats.control >= 70)
        return "볼넷 허용이 적고 스트라이크존 가장자리를 안정적으로 활용하는 투수입니다.";
    if (stats.stamina < 70)
        return "뚜렷한 한 가지 강점보다는 구종 조합과 완급 조절로 타자를 상대하는 투수입니다.";
    return "긴 이닝을 소화할 수 있어 경기 중반 이후까지 상대할 가능성이 높습니다.";
}

std::string StarterAnalysisText(const PlayerRef& starter) {
    if (!starter)
        return "상대 선발 투수는 아직 확정되지 않았습니다. 구단이 선발을 발표하면 확인하여 "
               "감독님께 전달해드리겠습니다.";
    const PlayerSeasonRecord& line = SeasonLine(*starter);
    // Without an appearance there is no line of zeros, which would read like a poor record.
    const std::string season =
        line.pitcherGames > 0
            ? fmt::format(
                  "올 시즌 {}경기에서 {}승 {}패, 평균자책점 {}, {}이닝 {}탈삼진을 기록했습니다.",
                  line.pitcherGames, line.wins, line.losses, EraOf(*starter),
                  SeasonSimulationStore::InningsText(line.outsPitched), line.strikeouts)
            : "올 시즌 1군 등판 기록은 아직 없습니다.";
    return fmt::format("상대 선발 예고는 {}({})입니다. {}. {} {}", starter->name, starter->position,
                       StarterType(starter->stats), season, StarterVerdict(starter->stats));
}

std::string_view HitterType(const PlayerStats& stats) {
    if (stats.power >= 70)
        return stats.contact >= 70 ? "컨택과 파워를 겸비해 어떤 카운트에서도 위협적인 타자입니다"
                                   : "한 방으로 경기를 뒤집을 수 있는 거포입니다";
    return stats.contact >= 70 ? "빈틈을 파고드는 정교한 타격이 강점입니다"
                               : "꾸준히 제 몫을 해내는 타자입니다";
}

std::string KeyHitterText(const PlayerData& hitter) {
    const PlayerSeasonRecord& line = SeasonLine(hitter);
    // Both versions start with a space because the template puts them straight after a full stop.
    // The clutch sentence below does the same.
    const std::string season =
        line.atBats > 0
            ? fmt::format(" 올 시즌 타율 {}, OPS {}, {}홈런, {}타점을 기록 중입니다.",
                          FormatNumber(FreshLobbyRuntime::HitterAverageValue(hitter), "0.000"),
                          FormatNumber(HitterOps(hitter), "0.000"), line.homeRuns, line.rbi)
            : " 올 시즌 타격 표본은 아직 충분하지 않습니다.";
    return fmt::format("타선의 중심은 {}({})입니다. {}.{}{}", hitter.name, hitter.position,
                       HitterType(hitter.stats), season,
                       hitter.stats.clutch >= 68 ? " 득점권 대응 능력도 팀 내 상위권입니다." : "");
}

std::string LineupAnalysisText(const PlayerRef& keyHitter, const PlayerRef& keyRunner,
                               const PlayerRef& bestReliever) {
    // Each player adds his sentence only if he exists and is good enough, so the paragraph may
    // have one to three sentences. When none qualifies, the fallback text keeps it from being
    // empty.
    std::vector<std::string> sentences;
    if (keyHitter) sentences.push_back(KeyHitterText(*keyHitter));
    // The runner was chosen by the mean of three ratings, but the sentence is about pace, so speed
    // itself must reach 70 as well. One with speed 68 and excellent judgement is not mentioned.
    if (keyRunner && keyRunner->stats.speed >= 70) {
        const PlayerSeasonRecord& line = SeasonLine(*keyRunner);
        sentences.push_back(FormatWithParticles(
            "{}은(는) 팀 내에서 가장 빠른 주자입니다. 올 시즌 도루 {}개, 도루 실패 {}개를 "
            "기록했습니다.",
            keyRunner->name, line.steals, line.caughtStealing));
    }
    if (bestReliever && PitcherScore(*bestReliever) >= 66.0f) {
        const PlayerSeasonRecord& line = SeasonLine(*bestReliever);
        sentences.push_back(fmt::format(
            "불펜에서는 {}의 비중이 큽니다. 올 시즌 {}경기, 평균자책점 {}, {}홀드, {}세이브를 기록 "
            "중입니다.",
            bestReliever->name, line.pitcherGames, EraOf(*bestReliever), line.holds, line.saves));
    }
    return TextOr(Join(sentences, " "),
                  "상대 타선에는 규정 타석을 채운 뚜렷한 중심 타자가 아직 나타나지 않았습니다.");
}

std::string StarterDuelText(const PlayerRef& ours, const PlayerRef& theirs) {
    if (!ours || !theirs)
        return "선발 맞대결 평가는 양 팀의 선발 예고가 확정되는 대로 다시 보고드리겠습니다.";
    // Positive when our starter is the better one. A gap of 1.9 is called even, while one of
    // exactly 2 already names a leader.
    const float lead = PitcherScore(*ours) - PitcherScore(*theirs);
    if (std::abs(lead) < kTellingGap) return "양 팀 선발의 종합 평가는 사실상 대등합니다.";
    // The names change places with the sign, so the better starter always comes first.
    return FormatWithParticles("선발 종합 평가에서는 {}이(가) {}보다 앞섭니다.",
                               (lead > 0.0f ? ours : theirs)->name,
                               (lead > 0.0f ? theirs : ours)->name);
}

std::string_view OffenseDuelText(float ourLead) {
    if (std::abs(ourLead) < kTellingGap) return "양 팀 타선의 스카우팅 평가는 비슷한 수준입니다.";
    return ourLead > 0.0f ? "타선 종합 평가에서는 우리 팀이 우위입니다."
                          : "타선 종합 평가에서는 상대가 우위입니다.";
}

std::string MatchupDataText(const RefList<PlayerData>& ours, const RefList<PlayerData>& theirs,
                            const PlayerRef& ourStarter, const PlayerRef& theirStarter) {
    const auto theirBatters = Filter(theirs, IsBatter);
    const float theirOffense = Average(theirBatters, OffenseScore);
    // Until their starter is known, the mean of all their pitchers stands in, so that the
    // paragraph can still give a level.
    const float starterThreat = theirStarter
                                    ? PitcherScore(*theirStarter)
                                    : Average(Filter(theirs, &PlayerData::IsPitcher), PitcherScore);
    return FormatWithParticles(
        "전력분석팀에서는 상대 타선을 {}(으)로, 선발진을 {}(으)로, 수비를 {}(으)로 평가했습니다. "
        "{} {}"
        " 경기 전까지 선발 라인업이나 부상 상태에 변화가 확인되면 바로 전달해드리겠습니다.",
        ScoutingLevel(theirOffense), ScoutingLevel(starterThreat),
        ScoutingLevel(Average(theirBatters, DefenseScore)),
        StarterDuelText(ourStarter, theirStarter),
        OffenseDuelText(Average(Filter(ours, IsBatter), OffenseScore) - theirOffense));
}

}  // namespace

// This and the scores below have the signature of `Measure`, so they can be handed to `Average`
// and `BestBy` by name.
float OffenseScore(const PlayerData& player) {
    return SeasonSimulationStore::HitterScore(player);
}

// The plain mean of four ratings, each with equal weight. Agility counts here and again in
// `RunningScore`.
float DefenseScore(const PlayerData& player) {
    return MeanRating(player, {&PlayerStats::defense, &PlayerStats::throwing,
                               &PlayerStats::reflexes, &PlayerStats::agility});
}

float RunningScore(const PlayerData& player) {
    return MeanRating(player,
                      {&PlayerStats::speed, &PlayerStats::agility, &PlayerStats::judgement});
}

float PitcherScore(const PlayerData& player) {
    return SeasonSimulationStore::PitcherScore(player);
}

// At-bats, walks, hit batsmen and sacrifice flies are together the denominator of on-base
// percentage, which is how `HitterOps` uses the sum. `SelectKeyHitter` holds the same sum against
// the qualifying mark.
int HitterPlateAppearances(const PlayerData& player) {
    const PlayerSeasonRecord& line = SeasonLine(player);
    return line.atBats + line.walks + line.timesHitByPitch + line.sacrificeFlies;
}

float HitterOps(const PlayerData& player) {
    const PlayerSeasonRecord& line = SeasonLine(player);
    // Slugging divides by at-bats, so a player who has only walked gets 0 rather than a division
    // by zero.
    if (line.atBats <= 0) return 0.0f;
    // With 100 at-bats, 30 hits, 10 walks and 50 total bases, on-base is 40 / 110 = 0.364 and
    // slugging 0.500, together 0.864. The casts matter, as whole-number division would cut such
    // shares to 0.
    const float onBase = static_cast<float>(line.walks + line.timesHitByPitch + line.hits) /
                         std::max(1, HitterPlateAppearances(player));
    return onBase + static_cast<float>(TotalBases(line)) / line.atBats;
}

std::string TeamName(int teamId) {
    const TeamRef team = FrontOfficeDataAccess::GetTeam(teamId);
    return TextOr(team ? team->name : "", "상대팀");
}

// Goes by results as long as there are any. Hitters with enough plate appearances come first, then
// anyone with at least one, and only when nobody has batted do ratings decide. Without the first
// round, a substitute with one hit in one at-bat would outrank every regular.
PlayerRef SelectKeyHitter(const RefList<PlayerData>& players) {
    const auto candidates = Filter(players, [](const PlayerRef& player) {
        return IsBatter(player) && IsFirstTeamPlayer(*player) &&
               !SeasonSimulationStore::GetActiveInjury(player->id);
    });
    // Must come before the loop, which reads the club from the first candidate. That also means
    // the list should hold the players of one club only.
    if (candidates.empty()) return nullptr;

    for (const int fewest :
         {FreshLobbyRuntime::QualifyingPlateAppearances(candidates.front()->team_id), 1}) {
        const auto pool = Filter(candidates, [=](const PlayerRef& player) {
            return HitterPlateAppearances(*player) >= fewest;
        });
        // An empty round falls through to the lower mark; the first round with anyone in it
        // settles the choice.
        if (pool.empty()) continue;
        return MaxBy(pool, [](const PlayerRef& player) {
            const PlayerSeasonRecord& line = SeasonLine(*player);
            // Home runs, runs batted in and hits part equal OPS values in that order. The name
            // comes last, so that a full tie does not hang on the order of the list.
            return std::tuple(HitterOps(*player), line.homeRuns, line.rbi, line.hits,
                              Descending(player->name));
        });
    }
    return MaxBy(candidates, [](const PlayerRef& player) {
        // Early in a season nobody has batted, so the offense rating stands in for results.
        return std::tuple(OffenseScore(*player), Descending(player->name));
    });
}

// The players are chosen once here and handed to the text functions, so the lineup paragraph and
// the report's focus agree on the key hitter.
PregameReport BuildPregameReport(int selectedTeamId, int opponentTeamId, DateTime date,
                                 const PlayerRef& ourStarter, const PlayerRef& opponentStarter) {
    const auto theirs = FrontOfficeDataAccess::GetTeamPlayers(opponentTeamId);
    const PlayerRef keyHitter = SelectKeyHitter(theirs);
    const PlayerRef keyRunner = BestBy(Filter(theirs, IsBatter), RunningScore);
    const PlayerRef bestReliever = BestBy(
        Filter(theirs,
               [](const PlayerRef& player) { return Positions::IsBullpen(player->position); }),
        PitcherScore);
    // The hitter takes precedence over the starter. If there is neither, the focus id is 0.
    const PlayerRef focus = keyHitter ? keyHitter : opponentStarter;
    const std::string opponent = TeamName(opponentTeamId);

    return {
        .id = fmt::format("analysis-{}-{}-{}", date.Key(), selectedTeamId, opponentTeamId),
        .title = opponentStarter
                     ? fmt::format("{}전, {} 선발 예고", opponent, opponentStarter->name)
                     : opponent + "전, 선발 미정 속 전력 점검",
        .category = "상대 분석",
        .body = Join({OpponentLeadText(opponentTeamId, date), StarterAnalysisText(opponentStarter),
                      LineupAnalysisText(keyHitter, keyRunner, bestReliever),
                      MatchupDataText(FrontOfficeDataAccess::ViewTeamPlayers(selectedTeamId),
                                      theirs, ourStarter, opponentStarter)},
                     "\n\n"),
        .focusPlayerId = focus ? focus->id : 0};
}

}  // namespace AnalysisCoachAIService
