// The item menu at home: the stock or the pouch, opened on the inventory screen
// only when it holds a stack.
#include <gtest/gtest.h>

#include "home/items_fixture.hpp"

namespace nubra {
namespace {

using engine::Action;
using test::items::Beeps;
using test::items::ItemsGame;
using namespace test::items;

TEST(ItemMenu, EntryBeepNameAndCursor) {
    struct Case {
        const char* from;
        Beeps beeps;
    };
    const Case cases[] = {{"gear", {"accept.wav"}}, {"inventory", {"cancel.wav"}}, {"stock_menu", {}}, {"home", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        ItemsGame g;
        g.global().Select = 1;
        g.enter("scene_gear_item", c.from);
        EXPECT_EQ(g.beeps(), c.beeps);
        EXPECT_EQ(g.global().Screen, "gear_item");
        EXPECT_EQ(g.global().Select, 0);
    }
}

TEST(ItemMenu, MovesAndCancel) {
    ItemsGame g;
    g.enter("scene_gear_item", "gear");
    g.clear_beeps();
    g.press(Action::Left);
    g.press(Action::Right);
    g.press(Action::Down);
    EXPECT_EQ(g.beeps(), (Beeps{"cancel.wav", "select.wav", "cancel.wav"}));
    EXPECT_EQ(g.global().Select, 1);
    EXPECT_EQ(g.picture()->frame, 1);
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_gear");
    EXPECT_EQ(g.global().Screen, "gear_item");
}

TEST(ItemMenu, OpensAListOnlyWhenItHoldsAStack) {
    for (int entry : {0, 1}) {
        SCOPED_TRACE(entry);
        const char* mode = entry == 0 ? "Inventory" : "Pouch";
        ItemsGame g;
        g.enter("scene_gear_item", "gear");
        if (entry == 1) g.press(Action::Down);
        g.clear_beeps();
        g.press(Action::Accept);
        EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
        EXPECT_EQ(g.stem(), "scene_gear_item");

        g.put_stack(mode, entry == 0 ? 50 : 10, ItemsGame::stack(kApple, 1, 1));
        g.press(Action::Accept);
        EXPECT_EQ(g.stem(), "scene_inventory");
        EXPECT_EQ(g.global().Screen, entry == 0 ? "inventory_stock" : "inventory_pouch");
        EXPECT_EQ(g.label("Name"), "Apple");
    }
}

}  // namespace
}  // namespace nubra
