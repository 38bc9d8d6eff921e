#include "office/news/news_response.h"

#include <string>
#include <vector>

#include "career/draft/draft_reports.h"
#include "career/draft/draft_state.h"
#include "career/draft/draft_turns.h"
#include "core/text.h"
#include "data/localization.h"
#include "office/news/news_archive.h"
#include "season/calendar/season_calendar.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {

bool HasArticleResponseButtons(const NewsItem& item) {
    return !item.offerId.empty() &&
           IsOneOf(item.newsKind, {news_kind::kTradeApproval, news_kind::kPostingDecision,
                                   news_kind::kOfferCounter});
}

bool IsDraftResultNewsItem(const NewsItem& item) {
    // A draft report's id runs draft-year-round-pick-..., and the summary is a pick of round 0.
    const std::vector<std::string> pieces = Split(item.id, "-");
    return pieces.size() > 4 && pieces[0] == "draft" && pieces[2] == "0" &&
           pieces[3] == std::to_string(SeasonSimulationStore::kDraftSummaryReportPick);
}

bool ShouldShowDraftParticipateButton(const NewsItem& item) {
    return NewsResponseCheck().DraftParticipation(item);
}

bool IsNewsResponseRequired(const NewsItem& item) {
    return NewsResponseCheck()(item);
}

bool NewsResponseCheck::operator()(const NewsItem& item) {
    return HasArticleResponseButtons(item) || DraftParticipation(item);
}

bool NewsResponseCheck::DraftParticipation(const NewsItem& item) {
    if (!StartsWithIgnoreCase(item.id, "draft-")) return false;
    if (!draft_)
        draft_ = Draft{.year = SeasonSimulationStore::ActiveDraftYear(), .category = T("드래프트")};
    if (SeasonSimulationStore::SeasonYear(item.sentAt) != draft_->year ||
        item.category != draft_->category || IsDraftResultNewsItem(item))
        return false;
    // Asking can finish the draft or open the user's pick, so the draft under way is read again.
    const bool open = SeasonSimulationStore::HasActiveDraftForBroadcast(SelectedTeamId());
    draft_->year = SeasonSimulationStore::ActiveDraftYear();
    return open;
}

void PullResponseRequiredNewsIntoView() {
    // Asking can change the archive, so the few articles from the future are gathered first.
    const DateTime now = SeasonSimulationStore::CurrentDate();
    for (const NewsRef& item :
         UnsettledNews([now](const NewsItem& item) { return item.sentAt > now; })) {
        if (item->sentAt > now && IsNewsResponseRequired(*item)) {
            item->sentAt = now;
            NoteNewsRewritten();
        }
    }
}

}  // namespace FreshLobbyRuntime
