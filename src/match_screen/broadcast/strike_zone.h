#pragma once

#include <array>

#include "engine/outcome/outcome_records.h"
#include "ui/node.h"

namespace broadcast {

/// Where the last pitch crossed the plate, and how fast.
class StrikeZone {
public:
    explicit StrikeZone(ui::Node panel);

    void ShowInfo(const PitchDecision& pitch) const;
    void ShowLocation(const PitchDecision& pitch) const;

private:
    ui::Node info_;
    std::array<ui::Node, 9> cells_;  ///< Row by row from the top.
    ui::Node marker_;
};

}  // namespace broadcast
