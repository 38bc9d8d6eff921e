#include "tools/career/first_team_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>

#include "career/finance/club_finance.h"
#include "career/rollover/first_team_shape.h"
#include "career/rollover/roster_upkeep.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "data/records/roster_levels.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/history.h"
#include "season/health/availability.h"
#include "season/health/condition.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "season/records/game_records.h"
#include "season/records/training_records.h"
#include "season/season_state.h"
#include "season/staff/training_state.h"
#include "tools/career/plain_manager.h"

namespace {

using SeasonSimulationStore::Today;
using SeasonSimulationStore::TodayKey;

float MeanLiveOverall(const std::vector<int>& playerIds) {
    const auto players = Filter(Map(playerIds, FreshLobbyRuntime::PlayerByAnyId),
                                [](const PlayerRef& player) { return player != nullptr; });
    return Mean(players, [](const PlayerRef& player) { return player->GetLiveOverallRating(); });
}

float MeanCondition(const RefList<PlayerData>& players) {
    return Mean(players, [](const PlayerRef& player) {
        return static_cast<float>(EffectiveCondition(*player));
    });
}

/// The first teams of the computer clubs, which their coaches train.
RefList<PlayerData> OtherFirstTeams() {
    return Filter(SeasonSimulationStore::AllActivePlayers(), [](const PlayerRef& player) {
        return player->team_id != 0 && player->team_id != FreshLobbyRuntime::SelectedTeamId() &&
               IsFirstTeamPlayer(player);
    });
}

float Front(const std::vector<float>& readings) {
    return readings.empty() ? 0.0f : readings.front();
}

float Back(const std::vector<float>& readings) {
    return readings.empty() ? 0.0f : readings.back();
}

/// The season whose games are being played, from opening day to the last postseason game, or 0.
int PlayingSeasonYear() {
    const int year = SeasonSimulationStore::CurrentSeasonYear();
    const DateTime today = Today().Date();
    const bool playing = today >= SeasonSimulationStore::RegularSeasonOpeningDay(year).Date() &&
                         today <= SeasonSimulationStore::KoreanSeriesEndDate(year).Date();
    return playing ? year : 0;
}

/// Halfway from opening day to the regular season's last day.
DateTime MidSeasonDate(int year) {
    const DateTime opening = SeasonSimulationStore::RegularSeasonOpeningDay(year).Date();
    const DateTime last = SeasonSimulationStore::RegularSeasonEndDate(year).Date();
    return opening.AddDays(DaysBetween(opening, last) / 2);
}

constexpr std::array<std::string_view, SeasonSimulationStore::kPlaceKindCount> kKindNames = {
    "C", "IF", "OF", "SP", "RP", "CL"};

void PrintResults(int year) {
    const auto history = SeasonSimulationStore::SeasonHistoryForYear(year, false);
    const TeamSeasonSnapshot* club =
        history ? FindWhere(history->standings,
                            [&](const TeamSeasonSnapshot& row) {
                                return row.teamId == history->managerTeamId;
                            })
                : nullptr;
    if (!club) return fmt::print("      results  none recorded\n");
    fmt::print("      results  {}-{}-{}, {} of {}, runs {}-{}\n", club->wins, club->draws,
               club->losses, club->rank, Count(history->standings), club->runsFor,
               club->runsAgainst);
}

}  // namespace

void FirstTeamReport::Update() {
    const int year = PlayingSeasonYear();
    ReadGames(year);
    if (year == 0 || TodayKey() == lastDateKey_) return;

    Season& season = seasons_[year];
    if (season.openingIds.empty()) {
        season.openingIds = Map(FreshLobbyRuntime::GetFirstTeamPlayers(), &PlayerData::id);
        season.openingOverall = MeanLiveOverall(season.openingIds);
        lastDateKey_ = Today().AddDays(-1).Key();
    }
    ReadDay(season);
    lastDateKey_ = TodayKey();
}

void FirstTeamReport::ReadDay(Season& season) {
    season.latestOverall = MeanLiveOverall(season.openingIds);
    if (!season.midSeason && Today().Date() >= MidSeasonDate(PlayingSeasonYear()))
        season.midSeason = ReadMidSeason();

    const int teamId = FreshLobbyRuntime::SelectedTeamId();
    season.cash = SeasonSimulationStore::TeamCashMillion(teamId);
    season.lowestCash = std::min(season.lowestCash.value_or(season.cash), season.cash);
    season.payroll = SeasonSimulationStore::TeamPayrollMillion(teamId);
    season.payrollBudget = SeasonSimulationStore::TeamPayrollBudgetMillion(teamId);
    season.staffPayroll = SeasonSimulationStore::TeamStaffPayrollMillion(teamId);
    std::vector<int> computersStaff;
    for (int club = 1; club <= SeasonSimulationStore::LeagueTeamCount(); ++club) {
        if (club != teamId)
            computersStaff.push_back(SeasonSimulationStore::TeamStaffPayrollMillion(club));
    }
    season.computersStaffPayroll = static_cast<int>(Mean(computersStaff));

    const auto firstTeam = FreshLobbyRuntime::GetFirstTeamPlayers();
    season.conditions.push_back(MeanCondition(firstTeam));
    season.otherConditions.push_back(MeanCondition(OtherFirstTeams()));
    season.fatigues.push_back(Mean(firstTeam, [](const PlayerRef& player) {
        return SeasonSimulationStore::TrainingFatiguePercent(*player);
    }));

    // A training record keeps only its latest change, so each is taken before the next one.
    for (const PlayerRef& player : firstTeam) {
        const auto record = SeasonSimulationStore::GetTrainingRecord(player->id);
        if (!record || record->lastChangeDateKey <= lastDateKey_) continue;
        const PlayerDay change = {player->id, record->lastChangeDateKey};
        if (!record->lastImprovedStat.empty()) season.gains.insert(change);
        if (!record->lastDeclinedStat.empty()) season.declines.insert(change);
    }
    // A finished injury leaves the records, so each is taken while it lasts.
    for (const auto& injury :
         SeasonSimulationStore::ActiveInjuriesForTeam(FreshLobbyRuntime::SelectedTeamId())) {
        season.injuries[{injury->playerId, injury->startDateKey}] = injury->daysOut;
    }
}

void FirstTeamReport::ReadGames(int year) {
    const RefList<GameResultRecord>& results = SeasonSimulationStore::State().results;
    // The rollover empties the season's results.
    if (results.size() < resultsRead_) resultsRead_ = 0;
    const std::string today = TodayKey();
    const bool playedToday =
        Any(results, [&](const Ref<GameResultRecord>& game) { return game->dateKey == today; });
    if (!playedToday && firstTeams_.dateKey != today) {
        firstTeams_ = {.dateKey = today};
        for (int teamId = 1; teamId <= SeasonSimulationStore::LeagueTeamCount(); ++teamId) {
            for (const PlayerRef& player : FrontOfficeDataAccess::ViewTeamPlayers(teamId)) {
                if (!IsFirstTeamPlayer(*player)) continue;
                firstTeams_.playerIds.insert(player->id);
                if (!player->IsPitcher() &&
                    !SeasonSimulationStore::IsPlayerLockedForCurrentGame(player->id))
                    ++firstTeams_.fitBatters[teamId];
            }
        }
    }
    for (; resultsRead_ < results.size(); ++resultsRead_) {
        if (year != 0) ReadGame(seasons_[year].boxes, *results[resultsRead_]);
    }
}

void FirstTeamReport::ReadGame(Boxes& boxes, const GameResultRecord& game) const {
    ++boxes.games;
    const bool read = game.dateKey == firstTeams_.dateKey;
    boxes.gamesRead += read;
    for (const int teamId : {game.homeTeamId, game.awayTeamId}) {
        std::map<std::string, int> startingPlaces;
        int starters = 0;
        for (const GameBattingLineRecord& line : game.battingLines) {
            if (line.teamId != teamId) continue;
            const std::string_view places = line.position;
            const std::string_view first = places.substr(0, places.find('-'));
            boxes.changesOfPlace += first.size() != places.size();
            // The headless manager calls players up between the morning and his game.
            const bool outside =
                read && !firstTeams_.playerIds.contains(line.playerId) &&
                !IsFirstTeamPlayer(FreshLobbyRuntime::PlayerByAnyId(line.playerId));
            boxes.linesRead += read;
            if (line.enteredAsSubstitute) {
                ++boxes.substituteLines;
                boxes.substitutesWithoutPlace += Positions::LineupPlace(first) < 0;
                boxes.substitutesOutside += outside;
                continue;
            }
            ++starters;
            ++startingPlaces[std::string(first)];
            if (!outside) continue;
            const auto fit = firstTeams_.fitBatters.find(teamId);
            const bool firstTeamShort = fit == firstTeams_.fitBatters.end() || fit->second < 9;
            const bool users = teamId == FreshLobbyRuntime::SelectedTeamId();
            ++(firstTeamShort ? boxes.startersOutsideShort
               : users        ? boxes.startersOutsideAtUsersClub
                              : boxes.startersOutside);
        }
        if (starters < 9) {
            ++boxes.startingNinesShort;
        } else if (!std::ranges::all_of(Positions::kLineup, [&](std::string_view place) {
                       const auto found = startingPlaces.find(std::string(place));
                       return found != startingPlaces.end() && found->second == 1;
                   })) {
            ++boxes.startingNinesOff;
        }
    }
}

FirstTeamReport::MidSeason FirstTeamReport::ReadMidSeason() {
    using namespace SeasonSimulationStore;
    MidSeason reading{.dateKey = TodayKey()};
    const RefList<PlayerData> firstTeam = FreshLobbyRuntime::GetFirstTeamPlayers();
    FieldingCover cover;
    for (const PlayerRef& player : firstTeam) {
        ++reading.kinds[static_cast<int>(PlaceKindOf(*player))];
        reading.pitchers += player->IsPitcher();
        cover.Add(FieldingMask(*player));
    }
    reading.players = Count(firstTeam);
    reading.uncovered = cover.Gaps();
    reading.overall = Mean(firstTeam, &PlayerData::GetLiveOverallRating);

    const RefList<PlayerData> players = AllActivePlayers();
    const PlainManager::LeaguesRating computers = PlainManager::ComputerClubsRating();
    reading.computersOverall = computers.firstTeams;
    reading.regulars = PlainManager::RegularsRating(firstTeam);
    reading.computersRegulars = computers.regulars;
    std::vector<float> clubs;
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        if (teamId == FreshLobbyRuntime::SelectedTeamId()) continue;
        clubs.push_back(FirstTeamMeanOverall(
            Filter(players, [=](const PlayerRef& player) { return player->team_id == teamId; })));
    }
    if (!clubs.empty()) {
        reading.weakestComputerClub = *std::ranges::min_element(clubs);
        reading.strongestComputerClub = *std::ranges::max_element(clubs);
    }
    return reading;
}

void FirstTeamReport::PrintMidSeason(const MidSeason& reading) {
    using namespace SeasonSimulationStore;
    std::string kinds;
    std::vector<std::string> faults;
    if (reading.players != kFirstTeamTargetSize)
        faults.push_back(fmt::format("{} players", reading.players));
    if (reading.pitchers < kFirstTeamMinimumPitchers)
        faults.push_back(fmt::format("{} pitchers", reading.pitchers));
    for (int kind = 0; kind < kPlaceKindCount; ++kind) {
        const int count = reading.kinds[kind];
        kinds += fmt::format(" {} {}", kKindNames[kind], count);
        const PlaceQuota quota = QuotaOf(static_cast<PlaceKind>(kind));
        if (count < quota.fewest || count > quota.most)
            faults.push_back(fmt::format("{} {}", kKindNames[kind], count));
    }
    for (std::size_t place = 0; place < kFieldingPositions.size(); ++place) {
        if (reading.uncovered >> place & 1)
            faults.push_back(fmt::format("nobody at {}", kFieldingPositions[place]));
    }
    fmt::print(
        "      midseason {}  first team {} ({} pitchers):{}; {}; live overall {:.1f}, the"
        " computer's clubs {:.1f} ({:.1f} to {:.1f}); its regulars {:.1f}, the computer's {:.1f}\n",
        reading.dateKey, reading.players, reading.pitchers, kinds,
        faults.empty() ? "in shape" : "off shape: " + Join(faults, ", "), reading.overall,
        reading.computersOverall, reading.weakestComputerClub, reading.strongestComputerClub,
        reading.regulars, reading.computersRegulars);
}

void FirstTeamReport::Print(int year) {
    const Season season = std::move(seasons_[year]);
    seasons_.erase(year);
    PrintResults(year);
    if (season.midSeason) PrintMidSeason(*season.midSeason);
    PrintFitness(season);
    PrintRatings(season);
    PrintMoney(season);
    PrintBoxes(season.boxes);
    std::fflush(stdout);
}

void FirstTeamReport::PrintFitness(const Season& season) {
    fmt::print(
        "      fitness  condition {:.0f} on opening day, {:.0f} at the end, {:.1f} on average"
        " (other clubs {:.1f}); training fatigue {:.1f} on average\n",
        Front(season.conditions), Back(season.conditions), Mean(season.conditions),
        Mean(season.otherConditions), Mean(season.fatigues));
    fmt::print("      injuries {} in the club, {} days out\n", Count(season.injuries),
               Sum(season.injuries, [](const auto& injury) { return injury.second; }));
}

void FirstTeamReport::PrintRatings(const Season& season) {
    fmt::print(
        "      ratings  live overall {:.2f} -> {:.2f} for the {} of opening day;"
        " training raised {} points and lowered {}\n",
        season.openingOverall, season.latestOverall, Count(season.openingIds), Count(season.gains),
        Count(season.declines));
}

void FirstTeamReport::PrintMoney(const Season& season) {
    fmt::print(
        "      money    cash {} at the end, {} at the lowest; payroll {} of a budget of {}, staff"
        " {} (the computer's clubs {})\n",
        season.cash, season.lowestCash.value_or(season.cash), season.payroll, season.payrollBudget,
        season.staffPayroll, season.computersStaffPayroll);
}

void FirstTeamReport::PrintBoxes(const Boxes& boxes) {
    fmt::print(
        "      boxes    {} games, {:.2f} substitutes a game, {} changes of place; starting nines"
        " short {}, off their places {}; substitutes without a place {}\n",
        boxes.games,
        boxes.games > 0 ? static_cast<double>(boxes.substituteLines) / boxes.games : 0.0,
        boxes.changesOfPlace, boxes.startingNinesShort, boxes.startingNinesOff,
        boxes.substitutesWithoutPlace);
    fmt::print(
        "      outside  of {} lines in {} games read on their day, off the first team: starters {}"
        " (and {} with it short of nine, {} at the user's club), substitutes {}\n",
        boxes.linesRead, boxes.gamesRead, boxes.startersOutside, boxes.startersOutsideShort,
        boxes.startersOutsideAtUsersClub, boxes.substitutesOutside);
}
