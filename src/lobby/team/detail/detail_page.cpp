/*
 * Builds the page of one player: position map and role list on the left, attributes in the middle,
 * personal facts on the right and the season's record along the bottom. ShowPlayerDetail is the
 * way in and picks the record to show; BuildDetailPage then lays out the cards. Clicking a role or
 * a step button leads back to ShowPlayerDetail, so a change is shown by building the whole page
 * again. What survives the rebuild is the highlighted role, kept in the page state DetailFocus.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/localization.h"
#include "engine/lineup/picking.h"
#include "lobby/shell/frame.h"
#include "lobby/shell/kit/pictures.h"
#include "lobby/shell/kit/widgets.h"
#include "lobby/shell/page_state.h"
#include "lobby/shell/pages.h"
#include "lobby/team/detail/detail_cards.h"
#include "lobby/team/team_pages.h"
#include "office/squad/player_facts.h"
#include "office/squad/roster.h"
#include "office/statistics/rate_statistics.h"
#include "season/competition/player_records.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr int kTraitsShown = 3;

/// The highlighted role, which lasts until another player's page opens.
struct DetailFocus {
    int detailFocusPlayerId = 0;
    std::string selectedDetailStatFocus;
};

// The label is a view and must point at text that outlives the fact, such as the literals used
// here. The value is owned, because it is mostly formatted on the spot.
struct Fact {
    std::string_view label;
    std::string value;
};

// The separators are partly inside the translated pieces, so a shortstop of 27 reads "SS / 27세 /
// club / 연봉 salary / 계약 contract" in the untranslated form.
std::string SummaryLine(const PlayerData& player) {
    return fmt::format("{} / {}{}{} / {}{} / {}{}", player.position, player.age, T("세 / "),
                       PlayerClubName(player), T("연봉 "), PlayerSalaryText(player), T("계약 "),
                       PlayerContractText(player));
}

/// Either side of the page's title, for stepping round the user's own squad.
void BuildPlayerDetailStepButtons(const PlayerData& player) {
    const RefList<PlayerData> squad = RosterRows(RosterFilter::All);
    const int index = IndexOfPlayer(squad, player.id);
    // A player outside the squad has no neighbours, and in a squad of one both buttons would lead
    // back to him.
    if (index < 0 || Count(squad) < 2) return;

    const ui::Node title = TopBarExtras().Parent().Child("Title");
    const auto stepButton = [&](std::string_view name, std::string_view label, int step, float x) {
        // The modulo wraps round both ends: in a squad of 25, stepping back from index 0 gives 24
        // and stepping on from 24 gives 0.
        const PlayerRef neighbour = squad[PositiveModulo(index + step, Count(squad))];
        ActionButton(
            TopBarExtras(), name, label, [neighbour] { ShowPlayerDetail(neighbour); },
            Color::Bytes(22, 40, 33, 245), palette::kInk)
            .Pin(ui::kLeft, {x, 0}, {30, 38})
            .Anchor({title.Place().anchorMin.x, 0.5f});
    };
    stepButton("PlayerDetailPrev", "<", -1, -40);
    // The right button follows the end of the name, but not beyond the title's box: a name needing
    // 120 of 300 puts it at 130, one needing 350 puts it at 310.
    stepButton("PlayerDetailNext", ">", 1, std::min(title.NeededWidth(), title.Width()) + 10);
}

void BuildPlayerInfo(ui::Node card, const PlayerData& player) {
    SectionTitle(card, "정보");
    TeamLogo(card, "InfoTeamLogo", player.team_id).Anchor(0.1f, 0.75f, 0.9f, 0.9f);
    const Fact facts[] = {
        {"연봉", PlayerSalaryText(player)},
        {"계약기간", PlayerContractText(player)},
        {"나이", std::to_string(player.age)},
        {"투타", fmt::format("{} / {}", player.throw_hand, player.bat_hand)},
        {"국적", player.nationality},
        {"성격", player.personality},
        {"컨디션", std::to_string(player.condition)},
        {"신체", fmt::format("{} cm / {} kg", player.stats.height, player.stats.weight)},
    };
    for (int i = 0; i < Count(facts); ++i) {
        // Eight facts just fit: the last has its top at 0.211 and its bottom at 0.141, right above
        // the traits, which end at 0.139. A ninth would run into them.
        const float top = 0.715f - 0.072f * i;
        const std::string text = fmt::format("{}\n{}", Colored(T(facts[i].label), palette::kMuted),
                                             TextOr(facts[i].value, "-"));
        Text(card, "Info", text, Plain(14, palette::kInk, ui::kTopLeft))
            .Anchor(0.1f, top - 0.07f, 0.9f, top);
    }
    // Three lines are allowed below and the heading takes the first, which leaves two for the
    // traits before the text is cut with an ellipsis.
    const std::string traits = TextOr(Join(Take(player.traits, kTraitsShown), ", "), "-");
    Text(card, "Traits", Colored(T("특성\n"), palette::kMuted) + traits,
         Plain(14, palette::kInk, ui::kTopLeft))
        .Wrap()
        .MaxLines(3)
        .Ellipsis()
        .Anchor(0.1f, 0.02f, 0.9f, 0.139f);
}

// Pitchers and hitters get different figures but seven each, which is what the strip of boxes in
// BuildSeasonRecord has room for.
std::vector<Fact> SeasonFacts(const PlayerData& player) {
    namespace Store = SeasonSimulationStore;
    const PlayerSeasonRecord& line = SeasonLine(player);
    if (player.IsPitcher()) {
        return {{"G", std::to_string(line.pitcherGames)}, {"W", std::to_string(line.wins)},
                {"L", std::to_string(line.losses)},       {"ERA", Store::EraText(player)},
                {"IP", Store::InningsText(player)},       {"SO", std::to_string(line.strikeouts)},
                {"WHIP", Store::WhipText(player)}};
    }
    return {{"G", std::to_string(line.games)},       {"AVG", Store::AverageText(player)},
            {"HR", std::to_string(line.homeRuns)},   {"RBI", std::to_string(line.rbi)},
            {"SB", std::to_string(line.steals)},     {"OPS", OpsText(line)},
            {"WAR", WarText(HitterWarValue(player))}};
}

void BuildSeasonRecord(ui::Node card, const PlayerData& player) {
    FitText(card, "SeasonTitle", "이번 시즌 기록", Bold(20))
        .Anchor(0, 0.52f, 0.18f, 1)
        .Inset(22, 0, 0, 0);
    const std::vector<Fact> facts = SeasonFacts(player);
    for (int i = 0; i < Count(facts); ++i) {
        const Color fill =
            i % 2 == 0 ? Color::Bytes(24, 51, 43, 220) : Color::Bytes(16, 36, 30, 220);
        // Boxes are 0.09 wide and 0.11 apart, so the seventh spans 0.86 to 0.95. An eighth would
        // end at 1.06, outside the card.
        const ui::Node box = Tile(card, "RecordBox", fill, Color::Bytes(83, 124, 101, 70))
                                 .Anchor(0.2f + 0.11f * i, 0.2f, 0.29f + 0.11f * i, 0.82f);
        Text(box, "Label", facts[i].label, Bold(13, palette::kMuted, ui::kCenter))
            .Anchor(0, 0.52f, 1, 1);
        Text(box, "Value", facts[i].value, Bold(18, palette::kInk, ui::kCenter))
            .Anchor(0, 0, 1, 0.55f);
    }
}

void BuildDetailPage(const PlayerRef& player) {
    DetailFocus& focus = PageState<DetailFocus>();
    // The role belongs to one player. Opening another clears it, and coming back to the first one
    // starts without a highlight too.
    if (focus.detailFocusPlayerId != player->id) focus = {player->id, ""};
    // Clicking the highlighted role again clears it. The handler looks the state up when it runs
    // and holds its own reference to the player, so it does not depend on this call's locals.
    const auto toggleFocus = [player](const std::string& role) {
        std::string& focusRole = PageState<DetailFocus>().selectedDetailStatFocus;
        focusRole = focusRole == role ? "" : role;
        ShowPlayerDetail(player);
    };

    const ui::Node page =
        BeginPage(page_id::PlayerDetail(player->id), player->name, SummaryLine(*player));
    // The step buttons are placed by the title's measured width, so they come after BeginPage,
    // which is given the name.
    BuildPlayerDetailStepButtons(*player);

    const ui::Node positions =
        Card(page, "PlayerPositionPanel").Anchor(0, 0.18f, 0.24f, 1).Inset(0, 0, 7, 0);
    BuildPlayerPositionMap(positions, *player);
    BuildPlayerSuitabilityList(positions, *player, focus.selectedDetailStatFocus, toggleFocus);

    const ui::Node stats =
        Card(page, "PlayerStatsPanel").Anchor(0.24f, 0.18f, 0.82f, 1).Inset(7, 0, 7, 0);
    BuildPlayerStats(stats, *player, focus.selectedDetailStatFocus);
    BuildProposalMenu(stats, player);

    BuildPlayerInfo(Card(page, "PlayerInfoPanel").Anchor(0.82f, 0.18f, 1, 1).Inset(7, 0, 0, 0),
                    *player);
    BuildSeasonRecord(Card(page, "SeasonRecordPanel").Anchor(0, 0, 1, 0.16f), *player);
}

}  // namespace

void ShowPlayerDetail(const PlayerRef& player) {
    // A null player is ignored and the current page stays.
    if (!player) return;
    // A lineup's copy of a player has no contract, and an offer for it would cost next to nothing.
    const PlayerRef live = PlayerByAnyId(player->id);
    // If the lookup finds nobody under this id, the page falls back to the player it was given.
    BuildDetailPage(live ? live : player);
}

}  // namespace FreshLobbyRuntime
