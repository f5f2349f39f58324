// Save and load of a full game, and loading every data table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "bench_dirs.hpp"
#include "core/console.hpp"
#include "core/serial.hpp"
#include "core/tables.hpp"
#include "core/vault.hpp"
#include "full_save.hpp"
#include "game/global.hpp"

namespace nubra {
namespace {

using bench::full_save;

// The passphrase of a default-built config. The fresh runs further down build their configs from
// two folders alone, so they keep this same default.
const std::string kPass = GlobalConfig{}.passphrase;

void BM_SaveEncodeSeal(benchmark::State& state) {
    const Value record = full_save();
    size_t bytes = 0;
    // The sealed string is built and freed inside the loop, so its allocation counts in the time.
    // Nothing is written to disk: `file_bytes` is the length of the last sealed string in memory.
    for (auto _ : state) {
        std::string sealed = vault_seal(encode_record_line(record), kPass);
        bytes = sealed.size();
        benchmark::DoNotOptimize(sealed.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveEncodeSeal)->Unit(benchmark::kMicrosecond);

void BM_LoadOpenDecode(benchmark::State& state) {
    const Value record = full_save();
    const std::string sealed = vault_seal(encode_record_line(record), kPass);
    // One untimed round trip comes first, because the loop below dereferences `r.content` without
    // testing it. `ok()` is tested before the content is touched, so a failed open ends in the
    // skip and not in a read of an empty result.
    VaultRead check = vault_open_bytes(sealed, kPass);
    if (!check.ok() || decode_record_line(*check.content) != record) {
        state.SkipWithError("round trip broke");
        return;
    }
    for (auto _ : state) {
        VaultRead r = vault_open_bytes(sealed, kPass);
        auto v = decode_record_line(*r.content);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_LoadOpenDecode)->Unit(benchmark::kMicrosecond);

// The parts on their own, to see where the time goes: a save is the record line
// encoded, then sealed; a load the file opened, then its line decoded in one pass.
void BM_RecordLineEncode(benchmark::State& state) {
    const Value record = full_save();
    for (auto _ : state) benchmark::DoNotOptimize(encode_record_line(record));
}
BENCHMARK(BM_RecordLineEncode)->Unit(benchmark::kMicrosecond);

void BM_VaultSealOnly(benchmark::State& state) {
    // The line is encoded once, ahead of the loop, so the time holds the sealing alone.
    const std::string line = encode_record_line(full_save());
    for (auto _ : state) benchmark::DoNotOptimize(vault_seal(line, kPass));
}
BENCHMARK(BM_VaultSealOnly)->Unit(benchmark::kMicrosecond);

void BM_VaultOpenOnly(benchmark::State& state) {
    const std::string sealed = vault_seal(encode_record_line(full_save()), kPass);
    for (auto _ : state) benchmark::DoNotOptimize(vault_open_bytes(sealed, kPass));
}
BENCHMARK(BM_VaultOpenOnly)->Unit(benchmark::kMicrosecond);

void BM_RecordLineDecode(benchmark::State& state) {
    const std::string line = encode_record_line(full_save());
    if (!decode_record_line(line)) return state.SkipWithError("the line does not decode");
    for (auto _ : state) benchmark::DoNotOptimize(decode_record_line(line));
}
BENCHMARK(BM_RecordLineDecode)->Unit(benchmark::kMicrosecond);

// Stand-in tables of the game's sizes, for a tree without its data yet.
std::filesystem::path synthetic_data() {
    // `temp_dir` gives the same folder for the same name throughout the process, so a second call
    // writes the same files over again.
    std::filesystem::path dir = bench::temp_dir("data");
    struct Shape {
        const char* name;
        int rows, columns;
    } shapes[] = {{"species", 320, 56},      {"items", 200, 13},  {"areas", 160, 31},   {"colonies", 12, 30},
                  {"personalities", 30, 11}, {"attacks", 250, 7}, {"tourneys", 22, 40}, {"raids", 20, 11},
                  {"quests", 40, 2},         {"ranks", 20, 6},    {"dex", 320, 6},      {"alts", 150, 8}};
    for (const auto& s : shapes) {
        std::ofstream out(dir / (std::string(s.name) + ".csv"));
        // The comma goes before each column but the first, which leaves no empty column at the end
        // of a line.
        for (int c = 0; c < s.columns; ++c) out << (c ? "," : "") << "Column" << c;
        out << "\n";
        for (int r = 0; r < s.rows; ++r) {
            for (int c = 0; c < s.columns; ++c) {
                out << (c ? "," : "");
                // The kind of a cell follows from its column, so each table mixes whole numbers,
                // text, quoted lists and a flag or fraction. Row 2 begins 6, Name 2, "2,2,4",
                // 1.25, and row 1 begins 3, Name 1, "1,2,3", TRUE. The quotes keep the commas of a
                // list inside one cell.
                switch (c % 4) {
                    case 0: out << r * 3 + c; break;
                    case 1: out << "Name " << r; break;
                    case 2: out << "\"" << r << "," << c << "," << r + c << "\""; break;
                    default: out << (r % 2 ? "TRUE" : "1.25"); break;
                }
            }
            out << "\n";
        }
    }
    return dir;
}

// The first folder that exists wins: NUBRA_RES with res/data added to it, then NUBRA_DATA taken as
// it stands, then the source tree named at build time, then the generated tables. A variable that
// points to no folder is passed over without a message.
std::filesystem::path data_folder() {
    for (const char* env : {"NUBRA_RES", "NUBRA_DATA"}) {
        if (const char* res = std::getenv(env)) {
            std::filesystem::path p = std::string(env) == "NUBRA_RES" ? std::filesystem::path(res) / "res" / "data"
                                                                      : std::filesystem::path(res);
            if (std::filesystem::is_directory(p)) return p;
        }
    }
    std::filesystem::path source = std::filesystem::path(NUBRA_SOURCE_RES) / "data";
    if (std::filesystem::is_directory(source)) return source;
    return synthetic_data();
}

void BM_LoadAllTables(benchmark::State& state) {
    const std::filesystem::path dir = data_folder();
    // Still needed after the fallback, since `temp_dir` swallows the error when a folder can't be
    // made.
    if (!std::filesystem::is_directory(dir)) {
        state.SkipWithError("no data folder");
        return;
    }
    console().set_echo(false);
    size_t tables = 0, rows = 0;
    for (auto _ : state) {
        // A new `Tables` for each pass, so that no pass finds tables loaded by the one before.
        Tables t(dir);
        t.load_all();
        // Reset on each pass, so the counters give the size of one load and not the sum over the
        // iterations.
        tables = rows = 0;
        for (const auto& name : t.names()) {
            ++tables;
            rows += t.get(name).size();
        }
    }
    console().set_echo(true);
    state.counters["tables"] = static_cast<double>(tables);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The first load and the first save of a run, and their warm repeats, timed in a
// fresh process each (bench/fresh/first_records.cpp): a run starts as the game's
// does (the device memory read and written again), then opens the slot a late game
// saved, then seals that record again.
struct FreshRun {
    // Kept in seconds because `SetIterationTime` takes seconds.
    double load_first, load_warm, save_first, save_warm;  // seconds
    long load_faults, save_faults;
};

// Starts one child process and reads its single line of figures. The child is looked for beside
// the running benchmark through /proc/self/exe, so the current directory doesn't matter. An empty
// result means it couldn't be started, failed or printed too little.
std::optional<FreshRun> fresh_run(const std::filesystem::path& user, const std::filesystem::path& data) {
    const std::filesystem::path exe =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "nubra_bench_fresh";
    const std::string command = "'" + exe.string() + "' '" + user.string() + "' '" + data.string() + "'";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return std::nullopt;
    long long ns[4] = {};
    FreshRun r{};
    // The order must match the `printf` at the end of first_records.cpp: four times in
    // nanoseconds, then the two fault counts.
    const int got =
        std::fscanf(out, "%lld %lld %lld %lld %ld %ld", &ns[0], &ns[1], &ns[2], &ns[3], &r.load_faults, &r.save_faults);
    // `pclose` stands first so that it runs whatever was read: it closes the pipe, waits for the
    // child and gives its exit status, which is nonzero when a load or save failed there.
    if (::pclose(out) != 0 || got != 6) return std::nullopt;
    r.load_first = double(ns[0]) * 1e-9;
    r.load_warm = double(ns[1]) * 1e-9;
    r.save_first = double(ns[2]) * 1e-9;
    r.save_warm = double(ns[3]) * 1e-9;
    return r;
}

// A user folder holding a late game's slot and a device memory, and the game's tables.
std::pair<std::filesystem::path, std::filesystem::path> late_game_folder() {
    const std::filesystem::path user = bench::temp_dir("fresh-user"), data = data_folder();
    console().set_echo(false);
    Global g(GlobalConfig{user, data});
    if (!g.launch_game()) return {};
    // Put in after the launch and before `save_team`, so that the slot holds the late game and not
    // the record the launch left in memory.
    g.Nubra = full_save();
    if (!g.save_team()) return {};
    console().clear();
    return {user, data};
}

// Seconds of `part` of each fresh run, as the benchmark's own time.
void fresh(benchmark::State& state, double FreshRun::*part, long FreshRun::*faults) {
    const auto [user, data] = late_game_folder();
    if (user.empty()) return state.SkipWithError("no late game written");
    long most_faults = 0;
    for (auto _ : state) {
        auto r = fresh_run(user, data);
        if (!r) return state.SkipWithError("the fresh run failed (nubra_bench_fresh beside nubra_bench?)");
        // Only the span measured inside the child is reported; starting the process and launching
        // the game there stay out of it.
        state.SetIterationTime((*r).*part);
        if (faults) most_faults = std::max(most_faults, (*r).*faults);
    }
    if (faults) state.counters["page_faults"] = double(most_faults);
}

void BM_FirstLoadInAFreshRun(benchmark::State& state) { fresh(state, &FreshRun::load_first, &FreshRun::load_faults); }
// The count is fixed because each iteration costs a whole process. Left to itself, the library
// would choose it from the tiny reported times and start far too many.
BENCHMARK(BM_FirstLoadInAFreshRun)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

// The child still makes its first load before this one; only the figure picked from its line
// differs.
void BM_WarmLoadInAFreshRun(benchmark::State& state) { fresh(state, &FreshRun::load_warm, nullptr); }
BENCHMARK(BM_WarmLoadInAFreshRun)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

void BM_FirstSaveInAFreshRun(benchmark::State& state) { fresh(state, &FreshRun::save_first, &FreshRun::save_faults); }
BENCHMARK(BM_FirstSaveInAFreshRun)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

void BM_WarmSaveInAFreshRun(benchmark::State& state) { fresh(state, &FreshRun::save_warm, nullptr); }
BENCHMARK(BM_WarmSaveInAFreshRun)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nubra
