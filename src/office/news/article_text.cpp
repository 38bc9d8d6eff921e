/*
 * Turns a stored news item into what an article page needs. `ReadArticle` separates the author
 * from the body's lines, while the other functions read facts out of the item's id and starters or
 * grade a draft pick. Nothing here changes an item.
 */
#include "office/news/article_text.h"

#include <algorithm>

#include "career/draft/draft_state.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/localization.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr std::string_view kAuthorSeparators = "\t -/:|";

std::string_view WithoutLeading(std::string_view text, std::string_view characters) {
    // A text of nothing but these characters gives `npos`; capping it at the length yields an
    // empty view, where `substr` would throw.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

/// "기자: 김민수" for a line that names an author, else empty.
std::string ParseNewsAuthorLine(std::string_view rawLine) {
    const std::string trimmed = Trim(rawLine);
    const std::string_view line = WithoutLeading(trimmed, "-* \t");
    const std::string labels[] = {"작성",    "작성자",    "기자",     "리포터",
                                  T("작성"), T("작성자"), T("기자"),  T("리포터"),
                                  "Author",  "Writer",    "Reporter", "By"};
    for (const std::string& label : labels) {
        if (!StartsWithIgnoreCase(line, label)) continue;
        const std::string_view rest = line.substr(label.size());
        const std::string_view name = WithoutLeading(rest, kAuthorSeparators);
        // A separator must follow the label: "By Kim" becomes "By: Kim", but "Byron" is no author
        // line. It also lets "작성자" fail on the shorter "작성" and match its own label next.
        if (!name.empty() && name.size() < rest.size()) return label + ": " + Trim(name);
    }
    return {};
}

std::string NewsArticleBylineText(const NewsItem& item) {
    if (item.reporter.empty()) return item.outlet;
    return T("작성: ") + item.reporter + (item.outlet.empty() ? "" : " / " + item.outlet);
}

}  // namespace

ArticleText ReadArticle(const NewsItem& item) {
    ArticleText text;
    for (const std::string& line : Split(item.body, "\n")) {
        // Only the first author line is taken out, even if the item's own byline then replaces it.
        // Later ones stay in the text.
        if (text.author.empty()) {
            text.author = ParseNewsAuthorLine(line);
            if (!text.author.empty()) continue;
        }
        if (!line.empty()) text.paragraphs.push_back(line);
    }
    text.author = TextOr(NewsArticleBylineText(item), text.author);
    return text;
}

bool IsPregameAnalysisNews(const NewsItem& item) {
    return StartsWithIgnoreCase(item.id, "analysis-") && item.ourStarterId > 0 &&
           item.opponentStarterId > 0;
}

RefList<DraftPickRecord> DraftPicksOfSummary(const NewsItem& item) {
    // The year is the second piece of the id, between the first two dashes; without a number
    // there, today's year serves.
    const std::vector<std::string> pieces = Split(item.id, "-");
    const int year = ParseInt(pieces.size() > 1 ? pieces[1] : "")
                         .value_or(SeasonSimulationStore::Today().Year());
    return Filter(SeasonSimulationStore::DraftPicksForYear(year),
                  [](const auto& pick) { return pick->teamId == SelectedTeamId(); });
}

char DraftPickGradeForNews(const DraftPickRecord& pick) {
    // Each bound that the score misses costs one letter. An overall of 60 and a potential of 80
    // give 27 + 44 = 71, below 86 and 78, so "C"; under 54 misses all five and gives "F".
    const int score = RoundToInt(pick.overall * 0.45f + pick.potentialHint * 0.55f);
    constexpr int kLowestScores[] = {86, 78, 70, 62, 54};
    return static_cast<char>(
        'A' + CountIf(kLowestScores, [score](int lowest) { return score < lowest; }));
}

}  // namespace FreshLobbyRuntime
