/*
 * Turns the overseas postings logged for the user's club into news, takes the manager's answer to
 * a bid, and sends approved players abroad. The status of the log record drives it all: it selects
 * the article, and the record's id with a suffix for the stage forms the article's id, so a stage
 * is reported once. An answer goes to the log first, and only if it is taken there do the offer's
 * articles leave the inbox. Departures are worked through separately, and each one either moves
 * the player and completes the posting or calls the posting off.
 */
#include "office/offers/answers/posting_decisions.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "career/market/offer_log.h"
#include "career/market/overseas_posting.h"
#include "core/korean_particles.h"
#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "data/records/roster_levels.h"
#include "office/news/news_archive.h"
#include "office/news/news_time.h"
#include "office/offers/deals/roster_moves.h"
#include "office/offers/offer_inbox.h"
#include "season/lookups/club_lookups.h"
#include "season/lookups/money_text.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

/// The article of one stage of a posting.
struct PostingStory {
    std::string_view idSuffix;
    std::string_view newsKind;
    std::string_view title;
    std::string_view body;
};

constexpr PostingStory kProposal = {
    "-proposal", news_kind::kPostingDecision, "{club}, {name} 포스팅 공식 제안",
    "{league}의 {club}이(가) {name} 선수 영입을 위해 포스팅 금액 {fee}을(를) 제시했습니다.\n\n"
    "구단이 승인하면 선수 측 협상을 거쳐 다음 날 해외 이적이 확정됩니다."};
constexpr PostingStory kApproved = {
    "-approved", "overseas-posting-approved", "{name}, 해외 진출 절차 돌입",
    "구단이 {club}의 포스팅 제안을 승인했습니다.\n\n"
    "{name} 선수는 다음 날 해외 구단으로 이적하며, 포스팅 수익은 구단 재정에 반영됩니다."};
constexpr PostingStory kCompleted = {
    "-completed", "overseas-posting-completed", "{name}, {club} 이적 확정",
    "{name} 선수가 {league}의 {club}(으)로 이적했습니다.\n\n"
    "포스팅 수익 {fee}이(가) 구단 보유 현금과 시즌 수익에 반영됐습니다."};
constexpr PostingStory kDeclined = {
    "-declined", "overseas-posting-declined", "{name} 해외 포스팅 제안 거절",
    "구단이 {club}의 포스팅 제안을 거절했습니다. 선수는 현 소속팀에 남습니다."};

// Whatever is not one of the three tested statuses gets the refusal article, so a posting that
// CallOff ends with kClubRefused is told as a refusal too.
const PostingStory& StoryOf(const FrontOfficeOfferRecord& posting) {
    if (posting.status == offer_status::kAwaitingClubApproval) return kProposal;
    if (posting.status == offer_status::kOverseasMoveAgreed) return kApproved;
    return posting.status == offer_status::kOverseasMoveDone ? kCompleted : kDeclined;
}

void AddPostingNews(const FrontOfficeOfferRecord& posting) {
    const PostingStory& story = StoryOf(posting);
    const std::string id = posting.id + std::string(story.idSuffix);
    const PlayerRef player = PlayerByAnyId(posting.targetPlayerId);
    // QueueOverseasPostingNews passes in all logged postings on each call, so this id check is
    // what prevents repeats. Without a player there is no name to fill in, and no article.
    if (!player || News().marketNewsInbox.Contains(id)) return;

    // The summary holds league and club with a bar between them: "A|B" gives league A and club B.
    // Without a second part the club becomes a general "해외 구단".
    const std::vector<std::string> bidder = Split(posting.summary, "|");
    const auto fill = [&](std::string_view pattern) {
        return FormatWithParticles(fmt::runtime(pattern), fmt::arg("league", bidder.front()),
                                   fmt::arg("club", bidder.size() > 1 ? bidder[1] : "해외 구단"),
                                   fmt::arg("name", player->name),
                                   fmt::arg("fee", MoneyText(posting.cashMillion)));
    };
    // The time comes from the day the bid was sent, at 8:30, whatever stage the article tells of.
    // The offer id ties the article to its posting, and ResolveOverseasPostingFromNews removes
    // articles by it.
    PublishNews({.id = id,
                 .title = fill(story.title),
                 .category = T("이적"),
                 .body = fill(story.body),
                 .playerId = player->id,
                 .sentAt = NewsTimeNotInFuture(ParseNewsDate(posting.sentDateKey, 8, 30)),
                 .outlet = "이적시장 데스크",
                 .newsKind = std::string(story.newsKind),
                 .offerId = posting.id});
}

void SendAbroad(PlayerData& player) {
    ClearDepartedPlayersFromUserLineup({player.id});
    player.roster_level = RosterLevels::kOverseas;
    player.team_id = 0;
}

/// The club has no player left to sell, so it earns no fee.
void CallOff(FrontOfficeOfferRecord posting) {
    // The record came by value, so these changes are made to a copy and count only once
    // PersistPendingOffer has it.
    posting.status = offer_status::kClubRefused;
    posting.completionDateKey = SeasonSimulationStore::TodayKey();
    PersistPendingOffer(posting);
}

}  // namespace

RefList<FrontOfficeOfferRecord> LoggedClubPostings() {
    // The kind comes first: it rules out nearly every record at a glance.
    const int teamId = SelectedTeamId();
    return Filter(SeasonSimulationStore::OfferLog(), [teamId](const OfferRef& record) {
        return std::string_view(record->kind) == offer_kind::kOverseasPosting &&
               SeasonSimulationStore::IsClubOffer(*record, teamId);
    });
}

void QueueOverseasPostingNews() {
    // This goes before the loop so that a bid that comes in now is reported in the same call.
    SeasonSimulationStore::EnsureOverseasPostingOfferForTeam(SelectedTeamId());
    for (const OfferRef& record : LoggedClubPostings()) AddPostingNews(*record);
}

// The id comes by value: the caller's copy may live in the very article that is removed here.
Notice ResolveOverseasPostingFromNews(std::string offerId, bool approve) {
    // A refused answer returns here, before any article is touched.
    if (!SeasonSimulationStore::ResolveOverseasPostingOffer(offerId, approve)) {
        return Notice::Refusal("이미 처리됐거나 확인할 수 없는 포스팅 제안입니다.");
    }
    News().marketNewsInbox.RemoveIf([&](const NewsItem& item) { return item.offerId == offerId; });
    return Notice::Outcome(
        approve ? "포스팅 제안을 승인했습니다. 선수는 다음 날 해외 구단으로 이적합니다."
                : "포스팅 제안을 거절했습니다.");
}

// A manager who has moved to another club since he approved a posting still sees it through, for
// the club that he approved it for.
void ProcessScheduledOverseasDepartures() {
    for (const OfferRef& posting : SeasonSimulationStore::PendingOverseasDepartures()) {
        const PlayerRef player = PlayerByAnyId(posting->targetPlayerId);
        // He may have been traded or released since the approval. If the posting names club 3 and
        // he now plays for club 5, it is called off.
        if (player && player->team_id == posting->fromTeamId) {
            SendAbroad(*player);
            // The posting must be completed along with the move: SendAbroad has set his team to 0,
            // so if the posting came up again it would fail the test above and be called off.
            SeasonSimulationStore::CompleteOverseasDeparture(posting->id);
        } else {
            CallOff(*posting);
        }
    }
}

}  // namespace FreshLobbyRuntime
