/*
 * Draws the landing page of the scout department: four clickable cards in a two by two grid, each
 * with a short preview of the page it opens. ShowScout first processes the scout reports, then
 * BuildScoutDashboard gathers the player lists once and hands them to the card headings for their
 * counts and to the preview builders for their rows. Positions inside a card are fractions of its
 * height. The heading starts at 0.82 and the footer ends at 0.13, so a preview has to fit between
 * the two.
 */
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "core/number_text.h"
#include "data/localization.h"
#include "engine/ratings/position_ratings.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/tables.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/pages.h"
#include "lobby/staff/scouting/scout_filters.h"
#include "lobby/staff/scouting/scout_kit.h"
#include "lobby/staff/staff_pages.h"
#include "lobby/team/team_pages.h"
#include "office/offers/market/market_status.h"
#include "office/recruitment/recruitment_focus.h"
#include "office/recruitment/roster_needs.h"
#include "office/scouting/scout_requests.h"
#include "office/scouting/scouting_state.h"
#include "office/squad/player_facts.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr Color kWellFill = Color::Bytes(8, 18, 15, 235);

// The index picks both the icon and the grid cell, so it must be 0 to 3. Cards 0 and 1 fill the
// upper row from 0.508 to 1, cards 2 and 3 the lower row from 0 to 0.492, which leaves 0.016 of
// the height between the rows. Card 3 lands in column 3 % 2 = 1, on the right. The card is
// returned so that its preview can be built into it.
ui::Node DashboardCard(ui::Node dashboard, int index, std::string_view title,
                       std::string_view subtitle, ui::Action open) {
    constexpr std::string_view kIcons[] = {"scout", "search", "team", "tasks"};
    const float bottom = index < 2 ? 0.508f : 0.0f;
    const ui::Node card =
        Card(dashboard, "ScoutCard", palette::kGlassStrong).OnClick(std::move(open));
    PlaceInBand(card, index % 2, 2, bottom, bottom + 0.492f);
    const ui::Node heading = card.AddGroup("Heading").Anchor(0.05f, 0.82f, 0.95f, 0.95f);
    LobbySpriteIcon(heading, "CardIcon", kIcons[index]).Pin(ui::kLeft, {}, {30, 30});
    Text(heading, "Title", title, Bold(22, palette::kAccent))
        .Anchor(0, 0, 0.65f, 1)
        .Inset(42, 0, 0, 0);
    Text(heading, "Sub", subtitle, Bold(16, palette::kMuted, ui::kRight)).Anchor(0.65f, 0, 1, 1);
    return card;
}

std::string HeadCountLink(const RefList<PlayerData>& players) {
    return fmt::format("{}명  ›", Count(players));
}

void EmptyHint(ui::Node card, std::string_view hint) {
    Text(card, "Empty", hint, Plain(17, palette::kMuted, ui::kTopLeft))
        .LineHeight(1.5f)
        .Anchor(0.06f, 0.3f, 0.94f, 0.74f);
}

void Footer(ui::Node card, std::string_view name, std::string_view text, Color color) {
    Text(card, name, text, Bold(15, color)).Anchor(0.06f, 0.05f, 0.94f, 0.13f);
}

// The rating is computed only for a player whose stats may be viewed; for others the text says
// that it is not known yet.
std::string VisibleRatingText(const PlayerData& player) {
    return CanViewPlayerStats(player) ? FormatNumber(PositionPerformanceRating(player), "0.0")
                                      : "미확인";
}

void BuildScoutFocusPreview(ui::Node card, const RefList<PlayerData>& candidates) {
    // An empty list ends the preview here, so the footer with its counts is left out too.
    if (candidates.empty())
        return EmptyHint(card, "관심 선수가 없습니다.\n선수 데이터베이스에서 후보를 등록하세요.");
    int index = 0;
    for (const PlayerRef& player : Take(candidates, 3)) {
        // Rows step down by 0.19, which gives 0.76, 0.57 and 0.38 for three players. The click
        // handler holds its own copy of the PlayerRef, because it runs after the loop variable is
        // gone.
        const ui::Node row = ScoutPreviewRow(card, index, 0.76f - 0.19f * index, 0.16f,
                                             [player] { ShowPlayerDetail(player); });
        const std::string remark =
            fmt::format("{} · {}", player->position, PlayerClubName(*player));
        // A focus status takes the place of the rating. Text and colour both test this string for
        // emptiness and have to stay in step: without a status the rating appears in kGood, with
        // one the status appears muted.
        const std::string status = ScoutFocusStatusText(*player);
        ScoutPreviewRowTexts(row, ScoutMutedRich(player->name, remark),
                             status.empty() ? VisibleRatingText(*player) : status,
                             status.empty() ? palette::kGood : palette::kMuted);
        ++index;
    }
    // The first count covers the whole candidate list, not just the three players shown above.
    Footer(card, "Footer",
           fmt::format("집중 관찰 {}명 · 스카우트 진행 {}건", Count(candidates),
                       Count(Scouting().pendingScoutRequests)),
           palette::kMuted);
}

void BuildScoutDatabasePreview(ui::Node card, const RefList<PlayerData>& eligible) {
    // This is a tile with text that resembles a search field. It takes no input; the real fields
    // are on the database page.
    const ui::Node hint = Tile(card, "SearchHint", kWellFill).Anchor(0.05f, 0.66f, 0.95f, 0.78f);
    Text(hint, "Text", "선수, 팀, 포지션 검색...", Plain(16, palette::kMuted)).Inset(14, 0, 14, 0);
    Text(card, "MarketLabel", "스카우터 추천 매물", Bold(15, palette::kMuted))
        .Anchor(0.06f, 0.55f, 0.94f, 0.62f);

    // The number of rows is whatever ScoutTradePicks returns. They are placed at 0.52, 0.37 and
    // 0.22, so a fourth would already sit at 0.07, close to the lower edge of the card.
    const RefList<PlayerData> picks = ScoutTradePicks(eligible);
    for (int i = 0; i < Count(picks); ++i) {
        const PlayerRef player = picks[i];
        const ui::Node row = ScoutPreviewRow(card, i, 0.52f - 0.15f * i, 0.12f,
                                             [player] { ShowPlayerDetail(player); });
        ScoutPreviewRowTexts(row, ScoutMutedRich(player->name, player->position),
                             ScoutMarketStatus(*player), palette::kMuted);
    }
}

void ScoutDepthBar(ui::Node card, const RoleDepth& role, int index) {
    // The order of the tests matters: a full role is green even if it also counts as urgent, and
    // gold is left for roles that are neither.
    const Color color = role.IsFull()     ? palette::kGood
                        : role.IsUrgent() ? palette::kHomeLoss
                                          : palette::kScoutRowGold;
    // Each bar is 0.08 high and starts 0.12 below the one before. The fifth spans 0.20 to 0.28 and
    // clears the footer, while a sixth would span 0.08 to 0.16 and run into it.
    const float top = 0.76f - 0.12f * index;
    const ui::Node row = card.AddGroup("DepthBar").Anchor(0, top - 0.08f, 1, top);
    Text(row, "DepthLabel", role.label, Bold(16, palette::kMuted)).Anchor(0.06f, 0, 0.19f, 1);
    const ui::Node track = row.AddPanel("DepthTrack", kWellFill)
                               .Rounded(kRowCorner)
                               .Anchor(0.2f, 0.225f, 0.86f, 0.775f);
    // A count of zero leaves the bare track. Otherwise Ratio() is the right edge of the fill
    // within the track, so 0.5 fills half of it and a value above 1 would stick out.
    if (role.count > 0)
        track.AddPanel("DepthFill", color).Rounded(kRowCorner).Anchor(0, 0, role.Ratio(), 1);
    Text(row, "DepthCount", std::to_string(role.count), Bold(16, color, ui::kRight))
        .Anchor(0.87f, 0, 0.94f, 1);
}

void BuildScoutDepthPreview(ui::Node card, const RefList<PlayerData>& players) {
    const std::vector<RoleDepth> roles = RoleDepths(players);
    for (int i = 0; i < Count(roles); ++i) ScoutDepthBar(card, roles[i], i);
    // An empty label means that there is no role to warn about, and the card stays without a
    // footer.
    if (const std::string_view thinnest = ScoutWorstDepthLabel(roles); !thinnest.empty()) {
        Footer(card, "DepthWarning", fmt::format("△ {} 보강 시급", T(thinnest)),
               palette::kHomeLoss);
    }
}

void BuildScoutFeedbackPreview(ui::Node card) {
    // Takes the first two entries as they stand, so these are the latest reports only as long as
    // the list is kept with the newest in front.
    const RefList<ScoutReport> newest = Take(Scouting().scoutReports, 2);
    if (newest.empty())
        EmptyHint(card, "스카우터 대기 중입니다.\n후보를 등록하면 담당 스카우터가 배정됩니다.");
    for (int i = 0; i < Count(newest); ++i) {
        const ScoutReport& report = *newest[i];
        // The click opens the feedback page as a whole, not the single report of this row.
        const ui::Node row = ScoutPreviewRow(card, i, 0.76f - 0.28f * i, 0.24f, ShowScoutFeedback);
        FitText(row, "Title", report.title, Bold(17))
            .Anchor(0, 0.48f, 1, 0.88f)
            .Inset(12, 0, 12, 0);
        FitText(row, "Sub", fmt::format("{} · 등급 {}", report.scoutName, report.grade),
                Bold(15, palette::kMuted))
            .Anchor(0, 0.14f, 1, 0.48f)
            .Inset(12, 0, 12, 0);
    }
}

void BuildScoutDashboard(ui::Node dashboard) {
    // The empty filter set ignores whatever the user has entered, so the database card counts the
    // full pool. Only the focus candidates are narrowed by the active filters, and they are drawn
    // from this same pool.
    const RefList<PlayerData> eligible = FilterScoutPlayers(GetAllPlayers(), {});
    const RefList<PlayerData> candidates = RecruitmentFocusPlayers(ActiveScoutFilters(), eligible);
    const RefList<PlayerData> squad = GetPlayers();
    const std::string reports = fmt::format("리포트 {}건  ›", Count(Scouting().scoutReports));

    BuildScoutFocusPreview(
        DashboardCard(dashboard, 0, "영입 집중", HeadCountLink(candidates), ShowScoutFocus),
        candidates);
    BuildScoutDatabasePreview(DashboardCard(dashboard, 1, "선수 데이터베이스",
                                            HeadCountLink(eligible), ShowScoutDatabase),
                              eligible);
    BuildScoutDepthPreview(
        DashboardCard(dashboard, 2, "선수층", HeadCountLink(squad), ShowRosterDepthMap), squad);
    BuildScoutFeedbackPreview(
        DashboardCard(dashboard, 3, "영입 피드백", reports, ShowScoutFeedback));
}

}  // namespace

void ShowScout() {
    // Comes before the build, because the cards read their report and request counts from
    // Scouting() while they are being drawn.
    ProcessScoutReports();
    const ui::Node page =
        BeginPage(page_id::kScout, "스카우트", "영입 집중 / 선수 데이터베이스 / 계약");
    BuildScoutDashboard(page.AddGroup("ScoutDashboard"));
}

}  // namespace FreshLobbyRuntime
