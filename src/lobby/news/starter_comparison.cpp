/*
 * Adds a card that sets the two starting pitchers of a news item side by side, with a legend for
 * each and a shared radar chart. The ratings pass through StarterRadarDisplayValues once per
 * pitcher; the chart gets them scaled by RadarStat, while the labels show them unscaled. One
 * colour per side ties legend, shape and numbers together.
 */
#include "lobby/news/starter_comparison.h"

#include <fmt/format.h>

#include <array>

#include "core/lists.h"
#include "core/numbers.h"
#include "data/localization.h"
#include "lobby/shell/kit/radar.h"
#include "lobby/shell/kit/widgets.h"
#include "office/statistics/rate_statistics.h"
#include "season/competition/player_records.h"
#include "season/lookups/player_lookups.h"

namespace FreshLobbyRuntime {
namespace {

constexpr Color kOurs = Color::Hex(0x3DDB85);
constexpr Color kTheirs = Color::Hex(0xEE6651);
// Used for the chart and for its labels, so that they move together.
constexpr Vec2 kChartOffset{0.0f, -22.0f};

struct Axis {
    const char* label;
    Vec2 labelOffset;  ///< From the chart's centre.
};

// Runs clockwise from the top, in the same order as the values of StarterRadarDisplayValues,
// because one index reads both. The chart is 240 wide and reaches 120 from its centre; the labels
// are centred beyond that, at 132 above and below and 140 to the sides.
constexpr Axis kAxes[] = {{"구위", {0, 132}},  {"제구", {140, 58}},     {"변화구", {140, -58}},
                          {"체력", {0, -132}}, {"집중력", {-140, -58}}, {"구속", {-140, 58}}};

std::array<int, 6> StarterRadarDisplayValues(const PlayerData& pitcher) {
    const PlayerStats& stats = pitcher.stats;
    // A pitcher without a fastball value shows his stuff rating on the last axis too, rather than
    // a zero.
    return {stats.stuff,   stats.control, stats.breaking,
            stats.stamina, stats.focus,   pitcher.fastball > 0 ? pitcher.fastball : stats.stuff};
}

float RadarStat(int rating) {
    // Spreads ratings from 30 to 90 over the radius: 60 gives 0.5, and 90 or more gives the full
    // 1. Ratings below about 35 stay at 0.08, so the shape never collapses into the centre.
    return Clamp((rating - 30) / 60.0f, 0.08f, 1.0f);
}

ui::Node StarterComparisonLegend(ui::Node card, std::string_view name, const PlayerData& pitcher,
                                 Color color) {
    const PlayerSeasonRecord& line = SeasonLine(pitcher);
    const std::string text =
        fmt::format("{}\nERA {}  {}{}{}{}{}{}", pitcher.name,
                    SeasonSimulationStore::EraText(pitcher), line.wins, T("승 "), line.losses,
                    T("패  "), SeasonSimulationStore::InningsText(pitcher), T("이닝"));
    const ui::Node legend = Tile(card, name, color.WithAlpha(0.125f), color.WithAlpha(0.47f));
    legend.AddText("Text", text, Bold(14, color, ui::kCenter))
        .AutoSize(kSmallestText, 14.0f)
        .Inset(8, 2, 8, 2);
    return legend;
}

}  // namespace

void NewsStarterComparisonCard(ui::Node column, const NewsItem& item) {
    const PlayerRef ours = PlayerByAnyId(item.ourStarterId);
    const PlayerRef theirs = PlayerByAnyId(item.opponentStarterId);
    // A comparison needs both pitchers, so if either can't be found the column gets no card at
    // all.
    if (!ours || !theirs) return;

    const ui::Node card =
        Tile(column, "NewsStarterComparison", palette::kHomeCardGlass).Height(380.0f);
    Text(card, "Title", "선발 투수 비교", Bold(16)).TopStrip(10.0f, 34.0f, 18.0f);
    StarterComparisonLegend(card, "OurStarter", *ours, kOurs)
        .Pin(ui::kTopLeft, {18, -50}, {260, 56});
    StarterComparisonLegend(card, "OpponentStarter", *theirs, kTheirs)
        .Pin(ui::kTopRight, {-18, -50}, {260, 56});

    const auto ourRatings = StarterRadarDisplayValues(*ours);
    const auto theirRatings = StarterRadarDisplayValues(*theirs);
    RadarChart(card, "StarterRadarChart",
               {{Map(ourRatings, RadarStat), kOurs}, {Map(theirRatings, RadarStat), kTheirs}})
        .Pin(ui::kCenter, kChartOffset, {240, 240});
    for (int axis = 0; axis < Count(kAxes); ++axis) {
        // The axis name stands above our rating and then theirs, each in its side's colour. These
        // are the real ratings, so a 95 is still readable where the chart has reached its edge.
        const std::string label = fmt::format("{}\n{}  {}", T(kAxes[axis].label),
                                              Colored(std::to_string(ourRatings[axis]), kOurs),
                                              Colored(std::to_string(theirRatings[axis]), kTheirs));
        card.AddText(fmt::format("AxisLabel{}", axis), label,
                     Bold(13, palette::kMuted, ui::kCenter))
            .Pin(ui::kCenter, kChartOffset + kAxes[axis].labelOffset, {96, 42});
    }
}

}  // namespace FreshLobbyRuntime
