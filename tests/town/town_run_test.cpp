// Quests and the shop end to end on the game's own data through the scripted
// runner: a new game takes two offers from the board, sets out on the first
// through the team selection and backs out, delivers the second and is paid,
// abandons the first; then buys at the home shop, opens the stock to sell and
// refills the food.
#include <gtest/gtest.h>

#include <string>

#include "core/console.hpp"
#include "game/screen.hpp"
#include "game/screen_names.hpp"
#include "support/scripted.hpp"

namespace nubra {
namespace {

const char* const kOffers = R"(# two known offers: a trek in the meadow, a delivery of jerky
set Nubra.Tray.Quests.1 {"ID": 3, "Location": 12, "Rank": 1, "Reward": 0, "Lapse": 2, "Faction": 1, "Client": 98, "ClientGender": 0, "Target": 9}
set Nubra.Tray.Quests.2 {"ID": 7, "Location": 12, "Rank": 2, "Reward": 0, "Lapse": 1, "Faction": 1, "Client": 98, "ClientGender": 1, "Target": 0}
)";

// From the play menu: its quests, the board.
const char* const kBoard = R"(press down
press accept
expect-scene scene_play_quest
press accept
expect-scene scene_play_quest
press down
press accept
expect-scene scene_hub_quest
press accept
expect-scene scene_quest_accept
press accept
expect-scene scene_hub_quest
expect Nubra.Quests.1.ID 3
expect global.Screen "hub_quest"
press right
press accept
press accept
expect Nubra.Quests.2.ID 7
expect Nubra.Quests.2.Target 0
# the list: the trek sets out through the team selection, then backs out
press cancel
expect-scene scene_travel_home
press cancel
press cancel
expect-scene scene_play
press down
press accept
expect-scene scene_play_quest
press accept
expect-scene scene_quest_list
press accept
expect-scene scene_quest_menu
press accept
expect-scene scene_soloduo
expect global.Screen "quest_list"
expect global.TempData.Quest.isActive true
expect global.TempData.Quest.Slot 1
expect global.TempData.Location 12
press accept
expect-scene scene_playparty
press accept
expect-scene scene_game_ready
expect global.Screen "world_ready"
press cancel
expect-scene scene_quest_list
expect global.TempData {}
expect Nubra.Quests.1.ID 3
# the delivery: refused with nothing in the stock, then paid
press right
press accept
expect-scene scene_quest_menu
press accept
expect-scene scene_quest_menu
set Nubra.Inventory.5 [0, 2, 1, 100, -1]
press accept
expect-scene scene_quest_finish
expect Nubra.Inventory.5 [0, 1, 1, 100, -1]
expect Nubra.Core.Currency.Money 5250
expect Nubra.Records.Quests 1
expect Nubra.Quests.2.ID -1
wait 2100
expect-scene scene_home
)";

// Abandoning the trek, from the play menu, leaves the entry menu with nothing to list.
const char* const kAbandon = R"(press down
press accept
expect-scene scene_play_quest
press accept
press accept
expect-scene scene_quest_menu
press down
press accept
expect-scene scene_play_quest
expect Nubra.Quests.1.ID -1
press accept
expect-scene scene_play_quest
)";

// Back to the play menu, then the home shop from travel: buy three jerky and open
// the stock to sell.
const char* const kHomeShop = R"(press accept
wait 2100
expect-scene scene_travel_home
press accept
expect-scene scene_home_shop
press accept
expect-scene scene_shop_item
press accept
expect-scene scene_shop_buy
expect global.Selected.0 5
expect global.Selected.2 "item_exists"
press right
press right
press right
press accept
expect-scene scene_shop_item
expect Nubra.Inventory.5 [0, 4, 1, 100, -1]
expect Nubra.Core.Currency.Money 5190
press cancel
expect-scene scene_home_shop
press down
press down
press accept
expect-scene scene_inventory
expect global.Screen "home_shop"
)";

// Selling through the stock's shop mode, when the inventory screen is there.
const char* const kSell = R"(press accept
expect-scene scene_shop_sell
expect global.Selected.2 "item_ok"
press up
press accept
expect-scene scene_home_shop
expect Nubra.Inventory.5 [-1, 0, 0, 100, -1]
expect Nubra.Core.Currency.Money 5230
)";

const char* const kRefill = R"(# the refill: ten units of food
press down
press accept
expect-scene scene_refill_menu
press accept
expect-scene scene_shop_refill
press up
press accept
expect-scene scene_refill_menu
expect Nubra.Core.Currency.Food 1010
press cancel
expect-scene scene_home_shop
press cancel
expect-scene scene_travel_home
)";

// Stands in for a screen another part of the game builds, until it is there.
class StandIn : public Screen {
public:
    using Screen::Screen;
    void input(const engine::InputEvent& ev) override {
        if (ev.pressed(engine::Action::Cancel)) go(stem::kHomeShop);
    }
};

TEST(TownRun, BoardTakeListVentureDeliveryAbandonThenShop) {
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    test::ScriptedGame run(11);
    Game& game = run.game();
    const bool selling = game.engine.has_scene(std::string(stem::kInventory));
    if (!selling) game.add<StandIn>(std::string(stem::kInventory));

    std::string all = test::after_new_game({kOffers, test::kToPlayMenu, kBoard, test::kToPlayMenu, kAbandon,
                                            "press cancel\nexpect-scene scene_play\n", test::kPlayToTravel, kHomeShop});
    all += selling ? kSell : "press cancel\nexpect-scene scene_home_shop\nexpect Nubra.Core.Currency.Money 5190\n";
    all += kRefill;
    ASSERT_TRUE(run.play(all, "town_run"));
    EXPECT_TRUE(console().err_lines().empty()) << console().err_lines().front();
}

}  // namespace
}  // namespace nubra
