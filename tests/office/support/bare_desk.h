#pragma once

#include <string_view>

#include "tests/season/support/bare_season.h"

/// Empties the news, the offers, the scouting state and the user's lineup.
void ResetDesk();

/// A bare season with an empty desk.
class BareDeskTest : public BareSeasonTest {
protected:
    static constexpr int kUserClub = 1;
    static constexpr int kRivalClub = 2;

    BareDeskTest() { ResetDesk(); }
    ~BareDeskTest() override { ResetDesk(); }

    /// A player whose contract ran out before the career began.
    PlayerRef FreeAgent(std::string_view position, int rating);

    /// Sets the user's cash and payroll budget.
    static void Fund(int cashMillion, int payrollBudgetMillion = 50'000);
};
