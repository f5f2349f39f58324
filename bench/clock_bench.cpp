// A whole game year on a full party: one skip of 256 days, and the same minute by
// minute as the home screen's clock timer runs it. Goal: each under 200 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "core/console.hpp"
#include "game/global.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kYearMinutes = 256 * 24 * 60;

void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Tables of the game's shape and about its size, in a folder removed when the run
// ends: 200 species, 100 items, 40 areas, 11 villages with ten ranks each.
struct BenchData {
    fs::path dir = fs::temp_directory_path() / ("nubra-clock-bench-" + std::to_string(::getpid()));
    BenchData();
    ~BenchData() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

BenchData::BenchData() {
    fs::create_directories(dir);
    std::ostringstream species, items, areas, colonies, ranks;
    species << "Species,Rank,Value,Power\n";
    for (int s = 0; s < 200; ++s) species << 'S' << s << ',' << 1 + s % 10 << ',' << s % 4 << ',' << 5 + s % 20 << '\n';
    write(dir / "species.csv", species.str());

    items << "Label,Uses,Quality,Cost,Rank\n";
    for (int i = 0; i < 100; ++i) items << 'I' << i << ",3,80,10," << 1 + i % 10 << '\n';
    write(dir / "items.csv", items.str());

    areas << "ShortName,Rank,hasQuests,SpeciesDay,SpeciesNight,Items,RareItems\n";
    for (int a = 0; a < 40; ++a)
        areas << 'A' << a << ',' << 1 + a % 10 << ',' << (a % 5 ? "TRUE" : "FALSE")
              << ",\"1,2,3,4,5,6\",\"7,8,9\",\"10,11,12,13\",\"90,91\"\n";
    write(dir / "areas.csv", areas.str());

    colonies << "Label1,Faction,ItemShop,LoxChance,ListLox,ListBeastkin";
    for (int r = 1; r <= 10; ++r) colonies << ',' << r;
    colonies << '\n';
    for (int v = 0; v <= 10; ++v) {
        colonies << 'V' << v << ",3,\"20,21,22\",30,\"30,31,32\",\"40,41,42\"";
        for (int r = 1; r <= 10; ++r) colonies << ",\"" << r << ',' << r + 10 << ',' << r + 20 << '"';
        colonies << '\n';
    }
    write(dir / "colonies.csv", colonies.str());

    ranks << "Threshold,MaxLapse,TypesFree,TypesCommand\n";
    for (int r = 0; r < 10; ++r) ranks << 100 * r << ",5,\"0,1,2,3\",\"0,1\"\n";
    write(dir / "ranks.csv", ranks.str());
    write(dir / "quests.csv", "Target\nZone\nSpecies\nItem\nCitizen\n");
    write(dir / "data.csv",
          "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour,Adoptables,DepotItems,VersionAreas\n"
          "B,23,1,1,1,6,\"50,51,52,53,54,55\",\"60,61\",\"1,5,9,13,17,21,25,29,33,37\"\n"
          "B,23,1,1,1,6,,,\"2,6,10\"\n");
}

const fs::path& bench_data() {
    static const BenchData data;
    return data.dir;
}

nubra::Global& full_party() {
    static std::unique_ptr<nubra::Global> g = [] {
        nubra::console().set_echo(false);
        auto global = std::make_unique<nubra::Global>(nubra::GlobalConfig{bench_data() / "user", bench_data()});
        for (int s = 1; s <= 20; ++s) {
            nubra::Value& core = global->Nubra["Party"][s]["Core"];
            core["Species"] = 10 + s;
            core["Level"] = 5 * s;
        }
        global->Nubra["Tray"]["Adopt"]["Species"] = nubra::List{50, 51, 52, 53, 54};
        global->Nubra["Core"]["Rank"] = 4;
        global->Nubra["Player"]["Species"] = 3;
        return global;
    }();
    return *g;
}

void BM_SkipYear(benchmark::State& state) {
    nubra::Global& g = full_party();
    const nubra::Value start = g.Nubra;
    for (auto _ : state) {
        g.skip_time(kYearMinutes);
        benchmark::DoNotOptimize(g.Nubra);
        state.PauseTiming();
        g.Nubra = start;
        nubra::console().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SkipYear)->Unit(benchmark::kMillisecond);

void BM_YearMinuteByMinute(benchmark::State& state) {
    nubra::Global& g = full_party();
    const nubra::Value start = g.Nubra;
    for (auto _ : state) {
        for (int64_t m = 0; m < kYearMinutes; ++m) g.advance_minute();
        benchmark::DoNotOptimize(g.Nubra);
        state.PauseTiming();
        g.Nubra = start;
        nubra::console().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_YearMinuteByMinute)->Unit(benchmark::kMillisecond);

}  // namespace
