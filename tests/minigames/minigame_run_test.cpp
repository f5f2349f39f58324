// The extras and the training end to end on the game's own data, played by the
// scripted runner: the title's extras with the index, a profile page by page and
// every practice game; and a new game's creature trained in each game, won and
// lost, then levelled up at home.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/random.hpp"
#include "support/scripted.hpp"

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

// From the play menu to the training menu.
const char* const kToTraining = "press accept\nexpect-scene scene_game_train\n";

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
        NUBRA_SKIP_WITHOUT_BUILT_RES();
        run = std::make_unique<test::ScriptedGame>(11);
    }

    // Plays a part of the road; the console's lines explain a failure.
    void play(const std::string& script, const char* name) { ASSERT_TRUE(run->play(script, name)); }
    Ref pip() { return run->global().N()["Party"][1]; }

    std::unique_ptr<test::ScriptedGame> run;
};

TEST_F(ExtrasRun, TheTitlesExtrasShowTheIndexAProfileAndEveryPracticeGame) {
    play(kTitleRoad, "title_road");
    EXPECT_EQ(run->global().N()["Core"]["Active"].i(), -1) << "practice needs no game";
}

TEST_F(ExtrasRun, ANewCreatureTrainsInEveryGameWinningAndLosing) {
    play(test::after_new_game({test::kToPlayMenu, kToTraining}), "to_training");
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
