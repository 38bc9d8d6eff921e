/*
 * Draws the number of injured players day by day as a line of steps. ChartPoint turns a day and a
 * count into a position, StepLine joins two neighbouring days, and MedicalChartGuide adds a dot, a
 * number and dotted lines to the axes. Positions stay in shares of the chart's box, so the drawing
 * follows its size.
 */
#include "lobby/team/medical/injury_chart.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/lists.h"
#include "lobby/shell/kit/widgets.h"
#include "ui/sketch.h"

namespace FreshLobbyRuntime {
namespace {

// In shares of the chart's box.
constexpr Vec2 kOrigin{0.09f, 0.13f};
constexpr float kLineThickness = 0.012f;
// Measured from the start of one dash to the next, so 0.014 of line is followed by a gap of 0.016.
constexpr float kDashPitch = 0.03f;
constexpr float kDashLength = 0.014f;

constexpr int kHighestCountDrawn = 8;
constexpr Color kAxisColor = Color::Bytes(170, 190, 180, 210);
constexpr Color kGuideColor = Color::Bytes(170, 210, 190, 62);

// Counts above 8 are drawn at the height of 8, 0.13 + 0.091 * 8 = 0.858, just under the top of the
// axis at 0.88; their label still gives the real number. Day 6 lies at 0.9, and day 7 would lie at
// 1.03, outside the box.
Vec2 ChartPoint(int day, int count) {
    return {0.12f + 0.13f * day, kOrigin.y + 0.091f * std::min(count, kHighestCountDrawn)};
}

void DottedLine(ui::Sketch& sketch, Vec2 from, Vec2 to) {
    const float length = Distance(from, to);
    const auto along = [&](float distance) {
        return MoveTowards(from, to, distance) * sketch.Area().Size();
    };
    // A count of 0 lies on the axis, so its vertical guide has no length and no dash is drawn.
    for (float start = 0.0f; start < length; start += kDashPitch) {
        sketch.Line(along(start), along(start + kDashLength), kGuideColor, 1.0f);
    }
}

void MedicalChartGuide(ui::Node chart, Vec2 point, int count) {
    chart.AddGroup("InjuryGuide").Draw([point](ui::Sketch& sketch) {
        DottedLine(sketch, {point.x, kOrigin.y}, point);
        DottedLine(sketch, {kOrigin.x, point.y}, point);
    });
    Circle(chart, "InjuryPoint", Color::Bytes(112, 230, 160, 210)).Anchor(point).Size(7, 7);
    Text(chart, "InjuryPointCount", fmt::format("{}명", count), Bold(12))
        .Anchor(point)
        .Pivot(ui::kBottomLeft)
        .At(4, 3)
        .Size(30, 16);
}

// Runs level at the old count up to the next day, then up or down at that day's edge.
void StepLine(ui::Node chart, Vec2 from, Vec2 to) {
    chart.AddPanel("InjuryLine", palette::kGood)
        .Anchor(from.x, from.y, to.x, from.y + kLineThickness);
    if (from.y == to.y) return;
    // Sorted because the line may fall as well as rise. The added thickness lets the step reach
    // the top of the higher line and close the corner.
    const auto [low, high] = std::minmax(from.y, to.y);
    chart.AddPanel("InjuryLineStep", palette::kGood)
        .Anchor(to.x, low, to.x, high + kLineThickness)
        .Width(2);
}

}  // namespace

ui::Node InjuryChart(ui::Node parent, const InjuryTrend& trend) {
    const ui::Node chart = Well(parent, "InjuryChart");
    chart.AddPanel("AxisY", kAxisColor).Anchor(0.085f, 0.12f, kOrigin.x, 0.88f);
    chart.AddPanel("AxisX", kAxisColor).Anchor(0.085f, 0.12f, 0.94f, kOrigin.y);

    // The last entry is today. The loop stops before it, since a step needs a following day.
    const int today = Count(trend) - 1;
    const bool anyInjury = trend != InjuryTrend{};
    for (int day = 0; day < today; ++day) {
        const Vec2 point = ChartPoint(day, trend[day]);
        StepLine(chart, point, ChartPoint(day + 1, trend[day + 1]));
        // Day 0 has no day before it, so it is tested first. Counts of 0, 0, 2, 2, 1 get labels on
        // days 0 and 2 here, and on day 4 after the loop.
        if (anyInjury && (day == 0 || trend[day] != trend[day - 1])) {
            MedicalChartGuide(chart, point, trend[day]);
        }
    }
    // Outside the condition, so a chart without injuries still shows its 0.
    MedicalChartGuide(chart, ChartPoint(today, trend[today]), trend[today]);
    return chart;
}

}  // namespace FreshLobbyRuntime
