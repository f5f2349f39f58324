// The eatery: the dish list, the counter's two choices, the meal paid for as it
// is served, and taking a dish home through the buy screen.
#include "town/store_fixture.hpp"

namespace nubra {
namespace {

using namespace test::counters;

// At the counter with the dish at `index` of the list chosen.
void at_counter(StoreGame& g, int index) {
    g.enter("scene_home_eatery", "travel_home");
    for (int i = 0; i < index; ++i) g.press(Action::Right);
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_eatery_menu");
}

TEST(Eatery, TheDishListShowsOneDishAtATimeAndHandsItToTheCounter) {
    StoreGame g;
    g.put(1);
    g.enter("scene_home_eatery", "travel_home");
    EXPECT_EQ(g.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(g.global().Screen, "home_eatery");
    EXPECT_EQ(g.label("name"), "Stew");
    EXPECT_EQ(g.label("price"), "30");
    EXPECT_FALSE(g.node("uses_caption")->visible);
    EXPECT_EQ(g.node<engine::Sprite>("arrows")->frame, 3);  // on only
    g.clear_beeps();
    g.presses({Action::Up, Action::Down, Action::Down});
    EXPECT_EQ(g.beeps(), (Beeps{"cancel.wav", "select.wav", "cancel.wav"}));
    EXPECT_EQ(g.label("name"), "Soup");
    EXPECT_EQ(g.node<engine::Sprite>("arrows")->frame, 1);  // back only
    g.global().Selected[3] = Value(9);
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_eatery_menu");
    EXPECT_EQ(g.global().Selected[1], Value(int64_t(kSoup)));
    EXPECT_EQ(g.global().Selected[3], Value(0));  // the cells were cleared first
    EXPECT_EQ(g.label("cash"), "Cash:5000");
    EXPECT_EQ(g.label("cost"), "Cost:10");
    EXPECT_EQ(g.global().Screen, "eatery_menu");
    EXPECT_EQ(g.global().Selected[2], Value("item_ok"));
}

TEST(Eatery, AMealCostsItsPriceWhenServedAndNotAPennyMore) {
    struct Case {
        double money;
        bool served;
    };
    for (Case c : {Case{30, true}, Case{29, false}, Case{29.5, false}, Case{30.5, true}}) {
        SCOPED_TRACE(c.money);
        StoreGame g;
        g.put(1);
        g.money().set(Value(c.money));
        at_counter(g, 0);
        g.clear_beeps();
        g.press(Action::Accept);
        if (!c.served) {
            EXPECT_EQ(g.stem(), "scene_eatery_menu");
            EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
            EXPECT_EQ(g.money().r(), c.money);
            EXPECT_EQ(g.creature(1)["Decay"]["Hunger"].r(), 100);
            continue;
        }
        EXPECT_EQ(g.stem(), "scene_feed");
        EXPECT_EQ(g.money().r(), c.money - 30);
        EXPECT_EQ(g.creature(1)["Decay"]["Hunger"].r(), 140);
        const int64_t before = g.minutes();
        g.advance(4.1);
        EXPECT_EQ(g.minutes(), before + 10);  // size 1
        EXPECT_EQ(g.stem(), "scene_home_eatery");
    }
    // 30 of 30 leaves nothing, and nothing stays a half.
    StoreGame g;
    g.put(1);
    g.money().set(Value(30));
    at_counter(g, 0);
    g.press(Action::Accept);
    EXPECT_EQ(g.money().get(), Value(0));
}

TEST(Eatery, AMealNotServedCostsNothing) {
    StoreGame g;
    // The counter let the player through, but no creature is there to eat.
    g.global().Selected[1] = Value(int64_t(kStew));
    g.enter("scene_feed", "eatery_menu");
    EXPECT_EQ(g.money().i(), 5000);
    EXPECT_EQ(g.stem(), "scene_home_eatery");
    // Money that no longer covers the dish when it comes: not served either.
    g.put(1);
    g.money().set(Value(20));
    g.global().Selected[1] = Value(int64_t(kStew));
    g.enter("scene_feed", "eatery_menu");
    EXPECT_EQ(g.money().i(), 20);
    EXPECT_EQ(g.creature(1)["Decay"]["Hunger"].r(), 100);
    EXPECT_EQ(g.stem(), "scene_home_eatery");
}

TEST(Eatery, AfterAMealTheListIsOnTheDishEatenAndTheCounterOnItsOwnCursor) {
    StoreGame g;
    g.put(1);
    at_counter(g, 1);
    g.press(Action::Down);  // the counter's own cursor: the list's stays on the dish
    EXPECT_EQ(g.global().Select, 1);
    g.press(Action::Up);
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_feed");
    g.clear_beeps();
    g.press(Action::Accept);  // the meal cut short
    EXPECT_EQ(g.stem(), "scene_home_eatery");
    EXPECT_EQ(g.global().Screen, "home_eatery");
    EXPECT_EQ(g.label("name"), "Soup");
    EXPECT_EQ(g.beeps(), Beeps{"accept.wav"});
    // Cancelling the counter returns to the same dish, with the cancel beep.
    g.press(Action::Accept);
    g.clear_beeps();
    g.press(Action::Cancel);
    EXPECT_EQ(g.label("name"), "Soup");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_travel_home");
}

TEST(Eatery, TakingADishHomeGoesToItsStackOrTheFirstEmptySlot) {
    StoreGame g;
    g.put(1);
    g.N()["Inventory"][1].set(Value(List{kBolt, 1, 1, 100, -1}));
    g.N()["Inventory"][7].set(Value(List{kSoup, 95, 1, 100, -1}));
    at_counter(g, 1);
    g.press(Action::Down);
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_shop_buy");
    EXPECT_EQ(g.global().Screen, "eatery_menu");
    EXPECT_EQ(g.global().Selected[0], Value(7));
    EXPECT_EQ(g.global().Selected[1], Value(int64_t(kSoup)));
    EXPECT_EQ(g.global().Selected[2], Value("item_exists"));
    EXPECT_EQ(g.money().i(), 5000);  // the buy screen takes the money

    at_counter(g, 0);
    g.press(Action::Down);
    g.press(Action::Accept);
    EXPECT_EQ(g.global().Selected[0], Value(2));
    EXPECT_EQ(g.global().Selected[2], Value("item_ok"));

    // A full stock without the dish refuses.
    for (int64_t s = 1; s <= 50; ++s) g.N()["Inventory"][Key(s)].set(Value(List{kBolt, 1, 1, 100, -1}));
    at_counter(g, 0);
    g.press(Action::Down);
    g.clear_beeps();
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_eatery_menu");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
}

TEST(Eatery, ADishTakenHomeIsBoughtAtItsPriceAndTheListGreetsItsBuyer) {
    StoreGame g;
    g.put(1);
    at_counter(g, 1);
    g.press(Action::Down);
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_shop_buy");
    g.presses({Action::Right, Action::Right, Action::Right});
    EXPECT_EQ(g.label("cost"), "Cost:30");
    g.clear_beeps();
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_home_eatery");
    EXPECT_EQ(g.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(g.label("name"), "Soup");
    EXPECT_EQ(g.money().i(), 4970);
    EXPECT_EQ(g.N()["Inventory"][1].get(), Value(List{kSoup, 3, 1, 100, -1}));
    // Cancelling the buy screen: back at the counter, nothing bought.
    g.press(Action::Accept);
    g.press(Action::Down);
    g.press(Action::Accept);
    g.clear_beeps();
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_eatery_menu");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.money().i(), 4970);
}

TEST(Eatery, BackFromTheBuyScreenTheCounterGreetsWithTheCancelBeep) {
    StoreGame g;
    g.put(1);
    g.global().Selected[1] = Value(int64_t(kStew));
    g.enter("scene_eatery_menu", "eatery_buy");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.global().Screen, "eatery_menu");
    g.enter("scene_home_eatery", "eatery_buy");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
}

}  // namespace
}  // namespace nubra
