/*
 * Offers the manager's answers to news that waits for one, in the article's pop-up and straight on
 * the home card. AnswersTo turns the kind of news into a yes and a no, each with a function that
 * settles the offer, and AddAnswerButton gives both places the same steps after a press. The draft
 * buttons and the editing of a counteroffer don't settle an offer by its id and a Notice, so they
 * bring their own actions.
 */
#include "lobby/news/responses.h"

#include <fmt/format.h>

#include "career/draft/draft_picks.h"
#include "core/numbers.h"
#include "data/localization.h"
#include "lobby/front_office/offer_panel.h"
#include "lobby/home/home_page.h"
#include "lobby/news/article_popup.h"
#include "lobby/news/news_view.h"
#include "lobby/records/draft_room.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/popups.h"
#include "office/news/news_response.h"
#include "office/offers/answers/incoming_trades.h"
#include "office/offers/answers/offer_answers.h"
#include "office/offers/answers/posting_decisions.h"
#include "office/offers/offer_inbox.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/money_text.h"

namespace FreshLobbyRuntime {
namespace {

constexpr Color kEditColor = Color::Bytes(38, 95, 145, 245);

/// One way to settle an offer.
struct Answer {
    // The end of the button's node name. The caller's prefix tells the two places apart:
    // "TradeApprove" becomes "ArticleTradeApprove" in the pop-up and "NewsTradeApprove" on the
    // card.
    const char* name;
    const char* label;
    // A plain function pointer, so the lambdas given to it can't capture anything; the offer's id
    // is handed over at the press.
    Notice (*settle)(const std::string& offerId);
};

struct Answers {
    Answer yes;
    Answer no;
};

Answers AnswersTo(const NewsItem& item) {
    using Id = const std::string&;
    if (item.newsKind == news_kind::kTradeApproval) {
        return {{"TradeApprove", "트레이드 승인", [](Id id) { return ApprovePendingTrade(id); }},
                {"TradeDecline", "거래 철회", [](Id id) { return DeclinePendingTrade(id); }}};
    }
    if (item.newsKind == news_kind::kPostingDecision) {
        return {{"PostingApprove", "포스팅 승인",
                 [](Id id) { return ResolveOverseasPostingFromNews(id, true); }},
                {"PostingDecline", "제안 거절",
                 [](Id id) { return ResolveOverseasPostingFromNews(id, false); }}};
    }
    // The answers to a counteroffer are also the fallback for kinds not named above, so a new kind
    // with answers of its own needs a branch before this line.
    return {{"CounterAccept", "수용", [](Id id) { return AcceptCounterOfferFromNews(id); }},
            {"CounterDecline", "포기", [](Id id) { return DeclineCounterOfferFromNews(id); }}};
}

void ShowHomeFromTheTop() {
    // Goes back to the first item before the page is built, since an index from before the answer
    // may now stand for another article.
    NewsView().selectedNewsIndex = 0;
    ShowHome();
}

void AddResponseButton(ui::Node row, std::string_view name, std::string_view label, Color color,
                       ui::Action action) {
    ActionButton(row, name, label, std::move(action), color, kWhite, 15.0f).Grow();
}

void AddAnswerButton(ui::Node row, const std::string& namePrefix, const Answer& answer, Color color,
                     const std::string& offerId) {
    // Answer and id are copied into the action, as the button outlives this call. The names and
    // labels are string literals, so copying their pointers is enough.
    AddResponseButton(row, namePrefix + answer.name, answer.label, color, [answer, offerId] {
        CloseNewsArticleModal();
        const Notice notice = answer.settle(offerId);
        // A refused answer leaves the home page as it is and just shows the reason. Otherwise the
        // page is rebuilt first and the notice comes last, over the new page.
        if (!notice.refused) ShowHomeFromTheTop();
        ShowNotice(notice.text);
    });
}

std::string ResponseCardDetailText(const NewsItem& item) {
    if (item.newsKind == news_kind::kTradeApproval)
        return T("승인하면 다음 날 선수단에 합류합니다.");
    if (item.newsKind != news_kind::kOfferCounter)
        return T("승인하면 선수 측 협상을 거쳐 이적이 확정됩니다.");
    const OfferRef offer = PendingOfferInbox().Find(item.offerId);
    // The offer may no longer be in the inbox while its article is still there; a general sentence
    // then replaces the terms.
    if (!offer) return T("선수가 계약 조건을 다시 제시했습니다.");
    // The clamp touches the shown text alone: 0 years would read as 1 and 12 as 10, while the
    // offer keeps its own number.
    return fmt::format("{}{}{}{}{}", Clamp(offer->counterContractYears, 1, 10), T("년 / 연봉 "),
                       MoneyText(offer->counterSalaryMillion), T(" / 계약금 "),
                       MoneyText(offer->counterSigningBonusMillion));
}

}  // namespace

void BuildNewsModalResponse(ui::Node box, const NewsItem& item) {
    box.IgnorePressesFor(kReadingSeconds);
    Text(box, "Title", "응답 필요", Bold(17, palette::kResponseAccentColor))
        .Anchor(0.04f, 0.82f, 0.96f, 0.97f);
    Text(box, "Detail", ResponseCardDetailText(item),
         Bold(15, Color::Bytes(201, 177, 137), ui::kTopLeft))
        .Wrap()
        .Anchor(0.04f, 0.56f, 0.96f, 0.8f);

    const Answers answers = AnswersTo(item);
    const ui::Node primary = box.AddGroup("Primary").Anchor(0.06f, 0.31f, 0.94f, 0.52f).Row();
    const ui::Node secondary =
        box.AddGroup("Secondary").Anchor(0.06f, 0.06f, 0.94f, 0.27f).Row({.spacing = 10.0f});
    // The yes has a row to itself. The no shares the lower row with the edit button for a
    // counteroffer and otherwise has that row alone.
    AddAnswerButton(primary, "Article", answers.yes, palette::kActionGreen, item.offerId);
    if (item.newsKind == news_kind::kOfferCounter) {
        AddResponseButton(secondary, "ArticleCounterEdit", "조건 수정", kEditColor,
                          [offerId = item.offerId] { EditCounterOfferFromNews(offerId); });
    }
    AddAnswerButton(secondary, "Article", answers.no, palette::kDeclineResponseColor, item.offerId);
}

void BuildHomeResponseButtons(ui::Node row, const NewsItem& item) {
    // Counteroffers get no answer buttons on the card; their terms and the third choice, editing,
    // are in the pop-up. An item that meets neither condition leaves the row empty.
    if (HasArticleResponseButtons(item) && item.newsKind != news_kind::kOfferCounter) {
        const Answers answers = AnswersTo(item);
        AddAnswerButton(row, "News", answers.yes, palette::kActionGreen, item.offerId);
        AddAnswerButton(row, "News", answers.no, palette::kDeclineResponseColor, item.offerId);
    } else if (ShouldShowDraftParticipateButton(item)) {
        AddResponseButton(row, "NewsDraftParticipate", "참여하기", palette::kActionGreen,
                          OpenDraftParticipationPanel);
        AddResponseButton(row, "NewsDraftDelegate", "코치에게 맡기기", palette::kActionGreen, [] {
            SeasonSimulationStore::DelegateDraftToCoaches(SelectedTeamId());
            ShowHomeFromTheTop();
        });
    }
}

}  // namespace FreshLobbyRuntime
