/*
 * Defines the season shape of each round-robin league: its opening day, its rounds of pairings and
 * its dates. Rounds are built from base rounds that are repeated, crossed between two groups or
 * closed with single games, and dates come from a weekly pattern or an even spread. The two lists
 * are made separately and meet only through the game index, so a change to one must keep the game
 * count in step with the other. The factory at the end gathers these rules together with the major
 * league one.
 */
#include "data/schedule/league_rules.h"

#include "data/schedule/major_league/major_league_rule.h"
#include "data/schedule/round_robin_rule.h"

namespace {

using std::chrono::April, std::chrono::December, std::chrono::July, std::chrono::June,
    std::chrono::March, std::chrono::May, std::chrono::October, std::chrono::September;
using std::chrono::days, std::chrono::last, std::chrono::weekday;
using std::chrono::Friday, std::chrono::Monday, std::chrono::Saturday, std::chrono::Sunday,
    std::chrono::Thursday, std::chrono::Tuesday;

bool IsNotMonday(CalendarDay day) {
    return weekday{day} != Monday;
}

// Leaves the base as it was, so a caller can still use it for closing single games.
MatchupRounds Cycles(const MatchupRounds& base, int cycles) {
    MatchupRounds rounds;
    AppendCycles(rounds, base, cycles);
    return rounds;
}

/// Closes a season with one more game between each pair of the base rounds.
void AppendSingleGames(MatchupRounds& rounds, const MatchupRounds& base) {
    for (const MatchupRound& round : base) {
        // Only the pairings are taken over; the series length of the base round is dropped.
        rounds.push_back({.length = 1, .pairs = round.pairs});
    }
}

// Ten clubs meet nine opponents each: 5 cycles of 9 three-game rounds make 135 games, and 9 single
// games bring them to 144.
class KoreanLeagueScheduleRule final : public RoundRobinLeagueScheduleRule {
public:
    KoreanLeagueScheduleRule() : RoundRobinLeagueScheduleRule("KBO", 10, 144) {}

    CalendarDay OpeningDay(int year) const override { return March / Saturday[last] / year; }

private:
    MatchupRounds BuildRounds(int) const override {
        const MatchupRounds base = CircleRounds(ClubRange(1, 10), 3);
        MatchupRounds rounds = Cycles(base, 5);
        AppendSingleGames(rounds, base);
        return rounds;
    }

    std::vector<CalendarDay> BuildDates(int year) const override {
        // The break runs from the Friday before the second Saturday of July to the Wednesday after
        // it; in 2026 that is July 10 to 15.
        const CalendarDay allStarGame = July / Saturday[2] / year;
        return WeeklyDates(OpeningDay(year), RegularSeasonGames(), IsNotMonday,
                           {{allStarGame - days{1}, allStarGame + days{4}}});
    }
};

// Two groups of six: 8 cycles of 5 three-game rounds give 120 games, 6 interleague rounds give 18
// and the single games 5, together 143.
class JapaneseLeagueScheduleRule final : public RoundRobinLeagueScheduleRule {
public:
    JapaneseLeagueScheduleRule() : RoundRobinLeagueScheduleRule("NPB", 12, 143) {}

    CalendarDay OpeningDay(int year) const override { return March / Friday[last] / year; }

private:
    static constexpr int kRoundsBeforeInterleague = 16;
    // Derived from the round count so that the dates before interleague play match the rounds
    // placed before it: 16 rounds of 3 are 48 games.
    static constexpr int kGamesBeforeInterleague = 3 * kRoundsBeforeInterleague;

    MatchupRounds BuildRounds(int) const override {
        const MatchupRounds base = ParallelCircleRounds(ClubRange(1, 6), ClubRange(7, 12), 3);
        const MatchupRounds interleague = CrossRounds(ClubRange(1, 6), ClubRange(7, 12), 3);
        MatchupRounds rounds = Cycles(base, 8);
        // Puts the cross rounds in the middle of the cycles, after three full cycles and one round
        // of the fourth.
        rounds.insert(rounds.begin() + kRoundsBeforeInterleague, interleague.begin(),
                      interleague.end());
        AppendSingleGames(rounds, base);
        return rounds;
    }

    std::vector<CalendarDay> BuildDates(int year) const override {
        const CalendarDay interleagueStart = May / 26 / year;
        const CalendarDay interleagueEnd = June / 14 / year;

        std::vector<CalendarDay> dates;
        // Stops at 48 dates or at the interleague start, whichever comes first, so the dates stay
        // ascending.
        for (CalendarDay day = OpeningDay(year);
             dates.size() < kGamesBeforeInterleague && day < interleagueStart; day += days{1}) {
            // The season opens on a Friday, so five dates are taken by the first Thursday, and 5 %
            // 4 is 1: that Thursday is free. Later ones find 10, 16, 22 and so on, always even,
            // and are played.
            const bool restingThursday = weekday{day} == Thursday && dates.size() % 4 == 1;
            if (IsNotMonday(day) && !restingThursday) {
                dates.push_back(day);
            }
        }
        for (CalendarDay day = interleagueStart; day <= interleagueEnd; day += days{1}) {
            if (IsNotMonday(day)) {
                dates.push_back(day);
            }
        }
        // Counted from the dates really collected, because the number of Mondays in the
        // interleague window varies by year. In 2026 there are 48 and 18 dates, which leaves 77.
        const int gamesLeft = RegularSeasonGames() - static_cast<int>(dates.size());
        const std::vector<CalendarDay> summer = WeeklyDates(
            June / 19 / year, gamesLeft, IsNotMonday, {{July / 27 / year, July / 30 / year}});
        dates.insert(dates.end(), summer.begin(), summer.end());
        return dates;
    }
};

// Six clubs play 8 cycles of 5 three-game rounds, 120 games in two halves of 60.
class TaiwanLeagueScheduleRule final : public RoundRobinLeagueScheduleRule {
public:
    TaiwanLeagueScheduleRule() : RoundRobinLeagueScheduleRule("CPBL", 6, 120) {}

    CalendarDay OpeningDay(int year) const override { return March / Saturday[last] / year; }

private:
    MatchupRounds BuildRounds(int) const override {
        return Cycles(CircleRounds(ClubRange(1, 6), 3), 8);
    }

    std::vector<CalendarDay> BuildDates(int year) const override {
        const auto isGameDay = [](CalendarDay day) {
            return IsNotMonday(day) && weekday{day} != Thursday;
        };
        const int half = RegularSeasonGames() / 2;
        std::vector<CalendarDay> dates = WeeklyDates(OpeningDay(year), half, isGameDay);
        // Five game days a week from a Saturday put the 60th game on a Friday. Eight days later is
        // a Saturday again, with seven days free between the halves.
        const std::vector<CalendarDay> secondHalf =
            WeeklyDates(dates.back() + days{8}, half, isGameDay);
        dates.insert(dates.end(), secondHalf.begin(), secondHalf.end());
        return dates;
    }
};

// Two groups of ten: 2 cycles of 9 three-game rounds are 54 games, the 10 cross rounds 30 and the
// three repeated ones 9, together 93.
class MexicanLeagueScheduleRule final : public RoundRobinLeagueScheduleRule {
public:
    MexicanLeagueScheduleRule() : RoundRobinLeagueScheduleRule("LMB", 20, 93) {}

    CalendarDay OpeningDay(int year) const override { return April / Thursday[3] / year; }

private:
    MatchupRounds BuildRounds(int year) const override {
        MatchupRounds rounds =
            Cycles(ParallelCircleRounds(ClubRange(1, 10), ClubRange(11, 20), 3), 2);
        const MatchupRounds cross = CrossRounds(ClubRange(1, 10), ClubRange(11, 20), 3);
        AppendCycles(rounds, cross, 1);
        // Three of the cross rounds are played twice; which ones moves on every year.
        for (int repeat = 0; repeat < 3; ++repeat) {
            // The remainder wraps around the ten cross rounds: 2026 repeats indexes 6, 7 and 8,
            // and 2029 repeats 9, 0 and 1.
            rounds.push_back(cross[(year + repeat) % cross.size()]);
        }
        return rounds;
    }

    std::vector<CalendarDay> BuildDates(int year) const override {
        return WeeklyDates(OpeningDay(year), RegularSeasonGames(), IsNotMonday);
    }
};

// Six clubs play 5 cycles of 5 two-game rounds, 50 games.
class DominicanLeagueScheduleRule final : public RoundRobinLeagueScheduleRule {
public:
    DominicanLeagueScheduleRule() : RoundRobinLeagueScheduleRule("LIDOM", 6, 50) {}

    CalendarDay OpeningDay(int year) const override {
        return October / (year == 2026 ? 16 : 15) / year;
    }

private:
    MatchupRounds BuildRounds(int) const override {
        return Cycles(CircleRounds(ClubRange(1, 6), 2), 5);
    }

    std::vector<CalendarDay> BuildDates(int year) const override {
        // Spread without regard to weekdays; in 2026 the 50 games share the 68 days from October
        // 16 to December 22.
        return SpreadDates(OpeningDay(year), December / 22 / year, RegularSeasonGames());
    }
};

// Eight clubs play 4 cycles of 7 two-game rounds, 56 games spread over 74 days.
class VenezuelanLeagueScheduleRule final : public RoundRobinLeagueScheduleRule {
public:
    VenezuelanLeagueScheduleRule() : RoundRobinLeagueScheduleRule("LVBP", 8, 56) {}

    CalendarDay OpeningDay(int year) const override { return October / 15 / year; }

private:
    MatchupRounds BuildRounds(int) const override {
        return Cycles(CircleRounds(ClubRange(1, 8), 2), 4);
    }

    std::vector<CalendarDay> BuildDates(int year) const override {
        return SpreadDates(OpeningDay(year), December / 27 / year, RegularSeasonGames());
    }
};

// Sixteen clubs play a single cycle of 15 five-game rounds, 75 games. Opening on a Tuesday and
// resting on Sunday and Monday, each round fills one week from Tuesday to Saturday.
class CubanLeagueScheduleRule final : public RoundRobinLeagueScheduleRule {
public:
    CubanLeagueScheduleRule() : RoundRobinLeagueScheduleRule("CNS", 16, 75) {}

    CalendarDay OpeningDay(int year) const override { return September / Tuesday[1] / year; }

private:
    MatchupRounds BuildRounds(int) const override { return CircleRounds(ClubRange(1, 16), 5); }

    std::vector<CalendarDay> BuildDates(int year) const override {
        return WeeklyDates(OpeningDay(year), RegularSeasonGames(), [](CalendarDay day) {
            return IsNotMonday(day) && weekday{day} != Sunday;
        });
    }
};

}  // namespace

// `LeagueScheduleService` picks a rule by league id and throws for a league that has none here.
std::vector<std::unique_ptr<ILeagueScheduleRule>> MakeLeagueScheduleRules() {
    std::vector<std::unique_ptr<ILeagueScheduleRule>> rules;
    rules.push_back(std::make_unique<KoreanLeagueScheduleRule>());
    rules.push_back(std::make_unique<MajorLeagueScheduleRule>());
    rules.push_back(std::make_unique<JapaneseLeagueScheduleRule>());
    rules.push_back(std::make_unique<TaiwanLeagueScheduleRule>());
    rules.push_back(std::make_unique<MexicanLeagueScheduleRule>());
    rules.push_back(std::make_unique<DominicanLeagueScheduleRule>());
    rules.push_back(std::make_unique<VenezuelanLeagueScheduleRule>());
    rules.push_back(std::make_unique<CubanLeagueScheduleRule>());
    return rules;
}
