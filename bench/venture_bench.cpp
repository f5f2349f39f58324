// A venture is generated on every entry of the walk: the area's flags, the lists
// and the zones from the game's own tables must cost next to nothing (goal: well
// under 100 microseconds). Also a whole walk of twenty zones by the rules alone.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_dirs.hpp"
#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/platform.hpp"
#include "game/global.hpp"
#include "game/venture.hpp"

using namespace nubra;

namespace {

namespace fs = std::filesystem;

struct OnGameData {
    OnGameData() : g(config()) {
        console().set_echo(false);
        g.N()["Player"]["Species"].set(Value(g.table("players").cell(0, "ID").i()));
        Ref c = g.N()["Party"][1];
        c["Core"]["Species"].set(Value(g.table("starters").cell(0, "ID").i()));
        // Load every table the walk reads before measuring.
        g.table("areas");
        g.table("species");
        g.table("items");
        g.data(1);
    }
    static GlobalConfig config() {
        fs::path root = engine::find_res_root("");
        GlobalConfig cfg;
        cfg.user_dir = bench::temp_dir("venture-user");
        cfg.data_dir = root / "res" / "data";
        return cfg;
    }
    // A fresh duo venture in `area`, set off as the departure leaves it.
    void set_off(int64_t area) {
        g.temp_venture();
        g.TempData["Location"] = area;
        g.TempData["Steps"] = venture::kZoneSteps;
        Value& leader = g.TempData["Party"]["Leader"];
        leader["Type"] = "Party";
        leader["Slot"] = 1;
        leader["Species"] = g.N()["Party"][1]["Core"]["Species"].i();
        leader["Ability1"] = venture::kAbilityForager;
        Value& partner = g.TempData["Party"]["Partner"];
        partner["isSet"] = true;
        partner["Type"] = "Player";
        partner["Species"] = g.N()["Player"]["Species"].i();
        partner["Ability2"] = venture::kAbilityKeenEye;
    }
    Global g;
};

// One entry of the walk on a fresh venture: flags, lists, zones and the re-check.
void BM_VentureGenerated(benchmark::State& state) {
    OnGameData d;
    Random r(11);
    const int64_t areas = int64_t(d.g.table("areas").size());
    int64_t area = 0;
    for (auto _ : state) {
        d.set_off(area);
        venture::generate(d.g);
        venture::initialise_lists(d.g, r);
        venture::recheck_invaders(d.g);
        benchmark::DoNotOptimize(d.g.TempData);
        console().clear();  // the console keeps its lines
        area = (area + 1) % areas;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VentureGenerated)->Unit(benchmark::kMicrosecond);

// A whole walk by the rules: every step of twenty zones, each encounter and find
// drawn, and the boss of the hour at the end.
void BM_VentureWalkedByRules(benchmark::State& state) {
    OnGameData d;
    Random r(12);
    const int64_t areas = int64_t(d.g.table("areas").size());
    int64_t area = 0;
    for (auto _ : state) {
        d.set_off(area);
        venture::generate(d.g);
        venture::initialise_lists(d.g, r);
        for (;;) {
            if (!venture::step(d.g)) continue;
            venture::ZoneKind k = venture::progress(d.g);
            if (k == venture::ZoneKind::Encounter) venture::draw_encounter(d.g, r);
            if (k == venture::ZoneKind::Item) venture::draw_item(d.g, r);
            if (k == venture::ZoneKind::Ending) break;
        }
        venture::finish_kind(d.g);
        benchmark::DoNotOptimize(venture::generate_boss(d.g, r));
        console().clear();
        area = (area + 1) % areas;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VentureWalkedByRules)->Unit(benchmark::kMicrosecond);

}  // namespace
