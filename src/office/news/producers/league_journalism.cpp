#include "office/news/producers/league_journalism.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "career/awards/award_scores.h"
#include "core/hash.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "data/front_office_data_access.h"
#include "data/records/data_revision.h"
#include "office/news/bylines.h"
#include "office/news/news_archive.h"
#include "office/news/news_time.h"
#include "office/news/producers/game_results.h"
#include "office/offers/staff/front_office_scores.h"
#include "office/statistics/club_seasons.h"
#include "office/statistics/rate_statistics.h"
#include "office/statistics/standings.h"
#include "season/calendar/season_calendar.h"
#include "season/competition/game_results.h"
#include "season/league.h"
#include "season/list_index.h"
#include "season/lookups/club_lookups.h"
#include "season/season_state.h"

namespace FreshLobbyRuntime {
namespace {

/// A count that makes the papers as it passes each of its marks.
struct SeasonMark {
    std::string_view key;
    std::string_view label;
    int PlayerSeasonRecord::*count;
    std::vector<int> marks;
};

const SeasonMark kPitcherMarks[] = {
    {"wins", "승", &PlayerSeasonRecord::wins, {10, 15, 20}},
    {"saves", "세이브", &PlayerSeasonRecord::saves, {20, 30, 40}},
    {"strikeouts", "탈삼진", &PlayerSeasonRecord::strikeouts, {100, 150, 200}},
    {"holds", "홀드", &PlayerSeasonRecord::holds, {20, 30, 40}},
};
const SeasonMark kHitterMarks[] = {
    {"hits", "안타", &PlayerSeasonRecord::hits, {100, 150, 200}},
    {"home-runs", "홈런", &PlayerSeasonRecord::homeRuns, {20, 30, 40, 50}},
    {"rbi", "타점", &PlayerSeasonRecord::rbi, {80, 100, 120}},
    {"steals", "도루", &PlayerSeasonRecord::steals, {30, 40, 50}},
};

bool IsCompetitionNewsDate(DateTime day) {
    const int year = SeasonSimulationStore::SeasonYear(day);
    return day >= SeasonSimulationStore::RegularSeasonOpeningDay(year).Date() &&
           day <= SeasonSimulationStore::KoreanSeriesEndDate(year);
}

/// The roll's season lines, by the players' places in it; null for none.
using RollLines = std::vector<const PlayerSeasonRecord*>;

/// The players of the league's clubs with their season lines, in list order; a player without a
/// line this season has none (null). Walked every day, so it is kept between days: the players are
/// listed again only once somebody has joined, left or changed club, and the lines are looked up
/// again only once the season's lines have changed otherwise than by new ones coming in.
class ClubRoll {
public:
    const RefList<PlayerData>& Players() const { return players_; }
    const RollLines& Lines() const { return lines_; }

    void Refresh() {
        const RecordList<PlayerData>& all = FrontOfficeDataAccess::AllPlayersSnapshot();
        const int clubCount = SeasonSimulationStore::LeagueTeamCount();
        const RefList<PlayerSeasonRecord>& records = SeasonSimulationStore::State().players;
        const std::size_t known = linesWatch_.CatchUp(records);
        if (listed_ != &all || revision_ != DataRevision::Rosters() || clubs_ != clubCount) {
            players_ = all.OfTeams(1, clubCount);
            listed_ = &all;
            revision_ = DataRevision::Rosters();
            clubs_ = clubCount;
            places_.clear();
            for (std::size_t place = 0; place < players_.size(); ++place)
                places_.try_emplace(players_[place]->id, place);
            LookUpAllLines(records);
        } else if (known == 0) {
            LookUpAllLines(records);
        } else {
            for (std::size_t i = known; i < records.size(); ++i) TakeNewLine(records[i]);
        }
    }

private:
    void LookUpAllLines(const RefList<PlayerSeasonRecord>& records) {
        lines_.assign(players_.size(), nullptr);
        for (const Ref<PlayerSeasonRecord>& record : records) TakeNewLine(record);
    }

    /// A player's line is the first one of his in the season's list.
    void TakeNewLine(const Ref<PlayerSeasonRecord>& record) {
        const auto found = places_.find(record->playerId);
        if (found != places_.end() && !lines_[found->second]) lines_[found->second] = record.get();
    }

    const RecordList<PlayerData>* listed_ = nullptr;
    std::uint64_t revision_ = 0;
    int clubs_ = 0;
    RefList<PlayerData> players_;
    std::unordered_map<int, std::size_t> places_;  ///< By player id.
    RollLines lines_;
    ListWatch<Ref<PlayerSeasonRecord>> linesWatch_;
};

/// What a player without a line this season has done.
const PlayerSeasonRecord kNoGames;

const PlayerSeasonRecord& LineOr(const PlayerSeasonRecord* line) {
    return line ? *line : kNoGames;
}

std::string SeasonLineText(const PlayerData& player) {
    const PlayerSeasonRecord& line = SeasonLine(player);
    if (player.IsPitcher()) {
        return fmt::format("시즌 성적은 {}경기 {}승 {}패, {}세이브, 평균자책점 {}, {}탈삼진이다.",
                           line.pitcherGames, line.wins, line.losses, line.saves,
                           FormatNumber(SeasonSimulationStore::AwardEarnedRunAverage(line), "0.00"),
                           line.strikeouts);
    }
    return fmt::format("시즌 성적은 {}경기 타율 {}, {}홈런, {}타점, {}도루다.", line.games,
                       FormatNumber(HitterAverageValue(player), "0.000"), line.homeRuns, line.rbi,
                       line.steals);
}

bool IsNotable(const GameResultRecord& game) {
    const auto [low, high] = std::minmax(game.homeScore, game.awayScore);
    return high - low >= 8 || high + low >= 18 || (low == 0 && high >= 4);
}

void QueueNotableLeagueGameNews(const GameResultRecord& game) {
    if (!IsNotable(game) || game.Involves(SelectedTeamId())) return;
    const std::string id =
        "journal-league-game-" +
        SeasonSimulationStore::GameKey(game.dateKey, game.homeTeamId, game.awayTeamId);
    if (IsArchived(id)) return;
    PublishNews(
        WrittenBy(news_beat::kField, {.id = id,
                                      .title = BuildGameResultNewsTitle(game),
                                      .category = "리그",
                                      .body = BuildGameResultNewsBody(game),
                                      .playerId = game.mvpPlayerId,
                                      .sentAt = NaturalNewsTime(ParseDateKey(game.dateKey), id, 22),
                                      .newsKind = "league-result"}));
}

void QueueStreakNews(int teamId, const GameResultRecord& game, bool winning, int length) {
    const std::string id = fmt::format("journal-streak-{}-{}-{}-{}", game.dateKey, teamId,
                                       winning ? "win" : "loss", length);
    if (IsArchived(id)) return;
    const std::string club = GetTeamName(teamId);
    const std::string body = FormatWithParticles(
        "{}이(가) {}전에서 {}-{}{}{}{}\n\n이 경기까지 시즌 성적은 {}(이)다. {}", club,
        GetTeamName(game.OpponentOf(teamId)), game.ScoreOf(teamId), game.ScoreAgainst(teamId),
        winning ? " 승리를 거두며 " : " 패배를 당하며 ", length,
        winning ? "연승을 기록했다." : "연패에 빠졌다.", TeamNewsRecordText(teamId, game.dateKey),
        winning ? "최근 이어진 연승으로 순위 경쟁의 흐름도 달라졌다."
                : "연패 기간 동안 득점과 실점의 균형을 되찾는 것이 과제로 남았다.");
    PublishNews(WrittenBy(news_beat::kRecord,
                          {.id = id,
                           .title = fmt::format("{}, {}{}", club, length,
                                                winning ? "연승... 상승세 이어갔다" : "연패 수렁"),
                           .category = "리그",
                           .body = body,
                           .playerId = game.mvpPlayerId,
                           .sentAt = NaturalNewsTime(ParseDateKey(game.dateKey), id, 22),
                           .newsKind = winning ? "winning-streak" : "losing-streak"}));
}

/// How far the papers have read a club's season, and the run of results that reading ends on.
struct ClubReading {
    std::uint64_t rebuild = 0;
    std::size_t read = 0;
    GameOutcome previous = GameOutcome::Draw;
    int length = 0;
};

/// Reads the club's season from where it was left, or from its start when what was read may have
/// lost an article, so that an article that is missing gets written on the next run.
void QueueClubGameNews(const ClubSeasons& seasons, int teamId, ClubReading& reading,
                       bool fromStart) {
    if (fromStart || reading.rebuild != seasons.Rebuilds(teamId))
        reading = {.rebuild = seasons.Rebuilds(teamId)};
    const RefList<GameResultRecord>& games = seasons.Games(teamId);
    for (; reading.read < games.size(); ++reading.read) {
        const GameResultRecord& game = *games[reading.read];
        if (game.homeTeamId == teamId) QueueNotableLeagueGameNews(game);
        const GameOutcome outcome = TeamGameOutcome(game, teamId);
        reading.length =
            std::exchange(reading.previous, outcome) == outcome ? reading.length + 1 : 1;
        const int length = reading.length;
        if (outcome != GameOutcome::Draw && (length == 5 || length == 7 || length % 10 == 0)) {
            QueueStreakNews(teamId, game, outcome == GameOutcome::Win, length);
        }
    }
}

/// Every club's season, read a day at a time.
void QueueAllClubGameNews() {
    static std::vector<ClubReading> readings;
    static std::uint64_t generation = 0;
    static int userClub = 0;

    const ClubSeasons& seasons = RunningClubSeasons();
    const int clubs = SeasonSimulationStore::LeagueTeamCount();
    // The user's own games are left to other pages, and the archive may have lost what was read.
    const std::uint64_t archive = News().marketNewsInbox.Generation();
    const int user = SelectedTeamId();
    const bool fromStart =
        archive != generation || user != userClub || Count(readings) != clubs + 1;
    generation = archive;
    userClub = user;
    readings.resize(clubs + 1);
    for (int teamId = 1; teamId <= clubs; ++teamId)
        QueueClubGameNews(seasons, teamId, readings[teamId], fromStart);
}

/// Each player's highest marks whose articles are known to be in the archive, for one season and
/// for as long as the archive loses nothing: on most days nobody passes a new mark.
class ArchivedMarks {
public:
    /// Forgets them all when the season or the archive has changed.
    void Refresh(int year) {
        const std::uint64_t generation = News().marketNewsInbox.Generation();
        if (year == year_ && generation == generation_) return;
        marks_.clear();
        year_ = year;
        generation_ = generation;
    }

    int year() const { return year_; }

    /// The player's known mark of that count, 0 for none; pitchers' counts follow the hitters'.
    int& Of(const PlayerData& player, std::size_t stat) {
        return marks_[player.id][player.IsPitcher() ? std::size(kHitterMarks) + stat : stat];
    }

private:
    std::unordered_map<int, std::array<int, std::size(kHitterMarks) + std::size(kPitcherMarks)>>
        marks_;
    int year_ = 0;
    std::uint64_t generation_ = 0;
};

void QueuePlayerMilestones(const PlayerData& player, const PlayerSeasonRecord& line,
                           ArchivedMarks& archived) {
    const std::span<const SeasonMark> stats = player.IsPitcher() ? kPitcherMarks : kHitterMarks;
    for (std::size_t index = 0; index < stats.size(); ++index) {
        const SeasonMark& stat = stats[index];
        const int value = line.*stat.count;
        // Most players are short of a count's first mark, which settles it without a search.
        if (value < stat.marks.front()) continue;
        const auto nextMark = std::ranges::upper_bound(stat.marks, value);
        if (nextMark == stat.marks.begin()) continue;
        const int mark = *std::prev(nextMark);
        int& known = archived.Of(player, index);
        if (known == mark) continue;

        const std::string id = fmt::format("journal-player-milestone-{}-{}-{}-{}", archived.year(),
                                           player.id, stat.key, mark);
        if (IsArchived(id)) {
            known = mark;
            continue;
        }
        const std::string body = FormatWithParticles(
            "{}의 {}이(가) 시즌 {}{}을(를) 넘어섰다.\n\n현재 기록은 {}{}(이)다. {}",
            GetTeamName(player.team_id), player.name, mark, stat.label, value, stat.label,
            SeasonLineText(player));
        PublishNews(
            WrittenBy(news_beat::kRecord,
                      {.id = id,
                       .title = fmt::format("{}, 시즌 {}{} 고지", player.name, mark, stat.label),
                       .category = "기록",
                       .body = body,
                       .playerId = player.id,
                       .sentAt = NaturalNewsTime(SeasonSimulationStore::Today(), id, 21),
                       .newsKind = "player-milestone"}));
        if (IsArchived(id)) known = mark;
    }
}

float TradeForm(const PlayerData& player, const PlayerSeasonRecord& line) {
    if (player.IsPitcher() && line.outsPitched >= 30)
        return Clamp((4.5f - EarnedRunAverage(line)) * 2.0f, -4.0f, 7.0f);
    if (line.atBats >= 40) {
        return Clamp(line.homeRuns * 0.25f, 0.0f, 6.0f) +
               Clamp((BattingAverage(line) - 0.26f) * 30.0f, -4.0f, 6.0f);
    }
    return 0.0f;
}

/// How much a suitor wants the player of that overall, given his club's need at the player's
/// position.
float TradeInterestScore(const PlayerData& player, float overall, float form, float need) {
    return overall + form + 0.8f * need - 0.7f * std::max(0, player.age - 30);
}

std::string_view PositionGroupText(const PlayerData& player) {
    if (player.IsPitcher()) return player.position == Positions::kStarter ? "선발진" : "불펜";
    if (player.position == Positions::kCatcher) return "포수진";
    return Positions::IsOutfield(player.position) ? "외야진" : "내야진";
}

/// The eight players the suitor would most like, best first; the order of a stable sort by
/// interest and then id. Only the best eight so far are kept, in that order. A club's need is at
/// most 28, so a player whose score with that need could not beat the eighth best so far is passed
/// over without looking his need up.
RefList<PlayerData> TradeShortlist(int suitorId, const RefList<PlayerData>& players,
                                   const RollLines& lines) {
    constexpr std::size_t kShortlist = 8;
    constexpr float kGreatestNeed = 28.0f;
    const PositionNeeds needs(suitorId);
    struct Ranked {
        /// Interest, id, and the place among the candidates, which no two share.
        std::tuple<Descending<float>, int, std::size_t> key;
        float score;
        const PlayerRef* player;
    };
    std::vector<Ranked> best;
    best.reserve(kShortlist + 1);
    std::size_t candidates = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRef& player = players[i];
        if (player->team_id == suitorId || player->age >= 35) continue;
        const std::size_t place = candidates++;
        const float form = TradeForm(*player, LineOr(lines[i]));
        const float overall = player->GetCurrentOverallRating();
        const bool full = best.size() == kShortlist;
        if (full && TradeInterestScore(*player, overall, form, kGreatestNeed) < best.back().score)
            continue;
        const float score = TradeInterestScore(*player, overall, form, needs.For(*player));
        const Ranked entry{{Descending(score), player->id, place}, score, &player};
        if (full && !(entry.key < best.back().key)) continue;
        best.insert(std::ranges::upper_bound(best, entry.key, {}, &Ranked::key), entry);
        if (best.size() > kShortlist) best.pop_back();
    }
    return Map(best, [](const Ranked& entry) { return *entry.player; });
}

PlayerRef RumouredTarget(int suitorId, const std::string& period,
                         const RefList<PlayerData>& players, const RollLines& lines) {
    const RefList<PlayerData> shortlist = TradeShortlist(suitorId, players, lines);
    if (shortlist.empty()) return nullptr;
    const PlayerRef target =
        shortlist[HashIndex(StableHash("trade-interest-player-" + period), Count(shortlist))];
    return target->GetCurrentOverallRating() >= 66.0f ? target : nullptr;
}

void QueueTradeMarketInterestNews(DateTime today, const RefList<PlayerData>& players,
                                  const RollLines& lines) {
    // The rumour changes every six days.
    const std::string period = fmt::format("{}-{}", today.Year(), today.DayOfYear() / 6);
    const int suitorId = 1 + HashIndex(StableHash("trade-interest-team-" + period),
                                       SeasonSimulationStore::LeagueTeamCount());
    const PlayerRef target = RumouredTarget(suitorId, period, players, lines);
    if (!target) return;
    const std::string id =
        fmt::format("journal-trade-interest-{}-{}-{}", period, suitorId, target->id);
    if (IsArchived(id)) return;

    constexpr std::string_view kTitles[] = {"{0}, {1} 주시", "{1} 향한 {0}의 관심",
                                            "{0}, 트레이드 후보로 {1} 검토",
                                            "이적시장에 떠오른 {1}... {0} 움직임"};
    const std::string suitor = GetTeamName(suitorId);
    const std::string title =
        fmt::format(fmt::runtime(kTitles[HashIndex(StableHash(id + "-title"), Count(kTitles))]),
                    suitor, target->name);
    const std::string body = FormatWithParticles(
        "{0}이(가) {1}의 {2}을(를) 트레이드 후보군에 올려놓고 관찰 중인 것으로 알려졌다.\n\n{3}\n\n"
        "{0}은(는) {4} 전력 보강을 검토하고 있다. 아직 구단 간 공식 제안이 오간 단계는 아닌 것으로 "
        "전해졌다.",
        suitor, GetTeamName(target->team_id), target->name, SeasonLineText(*target),
        PositionGroupText(*target));
    PublishNews(WrittenBy(news_beat::kMarket, {.id = id,
                                               .title = title,
                                               .category = "이적시장",
                                               .body = body,
                                               .playerId = target->id,
                                               .sentAt = NaturalNewsTime(today, id, 14),
                                               .newsKind = "trade-interest"}));
}

}  // namespace

void QueueLeagueJournalismNews() {
    const DateTime today = SeasonSimulationStore::Today();
    const bool inCompetition = IsCompetitionNewsDate(today);
    const bool rumours = !inCompetition || (today.Month() >= 4 && today.Month() <= 7);
    static ClubRoll roll;
    roll.Refresh();
    const RefList<PlayerData>& players = roll.Players();
    const RollLines& lines = roll.Lines();
    if (inCompetition) {
        QueueAllClubGameNews();
        static ArchivedMarks archived;
        archived.Refresh(SeasonSimulationStore::CurrentSeasonYear());
        // A player without a line has passed no mark.
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (lines[i]) QueuePlayerMilestones(*players[i], *lines[i], archived);
        }
    }
    if (rumours) QueueTradeMarketInterestNews(today, players, lines);
}

}  // namespace FreshLobbyRuntime
