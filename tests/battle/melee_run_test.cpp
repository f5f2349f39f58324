// A tourney round and a whole melee on the game's own data and pictures, played
// by the scripted runner with a fixed seed: a new game reaches the home screen; the
// keeper enters the first tourney from the battle menu and wins its first round;
// then the keeper and the starter take on the first raid, wave by wave, choosing
// the keeper to fight each time, through the melee menu to the end of the melee.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/console.hpp"
#include "core/serial.hpp"
#include "support/scripted.hpp"

namespace nubra {
namespace {

// From the play menu: the battle menu, the keeper enters the first tourney.
const char* const kTourney = R"(press down
press down
press accept
expect-scene scene_play_battle
screenshot melee_01_battle_menu
press down
press accept
expect-scene scene_playparty
press accept
expect-scene scene_battle_tourney
expect global.Select 0
expect global.BattlerData.Progress 1
screenshot melee_02_tourney
press right
screenshot melee_03_tourney_locked
press accept
expect-scene scene_battle_tourney
press left
press accept
expect-scene scene_battle_quick
)";

const char* const kRaid = R"(# the keeper and the starter take on the first raid
press cancel
expect-scene scene_play_battle
press down
press down
press accept
expect-scene scene_soloduo
press down
press accept
expect-scene scene_multi_select
press accept
press right
press accept
press accept
expect-scene scene_battle_melee
screenshot melee_05_raid_choice
press accept
expect-scene scene_game_ready
expect global.BattlerData.Progress 1
press accept
wait 3100
expect-scene scene_melee_encounter
wait 6000
screenshot melee_06_wave_coming
)";

TEST(MeleeRun, ATourneyRoundThenAWholeMelee) {
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    test::ScriptedGame run(23);
    Game& game = run.game();
    engine::ScriptRunner& runner = run.runner;
    Global& g = game.global;
    ASSERT_TRUE(run.play(test::kNewGameScript, "new_game"));

    // One tourney round: won, the next opponent waits.
    ASSERT_TRUE(run.play(test::road({test::kToPlayMenu, kTourney}), "tourney"));
    run.wait_out("scene_battle_quick");
    ASSERT_EQ(game.engine.current_stem(), "scene_battle_tourney") << run.console_text();
    EXPECT_EQ(g.BattlerData["Progress"].i(), 2);
    EXPECT_EQ(g.N()["Records"]["Tourney"].i(), 1);
    EXPECT_EQ(g.N()["Records"]["Wins"]["Tourney"].i(), 1);
    runner.screenshot("melee_04_tourney_round_two");

    // The melee, wave by wave: three fights, the last against a boss.
    const double money = g.N()["Core"]["Currency"]["Money"].r();
    ASSERT_TRUE(run.play(kRaid, "raid"));
    const int64_t raid = g.TempData["ID"].i();
    const int64_t waves = g.TempData["Waves"].i();
    ASSERT_GE(waves, 2);
    const std::string boss_list = serialize(g.TempData["Bosses"]);
    int fights = 0;
    for (int guard = 0; guard < 3 * waves && game.engine.current_stem() == "scene_melee_encounter"; ++guard) {
        run.wait_out("scene_melee_encounter", 30);
        if (game.engine.current_stem() == "scene_melee_select") {
            if (fights == 0) runner.screenshot("melee_07_who_fights");
            runner.run_line("press accept", 0);
        }
        ASSERT_EQ(game.engine.current_stem(), "scene_battle_quick") << run.console_text();
        if (fights + 1 == waves) {
            // The last wave is the boss.
            const int64_t boss = g.TempData["Encounter"]["Species"].i();
            EXPECT_NE(boss_list.find(std::to_string(boss)), std::string::npos) << boss;
        }
        run.wait_out("scene_battle_quick");
        ++fights;
        ASSERT_EQ(game.engine.current_stem(), "scene_melee_encounter") << "fight " << fights << "\n"
                                                                       << run.console_text();
        if (fights == 1) {
            runner.wait_ms(700);
            runner.screenshot("melee_08_foe_vanishes");
        }
        run.wait_out("scene_melee_encounter", 10);
        if (game.engine.current_stem() != "scene_melee_menu") break;
        if (fights == 1) runner.screenshot("melee_09_melee_menu");
        ASSERT_EQ(runner.run_line("press accept", 0), -1);  // the next wave
    }
    EXPECT_EQ(fights, waves);
    EXPECT_EQ(g.BattlerData["Progress"].i(), waves + 1);
    // The end: the raid's reward, the team's held items back, and home.
    ASSERT_EQ(game.engine.current_stem(), "scene_melee_finish") << run.console_text();
    runner.wait_ms(600);
    runner.screenshot("melee_10_finish");
    run.wait_out("scene_melee_finish", 30);
    EXPECT_EQ(game.engine.current_stem(), "scene_home");
    EXPECT_DOUBLE_EQ(g.N()["Core"]["Currency"]["Money"].r(), money + g.table("raids").cell(raid, "CashReward").r());
    EXPECT_EQ(g.TempData, Value(Dict{}));
    for (const auto& l : console().err_lines()) ADD_FAILURE() << l;

    run.keep_shots("NUBRA_MELEE_SHOTS");
}

}  // namespace
}  // namespace nubra
