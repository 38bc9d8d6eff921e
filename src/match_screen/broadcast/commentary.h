#pragma once

#include <string_view>

#include "match/live/match_display.h"
#include "ui/node.h"

namespace broadcast {

/// What is said over the field: a line along its lower edge, and the umpire's call in its middle.
class Commentary {
public:
    explicit Commentary(ui::Node root);

    void ShowLine(std::string_view text) const { line_.Text(text); }
    void ShowCall(FieldCall call);
    /// A call fades by the wall clock, so that it can be read at any speed.
    void Update(float realSeconds);

private:
    ui::Node line_;
    ui::Node banner_;
    float callSecondsLeft_ = 0.0f;
};

}  // namespace broadcast
