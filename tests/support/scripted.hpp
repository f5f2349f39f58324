// Roads played end to end by the scripted runner on the built pictures and sounds,
// as `nubra --headless --script` plays them: the opening every road starts from,
// and a started device with its runner.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include "core/console.hpp"
#include "engine/script.hpp"
#include "game/game.hpp"
#include "records/temp_dir.hpp"
#include "support/world.hpp"

namespace nubra::test {

// The boot, then a new game: the keeper Kay and the first free starter, Pip, from
// the first village, up to the home screen; each screen on the way is checked.
inline constexpr std::string_view kNewGameScript = R"(# boot, then a new game with a starter
wait 6100
expect-scene scene_menu
press accept
expect-scene scene_slot
press accept
expect-scene scene_version
press accept
expect-scene scene_player
press accept
press accept
press accept
expect-scene scene_nickname
type Kay
press keyboard_accept
expect-scene scene_starter
press accept
expect-scene scene_starter_select_free
press accept
press accept
press accept
expect-scene scene_nickname
type Pip
press keyboard_accept
expect-scene scene_village
press accept
expect-scene scene_ready
press accept
wait 3100
expect-scene scene_home
)";

// From the home screen through the icon row to the play menu.
inline constexpr std::string_view kToPlayMenu = R"(press up
press right
press right
press accept
expect-scene scene_play
)";
// From the play menu to its travel menu.
inline constexpr std::string_view kPlayToTravel = R"(press down
press down
press down
press accept
expect-scene scene_play_travel
)";

// A road told in parts, one after another.
inline std::string road(std::initializer_list<std::string_view> parts) {
    std::string all;
    for (std::string_view p : parts) all += p;
    return all;
}
// The new game's opening followed by `rest`, or by `parts` in order.
inline std::string after_new_game(std::string_view rest) { return road({kNewGameScript, rest}); }
inline std::string after_new_game(std::initializer_list<std::string_view> parts) {
    return std::string(kNewGameScript) + road(parts);
}

// The built tree of pictures, sounds and tables the build hands the tests
// (NUBRA_RES); empty while it is not built.
inline std::filesystem::path built_res() {
    const char* res = std::getenv("NUBRA_RES");
    if (!res || !std::filesystem::exists(std::filesystem::path(res) / "res" / "screen")) return {};
    return res;
}

// Skips the test while there is no built tree to play on.
#define NUBRA_SKIP_WITHOUT_BUILT_RES() \
    if (::nubra::test::built_res().empty()) GTEST_SKIP() << "NUBRA_RES does not name a built res tree"

// A device started on the built tree, its random source seeded with `seed` before
// the game is made, a fresh user folder, and a runner whose screenshots go to a
// folder of their own.
class ScriptedGame {
public:
    explicit ScriptedGame(uint64_t seed) : world_(options(seed)), runner(started(world_).engine, shots_.path()) {
        bind_game_values(runner, game());
    }

    // Plays `script` under `name`; a failure shows the runner's exit code and every
    // line on the console.
    ::testing::AssertionResult play(std::string_view script, const std::string& name) {
        std::istringstream in{std::string(script)};
        const int rc = runner.run(in, name);
        if (rc == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << " stopped with " << rc << "\n" << console_text();
    }
    // Waits in a display's small steps while `stem` is shown, `limit_s` at most.
    void wait_out(std::string_view stem, double limit_s = 600) {
        for (double t = 0; game().engine.current_stem() == stem && t < limit_s; t += 0.05) runner.wait_ms(50);
    }
    // Every line on the console, the errors among them.
    static std::string console_text() {
        std::string all;
        for (const auto& l : console().lines()) all += l.text + "\n";
        return all;
    }
    // Copies the screenshots into the folder the environment variable `var` names,
    // when it is set, for a reader to look at.
    void keep_shots(const char* var) const {
        const char* keep = std::getenv(var);
        if (!keep) return;
        std::error_code ec;
        std::filesystem::create_directories(keep, ec);
        for (const auto& f : std::filesystem::directory_iterator(shots_.path(), ec))
            std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
    }

    Game& game() { return *world_.game; }
    Global& global() { return world_.game->global; }
    engine::HeadlessBackend& backend() { return world_.backend; }
    std::filesystem::path user_dir() const { return world_.user_dir(); }
    std::filesystem::path shots() const { return shots_.path(); }

private:
    static WorldOptions options(uint64_t seed) {
        WorldOptions o;
        o.tables.clear();  // the game reads the built tree's own
        o.start = false;
        o.seed = seed;
        return o;
    }
    static Game& started(TestWorld& w) {
        GameOptions o;
        o.res_root = built_res();
        o.user_dir = w.user_dir();
        w.make_game(o);
        return w.start();
    }

    TestWorld world_;
    TempDir shots_;

public:
    engine::ScriptRunner runner;
};

}  // namespace nubra::test
