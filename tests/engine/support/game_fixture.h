#pragma once

#include <string>
#include <unordered_map>

#include "core/ref.h"
#include "data/records/player_data.h"
#include "tests/season/support/bare_season.h"

/// Two clubs of equal players in an otherwise empty league. The hosts are the user's club.
class TwoClubsTest : public BareSeasonTest {
protected:
    static constexpr int kHome = 1;
    static constexpr int kAway = 2;

    /// Everybody signed for one club.
    struct Squad {
        RefList<PlayerData> batters;  ///< One for each position, in scorecard order.
        PlayerRef starter;
        RefList<PlayerData> relievers;  ///< Two middle men, then the closer.
    };

    TwoClubsTest();
    ~TwoClubsTest() override;

    /// Sends the hosts out as the user's lineup in scorecard order, but with their second baseman
    /// at shortstop and their shortstop at second. Gives each batter's place in it.
    std::unordered_map<int, std::string> SwapHostsMiddleInfield();

    Squad home;
    Squad away;

private:
    Squad SignSquad(int teamId);
};
