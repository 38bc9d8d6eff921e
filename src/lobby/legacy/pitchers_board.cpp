/*
 * Lists a team's pitchers in two groups, five rotation cards and a bullpen list, and logs each
 * step. LoadPitchers first settles where things go: it looks for fitting nodes in the scene's
 * panel, and if it can't find five slots it replaces the panel's content with a layout of its own.
 * Both ways end in the same two members, the five slot targets and the bullpen content, so the
 * filling code doesn't need to know which one was used. The pitchers are sorted by rating once,
 * and both groups are drawn from that order.
 */
#include "lobby/legacy/pitchers_board.h"

#include <cmath>

#include "core/lists.h"
#include "core/log.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "core/text.h"
#include "data/front_office_data_access.h"
#include "data/records/positions.h"
#include "engine/ratings/position_ratings.h"
#include "lobby/legacy/panel_kit.h"
#include "lobby/legacy/team_management_theme.h"
#include "ui/scroll_view.h"

namespace legacy {
namespace {

namespace theme = TeamManagementTheme;

// Besides the number of cards, this is the exact number of slots that a scene layout must offer to
// be accepted, and the column count of the built one.
constexpr int kRotationSize = 5;
constexpr float kRelieverRowHeight = 72.0f;

// A guess from name or geometry: one sign is enough, but a node with text of its own is ruled out
// first. A node called "Box" that is 90 high passes, and so does a low one whose y is -30.
bool LooksLikeSlot(ui::Node node) {
    return node.Text().empty() &&
           (ContainsIgnoreCase(node.Name(), "slot") || node.Place().size.y >= 80.0f ||
            node.Place().position.y < -20.0f);
}

/// A slot among the column's children, else its innermost one further down.
ui::Node FindSlotTarget(ui::Node column) {
    // A direct child wins even if a better-named slot lies deeper.
    if (const ui::Node child = FirstWhere(column.Children(), LooksLikeSlot)) return child;
    const auto below = Filter(NodesUnder(column), [column](ui::Node node) {
        return node != column && LooksLikeSlot(node);
    });
    const ui::Node leaf = FirstWhere(below, [](ui::Node node) { return node.Children().empty(); });
    // Without a childless match, the last one is used: the search lists parents before children,
    // so no other match can lie below it. If nothing matched at all, the empty node is returned.
    return leaf || below.empty() ? leaf : below.back();
}

/// A list that says by its name what it is, else the tallest empty box.
ui::Node FindSceneBullpen(ui::Node panel, ui::Node rotationRoot) {
    std::vector<ui::Node> candidates;
    for (const ui::Node child : panel.Children()) {
        // The rotation's own slots are tall, empty boxes too and could be mistaken for the
        // bullpen.
        if (child == rotationRoot) continue;
        if (const ui::Node named = child.Find("BullpenPitchers")) return named;
        for (const ui::Node node : NodesUnder(child)) {
            // This takes the content node of a scroll view. It returns at once, so children are
            // judged in order: a scroll view in an earlier child beats a "BullpenPitchers" in a
            // later one.
            if (ContainsText(node.Name(), "Content") && node.Parent().Name() == "Viewport")
                return node;
            if (node != child && !node.IsButton() && TextsUnder(node).empty())
                candidates.push_back(node);
        }
    }
    // The stored height can be negative, so its size is compared without the sign.
    const auto height = [](ui::Node node) { return std::abs(node.Place().size.y); };
    const ui::Node tallest = MaxBy(candidates, height);
    // Boxes lower than 100 are not accepted. The empty result tells LoadPitchers to leave the
    // bullpen out.
    return height(tallest) >= 100.0f ? tallest : ui::Node();
}

// Highest rating first, with all pitching roles mixed. The counts by role serve only the log.
RefList<PlayerData> PitchersByRating(int teamId) {
    auto pitchers = SortedByDescending(
        Filter(FrontOfficeDataAccess::ViewTeamPlayers(teamId), &PlayerData::IsPitcher),
        [](const PlayerRef& pitcher) { return FreshLobbyRuntime::PitcherAbility(*pitcher); });
    const auto inRole = [&](std::string_view role) {
        return CountIf(pitchers,
                       [role](const PlayerRef& pitcher) { return pitcher->position == role; });
    };
    Log::Info("[PitcherManagement] Pitchers filtered / totalPitchers={} / SP={} / RP={} / CP={}",
              pitchers.size(), inRole(Positions::kStarter), inRole(Positions::kReliever),
              inRole(Positions::kCloser));
    return pitchers;
}

void LogSlot(std::string_view kind, const PlayerRef& pitcher, ui::Node slot) {
    Log::Info("[PitcherManagement] {} slot created / player={} / parent={} / {}", kind,
              pitcher ? pitcher->name : "NULL", GetPath(slot.Parent()), DescribeRow(slot));
}

// A missing pitcher still gets a card: place 4 without one reads "4. -" and "ERA -".
void AddStarterCard(ui::Node parent, int number, const PlayerRef& pitcher) {
    const ui::Node card = parent.AddPanel("StarterRow", theme::kRowStarter)
                              .Outline(Color::Bytes(76, 116, 95, 130))
                              .Shadow(Color::Bytes(0, 0, 0, 100), {0.0f, -2.0f});
    const ui::Node fields = card.AddGroup("GeneratedStarterFields");
    AddColumnText(fields, "name", fmt::format("{}. {}", number, pitcher ? pitcher->name : "-"),
                  0.06f, 0.94f)
        .FontSize(16.0f)
        .Anchor(0.06f, 0.42f, 0.94f, 0.78f);
    AddColumnText(fields, "era", pitcher ? "ERA 0.00" : "ERA -", 0.06f, 0.94f)
        .FontSize(14.0f)
        .Anchor(0.06f, 0.18f, 0.94f, 0.38f);
    LogSlot("Starter", pitcher, card);
}

// The pitcher must not be null here, unlike for a starter card. The numbers are shares of the
// row's width, with a small gap between columns.
void AddRelieverRow(ui::Node list, const PlayerRef& pitcher) {
    const ui::Node row = list.AddPanel("RelieverRow", theme::kRow)
                             .Height(kRelieverRowHeight)
                             .Outline(Color::Bytes(76, 116, 95, 110));
    const ui::Node fields = row.AddGroup("GeneratedPitcherFields");
    AddColumnText(fields, "pos", pitcher->position, 0.018f, 0.085f);
    AddColumnText(fields, "num", std::to_string(pitcher->number), 0.096f, 0.158f);
    AddColumnText(fields, "name", pitcher->name, 0.172f, 0.43f);
    AddColumnText(fields, "era", "0.00", 0.452f, 0.525f);
    AddColumnText(fields, "inning", "0", 0.54f, 0.61f);
    AddColumnText(fields, "ability", "", 0.632f, 0.78f);
    AddColumnText(fields, "stamina", "100", 0.805f, 0.975f);
    LogSlot("Reliever", pitcher, row);
}

}  // namespace

void TeamManagementPitcherController::LoadPitchers() {
    const int teamId = FrontOfficeDataAccess::SelectedTeamId();
    Log::Info("[PitcherManagement] LoadPitchers 시작 / object={} / active={} / selectedTeamId={}",
              panel_.Name(), FlagText(panel_.IsVisible()), teamId);
    if (!BindSceneLayout()) BuildCodeLayout();
    const RefList<PlayerData> pitchers = PitchersByRating(teamId);
    // All targets are emptied before the first card is added. In the built layout the five targets
    // are one and the same node, so clearing each just before filling it would delete the cards
    // already placed.
    for (const ui::Node target : starterSlotTargets_) target.DestroyChildren();
    bullpenContent_.DestroyChildren();

    // The key is false for starters, and false sorts before true. Rating order within each half
    // depends on SortedBy keeping equal keys in their earlier order.
    const auto startersFirst = SortedBy(pitchers, [](const PlayerRef& pitcher) {
        return pitcher->position != Positions::kStarter;
    });
    // With only three starters, places 4 and 5 go to the best-rated relievers or closers.
    const RefList<PlayerData> rotation = Take(startersFirst, kRotationSize);
    for (int place = 0; place < kRotationSize; ++place) {
        AddStarterCard(starterSlotTargets_[place], place + 1,
                       place < Count(rotation) ? rotation[place] : nullptr);
    }
    // Without a bullpen node the rotation is still shown, and the work ends here.
    if (!bullpenContent_) return;

    for (const PlayerRef& pitcher : pitchers) {
        // Whoever missed the rotation is listed, surplus starters included: of seven, the two
        // lowest-rated land here.
        if (!Contains(rotation, pitcher)) AddRelieverRow(bullpenContent_, pitcher);
    }
    const int relievers = Count(bullpenContent_.Children());
    FitContentHeight("[PitcherManagement]", bullpenContent_, relievers, kRelieverRowHeight);
    Log::Info("[PitcherManagement] LoadPitchers 완료 / starters={} / bullpenChildren={}",
              rotation.size(), relievers);
}

// Tries each child of the panel as the rotation and takes the first whose children yield exactly
// five targets. A missing bullpen doesn't make it fail.
bool TeamManagementPitcherController::BindSceneLayout() {
    for (const ui::Node root : panel_.Children()) {
        starterSlotTargets_ = Map(root.Children(), FindSlotTarget);
        // Columns without a slot came back as empty nodes and must not count towards the five.
        std::erase(starterSlotTargets_, ui::Node());
        // A rejected try leaves its targets in the member. The next try or BuildCodeLayout
        // overwrites them.
        if (Count(starterSlotTargets_) != kRotationSize) continue;
        bullpenContent_ = FindSceneBullpen(panel_, root);
        Log::Info("[PitcherManagement] 씬 레이아웃 사용 / starterTargets={} / bullpenContent={}",
                  kRotationSize, GetPath(bullpenContent_));
        return true;
    }
    Log::Info("[PitcherManagement] FindSceneStarterRoot 결과 NULL / children={}",
              panel_.Children().size());
    Log::Info("[PitcherManagement] 씬 레이아웃 탐색 실패 -> 코드 레이아웃 생성");
    return false;
}

void TeamManagementPitcherController::BuildCodeLayout() {
    // Whatever the scene had placed in the panel is gone after this.
    panel_.DestroyChildren().Column({.spacing = 10.0f, .padding = {28.0f, 28.0f, 28.0f, 24.0f}});
    theme::StylePitcherPanel(panel_);

    theme::CreateSectionHeader(panel_, "선발 로테이션");
    // Five cells and four gaps take 5 * 288 + 4 * 12 = 1488 in width.
    const ui::Node rotation = panel_.AddGroup("StartingPitchers")
                                  .Height(144.0f)
                                  .Grid({.size = {288.0f, 128.0f},
                                         .spacing = {12.0f, 0.0f},
                                         .columns = kRotationSize,
                                         .align = ui::kCenter});
    // The same group five times: the grid sets the cards side by side, so filling by index works
    // as it does with separate slots.
    starterSlotTargets_.assign(kRotationSize, rotation);

    theme::CreateSectionHeader(panel_, "불펜");
    const ui::Node bullpen = panel_.AddPanel("BullpenPitchers", Color::Bytes(14, 20, 30, 210))
                                 .Grow()
                                 .Outline(Color::Bytes(70, 88, 110, 150));
    // Rows go into the scrolled content and not into the box around it.
    bullpenContent_ = ui::MakeScrollView(bullpen, {.wheelStep = 26.0f}).Content();
}

std::string TeamManagementPitcherController::GetEraText(const PlayerData& pitcher) {
    // Ratings from 45 to 95 map to 0 to 1, and others are clamped. A rating of 70 gives 0.5 and so
    // 5.8 - 1.95 = 3.85; the results run from 5.80 down to 1.90.
    const float quality = Clamp01((FreshLobbyRuntime::PitcherAbility(pitcher) - 45.0f) / 50.0f);
    return FormatNumber(5.8f - 3.9f * quality, "0.00");
}

void TeamManagementPitcherController::SetAbilityImages(ui::Node slot, float ability) {
    // The ability is measured in dots, not on the rating scale, so 5 fills the row.
    ShowDots(Take(slot.FindAll("AbilityDot"), 5), ability, kDotGreen, Color::Bytes(58, 58, 58));
}

void TeamManagementPitcherController::SetStamina(ui::Node slot, int stamina) {
    const ui::Node gauge = FirstWhere(
        NodesUnder(slot), [](ui::Node node) { return ContainsIgnoreCase(node.Name(), "stamina"); });
    // The first child is taken as the moving bar. A gauge without children is filled itself.
    const ui::Node bar = gauge.Children().empty() ? gauge : gauge.Children().front();
    // Green from 75, yellow from 55 to 74 and red below: a stamina of 60 gives a yellow bar filled
    // to 0.6.
    const Color tired = stamina >= 55 ? Color::Bytes(238, 194, 75) : Color::Bytes(220, 85, 74);
    bar.Filled(Clamp01(stamina / 100.0f)).Tint(stamina >= 75 ? kDotGreen : tired);
}

}  // namespace legacy
