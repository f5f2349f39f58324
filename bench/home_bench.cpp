// The home screen is where the game idles for hours: one decay tick plus one clock
// tick on a full party, by the rules alone and through the running screen, and the
// cost of an idle frame of the screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench_dirs.hpp"
#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/headless.hpp"
#include "engine/platform.hpp"
#include "game/game.hpp"
#include "game/global.hpp"
#include "game/home_life.hpp"
#include "game/screen_names.hpp"
#include "scenes/registry.hpp"

using namespace nubra;

namespace {

namespace fs = std::filesystem;

// Small tables of the bench's own, so that it measures the same work whatever
// the game's data holds.
fs::path bench_res() {
    fs::path root = bench::temp_dir("home");
    fs::create_directories(root / "res" / "data");
    auto put = [&](const char* name, const char* text) { std::ofstream(root / "res" / "data" / name) << text; };
    put("data.csv", "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour\n1,1,1,1,1,6\n");
    put("species.csv",
        "Species,Ability1ID,Ability2ID,Lifespan,Compliance,Pitch,Moxie,Family,Race,Class,Power,Capacity\n"
        "Nobody,-,-,0,0,0,0,Primal,Animals,Chaser,0,0\n"
        "Ref,58,48,100,2,1,1,Fauna,Beastkin,Puppet,5,1\n"
        "Keeper,92,87,100,0,0,0,Primal,Lox,Chaser,50,1\n");
    put("forms.csv", "Decay,Power\n1,1\n1,1\n");
    put("personalities.csv",
        "Personality,Affliction,Adjustment,Agitation,Activity,NatureFrame,ReadyFrame\nNone,0,0,0,0,0,0\n"
        "Calm,2,1,1,3,12,13\n");
    put("shell.csv", "SheetID\n1\n");
    fs::create_directories(root / "user");
    return root;
}

constexpr const char* kNeeds[] = {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty"};

// Tops up every need of the creature in `slot`: the screen's entry caps them, and
// a creature left alone starves within the hour, after which the home screen is
// gone and a benchmark of it measures nothing.
void feed(Global& g, int64_t slot) {
    for (const char* n : kNeeds) g.N()["Party"][slot]["Decay"][n].set(Value(home::kNeedCap));
}

// Tops up, as a keeper would, a need of the creature in `slot` that fell below half
// of what it holds: its needs stay within what a creature has, so that a decay tick
// takes the branches a played one takes.
void feed_when_low(Global& g, int64_t slot) {
    for (const char* n : kNeeds) {
        Ref need = g.N()["Party"][slot]["Decay"][n];
        if (need.r() < home::kNeedCap / 2) need.set(Value(home::kNeedCap));
    }
}

// Fed every so often; the home screen must still be shown at the end.
template <class Tick>
void run_fed(benchmark::State& state, Game& game, Tick tick) {
    int64_t n = 0;
    for (auto _ : state) {
        tick();
        if (++n % 64 == 0) feed(game.global, 1);
    }
    if (game.engine.current_stem() != stem::kHome) state.SkipWithError("the home screen is gone");
}

// Twenty creatures, the first one active.
void full_party(Global& g) {
    g.N()["Player"]["Species"].set(Value(2));
    for (int slot = 1; slot <= 20; ++slot) {
        Ref c = g.N()["Party"][slot];
        c["Core"]["Species"].set(Value(1));
        c["Core"]["Status"].set(Value(0));
        c["Personality"][1].set(Value(1));
        c["Personality"][2].set(Value(1));
        for (const char* n : kNeeds) c["Decay"][n].set(Value(home::kNeedCap));
    }
    g.N()["Core"]["Active"].set(Value(1));
}

void BM_DecayAndClockTick(benchmark::State& state) {
    console().set_echo(false);
    fs::path root = bench_res();
    GlobalConfig cfg;
    cfg.user_dir = root / "user";
    cfg.data_dir = root / "res" / "data";
    Global g(cfg);
    full_party(g);
    home::ActiveView view = home::active_view(g, 1);
    int64_t n = 0;
    for (auto _ : state) {
        home::decay_event(g, view);
        g.advance_minute();
        g.player_mover();
        benchmark::DoNotOptimize(g.Nubra);
        if (++n % 16 == 0) feed_when_low(g, 1);
    }
    if (g.N()["Party"][1]["Core"]["Status"].i() == home::kDying) state.SkipWithError("the creature is dying");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecayAndClockTick)->Unit(benchmark::kMicrosecond);

struct HomeOnScreen {
    HomeOnScreen() {
        console().set_echo(false);
        fs::path root = bench_res();
        GameOptions o;
        o.res_root = root;
        o.user_dir = root / "user";
        game = std::make_unique<Game>(backend, o);
        full_party(game->global);
        register_scenes(*game);
        game->engine.start(std::string(stem::kHome));
    }
    engine::HeadlessBackend backend;
    std::unique_ptr<Game> game;
};

// One second of the screen with both timers at one second: one decay tick, one
// clock tick, the routine's steps and one frame update.
void BM_HomeScreenTick(benchmark::State& state) {
    HomeOnScreen h;
    run_fed(state, *h.game, [&] {
        h.game->engine.advance(1.0);
        benchmark::DoNotOptimize(h.game->global.Nubra);
    });
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HomeScreenTick)->Unit(benchmark::kMicrosecond);

// What a frame of the backend's loop costs while the home screen idles: advance,
// compose, and compare with the frame shown last.
void BM_HomeScreenIdleFrame(benchmark::State& state) {
    HomeOnScreen h;
    run_fed(state, *h.game, [&] {
        h.game->engine.advance(1.0 / 30);
        h.game->engine.present();
    });
    state.SetItemsProcessed(state.iterations());
    state.counters["presented"] = double(h.backend.frames_presented);
}
BENCHMARK(BM_HomeScreenIdleFrame)->Unit(benchmark::kMicrosecond);

// The same frame on the game's own data and pictures: what each wake of the
// backend's loop costs while the home screen shows a creature.
void BM_HomeScreenFrameOnGameData(benchmark::State& state) {
    console().set_echo(false);
    fs::path root = engine::find_res_root("");
    fs::path user = bench::temp_dir("home-user");
    engine::HeadlessBackend backend;
    GameOptions o;
    o.res_root = root;
    o.user_dir = user;
    Game game(backend, o);
    Global& g = game.global;
    g.N()["Player"]["Species"].set(Value(g.table("players").cell(0, "ID").i()));
    Ref c = g.N()["Party"][1];
    c["Core"]["Species"].set(Value(g.table("starters").cell(0, "ID").i()));
    c["Core"]["Status"].set(Value(0));
    g.N()["Core"]["Active"].set(Value(1));
    register_scenes(game);
    game.engine.start(std::string(stem::kHome));
    feed(g, 1);
    game.engine.advance(1.0);
    run_fed(state, game, [&] {
        game.engine.advance(1.0 / 30);
        game.engine.present();
    });
    state.SetItemsProcessed(state.iterations());
    state.counters["presented"] = double(backend.frames_presented);
}
BENCHMARK(BM_HomeScreenFrameOnGameData)->Unit(benchmark::kMicrosecond);

}  // namespace
