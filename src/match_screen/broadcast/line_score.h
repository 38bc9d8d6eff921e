#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/node.h"

namespace broadcast {

/// Runs by inning, and each club's totals. Past its eleventh inning a game shows its last eleven.
class LineScore {
public:
    explicit LineScore(ui::Node area);

    void ShowNames(std::string_view homeName, std::string_view awayName) const;
    void ShowRuns(int inning, bool home, int runsOfHalf, int total);
    void AddHit(bool home) { clubs_[home].hits.Add(); }
    void AddError(bool home) { clubs_[home].errors.Add(); }
    void AddWalk(bool home) { clubs_[home].walks.Add(); }

private:
    static constexpr int kInningColumns = 11;

    struct Tally {
        ui::Node text;
        int count = 0;

        void Add();
    };

    struct ClubRow {
        ui::Node name;
        std::array<ui::Node, kInningColumns> innings;
        std::vector<std::string> runsByInning;  ///< Every half played so far, shown or not.
        ui::Node runs;
        Tally hits;
        Tally errors;
        Tally walks;
    };

    static ClubRow BuildClubRow(ui::Node row, bool home);
    void BuildHeader(ui::Node row);
    void ShowColumns() const;

    std::array<ui::Node, kInningColumns> headers_;
    std::array<ClubRow, 2> clubs_;  ///< The visitors, then the home club.
    int firstInning_ = 1;           ///< The inning of the first column.
};

}  // namespace broadcast
