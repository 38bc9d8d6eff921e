/*
 * Measures the UI's frame cost on one large page in three situations: rebuilt in each frame, left
 * alone, and with a single bar moving. MeasureFrames builds the page and paints it once before
 * timing, then runs the given step, a frame and a paint in each iteration. It reads the node and
 * draw call counters before the final reset, which removes the page they describe.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>

#include "ui/frame.h"
#include "ui/inspect.h"
#include "ui/scene.h"

namespace {

constexpr int kRows = 50;
constexpr int kColumns = 30;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr std::array kWords = {"김민수", "박지훈",    "유격수", "선발 투수",
                               "울브스", "부상 없음", "외야수"};

/// Over 4,000 nodes with 1,500 Korean texts, every one of them in sight.
void BuildPage(ui::Node page) {
    // Emptying the page first lets the same function serve as the repeated step, as each call
    // replaces the rows of the one before.
    page.DestroyChildren().Column();
    for (int row = 0; row < kRows; ++row) {
        const ui::Node line = page.AddPanel("Row", kBlack).Grow().Rounded(4.0f).Outline(kWhite);
        line.Row({.share = true}).OnClick([] {});
        // Ten pictures take turns: row 9 gets logo 10 and row 10 gets logo 1 again.
        line.AddImage("Logo", ui::LoadPicture(fmt::format("Logos/{}", row % 10 + 1))).KeepAspect();
        for (int column = 0; column < kColumns; ++column) {
            const ui::Node cell = line.AddPanel("Cell", Color::Hex(0x14261F));
            const std::string text =
                fmt::format("{} {}", kWords[(row + column) % kWords.size()], row);
            cell.AddText("Value", text, {.size = 14.0f, .bold = column == 0})
                .Inset(2.0f)
                .AutoSize(9.0f, 14.0f)
                .Ellipsis();
            // Columns 0, 3, 6 and so on get no bar, which leaves 20 bars in a row. With the line,
            // its logo, 30 cells and 30 texts that makes 82 nodes a row, or 4,100 for 50 rows.
            if (column % 3 != 0) cell.AddPanel("Bar", kWhite).BottomStrip(0.0f, 2.0f);
        }
    }
}

/// Times `step` and a frame, on a page whose glyphs and pictures have been seen before.
template <class Step>
void MeasureFrames(benchmark::State& state, Step step) {
    ui::Reset();
    ui::SetWindowSize({1920.0f, 1080.0f});
    const ui::Node page = ui::AddCanvas("Page");
    BuildPage(page);
    ui::Paint();
    for (auto _ : state) {
        step(page);
        ui::RunFrame(kFrameSeconds);
        benchmark::DoNotOptimize(&ui::Paint());
    }
    state.counters["nodes"] = static_cast<double>(ui::VisibleNodes(page).size());
    state.counters["draw_calls"] = static_cast<double>(ui::Paint().batches.size());
    ui::Reset();
}

/// Must stay under 16 ms. Includes freeing the page before.
void PageBuiltLaidOutAndBatched(benchmark::State& state) {
    MeasureFrames(state, BuildPage);
}

/// Must stay under 1 ms and 100 draw calls.
void PageUnchanged(benchmark::State& state) {
    MeasureFrames(state, [](ui::Node) {});
}

void PageWithOneMovingBar(benchmark::State& state) {
    MeasureFrames(state, [](ui::Node page) {
        const ui::Node bar = page.Find("Bar");
        // The position flips between the two ends: an x of 0 becomes 1, and an x of 1 becomes 0.
        // The step thus asks for a change in each frame.
        bar.At(1.0f - bar.Place().position.x, 0.0f);
    });
}

BENCHMARK(PageBuiltLaidOutAndBatched)->Unit(benchmark::kMillisecond);
BENCHMARK(PageUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageWithOneMovingBar)->Unit(benchmark::kMillisecond);

}  // namespace
