#pragma once

#include <array>
#include <map>

#include "match/field/field_view.h"
#include "ui/node.h"

namespace broadcast {

/// The players and the ball on the picture of the ballpark, whatever its size.
class FieldMarkers {
public:
    explicit FieldMarkers(ui::Node background);

    void Show(const FieldView& view);

private:
    /// A dot with what it was drawn for: it is only moved until one of these changes.
    struct Marker {
        ui::Node dot;
        int playerId = 0;
        bool homeClub = false;
        bool showsSpeed = false;

        bool Shows(const PlayerRef& player, const MarkerStyle& style, bool speed) const;
    };

    void ShowFielders(const FieldView& view);
    void ShowRunners(const FieldView& view);
    void ShowBall(const std::optional<BallMarker>& ball) const;
    void KeepBadgesApart(const FieldView& view) const;
    void KeepNamePlatesApart(const FieldView& view) const;

    ui::Node fielderLayer_;
    ui::Node runnerLayer_;
    std::array<Marker, kDefensiveKeys.size()> fielders_;
    std::map<int, Marker> runners_;
    ui::Node staminaFill_;
    ui::Node ballShadow_;
    ui::Node ballSphere_;
};

}  // namespace broadcast
