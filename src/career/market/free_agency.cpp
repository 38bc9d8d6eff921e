/*
 * Runs the winter market day by day: contracts that have ended turn players into free agents, and
 * then the computer clubs bid for them. The day loop admits only days inside the window of a
 * season whose closing has been processed, and converts before it signs. Signing works from
 * summaries of the clubs, which first narrow and rank the pool, then price each bid, and are
 * renewed after each purchase. Releases and signings are written to the front office log, where a
 * release is found again by an id built from season and player.
 */
#include "career/market/free_agency.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "career/finance/club_finance.h"
#include "career/market/free_agent_bids.h"
#include "career/market/offer_log.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "data/squad_numbers.h"
#include "data/team_lineups.h"
#include "engine/lineup/lineup_state.h"
#include "season/calendar/season_calendar.h"
#include "season/league.h"
#include "season/season_state.h"

namespace SeasonSimulationStore {
namespace {

constexpr int kFreeAgencyDailySigningLimit = 4;
// Bounds the day loop. Days are counted from the earlier date, so a longer gap is cut at its later
// end.
constexpr int kLongestMarketWindowDays = 370;

// Season and player alone decide the id, so a release can be looked up without searching the log:
// once to avoid a second record, and once to mark it when he signs.
std::string ExpiryRecordId(int seasonYear, int playerId) {
    return fmt::format("{}{}", ExpiryRecordPrefix(seasonYear), playerId);
}

/// Lets the player go, and gives the record of his release unless he has one.
std::optional<FrontOfficeOfferRecord> MakeFreeAgent(PlayerData& player, int seasonYear,
                                                    const std::string& dateKey) {
    // Read before the club is cleared below, because the record must name the club he left.
    const int formerTeamId = player.team_id;
    player.roster_level = RosterLevels::kFreeAgent;
    player.team_id = 0;
    player.contract_years = 0;
    player.contract_until_year = seasonYear;

    std::string id = ExpiryRecordId(seasonYear, player.id);
    // He is already free by now; an existing record only stops a second one from being written.
    if (FrontOfficeOfferById(id)) return std::nullopt;
    return FrontOfficeOfferRecord{
        .id = std::move(id),
        .kind = offer_kind::kFaRelease,
        .targetPlayerId = player.id,
        .fromTeamId = formerTeamId,
        .salaryMillion = std::max(0, player.salary_million_krw),
        .sentDateKey = dateKey,
        .completionDateKey = dateKey,
        .status = offer_status::kFaConverted,
        .summary = fmt::format("{} 계약 만료, FA 시장 등록", player.name)};
}

void LogSigning(const PlayerData& player, const AiFreeAgentBid& bid, int seasonYear,
                const std::string& dateKey) {
    const std::string club = TeamName(bid.teamId);
    // The release record is changed in place when it is still in the log, so the former club's
    // list shows where he went. The signing gets a record of its own in either case.
    if (const auto expiry = FrontOfficeOfferById(ExpiryRecordId(seasonYear, player.id))) {
        expiry->toTeamId = bid.teamId;
        expiry->status = offer_status::kFaOtherTeamSigned;
        expiry->completionDateKey = dateKey;
        expiry->summary = fmt::format("{}, {} FA 계약", player.name, club);
    }
    // The salary counts once a year and the bonus once in all: 3 years at 100 with a bonus of 20
    // make 320.
    const int total = bid.signingBonusMillion + bid.contractYears * bid.salaryMillion;
    InsertAndTrimFrontOfficeOffers(
        {{.id = fmt::format("fa-ai-{}-{}-{}", seasonYear, player.id, bid.teamId),
          .kind = offer_kind::kFaAiSigning,
          .targetPlayerId = player.id,
          .toTeamId = bid.teamId,
          .salaryMillion = bid.salaryMillion,
          .signingBonusMillion = bid.signingBonusMillion,
          .contractYears = bid.contractYears,
          .baseSalaryMillion = bid.salaryMillion,
          .guaranteed = true,
          .sentDateKey = dateKey,
          .completionDateKey = dateKey,
          .status = offer_status::kFaSigned,
          .summary = fmt::format("{}, FA {} {}년 총액 {}백만원 계약", club, player.name,
                                 bid.contractYears, total)}});
}

void CompleteAiFreeAgentSigning(PlayerData& player, const AiFreeAgentBid& bid, int seasonYear,
                                DateTime marketDate) {
    // Paid before anything else changes, so a club that cannot pay leaves the player a free agent
    // with his old terms and no log entry.
    if (!SpendTeamCash(bid.teamId, bid.signingBonusMillion)) return;
    player.roster_level = bid.rosterLevel;
    player.team_id = bid.teamId;
    AssignSquadNumber(player, bid.teamId);
    player.salary_million_krw = bid.salaryMillion;
    player.contract_years = bid.contractYears;
    // Counted from the season that has just ended: 3 years signed in the market of 2025 run to
    // 2028. The sum is above the market's season, so the next day's conversion does not free him
    // again.
    player.contract_until_year = seasonYear + bid.contractYears;
    player.contract = ContractTerms{.baseSalaryMillion = bid.salaryMillion,
                                    .contractYears = bid.contractYears,
                                    .signingBonusMillion = bid.signingBonusMillion,
                                    .guaranteed = true};
    LogSigning(player, bid, seasonYear, marketDate.Key());
    Save();
}

/// The computer clubs that have a place left, in the order of their ids.
std::vector<BiddingClub> BiddingClubs() {
    std::vector<BiddingClub> clubs;
    for (int teamId = 1; teamId <= LeagueTeamCount(); ++teamId) {
        // The user's club is left out, so no bid is ever made in its name.
        if (teamId == FrontOfficeDataAccess::SelectedTeamId()) continue;
        const BiddingClub club = SummarizeBiddingClub(teamId);
        if (club.rosterSize < kFreeAgencyOrganizationLimit) clubs.push_back(club);
    }
    return clubs;
}

/// Among equal bids the earlier club's stands.
std::optional<AiFreeAgentBid> BestBid(const std::vector<BiddingClub>& clubs,
                                      const PlayerData& player, int seasonYear,
                                      DateTime marketDate) {
    // Salary, bonus and years depend on the player alone, so one listing serves all clubs and they
    // differ only in score.
    const FreeAgentListing listing = ListFreeAgent(player);
    std::optional<AiFreeAgentBid> best;
    for (const BiddingClub& club : clubs) {
        auto bid = BuildAiFreeAgentBid(club, listing, seasonYear, marketDate);
        if (bid && (!best || bid->score > best->score)) best = std::move(bid);
    }
    return best;
}

/// Whether any of the clubs might bid for a player. In each group a club's ceiling only rises
/// with his overall, so once a player is known to be wanted, or not, so is everyone of his group
/// above him, or below him: the clubs are asked about a few players of the pool, not all.
class Wanted {
public:
    explicit Wanted(const std::vector<BiddingClub>& clubs) : clubs_(clubs) {}

    // The first player of a group is always put to the clubs, as the bounds start at the
    // infinities. If a 70 is wanted, a 72 passes without asking; if a 60 is then refused, a 58
    // fails without asking, and only players between 60 and 70 still need the clubs.
    bool operator()(const PlayerData& player) {
        const FreeAgentListing listing{.overall = FreeAgentBidOverall(player),
                                       .group = PositionGroup(player.position)};
        Known& known = known_[static_cast<std::size_t>(listing.group)];
        if (listing.overall >= known.lowestWanted) return true;
        if (listing.overall <= known.highestUnwanted) return false;
        // Here the overall lies strictly between the two bounds, so storing it moves one of them
        // inward and they never cross.
        const bool wanted =
            Any(clubs_, [&](const BiddingClub& club) { return MightBidFor(club, listing); });
        (wanted ? known.lowestWanted : known.highestUnwanted) = listing.overall;
        return wanted;
    }

private:
    struct Known {
        float lowestWanted = std::numeric_limits<float>::infinity();
        float highestUnwanted = -std::numeric_limits<float>::infinity();
    };

    // Held by reference, so the list must outlive this object. The remembered answers also belong
    // to the clubs as they were when asked, so one object must not be kept across signings.
    const std::vector<BiddingClub>& clubs_;
    // Sized from the club's depth table, so both have one entry for each group and the same index
    // fits either.
    std::array<Known, std::tuple_size_v<decltype(BiddingClub::depth)>> known_;
};

/// Those whom a club might bid for, from the highest priority down. A signing only fills the
/// buyer's roster and spends its money, so whom no club wants in the morning none wants all day.
RefList<PlayerData> FreeAgentsByPriority(const std::vector<BiddingClub>& clubs, int seasonYear) {
    Wanted wanted(clubs);
    // Availability is tested first, so the clubs are asked only about players who can really be
    // signed.
    const RefList<PlayerData> available = Filter(
        FrontOfficeDataAccess::ViewTeamPlayers(0),
        [&](const PlayerRef& player) { return IsAvailableFreeAgent(*player) && wanted(*player); });
    // The id settles equal priorities, which gives the same order on every run.
    return SortedBy(available, [seasonYear](const PlayerRef& player) {
        return std::tuple(Descending(FreeAgentMarketPriority(*player, seasonYear)), player->id);
    });
}

bool HasLoggedSigning(int playerId) {
    return Any(OfferLog(), [playerId](const Ref<FrontOfficeOfferRecord>& record) {
        return record->targetPlayerId == playerId && record->kind == offer_kind::kFaAiSigning &&
               record->status == offer_status::kFaSigned;
    });
}

}  // namespace

// The dash at the end closes the year, so the prefix of one season cannot match a longer number
// that begins with the same digits.
std::string ExpiryRecordPrefix(int seasonYear) {
    return fmt::format("{}-{}-", offer_kind::kFaRelease, seasonYear);
}

// The earlier date itself is not run, so calls that follow on from each other do not run a day
// twice: from 3 to 5 November the 4th and the 5th are run, and two equal dates run nothing. Dates
// given in reverse are swapped.
void ProcessFreeAgencyMarketBetween(DateTime previous, DateTime current) {
    if (current < previous) std::swap(previous, current);
    const int days = std::min(DaysBetween(previous, current), kLongestMarketWindowDays);
    for (int offset = 1; offset <= days; ++offset) {
        const DateTime day = previous.Date().AddDays(offset);
        const int year = FreeAgencyMarketYear(day);
        // A season's market waits until its closing has been processed, even if the calendar is
        // already inside the window. Year 0 stands for no market.
        const bool seasonClosed = year > 0 && Contains(State().processedSeasonLifecycleYears, year);
        if (!seasonClosed || !IsFreeAgencyMarketDate(day, year)) continue;
        // Conversion comes first, so a player freed today can be signed today.
        ConvertExpiredContractsToFreeAgents(year, day);
        ProcessAiFreeAgencySignings(year, day);
    }
}

int FreeAgencyMarketYear(DateTime day) {
    // October 2025 and January 2026 both belong to 2025, while May gives 0. This only names the
    // season; whether the market is open is decided by its window.
    if (day.Month() >= 10) return day.Year();
    return day.Month() <= 2 ? day.Year() - 1 : 0;
}

DateTime FreeAgencyOpeningDay(int seasonYear) {
    // A season that ends on 5 November opens its market on the 6th.
    return SeasonEndDate(seasonYear).Date().AddDays(1);
}

DateTime FreeAgencyClosingDay(int seasonYear) {
    // The day is fixed, so 29 February of a leap year lies outside the window.
    return DateTime(seasonYear + 1, 2, 28);
}

bool IsFreeAgencyMarketDate(DateTime day, int marketYear) {
    // Both ends belong to the window, and the time of day is dropped so that a late hour on the
    // closing day still counts.
    return day.Date() >= FreeAgencyOpeningDay(marketYear) &&
           day.Date() <= FreeAgencyClosingDay(marketYear);
}

void ConvertExpiredContractsToFreeAgents(int seasonYear, DateTime effectiveDate) {
    // Only the clubs' players have contracts to run out, and by the end of a long career most of
    // the league's players are free agents: the clubs are walked alone.
    const RecordList<PlayerData>& players = FrontOfficeDataAccess::AllPlayersSnapshot();
    // Gathered before anyone is freed, because freeing a player changes his club, the very field
    // by which this walk selects.
    RefList<PlayerData> expired;
    for (const PlayerRef& player : players.OfTeams(1, LeagueTeamCount())) {
        if (player->id > 0 && HasContractEnded(*player, seasonYear) &&
            !IsRetiredPlayer(player->id)) {
            expired.push_back(player);
        }
    }
    // Nothing is logged or saved when nobody is due. That makes a daily call cheap: players freed
    // earlier have club 0 and are not walked again.
    if (expired.empty()) return;

    const auto byClub = [](const PlayerRef& player) {
        return std::pair(player->team_id.Value(), player->id);
    };
    const std::string dateKey = effectiveDate.Key();
    std::vector<int> userDepartures;
    // Each player's record has an id of its own, so none of them can find another.
    std::vector<FrontOfficeOfferRecord> releases;
    // Sorted by club and then id, so the releases reach the log in a fixed order.
    for (const PlayerRef& player : SortedBy(expired, byClub)) {
        // Must be asked before the player is freed, which sets his club to 0 and would hide that
        // he was the user's.
        if (player->team_id == FrontOfficeDataAccess::SelectedTeamId()) {
            userDepartures.push_back(player->id);
        }
        if (auto release = MakeFreeAgent(*player, seasonYear, dateKey))
            releases.push_back(std::move(*release));
    }
    InsertAndTrimFrontOfficeOffers(std::move(releases));
    ClearFreeAgentDeparturesFromUserLineups(userDepartures);
    Save();
}

RefList<FrontOfficeOfferRecord> ExpiredContractRecords(int seasonYear, int teamId) {
    const std::string prefix = ExpiryRecordPrefix(seasonYear);
    RefList<FrontOfficeOfferRecord> records;
    for (const Ref<FrontOfficeOfferRecord>& record : OfferLog()) {
        if (record->kind == offer_kind::kFaRelease && record->fromTeamId == teamId &&
            record->id.starts_with(prefix))
            records.push_back(record);
    }
    return records;
}

void ProcessAiFreeAgencySignings(int seasonYear, DateTime marketDate) {
    // These summaries are shared by the ranking and by every bid of the day, so they must be kept
    // up to date as clubs buy.
    std::vector<BiddingClub> clubs = BiddingClubs();
    if (clubs.empty()) return;
    int signings = 0;
    // The list is built once, before the first signing, and is not ranked again during the day.
    for (const PlayerRef& player : FreeAgentsByPriority(clubs, seasonYear)) {
        const std::optional<AiFreeAgentBid> bid = BestBid(clubs, *player, seasonYear, marketDate);
        if (!bid || HasLoggedSigning(player->id)) continue;
        CompleteAiFreeAgentSigning(*player, *bid, seasonYear, marketDate);
        // The fourth signing ends the day at once; the buyer's summary is not renewed, as nobody
        // reads it any more.
        if (++signings == kFreeAgencyDailySigningLimit) return;
        // Only the buyer has changed. Its new summary shows less money, a fuller roster and the
        // added depth, so it bids differently for the next player; if it is now full it stays in
        // the list and is refused when it tries to bid.
        const auto isBuyer = [&](const BiddingClub& club) { return club.teamId == bid->teamId; };
        *FindWhere(clubs, isBuyer) = SummarizeBiddingClub(bid->teamId);
    }
}

void ClearFreeAgentDeparturesFromUserLineups(const std::vector<int>& playerIds) {
    if (playerIds.empty()) return;
    // The user's lineup is kept in two places, the lineup state and the stored team lineup, and
    // the departed must leave both.
    FreshLobbyRuntime::RemovePlayersFromLineupState(playerIds);

    TeamLineupManager& lineups = TeamLineupManager::Instance();
    const Ref<TeamLineupData> lineup = lineups.GetLineup(FrontOfficeDataAccess::SelectedTeamId());
    // An id of 0 marks an empty place. The slot itself stays, so the others keep their places in
    // the order.
    for (BatterLineupSlot& slot : lineup->batters) {
        if (Contains(playerIds, slot.playerId)) slot.playerId = 0;
    }
    for (int& starterId : lineup->starterPitcherIds) {
        if (Contains(playerIds, starterId)) starterId = 0;
    }
    lineups.SaveLineup(lineup);
}

bool IsAvailableFreeAgent(const PlayerData& player) {
    // Club 0 is not enough: the roster level must also say free agent, and retired players are
    // ruled out.
    return player.id > 0 && player.team_id == 0 &&
           player.roster_level == RosterLevels::kFreeAgent && !IsRetiredPlayer(player.id);
}

}  // namespace SeasonSimulationStore
