// Save and load of a full game, and loading every data table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench_dirs.hpp"
#include "core/console.hpp"
#include "core/serial.hpp"
#include "core/tables.hpp"
#include "core/vault.hpp"
#include "game/global.hpp"

namespace nubra {
namespace {

const std::string kPass = GlobalConfig{}.passphrase;

// A late game: 20 creatures with every field set, a full inventory, quests taken.
Value full_save() {
    Value n = Global::default_nubra();
    for (int slot = 1; slot <= 20; ++slot) {
        Value& c = n["Party"][slot];
        c["Core"]["Token"] = int64_t{1000000000} + slot * 7919;
        c["Core"]["Owner"] = int64_t{4123456789};
        c["Core"]["Species"] = 10 + slot;
        c["Core"]["Nickname"] = "Creature no. " + std::to_string(slot);
        c["Core"]["Age"] = 300.375 + slot;
        c["Core"]["Level"] = 40 + slot;
        c["Core"]["EXP"] = 123 * slot;
        c["Core"]["HeldItem"] = List{5, 3, 2, 100, -1};
        c["Core"]["Emotion"] = "Content";
        for (const char* need : {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty"})
            c["Decay"][need] = 87.5 + slot;
        for (int m = 1; m <= 20; m += 3) c["Records"]["Medals"][m] = true;
        for (int other = 1; other <= 20; ++other) n["Relations"][slot][other]["Bond"] = (slot * other) % 200;
    }
    for (int s = 1; s <= 50; ++s) n["Inventory"][s] = List{s, 10, 1, 100, -1};
    for (int q = 1; q <= 5; ++q) n["Quests"][q]["ID"] = q;
    n["Core"]["Daily"]["Areas"] = List{"3", "17", "22"};
    return n;
}

void BM_SaveEncodeSeal(benchmark::State& state) {
    const Value record = full_save();
    size_t bytes = 0;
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

// The parts on their own, to see where the time goes.
void BM_Serialize(benchmark::State& state) {
    const Value record = full_save();
    for (auto _ : state) benchmark::DoNotOptimize(serialize(record));
}
BENCHMARK(BM_Serialize)->Unit(benchmark::kMicrosecond);

void BM_Deserialize(benchmark::State& state) {
    const std::string text = serialize(full_save());
    for (auto _ : state) benchmark::DoNotOptimize(deserialize(text));
}
BENCHMARK(BM_Deserialize)->Unit(benchmark::kMicrosecond);

void BM_VaultSealOnly(benchmark::State& state) {
    const std::string line = encode_record_line(full_save());
    for (auto _ : state) benchmark::DoNotOptimize(vault_seal(line, kPass));
}
BENCHMARK(BM_VaultSealOnly)->Unit(benchmark::kMicrosecond);

void BM_VaultOpenOnly(benchmark::State& state) {
    const std::string sealed = vault_seal(encode_record_line(full_save()), kPass);
    for (auto _ : state) benchmark::DoNotOptimize(vault_open_bytes(sealed, kPass));
}
BENCHMARK(BM_VaultOpenOnly)->Unit(benchmark::kMicrosecond);

void BM_RecordLineUnwrap(benchmark::State& state) {
    const std::string line = encode_record_line(full_save());
    for (auto _ : state) benchmark::DoNotOptimize(json_string_decode(line));
}
BENCHMARK(BM_RecordLineUnwrap)->Unit(benchmark::kMicrosecond);

// Stand-in tables of the game's sizes, for a tree without its data yet.
std::filesystem::path synthetic_data() {
    std::filesystem::path dir = bench::temp_dir("data");
    struct Shape {
        const char* name;
        int rows, columns;
    } shapes[] = {{"species", 320, 56},      {"items", 200, 13},  {"areas", 160, 31},   {"colonies", 12, 30},
                  {"personalities", 30, 11}, {"attacks", 250, 7}, {"tourneys", 22, 40}, {"raids", 20, 11},
                  {"quests", 40, 2},         {"ranks", 20, 6},    {"dex", 320, 6},      {"alts", 150, 8}};
    for (const auto& s : shapes) {
        std::ofstream out(dir / (std::string(s.name) + ".csv"));
        for (int c = 0; c < s.columns; ++c) out << (c ? "," : "") << "Column" << c;
        out << "\n";
        for (int r = 0; r < s.rows; ++r) {
            for (int c = 0; c < s.columns; ++c) {
                out << (c ? "," : "");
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
    if (!std::filesystem::is_directory(dir)) {
        state.SkipWithError("no data folder");
        return;
    }
    console().set_echo(false);
    size_t tables = 0, rows = 0;
    for (auto _ : state) {
        Tables t(dir);
        t.load_all();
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

}  // namespace
}  // namespace nubra
