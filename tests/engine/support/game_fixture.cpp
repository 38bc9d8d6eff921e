/*
 * Signs two squads of players rated 70 for a test, and clears the user's lineup, which outlives
 * the fixture, before and after it.
 */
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

std::unordered_map<int, std::string> TwoClubsTest::SwapHostsMiddleInfield() {
    UserLineupState& lineup = FreshLobbyRuntime::UserLineup() = {};
    std::unordered_map<int, std::string> places;
    for (const PlayerRef& batter : home.batters) {
        const std::string_view own = batter->position;
        const std::string_view place = own == Positions::kSecondBase  ? Positions::kShortstop
                                       : own == Positions::kShortstop ? Positions::kSecondBase
                                                                      : own;
        lineup.battingOrder.push_back(batter->id);
        // The lineup maps place to player, while the result maps player to place. The second
        // baseman is entered under shortstop and the other way round; the rest keep their own.
        lineup.batterPositions[std::string(place)] = batter->id;
        places[batter->id] = place;
    }
    return places;
}

TwoClubsTest::Squad TwoClubsTest::SignSquad(int teamId) {
    const auto sign = [&](std::string_view position) { return Sign(teamId, position, 70); };
    // Initialisers run in the order written, so the closer is signed last and stands at the back
    // of the relievers.
    return {
        .batters = Map(Positions::kLineup, sign),
        .starter = sign(Positions::kStarter),
        .relievers = {sign(Positions::kReliever), sign(Positions::kReliever),
                      sign(Positions::kCloser)},
    };
}
