// A whole game year on a full party: one skip of 256 days, the bare loop of 256 days
// of `advance_minute`, on tables of the game's shape and on the game's own tables,
// and the year minute by minute as the home screen's clock timer runs it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench_dirs.hpp"
#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/headless.hpp"
#include "engine/platform.hpp"
#include "game/creature_gen.hpp"
#include "game/game.hpp"
#include "game/global.hpp"
#include "game/screen_names.hpp"
#include "scenes/home/home.hpp"
#include "scenes/registry.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kYearMinutes = 256 * 24 * 60;

void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Tables of the game's shape and about its size, in a folder removed when the run
// ends: 200 species, 100 items, 40 areas, 11 villages with ten ranks each.
struct BenchData {
    fs::path dir = nubra::bench::temp_dir("clock");
    BenchData();
};

BenchData::BenchData() {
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

// Twenty creatures of the game's own species, made as the adoption tray makes them,
// the first one active.
void fill_party_on_game_data(nubra::Global& gl) {
    using namespace nubra;
    rng().seed(27);
    const Table& species = gl.table("species");
    gl.Nubra["Player"]["Species"] = gl.table("players").cell(0, "ID").i();
    int64_t row = 1;
    for (int64_t slot = 1; slot <= 20; ++slot) {
        while (row + 1 < int64_t(species.size()) && !species.has_row(row)) ++row;
        Value& core = gl.Nubra["Party"][slot]["Core"];
        core["Species"] = row;
        core["Gender"] = slot % 2;
        core["Form"] = 1;
        row += 7;  // species from all over the table
        generate_adopt(gl, slot);
        gl.Nubra["Party"][slot]["Core"]["Level"] = 5 * slot;
    }
    gl.Nubra["Core"]["Active"] = 1;
    gl.Nubra["Core"]["Rank"] = 4;
    console().clear();
}

// That party on the game's own tables.
nubra::Global& full_party_on_game_data() {
    static std::unique_ptr<nubra::Global> g = [] {
        using namespace nubra;
        console().set_echo(false);
        fs::path data = engine::find_res_root("") / "res" / "data";
        auto global = std::make_unique<Global>(GlobalConfig{bench::temp_dir("clock-user"), data});
        fill_party_on_game_data(*global);
        return global;
    }();
    return *g;
}

// A game year on `g`, skipped whole or minute by minute, from the same start each time.
void year(benchmark::State& state, nubra::Global& g, bool minute_by_minute) {
    const nubra::Value start = g.Nubra;
    for (auto _ : state) {
        if (minute_by_minute)
            for (int64_t m = 0; m < kYearMinutes; ++m) g.advance_minute();
        else
            g.skip_time(kYearMinutes);
        benchmark::DoNotOptimize(g.Nubra);
        state.PauseTiming();
        g.Nubra = start;
        nubra::console().clear();
        state.ResumeTiming();
    }
}

void BM_SkipYear(benchmark::State& state) { year(state, full_party(), false); }
BENCHMARK(BM_SkipYear)->Unit(benchmark::kMillisecond);

void BM_YearByAdvanceMinute(benchmark::State& state) { year(state, full_party(), true); }
BENCHMARK(BM_YearByAdvanceMinute)->Unit(benchmark::kMillisecond);

void BM_SkipYearOnGameData(benchmark::State& state) { year(state, full_party_on_game_data(), false); }
BENCHMARK(BM_SkipYearOnGameData)->Unit(benchmark::kMillisecond);

void BM_YearByAdvanceMinuteOnGameData(benchmark::State& state) { year(state, full_party_on_game_data(), true); }
BENCHMARK(BM_YearByAdvanceMinuteOnGameData)->Unit(benchmark::kMillisecond);

// The year as the home screen's clock timer runs it, minute by minute on the shown
// screen: the minute, the clock labels and the keeper's roll, nothing else (the
// decay timer and the creature's routine are the screen's other timers).
void BM_YearOnTheHomeScreenClock(benchmark::State& state) {
    using namespace nubra;
    console().set_echo(false);
    engine::HeadlessBackend backend;
    GameOptions o;
    o.res_root = engine::find_res_root("");
    o.user_dir = bench::temp_dir("clock-home");
    Game game(backend, o);
    fill_party_on_game_data(game.global);
    register_scenes(game);
    game.engine.change_scene(std::string(stem::kHome));
    auto* home = dynamic_cast<Home*>(game.engine.current());
    if (!home) return state.SkipWithError("the home screen is not shown");
    const Value start = game.global.Nubra;
    for (auto _ : state) {
        for (int64_t m = 0; m < kYearMinutes; ++m) home->clock_tick();
        benchmark::DoNotOptimize(game.global.Nubra);
        state.PauseTiming();
        game.global.Nubra = start;
        console().clear();
        state.ResumeTiming();
    }
    if (game.engine.current() != home) state.SkipWithError("the home screen is gone");
}
BENCHMARK(BM_YearOnTheHomeScreenClock)->Unit(benchmark::kMillisecond);

}  // namespace
