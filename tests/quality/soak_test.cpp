// Random play: a seeded source presses random buttons (with waits and typing) on
// whatever screen is shown, through the scripted runner. After every command the
// game must be on a registered scene, the save record must read back equal from
// its text form, and no number may be NaN or infinite. A failing seed prints the
// script that replays it: nubra --headless --seed SEED --script FILE.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "core/console.hpp"
#include "core/random.hpp"
#include "core/serial.hpp"
#include "engine/headless.hpp"
#include "engine/platform.hpp"
#include "engine/script.hpp"
#include "game/game.hpp"
#include "records/temp_dir.hpp"
#include "scenes/registry.hpp"

using namespace nubra;

namespace {

std::optional<std::string> bad_number(const Value& v, const std::string& where) {
    if (v.is_real() && !std::isfinite(v.r())) return where + " is " + serialize(v);
    if (v.is_list())
        for (size_t i = 0; i < v.size(); ++i)
            if (auto e = bad_number(v.at(i), where + "." + std::to_string(i))) return e;
    if (v.is_dict())
        for (const auto& [k, child] : v.dict())
            if (auto e = bad_number(child, where + "." + k.to_string())) return e;
    return std::nullopt;
}

std::optional<std::string> check_game(Game& g, std::string& last_good_text) {
    std::string stem = g.engine.current_stem();
    if (!g.engine.quitting() && !g.engine.has_scene(stem)) return "shown scene '" + stem + "' is not registered";
    // A record whose text form is the one that last read back equal needs no new read.
    std::string text = serialize(g.global.Nubra);
    if (text != last_good_text) {
        std::string err;
        auto back = deserialize(text, &err);
        if (!back || *back != g.global.Nubra) return "the save record does not read back equal: " + err;
        last_good_text = std::move(text);
    }
    for (auto [v, name] : {std::pair<const Value*, const char*>{&g.global.Nubra, "Nubra"},
                           {&g.global.Tavik, "Tavik"},
                           {&g.global.TempData, "TempData"},
                           {&g.global.BattlerData, "BattlerData"}})
        if (auto e = bad_number(*v, name)) return e;
    return std::nullopt;
}

// The next random command: mostly buttons, sometimes waits long enough for timers,
// sometimes text for name screens.
std::string random_command(std::mt19937_64& gen) {
    static const char* buttons[] = {"up",     "down",   "left", "right",           "accept",         "cancel",
                                    "accept", "accept", "down", "keyboard_accept", "keyboard_cancel"};
    std::uniform_int_distribution<int> kind(0, 99);
    int k = kind(gen);
    if (k < 70) return std::string("press ") + buttons[std::uniform_int_distribution<int>(0, 10)(gen)];
    if (k < 92) return "wait " + std::to_string(std::uniform_int_distribution<int>(16, 4500)(gen));
    if (k < 96) {
        static const char* names[] = {"Pip", "", "../x", "CON", "a b", "Zed"};
        return std::string("type ") + names[std::uniform_int_distribution<int>(0, 5)(gen)];
    }
    if (k < 98) {
        // Hard times for the active creature, so that illness, injury, starving,
        // sleep and death are reached too.
        static const char* cases[] = {"set Nubra.Party.1.Decay.Hunger -199.0", "set Nubra.Party.1.Core.Status 1",
                                      "set Nubra.Party.1.Core.Status 3",       "set Nubra.Party.1.Decay.Energy 1.0",
                                      "set Nubra.Party.1.Decay.Mood 10.0",     "set Nubra.Time.Hour 23"};
        return cases[std::uniform_int_distribution<int>(0, 5)(gen)];
    }
    return "hold accept";  // with a release two commands later: the boot's reset chord
}

// Plays `presses` commands for one seed; returns the failure and the script so far.
// When the player quits, the device is switched on again on the same saves (the
// script then goes on in a new run, as a player would start the game again).
std::optional<std::string> soak(uint64_t seed, int presses, std::string& script, std::set<std::string>& seen) {
    test::TempDir dir;
    GameOptions o;
    o.res_root = engine::find_res_root("");
    o.user_dir = dir.path();
    rng().seed(seed);
    rng().clear_script();
    std::mt19937_64 gen(seed * 7919 + 1);
    auto backend = std::make_unique<engine::HeadlessBackend>();
    std::unique_ptr<Game> game;
    std::unique_ptr<engine::ScriptRunner> runner_ptr;
    auto power_on = [&] {
        runner_ptr.reset();
        game.reset();
        game = std::make_unique<Game>(*backend, o);
        game->start(register_scenes);
        runner_ptr = std::make_unique<engine::ScriptRunner>(game->engine, dir.path());
        bind_game_values(*runner_ptr, *game);
    };
    power_on();
    std::string last_good_text;
    for (int i = 0; i < presses; ++i) {
        engine::ScriptRunner& runner = *runner_ptr;
        std::string cmd = random_command(gen);
        script += cmd + "\n";
        if (runner.run_line(cmd, i + 1) >= 0) return "the runner stopped at: " + cmd;
        if (cmd == "hold accept") {
            runner.run_line("hold cancel", i + 1);
            runner.run_line("wait 4100", i + 1);
            runner.run_line("release accept", i + 1);
            runner.run_line("release cancel", i + 1);
            script += "hold cancel\nwait 4100\nrelease accept\nrelease cancel\n";
        }
        seen.insert(game->engine.current_stem());
        if (auto e = check_game(*game, last_good_text)) return e;
        if (game->engine.quitting()) {
            script += "# the game quit; the next lines play a new run on the same saves\n";
            power_on();
        }
    }
    return std::nullopt;
}

TEST(Soak, RandomPlayKeepsTheGameWhole) {
    console().set_echo(false);
    int presses = 200, seeds = 5;
    if (const char* p = std::getenv("NUBRA_SOAK_PRESSES")) presses = std::atoi(p);
    if (const char* s = std::getenv("NUBRA_SOAK_SEEDS")) seeds = std::atoi(s);
    int first = 1;
    if (const char* f = std::getenv("NUBRA_SOAK_FIRST_SEED")) first = std::atoi(f);
    std::set<std::string> seen;
    for (int s = first; s < first + seeds; ++s) {
        std::string script;
        auto failure = soak(uint64_t(s), presses, script, seen);
        if (failure) {
            std::string file = ::testing::TempDir() + "soak-seed-" + std::to_string(s) + ".script";
            std::ofstream(file) << script;
            ADD_FAILURE() << "seed " << s << ": " << *failure << "\nreplay: nubra --headless --seed " << s
                          << " --script " << file;
        }
        console().clear();
    }
    std::string visited;
    for (const auto& v : seen) visited += " " + v;
    std::printf("soak visited %zu screens:%s\n", seen.size(), visited.c_str());
}

}  // namespace
