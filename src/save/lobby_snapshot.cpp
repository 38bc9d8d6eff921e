#include "save/lobby_snapshot.h"

#include <set>

#include "core/lists.h"
#include "engine/lineup/lineup_state.h"
#include "office/day/handled_stops.h"
#include "office/news/news_archive.h"
#include "office/offers/offer_inbox.h"
#include "season/clock.h"

namespace FreshLobbyRuntime {
namespace {

template <typename Id>
std::vector<Id> AsList(const std::set<Id>& ids) {
    return {ids.begin(), ids.end()};
}

template <typename Id>
std::set<Id> AsSet(const std::vector<Id>& ids) {
    return {ids.begin(), ids.end()};
}

// The live and the saved records differ only in how they hold their date.

template <typename To, typename From>
To CopyNews(const From& news) {
    return {.id = news.id,
            .title = news.title,
            .category = news.category,
            .body = news.body,
            .unread = news.unread,
            .playerId = news.playerId,
            .outlet = news.outlet,
            .reporter = news.reporter,
            .newsKind = news.newsKind,
            .offerId = news.offerId,
            .ourStarterId = news.ourStarterId,
            .opponentStarterId = news.opponentStarterId};
}

template <typename To, typename From>
To CopyReport(const From& report) {
    return {.id = report.id,
            .playerId = report.playerId,
            .title = report.title,
            .body = report.body,
            .grade = report.grade,
            .playerDots = report.playerDots,
            .compareDots = report.compareDots,
            .compareName = report.compareName,
            .scoutName = report.scoutName,
            .scoutId = report.scoutId,
            .accuracy = report.accuracy,
            .recommendation = report.recommendation,
            .scope = report.scope};
}

template <typename Saved>
Saved WithTicks(Saved saved, DateTime sentAt) {
    saved.sentAtTicks = sentAt.Ticks();
    return saved;
}

template <typename Live>
Ref<Live> WithDate(Live live, std::int64_t ticks) {
    const bool dated = ticks > 0 && DateTime::IsValidTicks(ticks);
    live.sentAt = dated ? DateTime::FromTicks(ticks) : SeasonSimulationStore::CurrentDate();
    return MakeRef(std::move(live));
}

void RestoreLineup(const SaveSnapshot& snapshot) {
    UserLineupState& lineup = UserLineup();
    for (const PositionAssignment& assignment : snapshot.positions) {
        if (!assignment.position.empty())
            lineup.batterPositions[assignment.position] = assignment.playerId;
    }
    lineup.battingOrder = snapshot.battingOrder;
    lineup.starterPitchers = snapshot.starterPitchers;
}

void RestoreNews(const SaveSnapshot& snapshot) {
    News().readNewsIds = AsSet(snapshot.readNewsIds);
    News().processedJournalismEffectIds = AsSet(snapshot.processedJournalismEffectIds);
    for (const SaveNewsItem& saved : snapshot.marketNews) {
        News().marketNewsInbox.AddLast(WithDate(CopyNews<NewsItem>(saved), saved.sentAtTicks));
    }
}

void RestoreScouting(const SaveSnapshot& snapshot) {
    Scouting() = {.scoutReports = Map(snapshot.scoutReports,
                                      [](const SaveScoutReport& saved) {
                                          return WithDate(CopyReport<ScoutReport>(saved),
                                                          saved.sentAtTicks);
                                      }),
                  .pendingScoutRequests = snapshot.pendingScoutRequests,
                  .focusedPlayerIds = AsSet(snapshot.focusedPlayerIds),
                  .scoutingPlayerIds = AsSet(snapshot.scoutingPlayerIds),
                  .scoutDay = snapshot.scoutDay};
}

}  // namespace

SaveSnapshot CaptureSaveSnapshot() {
    const UserLineupState& lineup = UserLineup();
    const ScoutingState& scouting = Scouting();
    return {.positions = Map(lineup.batterPositions,
                             [](const auto& entry) {
                                 return PositionAssignment{entry.first, entry.second};
                             }),
            .battingOrder = lineup.battingOrder,
            .starterPitchers = lineup.starterPitchers,
            .readNewsIds = AsList(News().readNewsIds),
            .processedJournalismEffectIds = AsList(News().processedJournalismEffectIds),
            .handledScheduleStopEventIds = AsList(HandledScheduleStopEventIds()),
            .marketNews = Map(News().marketNewsInbox,
                              [](const NewsRef& news) {
                                  return WithTicks(CopyNews<SaveNewsItem>(*news), news->sentAt);
                              }),
            .focusedPlayerIds = AsList(scouting.focusedPlayerIds),
            .scoutingPlayerIds = AsList(scouting.scoutingPlayerIds),
            .scoutReports = Map(scouting.scoutReports,
                                [](const Ref<ScoutReport>& report) {
                                    return WithTicks(CopyReport<SaveScoutReport>(*report),
                                                     report->sentAt);
                                }),
            .pendingScoutRequests = scouting.pendingScoutRequests,
            .pendingOffers = Map(PendingOfferInbox(), [](const OfferRef& offer) { return *offer; }),
            .scoutDay = scouting.scoutDay};
}

void RestoreSaveSnapshot(const SaveSnapshot& snapshot) {
    ResetCareerState();
    RestoreLineup(snapshot);
    RestoreNews(snapshot);
    RestoreScouting(snapshot);
    HandledScheduleStopEventIds() = AsSet(snapshot.handledScheduleStopEventIds);
    for (const SavePendingOffer& offer : snapshot.pendingOffers)
        PendingOfferInbox().AddLast(MakeRef(offer));
}

void ResetCareerState() {
    ResetLineupState();
    News() = {};
    Scouting() = {};
    HandledScheduleStopEventIds().clear();
    ResetOfferState();
}

}  // namespace FreshLobbyRuntime
