#pragma once

#include <array>
#include <string_view>

#include "ui/node.h"

namespace broadcast {

/// Runs by inning, and each club's totals. A twelfth inning shows in the totals only.
class LineScore {
public:
    explicit LineScore(ui::Node area);

    void ShowNames(std::string_view homeName, std::string_view awayName) const;
    void ShowRuns(int inning, bool home, int runsOfHalf, int total) const;
    void AddHit(bool home) { clubs_[home].hits.Add(); }
    void AddError(bool home) { clubs_[home].errors.Add(); }
    void AddWalk(bool home) { clubs_[home].walks.Add(); }

private:
    struct Tally {
        ui::Node text;
        int count = 0;

        void Add();
    };

    struct ClubRow {
        ui::Node name;
        std::array<ui::Node, 11> innings;
        ui::Node runs;
        Tally hits;
        Tally errors;
        Tally walks;
    };

    static ClubRow BuildClubRow(ui::Node row, bool home);

    std::array<ClubRow, 2> clubs_;  ///< The visitors, then the home club.
};

}  // namespace broadcast
