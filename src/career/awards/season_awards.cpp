/*
 * Ranks the running season's entrants for two awards, writes each winner into the milestone feed
 * as a news item, and turns those milestones back into full award records on request. On the way
 * in, PrepareRegularSeasonAwards filters and ranks the entrants and stores the front one. On the
 * way out, RegularSeasonAward and RegularSeasonAwardHistory find the milestone, read the winner
 * out of its id and title, and rank the finalists afresh from that year's lines. Both directions
 * share State().seasonMilestones and the layout of the id and title, so the code that writes them
 * and the code that parses them must change together.
 */
#include "career/awards/season_awards.h"

#include "career/awards/award_eligibility.h"
#include "career/awards/award_field.h"
#include "career/awards/award_scores.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/text.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/competition/player_records.h"
#include "season/league.h"
#include "season/list_index.h"
#include "season/season_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>

namespace SeasonSimulationStore {
namespace {

using Candidates = std::vector<RegularSeasonAwardCandidate>;

constexpr int kFinalists = 10;
// Also the only cut applied to a RankEverybody list, which reaches the article uncapped.
constexpr int kFinalistsInArticle = 5;

// The key goes into milestone ids and the name into titles and articles, while milestoneKind is
// what AwardMilestone compares. A changed kind would leave awards already stored under the old one
// unfound.
struct Award {
    const char* key;
    const char* name;
    const char* milestoneKind;
    bool forRookies;
};

constexpr Award kMvp{kMvpAwardKey, "MVP", milestone_kind::kMvp, false};
constexpr Award kRookie{kRookieAwardKey, "신인왕", milestone_kind::kRookie, true};

ListIndex<PlayerSeasonArchiveRecord, &PlayerSeasonArchiveRecord::year> archiveByYear;

// Copies what it needs, so the candidate outlives the entrant. Both pointers of the entrant are
// dereferenced unchecked and must be set. For a pitcher, games means pitcherGames, which also
// feeds the tie-break among finalists.
RegularSeasonAwardCandidate BuildAwardCandidate(const AwardEntrant& entrant, int year) {
    const PlayerData& player = *entrant.player;
    const PlayerSeasonRecord& record = *entrant.record;
    return {
        .playerId = player.id,
        .teamId = player.team_id,
        .playerName = player.name,
        .position = player.position,
        .pitcher = player.IsPitcher(),
        .rookieEligible = RookieEligible(player, year),
        .games = player.IsPitcher() ? record.pitcherGames : record.games,
        .plateAppearances = record.PlateAppearances(),
        .outsPitched = record.outsPitched,
        .selectionScore = AwardSelectionScore(player, record),
    };
}

// The two awards use separate tests: a rookie has to pass his own playing-time rule as well as the
// rookie rule for that year, and MvpEligible is not asked of him.
bool Competes(const AwardEntrant& entrant, const Award& award, int year) {
    if (!award.forRookies) return MvpEligible(*entrant.player, *entrant.record);
    return RookiePlayingTimeEligible(*entrant.player, *entrant.record) &&
           RookieEligible(*entrant.player, year);
}

Candidates BuildAwardFinalists(const std::vector<AwardEntrant>& entrants, const Award& award,
                               int year) {
    Candidates candidates;
    for (const AwardEntrant& entrant : entrants) {
        if (Competes(entrant, award, year))
            candidates.push_back(BuildAwardCandidate(entrant, year));
    }
    // Higher score first, then more games, then the lower id. Two candidates on 80.0 with 140 and
    // 120 games rank in that order. The id settles full ties, so ranking the same lines again on a
    // later request gives the same order.
    const auto rank = [](const RegularSeasonAwardCandidate& candidate) {
        return std::tuple(Descending(candidate.selectionScore), Descending(candidate.games),
                          candidate.playerId);
    };
    return Take(SortedBy(candidates, rank), kFinalists);
}

/// For a season too short for anybody to qualify, which still has a most valuable player.
Candidates RankEverybody(const std::vector<AwardEntrant>& entrants, int year) {
    const Candidates candidates =
        Map(entrants, [year](const auto& entrant) { return BuildAwardCandidate(entrant, year); });
    // Games play no part here, unlike among the finalists: equal scores go straight to the lower
    // player id.
    return SortedBy(candidates, [](const auto& candidate) {
        return std::tuple(Descending(candidate.selectionScore), candidate.playerId);
    });
}

/// The milestone that stores the award, or null.
Ref<SeasonMilestoneRecord> AwardMilestone(const Award& award, int year) {
    const auto stored = Filter(State().seasonMilestones, [&](const auto& milestone) {
        return milestone->year == year && milestone->kind == award.milestoneKind;
    });
    // Should several milestones match the year and kind, the one with the earliest date key
    // counts.
    return MinBy(stored, &SeasonMilestoneRecord::dateKey);
}

std::string BatterAwardStatLine(const PlayerSeasonRecord& record) {
    // The divisor is at least 1, so a batter without an at-bat shows 0.000 instead of dividing by
    // zero; 150 hits in 500 at-bats give 0.300.
    const float average = static_cast<float>(record.hits) / std::max(1, record.atBats);
    return fmt::format("{}경기 타율 {}, {}홈런, {}타점", record.games,
                       FormatNumber(average, "0.000"), record.homeRuns, record.rbi);
}

std::string PitcherAwardStatLine(const PlayerSeasonRecord& record) {
    return fmt::format("{}경기 {}승 {}패, 평균자책점 {}, {}탈삼진", record.pitcherGames,
                       record.wins, record.losses,
                       FormatNumber(AwardEarnedRunAverage(record), "0.00"), record.strikeouts);
}

// The ranking must not be empty, since its front is taken as the winner; StoreAward checks that
// before calling.
std::string AwardArticle(const Award& award, int year, const Candidates& ranking) {
    const RegularSeasonAwardCandidate& winner = ranking.front();
    const Ref<PlayerSeasonRecord> record = GetPlayerRecord(winner.playerId);
    const auto finalists = Map(Take(ranking, kFinalistsInArticle), [](const auto& finalist) {
        return fmt::format("{}({})", finalist.playerName, TeamName(finalist.teamId));
    });
    // The right form of 이(가) depends on the last sound of the player's name, hence
    // FormatWithParticles rather than plain fmt::format.
    return FormatWithParticles(
        "{}의 {}이(가) {} 정규시즌 {}에 선정됐습니다.\n\n"
        "{}\n"
        "선정 점수 {}\n"
        "최종 후보: {}",
        TeamName(winner.teamId), winner.playerName, year, award.name,
        winner.pitcher ? PitcherAwardStatLine(*record) : BatterAwardStatLine(*record),
        FormatNumber(winner.selectionScore, "0.0"), Join(finalists, ", "));
}

// Does nothing for an empty ranking or an award already stored, so preparing a year twice keeps
// the first winner, and one missing award can be added without touching the other.
void StoreAward(const Award& award, int year, DateTime date, const Candidates& ranking) {
    if (ranking.empty() || AwardMilestone(award, year)) return;
    const RegularSeasonAwardCandidate& winner = ranking.front();
    // The id must end in a hyphen and the winner's id, and the title must begin with his name and
    // a comma, because PlayerIdFromAwardMilestone and AwardWinnerName read them back from there.
    AddMilestone({
        .id = fmt::format("regular-award-{}-{}-{}", award.key, year, winner.playerId),
        .dateKey = date.Key(),
        .year = year,
        .teamId = winner.teamId,
        .kind = award.milestoneKind,
        .title = fmt::format("{}, {} 정규시즌 {} 선정", winner.playerName, year, award.name),
        .body = AwardArticle(award, year, ranking),
        .category = milestone_category::kAwards,
        .headline = true,
    });
}

// Reads the digits after the last hyphen: an id ending in "-2025-1234" gives 1234. Hyphens earlier
// in the id do no harm, and a tail that is not a number gives 0.
int PlayerIdFromAwardMilestone(std::string_view id) {
    return ParseInt(id.substr(id.rfind('-') + 1)).value_or(0);
}

// Takes the text before the first comma. A title without a comma, or starting with one, comes back
// whole.
std::string AwardWinnerName(std::string_view title) {
    const std::size_t comma = title.find(',');
    return comma == 0 || comma == std::string_view::npos ? std::string(title)
                                                         : Trim(title.substr(0, comma));
}

/// The player as he is today or, once he has left the league, as much of him as is remembered.
PlayerRef ActiveOrRemembered(int playerId, int teamId, std::string_view name,
                             std::string_view position) {
    // An active player comes back as he is now, present team included; the team, name and position
    // passed in count only for the substitute.
    if (PlayerRef active = FindActivePlayer(playerId)) return active;
    PlayerData substitute;
    substitute.id = playerId;
    substitute.team_id = teamId;
    substitute.name = name;
    substitute.position = position;
    return MakeRef(std::move(substitute));
}

/// The year's archived seasons, or the running one while that has not been archived.
std::vector<AwardEntrant> EntrantsOfYear(int year) {
    std::vector<AwardEntrant> entrants;
    for (const auto& season : archiveByYear.All(State().playerSeasonHistory, year)) {
        if (season->playerId <= 0) continue;
        // The entrant borrows the archived record by address, so the list must not outlive the
        // archive entries it points to.
        entrants.push_back({ActiveOrRemembered(season->playerId, season->teamId, season->playerName,
                                               season->position),
                            &season->record});
    }
    // Only the current year falls back to the running season. An earlier year without archived
    // lines yields an empty list, and its award then has no finalists.
    return entrants.empty() && year == Today().Year() ? RunningSeasonEntrants() : entrants;
}

// Tries three sources, the fullest first: the year's entrants, then the player's current record,
// then the bare milestone.
RegularSeasonAwardCandidate RebuildWinner(const SeasonMilestoneRecord& milestone,
                                          const Award& award,
                                          const std::vector<AwardEntrant>& entrants) {
    const int playerId = PlayerIdFromAwardMilestone(milestone.id);
    const AwardEntrant* entrant =
        FindWhere(entrants, [playerId](const auto& each) { return each.player->id == playerId; });
    if (entrant) return BuildAwardCandidate(*entrant, milestone.year);

    const PlayerRef player =
        ActiveOrRemembered(playerId, milestone.teamId, AwardWinnerName(milestone.title), "");
    if (const Ref<PlayerSeasonRecord> record = FindPlayerRecord(playerId)) {
        return BuildAwardCandidate({player, record.get()}, milestone.year);
    }
    // Without a record the games, innings and score keep their defaults. Rookie eligibility is
    // taken from the award itself, as holding the rookie award implies it.
    return {.playerId = playerId,
            .teamId = milestone.teamId,
            .playerName = player->name,
            .position = player->position,
            .rookieEligible = award.forRookies};
}

// The milestone decides whether the award exists; the finalists are ranked independently of it. An
// MVP who was chosen through RankEverybody can therefore come with an empty finalist list.
std::optional<RegularSeasonAwardRecord> BuildStoredAward(
    const Award& award, int year, const std::vector<AwardEntrant>& entrants) {
    const Ref<SeasonMilestoneRecord> milestone = AwardMilestone(award, year);
    if (!milestone) return std::nullopt;
    return RegularSeasonAwardRecord{
        .year = year,
        .awardKey = award.key,
        .awardName = award.name,
        .dateKey = milestone->dateKey,
        .winner = RebuildWinner(*milestone, award, entrants),
        .finalists = BuildAwardFinalists(entrants, award, year),
    };
}

}  // namespace

void PrepareRegularSeasonAwards(int year, DateTime seasonEndDate) {
    if (AwardMilestone(kMvp, year) && AwardMilestone(kRookie, year)) return;
    const std::vector<AwardEntrant> entrants = RunningSeasonEntrants();
    // Nothing is stored without entrants, so a later call can still choose the winners.
    if (entrants.empty()) return;

    const DateTime date = AnnouncementDay(DateTime(year, 11, 30), seasonEndDate);
    const Candidates mvpFinalists = BuildAwardFinalists(entrants, kMvp, year);
    // Only the MVP has this fallback. With no eligible rookie StoreAward adds nothing, and the
    // year goes without a rookie award.
    StoreAward(kMvp, year, date,
               mvpFinalists.empty() ? RankEverybody(entrants, year) : mvpFinalists);
    StoreAward(kRookie, year, date, BuildAwardFinalists(entrants, kRookie, year));
    Save();
}

std::optional<RegularSeasonAwardRecord> RegularSeasonAward(int year, std::string_view awardKey) {
    const bool rookie = EqualsIgnoreCase(awardKey, kRookie.key) || awardKey == kRookie.name;
    return BuildStoredAward(rookie ? kRookie : kMvp, year, EntrantsOfYear(year));
}

std::vector<RegularSeasonAwardRecord> RegularSeasonAwardHistory() {
    // A set, because the MVP and rookie milestones of one year would otherwise list it twice;
    // std::greater puts the newest year first.
    std::set<int, std::greater<>> years;
    for (const Ref<SeasonMilestoneRecord>& milestone : State().seasonMilestones) {
        if (IsOneOf(milestone->kind, {kMvp.milestoneKind, kRookie.milestoneKind}))
            years.insert(milestone->year);
    }
    std::vector<RegularSeasonAwardRecord> history;
    for (const int year : years) {
        // Gathered once per year and shared by both awards.
        const std::vector<AwardEntrant> entrants = EntrantsOfYear(year);
        for (const Award& award : {kMvp, kRookie}) {
            if (auto stored = BuildStoredAward(award, year, entrants))
                history.push_back(std::move(*stored));
        }
    }
    return history;
}

}  // namespace SeasonSimulationStore
