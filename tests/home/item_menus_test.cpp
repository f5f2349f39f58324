// The item menus at home: the item menu opens the stock or the pouch on the
// inventory screen when it holds a stack; the stock menu uses, gives, moves and
// throws away a stock stack, the pouch menu moves or throws away a pouch stack,
// both coming back to the list while it holds a stack.
#include <gtest/gtest.h>

#include "home/items_fixture.hpp"

namespace nubra {
namespace {

using engine::Action;
using test::items::Beeps;
using test::items::ItemsGame;
using namespace test::items;

// The name entered from chooses the beep: coming from gear accepts, coming back from the inventory
// cancels, and the other two names here stay silent. Select starts at 1 so that the last check
// proves the entry puts the cursor back on the first entry.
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

// The two entries do not wrap: Left at the first is refused with cancel.wav, Right steps from 0 to
// 1, and Down at the last is refused again.
TEST(ItemMenu, MovesAndCancel) {
    ItemsGame g;
    g.enter("scene_gear_item", "gear");
    // Entering from gear has already played accept.wav, which would otherwise head the list
    // compared below.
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

// Each pass tries one entry, 0 for the stock and 1 for the pouch, first with the collection empty
// and then with a single stack in it.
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

        // The stack goes into the last slot, 50 or 10, so a search that stopped early would miss
        // it. The menu is not entered again, so emptiness has to be judged at the press and not
        // once on entry.
        g.put_stack(mode, entry == 0 ? 50 : 10, ItemsGame::stack(kApple, 1, 1));
        g.press(Action::Accept);
        EXPECT_EQ(g.stem(), "scene_inventory");
        // Both entries lead to the same screen, and this name tells the two lists apart.
        EXPECT_EQ(g.global().Screen, entry == 0 ? "inventory_stock" : "inventory_pouch");
        EXPECT_EQ(g.label("Name"), "Apple");
    }
}

// ---- Stock menu ----

// A game with the stock menu and the inventory screen of its own, the stack in
// slot `slot` chosen on the inventory as the stock menu opens.
struct StockMenu {
    explicit StockMenu(std::initializer_list<std::string> real = {"scene_stock_menu"}) : g(real) {}
    // `entry` is the number of Down presses: 0 uses, 1 gives to hold, 2 moves to the pouch and 3
    // throws away. The beeps are cleared just before Accept, so what remains is the sound of the
    // choice and of the screen that follows it. The slot has to be filled before the call.
    void open(int64_t slot, int entry) {
        // This slot number tells the menu which stack it is about, as no inventory screen is
        // played through here.
        g.global().Selected[1] = Value(slot);
        g.enter("scene_stock_menu", "inventory_stock");
        for (int i = 0; i < entry; ++i) g.press(Action::Down);
        g.clear_beeps();
        g.press(Action::Accept);
    }
    ItemsGame g;
};

// The four entries do not wrap: Up at 0 is refused, three steps Right reach 3, and Down there is
// refused, leaving the picture on frame 3.
TEST(StockMenuScreen, EntryMovesAndCancel) {
    StockMenu m;
    ItemsGame& g = m.g;
    g.put_stack("Inventory", 2, ItemsGame::stack(kApple, 1, 1));
    g.global().Selected[1] = Value(2);
    g.enter("scene_stock_menu", "inventory_stock");
    EXPECT_EQ(g.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(g.global().Screen, "inventory_stock");
    g.clear_beeps();
    g.press(Action::Up);
    for (int i = 0; i < 3; ++i) g.press(Action::Right);
    g.press(Action::Down);
    EXPECT_EQ(g.beeps(), (Beeps{"cancel.wav", "select.wav", "select.wav", "select.wav", "cancel.wav"}));
    EXPECT_EQ(g.picture()->frame, 3);
    // Back on the inventory by the name the cancel left: its cancel beep, the first stack.
    g.put_stack("Inventory", 1, ItemsGame::stack(kStew, 1, 1));
    g.clear_beeps();
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_inventory");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.global().Screen, "inventory_stock");
    // The list starts over at the lowest filled slot, so it shows the stew of slot 1 and not the
    // apple of slot 2 that the menu was opened on.
    EXPECT_EQ(g.label("Name"), "Stew");
}

// Choosing use spends one use in the record and then opens the meal screen. Slot 6 differs from
// the item ids in the table, so a slot number left in Selected[1] could not pass for an id.
TEST(StockMenuScreen, UseHandsTheFoodToTheMeal) {
    struct Case {
        const char* name;
        Value stack;
        Value after;
    };
    const Case cases[] = {
        {"the last use of the last unit", ItemsGame::stack(kApple, 1, 1), Global::empty_stack()},
        {"a food of three uses", ItemsGame::stack(kStew, 2, 3), ItemsGame::stack(kStew, 2, 2)},
        {"a feast", ItemsGame::stack(kBanquet, 1, 2), ItemsGame::stack(kBanquet, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StockMenu m;
        m.g.put_creature();
        m.g.put_stack("Inventory", 6, c.stack);
        m.open(6, 0);
        EXPECT_EQ(m.g.stem(), "scene_feed");
        // Selected[1] held slot 6 on the way in and now holds the item id, 1 for the apple. The
        // slot alone could not tell what is eaten, as the first case has emptied it by now.
        EXPECT_EQ(m.g.global().Selected[1], c.stack.at(0));
        EXPECT_EQ(m.g.global().Screen, "stock_menu");
        EXPECT_EQ(m.g.stack_in("Inventory", 6), c.after);
        EXPECT_EQ(m.g.beeps(), Beeps{"cancel.wav"});
    }
}

// A cure opens its own screen with the stack still untouched, and a feast goes through even though
// the creature is set to refuse ordinary food.
TEST(StockMenuScreen, UseOfACureAndRefusals) {
    struct Case {
        const char* name;
        int64_t item;
        int64_t status;
        bool disciplinable;
        bool creature;
        const char* stem;
    };
    const Case cases[] = {
        {"a cure for an ill creature", kSalve, 1, false, true, "scene_care_cure"},
        {"a cure for a well creature", kSalve, 0, false, true, "scene_stock_menu"},
        {"no creature at home", kApple, 0, false, false, "scene_stock_menu"},
        {"a refusing creature", kApple, 0, true, true, "scene_active_refuse"},
        {"a feast for a refusing creature", kBanquet, 0, true, true, "scene_feed"},
        {"a tool of no use at home", kBell, 0, false, true, "scene_stock_menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StockMenu m;
        if (c.creature) {
            Ref cr = m.g.put_creature();
            // put_creature leaves status 0, a well creature; status 1 makes it ill, which is what
            // lets the cure through.
            cr["Core"]["Status"].set(Value(c.status));
            cr["Core"]["isDisciplinable"].set(Value(c.disciplinable));
        }
        const Value stack = ItemsGame::stack(c.item, 1, 1);
        m.g.put_stack("Inventory", 1, stack);
        m.open(1, 0);
        EXPECT_EQ(m.g.stem(), c.stem);
        EXPECT_EQ(m.g.beeps(), Beeps{"cancel.wav"});
        // A refusal by the creature leaves duty_reject as the screen name; the other outcomes
        // leave stock_menu, even those that never left the menu.
        EXPECT_EQ(m.g.global().Screen, std::string(c.stem) == "scene_active_refuse" ? "duty_reject" : "stock_menu");
        if (std::string(c.stem) != "scene_feed") {
            EXPECT_EQ(m.g.stack_in("Inventory", 1), stack);
        }
    }
}

// Three bells with 2 uses left in the first hold 2 + 5 + 5 = 12 uses. The unit in hand goes to the
// creature with its 2 uses, and the slot keeps two whole bells, so no use is made or lost.
TEST(StockMenuScreen, HoldGivesOneUnitAndComesBackToTheList) {
    StockMenu m({"scene_stock_menu", "scene_inventory"});
    ItemsGame& g = m.g;
    Ref cr = g.put_creature();
    g.put_stack("Inventory", 4, ItemsGame::stack(kBell, 3, 2));
    m.open(4, 1);
    EXPECT_EQ(cr["Core"]["HeldItem"].get(), ItemsGame::stack(kBell, 1, 2));
    EXPECT_EQ(g.stack_in("Inventory", 4), ItemsGame::stack(kBell, 2, 5));
    EXPECT_EQ(g.stem(), "scene_inventory");
    EXPECT_EQ(g.beeps(), Beeps{"pickup.wav"});
    EXPECT_EQ(g.global().Screen, "inventory_stock");

    // It holds something now: the next one is refused.
    m.open(4, 1);
    EXPECT_EQ(g.stem(), "scene_stock_menu");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.stack_in("Inventory", 4), ItemsGame::stack(kBell, 2, 5));
}

// Screen reads stock_menu after this refusal, while a gift that succeeds ends on inventory_stock.
TEST(StockMenuScreen, HoldWithNoCreatureIsRefused) {
    StockMenu m;
    m.g.put_stack("Inventory", 4, ItemsGame::stack(kBell, 3, 2));
    m.open(4, 1);
    EXPECT_EQ(m.g.stem(), "scene_stock_menu");
    EXPECT_EQ(m.g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(m.g.global().Screen, "stock_menu");
}

TEST(StockMenuScreen, ToPouchJoinsOrFindsRoomOrStays) {
    {
        SCOPED_TRACE("the same item in the last filled pouch slot");
        StockMenu m({"scene_stock_menu", "scene_gear_item"});
        m.g.put_stack("Pouch", 1, ItemsGame::stack(kApple, 1, 1));
        m.g.put_stack("Pouch", 8, ItemsGame::stack(kStew, 1, 1));
        // Pouch slot 2 is free, yet the stew joins slot 8: a matching stack wins over an earlier
        // empty slot. The uses add up to 1 + (3 + 3) = 7, which is two whole units of 3 and one
        // with 1 left.
        m.g.put_stack("Inventory", 3, ItemsGame::stack(kStew, 2, 3));
        m.open(3, 2);
        EXPECT_EQ(m.g.stack_in("Pouch", 8), ItemsGame::stack(kStew, 3, 1));
        EXPECT_EQ(m.g.stack_in("Inventory", 3), Global::empty_stack());
        // That was the only stack: the item menu, with the cancel beep.
        EXPECT_EQ(m.g.stem(), "scene_gear_item");
        EXPECT_EQ(m.g.beeps(), Beeps{"cancel.wav"});
    }
    {
        SCOPED_TRACE("ten pouch slots of other items");
        StockMenu m({"scene_stock_menu", "scene_inventory"});
        m.g.fill("Pouch", kPebble);
        m.g.put_stack("Inventory", 3, ItemsGame::stack(kStew, 2, 3));
        // The pebbles leave neither an empty slot nor a stew to join. The menu still goes back to
        // the list, unlike the pouch menu, which stays open when the stock is full.
        m.open(3, 2);
        EXPECT_EQ(m.g.stack_in("Inventory", 3), ItemsGame::stack(kStew, 2, 3));
        EXPECT_EQ(m.g.stem(), "scene_inventory");
        EXPECT_EQ(m.g.beeps(), (Beeps{"cancel.wav", "pickup.wav"}));
        EXPECT_EQ(m.g.label("Name"), "Stew");
    }
}

TEST(StockMenuScreen, DiscardTakesTheWholeStack) {
    StockMenu m({"scene_stock_menu", "scene_inventory"});
    m.g.put_stack("Inventory", 3, ItemsGame::stack(kStew, 5, 2));
    // A second stack keeps the stock from running empty, which would lead to the item menu instead
    // of the list.
    m.g.put_stack("Inventory", 9, ItemsGame::stack(kApple, 1, 1));
    m.open(3, 3);
    EXPECT_EQ(m.g.stack_in("Inventory", 3), Global::empty_stack());
    EXPECT_EQ(m.g.stem(), "scene_inventory");
    EXPECT_EQ(m.g.label("Name"), "Apple");
    // The position counts filled slots, not slot numbers: the apple lies in slot 9 but is the
    // first of one.
    EXPECT_EQ(m.g.label("Position"), "1/1");
}

// ---- Pouch menu ----

TEST(PouchMenuScreen, ToStockAndDiscard) {
    {
        SCOPED_TRACE("back onto the stock's stack of the item");
        ItemsGame g({"scene_pouch_menu", "scene_inventory"});
        g.put_stack("Inventory", 20, ItemsGame::stack(kBell, 1, 5));
        g.put_stack("Pouch", 2, ItemsGame::stack(kBell, 2, 3));
        g.put_stack("Pouch", 5, ItemsGame::stack(kApple, 1, 1));
        g.global().Selected[1] = Value(2);
        g.enter("scene_pouch_menu", "inventory_pouch");
        EXPECT_EQ(g.beeps(), Beeps{"accept.wav"});
        g.press(Action::Accept);
        // The uses add up to 5 + (5 + 3) = 13: two whole bells and one with 3 left.
        EXPECT_EQ(g.stack_in("Inventory", 20), ItemsGame::stack(kBell, 3, 3));
        EXPECT_EQ(g.stack_in("Pouch", 2), Global::empty_stack());
        EXPECT_EQ(g.stem(), "scene_inventory");
        EXPECT_EQ(g.global().Screen, "inventory_pouch");
        EXPECT_EQ(g.label("Name"), "Apple");
    }
    {
        SCOPED_TRACE("the last pouch stack thrown away");
        ItemsGame g({"scene_pouch_menu"});
        g.put_stack("Pouch", 5, ItemsGame::stack(kApple, 1, 1));
        g.global().Selected[1] = Value(5);
        g.enter("scene_pouch_menu", "inventory_pouch");
        g.press(Action::Down);
        g.press(Action::Accept);
        EXPECT_EQ(g.stack_in("Pouch", 5), Global::empty_stack());
        // An empty pouch has no list to go back to, so the item menu opens and puts its own name
        // in Screen.
        EXPECT_EQ(g.stem(), "scene_gear_item");
        EXPECT_EQ(g.global().Screen, "gear_item");
    }
}

TEST(PouchMenuScreen, AFullStockKeepsTheMenuOpen) {
    ItemsGame g({"scene_pouch_menu"});
    // Fifty pebble stacks shut off both ways a move can succeed, an empty slot and a stack of
    // apples to join.
    g.fill("Inventory", kPebble);
    g.put_stack("Pouch", 1, ItemsGame::stack(kApple, 2, 1));
    g.global().Selected[1] = Value(1);
    g.enter("scene_pouch_menu", "inventory_pouch");
    g.clear_beeps();
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_pouch_menu");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.stack_in("Pouch", 1), ItemsGame::stack(kApple, 2, 1));
    g.clear_beeps();
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_inventory");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.global().Screen, "inventory_pouch");
}

}  // namespace
}  // namespace nubra
