#pragma once

#include <string>

#include "core/date_time.h"
#include "core/ref.h"
#include "season/clock.h"

/// Values of `NewsItem::newsKind` that more than their writer knows about.
namespace news_kind {
inline constexpr char kOpponentAnalysis[] = "opponent-analysis";
inline constexpr char kClubOperationReport[] = "club-operation-report";
inline constexpr char kGameResult[] = "game-result";
inline constexpr char kGoldenGloveResults[] = "golden-glove-results";
inline constexpr char kPlayingTime[] = "playing-time";
inline constexpr char kOfferCounter[] = "offer-counter";
inline constexpr char kTradeApproval[] = "trade-approval";
inline constexpr char kPostingDecision[] = "overseas-posting-decision";
}  // namespace news_kind

/// One article, shared between the archive and every list that shows it.
struct NewsItem {
    std::string id;
    std::string title;
    std::string category;
    std::string body;  ///< Paragraphs are separated by an empty line.
    bool unread = true;
    int playerId = 0;  ///< Whom it is about; 0 for nobody.
    DateTime sentAt = SeasonSimulationStore::CurrentDate();
    std::string outlet;    ///< A newspaper or a department of the club.
    std::string reporter;  ///< The byline.
    std::string newsKind;  ///< What kind of article it is, or else its reporter's beat.
    std::string offerId;   ///< The offer or posting that its buttons answer.
    int ourStarterId = 0;  ///< The two starting pitchers of an opponent analysis.
    int opponentStarterId = 0;

    bool settled = false;  ///< Its byline and minute are final. Not saved.
};

using NewsRef = Ref<NewsItem>;
