/*
 * Holds the nodes of the top bar and writes new values into them when told. Score, inning, count
 * and outs come in with each call and have no field here, so a caller hands over the full current
 * value, not a change.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/outcome/outcome_records.h"
#include "ui/node.h"

namespace broadcast {

/// The top bar: score, inning, count, bases and the last pitch.
class Scorebug {
public:
    explicit Scorebug(ui::Node bar);

    void SetClubs(int homeTeamId, int awayTeamId, int userTeamId);
    void ShowScore(std::string_view homeName, int homeScore, std::string_view awayName,
                   int awayScore) const;
    void ShowInning(int inning, bool top) const;
    void ShowCount(int balls, int strikes) const;
    void ShowOuts(int outs) const;
    void ShowBases(std::array<bool, 3> occupied) const;
    void ShowPitch(const PitchDecision& pitch) const;

private:
    struct Club {
        ui::Node strip;
        ui::Node name;
        ui::Node score;
        // False until set, so neither club starts out as the user's.
        bool mine = false;

        void Show(std::string_view teamName, int runs) const;
    };

    void BuildClubs(ui::Node bar);
    void BuildCount(ui::Node bar);
    void BuildBases(ui::Node bar);

    Club home_;
    Club away_;
    ui::Node inning_;
    ui::Node inningIndicator_;
    std::vector<ui::Node> ballDots_;
    std::vector<ui::Node> strikeDots_;
    std::vector<ui::Node> outDots_;
    std::array<ui::Node, 3> bases_;
    ui::Node pitchType_;
    ui::Node pitchSpeed_;
};

}  // namespace broadcast
