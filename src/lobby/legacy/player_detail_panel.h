#pragma once

#include <string_view>

#include "data/records/player_data.h"
#include "ui/node.h"

namespace legacy {

/// One player's profile, contract, positions and attributes.
class PlayerDetailUIController {
public:
    explicit PlayerDetailUIController(ui::Node panel) : panel_(panel) {}

    ui::Node Panel() const { return panel_; }

    /// Shows the panel and fills it anew; does nothing without a player.
    void ShowPlayer(const PlayerRef& player) const;

    /// An unknown code is returned as it is.
    static std::string_view GetKoreanPosition(std::string_view position);
    static std::string_view GetReputationText(int reputation);

private:
    ui::Node panel_;
};

}  // namespace legacy
