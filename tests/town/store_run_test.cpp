// The town's roads end to end on the game's own data through the scripted
// runner: a meal at the eatery and a dish taken home, a purchase at the depot
// and an adoption at the special store, a seal and its call back at the
// transfer counter, an evolution at the special place and a paid upgrade at the
// store.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/console.hpp"
#include "support/scripted.hpp"

namespace nubra {
namespace {

// On from the travel menu to the special place.
const char* const kOnToTheSpecialPlace = R"(press down
press down
press accept
expect-scene scene_travel_special_Free
)";

// Home services, the eatery: eat the salad here.
const char* const kEatery = R"(press accept
wait 2100
press down
press accept
expect-scene scene_home_eatery
press right
press accept
expect-scene scene_eatery_menu
expect Nubra.Core.Currency.Money 5000
press accept
expect-scene scene_feed
expect Nubra.Core.Currency.Money 4960
wait 4100
expect-scene scene_home_eatery
expect global.Screen "home_eatery"
# take a salad home through the buy screen
press accept
expect-scene scene_eatery_menu
press down
press accept
expect-scene scene_shop_buy
press right
press accept
expect-scene scene_home_eatery
expect Nubra.Core.Currency.Money 4920
expect Nubra.Inventory.1 [83, 1, 1, 100, -1]
press cancel
press cancel
expect-scene scene_play_travel
)";

// The special place's store: the depot, then adopt the second offer.
const char* const kDepotAndAdoption = R"(press down
press down
press accept
expect-scene scene_special_store
wait 2100
expect global.Screen "special_store"
press accept
expect-scene scene_store_shop
# a birthday cake from the depot, half as dear again
press right
press right
press accept
expect-scene scene_shop_buy
press right
press accept
expect-scene scene_store_shop
expect Nubra.Core.Currency.Money 4320
press cancel
expect-scene scene_special_store
press down
press accept
expect-scene scene_store_adopt
press down
press accept
expect-scene scene_adopt_menu
press accept
expect-scene scene_nickname_game
type Ada
press keyboard_accept
expect-scene scene_home
expect Nubra.Core.Currency.Money 820
expect Nubra.Core.Active 2
expect Nubra.Party.2.Core.Nickname "Ada"
set Nubra.Party.2.Core.HeldItem [30, 1, 1, 100, -1]
)";

// The transfer counter: seal Ada.
const char* const kSeal = R"(press down
press accept
expect-scene scene_special_tc
wait 2100
press accept
expect-scene scene_tc_yn
press accept
expect-scene scene_active_seal
wait 600
wait 3000
wait 600
wait 1000
expect Nubra.Core.Active 2
wait 2000
expect-scene scene_home
expect global.Screen "home"
expect Nubra.Core.Active 1
expect Nubra.Party.2.Core.Species -1
)";

// Call her back.
const char* const kCallBack = R"(press down
press accept
expect-scene scene_special_tc
wait 2100
press down
press accept
expect-scene scene_nickname_game
type Ada
press keyboard_accept
expect-scene scene_active_call
expect Nubra.Core.Active 2
wait 600
wait 1000
wait 1600
wait 2000
expect-scene scene_home
expect Nubra.Party.2.Core.HeldItem [30, 1, 1, 100, -1]
)";

// Evolve at the special place.
const char* const kEvolve = R"(press accept
expect-scene scene_special_eotl
wait 2100
press accept
expect-scene scene_eotl_yn
press accept
expect-scene scene_active_evolve
wait 1000
wait 2600
wait 2000
wait 2100
expect-scene scene_home
expect Nubra.Party.2.Core.Species 118
)";

// The paid upgrade at the store.
const char* const kUpgrade = R"(press down
press down
press accept
expect-scene scene_special_store
wait 2100
press down
press down
press accept
expect-scene scene_upgrade_evolve
press right
press accept
expect-scene scene_upgrade_yn
press accept
expect-scene scene_active_evolve
expect Nubra.Core.Currency.Money 0
wait 7700
expect-scene scene_home
expect Nubra.Party.2.Core.Species 157
)";

TEST(StoreRun, EateryStoreTransferAndEvolutionPlayedEndToEnd) {
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    test::ScriptedGame run(3);
    // The home screen's way to the special place: the play menu, travel, the place.
    const std::string place = test::road({test::kToPlayMenu, test::kPlayToTravel, kOnToTheSpecialPlace});
    const std::string road = test::after_new_game(
        {test::kToPlayMenu, test::kPlayToTravel, kEatery, kOnToTheSpecialPlace, kDepotAndAdoption, place, kSeal, place,
         kCallBack, "set Nubra.Party.2.Core.Level 12\n", place, kEvolve,
         "set Nubra.Party.2.Core.Species 148\nset Nubra.Core.Currency.Money 10000\n", place, kUpgrade});
    ASSERT_TRUE(run.play(road, "store_run"));
    EXPECT_TRUE(console().saw("Saving a dream..."));
    // Called back: the file is gone.
    EXPECT_FALSE(std::filesystem::exists(run.user_dir() / "Ada.CHR"));
}

}  // namespace
}  // namespace nubra
