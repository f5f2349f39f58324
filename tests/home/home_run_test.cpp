// The home screen end to end on the game's own data: a new game reaches it, an
// in-game hour passes on its clock timer, the game is saved from the system menu,
// the player quits to the title and loads the slot, and the same hour shows.
#include <gtest/gtest.h>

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

const char* const kScript = R"(# boot, then a new game with a starter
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
expect global.Screen "home"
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
    const char* res = std::getenv("NUBRA_RES");
    if (!res || !std::filesystem::exists(std::filesystem::path(res) / "res" / "screen"))
        GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    console().set_echo(false);
    console().clear();
    rng().clear_script();
    rng().seed(7);
    test::TempDir user;
    engine::HeadlessBackend backend;
    GameOptions o;
    o.res_root = res;
    o.user_dir = user.path();
    Game game(backend, o);
    game.start(register_scenes);

    engine::ScriptRunner runner(game.engine, user.path());
    bind_game_values(runner, game);
    std::istringstream script(kScript);
    int rc = runner.run(script, "home_run");
    ASSERT_EQ(rc, 0) << [] {
        std::string all;
        for (const auto& l : console().lines()) all += l.text + "\n";
        return all;
    }();
    auto* hour = dynamic_cast<engine::Label*>(game.engine.current()->root().find("Hour"));
    ASSERT_NE(hour, nullptr);
    EXPECT_EQ(hour->text, "11");
    EXPECT_TRUE(std::filesystem::exists(user / "SAVE1.NBR"));
}

}  // namespace
}  // namespace nubra
