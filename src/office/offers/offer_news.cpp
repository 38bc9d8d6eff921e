#include "office/offers/offer_news.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "core/numbers.h"
#include "data/localization.h"
#include "office/news/news_archive.h"
#include "office/news/news_response.h"
#include "office/news/news_time.h"
#include "office/offers/offer_inbox.h"
#include "season/lookups/money_text.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr char kFrontOfficeCategory[] = "프런트";
constexpr int kSentNewsHour = 11;
constexpr int kResultNewsHour = 8;

std::string OfferNewsId(const PendingOfferData& offer, OfferStage stage) {
    return offer.id + (stage == OfferStage::Sent ? "-sent" : "-result");
}

void LinkResponseButtons(NewsItem& article, const PendingOfferData& offer) {
    article.newsKind = ResponseNewsKind(offer);
    if (article.newsKind.empty()) {
        article.offerId.clear();
    } else {
        article.offerId = offer.id;
    }
}

/// What follows the status and the summary in a result article.
std::string ResultDetails(const PendingOfferData& offer) {
    if (IsTradeApprovalPending(offer))
        return "\n\n아래 승인·철회 버튼으로 답해야 일정을 진행할 수 있습니다.";
    std::string reason = offer.responseReason.empty() ? "" : "\n" + offer.responseReason;
    if (offer.status != offer_status::kCountered) return reason;
    return fmt::format(
        "\n\n선수 요구 조건: {}년 / 연봉 {} / 계약금 {}{}"
        "\n\n아래에서 수용·조건 수정·포기를 고를 수 있습니다.",
        Clamp(offer.counterContractYears, 1, 10), MoneyText(offer.counterSalaryMillion),
        MoneyText(offer.counterSigningBonusMillion), reason);
}

/// Whether two states of an offer give the same result article body: all that `OfferNewsBody`
/// reads of them.
bool SameResultBody(const PendingOfferData& a, const PendingOfferData& b) {
    return std::tie(a.kind, a.status, a.summary, a.responseReason, a.counterContractYears,
                    a.counterSalaryMillion, a.counterSigningBonusMillion) ==
           std::tie(b.kind, b.status, b.summary, b.responseReason, b.counterContractYears,
                    b.counterSalaryMillion, b.counterSigningBonusMillion);
}

/// The result bodies of the offers that wait for an answer, whose articles are written again every
/// day: a body is formatted again only when its offer or the language has changed.
class ResultBodies {
public:
    const std::string& Of(const OfferRef& offer) {
        const std::uint64_t box = PendingOfferInbox().Generation();
        if (std::exchange(box_, box) != box) written_.clear();
        const GameLocalization::Language language = GameLocalization::CurrentLanguage();
        const auto [entry, isNew] = written_.try_emplace(offer);
        Written& written = entry->second;
        if (isNew || written.language != language || !SameResultBody(written.from, *offer))
            written = {*offer, language, OfferNewsBody(*offer, OfferStage::Result)};
        return written.body;
    }

private:
    struct Written {
        PendingOfferData from;
        GameLocalization::Language language = GameLocalization::Language::Korean;
        std::string body;
    };

    std::unordered_map<OfferRef, Written> written_;
    std::uint64_t box_ = 0;
};

}  // namespace

void PublishFrontOfficeNews(std::string id, std::string title, std::string body, int playerId,
                            DateTime sentAt) {
    PublishNews({.id = std::move(id),
                 .title = std::move(title),
                 .category = T(kFrontOfficeCategory),
                 .body = std::move(body),
                 .playerId = playerId,
                 .sentAt = sentAt});
}

std::string_view ResponseNewsKind(const PendingOfferData& offer) {
    if (IsTradeApprovalPending(offer)) return news_kind::kTradeApproval;
    return offer.status == offer_status::kCountered ? news_kind::kOfferCounter : "";
}

std::string OfferNewsTitle(const PendingOfferData& offer, OfferStage stage) {
    const PlayerRef target = PlayerByAnyId(offer.targetPlayerId);
    return fmt::format("{}{}{}", offer.kind, stage == OfferStage::Sent ? " 발송: " : " 결과: ",
                       target ? target->name : T("대상 선수"));
}

std::string OfferNewsBody(const PendingOfferData& offer, OfferStage stage) {
    if (stage == OfferStage::Sent)
        return fmt::format("상태: 검토 중\n{}\n뉴스에서 후속 응답을 확인하세요.", offer.summary);
    return fmt::format("상태: {}\n{}{}", offer.status, offer.summary, ResultDetails(offer));
}

void AddOfferNews(const PendingOfferData& offer, OfferStage stage) {
    if (offer.targetPlayerId <= 0) return;
    const int hour = stage == OfferStage::Sent ? kSentNewsHour : kResultNewsHour;
    NewsItem article{.id = OfferNewsId(offer, stage),
                     .title = OfferNewsTitle(offer, stage),
                     .category = T(kFrontOfficeCategory),
                     .body = OfferNewsBody(offer, stage),
                     .playerId = offer.targetPlayerId,
                     .sentAt = NewsTimeNotInFuture(SeasonSimulationStore::Today().At(hour))};
    if (stage == OfferStage::Result) LinkResponseButtons(article, offer);
    PublishNews(std::move(article));
}

void RefreshOfferResultNews(const PendingOfferData& offer) {
    const std::string id = OfferNewsId(offer, OfferStage::Result);
    News().marketNewsInbox.RemoveIf([&id](const NewsItem& item) { return item.id == id; });
    AddOfferNews(offer, OfferStage::Result);
}

void SettleOffer(PendingOfferData& offer, std::string_view status) {
    offer.status = status;
    PersistPendingOffer(offer);
    RefreshOfferResultNews(offer);
}

void RepairResponseNewsArticles() {
    static ArchivedFeed<PendingOfferData> results;
    static ResultBodies bodies;
    const Inbox<PendingOfferData>& offers = PendingOfferInbox();
    for (const OfferRef& offer : offers) {
        const NewsRef article =
            results.ArticleOf(offer, [&] { return OfferNewsId(*offer, OfferStage::Result); });
        if (!article) continue;
        LinkResponseButtons(*article, *offer);
        if (article->newsKind.empty()) continue;
        article->title = OfferNewsTitle(*offer, OfferStage::Result);
        article->body = bodies.Of(offer);
    }
    results.KeepOnly(offers);
    PullResponseRequiredNewsIntoView();
}

}  // namespace FreshLobbyRuntime
