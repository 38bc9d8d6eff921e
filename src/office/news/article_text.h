#pragma once

#include <string>
#include <vector>

#include "office/news/news_item.h"
#include "season/records/draft_records.h"

/// An article as it is laid out for reading.
struct ArticleText {
    /// Its byline or else the author line of its body; empty when it has neither.
    std::string author;
    /// The body's lines, without that author line.
    std::vector<std::string> paragraphs;
};

namespace FreshLobbyRuntime {

ArticleText ReadArticle(const NewsItem& item);

/// Whether it is the analyst's full report, with both starters known.
bool IsPregameAnalysisNews(const NewsItem& item);

/// The user's picks in the draft that a summary article is about, first pick first.
RefList<DraftPickRecord> DraftPicksOfSummary(const NewsItem& item);
/// "A" to "F".
char DraftPickGradeForNews(const DraftPickRecord& pick);

}  // namespace FreshLobbyRuntime
