/*
 * Times rebuilding the home page on a freshly loaded summer career, and reports how many news
 * records the inbox then holds.
 */
#include <benchmark/benchmark.h>

#include "bench/page_rebuilds.h"
#include "lobby/home/home_page.h"
#include "office/news/news_archive.h"

namespace {

void HomePage(benchmark::State& state) {
    LoadSummer(state);
    TimeRebuilds(state, FreshLobbyRuntime::ShowHome);
    state.counters["articles"] = FreshLobbyRuntime::News().marketNewsInbox.Records().size();
}
BENCHMARK(HomePage)->Apply(InKeptSeasons);

}  // namespace
