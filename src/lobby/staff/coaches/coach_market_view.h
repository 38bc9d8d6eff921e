#pragma once

#include <string>

#include "lobby/shell/page_state.h"
#include "office/coaches/coach_hiring.h"

namespace FreshLobbyRuntime {

/// What the market, the offer page and an employed coach's page remember.
struct CoachMarketView {
    std::string selectedCoachMarketRole;
    int selectedCoachMarketStaffId = 0;
    CoachOfferTerms terms;
    std::string coachMarketFeedback;  ///< The result of the last action.
};

inline CoachMarketView& CoachMarket() {
    return PageState<CoachMarketView>();
}

/// Starts an offer to a free coach from his opening terms.
void OpenCoachOffer(int staffId);
/// Shows the coaches page instead when he does not work for the user's club.
void ShowEmployedCoachDetail(int staffId);

}  // namespace FreshLobbyRuntime
