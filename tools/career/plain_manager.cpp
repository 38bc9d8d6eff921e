#include "tools/career/plain_manager.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "career/coaches/coach_market.h"
#include "career/coaches/coach_market_books.h"
#include "career/coaches/coach_market_day.h"
#include "career/draft/draft_day.h"
#include "career/draft/draft_picks.h"
#include "career/market/free_agency.h"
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
#include "office/offers/editor/offer_editor.h"
#include "office/offers/editor/offer_submission.h"
#include "office/offers/market/market_status.h"
#include "office/offers/market/market_windows.h"
#include "office/offers/offer_inbox.h"
#include "save/active_career.h"
#include "season/calendar/looking_ahead.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/postseason.h"
#include "season/health/availability.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/player_lookups.h"

namespace PlainManager {
namespace {

/// Of pitchers, and of batters.
constexpr int kWantedOnEachSide = 20;
constexpr int kFirstTeamOnEachSide = FreshLobbyRuntime::kFirstTeamEntryLimit / 2;
constexpr int kGamesBetweenReviews = 10;
constexpr int kMostPressesInADay = 12;

/// The game day that the first team was last reviewed for, and in which career.
struct LastReview {
    std::string careerId;
    DateTime gameDay;
};
LastReview lastReview;

bool IsFit(const PlayerRef& player) {
    return !SeasonSimulationStore::IsPlayerLockedForCurrentGame(player->id);
}

RefList<PlayerData> BestFirst(const RefList<PlayerData>& players, bool pitchers) {
    const auto side =
        Filter(players, [=](const PlayerRef& player) { return player->IsPitcher() == pitchers; });
    return SortedByDescending(side, &PlayerData::GetCurrentOverallRating);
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

/// Offers the usual terms with a little on top.
void OfferContract(const PlayerRef& player) {
    FreshLobbyRuntime::BeginOfferFor(*player);
    FreshLobbyRuntime::AdjustOfferAmount(*player, OfferField::Salary,
                                         FreshLobbyRuntime::OfferEditor().offerSalaryMillion / 10);
    std::ignore = FreshLobbyRuntime::ResolveCurrentOfferNow(player);
}

void RenewTheFirstTeam(int year) {
    for (const bool pitchers : {true, false}) {
        for (const PlayerRef& player :
             Take(BestFirst(FreshLobbyRuntime::GetPlayers(), pitchers), kFirstTeamOnEachSide)) {
            if (SeasonSimulationStore::HasContractEnded(*player, year)) OfferContract(player);
        }
    }
}

void SignFreeAgents() {
    for (const bool pitchers : {true, false}) {
        const auto isShort = [=] {
            return Count(BestFirst(FreshLobbyRuntime::GetPlayers(), pitchers)) < kWantedOnEachSide;
        };
        if (!isShort()) continue;
        const auto market = Filter(
            FreshLobbyRuntime::GetLeaguePlayers(),
            [](const PlayerRef& player) { return FreshLobbyRuntime::IsGenuineFreeAgent(*player); });
        for (const PlayerRef& player : BestFirst(market, pitchers)) {
            if (!isShort()) break;
            OfferContract(player);
        }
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
/// coach would take them, as a few rounds of talks would find; nothing if no salary would do.
std::optional<CoachOfferTerms> TermsFor(const StaffData& coach) {
    CoachOfferTerms terms = FreshLobbyRuntime::OpeningCoachOfferTerms(coach);
    const int raise = std::max(terms.coachOfferSalaryMillion / 10, kCoachSalaryRange.step);
    // The market holds an offer to its highest salary, so that is the most he may weigh.
    terms.coachOfferSalaryMillion =
        std::min(terms.coachOfferSalaryMillion, kCoachSalaryRange.highest);
    while (!WouldAccept(coach, terms)) {
        if (terms.coachOfferSalaryMillion >= kCoachSalaryRange.highest) return std::nullopt;
        terms.coachOfferSalaryMillion =
            std::min(terms.coachOfferSalaryMillion + raise, kCoachSalaryRange.highest);
    }
    return terms;
}

/// Fills the posts of his staff as a player does: he advertises a vacant one, and offers it to the
/// ablest free coach of the role whom nobody's offer waits for and whom he can satisfy, one offer
/// at a time.
void KeepTheCoachingStaff() {
    const int teamId = FreshLobbyRuntime::SelectedTeamId();
    const std::vector<CoachVacancyRecord> vacancies = SeasonSimulationStore::CoachVacancies(teamId);
    if (vacancies.empty()) return;
    const RefList<CoachContractOfferRecord> waiting = SeasonSimulationStore::PendingCoachOffers();
    for (const CoachVacancyRecord& vacancy : vacancies) {
        if (!vacancy.advertised)
            std::ignore = FreshLobbyRuntime::AdvertiseCoachVacancy(vacancy.role);
        const bool offerWaits = Any(waiting, [&](const Ref<CoachContractOfferRecord>& offer) {
            return offer->teamId == teamId && offer->role == vacancy.role;
        });
        if (offerWaits) continue;
        for (const StaffRef& coach : SeasonSimulationStore::FreeAgentCoaches(vacancy.role)) {
            const bool spokenFor = Any(waiting, [&](const Ref<CoachContractOfferRecord>& offer) {
                return offer->staffId == coach->id;
            });
            const std::optional<CoachOfferTerms> terms =
                spokenFor ? std::nullopt : TermsFor(*coach);
            if (!terms) continue;
            std::ignore = FreshLobbyRuntime::OfferCoachContract(*coach, *terms);
            break;
        }
    }
}

/// The best fit players make the first team.
void PickTheFirstTeam() {
    for (const bool pitchers : {true, false}) {
        int places = kFirstTeamOnEachSide;
        for (const PlayerRef& player : BestFirst(FreshLobbyRuntime::GetPlayers(), pitchers)) {
            if (IsFit(player) && places-- > 0) {
                player->roster_level = RosterLevels::kFirstTeam;
            } else if (IsFirstTeamPlayer(player)) {
                player->roster_level = RosterLevels::kSecondTeam;
            }
        }
    }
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
    for (const PlayerRef& batter : HeadCoachAIService::BuildGameLineup(teamId, firstTeam)) {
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
/// he would say so again every day, and his condition with it. The best fit player of his side
/// below comes up in his place, so the staff and the bench stay whole.
void SendDownTheBenchedWhoComplain() {
    const DateTime today = SeasonSimulationStore::Today();
    const UserLineupState& lineup = FreshLobbyRuntime::UserLineup();
    const auto complained = [&](const PlayerRef& player) {
        return FreshLobbyRuntime::IsArchived(
                   FreshLobbyRuntime::PlayingTimeComplaintId(player->id, today)) ||
               FreshLobbyRuntime::IsArchived(
                   FreshLobbyRuntime::PlayingTimeComplaintId(player->id, today.AddDays(-1)));
    };
    for (const PlayerRef& player : FreshLobbyRuntime::GetPlayers()) {
        if (!IsFirstTeamPlayer(player) || Contains(lineup.battingOrder, player->id) ||
            Contains(lineup.starterPitchers, player->id) || !complained(player))
            continue;
        player->roster_level = RosterLevels::kSecondTeam;
        for (const PlayerRef& other :
             BestFirst(FreshLobbyRuntime::GetPlayers(), player->IsPitcher())) {
            if (!IsFirstTeamPlayer(other) && other != player && IsFit(other) &&
                !complained(other)) {
                other->roster_level = RosterLevels::kFirstTeam;
                break;
            }
        }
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

void ReviewTheFirstTeam(DateTime gameDay) {
    PickTheFirstTeam();
    FollowTheHeadCoach(false);
    FillTheGamesRotationSlot();
    lastReview = {GameSaveService::Career().activeCareerId, gameDay};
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

void ClearTheDesk() {
    DeclineWhatWaits();
    if (SeasonSimulationStore::HasDraftDecisionBlockingAdvance()) {
        SeasonSimulationStore::DelegateDraftToCoaches(FreshLobbyRuntime::SelectedTeamId());
        RenewTheFirstTeam(SeasonSimulationStore::CurrentSeasonYear());
    }
    if (FreshLobbyRuntime::IsFaMarketOpen(SeasonSimulationStore::Today())) SignFreeAgents();
    KeepTheCoachingStaff();
    SendDownTheBenchedWhoComplain();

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
