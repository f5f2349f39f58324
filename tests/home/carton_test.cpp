// The egg carton: its eggs one at a time, the egg handed to its menu, the menu's
// hatching through the naming screen and its discarding, and the ways back.
#include <gtest/gtest.h>

#include "home/items_fixture.hpp"

namespace nubra {
namespace {

using engine::Action;
using test::items::Beeps;
using test::items::ItemsGame;

// The scene the player comes from decides the entry beep: accept from the gear menu, cancel when
// backing out of the egg's menu, and silence from home.
TEST(Carton, EntryBeepNameAndFirstEgg) {
    struct Case {
        const char* from;
        Beeps beeps;
    };
    const Case cases[] = {{"gear", {"accept.wav"}}, {"carton_menu", {"cancel.wav"}}, {"home", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        ItemsGame g;
        g.put_egg(2, test::care::kCarni, 3);
        g.put_egg(5, test::care::kGeo, 1);
        // A stale cursor, which entry must reset to 0; otherwise it would point past the two eggs.
        g.global().Select = 4;
        g.enter("scene_gear_carton", c.from);
        EXPECT_EQ(g.beeps(), c.beeps);
        EXPECT_EQ(g.global().Screen, "gear_carton");
        EXPECT_EQ(g.global().Select, 0);
        // The frame is twice the last number given to put_egg: 3 gives frame 6 here, and 1 gives
        // frame 2 in the next test.
        EXPECT_EQ(g.node<engine::Sprite>("Egg")->frame, 6);
        EXPECT_EQ(g.label("Species"), "Carni");
        // Position counts the eggs present, not the carton's slots: the egg in slot 2 shows as 1/2
        // and the one in slot 5 as 2/2.
        EXPECT_EQ(g.label("Position"), "1/2");
    }
}

TEST(Carton, EggsInTwoAndFiveWalkAndHandOverTheShownSlot) {
    ItemsGame g;
    g.put_egg(2, test::care::kCarni, 3);
    g.put_egg(5, test::care::kGeo, 1);
    g.enter("scene_gear_carton", "gear");
    // Drops the entry beep, so the empty list below speaks for the Left press alone.
    g.clear_beeps();
    g.press(Action::Left);  // at the first egg: nothing, not even a beep
    EXPECT_EQ(g.beeps(), Beeps{});
    g.press(Action::Right);
    EXPECT_EQ(g.beeps(), Beeps{"select.wav"});
    EXPECT_EQ(g.label("Species"), "Geo");
    EXPECT_EQ(g.node<engine::Sprite>("Egg")->frame, 2);
    EXPECT_EQ(g.label("Position"), "2/2");
    g.clear_beeps();
    g.press(Action::Right);  // the last egg
    EXPECT_EQ(g.beeps(), Beeps{});
    g.press(Action::Up);
    g.press(Action::Down);
    // Up and Down leave the cursor on the second egg; only Left and Right walk the carton.
    EXPECT_EQ(g.global().Select, 1);
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_carton_menu");
    // The menu is handed the slot number, 5, and not the cursor, 1. Passing the cursor would make
    // the menu act on the wrong slot whenever there are gaps between eggs.
    EXPECT_EQ(g.global().Selected[0], Value(5));
}

TEST(Carton, ASingleEggDoesNotMoveAndCancelGoesToTheGearMenu) {
    ItemsGame g;
    g.put_egg(10, test::care::kOmni, 0);
    g.enter("scene_gear_carton", "gear");
    g.clear_beeps();
    g.press(Action::Left);
    g.press(Action::Right);
    EXPECT_EQ(g.beeps(), Beeps{});
    EXPECT_EQ(g.node<engine::Sprite>("Select")->frame, 0);
    // With a single egg there is nowhere to move, so the selection animation stays hidden.
    EXPECT_FALSE(g.node<engine::Sprite>("SelectAnim")->visible);
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_gear");
    EXPECT_EQ(g.global().Screen, "gear_carton");
}

TEST(Carton, AnEmptyCartonGoesBackToTheGearMenu) {
    ItemsGame g;
    g.enter("scene_gear_carton", "gear");
    // No button is pressed: entering an empty carton is enough to land in the gear menu, and the
    // console line gives the reason.
    EXPECT_EQ(g.stem(), "scene_gear");
    EXPECT_EQ(g.global().Screen, "gear_carton");
    EXPECT_TRUE(console().saw("The carton holds no egg; back to the gear menu"));
}

TEST(Carton, CancellingTheNameKeepsTheEgg) {
    ItemsGame g({"scene_carton_menu", "scene_nickname_game"});
    g.put_creature();
    g.put_egg(2, test::care::kCarni, 3);
    g.enter("scene_gear_carton", "gear");
    g.press(Action::Accept);
    // ASSERT rather than EXPECT, because the next presses would mean something else in another
    // scene.
    ASSERT_EQ(g.stem(), "scene_carton_menu");
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_nickname_game");
    g.clear_beeps();
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_gear_carton");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    // Opening the naming screen does not use up the egg; its slot still holds it after a cancel.
    EXPECT_EQ(g.N()["Carton"][2]["ID"].i(), test::care::kCarni);
    EXPECT_EQ(g.label("Species"), "Carni");
}

// ---- The egg's menu ----

TEST(CartonMenu, EntryMovesAndCancel) {
    ItemsGame g({"scene_carton_menu"});
    g.put_egg(3, test::care::kOmni, 0);
    g.enter("scene_gear_carton", "gear");
    g.clear_beeps();
    // Cleared before the menu opens, so the "3" looked for below, the egg's slot, is printed from
    // this press onwards.
    console().clear();
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_carton_menu");
    EXPECT_EQ(g.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(g.global().Screen, "carton_menu");
    EXPECT_TRUE(console().saw("3"));
    g.clear_beeps();
    g.press(Action::Left);
    g.press(Action::Right);
    g.press(Action::Down);
    // The menu has two entries side by side. Left is refused at the first, Right moves to the
    // second, and Down is refused there, leaving frame 1.
    EXPECT_EQ(g.beeps(), (Beeps{"cancel.wav", "select.wav", "cancel.wav"}));
    EXPECT_EQ(g.picture()->frame, 1);
    g.clear_beeps();
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_gear_carton");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.N()["Carton"][3]["ID"].i(), test::care::kOmni);
}

TEST(CartonMenu, HatchingNamesTheNewcomerIntoTheFirstFreeSlot) {
    ItemsGame g({"scene_carton_menu", "scene_nickname_game"});
    // Slots 1 and 3 are taken, so 2 is the first free one. Active starts at 3, which makes the
    // later change to 2 visible.
    g.put_creature(1);
    g.put_creature(3);
    g.N()["Core"]["Active"].set(Value(3));
    g.put_egg(2, test::care::kCarni, 3);
    g.put_egg(5, test::care::kGeo, 1);
    g.enter("scene_gear_carton", "gear");
    // Right picks the egg in slot 5, the first Accept opens its menu, and the second takes the
    // menu's first entry, hatching.
    g.press(Action::Right);
    g.press(Action::Accept);
    g.press(Action::Accept);
    ASSERT_EQ(g.stem(), "scene_nickname_game");
    EXPECT_EQ(g.global().Screen, "carton_menu");
    g.type("Sprout");
    g.press(Action::KeyboardAccept);
    EXPECT_EQ(g.stem(), "scene_home");
    EXPECT_EQ(g.global().Screen, "gear");
    EXPECT_EQ(g.N()["Core"]["Active"].i(), 2);
    Ref born = g.N()["Party"][2]["Core"];
    EXPECT_EQ(born["Species"].i(), test::care::kGeo);
    EXPECT_EQ(born["Nickname"].s(), "Sprout");
    // Only the hatched egg's slot is emptied, marked by an ID of -1; the egg in slot 2 stays.
    EXPECT_EQ(g.N()["Carton"][5]["ID"].i(), -1);
    EXPECT_EQ(g.N()["Carton"][2]["ID"].i(), test::care::kCarni);
}

TEST(CartonMenu, DiscardEmptiesTheSlotAndGoesHome) {
    ItemsGame g({"scene_carton_menu"});
    g.put_egg(4, test::care::kHerbi, 2);
    g.put_egg(6, test::care::kOmni, 0);
    g.enter("scene_gear_carton", "gear");
    g.press(Action::Accept);
    // From the first entry Down reaches the second, discarding, just as Right does.
    g.press(Action::Down);
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_home");
    EXPECT_EQ(g.global().Screen, "gear");
    // An emptied slot keeps its place and both keys. Comparing the whole dictionary also catches
    // an EggType left at the old 2.
    EXPECT_EQ(g.N()["Carton"][4].get(), Value(Dict{{"ID", -1}, {"EggType", 0}}));
    EXPECT_EQ(g.N()["Carton"][6]["ID"].i(), test::care::kOmni);
}

TEST(CartonMenu, ABadHandOverThrowsNothingAway) {
    ItemsGame g({"scene_carton_menu"});
    g.put_egg(4, test::care::kHerbi, 2);
    // The menu is entered directly, without the carton scene, so it gets this slot number as
    // written; no egg was put in slot 11.
    g.global().Selected[0] = Value(11);
    g.enter("scene_carton_menu", "gear_carton");
    g.press(Action::Down);
    g.clear_beeps();
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_carton_menu");
    // The discard is refused with a cancel beep and the menu stays open, rather than falling back
    // on the egg that does exist in slot 4.
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.N()["Carton"][4]["ID"].i(), test::care::kHerbi);
}

}  // namespace
}  // namespace nubra
