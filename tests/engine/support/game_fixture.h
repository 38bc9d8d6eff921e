#pragma once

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

    Squad home;
    Squad away;

private:
    Squad SignSquad(int teamId);
};
