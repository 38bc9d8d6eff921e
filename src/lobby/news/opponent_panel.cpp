/*
 * Shows the selected club's next opponent on the home page, first as a preview and, once pressed,
 * as the full report. BuildOpponentAnalysisPanel chooses between the two by the
 * newsOpponentReportOpen flag in NewsView, so a page built again while the flag is set goes
 * straight to the report. The preview gathers its lines from the standings, the expected starter,
 * the key hitter and the injuries, each with a text of its own for when nothing is found.
 */
#include "lobby/news/opponent_panel.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "data/front_office_data_access.h"
#include "data/localization.h"
#include "lobby/news/article_body.h"
#include "lobby/news/news_view.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "office/day/starters_ahead.h"
#include "office/day/todays_games.h"
#include "office/news/article_text.h"
#include "office/news/producers/daily_reports.h"
#include "office/scouting/pregame_report.h"
#include "office/statistics/standings.h"
#include "season/health/availability.h"
#include "season/lookups/club_lookups.h"

namespace FreshLobbyRuntime {
namespace {

/// The mark beside the opponent's name is his side: "(원정)" when he visits the user's club.
std::string OpponentLine(const UpcomingGame& game) {
    const int days = DaysBetween(SeasonSimulationStore::Today(), game.date);
    // A game two days ahead reads "2일 후"; a difference of zero or less reads as today.
    return fmt::format("{} ({})  {}", GetTeamName(game.opponentId), T(game.home ? "원정" : "홈"),
                       days > 0 ? std::to_string(days) + T("일 후") : T("오늘"));
}

std::string StandingLine(int teamId) {
    const RefList<TeamSeasonRecord> ranked = RankedTeamRecords();
    const int row =
        IndexWhere(ranked, [=](const auto& record) { return record->teamId == teamId; });
    // A club without a row in the standings gets a dash in place of rank, record and streak. The
    // check must come first, because the row is used as an index below.
    if (row < 0) return T("리그 ") + "-";
    // The rank comes from TeamRankNumbers, which is read at the same row as the ranked list, and
    // not from the row's own position. A club ranked third starts with "리그 3위".
    return fmt::format(
        "{}{}{}  |  {}  |  {}", T("리그 "), TeamRankNumbers(ranked)[row], T("위"),
        GameLocalization::FormatRecord(ranked[row]->wins, ranked[row]->draws, ranked[row]->losses),
        TeamStreakText(teamId));
}

std::string MatchupLines(const UpcomingGame& game) {
    const int teamId = game.opponentId;
    const PlayerRef starter = StartingPitcherOn(teamId, game.date);
    const PlayerRef hitter =
        AnalysisCoachAIService::SelectKeyHitter(FrontOfficeDataAccess::GetTeamPlayers(teamId));
    // Starter and hitter can be missing independently of each other, and each then leaves a dash
    // behind its own label.
    return fmt::format("{}{}\n{}{}", Colored(T("예상 선발  "), palette::kMuted),
                       starter ? starter->name : "-", Colored(T("주의 타자  "), palette::kMuted),
                       hitter ? fmt::format("{} ({})", hitter->name, hitter->position) : "-");
}

ui::Node InjuryNote(ui::Node panel, int teamId) {
    // Names just the first player found with an active injury, even if the club has several. The
    // note is returned without a place, so that the caller can anchor either version in the same
    // spot.
    const PlayerRef injured =
        FirstWhere(FrontOfficeDataAccess::ViewTeamPlayers(teamId), [](const PlayerRef& player) {
            return SeasonSimulationStore::GetActiveInjury(player->id) != nullptr;
        });
    if (!injured)
        return FitText(panel, "Injury", "팀 소식  주요 부상자 없음", Bold(15, palette::kMuted));
    return FitText(panel, "Injury", T("팀 소식  ") + injured->name + T(", 출전 불가"),
                   Bold(15, palette::kHomeLoss));
}

void BuildOpponentAnalysisPreviewCard(ui::Node panel, const UpcomingGame& game) {
    Text(panel, "SectionTitle", "다음 상대팀 보고서", Bold(16, palette::kGood))
        .Anchor(0.0f, 0.86f, 1.0f, 0.98f)
        .Inset(26, 0, 26, 0);
    TeamLogo(panel, "OpponentLogo", game.opponentId).Anchor(0.03f, 0.55f, 0.15f, 0.84f);
    FitText(panel, "OpponentName", OpponentLine(game), Bold(25)).Anchor(0.17f, 0.68f, 0.96f, 0.83f);
    FitText(panel, "Standing", StandingLine(game.opponentId), Bold(15, palette::kMuted))
        .Anchor(0.17f, 0.57f, 0.96f, 0.68f);
    panel.AddText("Matchup", MatchupLines(game), Bold(17))
        .LineHeight(2.2f)
        .Anchor(0.04f, 0.1f, 0.55f, 0.48f);
    InjuryNote(panel, game.opponentId).Anchor(0.58f, 0.32f, 0.96f, 0.48f);
    // Looks like a button but has no action of its own: the click is set on the whole panel in
    // BuildOpponentAnalysisPanel.
    const ui::Node hint =
        Tile(panel, "OpenReport", Color::Bytes(27, 74, 53, 245), Color::Bytes(71, 200, 125, 105))
            .Anchor(0.58f, 0.1f, 0.96f, 0.27f);
    FitText(hint, "Label", "상대 분석 보고서 열기", Bold(15, palette::kInk, ui::kCenter));
}

void BuildReport(ui::Node panel, const NewsItem& report) {
    const ui::Node column = NewsBodyScroll(panel, 10.0f);
    // The title bar is for pregame analyses; another kind of report starts with its body. The bar
    // sits in the scrolling column, so it moves along with the text.
    if (IsPregameAnalysisNews(report)) {
        const ui::Node header =
            Tile(column, "OpponentAnalysisHeader", Color::Bytes(22, 48, 39, 235)).Height(48.0f);
        FitText(header, "Title", T("다음 상대 분석") + "  |  " + report.title,
                Bold(15, palette::kGood))
            .Inset(16, 2, 16, 2);
    }
    BuildArticleBody(column, report, "표시할 본문이 없습니다.");
}

}  // namespace

void BuildOpponentAnalysisPanel(ui::Node newsPanel) {
    const std::optional<UpcomingGame> game = NextUnplayedGame(SelectedTeamId());
    // Without a game ahead no panel is added, and its part of the news panel stays empty.
    if (!game) return;
    const ui::Node panel = Tile(newsPanel, "OpponentAnalysisPanel", palette::kHomeHeader)
                               .Anchor(0.28f, 0.04f, 0.98f, 0.61f);
    if (NewsView().newsOpponentReportOpen) return BuildReport(panel, OpponentAnalysisFor(*game));

    BuildOpponentAnalysisPreviewCard(panel, *game);
    panel.OnClick([panel, newsPanel] {
        // The flag must be set before the panel is built again, as it decides which version
        // appears; otherwise the preview would come back.
        NewsView().newsOpponentReportOpen = true;
        panel.Destroy();
        BuildOpponentAnalysisPanel(newsPanel);
    });
}

}  // namespace FreshLobbyRuntime
