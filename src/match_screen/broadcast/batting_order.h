#pragma once

#include <array>
#include <string_view>

#include "match/live/match_display.h"
#include "ui/node.h"

namespace broadcast {

/// The batting club's nine with their averages, today's game included.
class BattingOrder {
public:
    explicit BattingOrder(ui::Node panel);

    void Show(std::string_view teamName, const RefList<PlayerData>& lineup, int battingIndex,
              const LiveBattingLines& lines) const;

private:
    struct Row {
        ui::Node name;
        ui::Node position;
        ui::Node average;
    };

    ui::Node title_;
    std::array<Row, 9> rows_;
};

}  // namespace broadcast
