#include "office/offers/offer_news.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "career/market/offer_log.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "data/localization.h"
#include "data/records/data_revision.h"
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

/// Writes the field only when it differs, and tells whether it did: a daily repair finds nearly
/// every article as it left it.
bool Rewrite(std::string& field, std::string_view value) {
    if (field == value) return false;
    field = value;
    return true;
}

void LinkResponseButtons(NewsItem& article, const PendingOfferData& offer) {
    const std::string_view kind = ResponseNewsKind(offer);
    Rewrite(article.newsKind, kind);
    if (Rewrite(article.offerId, kind.empty() ? std::string_view() : std::string_view(offer.id)))
        NoteNewsRewritten();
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

/// Whether two states of an offer give the same result article: all that `OfferNewsTitle` and
/// `OfferNewsBody` read of them.
bool SameResultTexts(const PendingOfferData& a, const PendingOfferData& b) {
    return std::tie(a.kind, a.targetPlayerId, a.status, a.summary, a.responseReason,
                    a.counterContractYears, a.counterSalaryMillion, a.counterSigningBonusMillion) ==
           std::tie(b.kind, b.targetPlayerId, b.status, b.summary, b.responseReason,
                    b.counterContractYears, b.counterSalaryMillion, b.counterSigningBonusMillion);
}

/// The result texts of the offers that wait for an answer, whose articles are written again every
/// day: they are formatted again only when the offer, its target's name or the language has
/// changed.
class ResultTexts {
public:
    struct Texts {
        std::string title;
        std::string body;
    };

    const Texts& Of(const OfferRef& offer, GameLocalization::Language language) {
        const std::uint64_t box = PendingOfferInbox().Generation();
        if (std::exchange(box_, box) != box) written_.clear();
        const PlayerRef target = PlayerByAnyId(offer->targetPlayerId);
        const std::string_view name = target ? std::string_view(target->name) : "";
        const auto [entry, isNew] = written_.try_emplace(offer);
        Written& written = entry->second;
        if (isNew || written.language != language || written.hasTarget != (target != nullptr) ||
            written.targetName != name || !SameResultTexts(written.from, *offer)) {
            written = {.from = *offer,
                       .language = language,
                       .hasTarget = target != nullptr,
                       .targetName = std::string(name),
                       .texts = {OfferNewsTitle(*offer, OfferStage::Result),
                                 OfferNewsBody(*offer, OfferStage::Result)}};
        }
        return written.texts;
    }

private:
    struct Written {
        PendingOfferData from;
        GameLocalization::Language language = GameLocalization::Language::Korean;
        bool hasTarget = false;
        std::string targetName;
        Texts texts;
    };

    std::unordered_map<OfferRef, Written> written_;
    std::uint64_t box_ = 0;
};

/// All that a repair reads besides the offers' articles: the box, the language, the archive,
/// which moves its generation when it loses an article, and the lists of players, which move their
/// revision when one joins or leaves and so decide whether a target can be named.
struct RepairInputs {
    OfferBoxStamp box;
    GameLocalization::Language language = GameLocalization::Language::Korean;
    std::uint64_t archive = 0;
    std::uint64_t rosters = 0;

    bool operator==(const RepairInputs&) const = default;
};

RepairInputs CurrentRepairInputs() {
    return {.box = CurrentOfferBoxStamp(),
            .language = GameLocalization::CurrentLanguage(),
            .archive = News().marketNewsInbox.Generation(),
            .rosters = DataRevision::Rosters()};
}

/// The offers whose result articles a repair has to see to: after the box has gained or lost an
/// offer all of them, else the open offers and those that have closed since the last repair. A
/// closed offer's article needs only the one repair that takes its buttons away. While the inputs
/// stay those of the last repair, an open offer's article stays as that repair left it, unless it
/// was not written yet or the archive could still change it.
class RepairRound {
public:
    RefList<PendingOfferData> Offers(const RepairInputs& inputs) {
        if (repairedWith_ == inputs) return std::exchange(lookAgain_, {});
        repairedWith_ = inputs;
        lookAgain_.clear();
        const Inbox<PendingOfferData>& box = PendingOfferInbox();
        const RefList<PendingOfferData>& open = OpenOffers();
        RefList<PendingOfferData> offers;
        if (generation_ != box.Generation() || size_ != box.size()) {
            generation_ = box.Generation();
            size_ = box.size();
            offers.assign(box.begin(), box.end());
        } else {
            offers = ClosedSinceLastRound(open);
            offers.insert(offers.end(), open.begin(), open.end());
        }
        lastOpen_ = open;
        return offers;
    }

    /// Notes how the repair left the offer's article.
    void Repaired(const OfferRef& offer, const NewsRef& article) {
        if (SeasonSimulationStore::IsOpenOffer(*offer) && (!article || !article->settled))
            lookAgain_.push_back(offer);
    }

private:
    /// The offers of the last round that are no longer open. Both lists follow the box's order,
    /// and the open offers of the last round that are still open are nearly always all in `open`,
    /// so only those missing from it need to be asked.
    RefList<PendingOfferData> ClosedSinceLastRound(const RefList<PendingOfferData>& open) const {
        RefList<PendingOfferData> closed;
        auto next = open.begin();
        for (const OfferRef& offer : lastOpen_) {
            if (next != open.end() && *next == offer) {
                ++next;
            } else if (!SeasonSimulationStore::IsOpenOffer(*offer)) {
                closed.push_back(offer);
            } else if (const auto found = std::find(next, open.end(), offer); found != open.end()) {
                next = found + 1;
            }
        }
        return closed;
    }

    std::optional<RepairInputs> repairedWith_;
    RefList<PendingOfferData> lookAgain_;
    RefList<PendingOfferData> lastOpen_;
    std::uint64_t generation_ = 0;
    std::size_t size_ = 0;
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
    return std::string_view(offer.status) == offer_status::kCountered ? news_kind::kOfferCounter
                                                                      : "";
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
    // A trade that waits for an answer asks for its article every day: it is written only once.
    std::string id = OfferNewsId(offer, stage);
    if (IsArchived(id)) return;
    const int hour = stage == OfferStage::Sent ? kSentNewsHour : kResultNewsHour;
    NewsItem article{.id = std::move(id),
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
    static ResultTexts texts;
    static RepairRound round;
    const RepairInputs inputs = CurrentRepairInputs();
    for (const OfferRef& offer : round.Offers(inputs)) {
        const NewsRef article =
            results.ArticleOf(offer, [&] { return OfferNewsId(*offer, OfferStage::Result); });
        round.Repaired(offer, article);
        if (!article) continue;
        LinkResponseButtons(*article, *offer);
        if (article->newsKind.empty()) continue;
        const ResultTexts::Texts& written = texts.Of(offer, inputs.language);
        if (Rewrite(article->title, written.title)) NoteNewsRewritten();
        Rewrite(article->body, written.body);
    }
    results.KeepOnly(PendingOfferInbox());
    PullResponseRequiredNewsIntoView();
}

}  // namespace FreshLobbyRuntime
