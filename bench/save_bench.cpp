#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <boost/json/basic_parser_impl.hpp>
#include <fstream>
#include <vector>

#include "bench/kept_career.h"
#include "core/json.h"
#include "data/game_state_changes.h"
#include "data/league_catalog.h"
#include "save/active_career.h"
#include "save/loading.h"
#include "save/replaced_careers.h"
#include "save/save_list.h"
#include "save/save_paths.h"
#include "save/save_settings.h"
#include "save/saving.h"
#include "season/clock.h"
#include "tests/save/support/career_fixture.h"
#include "tools/career/plain_manager.h"

namespace {

/// A late-season Korean career with all databases, saved as "bench" in a folder of its own.
void SaveLateSeasonCareer(const benchmark::State&) {
    std::filesystem::remove_all(GameSaveService::LocalDirectory());
    StartCareer("KBO", 1, LeagueSetupCatalog::DefaultDatabaseCountries());
    if (!PlainManager::PlayUntil({2026, 9, 12})) std::abort();
    GameSaveService::SaveSlot("bench", "");
}

/// The same career in its first winter, after the draft, with the market open and the season's
/// results gone.
void SaveWinterCareer(const benchmark::State&) {
    std::filesystem::remove_all(GameSaveService::LocalDirectory());
    StartCareer("KBO", 1, LeagueSetupCatalog::DefaultDatabaseCountries());
    if (!PlainManager::PlayUntil({2026, 12, 15})) std::abort();
    GameSaveService::SaveSlot("bench", "");
}

void SaveCareer(benchmark::State& state) {
    for (auto _ : state) {
        if (!GameSaveService::SaveSlot("bench", "")) state.SkipWithError("not saved");
    }
    state.counters["MB"] = GameSaveService::ListSlots().at(0).fileSizeBytes / 1e6;
}

/// Lets the career that the last load replaced be freed, untimed: a player's loads are seconds
/// apart, and its thread would otherwise share the memory with the next.
void AwaitFreedCareer(benchmark::State& state) {
    state.PauseTiming();
    GameSaveService::AwaitFreedCareers();
    state.ResumeTiming();
}

void LoadCareer(benchmark::State& state) {
    const GameSaveSlotInfo slot = GameSaveService::ListSlots().at(0);
    for (auto _ : state) {
        AwaitFreedCareer(state);
        if (!GameSaveService::LoadSlot(slot)) state.SkipWithError("not loaded");
    }
    GameSaveService::AwaitFreedCareers();
}

void ListTwentySaves(benchmark::State& state) {
    for (int i = 1; i < 20; ++i) GameSaveService::SaveSlot(fmt::format("bench_{}", i), "");
    for (auto _ : state) benchmark::DoNotOptimize(GameSaveService::ListSlots());
}

BENCHMARK(SaveCareer)->Setup(SaveLateSeasonCareer)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveCareer)
    ->Name("SaveWinterCareer")
    ->Setup(SaveWinterCareer)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCareer)->Setup(SaveLateSeasonCareer)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ListTwentySaves)
    ->Setup(SaveLateSeasonCareer)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

// The same in the summers of a long MLB career, each beside what its bytes cost at the least.

int Season(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

/// The long career whose saves are measured.
constexpr char kLeague[] = "MLB";

Files::Path KeptSave(const benchmark::State& state) {
    Result<Files::Path> save = KeptCareer::SaveOf(kLeague, Season(state), KeptCareer::Day::Summer);
    if (!save) std::abort();
    return std::move(*save);
}

std::string KeptBytes(const benchmark::State& state) {
    Result<std::string> bytes = Files::Read(KeptSave(state));
    if (!bytes) std::abort();
    return std::move(*bytes);
}

/// Makes the running game the bench career in the summer of the benchmark's season.
void EnterSummer(const benchmark::State& state) {
    if (SeasonSimulationStore::Today() !=
        KeptCareer::DateOf(Season(state), KeptCareer::Day::Summer)) {
        if (!KeptCareer::Load(kLeague, Season(state), KeptCareer::Day::Summer)) std::abort();
    }
}

/// Makes the auto-save due, as a game played does, and lets the frame's end start it.
void StartDueAutoSave() {
    GameSaveService::NotifyGameStateChanged();
    GameSaveService::Career().lastAutoSaveTeamGames = -1;
    GameSaveService::WritePendingSaves();
}

/// Makes the running game the bench career on the morning of March 20th after the benchmark's
/// season, with its winter behind it and the next opener still to come.
void EnterWinter(const benchmark::State& state) {
    if (SeasonSimulationStore::Today() !=
        KeptCareer::DateOf(Season(state) + 1, KeptCareer::Day::Opening)) {
        if (!KeptCareer::Load(kLeague, Season(state) + 1, KeptCareer::Day::Opening)) std::abort();
    }
}

void HoldAutoSave(benchmark::State& state) {
    GameSaveSettings::SetAutoSaveEnabled(true);
    for (auto _ : state) {
        StartDueAutoSave();
        state.PauseTiming();
        GameSaveService::FinishSaves();
        state.ResumeTiming();
    }
    GameSaveSettings::SetAutoSaveEnabled(false);
}

/// How long the screen waits when the auto-save falls due after a game.
void AutoSaveHold(benchmark::State& state) {
    EnterSummer(state);
    HoldAutoSave(state);
}

/// The same for the weekly auto-save of a winter.
void WinterAutoSaveHold(benchmark::State& state) {
    EnterWinter(state);
    HoldAutoSave(state);
}

/// The next day alone (0), played while such an auto-save is written (1), or after it was (2): the
/// game pays for each page of memory that it changes first while the copy lives.
void DayAfterAutoSave(benchmark::State& state) {
    EnterSummer(state);
    const auto saving = state.range(1);
    GameSaveSettings::SetAutoSaveEnabled(saving != 0);
    for (auto _ : state) {
        state.PauseTiming();
        if (saving != 0) StartDueAutoSave();
        if (saving == 2) GameSaveService::FinishSaves();
        state.ResumeTiming();
        if (!PlainManager::PlayUntil(SeasonSimulationStore::Today().AddDays(1)))
            state.SkipWithError("stuck");
        state.PauseTiming();
        GameSaveService::FinishSaves();
        state.ResumeTiming();
    }
    GameSaveSettings::SetAutoSaveEnabled(false);
}

void WholeSave(benchmark::State& state) {
    EnterSummer(state);
    for (auto _ : state) {
        if (!GameSaveService::SaveSlot("bench", "")) state.SkipWithError("not saved");
    }
    state.counters["MB"] = std::filesystem::file_size(GameSaveService::LocalPath("bench")) / 1e6;
}

/// The save's bytes, made already, written as durably as a save writes them.
void BareWrite(benchmark::State& state) {
    const std::string bytes = KeptBytes(state);
    const Files::Path file = GameSaveService::LocalDirectory() / "bare.bytes";
    if (!Files::CreateFolders(file.parent_path())) std::abort();
    for (auto _ : state) {
        if (!Files::WriteDurably(file, bytes)) state.SkipWithError("not written");
    }
    state.counters["MB"] = bytes.size() / 1e6;
}

void Load(benchmark::State& state) {
    const Files::Path save = KeptSave(state);
    for (auto _ : state) {
        AwaitFreedCareer(state);
        if (!GameSaveService::LoadFile(save)) state.SkipWithError("not loaded");
    }
    GameSaveService::AwaitFreedCareers();
}

/// Takes a JSON text's syntax and builds nothing. The text of one key's string, when it has one,
/// is handed on to another such parser as it comes.
class PlainParse {
public:
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);
    using Parser = boost::json::basic_parser<PlainParse>;
    using Error = boost::json::error_code;
    using Text = boost::json::string_view;

    PlainParse(std::string_view key, Parser* inner) : key_(key), inner_(inner) {}

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_array_begin(Error&) { return true; }
    bool on_array_end(std::size_t, Error&) { return true; }
    bool on_object_begin(Error&) { return true; }
    bool on_object_end(std::size_t, Error&) { return true; }
    bool on_string_part(Text piece, std::size_t, Error& error) { return HandOn(piece, error); }
    bool on_string(Text piece, std::size_t, Error& error) {
        const bool handed = HandOn(piece, error);
        handing_ = false;
        return handed;
    }
    bool on_key_part(Text, std::size_t, Error&) { return true; }
    bool on_key(Text piece, std::size_t size, Error&) {
        handing_ = inner_ && size == key_.size() && std::string_view(piece) == key_;
        return true;
    }
    bool on_number_part(Text, Error&) { return true; }
    bool on_int64(std::int64_t, Text, Error&) { return true; }
    bool on_uint64(std::uint64_t, Text, Error&) { return true; }
    bool on_double(double, Text, Error&) { return true; }
    bool on_bool(bool, Error&) { return true; }
    bool on_null(Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

private:
    bool HandOn(Text piece, Error& error) {
        if (handing_) inner_->write_some(true, piece.data(), piece.size(), error);
        return !error;
    }

    std::string_view key_;
    Parser* inner_;
    bool handing_ = false;
};

/// Reads the save in the pieces that a load reads, and takes their syntax and that of the season's
/// text with a parser that builds nothing: what a load cannot do without.
void ReadAndParse(benchmark::State& state) {
    const Files::Path save = KeptSave(state);
    constexpr std::size_t kPieceBytes = 1 << 20;
    std::vector<char> piece(kPieceBytes);
    for (auto _ : state) {
        PlainParse::Parser season({}, "", nullptr);
        PlainParse::Parser envelope({}, "seasonJson", &season);
        std::ifstream file(save, std::ios::binary);
        PlainParse::Error error;
        while (!error && (file.read(piece.data(), kPieceBytes) || file.gcount() > 0)) {
            envelope.write_some(true, piece.data(), static_cast<std::size_t>(file.gcount()), error);
        }
        if (!error) envelope.write_some(false, nullptr, 0, error);
        if (!error) season.write_some(false, nullptr, 0, error);
        if (error) state.SkipWithError("not parsed");
    }
}

void Summers(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("season")->Unit(benchmark::kMillisecond);
    for (const int season : KeptCareer::kLateSeasons) benchmark->Arg(season);
}

BENCHMARK(AutoSaveHold)->Apply(Summers)->Iterations(5);
BENCHMARK(WinterAutoSaveHold)->Apply(Summers)->Iterations(5);
BENCHMARK(DayAfterAutoSave)
    ->ArgNames({"season", "saving"})
    ->ArgsProduct({{20}, {0, 1, 2}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WholeSave)->Apply(Summers)->Iterations(3);
BENCHMARK(BareWrite)->Apply(Summers)->Iterations(3);
BENCHMARK(Load)->Apply(Summers)->Iterations(2);
BENCHMARK(ReadAndParse)->Apply(Summers)->Iterations(2);

}  // namespace
