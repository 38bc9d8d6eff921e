#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

struct GameResultRecord;

/// Follows the user's first team through each season: how it played, how fit it stayed and how
/// training moved its ratings; and the league's box scores: who played for each club and where. A
/// season runs from opening day to its last postseason game.
class FirstTeamReport {
public:
    /// Takes today's readings. Call it between operations; a day is read once.
    void Update();

    /// Prints a closed season's report, and forgets the season.
    void Print(int year);

private:
    /// A player and a day, which a training change or an injury is known by.
    using PlayerDay = std::pair<int, std::string>;

    /// What the box scores of a season show of the clubs' nines, both sides of every game.
    struct Boxes {
        int games = 0;
        int substituteLines = 0;
        int startingNinesShort = 0;  ///< Fewer than nine lines that did not enter as a substitute.
        int startingNinesOff = 0;    ///< Nine or more that do not take each place once.
        int substitutesWithoutPlace = 0;
        int changesOfPlace = 0;  ///< Lines of a player who moved to another place.
        int gamesRead = 0;       ///< Games of a day whose first teams were taken before it.
        int linesRead = 0;
        int startersOutside = 0;       ///< Not on the club's first team that day.
        int startersOutsideShort = 0;  ///< The same, for a first team short of nine who could play.
        /// The same at the user's club, whose headless manager sends players up and down in the
        /// evening as well as before his game, which his morning's first team does not see.
        int startersOutsideAtUsersClub = 0;
        int substitutesOutside = 0;
    };

    /// The clubs' first teams before the day's games.
    struct FirstTeams {
        std::string dateKey;
        std::unordered_set<int> playerIds;
        std::map<int, int> fitBatters;  ///< By club: its first-team batters who could play.
    };

    /// The user's first team halfway through the regular season: its shape, as the computer clubs'
    /// are kept, and its strength against theirs.
    struct MidSeason {
        std::string dateKey;
        int players = 0;
        int pitchers = 0;
        std::array<int, 6> kinds{};  ///< By place kind: catchers to closers.
        std::uint8_t uncovered = 0;  ///< The fielding positions that nobody on it fields.
        float overall = 0.0f;        ///< The live rating, of its players and of the computer's.
        float computersOverall = 0.0f;
        float regulars = 0.0f;  ///< The same of the regulars, who play most games.
        float computersRegulars = 0.0f;
        float weakestComputerClub = 0.0f;
        float strongestComputerClub = 0.0f;
    };

    struct Season {
        Boxes boxes;
        std::optional<MidSeason> midSeason;
        std::vector<int> openingIds;  ///< The first team of opening day.
        float openingOverall = 0.0f;
        float latestOverall = 0.0f;  ///< Of the same players, before the rollover ages them.
        /// The club's money, in millions: its lowest cash of the season, and as it ends.
        std::optional<int> lowestCash;
        int cash = 0;
        int payroll = 0;
        int payrollBudget = 0;
        int staffPayroll = 0;
        int computersStaffPayroll = 0;       ///< The mean of the computer clubs'.
        std::vector<float> conditions;       ///< The first team's mean, one for each day.
        std::vector<float> otherConditions;  ///< Of the computer clubs' first teams.
        std::vector<float> fatigues;
        std::map<PlayerDay, int> injuries;  ///< By player and first day, the days out.
        std::set<PlayerDay> gains;
        std::set<PlayerDay> declines;
    };

    void ReadDay(Season& season);
    /// Reads the games recorded since the last call, and before a day's games its first teams.
    void ReadGames(int year);
    void ReadGame(Boxes& boxes, const GameResultRecord& game) const;
    static void PrintBoxes(const Boxes& boxes);
    static void PrintFitness(const Season& season);
    static void PrintRatings(const Season& season);
    static void PrintMoney(const Season& season);
    static MidSeason ReadMidSeason();
    static void PrintMidSeason(const MidSeason& reading);

    std::map<int, Season> seasons_;
    std::string lastDateKey_;
    FirstTeams firstTeams_;
    std::size_t resultsRead_ = 0;
};
