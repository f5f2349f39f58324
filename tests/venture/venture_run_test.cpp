// A venture end to end on the game's own data through the scripted runner, with a
// fixed seed: a new game travels from the world map to an area, the starter sets
// out alone, beats a creature in the quick battle, takes a find, walks every zone
// to the end and comes home with the tour counted and the clock moved on.
#include <gtest/gtest.h>

#include "core/console.hpp"
#include "support/scripted.hpp"

namespace nubra {
namespace {

// From the travel menu to the world map.
const char* const kScript = R"(press down
press accept
expect-scene scene_travel_world
press right
press accept
expect-scene scene_world_menu
expect global.TempData.Location 11
# the starter alone, setting out at 8:00
press accept
expect-scene scene_soloduo
press accept
expect-scene scene_playparty
press down
press accept
expect-scene scene_game_ready
press accept
wait 3100
expect-scene scene_venture
expect global.TempData.Party.Leader.Slot 1
expect Nubra.Time.Hour 8
expect Nubra.Time.Minute 0
# a seasoned starter; one creature in zone 2, one find in zone 3, then the walk to its end
set Nubra.Party.1.Core.Level 30
set global.TempData.EncounterZones [2]
set global.TempData.ItemZones [3]
wait 5100
expect-scene scene_venture_encounter
wait 2000
# a weak foe, fought and beaten; back on the walk, the next zone holds the find
set global.TempData.Encounter.Level 1
press accept
expect-scene scene_battle_quick
expect global.Screen "venture_battle"
wait 120000
expect-scene scene_venture_item
expect Nubra.Records.Wins.Battles 1
expect Tavik.Records.Wins.Battles 1
wait 2100
press accept
expect-scene scene_venture
expect Nubra.Pouch.1.1 1
wait 85000
expect global.TempData.CurrentZone 20
wait 1000
expect-scene scene_venture_finish
wait 2100
expect-scene scene_home
# the tour is counted; two rounds of the fight took 4 minutes, twenty zones of an
# area of size 1 took 400
expect Nubra.Records.Tours 1
expect Tavik.Records.Tours 1
expect Nubra.Party.1.Records.Tours 1
expect Nubra.Time.Hour 14
expect Nubra.Time.Minute 44
expect global.TempData {}
)";

TEST(VentureRun, FromTheWorldMapToTheHomeScreen) {
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    test::ScriptedGame run(11);
    ASSERT_TRUE(run.play(test::after_new_game({test::kToPlayMenu, test::kPlayToTravel, kScript}), "venture_run"));
    EXPECT_TRUE(console().saw("You win!"));
    EXPECT_TRUE(console().saw("Added to Item Pouch!"));
}

}  // namespace
}  // namespace nubra
