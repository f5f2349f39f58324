// Evolution: the targets of a line and of the fixed table, the two choices and
// their questions, the paid upgrade, and the 7.6 seconds of the change with the
// species, needs, age and clock it leaves.
#include "game/evolution.hpp"
#include "town/store_fixture.hpp"

namespace nubra {
namespace {

using namespace test::counters;

// Both lookups return an optional pair. In this table a first of -1 means the optional is empty,
// while a second of -1 is a value the lookup really returns, for a species with one target: kPup
// yields 10 and 11, kKit yields 12 and -1.
TEST(EvolutionTargets, ComeFromTheLineOrTheFixedTableOrNotAtAll) {
    struct Case {
        int64_t species;
        bool upgrade;
        int64_t first, second;  // first -1: no target
    };
    // A species may answer one lookup and not the other: 61 has the alternate 35 but no upgrade,
    // and kDollOff has neither. An id such as 500 gives an empty result too.
    const Case cases[] = {
        {kPup, false, 10, 11},     {kKit, false, 12, -1},     {kWisp, false, 12, -1},   {kOdd, false, -1, -1},
        {kLost, false, -1, -1},    {500, false, -1, -1},      {148, false, 153, 157},   {kDoll, true, 158, 159},
        {kDollOne, true, 155, -1}, {kDollOff, false, -1, -1}, {kDollOff, true, -1, -1}, {61, false, 35, -1},
        {188, false, 192, 191},    {61, true, -1, -1},        {kPup, true, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.species) + (c.upgrade ? " upgrade" : " alternate"));
        // A new game for each row, so no lookup can depend on what an earlier row left behind.
        StoreGame g;
        auto t = c.upgrade ? evolution::upgrade(g.global(), c.species) : evolution::alternate(g.global(), c.species);
        if (c.first < 0) {
            EXPECT_FALSE(t.has_value());
            // The lines below dereference the optional, so a row without a target has to stop
            // here.
            continue;
        }
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->first, c.first);
        EXPECT_EQ(t->second, c.second);
    }
}

// At the special place's choice, once the stones have shown.
void at_choice(StoreGame& g) {
    g.enter("scene_special_eotl", "travel_special");
    // The choice is up by 2.01 seconds. Keys pressed before that are dropped, so a test that left
    // this out would lose its first presses.
    g.advance(2.01);
}

TEST(AlternateEvolution, TheStonesFirstThenTheTargetsWithTheSelector) {
    StoreGame g;
    g.put(1, kPup)["Core"]["Gender"].set(Value(1));
    // A leftover value in the cell, to show that entering the scene resets it to 0.
    g.global().Selected[2] = Value(5);
    g.enter("scene_special_eotl", "travel_special");
    EXPECT_EQ(g.beeps(), Beeps{"find.wav"});
    EXPECT_EQ(g.global().Selected[2], Value(0));
    EXPECT_FALSE(g.node("Content")->visible);
    // Were either key to act here, Accept would open the question or Right would move the
    // selector, and the checks below on the first target would fail.
    g.presses({Action::Right, Action::Accept});  // nothing acts meanwhile
    EXPECT_EQ(g.stem(), "scene_special_eotl");
    g.advance(2.01);
    EXPECT_EQ(g.global().Screen, "special_eotl");
    EXPECT_TRUE(g.node("Content")->visible);
    EXPECT_FALSE(g.node("Cutaway")->visible);
    EXPECT_EQ(g.node<engine::Sprite>("Option1")->texture, "res/species/10_1.png");
    EXPECT_EQ(g.node<engine::Sprite>("Option2")->texture, "res/species/11_1.png");
    // The creature has gender 1, and its target is drawn at frame 16, the same offset the quest
    // screens use for a client or keeper of gender 1.
    EXPECT_EQ(g.node<engine::Sprite>("Option1")->frame, 16);
    // With two targets the selector's frame is 1 on the first and 2 on the second; a lone target
    // shows frame 0, as the next test checks.
    EXPECT_EQ(g.node<engine::Sprite>("Selector")->frame, 1);
    g.clear_beeps();
    // Pressing past the end is silent here, unlike the eatery's dish list, which answers with the
    // cancel beep.
    g.press(Action::Left);  // already on the first
    EXPECT_TRUE(g.beeps().empty());
    g.press(Action::Right);
    EXPECT_EQ(g.node<engine::Sprite>("Selector")->frame, 2);
    EXPECT_EQ(g.beeps(), Beeps{"select.wav"});
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_eotl_yn");
    // The cell now holds the species id of the chosen target, not its position. The change reads
    // its new species from this cell.
    EXPECT_EQ(g.global().Selected[0], Value(11));
    g.clear_beeps();
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_active_evolve");
    g.advance(7.7);
    EXPECT_EQ(g.core(1)["Species"].i(), kGrownB);
}

TEST(AlternateEvolution, NoGoesBackToTheChoiceWithoutTheStones) {
    StoreGame g;
    g.put(1, kKit);
    at_choice(g);
    EXPECT_TRUE(g.node("Option")->visible);
    EXPECT_EQ(g.node<engine::Sprite>("Selector")->frame, 0);
    g.clear_beeps();
    g.presses({Action::Left, Action::Right});  // a lone target: nothing moves
    EXPECT_TRUE(g.beeps().empty());
    // Accept opens the question, Down moves to No and Accept answers it. The earlier presses may
    // beep as well, so just the last beep is compared.
    g.presses({Action::Accept, Action::Down, Action::Accept});
    EXPECT_EQ(g.stem(), "scene_special_eotl");
    EXPECT_EQ(g.beeps().back(), "cancel.wav");
    // No time was advanced since the answer, so the stones were not shown again, and the Cancel
    // that follows already acts.
    EXPECT_EQ(g.global().Screen, "special_eotl");  // at once
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_travel_special_Free");
}

TEST(AlternateEvolution, WithNoTargetAcceptIsRefused) {
    // These species have an empty alternate result in the targets table above, so there is nothing
    // for the question to ask about.
    for (int64_t species : {int64_t(kOdd), int64_t(kLost), int64_t(kDollOff)}) {
        SCOPED_TRACE(species);
        StoreGame g;
        g.put(1, species);
        at_choice(g);
        g.clear_beeps();
        g.press(Action::Accept);
        EXPECT_EQ(g.stem(), "scene_special_eotl");
        EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
        EXPECT_EQ(g.core(1)["Species"].i(), species);
    }
}

// Starts each test at the upgrade's question with the second of kDoll's targets, 159, chosen. If
// the walk there fails, the fatal assertion in SetUp keeps gtest from running the test body.
struct Upgrade : ::testing::Test {
    StoreGame g;
    void SetUp() override {
        g.put(1, kDoll);
        g.enter("scene_upgrade_evolve", "special_store");
        g.press(Action::Right);
        g.press(Action::Accept);
        ASSERT_EQ(g.stem(), "scene_upgrade_yn");
    }
};

TEST_F(Upgrade, OneShortOfTheUpgradeIsRefusedAndExactlyItLeavesNothing) {
    EXPECT_EQ(g.global().Selected[0], Value(159));
    g.money().set(Value(9999));
    // Entering again makes the money label read the new amount. The chosen target in Selected[0]
    // survives this, as the species at the end shows.
    g.enter("scene_upgrade_yn", "upgrade_evolve");
    EXPECT_EQ(g.label("Own"), "Own9999");
    g.clear_beeps();
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_upgrade_yn");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(g.money().i(), 9999);
    // The scene is not entered again after this change, yet Accept now goes through: the price is
    // checked against the money held at the press, not against the amount on the label.
    g.money().set(Value(10000));
    g.press(Action::Accept);
    EXPECT_EQ(g.stem(), "scene_active_evolve");
    EXPECT_EQ(g.money().get(), Value(0));
    // The room depends on where the change was started: from the upgrade it is this one, from the
    // special place's question it is evolve_cutaway.png.
    EXPECT_EQ(g.node<engine::Sprite>("World")->texture, "res/screen/room_upgrade.png");
    g.advance(7.7);
    EXPECT_EQ(g.core(1)["Species"].i(), 159);
}

TEST_F(Upgrade, NoAndCancelGoBackToTheChoiceAndItsCancelToTheStore) {
    g.clear_beeps();
    g.presses({Action::Down, Action::Accept});
    EXPECT_EQ(g.stem(), "scene_upgrade_evolve");
    EXPECT_EQ(g.beeps().back(), "cancel.wav");
    g.press(Action::Accept);
    g.clear_beeps();
    // Cancel at the question returns without a sound, while choosing No just above ended with the
    // cancel beep.
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_upgrade_evolve");
    EXPECT_TRUE(g.beeps().empty());
    // The choice's cancel: the store's menu, as from its other counters.
    g.press(Action::Cancel);
    EXPECT_EQ(g.stem(), "scene_special_store");
    EXPECT_EQ(g.global().Screen, "special_store");
    EXPECT_EQ(g.beeps(), Beeps{"cancel.wav"});
}

TEST(Evolution, TakesSevenAndAHalfSecondsAndLeavesTheNewSpeciesFedAgedAndTwoHoursOn) {
    struct Case {
        int64_t form;
        double age_before;
        double age_after;
    };
    // The age left behind depends on Form: 1 sets it to 31, 0 sets it to 0, and 2 keeps it as it
    // was, fraction included.
    for (Case c : {Case{1, 400, 31}, Case{0, 400, 0}, Case{2, 400.5, 400.5}}) {
        SCOPED_TRACE(c.form);
        StoreGame g;
        // A live handle into the creature, not a copy: the reads further down see the new species
        // and age through it.
        Ref k = g.put(1, kKit)["Core"];
        k["Form"].set(Value(c.form));
        k["Age"].set(Value(c.age_before));
        k["Nickname"].set(Value("Bo"));
        k["HeldItem"].set(Value(List{kCharm, 1, 1, 100, -1}));
        // Energy and Mood start away from 200 so that the end can tell them apart: Energy is
        // refilled to 200 like Hunger, while Mood must still be 55.
        g.creature(1)["Decay"]["Energy"].set(Value(20.0));
        g.creature(1)["Decay"]["Mood"].set(Value(55.0));
        const int64_t before = g.minutes();
        // Stands in for the question's answer, since the scene is entered directly here.
        g.global().Selected[0] = Value(int64_t(kGrownC));
        g.enter("scene_active_evolve", "eotl_yn");
        EXPECT_EQ(g.node<engine::Sprite>("World")->texture, "res/screen/evolve_cutaway.png");
        EXPECT_EQ(g.node<engine::Sprite>("FX")->texture, "res/object/effect/Poof.png");
        g.advance(2.9);
        EXPECT_EQ(k["Species"].i(), kKit);
        // The species changes between 2.9 and 3.1 seconds, well before the scene ends.
        g.advance(0.2);
        EXPECT_EQ(k["Species"].i(), kGrownC);
        EXPECT_EQ(g.beeps(), Beeps{"evolve.wav"});
        // This makes 7.5 seconds in all, still on the last picture with the clock unmoved. The
        // next 0.2 passes the end, and the two hours are added in one go.
        g.advance(4.4);
        ASSERT_EQ(g.stem(), "scene_active_evolve");
        EXPECT_EQ(g.node<engine::Sprite>("Screens")->frame, 8);
        EXPECT_EQ(g.minutes(), before);
        g.advance(0.2);
        EXPECT_EQ(g.stem(), "scene_home");
        EXPECT_EQ(g.global().Screen, "play");
        EXPECT_EQ(g.minutes(), before + 120);
        EXPECT_EQ(k["Age"].r(), c.age_after);
        EXPECT_EQ(g.creature(1)["Decay"]["Hunger"].r(), 200);
        EXPECT_EQ(g.creature(1)["Decay"]["Energy"].r(), 200);
        EXPECT_EQ(g.creature(1)["Decay"]["Mood"].r(), 55);
        EXPECT_EQ(k["Nickname"].s(), "Bo");
        EXPECT_EQ(k["Form"].i(), c.form);
        EXPECT_EQ(k["HeldItem"].get(), Value(List{kCharm, 1, 1, 100, -1}));
    }
}

TEST(Evolution, LateAtNightItEndsOnTheNextDayAYoungCreatureADayOlder) {
    StoreGame g;
    g.put(1, kKit);
    // Two hours on from 23 is hour 1 of the next day. The order of the steps shows in the age: it
    // is set to 31 first and the new day then adds one. Passing the day first would leave 31.
    g.N()["Time"]["Hour"].set(Value(23));
    g.N()["Time"]["Day"].set(Value(3));
    g.global().Selected[0] = Value(int64_t(kGrownC));
    g.enter("scene_active_evolve", "eotl_yn");
    g.advance(7.7);
    EXPECT_EQ(g.N()["Time"]["Day"].i(), 4);
    EXPECT_EQ(g.N()["Time"]["Hour"].i(), 1);
    EXPECT_EQ(g.core(1)["Age"].r(), 32);  // 30 + 1, then the day that passed
}

TEST(Evolution, ARiftbornCreatureVanishesInADispel) {
    StoreGame g;
    g.put(1, kWisp);
    g.global().Selected[0] = Value(int64_t(kGrownC));
    g.enter("scene_active_evolve", "eotl_yn");
    // The effect is picked from the creature as it was before the change: kWisp gives this
    // picture, where kKit above gave Poof.png.
    EXPECT_EQ(g.node<engine::Sprite>("FX")->texture, "res/object/effect/Dispel.png");
}

TEST(Evolution, NoSpeciesToBecomeChangesNothing) {
    StoreGame g;
    g.put(1, kKit);
    g.global().Selected[0] = Value(999);
    g.enter("scene_active_evolve", "eotl_yn");
    // No time is advanced, so an unknown id is turned away on entry, before any picture of the
    // change plays.
    EXPECT_EQ(g.stem(), "scene_home");
    EXPECT_EQ(g.core(1)["Species"].i(), kKit);
}

}  // namespace
}  // namespace nubra
