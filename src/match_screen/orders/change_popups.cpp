/*
 * Builds the two pop-ups in which the user picks players and gives the order. Each builder lays a
 * dimmed overlay over the screen, puts a window on it and fills a list whose rows belong to a
 * Choice, which remembers the selected one. An answer button closes the overlay and then passes
 * the current selection to the manager controls. Nothing is reported to the caller, who gets just
 * the overlay's handle. The pitcher list scrolls, while the player lists are fixed columns.
 */
#include "match_screen/orders/change_popups.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "data/records/positions.h"
#include "match_screen/widgets.h"
#include "season/competition/player_records.h"
#include "season/health/pitcher_workload.h"
#include "ui/scroll_view.h"

namespace broadcast {
namespace {

namespace Store = SeasonSimulationStore;

constexpr Color kDetail = Rgb(0x8FA3C0);
constexpr Color kConfirm = Rgb(0x2E64B0);
constexpr Color kRestingRow = Rgb(0x101A2A, 230);
constexpr int kRowsInSight = 7;
// Distance from one row's top to the next: a row is 4 less, 44, and the column's spacing of 4
// fills the rest. Change the spacing and this together, or the list height no longer fits whole
// rows.
constexpr float kRelieverPitch = 48.0f;

/// A list of players of whom one is selected, at first the first.
class Choice {
public:
    explicit Choice(Color selectedColor) : selectedColor_(selectedColor) {}

    // Returns the row so that the caller can size and fill it.
    ui::Node AddRow(ui::Node list, std::string_view prefix, const PlayerRef& player) {
        // Taken before the push, so it is the new row's own position. The click keeps this number,
        // so rows may only be appended, never removed or reordered.
        const int index = Count(rows_);
        rows_.push_back(list.AddPanel(fmt::format("{}_{}", prefix, index), kRestingRow)
                            .Rounded(5)
                            .Navigable(false)
                            .OnClick([this, index] { Select(index); }));
        players_.push_back(player);
        // Paints the new row as well as the old ones. It also resets the selection to the first
        // row, so all rows should be added before the user can click.
        Select(0);
        return rows_.back();
    }

    // Needs at least one row. The builders keep to this by returning before they make a Choice
    // when a list is empty.
    PlayerRef Selected() const { return players_[selected_]; }

private:
    // Repaints all rows, so the old selection needs no separate clearing.
    void Select(int index) {
        selected_ = index;
        for (int row = 0; row < Count(rows_); ++row) {
            Paint(rows_[row].Outline(row == index ? kConfirm : kClear),
                  row == index ? selectedColor_ : kRestingRow);
        }
    }

    Color selectedColor_;
    std::vector<ui::Node> rows_;
    RefList<PlayerData> players_;
    int selected_ = 0;
};

ui::Node AddWindow(ui::Node overlay, std::string_view title, Vec2 size) {
    const ui::Node window = overlay.AddPanel("Window", Rgb(0x0D1420, 252))
                                .Pin(ui::kCenter, {}, size)
                                .Rounded(12)
                                .Outline(Rgb(0x2A3A55));
    Text(window, "Title", title, Bold(18, Rgb(0xE8EDF5))).TopStrip(10, 32, 22);
    // Captures the overlay by value, as the click comes long after this function has returned. It
    // closes without giving an order.
    Button(window, "CloseBtn", "X", Bold(15, kDetail), kClear, {}, [overlay] {
        overlay.Destroy();
    }).Pin(ui::kTopRight, {-10, -10}, {34, 30});
    return window;
}

/// Closes the pop-up before it acts. `right` is the gap to the window's right edge.
void AddAnswer(ui::Node window, std::string_view name, std::string_view label, Color color,
               float right, float width, ui::Action action) {
    // The window's parent is the overlay, so destroying it removes the dimmed background too. An
    // empty action, as on the cancel button, just closes.
    const auto answer = [overlay = window.Parent(), action = std::move(action)] {
        overlay.Destroy();
        if (action) action();
    };
    Button(window, name, label, Bold(15), color, {}, answer)
        .Pin(ui::kBottomRight, {-right, 15}, {width, 38});
}

const char* PitcherRoleText(const PlayerData& pitcher) {
    if (pitcher.position == Positions::kStarter) return "선발";
    return pitcher.position == Positions::kCloser ? "마무리" : "계투";
}

std::string PitcherEraText(const PlayerData& pitcher) {
    const Ref<PlayerSeasonRecord> record = Store::FindPlayerRecord(pitcher.id);
    // Earned run average divides by innings pitched, so a pitcher with no record or no outs yet
    // gets a dash. The null test must come first.
    return record && record->outsPitched > 0 ? "ERA " + Store::EraText(pitcher) : "ERA -";
}

std::string PitcherHealthText(const PlayerRef& pitcher) {
    return pitcher ? PercentText(Store::PitcherHealthPercent(*pitcher)) : "-";
}

Color HealthColor(float health) {
    if (health >= 0.7f) return Rgb(0x4CC38A);
    // With the test above this gives three bands: 0.7 and up is green, 0.5 is amber, 0.39 is red.
    return Rgb(health >= 0.4f ? 0xF0B429 : 0xE24B4A);
}

std::string ReadinessText(float readiness) {
    if (readiness >= RelieverReadiness::kWarm) return "준비 완료";
    // Above zero but short of warm shows the progress; a reliever who has not begun shows as
    // waiting.
    return readiness > 0.0f ? "준비 " + PercentText(readiness) : "대기";
}

// Each cell starts where the one before it ends, from 0.02 to 0.98 of the row, so widening one
// means moving its neighbours. The pitcher is dereferenced at once, so a candidate must have one.
void FillRelieverRow(ui::Node row, const RelieverReadiness& reliever) {
    const PlayerData& pitcher = *reliever.pitcher;
    const auto addCell = [row](std::string_view name, std::string_view text, Color color,
                               float from, float to) {
        Text(row, name, text, Plain(14, color, ui::kCenter), {from, 0, to, 1});
    };
    Text(row, "Name", pitcher.name, Bold(15, Rgb(0xC5D0E0)), {0.02f, 0, 0.24f, 1});
    addCell("Role", PitcherRoleText(pitcher),
            pitcher.position == Positions::kCloser ? Rgb(0xF0B429) : kDetail, 0.24f, 0.33f);
    addCell("Era", PitcherEraText(pitcher), kDetail, 0.33f, 0.47f);
    addCell("Stats", fmt::format("구위 {} · 제구 {}", pitcher.stats.stuff, pitcher.stats.control),
            kDetail, 0.47f, 0.68f);
    addCell("Health", "체력 " + PitcherHealthText(reliever.pitcher),
            HealthColor(Store::PitcherHealthPercent(pitcher)), 0.68f, 0.82f);
    addCell("Cond", ReadinessText(reliever.readiness),
            reliever.readiness >= RelieverReadiness::kWarm ? Rgb(0x52DA97) : kDetail, 0.82f, 0.98f);
}

// Copes with an offer that has no current pitcher: name and stamina become dashes, while pitch
// count and runs are still shown.
void AddCurrentPitcher(ui::Node window, const PitcherChangeOffer& offer) {
    const PlayerRef& pitcher = offer.currentPitcher;
    const ui::Node strip =
        window.AddPanel("Current", Rgb(0x101A2A)).TopStrip(46, 48, 14).Rounded(5);
    Text(strip, "Name",
         pitcher ? fmt::format("{}  <color=#5A6B85>{}</color>", pitcher->name,
                               PitcherRoleText(*pitcher))
                 : "-",
         Bold(16, Rgb(0xE8EDF5)), {0.02f, 0, 0.5f, 1});
    // His stamina in this game, as the bar beside the field shows it; the rested health that the
    // relievers' rows give would read 100% for a starter deep in his outing.
    Text(strip, "Info",
         fmt::format("투구수 {} · 실점 {} · 체력 {}", offer.pitchCount, offer.runsAllowed,
                     pitcher ? PercentText(offer.stamina) : "-"),
         Plain(14, kDetail, ui::kRight), {0.5f, 0, 0.97f, 1});
}

ui::Node AddPlayerColumn(ui::Node window, std::string_view labelName, std::string_view label,
                         float x) {
    Text(window, labelName, label, Bold(14, kDetail), {x, 0.85f, x + 0.45f, 0.91f});
    // At the window's height of 560 the column is 0.72 * 560 = 403 units high. Nine rows of 39
    // with eight gaps of 5 take 391, so a tenth would run past its end.
    return window.AddGroup("List").Anchor(x, 0.12f, x + 0.45f, 0.84f).Column({.spacing = 5});
}

}  // namespace

ui::Node BuildPitcherChangePopup(ui::Node root, const PitcherChangeOffer& offer,
                                 ManagerControls& manager) {
    // The empty node tells the caller that no pop-up was opened.
    if (offer.candidates.empty()) return {};
    // Three candidates give 3 * 48 = 144; ten are capped at 7 * 48 = 336, and the rest are reached
    // by scrolling.
    const float listHeight = kRelieverPitch * std::min(Count(offer.candidates), kRowsInSight);
    const ui::Node overlay = root.AddPanel("PitcherChangePopup", kBlack.WithAlpha(0.55f));
    // The extra 168 is 102 above the list, for title and current pitcher, and 66 below it, for
    // buttons 38 high and 15 off the bottom edge.
    const ui::Node window = AddWindow(overlay, "투수 교체", {760, listHeight + 168});
    AddCurrentPitcher(window, offer);

    // Attached to the overlay and not a local, because the clicks on rows and answers refer to it
    // after this function has returned.
    Choice& choice = overlay.Attach<Choice>(Rgb(0x162842));
    const ui::Node list =
        ui::MakeScrollView(window.AddGroup("ListViewport").TopStrip(102, listHeight, 14),
                           {.wheelStep = 24})
            .Content()
            .Column({.spacing = 4});
    for (const RelieverReadiness& reliever : offer.candidates) {
        FillRelieverRow(choice.AddRow(list, "Row", reliever.pitcher).Height(kRelieverPitch - 4),
                        reliever);
    }

    // Each gap to the right edge is the next button's gap plus its width plus 12: 14 + 176 + 12 =
    // 202, and 202 + 176 + 12 = 390.
    AddAnswer(window, "CancelBtn", "닫기", Rgb(0x141E2E), 390, 88, {});
    AddAnswer(window, "WarmupBtn", "몸풀기", Rgb(0x20594B), 202, 176,
              [&] { manager.WarmUpReliever(choice.Selected()); });
    AddAnswer(window, "ImmediateBtn", "바로 투입", kConfirm, 14, 176,
              [&] { manager.DeployPitcher(choice.Selected()); });
    return overlay;
}

ui::Node BuildPlayerChangePopup(ui::Node root, const RefList<PlayerData>& targets,
                                const RefList<PlayerData>& candidates, ManagerControls& manager) {
    if (targets.empty() || candidates.empty()) return {};
    const ui::Node overlay = root.AddPanel("PlayerChangePopup", kBlack.WithAlpha(0.58f));
    const ui::Node window = AddWindow(overlay, "선수 교체", {860, 560});
    const auto addRow = [](Choice& choice, ui::Node list, std::string_view prefix,
                           const PlayerRef& player, std::string_view text) {
        Text(choice.AddRow(list, prefix, player).Height(39), "T", text, Bold(14, Rgb(0xD7E1EE)),
             {0.04f, 0, 0.96f, 1});
    };

    Choice& target = overlay.Attach<Choice>(Rgb(0x163444));
    const ui::Node targetList = AddPlayerColumn(window, "TargetLabel", "교체 대상", 0.03f);
    for (const PlayerRef& player : targets)
        addRow(target, targetList, "Target", player, NameAndPosition(player));

    // A Choice of its own, so that picking a substitute leaves the selected target alone.
    Choice& candidate = window.Attach<Choice>(Rgb(0x163444));
    const ui::Node benchList = AddPlayerColumn(window, "BenchLabel", "투입 선수", 0.52f);
    // This column does not scroll, so only the first seven candidates are offered; the order of
    // the list decides who they are.
    for (const PlayerRef& player : Take(candidates, kRowsInSight)) {
        const PlayerStats& stats = player->stats;
        addRow(candidate, benchList, "Candidate", player,
               fmt::format("{}   타격 {}  수비 {}  주력 {}", NameAndPosition(player), stats.contact,
                           stats.defense, stats.speed));
    }

    AddAnswer(window, "ConfirmBtn", "교체", kConfirm, 25, 210,
              [&] { manager.ApplyTimeoutBatterChange(target.Selected(), candidate.Selected()); });
    return overlay;
}

}  // namespace broadcast
