// The special store: its arrival and menu, the depot's prices and hand-over to
// the buy screen, the adoption tray, the confirmation and the naming that takes
// the money, and the upgrade counter's gate.
#include "game/store.hpp"
#include "game/shop.hpp"
#include "town/store_fixture.hpp"

namespace nubra {
namespace {

using namespace test::counters;

// The store chooses how to open by the Screen value it is entered with, the second argument here.
// Coming from travel_special it shows the room first, and Screen keeps the caller's name until the
// menu takes over.
TEST(SpecialStore, ArrivesWithTheCutawayAndActsOnlyOnceTheMenuIsShown) {
    StoreGame g;
    g.enter("scene_special_store", "travel_special");
    EXPECT_EQ(g.beeps(), Beeps{"find.wav"});
    EXPECT_TRUE(g.node("Cutaway")->visible);
    g.press(Action::Accept);  // ignored while the room shows
    // The two steps bracket a cutaway of about two seconds. At 1.9 s the early Accept has opened
    // nothing; at 2.1 s the menu is up, and the next Accept takes its first entry, the depot.
    g.advance(1.9);
    EXPECT_EQ(g.stem(), "scene_special_store");
    EXPECT_EQ(g.global().Screen, "travel_special");
    g.advance(0.2);
    EXPECT_FALSE(g.node("Cutaway")->visible);
    EXPECT_EQ(g.global().Screen, "special_store");
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_store_shop");
    // Cancel leaves at once, even while the room shows.
    g.enter("scene_special_store", "travel_special");
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_travel_special_Free");
}

TEST(SpecialStore, BackFromItsCountersItOpensAtOnceWithTheCancelBeep) {
    for (const char* from : {"store_shop", "store_adopt", "store_upgrade"}) {
        SCOPED_TRACE(from);
        // A fresh game for each caller, because the beeps are compared as a whole list and must
        // hold this arrival's sound alone.
        StoreGame g;
        g.enter("scene_special_store", from);
        EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
        EXPECT_EQ(g.global().Screen, "special_store");
        // The cutaway is not built at all on this road, rather than built and hidden, so the Down
        // and Accept below work with no time advanced.
        EXPECT_EQ(g.node("Cutaway"), nullptr);
        g.press(Action::Down);
        g.press(Action::Accept);
        EXPECT_EQ(g.stem(), "scene_store_adopt");
    }
}

TEST(SpecialStore, TheUpgradeCounterServesAnAvailableDollOnly) {
    struct Case {
        const char* what;
        int64_t species;  // -1: no creature
        bool available;
        bool opens;
    };
    for (Case c : {Case{"a doll", kDoll, true, true}, Case{"an unavailable doll", kDoll, false, false},
                   Case{"another species", kPup, true, false}, Case{"nobody", -1, true, false},
                   Case{"the first doll", 147, true, true}, Case{"past the dolls", kDollOff, true, false}}) {
        SCOPED_TRACE(c.what);
        StoreGame g;
        if (c.species >= 0) g.put(1, c.species)["Core"]["isAvailable"].set(Value(c.available));
        g.enter("scene_special_store", "store_shop");
        g.presses({Action::Down, Action::Down});
        // Coming back from a counter already plays cancel.wav, which is also the sound of a
        // refusal. The list is emptied so that what is compared below comes from the Accept alone.
        g.clear_beeps();
        g.press(Action::Accept);
        EXPECT_EQ(g.stem(), c.opens ? "scene_upgrade_evolve" : "scene_special_store");
        EXPECT_EQ(g.beeps(), c.opens ? Beeps{"select.wav"} : Beeps{"cancel.wav"});
    }
}

TEST(DepotShop, ShowsHalfAsDearAgainRoundedAndHandsTheItemToTheBuyScreen) {
    StoreGame g;
    // The price is Value times 1.5 with halves going up. Bolt (10.5 to 11) and Pin (4.5 to 5) tell
    // this from rounding halves to the even number, which would give 10 and 4; Rope's 7.5 becomes
    // 8 either way.
    EXPECT_EQ(store::depot_price(g.global(), kBolt), 11);  // 10.5
    EXPECT_EQ(store::depot_price(g.global(), kRope), 8);   // 7.5
    EXPECT_EQ(store::depot_price(g.global(), kPin), 5);    // 4.5
    g.enter("scene_store_shop", "special_store");
    EXPECT_EQ(g.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(g.global().Screen, "store_shop");
    EXPECT_EQ(g.label("name"), "Bolt");
    EXPECT_EQ(g.label("price"), "11");
    g.press(Action::Up);  // ten on, stopping at the last
    EXPECT_EQ(g.label("name"), "Pin");
    g.press(Action::Left);
    EXPECT_EQ(g.label("name"), "Rope");
    EXPECT_EQ(g.label("price"), "8");
    EXPECT_TRUE(g.node("uses")->visible);
    EXPECT_EQ(g.label("uses"), "3");
    // The rope is put in slot 4 while the shop is already open, so the slot handed over shows that
    // the stock is looked up when Accept is pressed, not on arrival.
    g.N()["Inventory"][4].set(Value(List{kRope, 2, 3, 100, -1}));
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_shop_buy");
    // Screen goes on naming the depot while the buy screen is up. Selected carries the stock slot,
    // the item id and the outcome of the slot search, in that order.
    EXPECT_EQ(g.global().Screen, "store_shop");
    EXPECT_EQ(g.global().Selected[0], Value(4));
    EXPECT_EQ(g.global().Selected[1], Value(int64_t(kRope)));
    EXPECT_EQ(g.global().Selected[2], Value("item_exists"));
    // Back from the buy screen on the same item: cancelled, or bought.
    g.enter("scene_store_shop", "shop_buy");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.label("name"), "Rope");
    // A finished purchase comes back as "shop" and a cancelled one as "shop_buy". The sound
    // depends on that difference, while the cursor stays on Rope in both cases.
    g.enter("scene_store_shop", "shop");
    EXPECT_EQ(g.beeps(), Beeps{"pickup.wav"});
    EXPECT_EQ(g.label("name"), "Rope");
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_special_store");
}

TEST(DepotShop, TwoOfValueSevenCostTwentyOneAndAHalfIsKept) {
    StoreGame g;
    // Exactly 2 x 10.5. Were the buy screen to multiply the rounded price on the depot's label,
    // two would cost 22 and this money would not be enough.
    g.money().set(Value(21));
    g.enter("scene_store_shop", "special_store");
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_shop_buy");
    // The count starts at 0, so two presses ask for two bolts, as the stock entry below confirms.
    g.presses({Action::Right, Action::Right});
    EXPECT_EQ(g.label("cost"), "Cost:21");
    g.clear_beeps();
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_store_shop");
    EXPECT_EQ(g.beeps(), Beeps{"pickup.wav"});
    EXPECT_EQ(g.money().get(), Value(0));
    EXPECT_EQ(g.N()["Inventory"][1].get(), Value(List{kBolt, 2, 1, 100, -1}));
    // Three of Value 5 cost 22.5, and the half is kept.
    g.money().set(Value(100));
    // The depot has reopened on Bolt, so one step right reaches Rope: 3 x 7.5 = 22.5, and 100 -
    // 22.5 leaves 77.5. From here the money is a real number and is read with r().
    g.press(Action::Right);
    g.press(Action::Accept);
    g.presses({Action::Right, Action::Right, Action::Right});
    EXPECT_EQ(g.label("cost"), "Cost:22.5");
    g.press(Action::Accept);
    EXPECT_EQ(g.money().r(), 77.5);
    EXPECT_EQ(shop::money_text(g.money().get()), "77.5");
    // Paying never takes more than is held, half or not.
    EXPECT_FALSE(store::pay(g.global(), 78));
    EXPECT_TRUE(store::pay(g.global(), 77.5));
    EXPECT_EQ(g.money().r(), 0);
}

TEST(TrayOffers, ShowsEachOfferWithItsPriceAndHandsItOver) {
    StoreGame g;
    // The tray keeps its offers as parallel lists, one index per offer. Index 1 is a Fawnling of
    // gender 1 and form 2.
    g.N()["Tray"]["Adopt"]["Species"].set(Value(List{kPup, kFawn, kKit, kKit, kOdd}));
    g.N()["Tray"]["Adopt"]["Gender"].set(Value(List{0, 1, 0, 0, 1}));
    g.N()["Tray"]["Adopt"]["Form"].set(Value(List{1, 2, 1, 1, 1}));
    g.enter("scene_store_adopt", "special_store");
    EXPECT_EQ(g.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(g.global().Screen, "store_adopt");
    EXPECT_EQ(g.label("name"), "Pup");
    EXPECT_EQ(g.label("price"), "1000");
    // The arrows follow the cursor: frame 3 on the first offer, 0 between the ends, 1 on the last.
    EXPECT_EQ(g.node<engine::Sprite>("arrows")->frame, 3);
    g.press(Action::Right);
    EXPECT_EQ(g.label("name"), "Fawnling");
    EXPECT_EQ(g.label("price"), "2500");
    EXPECT_EQ(g.node<engine::Sprite>("creature")->texture, "res/species/5_2.png");
    EXPECT_EQ(g.node<engine::Sprite>("creature")->frame, 16);
    EXPECT_EQ(g.node<engine::Sprite>("gender")->frame, 1);
    EXPECT_EQ(g.node<engine::Sprite>("arrows")->frame, 0);
    EXPECT_TRUE(g.node("arrows_anim")->visible);
    // Down steps forward just as Right does: from offer 1, three presses reach offer 4, the last.
    // One more only beeps and does not wrap, so three Ups lead back to offer 1.
    g.presses({Action::Down, Action::Down, Action::Down});
    EXPECT_EQ(g.node<engine::Sprite>("arrows")->frame, 1);
    g.clear_beeps();
    g.press(Action::Down);
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    g.presses({Action::Up, Action::Up, Action::Up});
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_adopt_menu");
    // The confirmation receives the offer's index, counted from 0, and its price.
    EXPECT_EQ(g.global().Selected[0], Value(1));
    EXPECT_EQ(g.global().Selected[1], Value(2500));
}

// Each test starts on the confirmation for offer 1, the Fawnling at 2500, with one creature in
// slot 1 and the starting money of 5000. If the assertion in SetUp fails, the test body does not
// run.
struct Adoption : ::testing::Test {
    StoreGame g;
    void SetUp() override {
        g.put(1);
        g.N()["Tray"]["Adopt"]["Species"].set(Value(List{kPup, kFawn, kKit, kKit, kOdd}));
        g.enter("scene_store_adopt", "special_store");
        g.press(Action::Right);
        g.press(Action::Accept);
        ASSERT_EQ(g.stem(), "scene_adopt_menu");
    }
};

TEST_F(Adoption, ExactlyThePriceOpensTheNamingWhichTakesIt) {
    g.money().set(Value(2500));
    g.clear_beeps();
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_nickname_game");
    EXPECT_EQ(g.money().i(), 2500);  // not yet: the name comes first
    g.type("Fen");
    g.press(Action::KeyboardAccept);
    EXPECT_EQ(g.stem(), "scene_home");
    EXPECT_EQ(g.money().i(), 0);
    // The newcomer takes slot 2, the first free one after the creature put in slot 1, and becomes
    // the active creature.
    EXPECT_EQ(g.active(), 2);
    EXPECT_EQ(g.core(2)["Species"].i(), kFawn);
    EXPECT_EQ(g.core(2)["Nickname"].s(), "Fen");
    // The offer stays on the tray.
    EXPECT_EQ(g.N()["Tray"]["Adopt"]["Species"].get().at(1).i(), kFawn);
}

// A price forged below nothing pays the money out to its end, not past it.
TEST_F(Adoption, AForgedPriceStopsTheMoneyAtItsEnd) {
    // Taking away INT64_MIN + 1 means adding INT64_MAX, which passes the end from any balance
    // above zero. The + 1 matters, since INT64_MIN itself has no positive counterpart in 64 bits.
    g.money().set(Value(INT64_MAX - 10));
    g.global().Selected[1] = Value(INT64_MIN + 1);
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_nickname_game");
    console().clear();
    g.type("Fen");
    g.press(Action::KeyboardAccept);
    EXPECT_EQ(g.stem(), "scene_home");
    EXPECT_EQ(g.money().get(), Value(INT64_MAX));
    EXPECT_TRUE(
        console().saw("Adoption: money stops at 9223372036854775807: moved by 9223372036854775807 from "
                      "9223372036854775797 it would pass the end of what it can hold"))
        << testing::PrintToString(console().err_lines());
}

// With the test of the exact price, this pins the limit: 2500 is enough and 2499 is not. A refusal
// leaves the player on the confirmation.
TEST_F(Adoption, OneShortIsRefused) {
    g.money().set(Value(2499));
    g.clear_beeps();
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_adopt_menu");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
}

TEST_F(Adoption, AFullPartyIsRefusedBeforeAnyMoneyIsTaken) {
    // The other slots are filled without being made active, so slot 1 stays the active one. The
    // confirmation still lets a full party through to the naming; the refusal comes when the name
    // is accepted, and the naming screen stays open.
    for (int64_t s = 2; s <= kPartySlots; ++s) g.put(s, kPup, false);
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_nickname_game");
    g.type("Fen");
    g.clear_beeps();
    g.press(Action::KeyboardAccept);
    EXPECT_EQ(g.stem(), "scene_nickname_game");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.money().i(), 5000);
}

TEST_F(Adoption, BackOnTheTrayAtTheOfferTheConfirmationsCursorNumbers) {
    // Back on choice 1 of the confirmation: the second offer, whichever was chosen.
    g.press(Action::Down);
    g.clear_beeps();
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_store_adopt");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.label("name"), "Fawnling");
    // From offer 1 two steps lead to offer 3, whose confirmation opens on choice 0. Cancelling
    // there lands on offer 0, not 3, because the tray takes its position from the confirmation's
    // cursor.
    g.presses({Action::Right, Action::Right, Action::Accept});
    g.press(Action::Cancel);
    EXPECT_EQ(g.label("name"), "Pup");  // the confirmation's cursor was on 0
    // The naming screen's cancel: offer 0 as well.
    g.presses({Action::Right, Action::Accept, Action::Accept});
    ASSERT_EQ(g.stem(), "scene_nickname_game");
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_store_adopt");
    EXPECT_EQ(g.label("name"), "Pup");
}

}  // namespace
}  // namespace nubra
