#include "office/news/home_news.h"

#include "core/lists.h"
#include "office/news/bylines.h"
#include "office/news/news_archive.h"
#include "office/news/producers/award_press.h"
#include "office/news/producers/contract_notices.h"
#include "office/news/producers/daily_reports.h"
#include "office/news/producers/league_journalism.h"
#include "office/news/producers/market_briefings.h"
#include "office/news/producers/playing_time.h"
#include "office/news/producers/report_feeds.h"
#include "office/offers/answers/incoming_trades.h"
#include "office/offers/answers/offer_answers.h"
#include "office/offers/answers/posting_decisions.h"
#include "season/clock.h"

namespace FreshLobbyRuntime {

void ArchiveCurrentDateNews() {
    // The calendar can jump to draft day over days that the day step never ran, and the news pages
    // are built next; a trade that fell due on a day jumped over completes here.
    ProcessScheduledTradeArrivals();
    ProcessScheduledOverseasDepartures();
    AddMarketCheckpointNewsForDate(SeasonSimulationStore::Today());
    QueueContractExpiryNews();
    ProcessPendingOfferResponses();
    QueuePendingTradeApprovalNews();
    QueueOverseasPostingNews();
    QueueTomorrowsGameReports();
    QueueLeagueJournalismNews();
    QueueSeasonMilestoneNews();
    QueueGoldenGloveNews();
    QueueRegularSeasonAwardNews();
    QueueReportFeedNews();
    AddDraftStatusNews();
    AddPlayingTimeComplaintNews();
    QueueScoutReportNews();
    NormalizeUnsettledNews();
}

ShownNews BuildHomeNewsItems() {
    ArchiveCurrentDateNews();
    return ShownArchive();
}

RefList<NewsItem> LatestArchivedNews(int count) {
    return BuildHomeNewsItems().Take(count);
}

}  // namespace FreshLobbyRuntime
