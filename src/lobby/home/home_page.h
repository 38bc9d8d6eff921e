#pragma once

/// Which of its two lists the home page's player ranking shows; kept as a `PageState`.
struct HomeRankingMode {
    bool homePlayerRankingPitchers = false;
};

namespace FreshLobbyRuntime {

/// Lets scouts and coaches catch up, then shows schedule, news, rankings and today's games.
void ShowHome();

}  // namespace FreshLobbyRuntime
