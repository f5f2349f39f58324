// A game week of clock on a full party, on the game's own tables: twenty creatures
// generated as starters are, the first one active. Three ways a week passes: by
// the home screen's rules (a clock minute with the keeper's roll every minute, a
// decay tick of the active creature every RefreshRate / ClockRate minutes), skipped
// whole as an activity skips time, and on the running home screen with its timers.
// Goal: each under 100 ms, so that a long idle or a long outing never stalls.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_dirs.hpp"
#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/headless.hpp"
#include "engine/platform.hpp"
#include "game/creature_gen.hpp"
#include "game/game.hpp"
#include "game/global.hpp"
#include "game/home_life.hpp"
#include "game/screen_names.hpp"
#include "scenes/registry.hpp"

using namespace nubra;

namespace {

namespace fs = std::filesystem;

constexpr int64_t kWeekMinutes = 7 * 24 * 60;

GameOptions week_options() {
    GameOptions o;
    o.res_root = engine::find_res_root("");
    o.user_dir = bench::temp_dir("week");
    return o;
}

constexpr const char* kNeeds[] = {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty"};

// A keeper's care: a need of the creature in `slot` that fell below half of what it
// holds is topped up, so that it lives the week through on needs a creature has.
void feed_when_low(Global& g, int64_t slot) {
    for (const char* n : kNeeds) {
        Ref need = g.N()["Party"][slot]["Decay"][n];
        if (need.r() < home::kNeedCap / 2) need.set(Value(home::kNeedCap));
    }
}

// Every creature of the party is still there and none is dying.
bool all_alive(Global& g) {
    for (int64_t slot = 1; slot <= 20; ++slot) {
        Ref core = g.N()["Party"][slot]["Core"];
        if (core["Species"].i() == -1 || core["Status"].i() == home::kDying) return false;
    }
    return true;
}

// The keeper and twenty starters of the game's own tables, generated with a fixed seed.
void full_party(Global& g) {
    rng().seed(7);
    const Table& starters = g.table("starters");
    g.N()["Player"]["Species"].set(Value(g.table("players").cell(0, "ID").i()));
    for (int64_t slot = 1; slot <= 20; ++slot) {
        Ref core = g.N()["Party"][slot]["Core"];
        core.set(Global::blank_creature()["Core"]);
        core["Species"].set(Value(starters.cell(slot % int64_t(starters.size()), "ID").i()));
        core["Gender"].set(Value(slot % 2));
        core["Alt"].set(Value(0));
        core["Form"].set(Value(1));
        generate_starter_free(g, slot);
        for (const char* n : kNeeds) g.N()["Party"][slot]["Decay"][n].set(Value(home::kNeedCap));
    }
    g.N()["Core"]["Active"].set(Value(1));
}

// Minutes between two decay ticks, as the home screen's two timers run.
int64_t minutes_a_decay(const Global& g) {
    const double clock = g.data(0)["ClockRate"].r(), refresh = g.data(0)["RefreshRate"].r();
    return clock > 0 && refresh > 0 ? std::max<int64_t>(1, int64_t(refresh / clock)) : 60;
}

struct WeekGame {
    WeekGame() : game(backend, week_options()) {
        console().set_echo(false);
        full_party(game.global);
        start = game.global.Nubra;
    }
    // Back to the week's first minute, with the same draws.
    void reset() {
        game.global.Nubra = start;
        rng().seed(11);
        console().clear();
    }
    engine::HeadlessBackend backend;
    Game game;
    Value start;
};

void BM_WeekByTheRules(benchmark::State& state) {
    WeekGame w;
    Global& g = w.game.global;
    const int64_t every = minutes_a_decay(g);
    for (auto _ : state) {
        state.PauseTiming();
        w.reset();
        home::ActiveView view = home::active_view(g, 1);
        state.ResumeTiming();
        for (int64_t m = 1; m <= kWeekMinutes; ++m) {
            g.advance_minute();
            g.player_mover();
            if (m % every == 0) {
                home::decay_event(g, view);
                feed_when_low(g, 1);
            }
        }
        benchmark::DoNotOptimize(g.Nubra);
        if (!all_alive(g)) return state.SkipWithError("a creature died in the week");
    }
}
BENCHMARK(BM_WeekByTheRules)->Unit(benchmark::kMillisecond);

void BM_WeekSkipped(benchmark::State& state) {
    WeekGame w;
    Global& g = w.game.global;
    for (auto _ : state) {
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
        g.skip_time(kWeekMinutes);
        benchmark::DoNotOptimize(g.Nubra);
    }
}
BENCHMARK(BM_WeekSkipped)->Unit(benchmark::kMillisecond);

// The home screen shown for a week of virtual time, one clock period a step: its
// timers, the creature's routine and a frame update each step, nothing drawn; the
// keeper tops up a low need every hour, and every creature lives the week through.
void BM_WeekOnTheHomeScreen(benchmark::State& state) {
    WeekGame w;
    register_scenes(w.game);
    const double step = w.game.global.data(0)["ClockRate"].r() > 0 ? w.game.global.data(0)["ClockRate"].r() : 1;
    for (auto _ : state) {
        state.PauseTiming();
        w.reset();
        w.game.engine.change_scene(std::string(stem::kHome));
        state.ResumeTiming();
        for (int64_t m = 1; m <= kWeekMinutes; ++m) {
            w.game.engine.advance(step);
            if (m % 60 == 0) feed_when_low(w.game.global, 1);  // the keeper looks in every hour
        }
        benchmark::DoNotOptimize(w.game.global.Nubra);
        if (w.game.engine.current_stem() != stem::kHome) return state.SkipWithError("the week left the home screen");
        if (!all_alive(w.game.global)) return state.SkipWithError("a creature died in the week");
    }
    state.counters["minutes"] = double(kWeekMinutes);
}
BENCHMARK(BM_WeekOnTheHomeScreen)->Unit(benchmark::kMillisecond);

}  // namespace
