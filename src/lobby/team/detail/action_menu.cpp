/*
 * Adds the proposal button to a player's detail card, along with the dropdown behind it and the
 * handling of the chosen action. A click on the button works out the options afresh, a click on an
 * option goes to HandleProposalAction, and the result is shown as a notice, a new panel or a
 * rebuilt player page.
 */
#include <string>
#include <utility>
#include <vector>

#include "data/localization.h"
#include "lobby/front_office/offer_panel.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/popups.h"
#include "lobby/team/detail/detail_cards.h"
#include "lobby/team/team_pages.h"
#include "office/offers/deals/roster_moves.h"
#include "office/offers/market/market_windows.h"
#include "office/squad/player_actions.h"

namespace FreshLobbyRuntime {
namespace {

constexpr float kMenuWidth = 240.0f;

/// Building a page closes the notice, so the page comes first.
void ShowOutcome(const PlayerRef& player, const Notice& notice) {
    // A refused action leaves the page as it is and only shows the reason. An accepted one
    // rebuilds the page, and an empty text means no notice.
    if (!notice.refused) ShowPlayerDetail(player);
    if (!notice.text.empty()) ShowNotice(notice.text);
}

void ConfirmRelease(const PlayerRef& player) {
    ShowConfirmation(
        player->name + T(" 선수를 방출하시겠습니까?\n방출 즉시 FA 선수가 되며 되돌릴 수 없습니다."),
        [player] { ShowOutcome(player, ReleasePlayerToFreeAgency(player)); });
}

void HandleProposalAction(const PlayerRef& player, PlayerAction action) {
    // Locked options can still be clicked in the menu; this is where the click ends, with the
    // reason as a notice and before any action is taken.
    if (const std::string lock = ProposalLockMessage(player, ProposalLabel(action)); !lock.empty())
        return ShowNotice(lock);
    switch (action) {
        case PlayerAction::SendDown:
            SendToSecondTeam(*player);
            return ShowPlayerDetail(player);
        case PlayerAction::CallUp:
            return ShowOutcome(player, CallUpToFirstTeam(*player));
        case PlayerAction::Watch:
            return ShowNotice(SetPlayerWatched(*player, true).text);
        case PlayerAction::Unwatch:
            return ShowNotice(SetPlayerWatched(*player, false).text);
        case PlayerAction::Scout:
            return ShowNotice(OrderScouting(*player).text);
        case PlayerAction::Compare:
            return OpenPlayerCompareModal(player);
        case PlayerAction::Release:
            return ConfirmRelease(player);
        case PlayerAction::Renew:
        case PlayerAction::Sign:
        case PlayerAction::Trade:
            return OpenTransferOfferPanel(player);
    }
}

void OpenProposalDropdown(ui::Node button, const PlayerRef& player) {
    std::vector<DropdownOption> options;
    for (const PlayerAction action : ProposalOptions(*player)) {
        std::string label = ProposalLabel(action);
        // The check needs the plain label, so it has to come before the label is coloured and
        // extended.
        if (!CanOpenProposalOption(player, label))
            label = Colored(label + T("  잠김"), palette::kMuted);
        options.push_back({label, [player, action] { HandleProposalAction(player, action); }});
    }
    OpenDropdownList("ProposalDropdown", button, std::move(options), "ProposalOption", kMenuWidth);
}

}  // namespace

void BuildProposalMenu(ui::Node card, const PlayerRef& player) {
    const ui::Node button =
        ActionButton(card, "ProposalMenu", "제안", {}, Color::Bytes(38, 95, 68, 235), palette::kInk)
            .Anchor(0.83f, 0.915f, 0.975f, 0.975f);
    // Set after the button exists, because the handler needs the button itself to place the
    // dropdown.
    button.OnClick([button, player] { OpenProposalDropdown(button, player); });
}

}  // namespace FreshLobbyRuntime
