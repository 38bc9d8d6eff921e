/*
 * Builds the menu of actions for a player and carries out those that change the squad, the watch
 * list or the scouting jobs. ProposalOptions chooses the actions and ProposalLabel words them. The
 * functions below then apply a choice and, where there is something to tell, return a notice.
 * Changes made here to a roster level or to the watch list are followed by NotifyGameStateChanged,
 * which must come after the change.
 */
#include "office/squad/player_actions.h"

#include <set>

#include "data/game_state_changes.h"
#include "data/localization.h"
#include "data/records/roster_levels.h"
#include "engine/lineup/lineup_editing.h"
#include "office/offers/market/market_status.h"
#include "office/scouting/scout_requests.h"
#include "office/scouting/scouting_state.h"

namespace FreshLobbyRuntime {

std::vector<PlayerAction> ProposalOptions(const PlayerData& player) {
    using enum PlayerAction;
    // One menu place serves both actions: a player already on the list is offered only his
    // removal.
    const PlayerAction watch = Scouting().focusedPlayerIds.contains(player.id) ? Unwatch : Watch;
    if (IsOwnPlayer(player)) {
        const bool onFirstTeam = player.roster_level == RosterLevels::kFirstTeam;
        return {onFirstTeam ? SendDown : CallUp, Renew, watch, Compare, Release};
    }
    // A player of another club can be traded for, while a free agent has no club to deal with and
    // is signed directly.
    return {Scout, watch, Compare,
            ScoutMarketStatus(player) == market_status::kFreeAgent ? Sign : Trade};
}

std::string ProposalLabel(PlayerAction action) {
    switch (action) {
        case PlayerAction::SendDown:
            return T("2군으로 보내기");
        case PlayerAction::CallUp:
            return T("1군 등록하기");
        case PlayerAction::Renew:
            return T("재계약 협상");
        case PlayerAction::Watch:
            return T("관심 선수 등록");
        case PlayerAction::Unwatch:
            return T("관심 선수 해제");
        case PlayerAction::Compare:
            return T("선수 비교");
        case PlayerAction::Release:
            return T("방출");
        case PlayerAction::Scout:
            return T("스카우트");
        case PlayerAction::Sign:
            return T("계약");
        case PlayerAction::Trade:
            return T("트레이드 제안");
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler can warn
    // when a new action lacks a label.
    return {};
}

void SendToSecondTeam(PlayerData& player) {
    player.roster_level = RosterLevels::kSecondTeam;
    GameSaveService::NotifyGameStateChanged();
}

Notice CallUpToFirstTeam(PlayerData& player) {
    // A player already on the first team takes up no new place, so he passes even when it is full.
    if (!IsFirstTeamPlayer(player) && IsFirstTeamFull())
        return Notice::Refusal(T("1군 엔트리가 꽉 찼습니다."));
    player.roster_level = RosterLevels::kFirstTeam;
    GameSaveService::NotifyGameStateChanged();
    return {};
}

Notice SetPlayerWatched(const PlayerData& player, bool watched) {
    // Being a set, it takes a repeated registration or removal without harm; the notice reads the
    // same either way.
    std::set<int>& targets = Scouting().focusedPlayerIds;
    if (watched) {
        targets.insert(player.id);
    } else {
        targets.erase(player.id);
    }
    GameSaveService::NotifyGameStateChanged();
    return Notice::Outcome(player.name + T(watched ? " 선수를 관심 선수에 등록했습니다."
                                                   : " 선수를 관심 선수에서 해제했습니다."));
}

Notice OrderScouting(const PlayerData& player) {
    const ScoutOrder order = RequestScoutReport(player);
    if (order == ScoutOrder::AlreadyReported)
        return Notice::Outcome(player.name + T(" 선수의 스카우트 리포트는 이미 도착했습니다."));
    if (order == ScoutOrder::AlreadyUnderWay)
        return Notice::Outcome(player.name + T(" 선수는 이미 스카우트 중입니다."));
    // The two earlier answers mean that no new job was needed, so what remains is a scout newly
    // sent.
    return Notice::Outcome(player.name +
                           T(" 선수 스카우트가 시작됐습니다. 며칠 뒤 리포트가 도착합니다."));
}

}  // namespace FreshLobbyRuntime
