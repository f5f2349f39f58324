// The shared test world: what a new test gets from `TestWorld w;` and from its
// options, and that it leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/world.hpp"

using namespace nubra;
using namespace nubra::test;

namespace fs = std::filesystem;

namespace {

TEST(TestWorld, ByDefaultADeviceBootsOnTheGameOwnTables) {
    fs::path res, user;
    {
        rng().push(5);  // a draw left over from elsewhere must not reach the world
        TestWorld w;
        res = w.res.path();
        user = w.user.path();
        ASSERT_TRUE(w.game);
        EXPECT_EQ(w.game->engine.current_stem(), "scene_intro");
        EXPECT_EQ(rng().scripted_left(), 0u);
        EXPECT_TRUE(w.global().table("species").has_row(1)) << "the game's own species table";
        EXPECT_TRUE(fs::exists(w.data_dir() / "items.csv"));

        // The boot runs through to the title menu and stores the device record.
        advance(*w.game, 10);
        EXPECT_EQ(w.game->engine.current_stem(), "scene_menu");
        EXPECT_TRUE(fs::exists(w.user_dir() / "MEMENTO.NBR"));
    }
    EXPECT_FALSE(fs::exists(res)) << "the data folder goes with the world";
    EXPECT_FALSE(fs::exists(user)) << "the user folder goes with the world";
}

TEST(TestWorld, FixtureTablesFromAFolderAndASeededSource) {
    TempDir tables;
    tables.write("data.csv", "Update,Revision,ClockRate\n9,4,1\n");
    tables.write("shell.csv", "SheetID\n0\n");
    WorldOptions o;
    o.tables = tables.path();
    o.seed = 77;
    o.start = false;
    TestWorld w(o);
    EXPECT_FALSE(w.game) << "built only when asked";
    const uint64_t first = rng().u32();
    rng().seed(77);
    EXPECT_EQ(rng().u32(), first);

    w.table("shell", "SheetID\n0\n3\n");  // a table replaced before the game reads it
    Game& g = w.build();
    EXPECT_EQ(g.global.data()["Update"], Value(9));
    EXPECT_TRUE(g.global.table("shell").has_row(1));
    EXPECT_FALSE(g.global.table("species").has_row(1)) << "only the folder's tables";
}

}  // namespace
