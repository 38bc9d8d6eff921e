#include "office/news/news_archive.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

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

void NoteNewsRewritten() {
    ++News().rewrites;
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
    if (item.title != archived->title || item.offerId != archived->offerId) NoteNewsRewritten();
    *archived = std::move(item);
}

bool IsArchived(std::string_view id) {
    return News().marketNewsInbox.Contains(id);
}

namespace {

/// Walks the archive from the newest article to the last that may still change, handing `visit`
/// each of those, and notes where the settled rest begins: an article that `visit` settles counts
/// as settled.
template <typename Visit>
void WalkUnsettledNews(Visit visit) {
    NewsState& news = News();
    const NewsItem* const knownFrom = news.settledFrom.get();
    const NewsRef* settledFrom = nullptr;
    for (const NewsRef& item : news.marketNewsInbox) {
        if (!item->settled) visit(item);  // a visit may settle the article
        if (!item->settled) {
            settledFrom = nullptr;
        } else if (!settledFrom) {
            settledFrom = &item;
        }
        if (item.get() == knownFrom) break;
    }
    news.settledFrom = settledFrom ? *settledFrom : nullptr;
}

}  // namespace

RefList<NewsItem> UnsettledNews(const std::function<bool(const NewsItem&)>& wanted) {
    RefList<NewsItem> unsettled;
    WalkUnsettledNews([&](const NewsRef& item) {
        if (!wanted || wanted(*item)) unsettled.push_back(item);
    });
    return unsettled;
}

void SettleNews(const std::function<bool(NewsItem&)>& settle) {
    WalkUnsettledNews([&](const NewsRef& item) { item->settled = settle(*item); });
}

RefList<NewsItem> SortNewsItems(const Inbox<NewsItem>& items) {
    // A long career keeps tens of thousands of articles, and the home page sorts them whenever it
    // is built. So the keys are sorted beside a pointer to each article, with the comparison in
    // line, and each article is shared out once; the order is that of a stable `SortedBy`.
    struct Keyed {
        std::tuple<Descending<DateTime>, std::string_view> key;
        const NewsRef* item;
    };
    const DateTime now = SeasonSimulationStore::CurrentDate();
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (const NewsRef& item : items) {
        if (item->sentAt <= now) keyed.push_back({{Descending(item->sentAt), item->title}, &item});
    }
    std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    return Map(keyed, [](const Keyed& entry) { return *entry.item; });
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
