#include "office/news/news_archive.h"

#include <string_view>
#include <tuple>

#include "core/lists.h"
#include "core/numbers.h"
#include "office/scouting/scouting_state.h"

namespace FreshLobbyRuntime {

NewsState& News() {
    static NewsState state;
    return state;
}

NewsRef MakeNews(NewsItem item) {
    item.unread = !News().readNewsIds.contains(item.id);
    return MakeRef(std::move(item));
}

bool PublishNews(NewsItem item) {
    return News().marketNewsInbox.AddFirst(MakeNews(std::move(item)));
}

void PublishOrRewriteNews(NewsItem item) {
    const NewsRef archived = News().marketNewsInbox.Find(item.id);
    if (!archived) {
        PublishNews(std::move(item));
        return;
    }
    if (archived->settled) News().settledFrom = nullptr;
    item.unread = archived->unread;
    item.sentAt = archived->sentAt;
    *archived = std::move(item);
}

bool IsArchived(std::string_view id) {
    return News().marketNewsInbox.Contains(id);
}

RefList<NewsItem> UnsettledNews() {
    RefList<NewsItem> unsettled;
    NewsRef settledFrom;
    for (const NewsRef& item : News().marketNewsInbox) {
        if (!item->settled) {
            unsettled.push_back(item);
            settledFrom = nullptr;
        } else if (!settledFrom) {
            settledFrom = item;
        }
        if (item == News().settledFrom) break;
    }
    News().settledFrom = settledFrom;
    return unsettled;
}

RefList<NewsItem> SortNewsItems(const Inbox<NewsItem>& items) {
    const DateTime now = SeasonSimulationStore::CurrentDate();
    const auto sent =
        Filter(items.Records(), [now](const NewsRef& item) { return item->sentAt <= now; });
    return SortedBy(sent, [](const NewsRef& item) {
        return std::tuple(Descending(item->sentAt), std::string_view(item->title));
    });
}

bool IsUnread(const NewsItem& item) {
    return item.unread && !News().readNewsIds.contains(item.id);
}

void MarkNewsAsRead(NewsItem& item) {
    if (!item.id.empty()) News().readNewsIds.insert(item.id);
    item.unread = false;
}

void MarkAllNewsAsRead(const RefList<NewsItem>& shown) {
    const auto markRead = [](const std::string& id) {
        if (!id.empty()) News().readNewsIds.insert(id);
    };
    for (const NewsRef& item : shown) markRead(item->id);
    for (const NewsRef& item : News().marketNewsInbox) {
        markRead(item->id);
        item->unread = false;
    }
    for (const Ref<ScoutReport>& report : Scouting().scoutReports) markRead(report->id);
}

void ApplyJournalismEffectOnce(const std::string& effectId, PlayerData& player,
                               int conditionChange) {
    if (effectId.empty() || !News().processedJournalismEffectIds.insert(effectId).second) return;
    if (player.condition > 0) player.condition = Clamp(player.condition + conditionChange, 1, 100);
}

}  // namespace FreshLobbyRuntime
