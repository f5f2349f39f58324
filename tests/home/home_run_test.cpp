// The home screen end to end on the game's own data: a new game reaches it, an
// in-game hour passes on its clock timer, the game is saved from the system menu,
// the player quits to the title and loads the slot, and the same hour shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/scripted.hpp"

namespace nubra {
namespace {

const char* const kScript = R"(expect global.Screen "home"
# an hour on the clock timer (one minute a second)
set Nubra.Time.Hour 10
set Nubra.Time.Minute 0
wait 60000
expect Nubra.Time.Hour 11
expect Nubra.Time.Minute 0
# the game menu from the icon row, then save
press up
press right
press right
press right
press accept
expect-scene scene_gamemenu
press accept
expect-scene scene_menu_data
press accept
press accept
expect global.Screen "data"
press cancel
expect-scene scene_gamemenu
# quit to the title: the record in memory is not the saved one any more
press down
press down
press down
press accept
expect-scene scene_menu_quit
press accept
expect-scene scene_quit_menu
press accept
expect-scene scene_menu
expect Nubra.Core.Active -1
# load the slot back
press down
press accept
expect-scene scene_load
press accept
wait 3100
expect-scene scene_home
expect Nubra.Time.Hour 11
expect Nubra.Time.Minute 0
expect Nubra.Party.1.Core.Nickname "Pip"
)";

TEST(HomeRun, AnHourOnTheClockIsSavedAndLoadedBack) {
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    test::ScriptedGame run(7);
    ASSERT_TRUE(run.play(test::after_new_game(kScript), "home_run"));
    auto* hour = test::shown_node<engine::Label>(run.game(), "Hour");
    ASSERT_NE(hour, nullptr);
    EXPECT_EQ(hour->text, "11");
    EXPECT_TRUE(std::filesystem::exists(run.user_dir() / "SAVE1.NBR"));
}

}  // namespace
}  // namespace nubra
