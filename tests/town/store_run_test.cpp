// The town's roads end to end on the game's own data through the scripted
// runner: a meal at the eatery and a dish taken home, a purchase at the depot
// and an adoption at the special store, a seal and its call back at the
// transfer counter, an evolution at the special place and a paid upgrade at the
// store.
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

const char* const kScript = R"(# boot, then a new game with a starter
wait 6100
expect-scene scene_menu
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
# travel, home services, the eatery: eat the salad here
press up
press right
press right
press accept
press down
press down
press down
press accept
expect-scene scene_play_travel
press accept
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
# the special place's store: the depot, then adopt the second offer
press down
press down
press accept
expect-scene scene_travel_special_Free
press down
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
# the transfer counter: seal Ada
press up
press right
press right
press accept
press down
press down
press down
press accept
press down
press down
press accept
expect-scene scene_travel_special_Free
press down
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
# call her back
press up
press right
press right
press accept
press down
press down
press down
press accept
press down
press down
press accept
press down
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
# evolve at the special place
set Nubra.Party.2.Core.Level 12
press up
press right
press right
press accept
press down
press down
press down
press accept
press down
press down
press accept
press accept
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
# the paid upgrade at the store
set Nubra.Party.2.Core.Species 148
set Nubra.Core.Currency.Money 10000
press up
press right
press right
press accept
press down
press down
press down
press accept
press down
press down
press accept
press down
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
    const char* res = std::getenv("NUBRA_RES");
    if (!res || !std::filesystem::exists(std::filesystem::path(res) / "res" / "screen"))
        GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    console().set_echo(false);
    console().clear();
    rng().clear_script();
    rng().seed(3);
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
    int rc = runner.run(script, "store_run");
    ASSERT_EQ(rc, 0) << [] {
        std::string all;
        for (const auto& l : console().lines()) all += l.text + "\n";
        return all;
    }();
    EXPECT_TRUE(console().saw("Saving a dream..."));
    // Called back: the file is gone, the slot on disk still holds the seal's save.
    EXPECT_FALSE(std::filesystem::exists(user.path() / "Ada.CHR"));
}

}  // namespace
}  // namespace nubra
