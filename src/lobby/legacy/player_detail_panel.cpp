/*
 * Builds a player's detail view from scratch each time ShowPlayer is called. The panel is emptied
 * and then gets four areas: profile lines, a field with position dots, a list of positions with
 * ability dots, and a grid of attributes. Nothing is kept between calls but the panel itself, so a
 * change in the player's data appears only after another call. The two static lookups turn
 * position codes and reputation numbers into the Korean words that these areas share.
 */
#include "lobby/legacy/player_detail_panel.h"

#include <string>
#include <utility>

#include "core/lists.h"
#include "core/number_text.h"
#include "core/text.h"
#include "data/data_loader.h"
#include "data/records/positions.h"
#include "lobby/legacy/lobby_theme.h"
#include "lobby/legacy/panel_kit.h"
#include "lobby/legacy/position_slots.h"

namespace legacy {
namespace {

using Panel = PlayerDetailUIController;

constexpr float kLineHeight = 30.0f;

constexpr std::pair<std::string_view, std::string_view> kPositionNames[] = {
    {"C", "포수"},      {"1B", "1루수"},    {"2B", "2루수"},    {"3B", "3루수"},
    {"SS", "유격수"},   {"LF", "좌익수"},   {"CF", "중견수"},   {"RF", "우익수"},
    {"DH", "지명타자"}, {"SP", "선발투수"}, {"RP", "불펜투수"}, {"CP", "마무리투수"},
};

// Must stay sorted from high to low, since the lookup stops at the first bound that is reached.
constexpr std::pair<int, std::string_view> kReputationLabels[] = {
    {95, "전설급"}, {90, "리그 최고"}, {80, "스타급"},
    {70, "주전급"}, {60, "백업급"},    {40, "유망주"},
};

/// A caption, and a text that is named after it.
void AddLine(ui::Node list, std::string_view caption, std::string_view value) {
    const ui::Node line = list.AddGroup("Line").Height(kLineHeight);
    line.AddText("Caption", caption, {14.0f, LobbyTheme::kTextMuted})
        .Anchor(0.0f, 0.0f, 0.45f, 1.0f);
    line.AddText(fmt::format("{}Text", caption), value, {15.0f, LobbyTheme::kText})
        .Anchor(0.45f, 0.0f, 1.0f, 1.0f)
        .Ellipsis();
}

void SetProfile(ui::Node list, const PlayerData& player) {
    // The team may not be found, in which case the line shows a dash.
    const TeamRef club = DataLoader::Instance().GetTeamById(player.team_id);
    AddLine(list, "nameNumber", fmt::format("#{}  {}", player.number, player.name));
    AddLine(list, "position", Panel::GetKoreanPosition(player.position));
    AddLine(list, "age", std::to_string(player.age));
    AddLine(list, "nationality", player.nationality);
    AddLine(list, "teamName", club ? club->name : "-");
    AddLine(list, "reputation", Panel::GetReputationText(player.stats.reputation));
    AddLine(list, "salary",
            player.salary_million_krw > 0 ? FormatNumber(player.salary_million_krw, "N0") + "백만원"
                                          : "-");
    // The number of years alone decides: at zero or less, the final year isn't shown either.
    AddLine(list, "contractYears",
            player.contract_years > 0
                ? fmt::format("{}년 / {}년까지", player.contract_years, player.contract_until_year)
                : "-");
    // Traits are joined into one line, and a player without any gets a dash.
    AddLine(list, "preferredAbility", TextOr(Join(player.traits, ", "), "-"));
    AddLine(list, "seasonRecord", "이번 시즌 기록 없음");
}

// Marks the main position green, other playable ones yellow and the rest dark. The dots are placed
// by FieldPoint, so they match its coordinates.
void SetPositionDots(ui::Node field, const PlayerData& player) {
    const auto addDot = [field](std::string_view position, Color color) {
        field.AddPanel(fmt::format("{}Dot", position), color)
            .Pin(FieldPoint(position), {}, {22.0f, 22.0f})
            .Circle();
    };
    for (const std::string_view position : Positions::kLineup) {
        // The designated hitter gets no dot, even when it is the player's main position.
        if (position == Positions::kDesignatedHitter) continue;
        const Color further = Contains(player.alt_positions, position) ? kDotYellow : kDotEmpty;
        // The main position is checked last and wins, so a code that is also listed among the
        // alternatives still turns green.
        addDot(position, position == player.position ? kDotGreen : further);
    }
    // Starter, reliever and closer share one dot. It has no yellow state: a fielder with a
    // pitching role among the alternatives gets green too.
    const bool pitches = player.IsPitcher() || Any(player.alt_positions, Positions::IsPitcher);
    // FieldPoint has no entry for "P", and its fallback point serves as the mound.
    addDot("P", pitches ? kDotGreen : kDotEmpty);
}

void CreatePositionAbilitySlots(ui::Node list, const PlayerData& player) {
    const auto addPositionSlot = [list](std::string_view position, float rating) {
        // The slot object is dropped right after use; the nodes it created stay in the list.
        PositionAbilitySlotUI(list.AddGroup("PositionAbility").Height(kLineHeight))
            .SetSlot(Panel::GetKoreanPosition(position), rating);
    };
    // The ratings are fixed by rank and not read from the player: 5 gives the main position five
    // green dots, and 4 gives each alternative four yellow ones, as it lies under the 4.5 at which
    // the colour changes.
    addPositionSlot(player.position, 5.0f);
    for (const std::string& position : player.alt_positions) addPositionSlot(position, 4.0f);
}

void SetStats(ui::Node grid, const PlayerData& player) {
    for (const PlayerAttribute& attribute : kPlayerAttributes) {
        // Each table entry carries a pointer to a member of the stats, so the table decides which
        // lines appear and in what order.
        const int value = player.stats.*attribute.field;
        // Tested before IsRating, so reputation appears as a word however it is classed. The
        // caption differs from the profile's "reputation", which keeps the names of the two text
        // nodes apart.
        if (attribute.field == &PlayerStats::reputation) {
            AddLine(grid, "reputationDetail", Panel::GetReputationText(value));
        } else if (attribute.IsRating()) {
            AddLine(grid, attribute.key, std::to_string(value));
        } else {
            // Any attribute that is neither a rating nor the height ends up with "kg", so a new
            // one with another unit needs its own case.
            AddLine(
                grid, attribute.key,
                fmt::format("{}{}", value, attribute.field == &PlayerStats::height ? "cm" : "kg"));
        }
    }
}

}  // namespace

void PlayerDetailUIController::ShowPlayer(const PlayerRef& player) const {
    if (!player) return;
    // The old content has to go first, or the areas of two players would lie on top of each other.
    panel_.Visible(true).DestroyChildren();
    SetProfile(panel_.AddGroup("Profile").Anchor(0.02f, 0.52f, 0.38f, 0.97f).Column(), *player);
    SetPositionDots(
        panel_.AddPanel("Field", LobbyTheme::kSurfaceHover).Anchor(0.42f, 0.55f, 0.7f, 0.97f),
        *player);
    CreatePositionAbilitySlots(
        panel_.AddGroup("PositionAbilities").Anchor(0.74f, 0.52f, 0.98f, 0.97f).Column(), *player);
    SetStats(panel_.AddGroup("Attributes")
                 .Anchor(0.02f, 0.03f, 0.98f, 0.48f)
                 .Grid({.size = {0.0f, kLineHeight}, .columns = 4}),
             *player);
}

// For an unknown code the result refers to the caller's own characters, so it is valid only as
// long as they are.
std::string_view PlayerDetailUIController::GetKoreanPosition(std::string_view position) {
    for (const auto& [code, name] : kPositionNames) {
        if (code == position) return name;
    }
    return position;
}

// A reputation of 85 misses 95 and 90 and gets the label for 80. Below 40 no bound is reached and
// the last line answers.
std::string_view PlayerDetailUIController::GetReputationText(int reputation) {
    for (const auto& [lowest, label] : kReputationLabels) {
        if (reputation >= lowest) return label;
    }
    return "무명";
}

}  // namespace legacy
