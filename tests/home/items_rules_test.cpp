// The item rules on the record: joining and moving stacks without making or
// losing a use, giving one unit to hold, using a stock item on the active
// creature, and what outings and the shop accept.
#include <gtest/gtest.h>

#include <limits>

#include "core/serial.hpp"

#include "game/items.hpp"
#include "home/items_fixture.hpp"

namespace nubra {
namespace {

using test::items::ItemsGame;
using namespace test::items;

// The values are the item id, the number of units, the uses left in the unit in hand, and the
// quality. Units other than the one in hand count as whole, so a stack holds (count - 1) * unit +
// uses uses in total.
Value st(int64_t item, int64_t count, int64_t uses, int64_t quality = 100) {
    return ItemsGame::stack(item, count, uses, quality);
}

// ---- Joining ----

TEST(JoinStacks, UnitsAndUsesAddUp) {
    struct Case {
        const char* name;
        Value into, moved;
        // The uses of one whole unit of the item, needed to turn counts into uses and back.
        int64_t unit;
        Value expected;
    };
    // Joining adds the total uses and splits them into units again. For 4 and 3 uses of a 5-use
    // item the sum is 7, one whole unit and one with 2 left, hence count 2 and uses 2. An exact
    // fit, 4 + 1 = 5, gives one unit with 5 uses and not a second unit with 0, so uses stay
    // between 1 and `unit`.
    const Case cases[] = {
        {"single-use units", st(1, 2, 1), st(1, 3, 1), 1, st(1, 5, 1)},
        {"whole units", st(5, 2, 5), st(5, 1, 5), 5, st(5, 3, 5)},
        {"a partly used unit moves in", st(5, 2, 5), st(5, 3, 2), 5, st(5, 5, 2)},
        {"a partly used unit receives", st(5, 2, 3), st(5, 1, 5), 5, st(5, 3, 3)},
        {"two partial units make one", st(5, 2, 2), st(5, 3, 1), 5, st(5, 4, 3)},
        {"two partial units make one whole and one partial", st(5, 1, 4), st(5, 1, 3), 5, st(5, 2, 2)},
        {"two partial units fill one exactly", st(5, 1, 4), st(5, 1, 1), 5, st(5, 1, 5)},
        {"the receiver's quality stays", st(3, 1, 3, 90), st(3, 1, 3, 40), 3, st(3, 2, 3, 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(items::joined(c.into, c.moved, c.unit), c.expected);
    }
}

// The count stops at the largest int64_t instead of wrapping to a negative number. A stack of
// count 0 adds nothing, whatever its uses field says, so joining two apples to it gives two
// apples.
TEST(JoinStacks, HugeCountsFromADamagedSaveDoNotOverflow) {
    const int64_t big = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(items::joined(st(1, big, 1), st(1, big, 1), 1).at(1).i(), big);
    EXPECT_EQ(items::joined(st(1, 0, 1), st(1, 2, 1), 1), st(1, 2, 1));
}

// ---- Moving between the stock and the pouch ----

TEST(MoveStack, JoinsTheFirstStackOfTheSameItemKeepingItsUses) {
    // Slots 1 and 3 to 8 of the pouch are empty, so slot 9 is chosen for its item and not for its
    // place. The joined uses are 5 + (5 + 3) = 13, which is three bells with 3 uses in hand.
    ItemsGame g;
    g.put_stack("Pouch", 2, st(kApple, 1, 1));
    g.put_stack("Pouch", 9, st(kBell, 1, 5));  // the last filled pouch slot
    g.put_stack("Inventory", 4, st(kBell, 2, 3));
    // The slot number belongs to the collection named first, the source; the target slot is found
    // by the call itself.
    EXPECT_TRUE(items::move_stack(g.global(), 4, items::kStock, items::kPouch));
    EXPECT_EQ(g.stack_in("Pouch", 9), st(kBell, 3, 3));
    EXPECT_EQ(g.stack_in("Inventory", 4), Global::empty_stack());
    EXPECT_TRUE(console().saw("Added to Item Pouch!"));
}

// With no stew to join, the stack lands in slot 2, the gap between the two apples, and keeps its
// count, uses and quality 55.
TEST(MoveStack, IntoTheFirstEmptySlotTheStackStaysAsItWas) {
    ItemsGame g;
    g.put_stack("Pouch", 1, st(kApple, 1, 1));
    g.put_stack("Pouch", 3, st(kApple, 1, 1));
    g.put_stack("Inventory", 7, st(kStew, 4, 2, 55));
    EXPECT_TRUE(items::move_stack(g.global(), 7, items::kStock, items::kPouch));
    EXPECT_EQ(g.stack_in("Pouch", 2), st(kStew, 4, 2, 55));
    EXPECT_EQ(g.stack_in("Inventory", 7), Global::empty_stack());
    // And back into the stock's first empty slot.
    EXPECT_TRUE(items::move_stack(g.global(), 2, items::kPouch, items::kStock));
    // The way back does not remember slot 7; slot 1 is now the first empty one.
    EXPECT_EQ(g.stack_in("Inventory", 1), st(kStew, 4, 2, 55));
    EXPECT_TRUE(console().saw("Added to Item Stock!"));
}

// A failed move returns false and leaves both collections as they were, so a caller can refuse
// without undoing anything.
TEST(MoveStack, NoRoomChangesNothing) {
    ItemsGame g;
    g.fill("Pouch", kPebble);
    g.put_stack("Inventory", 1, st(kApple, 2, 1));
    EXPECT_FALSE(items::move_stack(g.global(), 1, items::kStock, items::kPouch));
    EXPECT_EQ(g.stack_in("Inventory", 1), st(kApple, 2, 1));
    EXPECT_EQ(g.stack_in("Pouch", 10), st(kPebble, 1, 1));

    // Filling the stock also overwrites the apples in its slot 1; left there, they would be a
    // stack for the pouch apples to join.
    g.fill("Inventory", kPebble);
    g.put_stack("Pouch", 1, st(kApple, 2, 1));
    EXPECT_FALSE(items::move_stack(g.global(), 1, items::kPouch, items::kStock));
    EXPECT_EQ(g.stack_in("Pouch", 1), st(kApple, 2, 1));
    // An empty slot or an unknown item moves nowhere.
    g.put_stack("Pouch", 5, Global::empty_stack());
    EXPECT_FALSE(items::move_stack(g.global(), 5, items::kPouch, items::kStock));
    g.put_stack("Pouch", 6, st(999, 1, 1));
    EXPECT_FALSE(items::move_stack(g.global(), 6, items::kPouch, items::kStock));
    // The unknown item is kept in its slot, not dropped.
    EXPECT_EQ(g.stack_in("Pouch", 6), st(999, 1, 1));
}

// ---- Holding ----

TEST(GiveOne, TheUnitInHandGoesTheRestStaysWhole) {
    // The unit given is the partly used one, with its 2 uses; the two bells left behind are whole
    // again at 5.
    ItemsGame g;
    g.put_stack("Inventory", 5, st(kBell, 3, 2));
    Value held = Global::empty_stack();
    held.at_mut(3) = 77;  // the holder's own quality stays
    // The new held stack comes back as the result, while the source slot in the record is already
    // reduced by the call. A caller that ignored the result would lose a unit.
    auto got = items::give_one(g.global(), held, 5, items::kStock);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, (List{Value(kBell), Value(1), Value(2), Value(77), Value(-1)}));
    EXPECT_EQ(g.stack_in("Inventory", 5), st(kBell, 2, 5));

    // Giving the last unit leaves the empty stack in the slot, not an apple stack of count 0.
    g.put_stack("Pouch", 1, st(kApple, 1, 1));
    got = items::give_one(g.global(), Global::empty_stack(), 1, items::kPouch);
    ASSERT_TRUE(got);
    EXPECT_EQ(g.stack_in("Pouch", 1), Global::empty_stack());
}

// Two reasons give no result: a holder that already has an apple, and a pouch slot 2 with nothing
// in it. The bells in slot 1 stay complete in both cases.
TEST(GiveOne, AHolderThatHoldsSomethingTakesNothing) {
    ItemsGame g;
    g.put_stack("Pouch", 1, st(kBell, 3, 2));
    EXPECT_FALSE(items::give_one(g.global(), st(kApple, 1, 1), 1, items::kPouch));
    EXPECT_FALSE(items::give_one(g.global(), Global::empty_stack(), 2, items::kPouch));
    EXPECT_EQ(g.stack_in("Pouch", 1), st(kBell, 3, 2));
}

// ---- Using a stock item ----

TEST(UseFromStock, WhatEachItemDoesAndWhatItSpends) {
    struct Case {
        const char* name;
        Value stack;
        int64_t status;
        bool actionable, available, obedient, disciplinable;
        items::StockUse what;
        Value after;
    };
    using U = items::StockUse;
    const Value empty = Global::empty_stack();
    // Among these cases only Feed spends a use; Cure and Refused report the item but leave the
    // stack alone. Food needs a creature that can act, is there and does not refuse, while a feast
    // passes both an inability to act and a refusal. When the unit in hand is used up and others
    // remain, the next whole one takes its place: two stews with 1 use left become one with 3.
    const Case cases[] = {
        {"the last use of the last food", st(kApple, 1, 1), 0, true, true, true, false, U::Feed, empty},
        {"a food of three uses", st(kStew, 2, 3), 0, true, true, true, false, U::Feed, st(kStew, 2, 2)},
        {"the last use of a unit", st(kStew, 2, 1), 0, true, true, true, false, U::Feed, st(kStew, 1, 3)},
        {"a drink", st(kJuice, 2, 1), 0, true, true, true, false, U::Feed, st(kJuice, 1, 1)},
        {"food for a creature that cannot act", st(kApple, 1, 1), 4, false, true, true, false, U::Nothing,
         st(kApple, 1, 1)},
        {"a creature away", st(kApple, 1, 1), 0, true, false, true, false, U::Nothing, st(kApple, 1, 1)},
        {"a refusal", st(kApple, 1, 1), 0, true, true, true, true, U::Refused, st(kApple, 1, 1)},
        {"a cure for an illness", st(kSalve, 1, 1), 1, true, true, true, false, U::Cure, st(kSalve, 1, 1)},
        {"a cure for an injury", st(kSalve, 1, 1), 3, true, true, true, false, U::Cure, st(kSalve, 1, 1)},
        {"a cure for a well creature", st(kSalve, 1, 1), 0, true, true, true, false, U::Nothing, st(kSalve, 1, 1)},
        {"a cure for a creature that cannot act", st(kSalve, 1, 1), 4, false, true, true, false, U::Nothing,
         st(kSalve, 1, 1)},
        {"a feast for one that would refuse", st(kBanquet, 1, 2), 4, false, true, true, true, U::Feed,
         st(kBanquet, 1, 1)},
        {"another tool", st(kBell, 1, 5), 0, true, true, true, false, U::Nothing, st(kBell, 1, 5)},
        {"a material", st(kPebble, 1, 1), 0, true, true, true, false, U::Nothing, st(kPebble, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemsGame g;
        // All rows ask for an obedient creature, so no random draw takes part and the flags set
        // below decide the result.
        Ref cr = g.put_creature(1, test::care::kOmni, c.obedient);
        cr["Core"]["Status"].set(Value(c.status));
        cr["Core"]["isActionable"].set(Value(c.actionable));
        cr["Core"]["isAvailable"].set(Value(c.available));
        cr["Core"]["isDisciplinable"].set(Value(c.disciplinable));
        g.put_stack("Inventory", 8, c.stack);
        const items::UseResult r = items::use_from_stock(g.global(), 8);
        EXPECT_EQ(r.what, c.what);
        // The item id is checked only when something happens; for Nothing its value is left open.
        if (c.what != U::Nothing) {
            EXPECT_EQ(r.item, c.stack.at(0).i());
        }
        EXPECT_EQ(g.stack_in("Inventory", 8), c.after);
    }
}

TEST(UseFromStock, NoActiveCreatureDoesNothing) {
    ItemsGame g;
    g.put_stack("Inventory", 1, st(kApple, 1, 1));
    EXPECT_EQ(items::use_from_stock(g.global(), 1).what, items::StockUse::Nothing);
    EXPECT_EQ(g.stack_in("Inventory", 1), st(kApple, 1, 1));
}

// The same creature is asked twice, with the draw on either side of its rate.
TEST(UseFromStock, TheObedienceRollOfTheCareMenu) {
    ItemsGame g;
    Ref cr = g.put_creature(1, test::care::kOmni, false);
    cr["Decay"]["Duty"].set(Value(120));  // compliance 3: rate 30
    g.put_stack("Inventory", 1, st(kApple, 2, 1));
    // The draw is compared with the rate of 30: 31 is above it and refuses, while 30 below still
    // complies, so the limit itself counts as obeying.
    rng().push(31);
    EXPECT_EQ(items::use_from_stock(g.global(), 1).what, items::StockUse::Refused);
    EXPECT_TRUE(cr["Core"]["isDisciplinable"].b());
    EXPECT_TRUE(console().saw("Chance of complying:"));
    // The refusal has set this flag, and a creature with it set refuses again even when obedient.
    // It has to be cleared for the second draw to decide.
    cr["Core"]["isDisciplinable"].set(Value(false));
    rng().push(30);
    EXPECT_EQ(items::use_from_stock(g.global(), 1).what, items::StockUse::Feed);
    // One use is gone after two attempts, so the refused one cost nothing.
    EXPECT_EQ(g.stack_in("Inventory", 1), st(kApple, 1, 1));
}

// ---- Outings and the shop ----

TEST(OutingUse, SalveTonicFoodAndDrinkOnly) {
    ItemsGame g;
    for (int64_t item : {kSalve, kTonic, kApple, kJuice, kStew}) EXPECT_TRUE(items::outing_usable(g.global(), item));
    // The casts give the list a single element type, which the enumerators mixed with plain
    // numbers would not have. Ids without a row in the items table, 999 and -1, count as not
    // usable.
    for (int64_t item : {int64_t(kBell), int64_t(kBanquet), int64_t(kPebble), int64_t(999), int64_t(-1)})
        EXPECT_FALSE(items::outing_usable(g.global(), item));
}

// The mark depends on the unit in hand. Five bells at 5 uses are whole; at 2 uses the first is
// partly used but others remain to sell; a single bell at 2 uses gets no mark, like an empty slot.
// One use is already whole for an apple.
TEST(SaleMark, WholeOrPartlyUsedFirstUnit) {
    ItemsGame g;
    struct Case {
        Value stack;
        const char* mark;
    };
    const Case cases[] = {
        {st(kBell, 5, 5), "item_ok"},  {st(kBell, 5, 2), "item_used"}, {st(kBell, 1, 2), ""},
        {st(kApple, 1, 1), "item_ok"}, {Global::empty_stack(), ""},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same slot, so one game serves them all; the stack is printed on
        // failure because the cases have no names.
        g.put_stack("Inventory", 3, c.stack);
        EXPECT_EQ(items::sale_mark(g.global(), 3), c.mark) << serialize(c.stack);
    }
}

}  // namespace
}  // namespace nubra
