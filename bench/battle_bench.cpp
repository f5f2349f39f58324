// Every fight of the game runs on the quick battle: whole fights decided by the
// rules alone on a seeded source, from the battler pair to the knock-out, and with
// the pay-out and the exit of a spar.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench_dirs.hpp"
#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/headless.hpp"
#include "engine/platform.hpp"
#include "game/battle.hpp"
#include "game/game.hpp"
#include "game/global.hpp"
#include "scenes/registry.hpp"

using namespace nubra;

namespace {

namespace fs = std::filesystem;

// Two ordinary species of the bench's own (a brawler and a quick caster), so that it
// measures the same fights whatever the game's data holds.
fs::path bench_res() {
    fs::path root = bench::temp_dir("battle");
    fs::create_directories(root / "res" / "data");
    auto put = [&](const char* name, const char* text) { std::ofstream(root / "res" / "data" / name) << text; };
    put("species.csv",
        "Species,Size,Weak A,Weak B,Resist A,Resist B,Power,Rank,isBoss,isSapient,Ability1ID,Ability2ID,HP,ATK,DEF,"
        "SPD,Savagery,Dimorphism,Attack1ID,Attack2ID,Attack3ID,Attack4ID,Capacity,Value\n"
        "Brawler,6,Spark,Air,Fire,Blunt,15,5,FALSE,TRUE,24,34,16,58,42,50,25,1,0,1,2,3,1,1\n"
        "Caster,3,Ice,Metal,Water,Stab,13,5,FALSE,FALSE,58,53,18,50,36,64,22,0,4,5,3,0,1,1\n");
    put("attacks.csv",
        "Identifier,Type,Element,Power,Accuracy,Range,Sprite\n"
        "Tail Thwack,Blunt,Blunt,90,90,Short,0\n"
        "Ember Spit,Fire,Fire,60,95,Long,1\n"
        "Cinder Claw,Edge,Fire,90,90,Short,1\n"
        "Quill Jab,Stab,Stab,92,90,Short,2\n"
        "Bubble Pop,Water,Water,60,95,Long,3\n"
        "Tide Surge,Water,Water,120,85,Long,3\n");
    put("forms.csv", "Form,Decay,Power\nYoung,1.2,0.8\nNormal,1,1\n");
    put("personalities.csv", "Personality,Aggression,Affliction,Alacrity,Activity\nFlat,1,1,1,1\n");
    fs::create_directories(root / "user");
    return root;
}

struct Arena {
    Arena() : g(config()) {
        console().set_echo(false);
        g.clear_battlers();
        g.Nubra["Player"]["Species"] = 0;
        g.Nubra["Player"]["Level"] = 50;
        Value& c = g.Nubra["Party"][1];
        c = Global::blank_creature();
        c["Core"]["Species"] = 1;
        c["Core"]["Level"] = 50;
        c["Core"]["Status"] = 0;
        g.Nubra["Core"]["Active"] = 1;
        g.BattlerData[0]["Type"] = "Player";
        g.BattlerData[0]["Species"] = 0;
        g.BattlerData[1]["Type"] = "Party";
        g.BattlerData[1]["Slot"] = 1;
        g.BattlerData[1]["Species"] = 1;
    }
    static GlobalConfig config() {
        fs::path root = bench_res();
        GlobalConfig cfg;
        cfg.user_dir = root / "user";
        cfg.data_dir = root / "res" / "data";
        return cfg;
    }
    Global g;
};

void BM_QuickFight(benchmark::State& state) {
    Arena a;
    Random draws(7);
    int64_t rounds = 0;
    for (auto _ : state) {
        battle::QuickBattle b(a.g, draws, battle::Mode::Train, nullptr);
        if (!b.init_battlers()) return state.SkipWithError("the battlers were refused");
        b.fight();
        rounds += b.Turns;
        benchmark::DoNotOptimize(b.isWinner);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rounds"] = benchmark::Counter(double(rounds) / double(state.iterations()));
}
BENCHMARK(BM_QuickFight)->Unit(benchmark::kMicrosecond);

// The same with the spar's pay-out and exit; the experience, needs and clock it
// moves are put back each time, so every fight is fought at the same levels.
void BM_QuickFightWithResults(benchmark::State& state) {
    Arena a;
    Random draws(7);
    const Value keeper = a.g.Nubra["Player"], pet = a.g.Nubra["Party"][1], time = a.g.Nubra["Time"];
    for (auto _ : state) {
        a.g.Nubra["Player"] = keeper;
        a.g.Nubra["Party"][1] = pet;
        a.g.Nubra["Time"] = time;
        a.g.init_battle_bonus();
        battle::QuickBattle b(a.g, draws, battle::Mode::Train, nullptr);
        if (!b.init_battlers()) return state.SkipWithError("the battlers were refused");
        b.fight();
        benchmark::DoNotOptimize(b.end_battle());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuickFightWithResults)->Unit(benchmark::kMicrosecond);

// A frame of the backend's loop while a spar plays on the game's own data and
// pictures: between the steps of its animation nothing is drawn. A spar that is
// over starts again.
void BM_BattleScreenFrame(benchmark::State& state) {
    console().set_echo(false);
    fs::path user = bench::temp_dir("battle-user");
    engine::HeadlessBackend backend;
    GameOptions o;
    o.res_root = engine::find_res_root("");
    o.user_dir = user;
    Game game(backend, o);
    Global& g = game.global;
    const int64_t keeper = g.table("players").cell(0, "ID").i(), starter = g.table("starters").cell(0, "ID").i();
    g.N()["Player"]["Species"].set(Value(keeper));
    Ref c = g.N()["Party"][1];
    c["Core"]["Species"].set(Value(starter));
    c["Core"]["Level"].set(Value(20));
    c["Core"]["Status"].set(Value(0));
    g.N()["Core"]["Active"].set(Value(1));
    register_scenes(game);
    auto spar = [&] {
        g.clear_battlers();
        g.BattlerData[0]["Type"] = "Player";
        g.BattlerData[0]["Species"] = keeper;
        g.BattlerData[1]["Type"] = "Party";
        g.BattlerData[1]["Slot"] = 1;
        g.BattlerData[1]["Species"] = starter;
        g.Screen = "battle_train";
        game.engine.change_scene("scene_battle_quick");
    };
    spar();
    int64_t frames = 0, spars = 1;
    const int before = backend.frames_presented;
    for (auto _ : state) {
        game.engine.advance(1.0 / 30);
        game.engine.present();
        ++frames;
        if (game.engine.current_stem() != "scene_battle_quick") {
            state.PauseTiming();
            spar();
            ++spars;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["drawn"] = double(backend.frames_presented - before) / double(frames);
    state.counters["spars"] = double(spars);
}
BENCHMARK(BM_BattleScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
