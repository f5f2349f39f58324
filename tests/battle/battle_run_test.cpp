// A training spar end to end on the game's own data and pictures: a new game
// reaches the home screen, the keeper spars with the starter through the quick
// battle, and the script follows it from the splash to the way home, with its
// beeps and the minutes its rounds took.
#include <gtest/gtest.h>

#include <sstream>

#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/headless.hpp"
#include "engine/script.hpp"
#include "game/game.hpp"
#include "records/temp_dir.hpp"
#include "support/device.hpp"

namespace nubra {
namespace {

const char* const kNewGame = R"(wait 6100
press accept
press accept
press accept
press accept
press accept
press accept
type Kay
press keyboard_accept
press accept
press accept
press accept
press accept
type Pip
press keyboard_accept
press accept
press accept
wait 3100
expect-scene scene_home
)";

// The spar, from the moment the battle opens.
const char* const kSpar = R"(expect-scene scene_battle_quick
wait 1000
screenshot battle_1_splash
wait 1500
screenshot battle_2_stance
wait 2000
screenshot battle_3_ok
wait 2100
screenshot battle_4_attack
wait 1000
screenshot battle_5_shot
wait 1200
screenshot battle_6_cut
wait 350
screenshot battle_7_landed
wait 1500
screenshot battle_8_after
)";

TEST(BattleRun, TheKeeperSparsWithTheStarter) {
    const char* res = std::getenv("NUBRA_RES");
    if (!res || !std::filesystem::exists(std::filesystem::path(res) / "res" / "screen"))
        GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    console().set_echo(false);
    console().clear();
    rng().clear_script();
    rng().seed(17);
    test::TempDir user, shots;
    engine::HeadlessBackend backend;
    GameOptions o;
    o.res_root = res;
    o.user_dir = user.path();
    Game game(backend, o);
    game.start(register_scenes);
    engine::ScriptRunner runner(game.engine, shots.path());
    bind_game_values(runner, game);
    auto all_lines = [] {
        std::string all;
        for (const auto& l : console().lines()) all += l.text + "\n";
        return all;
    };
    std::istringstream new_game(kNewGame);
    ASSERT_EQ(runner.run(new_game, "new_game"), 0) << all_lines();

    // The spar as the battle menu will set it up: the keeper against the starter.
    Global& g = game.global;
    Ref pet = g.N()["Party"][1]["Core"];
    g.BattlerData[0]["Type"] = "Player";
    g.BattlerData[0]["Species"] = g.N()["Player"]["Species"].i();
    g.BattlerData[0]["Gender"] = g.N()["Player"]["Gender"].i();
    g.BattlerData[0]["Form"] = g.N()["Player"]["Form"].i();
    g.BattlerData[1]["Type"] = "Party";
    g.BattlerData[1]["Slot"] = 1;
    g.BattlerData[1]["Species"] = pet["Species"].i();
    g.BattlerData[1]["Gender"] = pet["Gender"].i();
    g.BattlerData[1]["Form"] = pet["Form"].i();
    const Value records = g.Nubra["Records"];
    const int64_t minutes = g.N()["Time"]["Hour"].i() * 60 + g.N()["Time"]["Minute"].i();
    const int64_t day = g.N()["Time"]["Day"].i();
    g.Screen = "battle_train";
    console().clear();
    backend.sounds.clear();
    game.engine.change_scene("scene_battle_quick");

    std::istringstream spar(kSpar);
    ASSERT_EQ(runner.run(spar, "spar"), 0) << all_lines();
    EXPECT_TRUE(std::filesystem::exists(shots / "battle_7_landed.png"));
    // On to the knock-out (a picture of it) and home, in a display's small steps.
    bool ended = false;
    for (int step = 0; step < 20 * 600 && game.engine.current_stem() == "scene_battle_quick"; ++step) {
        runner.wait_ms(50);
        const auto& last = backend.sounds.empty() ? std::string() : backend.sounds.back().what;
        if (!ended && (last.find("win.wav") != std::string::npos || last.find("lose.wav") != std::string::npos)) {
            ended = true;
            runner.screenshot("battle_9_end");
        }
    }
    ASSERT_EQ(game.engine.current_stem(), "scene_home");
    for (const auto& l : console().err_lines()) ADD_FAILURE() << l;

    // Every attack is one console verdict and one fire beep; rounds are two attacks.
    int attacks = 0;
    for (const auto& l : console().out_lines())
        if (l.find("attack hit for") != std::string::npos || l.find("attack missed!") != std::string::npos ||
            l.find("attack failed!") != std::string::npos)
            ++attacks;
    ASSERT_GT(attacks, 0);
    auto beeps = test::beeper_files(backend);
    ASSERT_GE(beeps.size(), 3u);
    EXPECT_EQ(beeps.front(), "battle.wav");
    EXPECT_EQ(std::count(beeps.begin(), beeps.end(), "fire.wav"), attacks);
    // The home screen's entry plays its own beeps after the battle's last one.
    EXPECT_TRUE(
        std::count(beeps.begin(), beeps.end(), "win.wav") + std::count(beeps.begin(), beeps.end(), "lose.wav") == 1);
    // The home screen's clock has not run yet: only the battle moved it.
    const int64_t now =
        (g.N()["Time"]["Day"].i() - day) * 24 * 60 + g.N()["Time"]["Hour"].i() * 60 + g.N()["Time"]["Minute"].i();
    EXPECT_EQ(now - minutes, 2 * (attacks / 2));
    EXPECT_EQ(g.Nubra["Records"], records);  // a spar counts nothing

    if (const char* keep = std::getenv("NUBRA_BATTLE_SHOTS")) {
        std::error_code ec;
        std::filesystem::create_directories(keep, ec);
        for (const auto& f : std::filesystem::directory_iterator(shots.path()))
            std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
    }
}

}  // namespace
}  // namespace nubra
