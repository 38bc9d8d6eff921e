/*
 * Copies the lobby's live state (lineup, news, scouting, handled stops and offers) into a flat
 * snapshot and back. Capturing copies each text out of the live stores, while restoring empties
 * those stores and then moves the snapshot's texts in. One template for each record type converts
 * it in both directions, and two small helpers translate its date. Several restore steps add to
 * what is already there, so they rely on that emptying having been done.
 */
#include "save/lobby_snapshot.h"

#include <iterator>
#include <set>
#include <utility>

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

// Moves the ids out: the vector keeps its length, but its strings are spent. An id that a save
// lists twice ends up in the set once.
template <typename Id>
std::set<Id> AsSet(std::vector<Id>& ids) {
    return {std::make_move_iterator(ids.begin()), std::make_move_iterator(ids.end())};
}

// The live and the saved records differ only in how they hold their date. A record passed as an
// rvalue gives up its texts.

template <typename To, typename From>
To CopyNews(From&& news) {
    // Each forward hands over a single member, so the members read after it are still whole. A
    // field added to both types must be added here too, or it falls back to its default on saving
    // and on loading.
    return {.id = std::forward<From>(news).id,
            .title = std::forward<From>(news).title,
            .category = std::forward<From>(news).category,
            .body = std::forward<From>(news).body,
            .unread = news.unread,
            .playerId = news.playerId,
            .outlet = std::forward<From>(news).outlet,
            .reporter = std::forward<From>(news).reporter,
            .newsKind = std::forward<From>(news).newsKind,
            .offerId = std::forward<From>(news).offerId,
            .ourStarterId = news.ourStarterId,
            .opponentStarterId = news.opponentStarterId};
}

template <typename To, typename From>
To CopyReport(From&& report) {
    return {.id = std::forward<From>(report).id,
            .playerId = report.playerId,
            .title = std::forward<From>(report).title,
            .body = std::forward<From>(report).body,
            .grade = std::forward<From>(report).grade,
            .playerDots = report.playerDots,
            .compareDots = report.compareDots,
            .compareName = std::forward<From>(report).compareName,
            .scoutName = std::forward<From>(report).scoutName,
            .scoutId = report.scoutId,
            .accuracy = report.accuracy,
            .recommendation = std::forward<From>(report).recommendation,
            .scope = std::forward<From>(report).scope};
}

template <typename Saved>
Saved WithTicks(Saved saved, DateTime sentAt) {
    saved.sentAtTicks = sentAt.Ticks();
    return saved;
}

template <typename Live>
Ref<Live> WithDate(Live live, std::int64_t ticks) {
    // Zero, negative and invalid ticks count as undated. Ticks of 0 thus give the item the
    // season's current date, while valid positive ticks give back the date they stand for.
    const bool dated = ticks > 0 && DateTime::IsValidTicks(ticks);
    live.sentAt = dated ? DateTime::FromTicks(ticks) : SeasonSimulationStore::CurrentDate();
    return MakeRef(std::move(live));
}

// Writes into the position map without clearing it, so without a reset beforehand, positions of
// the former career could stay beside the saved ones. When a position occurs twice, the later
// entry wins.
void RestoreLineup(const SaveSnapshot& snapshot) {
    UserLineupState& lineup = UserLineup();
    for (const PositionAssignment& assignment : snapshot.positions) {
        // An assignment without a position would file its player under an empty key.
        if (!assignment.position.empty())
            lineup.batterPositions[assignment.position] = assignment.playerId;
    }
    lineup.battingOrder = snapshot.battingOrder;
    lineup.starterPitchers = snapshot.starterPitchers;
}

void RestoreNews(SaveSnapshot& snapshot) {
    News().readNewsIds = AsSet(snapshot.readNewsIds);
    News().processedJournalismEffectIds = AsSet(snapshot.processedJournalismEffectIds);
    News().marketNewsInbox.Reserve(snapshot.marketNews.size());
    for (SaveNewsItem& saved : snapshot.marketNews) {
        // Read before the record is moved from, so that the date does not hang on the order in
        // which the call's arguments are evaluated.
        const auto sentAtTicks = saved.sentAtTicks;
        News().marketNewsInbox.AddLast(WithDate(CopyNews<NewsItem>(std::move(saved)), sentAtTicks));
    }
}

void RestoreScouting(SaveSnapshot& snapshot) {
    RefList<ScoutReport> reports;
    reports.reserve(snapshot.scoutReports.size());
    for (SaveScoutReport& saved : snapshot.scoutReports) {
        const auto sentAtTicks = saved.sentAtTicks;
        reports.push_back(WithDate(CopyReport<ScoutReport>(std::move(saved)), sentAtTicks));
    }
    // Replaces the whole scouting state in one step, where the news inbox above is appended to.
    Scouting() = {.scoutReports = std::move(reports),
                  .pendingScoutRequests = std::move(snapshot.pendingScoutRequests),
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
                                  // The item is an lvalue here, so its texts are copied and the
                                  // live inbox keeps its own.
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

void RestoreSaveSnapshot(SaveSnapshot& snapshot) {
    ResetCareerState();
    RestoreLineup(snapshot);
    RestoreNews(snapshot);
    RestoreScouting(snapshot);
    HandledScheduleStopEventIds() = AsSet(snapshot.handledScheduleStopEventIds);
    // Offers go in at the end one by one, which keeps their saved order.
    for (SavePendingOffer& offer : snapshot.pendingOffers)
        PendingOfferInbox().AddLast(MakeRef(std::move(offer)));
}

// Serves a new career as well as the start of a restore. A lobby store added later has to be
// emptied here too, or one career's data would show up in the next.
void ResetCareerState() {
    ResetLineupState();
    News() = {};
    Scouting() = {};
    HandledScheduleStopEventIds().clear();
    ResetOfferState();
}

}  // namespace FreshLobbyRuntime
