// The items at home end to end on the game's own data: a new game's creature eats
// from the stock, holds a tool, a stack goes into the pouch and back, one is thrown
// away; an egg of the carton is named into the party and another thrown away.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/scripted.hpp"

namespace nubra {
namespace {

const char* const kStock = R"(# a stock of four stacks; the creature obeys the next care
set Nubra.Inventory.3 [0, 1, 1, 100, -1]
set Nubra.Inventory.7 [100, 3, 2, 100, -1]
set Nubra.Inventory.12 [70, 1, 2, 100, -1]
set Nubra.Party.1.Core.isObedient true
press up
press right
press accept
expect-scene scene_gear
press down
press down
press accept
expect-scene scene_gear_item
press accept
expect-scene scene_inventory
expect global.Screen "inventory_stock"
# the last unit of the first stack is eaten
press accept
expect-scene scene_stock_menu
press accept
expect-scene scene_feed
wait 4500
expect-scene scene_gear_item
expect Nubra.Inventory.3 [-1, 0, 0, 100, -1]
# one rod of three to hold, with its uses left; the rest stay whole
press accept
press accept
press down
press accept
expect-scene scene_inventory
expect global.Screen "inventory_stock"
expect Nubra.Party.1.Core.HeldItem [100, 1, 2, 100, -1]
expect Nubra.Inventory.7 [100, 2, 5, 100, -1]
# the feast into the pouch, keeping its uses
press right
press accept
press down
press down
press accept
expect Nubra.Pouch.1 [70, 1, 2, 100, -1]
expect Nubra.Inventory.12 [-1, 0, 0, 100, -1]
# the rods thrown away: the stock is empty, back to the item menu
expect-scene scene_inventory
press accept
press down
press down
press down
press accept
expect-scene scene_gear_item
expect Nubra.Inventory.7 [-1, 0, 0, 100, -1]
# the feast back from the pouch
press down
press accept
expect-scene scene_inventory
expect global.Screen "inventory_pouch"
press accept
expect-scene scene_pouch_menu
press accept
expect-scene scene_gear_item
expect Nubra.Inventory.1 [70, 1, 2, 100, -1]
expect Nubra.Pouch.1 [-1, 0, 0, 100, -1]
)";

// Two eggs in the carton: one named into the party, one thrown away.
const char* const kTwoEggs = R"(set Nubra.Carton.2 {"ID": 4, "EggType": 3}
set Nubra.Carton.9 {"ID": 10, "EggType": 7}
)";
// The home screen's way to the carton.
const char* const kToCarton = R"(press up
press right
press accept
press down
press accept
expect-scene scene_gear_carton
)";
const char* const kNamed = R"(press accept
expect-scene scene_carton_menu
press accept
expect-scene scene_nickname_game
press cancel
expect-scene scene_gear_carton
expect Nubra.Carton.2.ID 4
press accept
press accept
type Sprout
press keyboard_accept
expect-scene scene_home
expect Nubra.Core.Active 2
expect Nubra.Party.2.Core.Species 4
expect Nubra.Party.2.Core.Nickname "Sprout"
expect Nubra.Carton.2 {"ID": -1, "EggType": 0}
)";
const char* const kThrownAway = R"(press accept
press down
press accept
expect-scene scene_home
expect Nubra.Carton.9 {"ID": -1, "EggType": 0}
)";

struct Road {
    const char* name;
    std::string script;
    friend void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }
};

class ItemsRun : public ::testing::TestWithParam<Road> {};

TEST_P(ItemsRun, PlaysOnTheGamesOwnData) {
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    test::ScriptedGame run(11);
    ASSERT_TRUE(run.play(test::after_new_game(GetParam().script), "items_run"));
}

INSTANTIATE_TEST_SUITE_P(Roads, ItemsRun,
                         ::testing::Values(Road{"Stock", kStock},
                                           Road{"Carton",
                                                test::road({kTwoEggs, kToCarton, kNamed, kToCarton, kThrownAway})}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nubra
