/*
 * Brings the long career to a summer and times how quickly a page is rebuilt in it. Preparation
 * loads the kept career, or goes on with the running one when the same benchmark, page and season
 * repeat; a shared record remembers who may do so. Timing uses whatever career is running, so
 * preparation has to come first. Its result is labelled with a hash of the last frame's triangles.
 */
#include "bench/page_rebuilds.h"

#include <fmt/format.h>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "bench/kept_career.h"
#include "career/rollover/roster_upkeep.h"
#include "data/front_office_data_access.h"
#include "lobby/shell/frame.h"
#include "season/clock.h"
#include "ui/frame.h"

namespace {

/// The long career whose pages are measured, as each of these seasons reached its summer.
constexpr char kLeague[] = "MLB";

/// A fingerprint of every triangle the frame draws, so that a change meant only to be faster can
/// show that it draws the same page.
std::uint64_t Fingerprint(const platform::DrawList& list) {
    std::uint64_t hash = 14695981039346656037ULL;
    // Fields are mixed one by one, which keeps the padding between them out of the hash. Each byte
    // is folded in before the multiplication, so the order of the triangles counts too.
    const auto mix = [&hash](const auto& value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (const unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ULL;
    };
    for (const platform::Vertex& vertex : list.vertices) {
        mix(vertex.position);
        mix(vertex.texel);
        mix(vertex.local);
        mix(vertex.contour.halfSize);
        mix(vertex.contour.radius);
        mix(vertex.contour.stroke);
        mix(vertex.contour.softness);
        mix(vertex.color);
        mix(vertex.ink);
    }
    for (const std::uint32_t index : list.indices) mix(index);
    for (const platform::Batch& batch : list.batches) {
        mix(batch.clip);
        // A picture counts only as present or absent, since its address can differ between runs.
        // Swapping one picture for another therefore leaves the fingerprint unchanged.
        mix(batch.picture != nullptr);
        mix(batch.firstIndex);
        mix(batch.indexCount);
    }
    return hash;
}

/// The benchmark, and its season, whose repetitions may go on with the running career.
struct Sharer {
    const void* benchmark = nullptr;
    const void* page = nullptr;
    int season = 0;
    bool operator==(const Sharer&) const = default;
} careerSharer;

int SeasonOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

}  // namespace

void InKeptSeasons(benchmark::internal::Benchmark* run) {
    run->ArgName("season")->Unit(benchmark::kMillisecond)->Iterations(100);
    for (const int season : KeptCareer::kLateSeasons) run->Arg(season);
}

void LoadSummer(const benchmark::State& state) {
    if (const Result<> loaded = KeptCareer::Load(kLeague, SeasonOf(state), KeptCareer::Day::Summer);
        !loaded) {
        throw std::runtime_error(loaded.Error());
    }
    SeasonSimulationStore::PromoteToFirstTeam(FrontOfficeDataAccess::SelectedTeamId());
    careerSharer = {};
}

void ReachSummer(const benchmark::State& state, const void* benchmark, const void* page) {
    const Sharer sharer{benchmark, page, SeasonOf(state)};
    // The date is compared as well, because a benchmark may have moved its own career on since the
    // record was made.
    if (sharer == careerSharer &&
        SeasonSimulationStore::Today() ==
            KeptCareer::DateOf(SeasonOf(state), KeptCareer::Day::Summer)) {
        return;
    }
    LoadSummer(state);
    // Recorded after the load, which clears the record.
    careerSharer = sharer;
}

void TimeRebuilds(benchmark::State& state, const std::function<void()>& show) {
    ui::SetWindowSize({1600, 900});
    FreshLobbyRuntime::BuildFrame();
    show();
    // Showing and painting once before the loop keeps first-time costs out of the measurement.
    ui::Paint();
    for (auto _ : state) {
        show();
        // A step of zero seconds keeps time still between iterations.
        ui::RunFrame(0.0f);
        benchmark::DoNotOptimize(&ui::Paint());
    }
    // The fingerprint is taken before the reset, while the page still stands.
    state.SetLabel(fmt::format("triangles {:016x}", Fingerprint(ui::Paint())));
    ui::Reset();
}
