// A training spar end to end on the game's own data and pictures: a new game
// reaches the home screen, the keeper spars with the starter through the quick
// battle, and the script follows it from the splash to the way home, with its
// beeps and the minutes its rounds took.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/console.hpp"
#include "support/device.hpp"
#include "support/scripted.hpp"

namespace nubra {
namespace {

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
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    test::ScriptedGame run(17);
    Game& game = run.game();
    engine::HeadlessBackend& backend = run.backend();
    ASSERT_TRUE(run.play(test::kNewGameScript, "new_game"));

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

    ASSERT_TRUE(run.play(kSpar, "spar"));
    EXPECT_TRUE(std::filesystem::exists(run.shots() / "battle_7_landed.png"));
    // On to the knock-out (a picture of it) and home, in a display's small steps.
    bool ended = false;
    for (int step = 0; step < 20 * 600 && game.engine.current_stem() == "scene_battle_quick"; ++step) {
        run.runner.wait_ms(50);
        const auto& last = backend.sounds.empty() ? std::string() : backend.sounds.back().what;
        if (!ended && (last.find("win.wav") != std::string::npos || last.find("lose.wav") != std::string::npos)) {
            ended = true;
            run.runner.screenshot("battle_9_end");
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

    run.keep_shots("NUBRA_BATTLE_SHOTS");
}

}  // namespace
}  // namespace nubra
