/*
 * Builds the overlay that covers the lobby while days are processed, and refills it on request.
 * The constructor empties the shared progress log and lays out the fixed frame; Update then reads
 * the log, the clock and the news, and replaces the changing parts. The owner calls Update after
 * each change, as nothing here watches for one. A return date switches the panel from plain
 * advance to vacation, which changes its titles, its messages and whether it offers an early
 * return.
 */
#include "lobby/shell/day/progress_panel.h"

#include <fmt/format.h>

#include <string>

#include "core/lists.h"
#include "data/localization.h"
#include "lobby/news/news_card.h"
#include "lobby/shell/date_texts.h"
#include "lobby/shell/day/progress_cards.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/widgets.h"
#include "office/day/progress_log.h"
#include "office/day/vacation.h"
#include "office/news/home_news.h"
#include "office/news/news_archive.h"
#include "season/clock.h"

namespace FreshLobbyRuntime {
namespace {

// IsOpen and the constructor find the panel by this name on the lobby canvas, so no pointer to the
// open one is kept.
constexpr char kOverlay[] = "VacationProgressOverlay";
constexpr int kMessagesShown = 7;

void AddMessageRow(ui::Node list, std::string_view text, Color dot) {
    const int index = Count(list.Children());
    // The position follows from the rows already present, so rows must be added from top to
    // bottom. The seventh, index 6, has its top at 0.98 - 0.834 = 0.146 and its bottom at 0.021;
    // an eighth would leave the list.
    const float top = 0.98f - 0.139f * index;
    const ui::Node row =
        list.AddPanel("VacationNewsRow", index % 2 == 0 ? Color::Bytes(24, 46, 38, 235)
                                                        : Color::Bytes(18, 36, 31, 235))
            .Rounded(kRowCorner)
            .Anchor(0.02f, top - 0.125f, 0.98f, top);
    Circle(row, "Dot", dot).Pin(ui::kLeft, {16, 0}, {9, 9});
    Text(row, "Text", text, Plain(14))
        .Markup(false)
        .Inset(38, 2, 10, 2)
        .Wrap()
        .MaxLines(2)
        .Ellipsis();
}

}  // namespace

// The first Monday is fixed when the panel opens, so the calendar keeps its fortnight until today
// passes the end of it, instead of sliding each week.
ProgressPanel::ProgressPanel(std::optional<DateTime> returnDate)
    : returnDate_(returnDate), firstMonday_(MondayOfWeek(SeasonSimulationStore::Today())) {
    // The log is emptied before the vacation's first line is added, or that line would be lost.
    Progress() = {};
    if (returnDate) AddVacationNewsLine(T("휴가 일정 처리 중"));

    // Any earlier overlay goes before the new one takes the same name, so that the name stands for
    // one panel.
    LobbyCanvas().Child(kOverlay).Destroy();
    overlay_ = LobbyCanvas().AddPanel(kOverlay, Color::Bytes(0, 0, 0, 165));
    const ui::Node shell =
        ModalCard(overlay_, "VacationProgressShell", Color::Bytes(10, 24, 20, 252))
            .Anchor(0.04f, 0.05f, 0.96f, 0.92f);
    const ui::Node heading =
        shell.AddGroup("Heading").Anchor(0.03f, 0.9f, 0.6f, 0.98f).Row({.spacing = 14});
    Text(heading, "Title", returnDate ? "처리 중" : "일정 진행 중", Bold(24)).FitWidth();
    ProgressSpinner(heading).Width(44);
    if (returnDate) {
        ActionButton(shell, "VacationReturnNow", "휴가 복귀", RequestVacationReturn)
            .Anchor(0.86f, 0.913f, 0.97f, 0.967f);
    }

    const ui::Node left = Tile(shell, "VacationLeftPanel", Color::Bytes(18, 38, 32, 238))
                              .Anchor(0.03f, 0.05f, 0.33f, 0.88f);
    const ui::Node dateCard =
        Tile(left, "ReturnDateCard", palette::kHomeRowA).Anchor(0.05f, 0.8f, 0.95f, 0.965f);
    Text(dateCard, "Label", returnDate ? "복귀 날짜" : "진행 시각",
         Bold(18, palette::kGood, ui::kCenter))
        .Anchor(0, 0.55f, 1, 0.9f);
    date_ =
        Text(dateCard, "Date", "", Bold(26, palette::kInk, ui::kCenter)).Anchor(0, 0.12f, 1, 0.58f);
    Text(left, "NewsTitle", "수신한 메시지", Bold(15, palette::kMuted))
        .Anchor(0.06f, 0.72f, 0.95f, 0.78f);
    messages_ =
        Tile(left, "NewsList", Color::Bytes(14, 34, 27, 225)).Anchor(0.05f, 0.035f, 0.95f, 0.715f);

    scoreboard_ = Tile(shell, "Scoreboard", palette::kHomeRowA).Anchor(0.345f, 0.48f, 0.97f, 0.88f);
    // This label stays for the panel's whole life. Update only changes its text, while the drawn
    // game is a separate child that comes and goes.
    Text(scoreboard_, "Result", "경기 결과 대기 중", Bold(18, palette::kMuted, ui::kCenter))
        .Wrap()
        .Inset(24);
    calendar_ =
        Tile(shell, "Calendar", Color::Bytes(16, 32, 28, 236)).Anchor(0.345f, 0.05f, 0.97f, 0.455f);
}

bool ProgressPanel::IsOpen() {
    return static_cast<bool>(LobbyCanvas().Child(kOverlay));
}

void ProgressPanel::Update(std::string_view status) const {
    // A vacation shows the fixed day of return; a plain advance shows the clock with its time.
    date_.Text(returnDate_ ? returnDate_->Format("M월 d일")
                           : SeasonSimulationStore::CurrentDate().Format("M월 d일 HH:mm"));
    const std::optional<VacationResultEntry>& game = Progress().latestVacationResult;
    // The label and the game share one tile, so the status is blanked while a game is drawn. Once
    // the log holds a game, later status texts do not show.
    scoreboard_.Child("Result").Text(game ? "" : T(status));
    scoreboard_.Child("DynamicScoreboard").Destroy();
    if (game) BuildProgressScoreboard(scoreboard_.AddGroup("DynamicScoreboard"), *game);
    RefreshMessages();
    BuildProgressCalendar(calendar_.DestroyChildren(), firstMonday_);
}

void ProgressPanel::RefreshMessages() const {
    messages_.DestroyChildren();
    if (returnDate_) {
        // A vacation lists the lines of its own log; a plain advance lists the archived news
        // below, with unread items marked by their dot.
        for (const std::string& line : Take(Progress().vacationProgressNews, kMessagesShown)) {
            AddMessageRow(messages_, line, palette::kGood);
        }
        return;
    }
    const RefList<NewsItem> news = LatestArchivedNews(kMessagesShown);
    if (news.empty()) AddMessageRow(messages_, "수신한 뉴스 없음", palette::kMuted);
    for (const NewsRef& item : news) {
        AddMessageRow(messages_, fmt::format("{}  {}", NewsListDateText(*item), item->title),
                      IsUnread(*item) ? palette::kUnreadDot : palette::kMuted);
    }
}

}  // namespace FreshLobbyRuntime
