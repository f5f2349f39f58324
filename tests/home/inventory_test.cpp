// The inventory screen: each opener's list, beep and name, the stack shown with
// its marker and uses, and accept and cancel by mode, the outing and shop modes
// driven by the name they leave in global.Screen.
#include <gtest/gtest.h>

#include "core/serial.hpp"
#include "home/items_fixture.hpp"

namespace nubra {
namespace {

using engine::Action;
using test::items::Beeps;
using test::items::ItemsGame;
using namespace test::items;

// The two lists hold different items, so the name and count shown tell which one was opened.
// Coming back from an item's menu or its result changes only the beep: the mode is folded back
// into inventory_stock or inventory_pouch. The shop and outing openers keep their own name, since
// Accept and Cancel branch on it later.
TEST(Inventory, EachOpenersListBeepAndName) {
    struct Case {
        const char* opener;
        const char* background;
        const char* beep;
        const char* name;
    };
    const Case cases[] = {
        {"inventory_stock", "select_item", "accept.wav", "inventory_stock"},
        {"inventory_pouch", "select_pouch", "accept.wav", "inventory_pouch"},
        {"stock_menu", "select_item", "cancel.wav", "inventory_stock"},
        {"pouch_menu", "select_pouch", "cancel.wav", "inventory_pouch"},
        {"stock_ok", "select_item", "pickup.wav", "inventory_stock"},
        {"pouch_ok", "select_pouch", "pickup.wav", "inventory_pouch"},
        {"home_shop", "select_item", "accept.wav", "home_shop"},
        {"venture_itemmenu", "select_pouch", "accept.wav", "venture_itemmenu"},
        {"venture_held", "select_pouch", "accept.wav", "venture_held"},
        {"melee_itemmenu", "select_pouch", "accept.wav", "melee_itemmenu"},
        {"melee_held", "select_pouch", "accept.wav", "melee_held"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        ItemsGame g;
        g.put_stack("Inventory", 4, ItemsGame::stack(kApple, 2, 1));
        g.put_stack("Pouch", 6, ItemsGame::stack(kJuice, 3, 1));
        g.global().Select = 3;
        g.enter("scene_inventory", c.opener);
        EXPECT_EQ(g.beeps(), Beeps{c.beep});
        EXPECT_EQ(g.global().Screen, c.name);
        EXPECT_EQ(g.global().Select, 0);
        const bool pouch = std::string(c.background) == "select_pouch";
        EXPECT_EQ(g.label("Name"), pouch ? "Juice" : "Apple");
        EXPECT_EQ(g.label("Count"), pouch ? "3" : "2");
        // Selected[0] is the list of filled slot numbers that the cursor walks over, not the
        // stacks themselves.
        EXPECT_EQ(g.global().Selected[0], pouch ? Value(List{Value(6)}) : Value(List{Value(4)}));
        engine::Sprite* bg = g.picture();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->texture, std::string("res/screen/") + c.background + ".png");
    }
}

// An opener it does not know takes on the stock's mode name as well as its list, so the buttons
// work from there as in the stock.
TEST(Inventory, AnUnknownOpenerShowsTheStockWithoutABeep) {
    ItemsGame g;
    g.put_stack("Inventory", 1, ItemsGame::stack(kApple, 2, 1));
    g.enter("scene_inventory", "home");
    EXPECT_EQ(g.beeps(), Beeps{});
    EXPECT_EQ(g.global().Screen, "inventory_stock");
    EXPECT_EQ(g.label("Name"), "Apple");
    EXPECT_TRUE(console().saw("The inventory was opened from \"home\", which it does not serve; showing the stock"));
}

// Empty slots are skipped, so slots 3, 7 and 12 are positions 1 to 3. The marker's frame tells
// where the cursor stands: 3 on the first, 0 between, 1 on the last, with the bounce only in
// between. Uses are shown only when more than one is left.
TEST(Inventory, SlotsThreeSevenTwelveWithMarkerAndUses) {
    ItemsGame g;
    g.put_stack("Inventory", 3, ItemsGame::stack(kApple, 2, 1));
    g.put_stack("Inventory", 7, ItemsGame::stack(kBell, 1, 3));
    g.put_stack("Inventory", 12, ItemsGame::stack(kStew, 4, 1));
    g.enter("scene_inventory", "inventory_stock");
    auto* marker = g.node<engine::Sprite>("Select");
    auto* bounce = g.node<engine::Sprite>("SelectAnim");
    struct Shown {
        const char* name;
        const char* uses;  // "<hidden>" when hidden
        int marker;
        bool bouncing;
        const char* position;
    };
    const Shown walk[] = {
        {"Apple", "<hidden>", 3, false, "1/3"}, {"Bell", "3", 0, true, "2/3"}, {"Stew", "<hidden>", 1, false, "3/3"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            g.clear_beeps();
            g.press(Action::Right);
            EXPECT_EQ(g.beeps(), Beeps{"select.wav"});
        }
        EXPECT_EQ(g.label("Name"), walk[i].name);
        EXPECT_EQ(g.label("Uses"), walk[i].uses);
        EXPECT_EQ(g.node<engine::Label>("UsesCaption")->visible, std::string(walk[i].uses) != "<hidden>");
        EXPECT_EQ(g.picture()->frame, std::string(walk[i].uses) != "<hidden>" ? 1 : 0)
            << "the uses' panel only with the uses in it";
        EXPECT_EQ(marker->frame, walk[i].marker);
        EXPECT_EQ(bounce->visible, walk[i].bouncing);
        EXPECT_EQ(g.label("Position"), walk[i].position);
        const int64_t item = i == 0 ? kApple : i == 1 ? kBell : kStew;
        EXPECT_EQ(g.node<engine::Sprite>("Item")->texture, "res/object/item/item_" + std::to_string(item) + ".png");
    }
    g.clear_beeps();
    g.press(Action::Right);  // past the last
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    // Up and Down must not move the cursor: a single Left from the last stack has to land on Bell.
    g.press(Action::Up);
    g.press(Action::Down);
    g.press(Action::Left);
    EXPECT_EQ(g.label("Name"), "Bell");
    g.press(Action::Accept);
    // What is handed on is the slot number 7, not the position 2 in the list.
    EXPECT_EQ(g.global().Selected[1], Value(7));
    EXPECT_EQ(g.stem(), "scene_stock_menu");
}

TEST(Inventory, ASingleStackDoesNotMove) {
    ItemsGame g;
    g.put_stack("Pouch", 2, ItemsGame::stack(kBell, 1, 1));
    g.enter("scene_inventory", "inventory_pouch");
    g.clear_beeps();
    g.press(Action::Left);
    g.press(Action::Right);
    EXPECT_EQ(g.beeps(), (Beeps{"cancel.wav", "cancel.wav"}));
    // Frame 0 also serves a stack with neighbours on both sides, so the hidden bounce is what
    // marks a lone one.
    EXPECT_EQ(g.node<engine::Sprite>("Select")->frame, 0);
    EXPECT_FALSE(g.node<engine::Sprite>("SelectAnim")->visible);
    EXPECT_EQ(g.label("Uses"), "<hidden>");
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_pouch_menu");
    EXPECT_EQ(g.global().Selected[1], Value(2));
}

// With no stack under the cursor, Accept and the moves only beep and must not read a slot. Cancel
// does not depend on the list, or the player would be stuck here.
TEST(Inventory, AnEmptyListRefusesButCancelStillLeaves) {
    ItemsGame g;
    g.stand_in("scene_gear_item");
    g.enter("scene_inventory", "inventory_stock");
    EXPECT_EQ(g.label("Name"), "Nothing here");
    g.clear_beeps();
    g.press(Action::Accept);
    g.press(Action::Right);
    EXPECT_EQ(g.beeps(), (Beeps{"cancel.wav", "cancel.wav"}));
    EXPECT_EQ(g.stem(), "scene_inventory");
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_gear_item");
    EXPECT_EQ(g.global().Screen, "inventory");
}

// Using and holding go back to the same outing menu and leave the same Screen name, whichever of
// the two opened the list.
TEST(Inventory, CancelByMode) {
    struct Case {
        const char* mode;
        const char* screen;
        const char* stem;
    };
    const Case cases[] = {
        {"inventory_stock", "inventory", "scene_gear_item"},
        {"inventory_pouch", "inventory", "scene_gear_item"},
        {"stock_menu", "inventory", "scene_gear_item"},
        {"home_shop", "home_shop", "scene_home_shop"},
        {"venture_itemmenu", "venture_useitem", "scene_venture_itemmenu"},
        {"venture_held", "venture_useitem", "scene_venture_itemmenu"},
        {"melee_itemmenu", "melee_useitem", "scene_melee_itemmenu"},
        {"melee_held", "melee_useitem", "scene_melee_itemmenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ItemsGame g;
        g.stand_in("scene_gear_item");
        g.put_stack("Inventory", 1, ItemsGame::stack(kApple, 1, 1));
        g.put_stack("Pouch", 1, ItemsGame::stack(kApple, 1, 1));
        g.enter("scene_inventory", c.mode);
        g.press(Action::Cancel);
        EXPECT_EQ(g.stem(), c.stem);
        EXPECT_EQ(g.global().Screen, c.screen);
    }
}

// The arguments of stack() are item, count and the uses left on the opened unit. Stew 2/3 loses a
// use and becomes 2/2. Tonic 2/1 spends the last use, so one unit goes and the next starts with
// its full uses, 1/1. The last use of the last unit leaves the empty stack.
TEST(Inventory, OutingUseSpendsOneUseOfWhatTheOutingTakes) {
    struct Case {
        const char* mode;
        Value stack;
        const char* stem;  // nullptr: refused
        Value after;
    };
    const Value empty = Global::empty_stack();
    const Case cases[] = {
        {"venture_itemmenu", ItemsGame::stack(kSalve, 1, 1), "scene_venture_useitem", empty},
        {"venture_itemmenu", ItemsGame::stack(kStew, 2, 3), "scene_venture_useitem", ItemsGame::stack(kStew, 2, 2)},
        {"melee_itemmenu", ItemsGame::stack(kTonic, 2, 1), "scene_melee_useitem", ItemsGame::stack(kTonic, 1, 1)},
        {"melee_itemmenu", ItemsGame::stack(kJuice, 1, 1), "scene_melee_useitem", empty},
        {"venture_itemmenu", ItemsGame::stack(kBell, 1, 5), nullptr, ItemsGame::stack(kBell, 1, 5)},
        {"melee_itemmenu", ItemsGame::stack(kPebble, 1, 1), nullptr, ItemsGame::stack(kPebble, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(serialize(c.stack));
        ItemsGame g;
        g.put_stack("Pouch", 4, c.stack);
        g.enter("scene_inventory", c.mode);
        console().clear();
        g.clear_beeps();
        g.press(Action::Accept);
        EXPECT_TRUE(console().saw(std::to_string(c.stack.at(0).i())));
        EXPECT_EQ(g.stack_in("Pouch", 4), c.after);
        if (c.stem) {
            EXPECT_EQ(g.stem(), c.stem);
            // On success Selected[1] changes from the slot to the item, because the slot may just
            // have been emptied. A refusal leaves the slot number in it.
            EXPECT_EQ(g.global().Selected[1], c.stack.at(0));
            EXPECT_EQ(g.global().Screen, c.mode);
        } else {
            EXPECT_EQ(g.stem(), "scene_inventory");
            EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
            EXPECT_EQ(g.global().Selected[1], Value(4));
        }
    }
}

// The leader gets the opened unit with the uses it has left: from Bell 2/4 he holds 1/4, and the
// unit that stays in the pouch is a whole one, 1/5.
TEST(Inventory, OutingHoldGivesTheLeaderOneUnit) {
    for (const char* mode : {"venture_held", "melee_held"}) {
        SCOPED_TRACE(mode);
        const bool venture = std::string(mode) == "venture_held";
        ItemsGame g;
        // The leader lives in the outing's temporary data, which has to be set up before an item
        // can be given to him.
        if (venture)
            g.global().temp_venture();
        else
            g.global().temp_melee();
        g.put_stack("Pouch", 3, ItemsGame::stack(kBell, 2, 4));
        g.enter("scene_inventory", mode);
        g.press(Action::Accept);
        EXPECT_EQ(g.stem(), venture ? "scene_venture_itemmenu" : "scene_melee_itemmenu");
        EXPECT_EQ(g.global().Screen, venture ? "venture_useitem" : "melee_useitem");
        EXPECT_EQ(g.global().TempData["Party"]["Leader"]["HeldItem"], ItemsGame::stack(kBell, 1, 4));
        EXPECT_EQ(g.stack_in("Pouch", 3), ItemsGame::stack(kBell, 1, 5));

        // The leader holds it now: a second one is refused.
        g.enter("scene_inventory", mode);
        g.clear_beeps();
        g.press(Action::Accept);
        EXPECT_EQ(g.stem(), "scene_inventory");
        EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
        // The refusal comes before anything is moved, so neither the pouch nor the item already
        // held changes.
        EXPECT_EQ(g.stack_in("Pouch", 3), ItemsGame::stack(kBell, 1, 5));
        EXPECT_EQ(g.global().TempData["Party"]["Leader"]["HeldItem"], ItemsGame::stack(kBell, 1, 4));
    }
}

// The leader is looked for before the stack is touched, so a missing outing costs no item.
TEST(Inventory, OutingHoldWithNoOutingRefuses) {
    ItemsGame g;
    g.put_stack("Pouch", 1, ItemsGame::stack(kApple, 1, 1));
    g.enter("scene_inventory", "venture_held");
    g.clear_beeps();
    g.press(Action::Accept);
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.stack_in("Pouch", 1), ItemsGame::stack(kApple, 1, 1));
    EXPECT_TRUE(console().saw("No outing leader to hold an item"));
}

// A whole Bell has 5 uses. At 5/5 every unit is whole; at 5/2 the opened one is not, and the mark
// item_used tells the shop so. At 1/2 the only unit is a used one and there is nothing whole to
// sell, so it is refused.
TEST(Inventory, SellingHandsOnWholeOrUsedStacks) {
    struct Case {
        Value stack;
        const char* mark;  // nullptr: refused
    };
    const Case cases[] = {{ItemsGame::stack(kBell, 5, 5), "item_ok"},
                          {ItemsGame::stack(kBell, 5, 2), "item_used"},
                          {ItemsGame::stack(kBell, 1, 2), nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(serialize(c.stack));
        ItemsGame g;
        g.put_stack("Inventory", 9, c.stack);
        g.enter("scene_inventory", "home_shop");
        g.clear_beeps();
        g.press(Action::Accept);
        if (c.mark) {
            EXPECT_EQ(g.stem(), "scene_shop_sell");
            // For the shop Selected[0] is a single slot and no longer the list of slots, followed
            // by the item and the mark.
            EXPECT_EQ(g.global().Selected[0], Value(9));
            EXPECT_EQ(g.global().Selected[1], Value(kBell));
            EXPECT_EQ(g.global().Selected[2], Value(c.mark));
            EXPECT_EQ(g.global().Screen, "home_shop");
        } else {
            EXPECT_EQ(g.stem(), "scene_inventory");
            EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
        }
        // Holds in both branches: this screen only hands the choice on and takes nothing from the
        // stock itself.
        EXPECT_EQ(g.stack_in("Inventory", 9), c.stack);
    }
}

}  // namespace
}  // namespace nubra
