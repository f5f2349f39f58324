// A tourney round and a whole melee on the game's own data and pictures, played
// by the scripted runner with a fixed seed: a new game reaches the home screen; the
// keeper enters the first tourney from the battle menu and wins its first round;
// then the keeper and the starter take on the first raid, wave by wave, choosing
// the keeper to fight each time, through the melee menu to the end of the melee.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/serial.hpp"
#include "engine/script.hpp"
#include "support/world.hpp"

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

const char* const kTourney = R"(# the play menu, the battle menu, the keeper enters the first tourney
press up
press right
press right
press accept
expect-scene scene_play
press down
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

class MeleeRun : public ::testing::Test {
protected:
    MeleeRun() : world(options()) {}
    static test::WorldOptions options() {
        test::WorldOptions o;
        o.start = false;
        o.seed = 23;
        return o;
    }

    // Plays `script`; the runner's exit code.
    int play(const char* script, const char* name) {
        std::istringstream in(script);
        return runner->run(in, name);
    }
    // Waits in a display's small steps while the screen shown is `stem`.
    void wait_out(const std::string& stem, double limit_s = 600) {
        for (double t = 0; game().engine.current_stem() == stem && t < limit_s; t += 0.05) runner->wait_ms(50);
    }
    Game& game() { return *world.game; }
    std::string errors() const {
        std::string all;
        for (const auto& l : console().err_lines()) all += l + "\n";
        return all;
    }

    test::TestWorld world;
    test::TempDir shots;
    std::unique_ptr<engine::ScriptRunner> runner;
};

TEST_F(MeleeRun, ATourneyRoundThenAWholeMelee) {
    const char* res = std::getenv("NUBRA_RES");
    if (!res || !std::filesystem::exists(std::filesystem::path(res) / "res" / "screen"))
        GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    GameOptions o = world.options();
    o.res_root = res;
    world.make_game(o);
    world.start();
    runner = std::make_unique<engine::ScriptRunner>(game().engine, shots.path());
    bind_game_values(*runner, game());
    Global& g = game().global;
    ASSERT_EQ(play(kNewGame, "new_game"), 0) << errors();

    // One tourney round: won, the next opponent waits.
    ASSERT_EQ(play(kTourney, "tourney"), 0) << errors();
    wait_out("scene_battle_quick");
    ASSERT_EQ(game().engine.current_stem(), "scene_battle_tourney") << errors();
    EXPECT_EQ(g.BattlerData["Progress"].i(), 2);
    EXPECT_EQ(g.N()["Records"]["Tourney"].i(), 1);
    EXPECT_EQ(g.N()["Records"]["Wins"]["Tourney"].i(), 1);
    runner->screenshot("melee_04_tourney_round_two");

    // The melee, wave by wave: three fights, the last against a boss.
    const double money = g.N()["Core"]["Currency"]["Money"].r();
    ASSERT_EQ(play(kRaid, "raid"), 0) << errors();
    const int64_t raid = g.TempData["ID"].i();
    const int64_t waves = g.TempData["Waves"].i();
    ASSERT_GE(waves, 2);
    const std::string boss_list = serialize(g.TempData["Bosses"]);
    int fights = 0;
    for (int guard = 0; guard < 3 * waves && game().engine.current_stem() == "scene_melee_encounter"; ++guard) {
        wait_out("scene_melee_encounter", 30);
        if (game().engine.current_stem() == "scene_melee_select") {
            if (fights == 0) runner->screenshot("melee_07_who_fights");
            runner->run_line("press accept", 0);
        }
        ASSERT_EQ(game().engine.current_stem(), "scene_battle_quick") << errors();
        if (fights + 1 == waves) {
            // The last wave is the boss.
            const int64_t boss = g.TempData["Encounter"]["Species"].i();
            EXPECT_NE(boss_list.find(std::to_string(boss)), std::string::npos) << boss;
        }
        wait_out("scene_battle_quick");
        ++fights;
        ASSERT_EQ(game().engine.current_stem(), "scene_melee_encounter") << "fight " << fights << "\n" << errors();
        if (fights == 1) {
            runner->wait_ms(700);
            runner->screenshot("melee_08_foe_vanishes");
        }
        wait_out("scene_melee_encounter", 10);
        if (game().engine.current_stem() != "scene_melee_menu") break;
        if (fights == 1) runner->screenshot("melee_09_melee_menu");
        ASSERT_EQ(runner->run_line("press accept", 0), -1);  // the next wave
    }
    EXPECT_EQ(fights, waves);
    EXPECT_EQ(g.BattlerData["Progress"].i(), waves + 1);
    // The end: the raid's reward, the team's held items back, and home.
    ASSERT_EQ(game().engine.current_stem(), "scene_melee_finish") << errors();
    runner->wait_ms(600);
    runner->screenshot("melee_10_finish");
    wait_out("scene_melee_finish", 30);
    EXPECT_EQ(game().engine.current_stem(), "scene_home");
    EXPECT_DOUBLE_EQ(g.N()["Core"]["Currency"]["Money"].r(), money + g.table("raids").cell(raid, "CashReward").r());
    EXPECT_EQ(g.TempData, Value(Dict{}));
    for (const auto& l : console().err_lines()) ADD_FAILURE() << l;

    if (const char* keep = std::getenv("NUBRA_MELEE_SHOTS")) {
        std::error_code ec;
        std::filesystem::create_directories(keep, ec);
        for (const auto& f : std::filesystem::directory_iterator(shots.path()))
            std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
    }
}

}  // namespace
}  // namespace nubra
