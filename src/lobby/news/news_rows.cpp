/*
 * Fills the slots of the home page's news list with article rows and date separators. Each row
 * carries a marker with its index and whether it waits for an answer, and PaintSelection compares
 * that index with the shared selectedNewsIndex. A press changes the selection, repaints the rows
 * that exist, gives the carousel its time again and opens the article. Rows that scroll into sight
 * later are painted from the same index as they are built.
 */
#include <fmt/format.h>

#include "data/localization.h"
#include "lobby/news/article_popup.h"
#include "lobby/news/carousel.h"
#include "lobby/news/news_card.h"
#include "lobby/news/news_view.h"
#include "lobby/shell/date_texts.h"
#include "lobby/shell/kit/widgets.h"
#include "office/news/news_archive.h"
#include "office/news/news_response.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

/// What a row must know to be repainted.
struct NewsRowMarker {
    int newsIndex = 0;
    bool requiresResponse = false;
};

void PaintSelection(ui::Node row) {
    const NewsRowMarker& marker = *row.Attached<NewsRowMarker>();
    const bool selected = marker.newsIndex == NewsView().selectedNewsIndex;
    // An open request outranks the selection: a waiting row keeps its accent outline and left edge
    // whether or not it is selected.
    row.Outline(marker.requiresResponse ? palette::kResponseAccentColor
                                        : (selected ? palette::kAccent : palette::kHomeCardBorder));
    row.Child("NewsLeftEdge").Visible(selected || marker.requiresResponse);
}

/// The dot watches its article, which can also be read from the card or from another article.
void AddUnreadDot(ui::Node row, const NewsRef& item) {
    const ui::Node dot = Circle(row, "UnreadDot", palette::kUnreadDot);
    dot.Anchor(ui::kLeft).At(-10, 0).Size(9, 9).OnUpdate([dot, item] {
        // The dot removes itself on the first update after the article has been read, so no other
        // code has to tell the row.
        if (!IsUnread(*item)) dot.Destroy();
    });
}

void PressRow(ui::Node row, const NewsRef& item, int index) {
    // Must be set before the loop, since PaintSelection reads it. All the rows are repainted
    // because the one selected before has to lose its mark.
    NewsView().selectedNewsIndex = index;
    const ui::ScrollView list = ui::ScrollView::Around(row);
    for (const ui::Node each : list.FindAll("NewsListItem")) PaintSelection(each);
    RestartNewsCarousel(list.Parent());
    OpenNewsArticleModal(item);
}

}  // namespace

void NewsListButton(ui::Node slot, const NewsRef& item, int index) {
    const bool waits = IsNewsResponseRequired(*item);
    const ui::Node row = slot.AddPanel("NewsListItem", waits ? Color::Bytes(58, 48, 28, 238)
                                                             : palette::RowShade(index))
                             .Rounded(kRowCorner)
                             .Inset(8, 0, 0, 0);
    MakeButton(row, [row, item, index] { PressRow(row, item, index); });
    row.Attach<NewsRowMarker>(NewsRowMarker{index, waits});
    row.AddPanel("NewsLeftEdge", waits ? palette::kResponseAccentColor : palette::kGood)
        .Rounded(2.0f)
        .Pin(ui::kLeft, {2, 0}, {4, kNewsListRowHeight - 12.0f});
    // Needs both the marker and the NewsLeftEdge child, so it comes after the lines that add them.
    PaintSelection(row);

    if (IsUnread(*item)) AddUnreadDot(row, item);
    Text(row, "SentAt", item->sentAt.Format("HH:mm"), Bold(12, palette::kMuted, ui::kRight))
        .Pin(ui::kTopRight, {-10, -6}, {48, 22});
    if (waits) {
        const ui::Node badge =
            row.AddPanel("ResponseRequiredBadge", Color::Bytes(181, 106, 30, 245))
                .Rounded(kRowCorner)
                .Pin(ui::kTopLeft, {14, -6}, {72, 19});
        FitText(badge, "Label", "응답 필요", Bold(12, kWhite, ui::kCenter));
    }
    // The margins keep the title clear of its neighbours. The time takes 10 + 48 = 58 on the
    // right, and the badge starts 6 below the top and is 19 high, so it ends at 25, just short of
    // the 26 left free on waiting rows.
    row.AddText("Title", T(item->title), Bold(14))
        .Markup(false)
        .Wrap()
        .MaxLines(2)
        .AutoSize(kSmallestText, 14.0f)
        .Ellipsis()
        .Inset(14, 4, 58, waits ? 26.0f : 4.0f);
}

void NewsDateSeparator(ui::Node slot, DateTime date) {
    constexpr Color kLine = Color::Bytes(95, 125, 113, 105);
    const ui::Node row = slot.AddGroup("NewsDateSeparator");
    const std::string korean =
        fmt::format("{}월 {}일({})", date.Month(), date.Day(), KoreanDayLetter(date));
    // Equal upper and lower anchors leave no height of their own, so the line's thickness comes
    // from Height alone. The date fills the gap between the two lines, from 0.31 to 0.69.
    row.AddPanel("LeftLine", kLine).Anchor(0.02f, 0.5f, 0.31f, 0.5f).Height(1.0f);
    FitText(row, "Date", GameLocalization::IsEnglish() ? FormatScheduleCompactDate(date) : korean,
            Bold(12, palette::kMuted, ui::kCenter))
        .Anchor(0.31f, 0.0f, 0.69f, 1.0f);
    row.AddPanel("RightLine", kLine).Anchor(0.69f, 0.5f, 0.98f, 0.5f).Height(1.0f);
}

std::string NewsListDateText(const NewsItem& item) {
    return item.sentAt.Format("M'/'d HH:mm");
}

}  // namespace FreshLobbyRuntime
