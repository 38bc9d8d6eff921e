#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

/// Follows the user's first team through each season: how it played, how fit it stayed and how
/// training moved its ratings. A season runs from opening day to its last postseason game.
class FirstTeamReport {
public:
    /// Takes today's readings. Call it between operations; a day is read once.
    void Update();

    /// Prints a closed season's report, and forgets the season.
    void Print(int year);

private:
    /// A player and a day, which a training change or an injury is known by.
    using PlayerDay = std::pair<int, std::string>;

    struct Season {
        std::vector<int> openingIds;  ///< The first team of opening day.
        float openingOverall = 0.0f;
        float latestOverall = 0.0f;     ///< Of the same players, before the rollover ages them.
        std::vector<float> conditions;  ///< The first team's mean, one for each day.
        std::vector<float> otherConditions;  ///< Of the computer clubs' first teams.
        std::vector<float> fatigues;
        std::map<PlayerDay, int> injuries;  ///< By player and first day, the days out.
        std::set<PlayerDay> gains;
        std::set<PlayerDay> declines;
    };

    void ReadDay(Season& season);
    static void PrintFitness(const Season& season);
    static void PrintRatings(const Season& season);

    std::map<int, Season> seasons_;
    std::string lastDateKey_;
};
