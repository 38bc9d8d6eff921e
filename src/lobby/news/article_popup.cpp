/*
 * Builds the full view of one article as a popup: headline and body on the left, three boxes on
 * the right. Opening marks the article as read and then fills the card from top to bottom. The
 * middle box on the right holds the response where the article offers one, and the standings
 * otherwise. A click on a related article calls the same opening function again, so the reader can
 * go from one to the next.
 */
#include "lobby/news/article_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/lists.h"
#include "core/text.h"
#include "data/localization.h"
#include "lobby/news/article_body.h"
#include "lobby/news/news_view.h"
#include "lobby/news/responses.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/popups.h"
#include "office/news/article_text.h"
#include "office/news/news_archive.h"
#include "office/news/news_response.h"
#include "office/statistics/standings.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

// Opening and closing must use the same name, as that is how the popup is found.
constexpr char kPopupName[] = "NewsArticleModalOverlay";
constexpr int kSideRows = 4;

ui::Node SideBox(ui::Node card, std::string_view name, std::string_view title) {
    const ui::Node box = Tile(card, name, Color::Bytes(21, 38, 33, 252));
    Text(box, "Title", title, Bold(17, palette::kGood)).TopStrip(10.0f, 36.0f, 18.0f);
    return box;
}

ui::Node SideRow(ui::Node box, std::string_view name, int index, Color color) {
    return box.AddPanel(fmt::format("{}{}", name, index), color)
        .Rounded(kRowCorner)
        .Anchor(0.04f, 0.63f - 0.18f * index, 0.96f, 0.79f - 0.18f * index);
}

void BuildNewsModalHero(ui::Node hero, const NewsItem& item) {
    // Markup is off, so angle brackets in a title appear as plain characters. The text may shrink
    // from 31 to 15, and what still does not fit into three lines ends in an ellipsis.
    hero.AddText("Headline", T(item.title), Bold(31))
        .Markup(false)
        .Wrap()
        .MaxLines(3)
        .AutoSize(15.0f, 31.0f)
        .Ellipsis()
        .Anchor(0.0f, 0.29f, 1.0f, 0.9f)
        .Inset(28, 0, 28, 0);
    std::vector<std::string> metadata = {TextOr(item.category, T("뉴스")),
                                         item.sentAt.Format("yyyy.MM.dd"),
                                         ReadArticle(item).author};
    // Empty parts are removed before joining, so an article without an author does not end in a
    // loose separator.
    std::erase(metadata, "");
    FitText(hero, "Metadata", Join(metadata, "  |  "), Bold(14, palette::kMuted))
        .Anchor(0.0f, 0.08f, 1.0f, 0.25f)
        .Inset(28, 0, 28, 0);
}

void BuildNewsModalInfo(ui::Node box, const NewsItem& item) {
    const std::string details =
        Join({TextOr(item.outlet, T("리그 뉴스")), TextOr(item.reporter, T("취재팀")),
              item.sentAt.Format("yyyy.MM.dd  HH:mm")},
             "\n");
    box.AddText("Details", details, Bold(16, palette::kInk, ui::kTopLeft))
        .Wrap()
        .LineHeight(1.8f)
        .Inset(18, 12, 18, 58);
}

void BuildNewsModalStandings(ui::Node box) {
    const RefList<TeamSeasonRecord> ranked = RankedTeamRecords();
    const std::vector<int> ranks = TeamRankNumbers(ranked);
    // A league with fewer than four clubs gives fewer rows.
    for (int i = 0; i < std::min(kSideRows, Count(ranked)); ++i) {
        const TeamSeasonRecord& record = *ranked[i];
        // The selected club's row stands out by its ink.
        const Color ink = record.teamId == SelectedTeamId() ? palette::kGood : palette::kInk;
        const ui::Node row = SideRow(box, "Standing", i, palette::RowShade(i));
        // The rank is taken from its own list, which runs parallel to the records, and not from
        // the row's index.
        FitText(row, "Club", fmt::format("{}  {}", ranks[i], GetTeamName(record.teamId)),
                Bold(14, ink))
            .Inset(12, 0, 150, 0);
        FitText(row, "Record",
                GameLocalization::FormatRecord(record.wins, record.draws, record.losses),
                Bold(14, ink, ui::kRight))
            .Inset(12, 0, 12, 0);
    }
}

// Takes the other slides of the carousel in their order, up to four.
void BuildNewsModalRelated(ui::Node box, const NewsRef& shown) {
    int index = 0;
    for (const NewsRef& item : NewsView().activeNewsCarouselItems) {
        if (index == kSideRows) break;
        // The open article is skipped without using up a row, so the index moves on only when a
        // row is made and no gap appears.
        if (item == shown) continue;
        const ui::Node row =
            SideRow(box, "Related", index++, kClear).HoverTint(palette::kHomeRowB).OnClick([item] {
                // The handler has its own copy of the reference, since it runs long after the loop
                // has ended.
                OpenNewsArticleModal(item);
            });
        FitText(row, "Title", item->title, Bold(14, palette::kMuted), 12.0f)
            .Markup(false)
            .Inset(12, 0, 12, 0);
    }
}

}  // namespace

// The item must not be null, as it is dereferenced at once.
void OpenNewsArticleModal(const NewsRef& item) {
    MarkNewsAsRead(*item);
    const ui::Node card = ModalCard(OpenPopup(kPopupName, 168), "NewsArticleModal")
                              .Anchor(0.045f, 0.055f, 0.955f, 0.945f);
    Text(card, "Breadcrumb", "홈  >  뉴스", Bold(14, palette::kMuted))
        .Anchor(0.02f, 0.94f, 0.7f, 0.99f);
    ActionButton(card, "Close", "X", CloseNewsArticleModal, Color::Bytes(39, 59, 52, 245),
                 palette::kInk)
        .Anchor(0.95f, 0.942f, 0.98f, 0.986f);

    BuildNewsModalHero(
        Tile(card, "ArticleHero", Color::Bytes(18, 34, 29, 252)).Anchor(0.02f, 0.68f, 0.68f, 0.93f),
        *item);
    // The scroll view sits inside the tile, so a long body scrolls below a headline that stays in
    // place.
    BuildArticleBody(NewsBodyScroll(Tile(card, "ArticleBodyViewport", palette::kHomeHeader)
                                        .Anchor(0.02f, 0.04f, 0.68f, 0.66f),
                                    14.0f),
                     *item, "표시할 기사 본문이 없습니다.");
    BuildNewsModalInfo(SideBox(card, "ArticleInfo", "보도 정보").Anchor(0.7f, 0.68f, 0.98f, 0.93f),
                       *item);
    // Both branches fill the same area, 0.36 to 0.66, so exactly one of them may run.
    if (HasArticleResponseButtons(*item)) {
        BuildNewsModalResponse(
            Tile(card, "ArticleResponse", kResponseFill, palette::kResponseAccentColor)
                .Anchor(0.7f, 0.36f, 0.98f, 0.66f),
            *item);
    } else {
        BuildNewsModalStandings(
            SideBox(card, "ArticleStandings", "현재 순위").Anchor(0.7f, 0.36f, 0.98f, 0.66f));
    }
    BuildNewsModalRelated(
        SideBox(card, "ArticleRelated", "관련 소식").Anchor(0.7f, 0.04f, 0.98f, 0.34f), item);
}

void CloseNewsArticleModal() {
    ClosePopup(kPopupName);
}

}  // namespace FreshLobbyRuntime
