/*
 * Builds the overlay for one offer and handles its life: opening, redrawing after an edit, sending
 * and closing. What it shows depends on where the player stands, checked in a fixed order:
 * retiring, own player, free agent, and otherwise a trade with his club. The terms are kept in the
 * offer editor, so the panel can be thrown away and rebuilt from them after each change. Both
 * sending buttons go through Submit, which closes the panel only if the offer was not refused.
 */
#include "lobby/front_office/offer_panel.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "career/rollover/retirement.h"
#include "data/localization.h"
#include "lobby/front_office/offer_rows.h"
#include "lobby/front_office/offer_terms.h"
#include "lobby/news/article_popup.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/portrait.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/shell/popups.h"
#include "office/offers/editor/offer_submission.h"
#include "office/offers/market/market_status.h"
#include "office/offers/market/market_windows.h"
#include "office/offers/offer_inbox.h"
#include "office/offers/value/offer_budget.h"
#include "office/offers/value/trade_value.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/money_text.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr char kAdvisorName[] = "한도윤";

// Decides which form is built: a player of another club gets the trade terms, while own players
// and free agents share the contract terms.
bool IsTradeTarget(const PlayerData& player) {
    return !IsOwnPlayer(player) && !IsFreeAgentPlayer(player);
}

/// A retiring player always gets the panel, which then explains why nothing can be offered.
std::string PanelLockMessage(const PlayerRef& player) {
    // An empty string means the panel may open. Own players skip the market check too, so a
    // renewal can be opened whatever ProposalLockMessage would say.
    if (IsOwnPlayer(*player) || OfferLockedByRetirement(*player)) return {};
    return ProposalLockMessage(player, OfferKindLabel(player));
}

std::string AdviceText(const PlayerData& player) {
    // Retirement has to be tested first. A retiring player may also be on the own team, and would
    // otherwise get the advice to look at a new contract.
    if (OfferLockedByRetirement(player)) {
        return fmt::format("{}\n{}",
                           SeasonSimulationStore::RetirementAnnouncementStatusText(player.id),
                           T("계약 관련 제안은 진행하지 않는 것이 맞습니다."));
    }
    if (IsOwnPlayer(player))
        return "우리팀 선수입니다. 방출이 아니라 재계약 조건을 먼저 검토하는 흐름이 "
               "자연스럽습니다.";
    if (IsFreeAgentPlayer(player)) {
        return "FA 선수는 구단이 아니라 선수 측과 협상합니다.\n"
               "등급에 따른 보상금과 보상선수 발생 여부를 반드시 확인해야 합니다.";
    }
    return "상대 구단의 포지션 수요와 선수 나이, 잔여 계약을 함께 봐야 합니다.\n"
           "트레이드는 보낼 선수와 현금 보상 조합으로 제안할 수 있습니다.";
}

// Follows the same order of cases as AdviceText; a new kind of offer needs a branch in both, or it
// ends up with the trade wording.
std::string AdvisorMessage(const PlayerData& player) {
    if (OfferLockedByRetirement(player))
        return SeasonSimulationStore::RetirementAnnouncementStatusText(player.id);
    if (IsOwnPlayer(player)) return player.name + T(" 선수와 재계약 협상을 시작합니다.");
    if (IsFreeAgentPlayer(player)) return player.name + T(" 선수 측에 계약 조건을 제시합니다.");
    return fmt::format("{}에 {} 트레이드 제안을 보냅니다.", PlayerClubName(player), player.name);
}

// The way of sending comes in as a function, so the quick and the formal route share the
// retirement check and the handling of the result.
void Submit(Notice (*send)(const PlayerRef&), const PlayerRef& player) {
    if (OfferLockedByRetirement(*player)) return ShowRetirementNotice(*player);
    const Notice notice = send(player);
    // After a refusal the panel stays open with its terms, so that the manager can change them and
    // try again.
    if (!notice.refused) {
        CloseTransferOfferPanel();
        // The page behind may show a club, a contract or a balance that has just changed.
        RefreshPage();
    }
    // Shown last and in both cases: it gives the reason for a refusal or the outcome of what was
    // sent.
    ShowNotice(notice.text);
}

void BuildPlayerReport(ui::Node card, const PlayerData& player) {
    Text(card, "Title", "선수 리포트", Bold(20, palette::kGood)).Anchor(0.06f, 0.76f, 0.92f, 0.94f);
    const ui::Node body = card.AddGroup("Body").Anchor(0.06f, 0.14f, 0.94f, 0.72f);
    Portrait(body, player.name, Color::Bytes(25, 29, 42), 0, 64);
    TeamLogo(card, "ReportLogo", player.team_id).Pin(ui::kTopRight, {-16, -12}, {44, 44});

    // Starts at 78 to clear the portrait on the left. The three lines inside share the height as
    // 0.58 to 1, 0.3 to 0.58 and 0.02 to 0.3.
    const ui::Node facts = body.AddGroup("Facts").Inset(78, 0, 0, 0);
    FitText(facts, "PlayerName", player.name, Bold(26)).Anchor(0, 0.58f, 1, 1);
    FitText(
        facts, "Meta",
        fmt::format("{} / {}{}{}", PlayerClubName(player), player.age, T("세 / "), player.position),
        Bold(16, palette::kMuted))
        .Anchor(0, 0.3f, 1, 0.58f);
    FitText(facts, "Value", T("몸값 ") + MoneyText(PlayerMarketValueMillion(player)), Bold(16))
        .Anchor(0, 0.02f, 1, 0.3f);
}

void BuildAdvice(ui::Node card, const PlayerData& player) {
    Text(card, "Title", "운영진 검토", Bold(20, palette::kGood)).Anchor(0.04f, 0.76f, 0.96f, 0.94f);
    Text(card, "Body", AdviceText(player), Bold(17, palette::kInk, ui::kTopLeft))
        .Wrap()
        .LineHeight(1.5f)
        .AutoSize(kSmallestText, 17)
        .Anchor(0.04f, 0.08f, 0.96f, 0.7f);
}

void BuildOfferForm(ui::Node card, const PlayerRef& player) {
    // The logo node can be empty. The target's name then starts at 0.025, where the logo would
    // have been, instead of 0.08.
    const bool hasLogo = static_cast<bool>(
        TeamLogo(card, "TargetLogo", player->team_id).Anchor(0.025f, 0.87f, 0.07f, 0.97f));
    FitText(card, "Target", fmt::format("{} / {}", PlayerClubName(*player), player->name), Bold(24))
        .Anchor(hasLogo ? 0.08f : 0.025f, 0.87f, 0.74f, 0.97f);
    Text(card, "State", "작성 중", Bold(18, palette::kMuted, ui::kRight))
        .Anchor(0.76f, 0.87f, 0.96f, 0.97f);

    const ui::Node tab =
        Tile(card, "MainTab", Color::Bytes(124, 20, 224), Color::Bytes(202, 94, 255, 220))
            .Anchor(0.025f, 0.775f, 0.19f, 0.855f);
    FitText(tab, "Label", OfferKindLabel(player), Bold(18, kWhite, ui::kCenter));
    OfferValueBox(card, "Deadline", OfferDeadlineText(*player)).Anchor(0.7f, 0.775f, 0.96f, 0.855f);
    // Lower and upper anchor are both 0.755, which alone would give a height of zero; the fixed
    // height makes it a thin line whatever the size of the card.
    card.AddPanel("Divider", Color::Bytes(121, 130, 154, 130))
        .Anchor(0.025f, 0.755f, 0.96f, 0.755f)
        .Height(1.6f);
    Text(card, "Basic", "제안 조건", Bold(21)).Anchor(0.025f, 0.665f, 0.5f, 0.745f);

    // Both builders lay out their rows as fractions of this group, so moving its edges scales
    // either form without a change to the rows.
    const ui::Node terms = card.AddGroup("OfferTermsArea").Anchor(0, 0.02f, 1, 0.66f);
    if (IsTradeTarget(*player)) {
        BuildTradeOfferTerms(terms, player);
    } else {
        BuildContractOfferTerms(terms, player);
    }
}

void BuildAdvisorButtons(ui::Node column, const PlayerRef& player) {
    // Locking only greys the buttons out. They can still be pressed, and the press answers with a
    // notice: from Submit for the two that send, from the lambda for the third.
    const bool locked = OfferLockedByRetirement(*player);
    const auto button = [&](std::string_view name, std::string_view label, Color color,
                            float bottom, ui::Action action) {
        // Buttons are 0.07 high and 0.08 apart. The top one runs from 0.19 to 0.26, just below the
        // caption that begins at 0.265.
        ActionButton(column, name, label, std::move(action), locked ? kOfferDisabled : color,
                     locked ? palette::kMuted : kWhite)
            .Anchor(0.06f, bottom, 0.94f, bottom + 0.07f);
    };
    Text(column, "StaffAction", "운영진 검토", Bold(15, palette::kMuted, ui::kCenter))
        .Anchor(0.1f, 0.265f, 0.9f, 0.305f);
    button("QuickResolveOffer", "빠른 처리", Color::Bytes(38, 159, 96), 0.19f,
           [player] { Submit(ResolveCurrentOfferNow, player); });
    button("SendFormalOffer", "정식 제안", Color::Bytes(38, 95, 145), 0.11f,
           [player] { Submit(SendCurrentOfferToInbox, player); });
    // Changes nothing and opens nothing; it points the manager to the form on the left, where the
    // terms are edited.
    button("AskAdvisor", "수정하기", kOfferGrey, 0.03f, [locked] {
        ShowNotice(locked ? "은퇴 예정 선수의 계약 조건은 수정할 수 없습니다."
                          : "왼쪽 제안 조건을 직접 조정할 수 있습니다.");
    });
}

void BuildOfferAdvisor(ui::Node column, const PlayerRef& player) {
    const ui::Node advisor = column.AddGroup("Advisor").Anchor(0.08f, 0.85f, 0.92f, 0.96f);
    Portrait(advisor, kAdvisorName, Color::Bytes(28, 45, 38), 0, 56).Name("AdvisorPortrait");
    Text(advisor, "AdvisorName", kAdvisorName, Bold(25)).Anchor(0.24f, 0.44f, 1, 1);
    Text(advisor, "AdvisorRole", "운영 디렉터", Bold(17, palette::kMuted))
        .Anchor(0.24f, 0, 1, 0.44f);

    const ui::Node bubble =
        Tile(column, "AdvisorBubble", Color::Bytes(24, 43, 35, 246), Color::Bytes(40, 48, 68, 120))
            .Anchor(0.08f, 0.63f, 0.92f, 0.81f);
    Text(bubble, "Message", AdvisorMessage(*player), Bold(18))
        .Wrap()
        .AutoSize(kSmallestText, 18)
        .Inset(18, 8, 18, 8);

    // Worked out once, while the panel is built. It follows a changed term because an edit
    // rebuilds the whole panel. For a retiring player no pending offer is put together at all.
    const std::string budget =
        OfferLockedByRetirement(*player)
            ? "은퇴 예정 선수입니다.\n계약 기간, 연봉, 계약금 및 제안 버튼이 비활성화됩니다."
            : OfferBudgetPreviewText(*player, BuildPendingOffer(player));
    Text(column, "Budget", budget, Bold(15, palette::kMuted, ui::kTopLeft))
        .Wrap()
        .LineHeight(1.5f)
        .AutoSize(kSmallestText, 15)
        .Anchor(0.08f, 0.32f, 0.92f, 0.59f);
    BuildAdvisorButtons(column, player);
}

}  // namespace

void OpenTransferOfferPanel(const PlayerRef& player) {
    if (!player) return;
    // Comes before BeginOfferFor, so that a closed market leaves the editor and whatever is on
    // screen untouched.
    if (const std::string lock = PanelLockMessage(player); !lock.empty()) return ShowNotice(lock);
    // Must run before the builders, which read the editor. It also runs on each refresh and after
    // a counter offer has been loaded, so it may not reset the terms already held for the same
    // player; otherwise every edit would be lost here.
    BeginOfferFor(*player);

    const ui::Node overlay = OpenPopup(kOfferPanelName).Tint(Color::Bytes(4, 9, 14, 192));
    const ui::Node shell = ModalCard(overlay, "TransferOfferShell", Color::Bytes(10, 22, 18, 252))
                               .Anchor(0.06f, 0.07f, 0.94f, 0.93f);
    const std::string kind = OfferKindLabel(player);
    Text(shell, "Breadcrumb", T("스카우트 > 선수 보고서 > ") + kind, Bold(16, palette::kMuted))
        .Anchor(0.025f, 0.942f, 0.68f, 0.982f);
    Text(shell, "OfferTitle", kind, Bold(32)).Anchor(0.025f, 0.882f, 0.68f, 0.942f);
    OfferCloseButton(shell, CloseTransferOfferPanel);

    const ui::Node main = shell.AddGroup("MainArea").Anchor(0.025f, 0.035f, 0.7f, 0.87f);
    BuildPlayerReport(Card(main, "OfferPlayerReport").Anchor(0, 0.74f, 0.36f, 1), *player);
    BuildAdvice(Card(main, "OfferAdvice").Anchor(0.38f, 0.74f, 1, 1), *player);
    BuildOfferForm(Card(main, "OfferForm").Anchor(0, 0, 1, 0.715f), player);
    // The sidebar hangs from the shell beside the main area: that ends at 0.7 and this starts at
    // 0.715, with the same lower and upper edges.
    BuildOfferAdvisor(Card(shell, "AdvisorSidebar").Anchor(0.715f, 0.035f, 0.975f, 0.87f), player);
}

void RefreshOpenOfferPanel(const PlayerRef& player) {
    // Rebuilds everything and not just the changed row, because totals, budget text and chips
    // depend on several terms at once. The test keeps a late edit from bringing back a panel that
    // was closed.
    if (FindPopup(kOfferPanelName)) OpenTransferOfferPanel(player);
}

void CloseTransferOfferPanel() {
    ClosePopup(kOfferPanelName);
}

void EditCounterOfferFromNews(std::string_view offerId) {
    const OfferRef offer = CurrentOfferById(offerId);
    // An unknown offer and a target that can no longer be found end the same way: a notice, with
    // the article left open and the editor unchanged.
    const PlayerRef target = offer ? PlayerByAnyId(offer->targetPlayerId) : nullptr;
    if (!target) return ShowNotice("수정할 제안을 확인할 수 없습니다.");
    // The terms have to be in the editor before the panel opens, since the panel draws from there
    // and takes only the player as its argument.
    LoadOfferStateForEdit(*offer);
    CloseNewsArticleModal();
    OpenTransferOfferPanel(target);
}

}  // namespace FreshLobbyRuntime
