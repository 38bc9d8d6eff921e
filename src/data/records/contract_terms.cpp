/*
 * Works out what a contract pays, each salary derived from the base and a yearly compounded raise.
 */
#include "data/records/contract_terms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/numbers.h"

ContractTerms ContractTerms::FromLegacy(int salaryMillion, int years) {
    return {.baseSalaryMillion = std::max(0, salaryMillion),
            .contractYears = std::max(0, years),
            .guaranteed = true};
}

int ContractTerms::AnnualSalary(int yearIndex) const {
    const double yearlyFactor = 1.0 + annualRaisePercent / 100.0;
    // Base 100 with a 10 percent raise gives 100, 110, 121; a negative index counts as 0.
    return RoundToInt(baseSalaryMillion * std::pow(yearlyFactor, std::max(0, yearIndex)));
}

int ContractTerms::TotalGuaranteedMillion() const {
    // Without a guarantee just the first year counts.
    const int paidYears = guaranteed ? contractYears : std::min(contractYears, 1);
    std::int64_t total = std::max(0, signingBonusMillion);
    for (int year = 0; year < paidYears; ++year) {
        total += std::max(0, AnnualSalary(year));
    }
    return SaturateToInt(total);
}
