/*
 * Finds the first-team player with the strongest grievance over missed games and publishes one
 * article in his name. AddPlayingTimeComplaintNews asks for a candidate once the club has played
 * enough games. The candidate search scores the eligible players by missing games, rating, age,
 * personality and place among rivals for the same role, and the highest score must still reach a
 * threshold. The article's id, built from day and player, guards against repeats, keys the
 * condition penalty and feeds the sending time.
 */
#include "office/news/producers/playing_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "core/hash.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/records/roster_levels.h"
#include "office/news/bylines.h"
#include "office/news/news_archive.h"
#include "office/news/news_time.h"
#include "office/statistics/rate_statistics.h"
#include "season/competition/team_records.h"
#include "season/health/availability.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kGamesBeforeComplaints = 18;
constexpr float kComplaintThreshold = 16.0f;
// Kept positive here and negated where the effect is applied.
constexpr int kConditionCost = 2;

int GamesPlayed(const PlayerData& player) {
    return player.IsPitcher() ? SeasonLine(player).pitcherGames : SeasonLine(player).games;
}

// Games a player could expect by now, as a share of the club's games held within limits. After 100
// club games a fielder expects 38, a starter 16 and any other pitcher 28; after 18, a fielder's
// 6.84 is raised to 7 and a starter's 2.88 to 4.
float ExpectedGames(const PlayerData& player, int clubGames) {
    if (!player.IsPitcher()) return Clamp(0.38f * clubGames, 7.0f, 68.0f);
    return Clamp((player.position == Positions::kStarter ? 0.16f : 0.28f) * clubGames, 4.0f, 28.0f);
}

float PlayerAmbitionScore(const PlayerData& player) {
    // Tested first, so a personality that matches both lists counts as ambitious and adds 5.
    if (ContainsAnyText(player.personality, {"야망", "승부", "자존"})) return 5.0f;
    return ContainsAnyText(player.personality, {"충성", "헌신", "팀"}) ? -3.0f : 1.0f;
}

// Pitchers are rivals only at the identical position, while for fielders it is enough that one can
// play the other's position. A versatile fielder can therefore rival two players who are not
// rivals of each other.
bool SamePlayingRole(const PlayerData& a, const PlayerData& b) {
    if (a.IsPitcher() || b.IsPitcher()) return a.position == b.position;
    return a.CanPlayPosition(b.position) || b.CanPlayPosition(a.position);
}

/// His place among the eligible players of his role, best first by current overall and then
/// youngest first, as a stable sort of them would give it: a rival level with him ranks above him
/// when he comes first in the list. -1 when he is not among them. Counted, not sorted: each day
/// asks it of every first-teamer short of games.
int PlaceAmongRivals(const PlayerRef& player, const RefList<PlayerData>& eligible) {
    const auto rank = [](const PlayerData& rival) {
        // The smaller tuple is the better rank: higher overall first, then lower age.
        return std::tuple(Descending(rival.GetCurrentOverallRating()), rival.age);
    };
    const auto own = rank(*player);
    int ahead = 0;
    bool listed = false;
    for (const PlayerRef& other : eligible) {
        if (!SamePlayingRole(*player, *other)) continue;
        if (other == player && !listed) {
            listed = true;
            continue;
        }
        const auto theirs = rank(*other);
        // On an equal rank neither side is less, so a rival counts as ahead only while the player
        // himself has not been reached in the list. The second of three equals thus gets place 1.
        if (theirs < own || (!listed && !(own < theirs))) ++ahead;
    }
    return listed ? ahead : -1;
}

float PlayingTimeComplaintScore(const PlayerRef& player, const RefList<PlayerData>& eligible,
                                int clubGames) {
    const float expected = ExpectedGames(*player, clubGames);
    const float gap = expected - GamesPlayed(*player);
    // The shortfall must be at least 4 games and 45% of the expectation. A fielder expected to
    // have 38 games needs a gap of 17.1, so 20 appearances qualify and 21 do not. Returning here
    // also spares the count of rivals.
    if (gap < std::max(4.0f, 0.45f * expected)) return 0.0f;

    const int place = PlaceAmongRivals(player, eligible);
    // Places start at 0, so the three best of a role can have a complaint and the fourth cannot.
    if (place > 2) return 0.0f;

    const float ageBonus = player->age >= 29 ? 4.0f : (player->age >= 25 ? 2.0f : 0.0f);
    // A fielder of 30 rated 70, first in his role, with 5 games out of an expected 22.8 and a
    // neutral personality, scores 27.59 + 7 + 4 + 1 - 0 = 39.59.
    return 1.55f * gap + 0.7f * (player->GetCurrentOverallRating() - 60.0f) + ageBonus +
           PlayerAmbitionScore(*player) - 2.5f * place;
}

PlayerRef PlayingTimeComplaintCandidate(int clubGames) {
    const auto eligible = Filter(GetPlayers(), [](const PlayerRef& player) {
        return IsFirstTeamPlayer(*player) && player->age > 22 &&
               player->GetCurrentOverallRating() >= 62.0f &&
               !SeasonSimulationStore::GetActiveInjury(player->id);
    });
    const auto score = [&](const PlayerRef& player) {
        return PlayingTimeComplaintScore(player, eligible, clubGames);
    };
    const PlayerRef sorest = MaxBy(eligible, [&](const PlayerRef& player) {
        // The overall rating decides between equal scores.
        return std::pair(score(player), player->GetCurrentOverallRating());
    });
    // Players ruled out score 0, below the threshold, so the list's best may still yield nobody.
    return sorest && score(sorest) >= kComplaintThreshold ? sorest : nullptr;
}

std::string PlayingTimeComplaintTitle(const PlayerData& player, int clubGames) {
    constexpr std::string_view kTitles[] = {
        "{0}, 길어진 벤치 생활에 입 열었다", "기회 기다리던 {0}, 출전 의지 드러내",
        "{0} 측 \"경기에 나설 준비는 되어 있다\"", "{1} 내부 경쟁, {0}의 시간은 언제 오나"};
    // Hashing the player id with the club's game count gives the same headline for the same state,
    // without a random draw.
    const int variant =
        HashIndex(StableHash(fmt::format("{}-{}", player.id, clubGames)), Count(kTitles));
    return fmt::format(fmt::runtime(kTitles[variant]), player.name, GetTeamName(player.team_id));
}

std::string PlayingTimeComplaintBody(const PlayerData& player, int clubGames) {
    return FormatWithParticles(
        "{0}의 {1}({2})이(가) 최근 제한된 출전 기회 속에서도 1군 무대에 대한 의지를 감추지 "
        "않았다.\n"
        "구단 주변에서는 {1}이(가) 꾸준한 경기 감각을 원하고 있다는 이야기가 흘러나온다. "
        "올 시즌 팀이 {3}경기를 치르는 동안 그의 출전은 {4}경기에 그쳤다.\n"
        "{1}은(는) 측근을 통해 \"몸 상태는 문제없다. {5}에서 내가 할 수 있는 일이 있다고 "
        "생각한다\"는 "
        "뜻을 전한 것으로 알려졌다.\n"
        "구단은 당장 거취 문제에 대해서는 말을 아꼈지만, 벤치 경쟁을 둘러싼 공기는 이전보다 "
        "무거워졌다.",
        GetTeamName(player.team_id), player.name, player.position, clubGames, GamesPlayed(player),
        player.IsPitcher() ? "마운드" : "라인업");
}

}  // namespace

std::string PlayingTimeComplaintId(int playerId, const DateTime& day) {
    return fmt::format("journal-playingtime-{}-{}", day.Key(), playerId);
}

void AddPlayingTimeComplaintNews() {
    const int clubGames = SeasonSimulationStore::TeamGames(SelectedTeamId());
    const PlayerRef player =
        clubGames >= kGamesBeforeComplaints ? PlayingTimeComplaintCandidate(clubGames) : nullptr;
    if (!player) return;
    const std::string id = PlayingTimeComplaintId(player->id, SeasonSimulationStore::Today());
    // Must come before the condition penalty, so that a second call on the same day neither
    // publishes again nor reaches the effect.
    if (IsArchived(id)) return;

    ApplyJournalismEffectOnce(id, *player, -kConditionCost);
    PublishNews(WrittenBy(news_beat::kClubhouse,
                          {.id = id,
                           .title = PlayingTimeComplaintTitle(*player, clubGames),
                           .category = "라커룸",
                           .body = PlayingTimeComplaintBody(*player, clubGames),
                           .playerId = player->id,
                           .sentAt = NaturalNewsTime(SeasonSimulationStore::Today(), id, 15),
                           .newsKind = news_kind::kPlayingTime}));
}

}  // namespace FreshLobbyRuntime
