/*
 * Runs an unattended KBO career to 1 March 2027 and checks that newcomers wear squad numbers and
 * that no club has a number twice. The counting helper reads the live rosters, so the same check
 * serves after the long run and again after a number is taken away by hand. The fixture's
 * destructor ends the career, because season, league and lineup state is shared and would carry
 * over into other tests.
 */
#include <gtest/gtest.h>

#include <bitset>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/records/roster_levels.h"
#include "data/squad_numbers.h"
#include "season/league.h"
#include "season/season_state.h"
#include "tests/career/support/career_autoplay.h"

namespace Store = SeasonSimulationStore;

namespace {

class SquadNumbersInACareer : public testing::Test {
protected:
    ~SquadNumbersInACareer() override { EndUnattendedCareer(); }
};

/// The players of the league's clubs, but those away on military service, who have no number or
/// wear one that a club mate wears too.
int UnnumberedOrDoubled() {
    int faults = 0;
    for (int teamId = 1; teamId <= Store::LeagueTeamCount(); ++teamId) {
        std::bitset<kHighestSquadNumber + 1> worn;
        for (const PlayerRef& player : FrontOfficeDataAccess::GetTeamPlayers(teamId)) {
            if (IsInMilitaryService(*player)) continue;
            // The sign is tested first, as a negative number would become a huge index, for which
            // test() throws. Numbers 5, 5 and 0 give two faults: the second 5 and the 0.
            const bool fault = player->number <= 0 || worn.test(player->number);
            faults += fault ? 1 : 0;
            if (!fault) worn.set(player->number);
        }
    }
    return faults;
}

TEST_F(SquadNumbersInACareer, DraftedAndSignedPlayersWearNumbers) {
    StartUnattendedCareer("KBO");
    PlayUntil(DateTime(2027, 3, 1));
    const SeasonState& state = Store::State();

    int picks = 0;
    for (const auto& pick : state.draftPicks) {
        const PlayerRef player = FrontOfficeDataAccess::GetPlayer(pick->playerId);
        // A pick may have left his club since, so only those still there are checked. They are
        // counted, or the loop could pass with nobody in it.
        if (!player || player->team_id != pick->teamId) continue;
        ++picks;
        EXPECT_GT(player->number, 0) << player->name;
    }
    int signings = 0;
    for (const auto& offer : state.frontOfficeOffers) {
        if (offer->kind != offer_kind::kFaAiSigning) continue;
        const PlayerRef player = FrontOfficeDataAccess::GetPlayer(offer->targetPlayerId);
        if (!player || player->team_id != offer->toTeamId) continue;
        ++signings;
        EXPECT_GT(player->number, 0) << player->name;
    }
    EXPECT_GT(picks, 0);
    EXPECT_GT(signings, 0);
    EXPECT_EQ(UnnumberedOrDoubled(), 0);

    // A career stored while its newcomers went without has them numbered on its next day, the
    // user's club included.
    const PlayerRef regular =
        FirstWhere(FrontOfficeDataAccess::GetTeamPlayers(FrontOfficeDataAccess::SelectedTeamId()),
                   [](const PlayerRef& player) { return IsFirstTeamPlayer(player); });
    // The reference points at the live roster record, so the next day's processing meets this
    // zero.
    regular->number = 0;
    PlayDay();
    EXPECT_GT(regular->number, 0);
    EXPECT_EQ(UnnumberedOrDoubled(), 0);
}

}  // namespace
