/*
 * Builds the large article card of the home page's news and, below it, the opponent panel.
 * BuildNewsArticle lays out both, while a change of slide comes back through the ShowSlide
 * callback and rebuilds the card alone. Each rebuild throws the old card away and hands an equal
 * callback to a new track and a new swipe handler, so the card can go on turning. A press opens
 * the article and moves the shared selection in NewsView to it.
 */
#include "lobby/news/news_card.h"

#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "lobby/news/article_popup.h"
#include "lobby/news/carousel.h"
#include "lobby/news/news_view.h"
#include "lobby/news/opponent_panel.h"
#include "lobby/news/responses.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "office/news/article_text.h"
#include "office/news/news_response.h"
#include "season/records/history_records.h"

namespace FreshLobbyRuntime {
namespace {

/// The trophy of a title or a Golden Glove; empty for other news.
std::string_view TrophyPictureName(std::string_view kind) {
    if (IsOneOf(kind, {news_kind::kGoldenGloveResults, "golden-glove-team", "golden-glove-career"}))
        return "Generated/golden_glove_award_news";
    if (kind == milestone_kind::kRegularChampion) return "Generated/regular_season_trophy_news";
    return IsOneOf(kind, {milestone_kind::kKoreanSeriesChampion, milestone_kind::kIntegratedTitle})
               ? "Generated/korean_series_trophy_news"
               : "";
}

// The item is looked up in the carousel's list at the time of the press. If it isn't there, the
// index is negative and the selection stays as it was; the article opens either way.
void OpenFromCard(const NewsRef& item) {
    const int slide = IndexOf(NewsView().activeNewsCarouselItems, item);
    if (slide >= 0) NewsView().selectedNewsIndex = slide;
    OpenNewsArticleModal(item);
}

void BuildNewsHero(ui::Node panel, const NewsRef& item) {
    const bool waits = IsNewsResponseRequired(*item);
    const std::string_view trophy = TrophyPictureName(item->newsKind);
    // With a trophy the right 32% of the card stays free of headline and date: the headline ends
    // at 0.68, and the date runs from 0.40 to 0.68 instead of from 0.72 to 1.
    const float textRight = trophy.empty() ? 1.0f : 0.68f;
    // The callback below returns here with the same panel, so the previous slide's card has to go
    // first, or the two would lie on top of each other.
    panel.Child("NewsHero").Destroy();
    const ui::Node hero = Tile(panel, "NewsHero", waits ? kResponseFill : palette::kHomeCardGlass,
                               waits ? palette::kResponseAccentColor : palette::kHomeCardBorder)
                              .Anchor(0.28f, 0.635f, 0.98f, 0.965f)
                              .OnClick([item] { OpenFromCard(item); })
                              .IgnorePressesFor(kReadingSeconds);
    if (waits)
        hero.AddPanel("ResponseRequiredEdge", palette::kResponseAccentColor)
            .Rounded(2.0f)
            .Anchor(0.0f, 0.06f, 0.0f, 0.94f)
            .At(5, 0)
            .Width(4.0f);
    if (!trophy.empty())
        hero.AddImage("ChampionshipArt", GetUiSprite(trophy))
            .Tint({0.82f, 0.86f, 0.84f})
            .Inset(4.0f);

    FitText(hero, "NewsHeader", waits ? "응답 필요" : "모든 뉴스 확인",
            Bold(14, waits ? palette::kResponseAccentColor : palette::kGood))
        .Anchor(0.0f, 0.76f, 0.28f, 0.94f)
        .Inset(26, 0, 8, 0);
    BuildHomeResponseButtons(hero.AddGroup("NewsResponses")
                                 .Anchor(0.3f, 0.76f, 0.68f, 0.94f)
                                 .Row({.spacing = 14.0f})
                                 .IgnorePressesFor(kAnswerReadingSeconds),
                             *item);
    FitText(hero, "NewsSentAt", item->sentAt.Format("yyyy.MM.dd"),
            Bold(14, palette::kMuted, ui::kRight))
        .Anchor(textRight - 0.28f, 0.76f, textRight, 0.94f)
        .Inset(0, 0, 26, 0);
    hero.AddText("Headline", T(item->title), Bold(34))
        .Markup(false)
        .Wrap()
        .MaxLines(3)
        .AutoSize(kSmallestText, 34.0f)
        .Ellipsis()
        .Anchor(0.0f, 0.27f, textRight, 0.73f)
        .Inset(26, 0, 24, 0);
    FitText(hero, "NewsAuthor", ReadArticle(*item).author, Bold(13, palette::kMuted))
        .Anchor(0.0f, 0.12f, 0.7f, 0.25f)
        .Inset(26, 0, 0, 0);

    // Captures the panel and not the hero, because the hero is destroyed as soon as the next slide
    // is built.
    const ShowSlide show = [panel](const NewsRef& next) { BuildNewsHero(panel, next); };
    BuildNewsCarouselTrack(hero, show).BottomStrip(12.0f, 5.0f, 26.0f);
    EnableNewsSwipe(hero, show);
}

}  // namespace

void BuildNewsArticle(ui::Node panel, const NewsRef& item) {
    BuildNewsHero(panel, item);
    BuildOpponentAnalysisPanel(panel);
}

}  // namespace FreshLobbyRuntime
