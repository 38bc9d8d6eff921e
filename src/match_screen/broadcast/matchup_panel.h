#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/player_data.h"
#include "ui/node.h"

namespace broadcast {

/// The upper half of the left panel: the pitcher, and the batter with his day so far.
class MatchupPanel {
public:
    explicit MatchupPanel(ui::Node panel);

    void Show(const PlayerRef& pitcher, const PlayerRef& batter, int pitchCount,
              bool starterPitching);
    void ShowStamina(float ratio) const;
    void RecordAtBat(int batterId, bool hit);
    void RecordLabel(int batterId, std::string_view label);

private:
    struct BatterDay {
        int atBats = 0;
        int hits = 0;
        std::vector<std::string> labels;  ///< With their colour tags.
    };

    void ShowBatterDay();

    ui::Node pitcherRole_;
    ui::Node pitcherName_;
    ui::Node pitches_;
    ui::Node staminaFill_;
    ui::Node staminaPercent_;
    ui::Node batterName_;
    ui::Node average_;
    ui::Node today_;
    ui::Node results_;
    std::map<int, BatterDay> days_;
    int currentBatterId_ = -1;
};

}  // namespace broadcast
