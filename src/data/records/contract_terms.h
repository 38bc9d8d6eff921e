#pragma once

#include <boost/describe/class.hpp>
#include <vector>

/// The season figure or honour that a bonus clause refers to.
enum class IncentiveType {
    BattingAverage,
    HomeRuns,
    RBI,
    GamesPlayed,
    Wins,
    Saves,
    ERA,
    InningsPitched,
    GoldenGlove,
    AllStar,
    MVP,
};

/// One bonus clause of a contract.
struct ContractIncentive {
    IncentiveType type = IncentiveType::BattingAverage;
    float threshold = 0.0f;  ///< In the statistic's own unit: 0.3 for a .300 average.
    int bonusMillion = 0;

    bool operator==(const ContractIncentive&) const = default;
};
BOOST_DESCRIBE_STRUCT(ContractIncentive, (), (type, threshold, bonusMillion))

/// A player's contract, in whole millions of won.
struct ContractTerms {
    int baseSalaryMillion = 0;
    int annualRaisePercent = 0;
    int contractYears = 0;
    int signingBonusMillion = 0;
    std::vector<ContractIncentive> incentives;
    bool hasClubOption = false;
    int clubOptionSalaryMillion = 0;
    int buyoutMillion = 0;
    int optOutAfterYear = 0;
    bool guaranteed = false;

    /// Flat, guaranteed terms for a contract known only by its salary and length.
    static ContractTerms FromLegacy(int salaryMillion, int years);

    /// The salary of a contract year, counted from 0, with the raise compounded.
    int AnnualSalary(int yearIndex) const;

    /// The signing bonus plus every salary that the club cannot walk away from.
    int TotalGuaranteedMillion() const;

    bool operator==(const ContractTerms&) const = default;
};
BOOST_DESCRIBE_STRUCT(ContractTerms, (),
                      (baseSalaryMillion, annualRaisePercent, contractYears, signingBonusMillion,
                       incentives, hasClubOption, clubOptionSalaryMillion, buyoutMillion,
                       optOutAfterYear, guaranteed))
