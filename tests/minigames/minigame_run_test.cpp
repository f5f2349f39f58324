// The extras and the training end to end on the game's own data, played by the
// scripted runner: the title's extras with the index, a profile page by page and
// every practice game; and a new game's creature trained in each game, won and
// lost, then levelled up at home.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/console.hpp"
#include "core/random.hpp"
#include "engine/headless.hpp"
#include "engine/script.hpp"
#include "game/game.hpp"
#include "records/temp_dir.hpp"
#include "scenes/registry.hpp"

namespace nubra {
namespace {

const char* const kTitleRoad = R"(wait 6100
expect-scene scene_menu
press down
press down
press down
press accept
expect-scene scene_omake
press accept
expect-scene scene_omake_dex
expect global.Select 1
press left
press accept
expect-scene scene_dex_profile
expect shell.background "res/shell/screen_1_bg.png"
press right
press right
press right
press right
expect global.Select 4
press cancel
expect-scene scene_omake_dex
expect global.Select 1
press up
press up
press up
press up
press up
press up
press up
press up
press up
press up
press up
press up
press up
press accept
expect-scene scene_omake_dex
press cancel
expect-scene scene_omake
press down
press accept
expect-scene scene_omake_play
press accept
expect-scene scene_brick
wait 633
press accept
wait 5300
expect-scene scene_omake_play
press down
press accept
expect-scene scene_punch
press accept
wait 11300
expect-scene scene_omake_play
press down
press down
press accept
expect-scene scene_block
wait 8600
expect-scene scene_omake_play
expect global.Screen "preview_game"
press cancel
expect-scene scene_omake
press cancel
expect-scene scene_menu
)";

const char* const kNewGameToTraining = R"(wait 6100
press accept
press accept
press accept
expect-scene scene_player
press accept
press accept
press accept
type Kay
press keyboard_accept
expect-scene scene_starter
press accept
press accept
press accept
press accept
type Pip
press keyboard_accept
expect-scene scene_village
press accept
press accept
wait 3100
expect-scene scene_home
press up
press right
press right
press accept
expect-scene scene_play
press accept
expect-scene scene_game_train
)";

// Each game from the training menu, back on it afterwards.
const char* const kBrickWon =
    "press accept\nexpect-scene scene_brick\nwait 633\npress accept\nwait 5300\n"
    "expect-scene scene_game_train\n";
const char* const kBrickLost = "press accept\nwait 800\npress accept\nwait 5300\nexpect-scene scene_game_train\n";
const char* const kPunchLost =
    "press down\npress accept\nexpect-scene scene_punch\npress accept\nwait 11300\n"
    "expect-scene scene_game_train\n";
const char* const kBlock =
    "press down\npress down\npress accept\nexpect-scene scene_block\nwait 8600\n"
    "expect-scene scene_game_train\n";
const char* const kHome = "press cancel\nexpect-scene scene_play\npress cancel\nexpect-scene scene_home\n";

class ExtrasRun : public ::testing::Test {
protected:
    void SetUp() override {
        const char* res = std::getenv("NUBRA_RES");
        if (!res || !std::filesystem::exists(std::filesystem::path(res) / "res" / "screen"))
            GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
        console().set_echo(false);
        console().clear();
        rng().clear_script();
        rng().seed(11);
        GameOptions o;
        o.res_root = res;
        o.user_dir = user.path();
        game = std::make_unique<Game>(backend, o);
        game->start(register_scenes);
        runner = std::make_unique<engine::ScriptRunner>(game->engine, user.path());
        bind_game_values(*runner, *game);
    }
    void TearDown() override { rng().clear_script(); }

    // Plays a part of the road; the console's lines explain a failure.
    void play(const std::string& script, const char* name) {
        std::istringstream in(script);
        ASSERT_EQ(runner->run(in, name), 0) << [] {
            std::string all;
            for (const auto& l : console().lines()) all += l.text + "\n";
            return all;
        }();
    }
    Ref pip() { return game->global.N()["Party"][1]; }

    test::TempDir user;
    engine::HeadlessBackend backend;
    std::unique_ptr<Game> game;
    std::unique_ptr<engine::ScriptRunner> runner;
};

TEST_F(ExtrasRun, TheTitlesExtrasShowTheIndexAProfileAndEveryPracticeGame) {
    play(kTitleRoad, "title_road");
    EXPECT_EQ(game->global.N()["Core"]["Active"].i(), -1) << "practice needs no game";
}

TEST_F(ExtrasRun, ANewCreatureTrainsInEveryGameWinningAndLosing) {
    play(kNewGameToTraining, "to_training");
    ASSERT_EQ(pip()["Core"]["EXP"].i(), 0);
    const double energy = pip()["Decay"]["Energy"].r();

    play(kBrickWon, "brick_won");
    EXPECT_EQ(pip()["Core"]["EXP"].i(), 20);
    rng().push(99);  // the loss does not injure
    play(kBrickLost, "brick_lost");
    EXPECT_EQ(pip()["Core"]["EXP"].i(), 20);

    std::string punch_won = "press down\npress accept\nexpect-scene scene_punch\n";
    for (int i = 0; i < 20; ++i) punch_won += "press accept\n";
    punch_won += "wait 11300\nexpect-scene scene_game_train\n";
    play(punch_won, "punch_won");
    EXPECT_EQ(pip()["Core"]["EXP"].i(), 40);
    rng().push(99);
    play(kPunchLost, "punch_lost");
    EXPECT_EQ(pip()["Core"]["EXP"].i(), 40);

    rng().push(1);  // a high shot: the raised shield blocks it
    play(kBlock, "block_won");
    EXPECT_EQ(pip()["Core"]["EXP"].i(), 60);
    rng().push(0);  // a low shot gets past it
    rng().push(0);  // and injures
    play(kBlock, "block_lost");
    EXPECT_EQ(pip()["Core"]["EXP"].i(), 60);
    EXPECT_EQ(pip()["Core"]["Status"].i(), 3);
    EXPECT_EQ(pip()["Records"]["Trained"].i(), 6);
    EXPECT_DOUBLE_EQ(pip()["Decay"]["Energy"].r(), energy - 60);

    // At home the experience buys two levels: 16 for the first, 32 for the second.
    play(kHome, "home");
    EXPECT_EQ(pip()["Core"]["Level"].i(), 3);
    EXPECT_EQ(pip()["Core"]["EXP"].i(), 12);
}

}  // namespace
}  // namespace nubra
