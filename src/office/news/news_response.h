#pragma once

#include <optional>
#include <string>

#include "office/news/news_item.h"

/// Which articles wait for a decision of the manager.
namespace FreshLobbyRuntime {

/// Whether the article answers a counter offer, an incoming trade or a posting bid.
bool HasArticleResponseButtons(const NewsItem& item);

/// Whether the article is the summary of a finished draft.
bool IsDraftResultNewsItem(const NewsItem& item);

/// Whether the article leads into a draft in which the user's club still has picks to make.
bool ShouldShowDraftParticipateButton(const NewsItem& item);

bool IsNewsResponseRequired(const NewsItem& item);

/// `IsNewsResponseRequired` for many articles at one moment. The draft under way is looked up
/// once, at the first article that leads into a draft, instead of for each of thousands.
class NewsResponseCheck {
public:
    bool operator()(const NewsItem& item);
    bool operator()(const NewsRef& item) { return (*this)(*item); }
    /// `ShouldShowDraftParticipateButton`.
    bool DraftParticipation(const NewsItem& item);

private:
    struct Draft {
        int year;
        std::string category;
    };
    std::optional<Draft> draft_;
};

/// Dates such articles now if they lie in the future, where nobody could answer them.
void PullResponseRequiredNewsIntoView();

}  // namespace FreshLobbyRuntime
