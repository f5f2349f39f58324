// Travel end to end on the game's own data through the scripted runner: a new
// game reaches the play menu; the home services greet; an area of the day that
// takes a wormhole refuses the keeper and the starter as a pair; the special place
// turns a creature that is not ready away; then the keeper sets out alone for a
// village area with its held item.
#include <gtest/gtest.h>

#include "core/console.hpp"
#include "game/screen.hpp"
#include "support/scripted.hpp"

namespace nubra {
namespace {

const char* const kDailyArea = "set Nubra.Core.Daily.Areas [\"93\"]\n";
// From the travel menu.
const char* const kScript = R"(# home services: the village first, then the menu
press accept
expect-scene scene_travel_home
wait 1900
expect global.Screen "play_travel"
wait 200
expect global.Screen "travel_home"
press cancel
expect-scene scene_play_travel
# the world map: the village's two areas, then the day's
press down
press accept
expect-scene scene_travel_world
press up
press accept
expect-scene scene_world_menu
expect global.TempData.Location 93
expect global.TempData.EntryAbility "Wormhole"
press down
press accept
expect-scene scene_world_info
press cancel
# the pair: the keeper leads, the starter partners; neither can go
press down
press down
press accept
expect-scene scene_multi_select
press accept
press right
press accept
press left
press accept
expect-scene scene_game_ready
expect global.Screen "world_ready"
press accept
expect-scene scene_event_inaction
expect global.Selected.0 "both"
wait 2900
expect-scene scene_event_inaction
wait 200
expect-scene scene_travel_world
expect global.TempData {}
# the special place: the starter is not ready to evolve
press cancel
press down
press down
press accept
expect-scene scene_travel_special_Free
press accept
expect-scene scene_travel_special_Free
press cancel
# the keeper alone to the first village area, with its held item
set Nubra.Player.HeldItem [30, 1, 1, 100, -1]
press down
press accept
press accept
expect-scene scene_world_menu
press accept
expect-scene scene_soloduo
press accept
expect-scene scene_playparty
press accept
expect-scene scene_game_ready
press accept
expect Nubra.Player.HeldItem [-1, 0, 0, 100, -1]
expect global.TempData.Party.Leader.HeldItem [30, 1, 1, 100, -1]
press cancel
wait 3100
expect-scene scene_venture
)";

// Stands in for the venture until it is there.
class VentureStandIn : public Screen {
public:
    using Screen::Screen;
};

TEST(TravelRun, PairRefusedSpecialPlaceTurnsAwayKeeperSetsOut) {
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    test::ScriptedGame run(5);
    Game& game = run.game();
    if (!game.engine.has_scene("scene_venture")) game.add<VentureStandIn>("scene_venture");
    ASSERT_TRUE(
        run.play(test::after_new_game({kDailyArea, test::kToPlayMenu, test::kPlayToTravel, kScript}), "travel_run"));
    EXPECT_TRUE(console().saw("Kay has been set as Leader!"));
}

}  // namespace
}  // namespace nubra
