// The care screens on the headless engine: the care menu and what each accept
// hands over, the discipline menu and its answers, the refusal, the meal, the
// remedy and the death of the active creature.
#include <gtest/gtest.h>

#include "care/care_fixture.hpp"
#include "game/care.hpp"

namespace nubra {
namespace {

using engine::Action;
using test::care::Beeps;
using test::care::CareGame;
using namespace test::care;

// ---- Care menu ----

TEST(CareMenu, EntryBeepNameCursorAndSupplyLine) {
    // The menu beeps on opening only when Screen says it was entered from "gear"; the other
    // openers get silence. A cursor left at 2 must go back to 0, and the supply line must show the
    // first entry's stock, food.
    for (const char* from : {"gear", "gear_care", "duty_reject", "home"}) {
        SCOPED_TRACE(from);
        CareGame g;
        g.put_creature();
        g.global().Select = 2;
        g.enter("scene_gear_care", from);
        EXPECT_EQ(g.beeps(), std::string(from) == "gear" ? Beeps{"accept.wav"} : Beeps{});
        EXPECT_EQ(g.global().Screen, "gear_care");
        EXPECT_EQ(g.global().Select, 0);
        EXPECT_EQ(g.node<engine::Label>("Own")->text, "Own: 1000");
    }
    CareGame g;
    g.put_creature();
    g.N()["Core"]["Currency"]["Drug"].set(Value(3));
    g.N()["Core"]["Currency"]["Gauze"].set(Value(7));
    g.enter("scene_gear_care", "gear");
    g.clear_beeps();
    // The cursor does not wrap: Up on the first entry gives the cancel beep and leaves it there,
    // as Down does on the last entry below.
    g.press(Action::Up);
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    // Right and Down both step forward and Left steps back, and the supply line follows the cursor
    // from food to Drug to Gauze.
    g.press(Action::Right);
    EXPECT_EQ(g.node<engine::Label>("Own")->text, "Own: 3");
    g.press(Action::Down);
    EXPECT_EQ(g.node<engine::Label>("Own")->text, "Own: 7");
    EXPECT_EQ(g.global().Select, 2);
    g.clear_beeps();
    g.press(Action::Down);
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.global().Select, 2);
    g.press(Action::Left);
    EXPECT_EQ(g.node<engine::Label>("Own")->text, "Own: 3");
    // Leaving keeps Screen at "gear_care", which is how the gear menu can tell where the player
    // came from.
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_gear");
    EXPECT_EQ(g.global().Screen, "gear_care");
}

// A ration costs 40 food, so 40 is enough and 39 is not, and the creature must be able to act.
// Medicine serves Status 1 and 2, a bandage 3 and 4, and the bandage works even when isActionable
// is false. One unit is taken at the handover, before the next screen decides whether the remedy
// heals.
TEST(CareMenu, EachAcceptRefusedOrHandedOver) {
    struct Case {
        const char* name;
        int entry;
        int64_t status;
        bool actionable, available;
        int64_t food, drug, gauze;
        const char* target;  // nullptr: refused with the cancel beep
        int64_t food_after, drug_after, gauze_after;
    };
    const Case cases[] = {
        {"a ration", 0, 0, true, true, 1000, 5, 5, "scene_feed", 960, 5, 5},
        {"the last ration", 0, 0, true, true, 40, 5, 5, "scene_feed", 0, 5, 5},
        {"too little food", 0, 0, true, true, 39, 5, 5, nullptr, 39, 5, 5},
        {"feeding a creature that cannot act", 0, 4, false, true, 1000, 5, 5, nullptr, 1000, 5, 5},
        {"a creature that is not available", 0, 0, true, false, 1000, 5, 5, nullptr, 1000, 5, 5},
        {"medicine for an illness", 1, 1, true, true, 1000, 5, 5, "scene_care_cure", 1000, 4, 5},
        {"medicine for a grave illness", 1, 2, true, true, 1000, 1, 5, "scene_care_cure", 1000, 0, 5},
        {"medicine for an injury", 1, 3, true, true, 1000, 5, 5, nullptr, 1000, 5, 5},
        {"no medicine", 1, 1, true, true, 1000, 0, 5, nullptr, 1000, 0, 5},
        {"a bandage for an injury", 2, 3, true, true, 1000, 5, 5, "scene_care_cure", 1000, 5, 4},
        {"a bandage for a creature too hurt to act", 2, 4, false, true, 1000, 5, 1, "scene_care_cure", 1000, 5, 0},
        {"a bandage for an illness", 2, 1, true, true, 1000, 5, 5, nullptr, 1000, 5, 5},
        {"no bandage", 2, 4, true, true, 1000, 5, 0, nullptr, 1000, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareGame g;
        // Both target screens are stood in for, so the supplies and Selected checked below are the
        // care menu's own doing.
        g.stand_in("scene_feed");
        g.stand_in("scene_care_cure");
        Ref cr = g.put_creature();
        cr["Core"]["Status"].set(Value(c.status));
        cr["Core"]["isActionable"].set(Value(c.actionable));
        cr["Core"]["isAvailable"].set(Value(c.available));
        cr["Core"]["isObedient"].set(Value(true));  // goes ahead without a draw
        Ref cur = g.N()["Core"]["Currency"];
        cur["Food"].set(Value(c.food));
        cur["Drug"].set(Value(c.drug));
        cur["Gauze"].set(Value(c.gauze));
        g.enter("scene_gear_care", "gear");
        for (int i = 0; i < c.entry; ++i) g.press(Action::Down);
        // Moving the cursor beeps as well, so the list is cleared to leave only the sound of the
        // accept.
        g.clear_beeps();
        g.press(Action::Accept);
        if (c.target) {
            EXPECT_EQ(g.stem(), c.target);
            EXPECT_EQ(g.global().Screen, "gear_care");
            // Selected[1] carries the item to the next screen: 75, the ration, for a meal and 0
            // for either remedy.
            EXPECT_EQ(g.global().Selected[1], c.entry == 0 ? Value(75) : Value(0));
            // isPraiseworthy is set because the obedient creature went through the obedience roll
            // without a draw. A refused press stops before that roll, which is why its obedience
            // is still there.
            EXPECT_TRUE(cr["Core"]["isPraiseworthy"].b());
        } else {
            EXPECT_EQ(g.stem(), "scene_gear_care");
            EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
            // A refused press spends no obedience.
            EXPECT_TRUE(cr["Core"]["isObedient"].b());
            EXPECT_FALSE(cr["Core"]["isPraiseworthy"].b());
        }
        EXPECT_EQ(cur["Food"].get(), Value(c.food_after));
        EXPECT_EQ(cur["Drug"].get(), Value(c.drug_after));
        EXPECT_EQ(cur["Gauze"].get(), Value(c.gauze_after));
    }
}

// The obedience roll comes before the payment, so a creature that refuses leaves the food at 1000.
// A draw of 31 is the lowest that fails against a rate of 30.
TEST(CareMenu, ARefusalTakesNoSupply) {
    CareGame g;
    Ref cr = g.put_creature();
    cr["Decay"]["Duty"].set(Value(120));  // rate 30
    g.enter("scene_gear_care", "gear");
    rng().push(31);
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_active_refuse");
    EXPECT_EQ(g.global().Screen, "duty_reject");
    EXPECT_EQ(g.N()["Core"]["Currency"]["Food"].i(), 1000);
    EXPECT_TRUE(cr["Core"]["isDisciplinable"].b());
    EXPECT_TRUE(console().saw("Chance of complying:"));
    EXPECT_TRUE(console().saw("30"));
}

// ---- Discipline ----

TEST(DisciplineMenu, ChoicesAndWayBack) {
    // The menu has two entries, praise first and scold second. With choice 0, Up is turned down at
    // the top and Right then moves to scold; with choice 1, Down is already on scold and Right
    // changes nothing. Both runs therefore end in "duty_scold".
    for (int choice : {0, 1}) {
        CareGame g;
        g.put_creature();
        g.enter("scene_homemenu_duty", "home");
        EXPECT_EQ(g.beeps(), Beeps{"accept.wav"});
        EXPECT_EQ(g.global().Screen, "homemenu_duty");
        g.clear_beeps();
        g.press(choice == 0 ? Action::Up : Action::Down);
        EXPECT_EQ(g.beeps(), Beeps{choice == 0 ? "cancel.wav" : "select.wav"});
        g.press(Action::Right);  // past the end
        g.press(Action::Accept);
        EXPECT_EQ(g.stem(), "scene_active_duty");
        EXPECT_EQ(g.global().Screen, "duty_scold");
    }
    CareGame g;
    g.put_creature();
    g.enter("scene_homemenu_duty", "home");
    // Accepting without moving the cursor takes the first entry, praise. The answer travels to the
    // next screen in Screen alone.
    g.press(Action::Accept);
    EXPECT_EQ(g.global().Screen, "duty_praise");
    g.enter("scene_homemenu_duty", "home");
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_home");
    EXPECT_EQ(g.global().Screen, "gear");
}

// The animation cannot be skipped, and the duty changes only when it ends. Each row looks 0.01 s
// before its length, when duty must still be 100, and 0.01 s after it. With S = 4, an unwarranted
// answer ends at 100 - 8 = 92 and a warranted scolding at 100 + 16 = 116. Warranted praise leaves
// duty at 100, because isObedient is not set. The Status marker shows for the warranted answers
// only.
TEST(DisciplineAnswer, BeepAnimationLengthAndChanges) {
    struct Case {
        const char* name;
        const char* screen;
        bool disciplinable, praiseworthy;
        const char* beep;
        double length;
        bool marker;
        double duty;
    };
    const Case cases[] = {
        {"unwarranted praise", "duty_praise", false, false, "lose.wav", 2.0, false, 92},
        {"warranted praise", "duty_praise", false, true, "win.wav", 3.0, true, 100},
        {"unwarranted scolding", "duty_scold", false, false, "lose.wav", 3.0, false, 92},
        {"warranted scolding", "duty_scold", true, false, "find.wav", 2.5, true, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareGame g;
        Ref cr = g.put_creature();
        // Gender 1 moves the creature to its second row of frames, which starts at 16.
        cr["Core"]["Gender"].set(Value(1));
        cr["Core"]["isDisciplinable"].set(Value(c.disciplinable));
        cr["Core"]["isPraiseworthy"].set(Value(c.praiseworthy));
        g.enter("scene_active_duty", c.screen);
        EXPECT_EQ(g.beeps(), Beeps{c.beep});
        EXPECT_EQ(g.node<engine::Sprite>("Status")->visible, c.marker);
        EXPECT_GE(g.node<engine::Sprite>("Creature")->frame, 16);  // the gender row
        g.press(Action::Accept);                                   // the animation runs on
        g.advance(c.length - 0.01);
        EXPECT_EQ(g.stem(), "scene_active_duty");
        EXPECT_DOUBLE_EQ(g.need(1, "Duty"), 100);
        g.advance(0.02);
        EXPECT_EQ(g.stem(), "scene_home");
        EXPECT_EQ(g.global().Screen, "gear");
        EXPECT_DOUBLE_EQ(g.need(1, "Duty"), c.duty);
    }
}

TEST(DisciplineAnswer, ScoldingARefusalEndsObedientAndItsNextCareNeedsNoDraw) {
    CareGame g;
    Ref cr = g.put_creature();
    cr["Core"]["isDisciplinable"].set(Value(true));
    g.enter("scene_active_duty", "duty_scold");
    EXPECT_FALSE(g.node<engine::Sprite>("Creature")->flip_h);
    g.advance(0.6);
    EXPECT_TRUE(g.node<engine::Sprite>("Creature")->flip_h);
    // This makes 2.6 s in all, just past the 2.5 s of a warranted scolding, so the flags and mood
    // are written by now: 100 - 4 * 1 = 96.
    g.advance(2);
    EXPECT_TRUE(cr["Core"]["isObedient"].b());
    EXPECT_FALSE(cr["Core"]["isDisciplinable"].b());
    EXPECT_DOUBLE_EQ(g.need(1, "Mood"), 96);
    // The count covers the meal as well as the roll. A ration has no food groups and scores 0, so
    // the meal draws nothing for illness either, and the total must not move.
    uint64_t draws = rng().draws();
    g.enter("scene_gear_care", "gear");
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_feed");
    EXPECT_EQ(rng().draws(), draws);
}

// The flags change only on leaving: after 2.4 s isDisciplinable is still false, and after 2.6 s
// the screen is gone, isDisciplinable is set and isObedient is cleared. The scene is entered
// directly here, so no obedience roll has set the flag beforehand.
TEST(Refusal, TurnsAwayThenWaitsForDiscipline) {
    CareGame g;
    Ref cr = g.put_creature();
    cr["Core"]["isObedient"].set(Value(true));
    g.enter("scene_active_refuse", "duty_reject");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.node<engine::Sprite>("Creature")->frame, 4);
    g.advance(1.1);
    EXPECT_TRUE(g.node<engine::Sprite>("Creature")->flip_h);
    g.advance(1.3);
    EXPECT_EQ(g.stem(), "scene_active_refuse");
    EXPECT_FALSE(cr["Core"]["isDisciplinable"].b());
    g.advance(0.2);
    EXPECT_EQ(g.stem(), "scene_home");
    EXPECT_EQ(g.global().Screen, "gear");
    EXPECT_TRUE(cr["Core"]["isDisciplinable"].b());
    EXPECT_FALSE(cr["Core"]["isObedient"].b());
}

// ---- Meal ----

void feed(CareGame& g, int64_t item, const char* from = "gear_care") {
    g.stand_in("scene_gear_care");
    g.global().Selected[1] = Value(item);
    g.global().Selected[7] = Value(3);
    g.enter("scene_feed", from);
}

// Hunger goes to 190 + 40 = 230 as soon as the screen opens and is cut to 200 only when the meal
// ends. The item is eaten for 3 s, then the creature holds its pose until 4 s.
TEST(MealScreen, EffectsAtOnceTheRestAtTheEnd) {
    CareGame g;
    Ref cr = g.put_creature();
    cr["Decay"]["Hunger"].set(Value(190.0));
    feed(g, kRation);
    EXPECT_DOUBLE_EQ(g.need(1, "Hunger"), 230);  // capped only at the end
    EXPECT_DOUBLE_EQ(g.need(1, "Bond"), 105);
    EXPECT_EQ(g.global().Selected[7], Value(0));
    EXPECT_EQ(g.global().Screen, "gear_care");
    EXPECT_TRUE(console().saw("Food score:"));
    auto* item = g.node<engine::Sprite>("Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->texture, "res/object/item/item_75.png");
    g.advance(1.01);
    EXPECT_EQ(item->frame, 1);
    g.advance(2.0);
    EXPECT_FALSE(item->visible);
    EXPECT_EQ(g.node<engine::Sprite>("Creature")->frame, 5);
    // Taken at 3.01 s, with the meal nearly over, so the 20 minutes must pass at the end: 10 for
    // each step of the item's size.
    const int64_t before = g.minutes();
    g.advance(0.98);
    EXPECT_EQ(g.stem(), "scene_feed");
    g.advance(0.02);
    EXPECT_EQ(g.stem(), "scene_gear_care");
    EXPECT_EQ(g.global().Screen, "gear");
    EXPECT_EQ(g.minutes(), before + 20);  // size 2
    EXPECT_DOUBLE_EQ(g.need(1, "Hunger"), 200);
}

// The care menu gets Screen "gear", as if freshly opened from the gear menu, while the stock menu
// gets its own name back and the eatery gets "eatery_feed". A new opener needs its own way back,
// or the meal ends at home.
TEST(MealScreen, ReturnsToItsOpener) {
    struct Case {
        const char* from;
        const char* stem;
        const char* screen;
    };
    for (Case c : {Case{"gear_care", "scene_gear_care", "gear"}, Case{"stock_menu", "scene_gear_item", "stock_menu"},
                   Case{"eatery_menu", "scene_home_eatery", "eatery_feed"}}) {
        CareGame g;
        g.put_creature();
        feed(g, kMeat, c.from);
        g.advance(4.01);
        EXPECT_EQ(g.stem(), c.stem) << c.from;
        EXPECT_EQ(g.global().Screen, c.screen) << c.from;
    }
}

// The pose comes from the food band and not from the illness: both kHerbi rows show 7, though only
// one falls ill. Severe shows 14 and Fine 5. The draw is scripted before feed() because illness is
// settled as the screen opens, and the status is right before any time has passed.
TEST(MealScreen, ThePoseFollowsTheBand) {
    struct Case {
        int64_t species, draw, pose, status;
    };
    for (Case c : {Case{kHerbi, 1, 7, 0}, Case{kHerbi, 0, 7, 1}, Case{kHerbiNoMeat, 0, 14, 2}, Case{kOmni, -1, 5, 0}}) {
        CareGame g;
        g.put_creature(1, c.species);
        if (c.draw >= 0) rng().push(c.draw);
        feed(g, kMeatFish);
        EXPECT_EQ(g.core(1)["Status"].i(), c.status);
        g.advance(3.01);
        EXPECT_EQ(g.node<engine::Sprite>("Creature")->frame, c.pose) << c.species << " " << c.draw;
    }
}

// The press after 1 s skips the rest of the animation but still does the work of the end. Hunger
// is 140, so the 40 from the opening is not added a second time, and the 30 minutes carry over
// into the next hour.
TEST(MealScreen, AnEarlyPressEndsAtOnceAndOnlyOnce) {
    CareGame g;
    g.put_creature();
    g.N()["Time"]["Minute"].set(Value(45));
    g.N()["Time"]["Hour"].set(Value(9));
    feed(g, kBigMeal);
    g.advance(1);
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_gear_care");
    // Size 3 from 9:45 ends at 10:15.
    EXPECT_EQ(g.N()["Time"]["Hour"].i(), 10);
    EXPECT_EQ(g.N()["Time"]["Minute"].i(), 15);
    EXPECT_DOUBLE_EQ(g.need(1, "Hunger"), 140);
}

// An early press on a flagged item does not leave the screen; it jumps to the flag's own wait. The
// age rises within 0.51 s, and the meal ends about 1.5 s after the first press. Presses in either
// wait must do nothing, or the cake could add its 256 twice.
TEST(MealScreen, FlagWaitsIgnoreFurtherPresses) {
    CareGame g;
    Ref cr = g.put_creature();
    cr["Core"]["Age"].set(Value(10));
    feed(g, kCake);
    g.advance(1);
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_feed");
    g.press(Action::Accept);
    g.advance(0.51);
    EXPECT_EQ(cr["Core"]["Age"].i(), 266);
    EXPECT_EQ(g.node<engine::Sprite>("Creature")->frame, 8);
    const int64_t before = g.minutes();
    g.press(Action::Accept);
    g.advance(0.98);
    EXPECT_EQ(g.stem(), "scene_feed");
    g.advance(0.02);
    EXPECT_EQ(g.stem(), "scene_gear_care");
    EXPECT_EQ(g.minutes(), before + 10);
    EXPECT_EQ(cr["Core"]["Age"].i(), 266);  // once
}

// ---- Remedy ----

TEST(RemedyScreen, HealsOrNotAtTwoAndAHalfSeconds) {
    struct Case {
        const char* name;
        int64_t species, status, draw;
        bool heals;
        int64_t minutes;
    };
    const Case cases[] = {
        {"an illness healed", kOmni, 1, 30, true, 0},
        {"an illness not healed", kOmni, 2, 29, false, 0},
        {"an injury healed", kCarni, 3, 4, true, 20},
        {"an injury not healed", kCarni, 4, 3, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareGame g;
        Ref cr = g.put_creature(1, c.species);
        cr["Core"]["Status"].set(Value(c.status));
        cr["Core"]["isActionable"].set(Value(false));
        rng().push(c.draw);
        g.stand_in("scene_gear_care");
        g.enter("scene_care_cure", "gear_care");
        EXPECT_EQ(g.beeps(), Beeps{"find.wav"});
        EXPECT_EQ(g.node<engine::Sprite>("Status")->playing(), c.status <= 2 ? "Ill" : "Injured");
        EXPECT_EQ(g.node<engine::Sprite>("Creature")->frame, 14);
        EXPECT_EQ(g.node<engine::Sprite>("Remedy")->texture, "res/object/item/item_185.png");
        g.advance(2.49);
        EXPECT_EQ(cr["Core"]["Status"].i(), c.status);
        g.clear_beeps();
        g.advance(0.02);
        EXPECT_EQ(g.beeps(), Beeps{c.heals ? "win.wav" : "lose.wav"});
        EXPECT_EQ(cr["Core"]["Status"].i(), c.heals ? 0 : c.status);
        EXPECT_EQ(cr["Core"]["isActionable"].b(), c.heals);
        EXPECT_EQ(g.node<engine::Sprite>("Creature")->frame, c.heals ? 2 : 7);
        // Read after the cure has been written, so the 20 minutes for an injury must pass when the
        // screen closes at 4.5 s and not at the moment of healing.
        const int64_t before = g.minutes();
        g.advance(1.98);
        EXPECT_EQ(g.stem(), "scene_care_cure");
        g.advance(0.02);
        EXPECT_EQ(g.stem(), "scene_gear_care");
        EXPECT_EQ(g.global().Screen, "gear");
        EXPECT_EQ(g.minutes(), before + c.minutes);
    }
}

// A draw of 99 would heal this injury, which needs only 4, but the press at 1 s comes before the
// result is written at 2.5 s. Status therefore stays 3, while the time is still charged.
TEST(RemedyScreen, AnEarlyPressWritesNoCureButAnInjuryStillTakesTime) {
    CareGame g;
    Ref cr = g.put_creature(1, kCarni);
    cr["Core"]["Status"].set(Value(3));
    rng().push(99);
    const int64_t before = g.minutes();
    g.enter("scene_care_cure", "stock_menu");
    g.advance(1);
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_gear_item");
    EXPECT_EQ(g.global().Screen, "stock_menu");
    EXPECT_EQ(cr["Core"]["Status"].i(), 3);
    EXPECT_EQ(g.minutes(), before + 20);
}

// A meal or a remedy handed over by a screen they cannot return to ends at home.
TEST(CareItemScreens, AnUnknownOpenerLeadsHomeWithALine) {
    struct Case {
        const char* stem;
        const char* line;
    };
    for (Case c : {Case{"scene_feed", "Meal opened from \"shop\", which it cannot return to; going home"},
                   Case{"scene_care_cure", "Remedy given from \"shop\", which it cannot return to; going home"}}) {
        CareGame g;
        // Both screens run on the same setup: the illness is there for the remedy and Selected[1]
        // for the meal.
        g.put_creature()["Core"]["Status"].set(Value(1));
        g.global().Selected[1] = Value(kMeat);
        g.enter(c.stem, "shop");
        g.advance(1);
        g.press(Action::Accept);
        EXPECT_EQ(g.stem(), "scene_home") << c.stem;
        EXPECT_EQ(g.global().Screen, "gear") << c.stem;
        ASSERT_FALSE(console().err_lines().empty()) << c.stem;
        EXPECT_EQ(console().err_lines().back(), c.line);
    }
}

// ---- Death ----

TEST(DeathScreen, TheHighestLivingSlotTakesOver) {
    CareGame g;
    for (int64_t s : {1, 3, 5, 12}) g.put_creature(s, kOmni, 1, s == 3);
    g.N()["Relations"][12][3]["Bond"].set(Value(80));
    g.N()["Relations"][12][5]["Bond"].set(Value(40));
    g.enter("scene_active_death", "home");
    EXPECT_EQ(g.beeps(), Beeps{"death.wav"});
    EXPECT_EQ(g.node<engine::Sprite>("Creature")->frame, 14);
    EXPECT_FALSE(g.node<engine::Sprite>("Screens")->visible);
    g.press(Action::Accept);
    g.advance(3.01);
    EXPECT_EQ(g.beeps(), (Beeps{"death.wav", "gleam.wav"}));
    EXPECT_FALSE(g.node<engine::Sprite>("Creature")->visible);
    EXPECT_EQ(g.node<engine::Sprite>("Screens")->playing(), "default");
    // The slot is still filled during the second animation. It is blanked only at the end,
    // together with the relations toward it, while slot 12's bond of 40 with slot 5 stays.
    EXPECT_EQ(g.core(3)["Species"].i(), kOmni);
    g.advance(2);
    EXPECT_EQ(g.stem(), "scene_home");
    EXPECT_EQ(g.global().Screen, "play");
    EXPECT_EQ(g.N()["Core"]["Active"].i(), 12);
    EXPECT_EQ(g.creature(3).get(), Global::blank_creature());
    EXPECT_EQ(g.N()["Relations"][12][3].get(), Global::blank_relation());
    EXPECT_EQ(g.N()["Relations"][12][5]["Bond"].i(), 40);
}

// With no living slot left, Active becomes -1 and the game goes to the choice of a new starter
// instead of home.
TEST(DeathScreen, TheLastCreatureLeadsToANewStarter) {
    CareGame g;
    g.put_creature(4);
    g.enter("scene_active_death", "home");
    g.advance(5.01);
    EXPECT_EQ(g.stem(), "scene_replace_starter");
    EXPECT_EQ(g.global().Screen, "play");
    EXPECT_EQ(g.N()["Core"]["Active"].i(), -1);
    EXPECT_EQ(g.core(4)["Species"].i(), -1);
}

}  // namespace
}  // namespace nubra

namespace nubra {
namespace {

// The everyday road through the game's own home screen and gear menu: a ration,
// back to the care menu, and home again, each screen greeting the one before.
TEST(CareRoad, ARationFromHomeAndBack) {
    // The real home screen is used here, not the plain one of the other tests, so the last Screen
    // value is "home" where those saw "gear".
    CareGame g(/*real_home=*/true);
    Ref cr = g.put_creature();
    cr["Core"]["isObedient"].set(Value(true));
    g.enter("scene_gear", "home");
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_gear_care");
    // One beep for the gear menu entered from home and one for the care menu entered from gear.
    EXPECT_EQ(g.beeps(), (Beeps{"accept.wav", "accept.wav"}));
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_feed");
    g.clear_beeps();
    g.advance(4.01);
    ASSERT_EQ(g.stem(), "scene_gear_care");
    // The meal sets Screen to "gear" before it returns, so the care menu greets it with the accept
    // beep of a first visit.
    EXPECT_EQ(g.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(g.N()["Core"]["Currency"]["Food"].i(), 960);
    g.clear_beeps();
    g.press(Action::Cancel);
    ASSERT_EQ(g.stem(), "scene_gear");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    g.clear_beeps();
    g.press(Action::Cancel);
    ASSERT_EQ(g.stem(), "scene_home");
    // Only the first beep is compared here, which leaves room for further sounds from the home
    // screen.
    EXPECT_EQ(g.beeps().front(), "cancel.wav");
    // Accept on the creature opens discipline; a praise for the care done unasked.
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_homemenu_duty");
    // The cursor starts on praise. The care went ahead without a draw, so praise is warranted and
    // its animation lasts 3 s.
    g.press(Action::Accept);
    g.advance(3.01);
    EXPECT_EQ(g.stem(), "scene_home");
    EXPECT_EQ(g.global().Screen, "home");
    EXPECT_DOUBLE_EQ(g.need(1, "Mood"), 100 + 10 + 3);  // the race's bonus, then 3 x A
}

}  // namespace
}  // namespace nubra
