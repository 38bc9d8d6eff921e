/*
 * Books the income and cost of a home game for the host club. The crowd is estimated first, since
 * gate and merchandise both depend on it, while the running cost depends on the stadium alone. The
 * result goes to the record's counters, its cash and one ledger row, whose game key stops the same
 * game from being booked again.
 */
#include "career/finance/home_game_finance.h"

#include <algorithm>
#include <string>

#include "career/finance/club_finance.h"
#include "career/finance/club_profile.h"
#include "career/finance/ledger.h"
#include "core/numbers.h"
#include "season/calendar/season_calendar.h"
#include "season/clock.h"
#include "season/competition/game_results.h"
#include "season/competition/team_records.h"

namespace SeasonSimulationStore {
namespace {

constexpr float kWonPerMillion = 1'000'000.0f;

/// Fans count a draw as a game not won.
float ShareOfGamesWon(int teamId) {
    const int games = TeamGames(teamId);
    // Half is the neutral point of `Attendance`, so a club yet to play gets neither a gain nor a
    // loss from form.
    if (games <= 0) return 0.5f;
    return static_cast<float>(GetTeamRecord(teamId)->wins) / static_cast<float>(games);
}

int Attendance(int homeTeamId, int awayTeamId, bool postseason) {
    const float occasion = postseason ? 0.12f : 0.0f;
    const float form = (ShareOfGamesWon(homeTeamId) - 0.5f) * 0.28f;
    const float visitors = (TeamAttendanceFactor(awayTeamId) - 0.75f) * 0.16f;
    // Club 10 with 40% of its games won, hosting club 2, fills 0.65 - 0.028 + 0.0304 = 0.6524 of
    // 16,000 seats: 10,438 people.
    const float fill =
        Clamp(TeamAttendanceFactor(homeTeamId) + occasion + form + visitors, 0.48f, 0.995f);
    return RoundToInt(fill * static_cast<float>(TeamStadiumCapacity(homeTeamId)));
}

int GateMillion(int attendance) {
    constexpr float kTicketPrice = 16715.0f;
    constexpr float kClubShare = 0.82f;
    // A crowd of 20,000 brings 274 million after the club's share.
    const float takings = static_cast<float>(attendance) * kTicketPrice * kClubShare;
    return std::max(1, RoundToInt(takings / kWonPerMillion));
}

int MerchandiseMillion(int teamId, int attendance) {
    const float spentPerHead = TeamAttendanceFactor(teamId) * 1800.0f + 4200.0f;
    return RoundToInt(spentPerHead * static_cast<float>(attendance) / kWonPerMillion);
}

int GameDayCostMillion(int teamId) {
    // Grows with the seats, not the crowd: 16,000 seats cost 29 + 105 = 134 million even on a poor
    // day.
    return RoundToInt(static_cast<float>(TeamStadiumCapacity(teamId)) / 1000.0f * 1.8f) + 105;
}

}  // namespace

void RecordHomeGameFinance(int homeTeamId, int awayTeamId) {
    // Rolls the record into this year before the counters below are raised; done later, the roll
    // would empty them.
    const Ref<TeamFinanceRecord> finance = TeamSeasonFinance(homeTeamId);
    if (!finance) return;
    const DateTime today = Today();
    const bool postseason = today > RegularSeasonEndDate(SeasonYear(today)).Date();
    const std::string_view category =
        postseason ? ledger_category::kPostseasonGame : ledger_category::kHomeGame;
    const std::string gameKey = GameKey(TodayKey(), homeTeamId, awayTeamId);
    if (HasFinanceLedger(homeTeamId, today.Year(), category, gameKey)) return;

    const int attendance = Attendance(homeTeamId, awayTeamId, postseason);
    const int gate = GateMillion(attendance);
    const int merchandise = MerchandiseMillion(homeTeamId, attendance);
    const int cost = GameDayCostMillion(homeTeamId);
    // Can be negative, and then lowers the cash. For club 1 and 20,000 people it is 274 + 117 -
    // 148 = 243.
    const int profit = gate + merchandise - cost;

    finance->gateRevenueMillion += gate;
    finance->merchandiseRevenueMillion += merchandise;
    finance->operatingExpenseMillion += cost;
    finance->cashMillion += profit;
    ++finance->homeGamesSettled;
    RecordFinanceLedger({.teamId = homeTeamId,
                         .date = today,
                         .category = category,
                         .token = gameKey,
                         .summary = postseason ? "포스트시즌 홈경기" : "정규시즌 홈경기",
                         .cashDelta = profit,
                         .detailA = gate,
                         .detailB = merchandise,
                         .attendance = attendance});
}

}  // namespace SeasonSimulationStore
