#pragma once

#include <optional>
#include <string_view>

#include "core/date_time.h"
#include "ui/node.h"

namespace FreshLobbyRuntime {

/// Covers the lobby while the calendar moves: the date, the last game, messages and a fortnight.
/// It is a handle; opening one replaces an open one and empties the progress log.
class ProgressPanel {
public:
    static ProgressPanel ForAdvance() { return ProgressPanel(std::nullopt); }
    static ProgressPanel ForVacation(DateTime returnDate) { return ProgressPanel(returnDate); }
    static bool IsOpen();

    /// `status` stands on the scoreboard while there is no game to show.
    void Update(std::string_view status) const;
    void Close() const { overlay_.Destroy(); }

private:
    explicit ProgressPanel(std::optional<DateTime> returnDate);

    void RefreshMessages() const;

    std::optional<DateTime> returnDate_;  ///< Only a vacation has one.
    DateTime firstMonday_;
    ui::Node overlay_;
    ui::Node date_;
    ui::Node messages_;
    ui::Node scoreboard_;
    ui::Node calendar_;
};

}  // namespace FreshLobbyRuntime
