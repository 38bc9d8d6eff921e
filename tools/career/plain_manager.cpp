#include "tools/career/plain_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "career/coaches/coach_market.h"
#include "career/coaches/coach_market_books.h"
#include "career/coaches/coach_market_day.h"
#include "career/draft/draft_day.h"
#include "career/draft/draft_picks.h"
#include "career/finance/club_finance.h"
#include "career/market/free_agency.h"
#include "career/market/free_agent_bids.h"
#include "career/rollover/first_team_shape.h"
#include "career/rollover/roster_upkeep.h"
#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/game_lineup.h"
#include "engine/lineup/head_coach.h"
#include "engine/lineup/lineup_editing.h"
#include "engine/lineup/lineup_state.h"
#include "engine/lineup/picking.h"
#include "match/live/clean_game_simulation.h"
#include "office/coaches/coach_hiring.h"
#include "office/day/blockers.h"
#include "office/day/day_advance.h"
#include "office/day/todays_games.h"
#include "office/day/vacation.h"
#include "office/news/news_archive.h"
#include "office/news/producers/daily_reports.h"
#include "office/news/producers/playing_time.h"
#include "office/offers/answers/incoming_trades.h"
#include "office/offers/answers/offer_answers.h"
#include "office/offers/answers/posting_decisions.h"
#include "office/offers/deals/roster_moves.h"
#include "office/offers/editor/offer_editor.h"
#include "office/offers/editor/offer_submission.h"
#include "office/offers/market/market_status.h"
#include "office/offers/market/market_windows.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/value/contract_demand.h"
#include "office/offers/value/trade_value.h"
#include "save/active_career.h"
#include "season/calendar/looking_ahead.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/postseason.h"
#include "season/health/availability.h"
#include "season/league.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"
#include "season/season_state.h"

namespace PlainManager {
namespace {

using SeasonSimulationStore::PlaceKind;

/// How many of each kind of player he keeps under contract, first team and reserves together: as
/// many as the first team's most, or its usual number and a few more, so that an injury or a
/// departure leaves him one to call up. By `PlaceKind`: catchers to closers.
constexpr std::array<int, SeasonSimulationStore::kPlaceKindCount> kKeptOfEachKind = {4, 9,  7,
                                                                                     8, 11, 2};
/// And two who can field each position.
constexpr int kKeptAtEachPosition = 2;
/// The first team is his best only once no reserve is clearly better than one of its kind; each
/// exchange makes one swap of a kind, so a few of them settle it.
constexpr int kMostExchangeRounds = 8;
/// He signs a free agent whom he does not need only to keep up with the league: while his regulars'
/// live rating, or failing any who would play among them his whole first team's, is below the
/// computer clubs' by this much above, with whoever brings it nearest, and never with one who
/// would take his first team further above theirs than `kMostAboveTheLeague`, nor does he keep a
/// bench that takes it further. A short season in a small league is much a matter of luck, so he
/// aims to be among its strongest rather than at its middle.
constexpr float kAimAboveTheLeague = 1.5f;
constexpr float kMostAboveTheLeague = 2.75f;
/// He strengthens his team only with money in hand: a year's payroll in cash.
constexpr float kPayrollInHandToStrengthen = 1.0f;
/// The regulars of `RegularsRating`, by `PlaceKind`. He strengthens his first team there first.
constexpr std::array<int, SeasonSimulationStore::kPlaceKindCount> kRegularsOfEachKind = {1, 5, 3,
                                                                                         5, 2, 1};
/// How much better than the man he would replace a free agent must be: enough that he takes the
/// place when the first team is next picked.
constexpr float kClearlyBetter = 1.0f;
constexpr int kMostPlayersForAnUpgrade = SeasonSimulationStore::kFreeAgencyComfortableRosterSize;
/// The most players he keeps signed into a new season, prospects included, as the computer clubs
/// keep theirs: the draft adds to his farm every year, and he lets the weakest of the rest go.
constexpr int kMostPlayersKept = SeasonSimulationStore::kFreeAgencyComfortableRosterSize;
/// The most he pays a player he wants, as a multiple of the editor's opening salary; for a regular
/// he signs to strengthen his team, more.
constexpr int kMostSalaryRaise = 2;
constexpr int kMostSalaryRaiseForARegular = 3;
constexpr int kGamesBetweenReviews = 10;
constexpr int kMostPressesInADay = 12;

/// A game day, and in which career.
struct CareerDay {
    std::string careerId;
    DateTime gameDay;
};
/// The game day that the first team was last reviewed for.
CareerDay lastReview;

/// The free agents he has made an offer to in a winter's market: one is enough.
struct MarketOffers {
    std::string careerId;
    int marketYear = 0;
    std::set<int> playerIds;
};
MarketOffers marketOffers;

bool IsFit(const PlayerRef& player) {
    return !SeasonSimulationStore::IsPlayerLockedForCurrentGame(player->id);
}

RefList<PlayerData> BestFirst(const RefList<PlayerData>& players) {
    return SortedByDescending(players, &PlayerData::GetCurrentOverallRating);
}

/// Whom he would rather sign or keep: as the computer clubs weigh a player on the market, a
/// veteran for less with every year of age.
RefList<PlayerData> MostWantedFirst(const RefList<PlayerData>& players) {
    return SortedByDescending(players, [](const PlayerRef& player) {
        return SeasonSimulationStore::FreeAgentBidOverall(*player);
    });
}

RefList<PlayerData> BestFirst(const RefList<PlayerData>& players, bool pitchers) {
    return BestFirst(
        Filter(players, [=](const PlayerRef& player) { return player->IsPitcher() == pitchers; }));
}

/// The players he can field or call up: his first team, his second and his prospects.
RefList<PlayerData> Squad() {
    return Filter(FreshLobbyRuntime::GetPlayers(), [](const PlayerRef& player) {
        return (IsFirstTeamPlayer(*player) || SeasonSimulationStore::IsFarmPlayer(*player)) &&
               !SeasonSimulationStore::IsRetiredPlayer(player->id);
    });
}

std::vector<int> FirstTeamIds() {
    return Map(FreshLobbyRuntime::GetFirstTeamPlayers(), &PlayerData::id);
}

bool IsOfKind(const PlayerData& player, PlaceKind kind) {
    return SeasonSimulationStore::PlaceKindOf(player) == kind;
}

bool Fields(const PlayerData& player, std::size_t place) {
    return (SeasonSimulationStore::FieldingMask(player) >> place & 1) != 0;
}

/// Whom of these players he would keep: the best of each kind as far as `kKeptOfEachKind`, and
/// the best two at each position.
std::set<int> WhomToKeep(const RefList<PlayerData>& players) {
    std::set<int> kept;
    const RefList<PlayerData> ranked = MostWantedFirst(players);
    for (int kind = 0; kind < SeasonSimulationStore::kPlaceKindCount; ++kind) {
        const auto ofKind = Filter(ranked, [=](const PlayerRef& player) {
            return IsOfKind(*player, static_cast<PlaceKind>(kind));
        });
        for (const PlayerRef& player : Take(ofKind, kKeptOfEachKind[kind])) kept.insert(player->id);
    }
    for (std::size_t place = 0; place < SeasonSimulationStore::kFieldingPositions.size(); ++place) {
        const auto fielders =
            Filter(ranked, [=](const PlayerRef& player) { return Fields(*player, place); });
        for (const PlayerRef& player : Take(fielders, kKeptAtEachPosition)) kept.insert(player->id);
    }
    return kept;
}

/// He never meets a player's counter offer, so he turns it down from the news at once rather than
/// leave it standing until the player signs elsewhere.
void DeclineCounterOffers() {
    const RefList<PendingOfferData> countered =
        FreshLobbyRuntime::OpenOffersWhere(FreshLobbyRuntime::IsCounterOffer);
    for (const OfferRef& offer : countered)
        std::ignore = FreshLobbyRuntime::DeclineCounterOfferFromNews(offer->id);
}

void DeclineWhatWaits() {
    DeclineCounterOffers();
    if (!FreshLobbyRuntime::HasPendingScheduleResponse()) return;
    const auto& waiting = FreshLobbyRuntime::PendingOfferInbox().Records();
    for (const OfferRef& offer : RefList<PendingOfferData>(waiting.begin(), waiting.end())) {
        if (FreshLobbyRuntime::IsTradeApprovalPending(*offer))
            std::ignore = FreshLobbyRuntime::DeclinePendingTrade(offer->id);
        if (offer->status == offer_status::kAwaitingClubApproval)
            std::ignore = FreshLobbyRuntime::ResolveOverseasPostingFromNews(offer->id, false);
    }
}

/// Offers a player he wants the years that the player asks for, at the editor's opening salary
/// raised a tenth at a time until he would sign, as a few rounds of talks would find. He lets go
/// a player who would want more than `mostRaise` times that salary, and the budget may still
/// refuse.
void OfferContract(const PlayerRef& player, int mostRaise = kMostSalaryRaise) {
    FreshLobbyRuntime::BeginOfferFor(*player);
    OfferEditorState& editor = FreshLobbyRuntime::OfferEditor();
    const ContractDemand demand = FreshLobbyRuntime::PlayerContractDemand(
        *player, FreshLobbyRuntime::IsFreeAgentPlayer(*player));
    FreshLobbyRuntime::AdjustOfferContractYears(demand.minYears - editor.offerContractYears);
    const int opening = editor.offerSalaryMillion;
    const int raise = std::max(opening / 10, FreshLobbyRuntime::kMinimumContractSalaryMillion);
    while (FreshLobbyRuntime::EvaluateOffer(
               *player, FreshLobbyRuntime::BuildPendingOffer(player)) != OfferEvaluation::Accept) {
        const int offered = editor.offerSalaryMillion;
        if (offered + raise > mostRaise * opening) return;
        FreshLobbyRuntime::AdjustOfferAmount(*player, OfferField::Salary, raise);
        // The editor holds a salary to its highest.
        if (editor.offerSalaryMillion == offered) return;
    }
    std::ignore = FreshLobbyRuntime::ResolveCurrentOfferNow(player);
}

/// Offers a new contract to each player whose contract ends with the season and whom he would
/// keep of his squad, the most wanted first, while the budget bears it.
void RenewWhomHeKeeps(int year) {
    const RefList<PlayerData> squad = Squad();
    const std::set<int> kept = WhomToKeep(squad);
    for (const PlayerRef& player : MostWantedFirst(squad)) {
        if (kept.contains(player->id) && SeasonSimulationStore::HasContractEnded(*player, year))
            OfferContract(player);
    }
}

/// The computer clubs' rating as he last saw it in a regular season, in which career.
struct LeagueStandard {
    std::string careerId;
    LeaguesRating rating;
};
LeagueStandard leagueStandard;

/// What he measures his first team against: the computer clubs' as they stand, and in the winter
/// as they played, whichever is higher. Their first teams are thin from the season's close until
/// they have signed their free agents, late in the market, and are as strong again by the spring.
/// What he saw at his last review he remembers; a career he has just loaded he has not seen play,
/// so he reads its last season from the archive.
LeaguesRating TheLeaguesRating() {
    const LeaguesRating now = ComputerClubsRating();
    const std::optional<LeaguesRating> played =
        leagueStandard.careerId == GameSaveService::Career().activeCareerId
            ? std::optional(leagueStandard.rating)
            : ComputerClubsAsTheyPlayed();
    if (!played) return now;
    return {.firstTeams = std::max(now.firstTeams, played->firstTeams),
            .regulars = std::max(now.regulars, played->regulars)};
}

/// Whether his cash covers that share of a year's payroll.
bool HasInHand(float payrollShare) {
    const int teamId = FreshLobbyRuntime::SelectedTeamId();
    return static_cast<float>(SeasonSimulationStore::TeamCashMillion(teamId)) >=
           payrollShare * static_cast<float>(SeasonSimulationStore::TeamPayrollMillion(teamId));
}

/// Of each kind the number given, the best by `rating` first.
template <typename Rating>
RefList<PlayerData> BestOfEachKind(
    const RefList<PlayerData>& squad, Rating rating,
    const std::array<int, SeasonSimulationStore::kPlaceKindCount>& numbers) {
    const RefList<PlayerData> ranked = SortedByDescending(squad, rating);
    RefList<PlayerData> best;
    for (int kind = 0; kind < SeasonSimulationStore::kPlaceKindCount; ++kind) {
        const auto placeKind = static_cast<PlaceKind>(kind);
        const auto ofKind =
            Filter(ranked, [=](const PlayerRef& player) { return IsOfKind(*player, placeKind); });
        for (const PlayerRef& player : Take(ofKind, numbers[kind])) best.push_back(player);
    }
    return best;
}

/// The usual number of each kind on a first team.
std::array<int, SeasonSimulationStore::kPlaceKindCount> UsualNumbers() {
    std::array<int, SeasonSimulationStore::kPlaceKindCount> numbers{};
    for (int kind = 0; kind < SeasonSimulationStore::kPlaceKindCount; ++kind)
        numbers[kind] = SeasonSimulationStore::QuotaOf(static_cast<PlaceKind>(kind)).usual;
    return numbers;
}

/// The live rating of the first team he would pick from his squad, as far as its kinds go: of
/// each kind its usual number, the best first.
float LikelyFirstTeamRating(const RefList<PlayerData>& squad) {
    return Mean(BestOfEachKind(squad, &PlayerData::GetLiveOverallRating, UsualNumbers()),
                &PlayerData::GetLiveOverallRating);
}

/// What his squad lacks, first in kinds short of their number, then in positions short of their
/// fielders: a test that a player who would fill it passes.
std::vector<std::function<bool(const PlayerData&)>> WhatTheSquadLacks() {
    const RefList<PlayerData> squad = Squad();
    std::vector<std::function<bool(const PlayerData&)>> lacks;
    for (int kind = 0; kind < SeasonSimulationStore::kPlaceKindCount; ++kind) {
        const auto placeKind = static_cast<PlaceKind>(kind);
        const int held =
            CountIf(squad, [=](const PlayerRef& player) { return IsOfKind(*player, placeKind); });
        if (held < kKeptOfEachKind[kind])
            lacks.emplace_back(
                [=](const PlayerData& player) { return IsOfKind(player, placeKind); });
    }
    for (std::size_t place = 0; place < SeasonSimulationStore::kFieldingPositions.size(); ++place) {
        const int held =
            CountIf(squad, [=](const PlayerRef& player) { return Fields(*player, place); });
        if (held < kKeptAtEachPosition)
            lacks.emplace_back([=](const PlayerData& player) { return Fields(player, place); });
    }
    return lacks;
}

/// The weakest live rating of each kind among the best of the squad, as many of each kind as
/// `numbers` says; none for a kind that the squad does not hold.
std::array<std::optional<float>, SeasonSimulationStore::kPlaceKindCount> WeakestOfEachKind(
    const RefList<PlayerData>& squad,
    const std::array<int, SeasonSimulationStore::kPlaceKindCount>& numbers) {
    std::array<std::optional<float>, SeasonSimulationStore::kPlaceKindCount> weakest;
    for (const PlayerRef& player :
         BestOfEachKind(squad, &PlayerData::GetLiveOverallRating, numbers)) {
        const float rating = player->GetLiveOverallRating();
        std::optional<float>& ofKind =
            weakest[static_cast<int>(SeasonSimulationStore::PlaceKindOf(*player))];
        ofKind = std::min(ofKind.value_or(rating), rating);
    }
    return weakest;
}

/// A free agent he would sign to strengthen his first team, and whether as one of its regulars.
struct Upgrade {
    const PlayerRef* player = nullptr;
    bool regular = false;
};

/// Of the candidates, the one who brings the rating of his squad's `numbers` nearest the aim: one
/// clearly better than the weakest of his kind among them, whom he may approach, and none who would
/// take his first team further above the computer clubs' than `kMostAboveTheLeague`. None while
/// the squad is there already.
const PlayerRef* NearestTheAim(
    const RefList<PlayerData>& squad, const RefList<PlayerData>& candidates,
    const std::array<int, SeasonSimulationStore::kPlaceKindCount>& numbers,
    float (*rating)(const RefList<PlayerData>&), float aim, const LeaguesRating& league,
    const std::function<bool(const PlayerData&)>& approachable) {
    if (rating(squad) >= aim) return nullptr;
    const auto weakest = WeakestOfEachKind(squad, numbers);
    RefList<PlayerData> withHim = squad;
    withHim.push_back(nullptr);
    const PlayerRef* nearest = nullptr;
    float nearestMiss = 0.0f;
    for (const PlayerRef& player : candidates) {
        const std::optional<float>& ofKind =
            weakest[static_cast<int>(SeasonSimulationStore::PlaceKindOf(*player))];
        if (!ofKind || player->GetLiveOverallRating() <= *ofKind + kClearlyBetter ||
            !approachable(*player))
            continue;
        withHim.back() = player;
        if (LikelyFirstTeamRating(withHim) > league.firstTeams + kMostAboveTheLeague) continue;
        const float miss = std::abs(rating(withHim) - aim);
        if (!nearest || miss < nearestMiss) {
            nearest = &player;
            nearestMiss = miss;
        }
    }
    return nearest;
}

/// The free agent he signs to strengthen his first team, where it plays first: while his
/// regulars are short of `kAimAboveTheLeague` above the computer clubs', the one who brings them
/// nearest it; else, while his whole first team is short of it, the one who brings that nearest.
/// Nobody while he has not the cash in hand, nor for the bench while his squad is as large as the
/// computer clubs keep theirs: a regular may take it beyond that until the next winter lets the
/// surplus go.
Upgrade BestUpgrade(const RefList<PlayerData>& market, const LeaguesRating& league) {
    const RefList<PlayerData> squad = Squad();
    const int roster = CountIf(squad, [](const PlayerRef& player) {
        return player->roster_level != RosterLevels::kProspect;
    });
    if (!HasInHand(kPayrollInHandToStrengthen)) return {};
    const auto approachable = [](const PlayerData& player) {
        return !marketOffers.playerIds.contains(player.id) &&
               FreshLobbyRuntime::IsGenuineFreeAgent(player);
    };
    if (const PlayerRef* regular =
            NearestTheAim(squad, market, kRegularsOfEachKind, RegularsRating,
                          league.regulars + kAimAboveTheLeague, league, approachable))
        return {regular, true};
    if (roster >= kMostPlayersForAnUpgrade) return {};
    return {NearestTheAim(squad, market, UsualNumbers(), LikelyFirstTeamRating,
                          league.firstTeams + kAimAboveTheLeague, league, approachable),
            false};
}

/// What the players he keeps whose contracts end with the year's season will ask beyond what they
/// are paid now: the room he leaves in his budget to sign them again.
int RaisesToRenew(int year) {
    const RefList<PlayerData> squad = Squad();
    const std::set<int> kept = WhomToKeep(squad);
    int raises = 0;
    for (const PlayerRef& player : squad) {
        if (!kept.contains(player->id) || !SeasonSimulationStore::HasContractEnded(*player, year))
            continue;
        const ContractDemand demand = FreshLobbyRuntime::PlayerContractDemand(*player, false);
        raises += std::max(0, demand.annualSalaryMillion - player->salary_million_krw);
    }
    return raises;
}

/// Asks a computer club for one of its players for cash alone: the editor's opening sum, raised a
/// tenth at a time until the club would take it, as a few rounds of talks would find. He lets the
/// player be if no sum that a trade may carry would do, if paying it would leave him without a
/// year's payroll in hand, the player's salary on it, or if his salary would take the room that
/// `roomToKeep` leaves in the budget.
void OfferCashFor(const PlayerRef& player, int roomToKeep) {
    const int teamId = FreshLobbyRuntime::SelectedTeamId();
    if (SeasonSimulationStore::TeamPayrollRoomMillion(teamId) - player->salary_million_krw <
        roomToKeep)
        return;
    FreshLobbyRuntime::BeginOfferFor(*player);
    OfferEditorState& editor = FreshLobbyRuntime::OfferEditor();
    const int raise =
        FreshLobbyRuntime::OfferAmountNear(static_cast<float>(editor.offerCashMillion) / 10.0f);
    while (
        !FreshLobbyRuntime::OfferAccepted(*player, FreshLobbyRuntime::BuildPendingOffer(player))) {
        const int offered = editor.offerCashMillion;
        FreshLobbyRuntime::AdjustOfferAmount(*player, OfferField::Cash, raise);
        // The editor holds the cash to what a trade may carry.
        if (editor.offerCashMillion == offered) return;
    }
    const float inHand = static_cast<float>(SeasonSimulationStore::TeamCashMillion(teamId) -
                                            editor.offerCashMillion);
    const float payroll = static_cast<float>(SeasonSimulationStore::TeamPayrollMillion(teamId) +
                                             player->salary_million_krw);
    if (inHand < kPayrollInHandToStrengthen * payroll) return;
    std::ignore = FreshLobbyRuntime::ResolveCurrentOfferNow(player);
}

/// In the trading weeks between the winter's market and opening day, a market of free agents
/// that left his regulars short of his aim, his cash still piling up, he buys: the computer
/// clubs' first-teamer who brings his regulars nearest it, for the cash that the player's club
/// would take, with room left in his budget to keep his own men. In a small league the free agents
/// are few and seldom better than the men he has, while every club has a regular or two that he
/// could use.
void BuyRegulars() {
    const DateTime today = SeasonSimulationStore::Today();
    if (!FreshLobbyRuntime::IsTradeMarketOpen(today) || FreshLobbyRuntime::IsFaMarketOpen(today) ||
        today >= SeasonSimulationStore::RegularSeasonOpeningDay(today.Year()))
        return;
    const int teamId = FreshLobbyRuntime::SelectedTeamId();
    const RefList<PlayerData> everyone = SeasonSimulationStore::AllActivePlayers();
    const RefList<PlayerData> theirs = Filter(everyone, [=](const PlayerRef& player) {
        return player->team_id > 0 && player->team_id != teamId && IsFirstTeamPlayer(*player);
    });
    // Whom he has asked today: a club that says no, or a deal that cannot be made, waits for
    // another day.
    std::set<int> asked;
    // He leaves a club as many of each kind as its first team must carry, in it or in reserve to
    // call up: a club that sold the second of its catchers might have nobody to catch. The men of
    // each kind at each club, counted afresh after each deal.
    std::map<std::pair<int, PlaceKind>, int> ofKindAtClub;
    const auto countTheClubs = [&] {
        ofKindAtClub.clear();
        for (const PlayerRef& player : everyone)
            ++ofKindAtClub[{player->team_id, SeasonSimulationStore::PlaceKindOf(*player)}];
    };
    const auto spareForHisClub = [&](const PlayerData& player) {
        const PlaceKind kind = SeasonSimulationStore::PlaceKindOf(player);
        return ofKindAtClub[{player.team_id, kind}] > SeasonSimulationStore::QuotaOf(kind).fewest;
    };
    const auto approachable = [&](const PlayerData& player) {
        return !asked.contains(player.id) && !FreshLobbyRuntime::OfferLockedByRetirement(player) &&
               spareForHisClub(player);
    };
    const int raisesToRenew = RaisesToRenew(today.Year());
    while (HasInHand(kPayrollInHandToStrengthen) &&
           SeasonSimulationStore::TeamPayrollRoomMillion(teamId) > raisesToRenew) {
        const LeaguesRating league = TheLeaguesRating();
        countTheClubs();
        const PlayerRef* wanted =
            NearestTheAim(Squad(), theirs, kRegularsOfEachKind, RegularsRating,
                          league.regulars + kAimAboveTheLeague, league, approachable);
        if (!wanted) return;
        asked.insert((*wanted)->id);
        OfferCashFor(*wanted, raisesToRenew);
        FreshLobbyRuntime::OfferEditor() = {};
    }
}

/// Before he signs anyone in the winter, he lets go the weakest of his reserves as far as his squad
/// is larger than he keeps, none of those he would keep among them.
void LetTheSurplusGo() {
    const RefList<PlayerData> squad = Squad();
    int surplus = Count(squad) - kMostPlayersKept;
    if (surplus <= 0) return;
    const std::set<int> kept = WhomToKeep(squad);
    const auto reserves = Filter(squad, [&](const PlayerRef& player) {
        return SeasonSimulationStore::IsFarmPlayer(*player) && !kept.contains(player->id);
    });
    for (const PlayerRef& player : SortedBy(reserves, &PlayerData::GetLiveOverallRating)) {
        if (surplus-- <= 0) break;
        std::ignore = FreshLobbyRuntime::ReleasePlayerToFreeAgency(player);
    }
}

/// In the winter's market he makes up what his squad lacks, each time with the most wanted free
/// agent who fills the first of its wants that someone can, and then strengthens his first team;
/// he makes one offer to a player in a winter.
void SignFreeAgents() {
    const std::string& careerId = GameSaveService::Career().activeCareerId;
    const int marketYear =
        SeasonSimulationStore::FreeAgencyMarketYear(SeasonSimulationStore::Today());
    if (marketOffers.careerId != careerId || marketOffers.marketYear != marketYear) {
        marketOffers = {.careerId = careerId, .marketYear = marketYear};
        LetTheSurplusGo();
    }
    const RefList<PlayerData> market =
        MostWantedFirst(Filter(FreshLobbyRuntime::GetLeaguePlayers(), [](const PlayerRef& player) {
            return FreshLobbyRuntime::IsGenuineFreeAgent(*player);
        }));
    // The market's answers change no computer club's first team.
    const LeaguesRating leaguesRating = TheLeaguesRating();
    for (;;) {
        const PlayerRef* wanted = nullptr;
        for (const auto& lack : WhatTheSquadLacks()) {
            wanted = FindWhere(market, [&](const PlayerRef& player) {
                return lack(*player) && !marketOffers.playerIds.contains(player->id) &&
                       FreshLobbyRuntime::IsGenuineFreeAgent(*player);
            });
            if (wanted) break;
        }
        const Upgrade upgrade = wanted ? Upgrade{} : BestUpgrade(market, leaguesRating);
        if (!wanted) wanted = upgrade.player;
        if (!wanted) return;
        marketOffers.playerIds.insert((*wanted)->id);
        OfferContract(*wanted, upgrade.regular ? kMostSalaryRaiseForARegular : kMostSalaryRaise);
    }
}

/// Whether the coach would take the terms.
bool WouldAccept(const StaffData& coach, const CoachOfferTerms& terms) {
    return SeasonSimulationStore::CoachAcceptsOffer(
        coach, {.teamId = FreshLobbyRuntime::SelectedTeamId(),
                .contractYears = terms.coachOfferYears,
                .annualSalaryMillion = terms.coachOfferSalaryMillion,
                .signingBonusMillion = terms.coachOfferBonusMillion});
}

/// What he offers a coach: the opening terms, with the salary raised a tenth at a time until the
/// coach would take them, as a few rounds of talks would find; nothing if no salary up to
/// `mostSalary` would do.
std::optional<CoachOfferTerms> TermsFor(const StaffData& coach, int mostSalary) {
    CoachOfferTerms terms = FreshLobbyRuntime::OpeningCoachOfferTerms(coach);
    const int raise = std::max(terms.coachOfferSalaryMillion / 10, kCoachSalaryRange.step);
    // The market holds an offer to its highest salary, so that is the most he may weigh.
    mostSalary = std::min(mostSalary, kCoachSalaryRange.highest);
    if (terms.coachOfferSalaryMillion > mostSalary) return std::nullopt;
    while (!WouldAccept(coach, terms)) {
        if (terms.coachOfferSalaryMillion >= mostSalary) return std::nullopt;
        terms.coachOfferSalaryMillion = std::min(terms.coachOfferSalaryMillion + raise, mostSalary);
    }
    return terms;
}

/// What the computer clubs pay a coach, on average.
int ComputerClubsCoachSalary() {
    RefList<StaffData> coaches;
    for (int teamId = 1; teamId <= SeasonSimulationStore::LeagueTeamCount(); ++teamId) {
        if (teamId == FreshLobbyRuntime::SelectedTeamId()) continue;
        const RefList<StaffData>& staff = FrontOfficeDataAccess::ViewTeamStaff(teamId);
        coaches.insert(coaches.end(), staff.begin(), staff.end());
    }
    return static_cast<int>(Mean(coaches, &StaffData::salary_million_krw));
}

/// Fills the posts of his staff as a player does: he advertises a vacant one, and offers it to the
/// ablest free coach of the role whom nobody's offer waits for and whom he can satisfy at the
/// salary that the computer clubs pay a coach, one offer at a time. Only if no coach would take
/// that, he pays as much as the one who asks least would take: paid beyond the league's rate at
/// every change, his staff would soon cost what his players do.
void KeepTheCoachingStaff() {
    const int teamId = FreshLobbyRuntime::SelectedTeamId();
    const std::vector<CoachVacancyRecord> vacancies = SeasonSimulationStore::CoachVacancies(teamId);
    if (vacancies.empty()) return;
    const RefList<CoachContractOfferRecord> waiting = SeasonSimulationStore::PendingCoachOffers();
    const int leaguesSalary = ComputerClubsCoachSalary();
    for (const CoachVacancyRecord& vacancy : vacancies) {
        if (!vacancy.advertised)
            std::ignore = FreshLobbyRuntime::AdvertiseCoachVacancy(vacancy.role);
        const bool offerWaits = Any(waiting, [&](const Ref<CoachContractOfferRecord>& offer) {
            return offer->teamId == teamId && offer->role == vacancy.role;
        });
        if (offerWaits) continue;
        const RefList<StaffData> free = Filter(
            SeasonSimulationStore::FreeAgentCoaches(vacancy.role), [&](const StaffRef& coach) {
                return !Any(waiting, [&](const Ref<CoachContractOfferRecord>& offer) {
                    return offer->staffId == coach->id;
                });
            });
        StaffRef hired;
        std::optional<CoachOfferTerms> terms;
        for (const StaffRef& coach : free) {
            terms = TermsFor(*coach, leaguesSalary);
            if (!terms) continue;
            hired = coach;
            break;
        }
        if (!hired) {
            for (const StaffRef& coach : free) {
                const std::optional<CoachOfferTerms> asked =
                    TermsFor(*coach, kCoachSalaryRange.highest);
                if (asked &&
                    (!terms || asked->coachOfferSalaryMillion < terms->coachOfferSalaryMillion)) {
                    hired = coach;
                    terms = asked;
                }
            }
        }
        if (hired) std::ignore = FreshLobbyRuntime::OfferCoachContract(*hired, *terms);
    }
}

/// A first team far ahead of the league's has bench men who would be regulars elsewhere and hardly
/// play: while his 28 are more than `kMostAboveTheLeague` above the computer clubs' first teams, he
/// keeps his regulars and sends his strongest bench man down, for the best fit reserve of his kind
/// who is weaker than he is and can field whatever only he fields. His young men ripen through a
/// season, and a first team that the winter left near the league's top would otherwise run away
/// from it.
void GiveTheBenchToTheReserves() {
    const float most = ComputerClubsRating().firstTeams + kMostAboveTheLeague;
    for (int round = 0; round < SeasonSimulationStore::kFirstTeamTargetSize; ++round) {
        const RefList<PlayerData> firstTeam = FreshLobbyRuntime::GetFirstTeamPlayers();
        if (Mean(firstTeam, &PlayerData::GetLiveOverallRating) <= most) return;
        const RefList<PlayerData> regulars =
            BestOfEachKind(firstTeam, &PlayerData::GetLiveOverallRating, kRegularsOfEachKind);
        SeasonSimulationStore::FieldingCover cover;
        for (const PlayerRef& player : firstTeam)
            cover.Add(SeasonSimulationStore::FieldingMask(*player));
        const RefList<PlayerData> reserves = BestFirst(Filter(Squad(), [](const PlayerRef& player) {
            return SeasonSimulationStore::IsFarmPlayer(*player) && IsFit(player) &&
                   !SeasonSimulationStore::GetActiveInjury(player->id);
        }));
        bool exchanged = false;
        for (const PlayerRef& benched : BestFirst(firstTeam)) {
            if (Contains(regulars, benched)) continue;
            const std::uint8_t leaving = SeasonSimulationStore::FieldingMask(*benched);
            const PlayerRef* reserve = FindWhere(reserves, [&](const PlayerRef& player) {
                return IsOfKind(*player, SeasonSimulationStore::PlaceKindOf(*benched)) &&
                       player->GetLiveOverallRating() < benched->GetLiveOverallRating() &&
                       cover.CanStandInFor(SeasonSimulationStore::FieldingMask(*player), leaving);
            });
            if (!reserve) continue;
            benched->roster_level = RosterLevels::kSecondTeam;
            (*reserve)->roster_level = RosterLevels::kFirstTeam;
            exchanged = true;
            break;
        }
        if (!exchanged) return;
    }
}

/// The injured go down, as a club lists them, and his first team is made up as the computer clubs'
/// are: its places filled kind for kind and every position fielded, the healthy first, then the
/// weakest of each kind exchanged for a clearly better reserve until none is left, and the bench
/// given to the reserves while the whole is far above the league. A day's hold costs nobody his
/// place.
void PickTheFirstTeam() {
    const int teamId = FreshLobbyRuntime::SelectedTeamId();
    for (const PlayerRef& player : FreshLobbyRuntime::GetPlayers()) {
        if (IsFirstTeamPlayer(player) && SeasonSimulationStore::GetActiveInjury(player->id))
            player->roster_level = RosterLevels::kSecondTeam;
    }
    SeasonSimulationStore::KeepFirstTeamShape(teamId);
    for (int round = 0; round < kMostExchangeRounds; ++round) {
        const std::vector<int> before = FirstTeamIds();
        SeasonSimulationStore::ExchangeWeakestFirstTeamers(teamId);
        if (FirstTeamIds() == before) break;
    }
    GiveTheBenchToTheReserves();
    SeasonSimulationStore::KeepFirstTeamShape(teamId);
}

/// The rotation as it stood, each turn still held by its pitcher while he is on the first team and
/// the others given, in their places, to the head coach's choices that are not in it yet.
std::vector<int> KeptRotation(const std::vector<int>& rotation, const std::vector<int>& choices,
                              const RefList<PlayerData>& firstTeam) {
    const auto onFirstTeam = [&](int id) {
        return Any(firstTeam, [id](const PlayerRef& player) { return player->id == id; });
    };
    std::vector<int> kept = rotation;
    auto spare = Filter(choices, [&](int id) { return !Contains(rotation, id); });
    for (int& turn : kept) {
        if (onFirstTeam(turn) || spare.empty()) continue;
        turn = spare.front();
        spare.erase(spare.begin());
    }
    return kept;
}

/// Takes the head coach's lineup, and his rotation too unless the manager keeps his own, in which
/// every pitcher still on the first team keeps his turn: the staff have named him for it.
void FollowTheHeadCoach(bool keepRotation) {
    const int teamId = FreshLobbyRuntime::SelectedTeamId();
    const auto firstTeam = Filter(FreshLobbyRuntime::GetPlayers(), [](const PlayerRef& player) {
        return IsFirstTeamPlayer(player);
    });
    const std::vector<int> rotation = FreshLobbyRuntime::UserLineup().starterPitchers;
    UserLineupState& lineup = FreshLobbyRuntime::UserLineup() = {};
    for (const PlayerRef& batter :
         HeadCoachAIService::BuildGameLineup(teamId, Filter(firstTeam, IsFit))) {
        lineup.battingOrder.push_back(batter->id);
        lineup.batterPositions[batter->position] = batter->id;
    }
    std::vector<int> choices =
        Map(HeadCoachAIService::BuildPitcherRotation(teamId, firstTeam), &PlayerData::id);
    for (const PlayerRef& pitcher : BestFirst(firstTeam, true)) {
        if (Count(choices) < kRotationSlots) AddUnique(choices, pitcher->id);
    }
    lineup.starterPitchers = keepRotation && !rotation.empty()
                                 ? KeptRotation(rotation, choices, firstTeam)
                                 : std::move(choices);
}

/// A first-team player who went public about his playing time, today or yesterday, goes down to
/// the second team to play there, unless today's side has a place for him: left where he sits,
/// he would say so again every day, and his condition with it. The best fit reserve of his kind
/// who can field what only he fields comes up in his place, so the staff and the bench keep their
/// shape; without one, he stays.
void SendDownTheBenchedWhoComplain() {
    const DateTime today = SeasonSimulationStore::Today();
    const UserLineupState& lineup = FreshLobbyRuntime::UserLineup();
    const auto complained = [&](const PlayerRef& player) {
        return FreshLobbyRuntime::IsArchived(
                   FreshLobbyRuntime::PlayingTimeComplaintId(player->id, today)) ||
               FreshLobbyRuntime::IsArchived(
                   FreshLobbyRuntime::PlayingTimeComplaintId(player->id, today.AddDays(-1)));
    };
    SeasonSimulationStore::FieldingCover cover;
    for (const PlayerRef& player : FreshLobbyRuntime::GetFirstTeamPlayers())
        cover.Add(SeasonSimulationStore::FieldingMask(*player));
    for (const PlayerRef& player : FreshLobbyRuntime::GetPlayers()) {
        if (!IsFirstTeamPlayer(player) || Contains(lineup.battingOrder, player->id) ||
            Contains(lineup.starterPitchers, player->id) || !complained(player))
            continue;
        const PlaceKind kind = SeasonSimulationStore::PlaceKindOf(*player);
        const std::uint8_t leaving = SeasonSimulationStore::FieldingMask(*player);
        const RefList<PlayerData> candidates = BestFirst(Squad());
        const PlayerRef* other = FindWhere(candidates, [&](const PlayerRef& reserve) {
            return SeasonSimulationStore::IsFarmPlayer(*reserve) && IsOfKind(*reserve, kind) &&
                   cover.CanStandInFor(SeasonSimulationStore::FieldingMask(*reserve), leaving) &&
                   IsFit(reserve) && !complained(reserve);
        });
        // With nobody of his kind to take his place, the team cannot spare him.
        if (!other) continue;
        player->roster_level = RosterLevels::kSecondTeam;
        (*other)->roster_level = RosterLevels::kFirstTeam;
        cover.Remove(leaving);
        cover.Add(SeasonSimulationStore::FieldingMask(**other));
    }
}

/// Puts a fit pitcher into the coming game's place in the rotation (today's, or the day's looked
/// ahead to) when it is empty or its pitcher cannot pitch: the best one outside the rotation, else
/// the best one moved up from a later turn.
void FillTheGamesRotationSlot() {
    FreshLobbyRuntime::EnsurePitcherState();
    const std::vector<int>& rotation = FreshLobbyRuntime::UserLineup().starterPitchers;
    if (rotation.empty()) return;
    const int slot =
        SeasonSimulationStore::RotationIndexForTeam(FreshLobbyRuntime::SelectedTeamId()) %
        Count(rotation);
    const PlayerRef scheduled = FreshLobbyRuntime::PlayerById(rotation[slot]);
    if (scheduled && scheduled->IsPitcher() && IsFit(scheduled)) return;

    const auto firstTeam = Filter(FreshLobbyRuntime::GetPlayers(), [](const PlayerRef& player) {
        return IsFirstTeamPlayer(player) && IsFit(player);
    });
    const RefList<PlayerData> fit = BestFirst(firstTeam, true);
    if (fit.empty()) return;
    const PlayerRef* outside =
        FindWhere(fit, [&](const PlayerRef& pitcher) { return !Contains(rotation, pitcher->id); });
    FreshLobbyRuntime::AssignStarterPitcher(outside ? (*outside)->id : fit.front()->id, slot);
}

/// Whether no choice of the club's own players could make a lineup today: fewer fit batters than
/// the nine, or not one fit pitcher. No free agent can be signed while games are played, and a
/// traded player may not play on the day he arrives.
bool IsShortOfFitPlayers() {
    const auto fit = Filter(FreshLobbyRuntime::GetPlayers(), IsFit);
    const int pitchers = CountIf(fit, [](const PlayerRef& player) { return player->IsPitcher(); });
    return Count(fit) - pitchers < kLineupSlots || pitchers == 0;
}

/// Stays away from today's game, as a manager who cannot field a side may, so that his head
/// coach sends out whoever he has. He is back the next morning.
void LeaveTodaysGameToTheHeadCoach() {
    FreshLobbyRuntime::RunVacationInstant(
        {.target = SeasonSimulationStore::Today().AddDays(1), .untilNextUserGame = true});
}

void PlayOwnGame(Games games) {
    if (games == Games::Watched) {
        PlayTodaysGameWithoutScreen();
    } else {
        SeasonSimulationStore::ClearPendingLivePostseasonGame();
        FreshLobbyRuntime::SimulateTodaysGames();
    }
}

/// Every tenth game day he picks his first team and takes his head coach's lineup and rotation.
bool IsReviewDay(DateTime gameDay) {
    return SeasonSimulationStore::GameIndexForDate(gameDay) % kGamesBetweenReviews == 0;
}

/// And he notes how strong the computer clubs' first teams are, to measure his own against in the
/// winter.
void ReviewTheFirstTeam(DateTime gameDay) {
    PickTheFirstTeam();
    FollowTheHeadCoach(false);
    FillTheGamesRotationSlot();
    lastReview = {GameSaveService::Career().activeCareerId, gameDay};
    leagueStandard = {GameSaveService::Career().activeCareerId, ComputerClubsRating()};
}

bool WasReviewedFor(DateTime gameDay) {
    return lastReview.gameDay == gameDay &&
           lastReview.careerId == GameSaveService::Career().activeCareerId;
}

/// On a game day whose lineup cannot be sent out, mostly for a player hurt since it was set, he
/// picks his first team and takes his head coach's lineup again, but keeps his rotation, whose
/// turn the staff have already named, and fills only a turn that cannot be pitched.
void MendTodaysSide() {
    PickTheFirstTeam();
    FollowTheHeadCoach(true);
    FillTheGamesRotationSlot();
}

/// After a game he looks ahead to the next one and, when a review falls due, makes it that
/// evening, as a manager sets his side the night before: the staff's reports on the next game,
/// written the day before it, then name who will play. He looks at them again, as the home page
/// does on his return from the game.
void ReviewForTheNextGame() {
    const std::optional<UpcomingGame> next =
        FreshLobbyRuntime::NextUnplayedGame(FreshLobbyRuntime::SelectedTeamId());
    // A new season's first review waits for its opening day, when the winter's moves are made.
    if (!next || !IsReviewDay(next->date) ||
        SeasonSimulationStore::SeasonYear(next->date) != SeasonSimulationStore::CurrentSeasonYear())
        return;
    {
        // Who is fit, and whose turn it is, as that day will find them.
        const SeasonSimulationStore::LookingAhead ahead(next->date,
                                                        FreshLobbyRuntime::SelectedTeamId(), 0);
        ReviewTheFirstTeam(next->date.Date());
    }
    FreshLobbyRuntime::QueueTomorrowsGameReports();
}

}  // namespace

float RegularsRating(const RefList<PlayerData>& players) {
    return Mean(BestOfEachKind(players, &PlayerData::GetLiveOverallRating, kRegularsOfEachKind),
                &PlayerData::GetLiveOverallRating);
}

LeaguesRating ComputerClubsRating() {
    const RefList<PlayerData> players = SeasonSimulationStore::AllActivePlayers();
    const int usersTeamId = FreshLobbyRuntime::SelectedTeamId();
    std::vector<float> regulars;
    for (int teamId = 1; teamId <= SeasonSimulationStore::LeagueTeamCount(); ++teamId) {
        if (teamId == usersTeamId) continue;
        regulars.push_back(RegularsRating(
            Filter(FrontOfficeDataAccess::ViewTeamPlayers(teamId),
                   [](const PlayerRef& player) { return IsFirstTeamPlayer(*player); })));
    }
    return {.firstTeams = SeasonSimulationStore::FirstTeamMeanOverall(Filter(
                players, [=](const PlayerRef& player) { return player->team_id != usersTeamId; })),
            .regulars = Mean(regulars)};
}

std::optional<LeaguesRating> ComputerClubsAsTheyPlayed() {
    const RefList<PlayerSeasonArchiveRecord>& archive =
        SeasonSimulationStore::State().playerSeasonHistory;
    const Ref<PlayerSeasonArchiveRecord> latest = MaxBy(archive, &PlayerSeasonArchiveRecord::year);
    if (!latest) return std::nullopt;
    const auto appearances = [](const Ref<PlayerSeasonArchiveRecord>& season) {
        return std::max(season->record.games, season->record.pitcherGames);
    };
    // Each club's lines of that season, in one walk over the archive.
    const int clubs = SeasonSimulationStore::LeagueTeamCount();
    std::vector<RefList<PlayerSeasonArchiveRecord>> playedFor(clubs + 1);
    for (const Ref<PlayerSeasonArchiveRecord>& season : archive) {
        if (season->year == latest->year && season->teamId > 0 && season->teamId <= clubs)
            playedFor[season->teamId].push_back(season);
    }
    RefList<PlayerData> firstTeamers;
    std::vector<float> regulars;
    for (int teamId = 1; teamId <= clubs; ++teamId) {
        if (teamId == FreshLobbyRuntime::SelectedTeamId()) continue;
        RefList<PlayerData> club;
        for (const auto& season : Take(SortedByDescending(playedFor[teamId], appearances),
                                       SeasonSimulationStore::kFirstTeamTargetSize)) {
            if (const PlayerRef player = SeasonSimulationStore::FindPlayerById(season->playerId))
                club.push_back(player);
        }
        if (club.empty()) continue;
        firstTeamers.insert(firstTeamers.end(), club.begin(), club.end());
        regulars.push_back(RegularsRating(club));
    }
    if (regulars.empty()) return std::nullopt;
    return LeaguesRating{.firstTeams = Mean(firstTeamers, &PlayerData::GetLiveOverallRating),
                         .regulars = Mean(regulars)};
}

void ClearTheDesk() {
    DeclineWhatWaits();
    if (SeasonSimulationStore::HasDraftDecisionBlockingAdvance()) {
        SeasonSimulationStore::DelegateDraftToCoaches(FreshLobbyRuntime::SelectedTeamId());
        RenewWhomHeKeeps(SeasonSimulationStore::CurrentSeasonYear());
    }
    if (FreshLobbyRuntime::IsFaMarketOpen(SeasonSimulationStore::Today())) SignFreeAgents();
    BuyRegulars();
    KeepTheCoachingStaff();
    SendDownTheBenchedWhoComplain();
    // As the computer clubs do every day, he fills a place left open and sends down a surplus.
    SeasonSimulationStore::KeepFirstTeamShape(FreshLobbyRuntime::SelectedTeamId());

    if (!FreshLobbyRuntime::HasPendingSelectedTeamGameToday()) return;
    const DateTime today = SeasonSimulationStore::Today().Date();
    const bool timeToReview = IsReviewDay(today) && !WasReviewedFor(today);
    if (timeToReview) {
        ReviewTheFirstTeam(today);
    } else if (!FreshLobbyRuntime::CurrentUserLineupBlockMessage().empty()) {
        MendTodaysSide();
    }
}

Result<> PlayUntil(DateTime date, Games games, const std::function<void()>& afterPress) {
    int pressesToday = 0;
    while (SeasonSimulationStore::CurrentDate() < date) {
        const DateTime today = SeasonSimulationStore::Today();
        ClearTheDesk();
        // Asking for the draft may have moved the calendar on to its day: the game ends a frame
        // there, before the next press.
        if (afterPress && SeasonSimulationStore::Today() != today) afterPress();
        AdvanceOutcome outcome;
        if (FreshLobbyRuntime::HasPendingSelectedTeamGameToday() &&
            !FreshLobbyRuntime::CurrentUserLineupBlockMessage().empty() && IsShortOfFitPlayers()) {
            LeaveTodaysGameToTheHeadCoach();
        } else {
            outcome = FreshLobbyRuntime::ExecuteScheduledGame();
            if (outcome.opensMatch) {
                PlayOwnGame(games);
                ReviewForTheNextGame();
            }
        }
        if (afterPress) afterPress();

        pressesToday = SeasonSimulationStore::Today() == today ? pressesToday + 1 : 0;
        if (pressesToday > kMostPressesInADay) {
            return Failure{
                fmt::format("stuck on {}: {}", today.Format("yyyy-MM-dd"),
                            outcome.opensMatch ? "the game is never recorded" : outcome.notice)};
        }
    }
    return {};
}

}  // namespace PlainManager
