#include "tests/engine/support/game_fixture.h"

#include <string_view>

#include "core/lists.h"
#include "data/records/positions.h"
#include "engine/lineup/lineup_state.h"

TwoClubsTest::TwoClubsTest() {
    FreshLobbyRuntime::ResetLineupState();
    home = SignSquad(kHome);
    away = SignSquad(kAway);
}

TwoClubsTest::~TwoClubsTest() {
    FreshLobbyRuntime::ResetLineupState();
}

TwoClubsTest::Squad TwoClubsTest::SignSquad(int teamId) {
    const auto sign = [&](std::string_view position) { return Sign(teamId, position, 70); };
    return {
        .batters = Map(Positions::kLineup, sign),
        .starter = sign(Positions::kStarter),
        .relievers = {sign(Positions::kReliever), sign(Positions::kReliever),
                      sign(Positions::kCloser)},
    };
}
