/*
 * Lays out an article as a column: its paragraphs first, then blocks that depend on the article
 * and on its player's present state. BuildArticleBody decides which blocks apply, and the helpers
 * add their nodes to the column in the order they are called. The lists and the injury box leave
 * out what has no data, so an article without extras ends with its text.
 */
#include "lobby/news/article_body.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "data/localization.h"
#include "lobby/news/starter_comparison.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/team/team_pages.h"
#include "office/news/article_text.h"
#include "office/news/news_response.h"
#include "season/health/availability.h"
#include "season/health/injury_names.h"
#include "season/lookups/player_lookups.h"
#include "ui/scroll_view.h"

namespace FreshLobbyRuntime {
namespace {

void NewsBodyFlowCard(ui::Node column, std::string_view text, bool lead) {
    column
        .AddText(
            "NewsBodyFlowCard", T(text),
            lead ? Bold(18, palette::kInk, ui::kTopLeft) : Plain(17, palette::kInk, ui::kTopLeft))
        .Wrap()
        .LineHeight(1.55f)
        .FitHeight(30.0f);
}

void NewsDraftPickRow(ui::Node column, const DraftPickRecord& pick) {
    // The record may have no matching player. The row then still shows the pick from the record's
    // own fields and leaves out the club.
    const PlayerRef player = PlayerByAnyId(pick.playerId);
    const ui::Node row = Tile(column, "NewsDraftPickRow", Color::Bytes(18, 42, 33, 238),
                              Color::Bytes(97, 230, 145, 95))
                             .Height(58.0f);
    MakeButton(row, [player] { ShowPlayerDetail(player); });
    FitText(row, "Name",
            fmt::format("{}R 전체 {}순위  {}  {}", pick.round, pick.pick, pick.playerName,
                        pick.position),
            Bold(16))
        .Anchor(0.0f, 0.44f, 0.56f, 0.96f)
        .Inset(14, 0, 4, 0);
    const std::string meta =
        fmt::format("평가 {} / 현재 {} / 잠재 {}{}", DraftPickGradeForNews(pick), pick.overall,
                    pick.potentialHint, player ? " / " + PlayerClubName(*player) : "");
    FitText(row, "Meta", meta, Bold(14, palette::kMuted, ui::kRight))
        .Anchor(0.56f, 0.44f, 1.0f, 0.96f)
        .Inset(4, 0, 14, 0);
    FitText(row, "Archetype", pick.source + " / " + pick.archetype, Plain(13, palette::kMuted))
        .Anchor(0.0f, 0.06f, 1.0f, 0.44f)
        .Inset(14, 0, 14, 0);
}

void NewsDraftResultList(ui::Node column, const NewsItem& item) {
    const RefList<DraftPickRecord> picks = DraftPicksOfSummary(item);
    // The heading is added only when there are picks to stand below it.
    if (!picks.empty()) NewsBodyFlowCard(column, "지명 선수 명단", false);
    for (const Ref<DraftPickRecord>& pick : picks) NewsDraftPickRow(column, *pick);
}

// A key that cannot be read as a date is shown as it is.
std::string NewsInjuryDateText(const std::string& dateKey) {
    const std::optional<DateTime> date = DateTime::ParseKey(dateKey);
    return date ? date->Format("yyyy.MM.dd") : dateKey;
}

// Zero and negative counts give an empty text, which makes the injury box skip the line; 12 gives
// "12일".
std::string DaysText(int days) {
    return days > 0 ? std::to_string(days) + T("일") : "";
}

void NewsInjuryInfoBox(ui::Node column, int playerId) {
    // Looks up the injury as it is now, not as it was when the article was sent. Once the player
    // has no active injury, the box is gone from the article.
    const Ref<PlayerInjuryRecord> injury = SeasonSimulationStore::GetActiveInjury(playerId);
    if (!injury) return;
    const PlayerRef player = PlayerByAnyId(playerId);
    // An empty value means that the fact is unknown. Empty injury names and severities are kept
    // away from the translation, so they stay empty and their lines are dropped.
    const std::pair<const char*, std::string> facts[] = {
        {"선수명", player ? player->name : ""},
        {"부상 부위", injury->injuryName.empty()
                          ? ""
                          : SeasonSimulationStore::LocalizedInjuryName(injury->injuryName)},
        {"진단", injury->severity.empty()
                     ? ""
                     : SeasonSimulationStore::LocalizedInjurySeverity(injury->severity)},
        {"발생일", NewsInjuryDateText(injury->startDateKey)},
        {"예상 회복 기간", DaysText(injury->daysOut)},
        {"복귀까지", DaysText(SeasonSimulationStore::InjuryDaysRemaining(playerId))},
        {"복귀 예정일", NewsInjuryDateText(injury->returnDateKey)}};

    const ui::Node box = Tile(column, "NewsInjuryInfoBox", palette::kHomeCardGlass)
                             .Column({.padding = {18, 14, 18, 10}})
                             .FitHeight();
    Text(box, "Title", "부상 정보", Bold(16)).Height(36.0f);
    for (const auto& [label, value] : facts) {
        // The box takes its height from its rows, so a skipped fact leaves no gap.
        if (value.empty()) continue;
        const ui::Node row = box.AddGroup("InjuryRow").Height(28.0f);
        FitText(row, "InjuryLabel", label, Bold(14, palette::kMuted))
            .Anchor(0.0f, 0.0f, 0.32f, 1.0f);
        FitText(row, "InjuryValue", value, Bold(14)).Anchor(0.34f, 0.0f, 1.0f, 1.0f);
    }
}

}  // namespace

// The caller must have placed the viewport already; what is returned is the inner column, which
// the content goes into.
ui::Node NewsBodyScroll(ui::Node viewport, float spacing) {
    return ui::MakeScrollView(viewport).Content().Column(
        {.spacing = spacing, .padding = {28, 24, 28, 22}});
}

void BuildArticleBody(ui::Node column, const NewsItem& item, std::string_view textWhenEmpty) {
    // The paragraphs are copied out, since the article that ReadArticle returns may be gone after
    // this statement.
    const std::vector<std::string> paragraphs = ReadArticle(item).paragraphs;
    // The replacement text gets the lead style, as the first paragraph would.
    if (paragraphs.empty()) NewsBodyFlowCard(column, textWhenEmpty, true);
    for (int i = 0; i < Count(paragraphs); ++i) NewsBodyFlowCard(column, paragraphs[i], i == 0);

    if (IsDraftResultNewsItem(item)) NewsDraftResultList(column, item);
    // This does not ask what kind of article it is: any article about a player who is injured now
    // gets the box.
    NewsInjuryInfoBox(column, item.playerId);
    if (IsPregameAnalysisNews(item)) NewsStarterComparisonCard(column, item);
}

}  // namespace FreshLobbyRuntime
