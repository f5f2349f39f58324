// The village shop: money as the player reads it, the amount selectors, where a
// purchase goes and its limit, the buy screen for each of its callers, selling
// back and refilling the care supplies.
#include "game/shop.hpp"

#include "town/town_fixture.hpp"

namespace nubra::test::town {
namespace {

// Each test starts from a fresh fixture with 5000 in cash, which is where the later sums such as
// 5000 - 40 come from. The two helpers jump straight to a screen by filling the selection cells
// and the caller's name, so a test can hand a screen a state that the menus before it would not.
class Shop : public ::testing::Test, public TownGame {
protected:
    // Opens the buy screen for `item` into `slot` as the caller named `from` does.
    void open_buy(int64_t slot, int64_t item, bool exists, std::string_view from = label::kShopItem) {
        // The three cells carry the choice from one screen to the next: slot, item, and whether
        // the slot already holds that item. They are filled before enter so that the screen finds
        // them in place. Nothing here compares `exists` with the real stock, so a test has to keep
        // the two in agreement itself.
        global().Selected[0] = Value(slot);
        global().Selected[1] = Value(item);
        global().Selected[2] = Value(exists ? shop::kItemExists : shop::kItemOk);
        enter(stem::kShopBuy, from);
    }
    // The item is taken from the slot, so the stack has to be set before this call. `used` is the
    // caller's word that the top piece is partly used up; it is not worked out from the stack.
    void open_sell(int64_t slot, bool used) {
        global().Selected[0] = Value(slot);
        global().Selected[1] = Value(stock(slot)[0].i());
        global().Selected[2] = Value(used ? shop::kItemUsed : shop::kItemOk);
        enter(stem::kShopSell, label::kHomeShop);
    }
};

// A whole amount reads the same whether it is held as an integer or a double, and a fraction
// appears just where there is one. The 1e20 case lies beyond the 64-bit integer range, so a plain
// conversion to an integer could not print it.
TEST_F(Shop, MoneyKeepsItsHalves) {
    EXPECT_EQ(shop::money_text(Value(15)), "15");
    EXPECT_EQ(shop::money_text(Value(15.0)), "15");
    EXPECT_EQ(shop::money_text(Value(22.5)), "22.5");
    EXPECT_EQ(shop::money_text(Value(7.5)), "7.5");
    EXPECT_EQ(shop::money_text(Value(0.0)), "0");
    EXPECT_EQ(shop::money_text(Value(-3.5)), "-3.5");
    EXPECT_EQ(shop::money_text(Value(1e20)), "100000000000000000000");  // past the whole numbers
}

// A step that overshoots is cut to the bound, so 0 by 10 with a limit of 4 gives 4, and 5 by -10
// gives 0. A step that cannot move the amount gives no value, which lets a caller tell a refusal
// from a move.
TEST_F(Shop, AmountsStepByOneAndTenWithinTheirBounds) {
    struct Step {
        int64_t amount, limit, by;
        std::optional<int64_t> to;
    };
    // The limit of 0 is the case of a full stack: the amount is at both bounds at once, so even a
    // step of one is refused.
    for (const Step& s : {Step{0, 4, 10, 4}, Step{4, 4, 1, std::nullopt}, Step{4, 4, 10, std::nullopt},
                          Step{0, 99, -1, std::nullopt}, Step{0, 99, -10, std::nullopt}, Step{5, 99, -10, 0},
                          Step{90, 99, 10, 99}, Step{0, 0, 1, std::nullopt}, Step{3, 999, 1, 4}}) {
        SCOPED_TRACE(testing::Message() << s.amount << " by " << s.by << " to " << s.limit);
        EXPECT_EQ(shop::step_amount(s.amount, s.limit, s.by), s.to);
    }
}

// Slots count from 1 to 50. Filling 49 of them with another item and putting the wanted one in the
// last shows that the search runs to the end before it gives up.
TEST_F(Shop, APurchaseGoesToTheStackThatHoldsTheItemElseTheFirstEmptySlot) {
    for (int64_t s = 1; s <= 49; ++s) stock(s).set(List{2, 1, 1, 100, -1});
    stock(50).set(List{5, 3, 1, 100, -1});  // the item sits only in the last slot
    ASSERT_TRUE(shop::destination(global(), 5));
    EXPECT_EQ(shop::destination(global(), 5)->slot, 50);
    EXPECT_TRUE(shop::destination(global(), 5)->exists);
    EXPECT_FALSE(shop::destination(global(), 7));  // full, and not there
    // Slot 20 is now the one gap, so item 7, which no stack holds, has to land there and be
    // reported as not yet existing.
    stock(20).set(Global::empty_stack());
    EXPECT_EQ(shop::destination(global(), 7)->slot, 20);
    EXPECT_FALSE(shop::destination(global(), 7)->exists);
}

TEST_F(Shop, TheGoodsListStepsByOneAndTenAndBuysWhereTheItemGoes) {
    enter(stem::kShopItem, label::kHomeShop);
    EXPECT_EQ(beeps(), Beeps({"accept.wav"}));
    EXPECT_EQ(global().Screen, label::kShopItem);
    EXPECT_EQ(label("name"), "Apple");
    EXPECT_EQ(label("price"), "10");
    // The uses line is hidden for an item with a single use and appears for Tonic, which has
    // three.
    EXPECT_FALSE(node("uses")->visible);
    // The arrows' frame follows the cursor: 3 at the first item, 1 at the last.
    EXPECT_EQ(node<engine::Sprite>("arrows")->frame, 3);
    clear_beeps();
    presses({Action::Left, Action::Down});  // at the first: both refuse
    EXPECT_EQ(beeps(), Beeps({"cancel.wav", "cancel.wav"}));
    press(Action::Right);
    EXPECT_EQ(label("name"), "Tonic");
    EXPECT_TRUE(node("uses")->visible);
    EXPECT_EQ(label("uses"), "3");
    press(Action::Up);  // ten on
    EXPECT_EQ(label("name"), "Ware11");
    EXPECT_EQ(node<engine::Sprite>("arrows")->frame, 1);
    clear_beeps();
    presses({Action::Right, Action::Up});  // at the last: both refuse
    EXPECT_EQ(beeps(), Beeps({"cancel.wav", "cancel.wav"}));
    press(Action::Down);  // ten back
    EXPECT_EQ(global().Select, 1);
    press(Action::Down);  // stops at the first
    EXPECT_EQ(global().Select, 0);
    presses({Action::Right, Action::Right, Action::Right});

    // Slot 9 already holds the Gem, item 3, while lower slots are empty. The purchase has to join
    // that stack rather than open a new one in the first gap.
    stock(9).set(List{3, 4, 1, 100, -1});
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kShopBuy);
    EXPECT_EQ(global().Selected[0], Value(9));
    EXPECT_EQ(global().Selected[1], Value(3));
    EXPECT_EQ(global().Selected[2], Value("item_exists"));

    // Back by cancel the cursor is where it was.
    clear_beeps();
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kShopItem);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    EXPECT_EQ(label("name"), "Gem");
    // Coming back also resets the flag from item_exists, so the result for the Gem does not linger
    // for the next choice.
    EXPECT_EQ(global().Selected[2], Value("item_ok"));
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kHomeShop);
    EXPECT_EQ(beeps().back(), "cancel.wav");
}

// The cursor opens on item 0 while all fifty slots hold item 2, so there is neither a stack to
// join nor a gap. The refusal comes on the goods list, before the buy screen opens.
TEST_F(Shop, AFullStockWithoutTheItemRefusesIt) {
    for (int64_t s = 1; s <= 50; ++s) stock(s).set(List{2, 1, 1, 100, -1});
    enter(stem::kShopItem, label::kHomeShop);
    clear_beeps();
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kShopItem);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
}

// The room left is 99 - 95 = 4, so a step of ten is cut to 4, and at 10 apiece the cost is 40.
TEST_F(Shop, AStackOf95TakesFourMore) {
    stock(2).set(List{0, 95, 1, 100, -1});
    open_buy(2, 0, true);
    press(Action::Up);
    EXPECT_EQ(field("amount"), "4");
    EXPECT_EQ(label("cost"), "Cost:40");
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kShopItem);
    EXPECT_EQ(stock(2).get(), Value(List{0, 99, 1, 100, -1}));
    EXPECT_EQ(money().i(), 5000 - 40);
    EXPECT_EQ(beeps().back(), "pickup.wav");  // back on the goods list: a purchase was made
}

TEST_F(Shop, AStackOf99OrMoreTakesNone) {
    // For 150 the plain difference 99 - 150 is negative. It has to count as no room, and the
    // oversized stack must stay at 150 instead of being cut to 99.
    for (int64_t count : {int64_t{99}, int64_t{150}}) {
        SCOPED_TRACE(count);
        stock(2).set(List{0, count, 1, 100, -1});
        open_buy(2, 0, true);
        clear_beeps();
        presses({Action::Right, Action::Up, Action::Accept});
        EXPECT_EQ(beeps(), Beeps({"cancel.wav", "cancel.wav", "cancel.wav"}));
        EXPECT_EQ(stem(), stem::kShopBuy);
        EXPECT_EQ(stock(2)[1].i(), count);
        EXPECT_EQ(money().i(), 5000);
    }
}

TEST_F(Shop, MoneyEqualToTheCostIsSpentToZero) {
    money().set(Value(30));
    open_buy(4, 2, false);  // Rope at 30
    clear_beeps();
    press(Action::Accept);  // nothing chosen: refused
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    // The selector is bound by the room in the stack and not by the cash, so two ropes at 60 can
    // be chosen with 30 in hand. The refusal comes at accept and leaves the amount standing, which
    // is why one step left is enough to reach 30.
    presses({Action::Right, Action::Right});
    clear_beeps();
    press(Action::Accept);  // 60 of 30: refused
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    EXPECT_EQ(money().i(), 30);
    press(Action::Left);
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kShopItem);
    EXPECT_EQ(money().get(), Value(0));
    EXPECT_EQ(stock(4).get(), Value(List{2, 1, 1, 100, -1}));
}

// Three buns cost 3 * 5 * 1.5 = 22.5, leaving 7.5, which then pays for exactly one more. Halves
// are exact in a double, so these values can be compared for equality.
TEST_F(Shop, TheDepotsHalfIsChargedAndShownExactly) {
    money().set(Value(30));
    open_buy(1, 4, false, label::kStoreShop);  // Bun at 5, times 1.5
    EXPECT_EQ(label("cash"), "Cash:30");
    presses({Action::Right, Action::Right, Action::Right});
    EXPECT_EQ(label("cost"), "Cost:22.5");
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kStoreShop);
    EXPECT_EQ(global().Screen, label::kShop);
    EXPECT_EQ(money().get(), Value(7.5));
    EXPECT_EQ(stock(1).get(), Value(List{4, 3, 1, 100, -1}));

    // The helper names slot 2 directly, so the bun opens a second stack although slot 1 holds one;
    // the search for a destination is not part of this path.
    open_buy(2, 4, false, label::kStoreShop);
    EXPECT_EQ(label("cash"), "Cash:7.5");
    press(Action::Right);
    EXPECT_EQ(label("cost"), "Cost:7.5");
    press(Action::Accept);
    EXPECT_EQ(money().get(), Value(0.0));
}

TEST_F(Shop, EachCallerOfTheBuyScreenHasItsFactorAndItsWaysBack) {
    struct Road {
        std::string_view caller;
        const char* cost_of_two;  // item 5 at 5
        std::string_view bought_name, bought_to, back_name, back_to;
    };
    // The factor shows in the price of two: 2 * 5 = 10 for the goods list and the eatery, times
    // 1.5 = 15 for the store. The eatery is the one caller whose two ways back lead to different
    // screens: buying goes on to the eatery itself, cancelling returns to its menu.
    const Road roads[] = {
        {label::kShopItem, "Cost:10", label::kShop, stem::kShopItem, label::kShopBuy, stem::kShopItem},
        {label::kStoreShop, "Cost:15", label::kShop, stem::kStoreShop, label::kShopBuy, stem::kStoreShop},
        {label::kEateryMenu, "Cost:10", label::kEateryFeed, stem::kHomeEatery, label::kEateryBuy, stem::kEateryMenu},
    };
    int64_t slot = 1;
    for (const Road& r : roads) {
        SCOPED_TRACE(r.caller);
        open_buy(slot, 5, false, r.caller);
        EXPECT_EQ(beeps(), Beeps({"accept.wav"}));
        // The caller's name has to survive entry, since both the factor and the way back depend on
        // it.
        EXPECT_EQ(global().Screen, r.caller);  // kept
        presses({Action::Right, Action::Right});
        EXPECT_EQ(label("cost"), r.cost_of_two);
        press(Action::Cancel);
        EXPECT_EQ(stem(), r.back_to);
        // The goods list writes its own name again, greeting the way back by its beep.
        if (r.back_to == stem::kShopItem)
            EXPECT_EQ(beeps().back(), "cancel.wav");
        else
            EXPECT_EQ(global().Screen, r.back_name);
        EXPECT_EQ(stock(slot)[0].i(), -1);
        open_buy(slot, 5, false, r.caller);
        press(Action::Right);
        press(Action::Accept);
        EXPECT_EQ(stem(), r.bought_to);
        if (r.bought_to == stem::kShopItem)
            EXPECT_EQ(beeps().back(), "pickup.wav");
        else
            EXPECT_EQ(global().Screen, r.bought_name);
        EXPECT_EQ(stock(slot).get(), Value(List{5, 1, 1, 100, -1}));
        // The purchase has filled this slot, so the next caller needs an empty one.
        ++slot;
    }
}

TEST_F(Shop, TheBuyScreenLeavesTheCursorToTheGoodsList) {
    enter(stem::kShopItem, label::kHomeShop);
    presses({Action::Right, Action::Right});
    press(Action::Accept);
    // The amount selector keeps its own count. Were it to step Select, the press of Right below
    // would bring the goods list back on the Gem instead of the Rope.
    EXPECT_EQ(global().Select, 2);
    press(Action::Right);
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kShopItem);
    EXPECT_EQ(label("name"), "Rope");
}

TEST_F(Shop, ASlotChangedUnderThePurchaseIsNotOverwritten) {
    open_buy(3, 0, false);
    // The screen was opened on an empty slot, so accept has to look at the slot again. On a
    // mismatch it refuses, charges nothing and counts one error.
    stock(3).set(List{2, 1, 1, 100, -1});  // something else arrived there
    press(Action::Right);
    clear_beeps();
    press(Action::Accept);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    EXPECT_EQ(stock(3).get(), Value(List{2, 1, 1, 100, -1}));
    EXPECT_EQ(money().i(), 5000);
    EXPECT_EQ(errors(), 1u);
}

// The used piece on top cannot be sold, so 3 - 1 = 2 are on offer, for 2 * 8 = 16. What remains is
// that piece, with its own 2 and 90 untouched.
TEST_F(Shop, AStackOfThreeWithAUsedTopSellsAtMostTwo) {
    stock(6).set(List{1, 3, 2, 90, -1});  // Tonic: sells at 8
    open_sell(6, true);
    EXPECT_EQ(beeps(), Beeps({"accept.wav"}));
    EXPECT_EQ(label("own"), "Own:3");
    EXPECT_EQ(label("proceeds"), "Cash:0");
    press(Action::Up);
    EXPECT_EQ(field("amount"), "2");
    EXPECT_EQ(label("proceeds"), "Cash:16");
    clear_beeps();
    press(Action::Right);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kHomeShop);
    EXPECT_EQ(beeps().back(), "pickup.wav");
    EXPECT_EQ(global().Screen, label::kHomeShop);
    EXPECT_EQ(stock(6).get(), Value(List{1, 1, 2, 90, -1}));
    EXPECT_EQ(money().i(), 5016);
}

// Accepting zero counts as a finished sale here and leaves the screen with the pickup beep,
// whereas the buy screen refuses zero and stays open.
TEST_F(Shop, SellingTheWholeStackEmptiesItAndSellingNoneChangesNothing) {
    stock(6).set(List{0, 2, 1, 100, -1});
    open_sell(6, false);
    press(Action::Accept);  // none
    EXPECT_EQ(stem(), stem::kHomeShop);
    EXPECT_EQ(beeps().back(), "pickup.wav");
    EXPECT_EQ(stock(6).get(), Value(List{0, 2, 1, 100, -1}));
    EXPECT_EQ(money().i(), 5000);

    open_sell(6, false);
    press(Action::Up);
    press(Action::Accept);
    // Selling both at 4 each brings 8. The slot has to become the empty stack and not a stack with
    // count 0, because an empty slot is known by its item being -1.
    EXPECT_EQ(stock(6).get(), Global::empty_stack());
    EXPECT_EQ(money().i(), 5008);

    stock(7).set(List{0, 2, 1, 100, -1});
    open_sell(7, false);
    press(Action::Cancel);  // back to the stock, still selling
    EXPECT_EQ(stem(), stem::kInventory);
    EXPECT_EQ(global().Screen, label::kHomeShop);
}

// Three entries are reached from the top: goods, refill, sell. The sell entry refuses while the
// stock is empty, and one item in any slot opens it.
TEST_F(Shop, TheShopMenusRoads) {
    enter(stem::kHomeShop, label::kTravelHome);
    EXPECT_EQ(beeps(), Beeps({"accept.wav"}));
    EXPECT_EQ(global().Screen, label::kHomeShop);
    presses({Action::Down, Action::Down});
    clear_beeps();
    press(Action::Accept);  // nothing to sell
    EXPECT_EQ(stem(), stem::kHomeShop);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    stock(12).set(List{0, 1, 1, 100, -1});
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kInventory);
    EXPECT_EQ(global().Screen, label::kHomeShop);

    // The name left in Screen by the place the player comes from picks the greeting beep, so a
    // sale, a cancel and a first visit sound different.
    enter(stem::kHomeShop, label::kShopSell);
    EXPECT_EQ(beeps(), Beeps({"pickup.wav"}));
    enter(stem::kHomeShop, label::kRefillMenu);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kShopItem);
    enter(stem::kHomeShop, label::kHomeShop);  // from the stock's cancel: no beep
    EXPECT_EQ(beeps(), Beeps{});
    press(Action::Down);
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kRefillMenu);
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kHomeShop);
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kTravelHome);
}

// A unit costs 100, so ten cost 1000 and 999 is short by one. The refusal leaves the screen and
// its amount as they were, and the second accept goes through once the cash is there.
TEST_F(Shop, RefillingTenUnitsCostsAThousand) {
    money().set(Value(999));
    enter(stem::kRefillMenu, label::kHomeShop);
    EXPECT_EQ(beeps(), Beeps({"accept.wav"}));
    EXPECT_EQ(label("own"), "Own:1000");
    press(Action::Down);
    EXPECT_EQ(label("own"), "Own:10");
    press(Action::Down);
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kShopRefill);
    // The menu hands its cursor on through the selection cell; 2 is the third supply, shown as
    // Bandages and stored under Gauze.
    EXPECT_EQ(global().Selected[0], Value(2));
    EXPECT_EQ(global().Screen, label::kShopRefill);
    EXPECT_EQ(label("supply"), "Bandages");
    press(Action::Up);
    EXPECT_EQ(label("cost"), "Cost:1000");
    clear_beeps();
    press(Action::Accept);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    EXPECT_EQ(N()["Core"]["Currency"]["Gauze"].i(), 10);

    money().set(Value(1000));
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kRefillMenu);
    EXPECT_EQ(beeps().back(), "pickup.wav");
    EXPECT_EQ(money().get(), Value(0));
    EXPECT_EQ(N()["Core"]["Currency"]["Gauze"].i(), 20);
    EXPECT_EQ(global().Select, 0);  // the menu starts again on food

    enter(stem::kShopRefill, label::kRefillMenu);
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kRefillMenu);
    EXPECT_EQ(beeps().back(), "cancel.wav");
}

// Cell and cursor disagree on purpose. The two units have to go to Drug, named by cell 1, and
// leave Gauze, which the cursor points at, alone.
TEST_F(Shop, TheRefillScreenTakesItsSupplyFromTheSelectionCellNotTheCursor) {
    global().Selected[0] = Value(1);
    global().Select = 2;  // a cursor left over from elsewhere
    enter(stem::kShopRefill, label::kRefillMenu);
    presses({Action::Right, Action::Right});
    press(Action::Accept);
    EXPECT_EQ(N()["Core"]["Currency"]["Drug"].i(), 12);
    EXPECT_EQ(N()["Core"]["Currency"]["Gauze"].i(), 10);

    // A cell naming no supply buys nothing.
    global().Selected[0] = Value("Food");
    enter(stem::kShopRefill, label::kRefillMenu);
    // The bad cell is reported on entry, before any key is pressed. The screen still opens, and
    // the refusal at accept leaves just the earlier 200 spent.
    EXPECT_EQ(errors(), 1u);
    press(Action::Right);
    clear_beeps();
    press(Action::Accept);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    EXPECT_EQ(money().i(), 5000 - 200);
}

// The cash is raised so that it cannot be what stops the count. Ninety-nine steps of ten reach
// 990, and the hundredth is cut to 999, which costs 99900.
TEST_F(Shop, TheRefillLimitIs999) {
    money().set(Value(1000000));
    enter(stem::kShopRefill, label::kRefillMenu);
    for (int i = 0; i < 100; ++i) press(Action::Up);
    EXPECT_EQ(field("amount"), "999");
    EXPECT_EQ(label("cost"), "Cost:99900");
}

}  // namespace
}  // namespace nubra::test::town
