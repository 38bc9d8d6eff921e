#pragma once

#include <string_view>

#include "office/news/news_item.h"

/// The subjects that the reporters cover.
namespace news_beat {
inline constexpr char kRecord[] = "record";
inline constexpr char kField[] = "field";
inline constexpr char kClubhouse[] = "clubhouse";
inline constexpr char kMarket[] = "market";
inline constexpr char kProspect[] = "prospect";
}  // namespace news_beat

/// A newspaper's reporter.
struct NewsReporterProfile {
    std::string_view outlet;
    std::string_view reporter;  ///< The bare name.
    std::string_view beat;
};

namespace FreshLobbyRuntime {

/// The reporter on that beat. For a beat that nobody covers, the seed picks one of them all.
NewsReporterProfile ReporterForBeat(std::string_view beat, std::string_view seed);

/// The reporter whose beat the item's id, category and title point to.
NewsReporterProfile ReporterForNews(const NewsItem& item);

/// The item under the byline of that beat.
NewsItem WrittenBy(std::string_view beat, NewsItem item);

/// The item as a report of the user's club's analysts, or of its coaches.
NewsItem SignedByAnalysts(NewsItem item);
NewsItem SignedByCoaches(NewsItem item);

/// Whether the item comes from the press, not from the club's own staff.
bool IsJournalistNewsItem(const NewsItem& item);

/// Gives the item its source, byline and kind, and a natural minute.
void NormalizeNewsItem(NewsItem& item);

/// The same for every article that may still change, looking the club's staff up only once. An
/// article whose day is over is final after this.
void NormalizeUnsettledNews();

}  // namespace FreshLobbyRuntime
