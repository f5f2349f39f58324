// The outings' side screens, each played in its melee and its venture variant: the
// status pages and their texts, the item menu's guards, the held item's splash, use
// and put-back (stacks keep their uses and quality), the choice of who fights in its
// modes (a fallen partner never fights or leads), and item use with its bands.
#include <algorithm>

#include "battle/melee_fixture.hpp"
#include "game/global_ops.hpp"
#include "game/melee.hpp"

namespace nubra::test::melee {
namespace {

// A venture record with the keeper leading and creature 1 partnering, in area 1.
void venture_team(MeleeWorld& w, bool duo = true) {
    // The venture record is laid out first and the team and place are then written into it; the
    // other way round the new record would replace them.
    w.global().temp_venture();
    w.write_team(duo);
    w.temp()["Location"] = 1;
    w.temp()["CurrentZone"] = 5;
}

// ---------------------------------------------------------------- status pages

TEST(OutingStatus, TheMeleesPagesShowTheRaidTheLeaderAndThePartner) {
    MeleeWorld w;
    w.team(false);
    ASSERT_TRUE(nubra::melee::accept_raid(w.global(), 1));
    // The counter names the fight that is due, so 3 means two fights are done and the page shows
    // "2/3".
    w.global().BattlerData["Progress"] = 3;  // two of three waves fought
    w.enter("scene_melee_status", "melee_menu");
    EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(w.global().Screen, "melee_status");
    EXPECT_EQ(w.label("RaidTitle"), "Gauntlet");
    EXPECT_EQ(w.label("RaidCount"), "2/3");
    // The bars have 50 frames' worth of length: two of three waves give 2 * 50 / 3 = 33.3, shown
    // as 33, and the leader's full energy gives 50.
    EXPECT_EQ(w.frame("RaidBar"), 33);
    EXPECT_TRUE(w.visible("RaidPage"));
    EXPECT_FALSE(w.visible("LeaderPage"));
    w.clear_beeps();
    w.presses({Action::Left, Action::Right});
    EXPECT_EQ(w.beeps(), Beeps{"select.wav"});  // nothing before the first page
    EXPECT_TRUE(w.visible("LeaderPage"));
    EXPECT_EQ(w.label("LeaderName"), "Kee");
    EXPECT_EQ(w.frame("LeaderMark"), 0);
    EXPECT_EQ(w.frame("LeaderBar"), 50);
    EXPECT_EQ(w.frame("LeaderPicture"), 0 + 16);
    // The second of these presses is already at the last page, page 2, and changes nothing.
    w.presses({Action::Right, Action::Right});
    EXPECT_EQ(w.global().Select, 2);
    EXPECT_EQ(w.picture()->frame, 2);
    // With no partner the page stays reachable but has just a fixed text; the picture and the bar
    // are hidden, so nothing from an unset partner is drawn.
    EXPECT_EQ(w.label("PartnerName"), "No Partner");
    EXPECT_FALSE(w.visible("PartnerPicture"));
    EXPECT_FALSE(w.visible("PartnerBar"));
    EXPECT_EQ(w.frame("PartnerMark"), 0);
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_melee_menu");
    EXPECT_EQ(w.beeps().back(), "cancel.wav");
}

TEST(OutingStatus, AFallenPartnerHangsItsHeadOverAnEmptyBar) {
    MeleeWorld w;
    w.team(true);
    w.temp()["Party"]["Partner"]["Energy"] = 0;
    w.temp()["Party"]["Leader"]["Energy"] = 42.5;
    w.enter("scene_melee_status", "melee_menu");
    EXPECT_EQ(w.frame("PartnerPicture"), 14);
    EXPECT_EQ(w.frame("PartnerBar"), 0);
    EXPECT_EQ(w.label("PartnerName"), "C1");
    EXPECT_EQ(w.frame("LeaderPicture"), 10 + 16);
    // Half of 42.5 is 21.25, shown as frame 21; an energy of 0 gives frame 0.
    EXPECT_EQ(w.frame("LeaderBar"), 21);
}

// The quest's kind decides where the text comes from. Kinds 4 and 1 read Target as a species, kind
// 7 reads it as an item, and kind 0 ignores Target and names the place in Location, here 2 for
// "Peaks". The mark is the reverse of the status: status 0 shows frame 1, and status 1 shows frame
// 0.
TEST(OutingStatus, TheVenturesPagesShowTheAreaAndTheQuest) {
    struct Case {
        const char* what;
        int64_t kind;
        int64_t target, location, status;
        const char* text;
        int mark;
    } cases[] = {
        {"a citizen to escort", 4, kBrute, 0, 0, "Brute", 1},
        {"a zone to walk", 0, 0, 2, 1, "Peaks", 0},
        {"an item to bring", 7, kStew, 0, 0, "Stew", 1},
        {"a creature to hunt", 1, kTitan, 0, 1, "Titan", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a world of its own, so no quest or page position is carried over from the
        // one before.
        MeleeWorld w;
        venture_team(w);
        w.temp()["Weather"] = 2;
        // The record holds just the state of the quest and the number of its slot; what the quest
        // asks for stays in the player's own list, so slot 3 has to be filled there as well.
        w.temp()["Quest"] = Dict{{"isActive", true}, {"Status", c.status}, {"Slot", 3}};
        Ref q = w.N()["Quests"][3];
        q["ID"].set(Value(c.kind));
        q["Target"].set(Value(c.target));
        q["Location"].set(Value(c.location));
        w.enter("scene_venture_status", "venture_menu");
        EXPECT_EQ(w.global().Screen, "venture_status");
        EXPECT_EQ(w.frame("Weather"), 2);
        EXPECT_EQ(w.label("AreaName"), "Marsh");
        EXPECT_EQ(w.label("ZoneCount"), "5/20");
        w.press(Action::Right);
        EXPECT_TRUE(w.visible("QuestPage"));
        EXPECT_TRUE(w.visible("QuestKind"));
        EXPECT_EQ(w.frame("QuestKind"), c.kind);
        EXPECT_EQ(w.label("QuestTarget"), c.text);
        EXPECT_EQ(w.frame("QuestMark"), c.mark);
        // A venture has four pages, the quest being the second. Two presses reach the partner's
        // page, number 3, and the third is stopped there.
        w.presses({Action::Right, Action::Right, Action::Right});
        EXPECT_EQ(w.global().Select, 3);
        EXPECT_EQ(w.label("PartnerName"), "C1");
        w.press(Action::Cancel);
        EXPECT_EQ(w.stem(), "scene_venture_menu");
    }
    // This team is written without a quest, so the page falls back to its fixed text and hides the
    // kind and the mark.
    MeleeWorld w;
    venture_team(w);
    w.enter("scene_venture_status", "venture_menu");
    EXPECT_EQ(w.label("QuestTarget"), "No Quest");
    EXPECT_FALSE(w.visible("QuestKind"));
    EXPECT_FALSE(w.visible("QuestMark"));
}

// ---------------------------------------------------------------- item menu

TEST(OutingItemMenu, TheHeldItemOrThePouchEachOnlyWhenThereIsOne) {
    // Both variants go through the same steps, so a rule that holds in one and breaks in the other
    // shows up here.
    for (bool venture : {false, true}) {
        SCOPED_TRACE(venture ? "venture" : "melee");
        const std::string stem = venture ? "scene_venture_itemmenu" : "scene_melee_itemmenu";
        const std::string back = venture ? "scene_venture_menu" : "scene_melee_menu";
        MeleeWorld w;
        venture ? venture_team(w) : w.team(false);
        w.enter(stem, venture ? "venture_menu" : "melee_menu");
        EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
        EXPECT_EQ(w.global().Screen, venture ? "venture_itemmenu" : "melee_itemmenu");
        w.enter(stem, venture ? "venture_useitem" : "melee_useitem");
        EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
        w.clear_beeps();
        // Hand and pouch are both empty, so either entry is refused with the cancel sound and the
        // scene stays; the one select sound between them is the step down.
        w.presses({Action::Accept, Action::Down, Action::Accept});
        EXPECT_EQ(w.beeps(), (Beeps{"cancel.wav", "select.wav", "cancel.wav"}));
        EXPECT_EQ(w.stem(), stem);
        w.N()["Pouch"][4].set(MeleeWorld::stack(kBerry, 2, 1));
        w.press(Action::Accept);
        EXPECT_EQ(w.stem(), "scene_inventory");
        // The inventory is handed the list of filled slots, here just slot 4, and not the whole
        // pouch with its gaps.
        EXPECT_EQ(w.global().Selected[0], Value(List{4}));
        // The item is put into the hand before the scene is entered again, and the cursor is back
        // on the first entry, so a single Accept now opens the held item.
        w.temp()["Party"]["Leader"]["HeldItem"] = MeleeWorld::stack(kStew, 1, 3);
        w.enter(stem, "melee_menu");
        w.press(Action::Accept);
        EXPECT_EQ(w.stem(), venture ? "scene_venture_held" : "scene_melee_held");
        w.enter(stem, "melee_menu");
        w.press(Action::Cancel);
        EXPECT_EQ(w.stem(), back);
    }
}

// ---------------------------------------------------------------- held item

struct Held : ::testing::Test {
    MeleeWorld w;
    // The held item lives in the record of the outing, under the leader, and a reference to it is
    // returned: tests can both set it and read what a scene has left.
    Value& hand() { return w.temp()["Party"]["Leader"]["HeldItem"]; }
    void open(const Value& held, bool venture = false) {
        venture ? venture_team(w) : w.team(false);
        // The hand is filled after the team has been written and before the scene is entered,
        // since the splash shows the item at once.
        hand() = held;
        w.enter(venture ? "scene_venture_held" : "scene_melee_held", venture ? "venture_itemmenu" : "melee_itemmenu");
    }
};

TEST_F(Held, TheSplashShowsTheLeaderWithItsItemThenTheMenu) {
    open(MeleeWorld::stack(kStew, 1, 3));
    EXPECT_EQ(w.beeps(), Beeps{"find.wav"});
    EXPECT_EQ(w.global().Screen, "melee_held");
    // The menu's picture stays hidden for as long as the splash is up; the two are never visible
    // together in this test.
    EXPECT_FALSE(w.picture()->visible);
    EXPECT_TRUE(w.visible("Splash"));
    EXPECT_EQ(w.node("World"), nullptr);  // a melee shows no landscape
    EXPECT_EQ(w.frame("Leader"), 8 + 16);
    EXPECT_TRUE(w.visible("Mark"));
    w.clear_beeps();
    w.press(Action::Down);  // nothing moves during the splash
    EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(w.global().Select, 0);
    // The splash has two parts of about a second each. After the first the mark goes and the
    // leader changes from pose 8 to pose 5; after the second the menu takes over. The extra .05
    // takes the clock safely past the boundary.
    w.advance(1.05);
    EXPECT_FALSE(w.visible("Mark"));
    EXPECT_EQ(w.frame("Leader"), 5 + 16);
    w.advance(1);
    EXPECT_FALSE(w.visible("Splash"));
    EXPECT_TRUE(w.picture()->visible);
    w.clear_beeps();
    // There are three entries: Up at the top is silent, two Downs move, and the third is stopped
    // at the last one.
    w.presses({Action::Up, Action::Down, Action::Down, Action::Down});
    EXPECT_EQ(w.beeps(), (Beeps{"select.wav", "select.wav"}));
    EXPECT_EQ(w.picture()->frame, 2);
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_melee_itemmenu");
    EXPECT_EQ(w.beeps().back(), "accept.wav");
}

TEST_F(Held, AVenturesSplashStandsBeforeTheAreasLandscape) {
    // Night is set before the scene is opened, because the landscape's texture is chosen on
    // entering.
    w.N()["Time"]["isNight"].set(Value(true));
    open(MeleeWorld::stack(kStew, 1, 3), true);
    auto* world = w.node<engine::Sprite>("World");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->texture, "res/screen/world_biomes_Night.png");
    EXPECT_EQ(world->frame, 1);  // the marsh's biome
    EXPECT_EQ(w.global().Screen, "venture_held");
    // The landscape belongs to the splash and is hidden together with it after two seconds.
    w.advance(2.1);
    EXPECT_FALSE(world->visible);
}

// One use is taken from the open unit. When that was its last use, a unit is gone and the next one
// starts with its full number of uses: two stews with one use left become one stew with three.
// When no unit is left the hand becomes the empty stack. The quality, 80 in the second case, is
// not touched.
TEST_F(Held, AcceptDuringTheSplashUsesTheItemAtOnce) {
    struct Case {
        const char* what;
        Value held, after;
    } cases[] = {
        {"the last use of the last unit empties the hand", MeleeWorld::stack(kBerry, 1, 1), Global::empty_stack()},
        {"a use of three", MeleeWorld::stack(kStew, 1, 3, 80), MeleeWorld::stack(kStew, 1, 2, 80)},
        {"the last use of one of two", MeleeWorld::stack(kStew, 2, 1), MeleeWorld::stack(kStew, 1, 3)},
        {"the salve, whatever its type", MeleeWorld::stack(kSalve, 1, 1), Global::empty_stack()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.held);
        // The clock has not moved since the scene was opened, so this press falls within the
        // splash.
        w.press(Action::Accept);
        EXPECT_EQ(w.stem(), "scene_melee_useitem");
        // The item's id travels to the item use in cell 1, because the hand may already be empty
        // by then.
        EXPECT_EQ(w.global().Selected[1].i(), ops::stack_item(c.held));
        EXPECT_EQ(hand(), c.after);
    }
    // The pebble cannot be used: the press is refused and the hand keeps its unit and its use.
    open(MeleeWorld::stack(kPebble, 1, 1));
    w.clear_beeps();
    w.press(Action::Accept);
    EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(w.stem(), "scene_melee_held");
    EXPECT_EQ(hand(), MeleeWorld::stack(kPebble, 1, 1));
}

TEST_F(Held, PutAwayJoinsTheStackOfItsItemOrAnEmptySlot) {
    // Onto the last filled slot, after a gap: units and uses add up, the pouch
    // stack keeps its quality; nothing is made or lost.
    w.N()["Pouch"][2].set(MeleeWorld::stack(kBerry, 1, 1));
    w.N()["Pouch"][5].set(MeleeWorld::stack(kStew, 2, 1, 90));
    open(MeleeWorld::stack(kStew, 1, 2, 70));
    // Down is refused during the splash, so the clock has to run past it before the third entry
    // can be reached.
    w.advance(2.1);
    w.presses({Action::Down, Action::Down, Action::Accept});
    EXPECT_EQ(w.stem(), "scene_melee_menu");
    EXPECT_EQ(w.global().Screen, "melee_menu");  // the menu took over from "melee_held"
    EXPECT_EQ(w.beeps().back(), "select.wav");   // and greeted it with nothing
    // A stew has three uses. The pouch holds one full unit and one with a single use, 3 + 1 = 4
    // uses, and the hand adds 2. That makes 6, which is two full units, so the stack shows 2 units
    // with 3 uses and not 3 units.
    EXPECT_EQ(w.pouch(5), MeleeWorld::stack(kStew, 2, 3, 90));
    EXPECT_EQ(hand(), Global::empty_stack());
    // Into the first empty slot, as it is.
    open(MeleeWorld::stack(kStew, 1, 2, 70));
    // With the stew gone from slot 5 there is no stack left to join, so the search falls back to
    // the first empty slot, slot 1, ahead of the berry in slot 2.
    w.N()["Pouch"][5].set(Global::empty_stack());
    w.advance(2.1);
    w.presses({Action::Down, Action::Down, Action::Accept});
    // Put into a slot of its own, the stack keeps its quality of 70, unlike the case above where
    // the pouch's quality counted.
    EXPECT_EQ(w.pouch(1), MeleeWorld::stack(kStew, 1, 2, 70));
    // Ten slots of other items: refused, nothing changes.
    for (int64_t s = 1; s <= 10; ++s) w.N()["Pouch"][Key(s)].set(MeleeWorld::stack(kPebble, 1, 1));
    open(MeleeWorld::stack(kStew, 1, 2, 70));
    w.advance(2.1);
    w.clear_beeps();
    w.presses({Action::Down, Action::Down, Action::Accept});
    EXPECT_EQ(w.beeps(), (Beeps{"select.wav", "select.wav", "cancel.wav"}));
    EXPECT_EQ(w.stem(), "scene_melee_held");
    // The refusal must leave the hand as it was; emptying it before a place is found would lose
    // the item.
    EXPECT_EQ(hand(), MeleeWorld::stack(kStew, 1, 2, 70));
}

TEST_F(Held, GiveOpensThePouchWhichHandsNothingToAFullHand) {
    open(MeleeWorld::stack(kStew, 1, 2));
    w.advance(2.1);
    w.clear_beeps();
    w.presses({Action::Down, Action::Accept});
    EXPECT_EQ(w.beeps(), (Beeps{"select.wav", "cancel.wav"}));  // an empty pouch
    w.N()["Pouch"][3].set(MeleeWorld::stack(kBerry, 4, 1));
    w.press(Action::Accept);
    ASSERT_EQ(w.stem(), "scene_inventory");
    // The name "melee_held" tells the inventory that an item is wanted for the hand and not for
    // use.
    EXPECT_EQ(w.global().Screen, "melee_held");
    w.clear_beeps();
    // The leader still holds the stew, so the berries are refused and the stack of four stays
    // whole; nothing is swapped.
    w.press(Action::Accept);
    EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(w.pouch(3), MeleeWorld::stack(kBerry, 4, 1));
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_melee_itemmenu");
    EXPECT_EQ(w.beeps().back(), "cancel.wav");
}

// The inventory's outing modes lead into these screens and back.
TEST(OutingRoad, ThePouchFromTheMeleeMenuToItemUseAndBack) {
    MeleeWorld w;
    w.team(false);
    w.temp()["Party"]["Leader"]["Energy"] = 50;
    w.N()["Pouch"][2].set(MeleeWorld::stack(kStew, 1, 2));
    w.N()["Pouch"][6].set(MeleeWorld::stack(kBerry, 1, 1));
    w.enter("scene_melee_menu", "melee_winner");
    w.presses({Action::Down, Action::Down, Action::Accept});  // items
    ASSERT_EQ(w.stem(), "scene_melee_itemmenu");
    w.presses({Action::Down, Action::Accept});  // the pouch
    ASSERT_EQ(w.stem(), "scene_inventory");
    // The inventory steps from filled slot to filled slot, so one Right goes from slot 2 straight
    // to slot 6.
    w.presses({Action::Right, Action::Accept});  // the berry
    ASSERT_EQ(w.stem(), "scene_melee_useitem");
    // The berry had one unit with one use, so choosing it already empties the slot, before the
    // scene of its use has run.
    EXPECT_EQ(w.pouch(6), Global::empty_stack());
    w.advance(3.1);
    EXPECT_EQ(w.stem(), "scene_melee_menu");
    EXPECT_EQ(w.beeps().back(), "cancel.wav");
    // The berry is good food for the keeper and adds 5 to the 50 it had.
    EXPECT_DOUBLE_EQ(w.temp()["Party"]["Leader"]["Energy"].r(), 55);
    // Taking a unit of the stew to hold: one whole unit leaves the pouch.
    w.presses({Action::Down, Action::Down, Action::Accept, Action::Down, Action::Accept});
    ASSERT_EQ(w.stem(), "scene_inventory");
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_melee_itemmenu");
    EXPECT_EQ(w.global().Screen, "melee_itemmenu");
    // The hand is empty, so the item menu would not open the held item's screen. The screen name
    // is therefore set by hand and the inventory opened directly, which gives its mode for taking
    // an item to hold.
    w.N()["Pouch"][2].set(MeleeWorld::stack(kStew, 2, 2));
    w.global().Screen = "melee_held";
    w.game->engine.change_scene("scene_inventory");
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_melee_itemmenu");
    // The open unit with its 2 uses goes into the hand, and the unit that stays is a full one with
    // 3. Before and after there are 5 uses in all, so none is made or lost.
    EXPECT_EQ(w.temp()["Party"]["Leader"]["HeldItem"], MeleeWorld::stack(kStew, 1, 2));
    EXPECT_EQ(w.pouch(2), MeleeWorld::stack(kStew, 1, 3));
    EXPECT_EQ(w.beeps().back(), "cancel.wav");  // the item menu greets the inventory's return
}

// The venture's own menu opens the side screens, which come back to it.
TEST(OutingRoad, TheVentureMenuOpensTheSideScreensAndTheyComeBack) {
    TestWorld w;  // the game's own tables and screens
    Global& g = w.global();
    g.temp_venture();
    Value& p = g.TempData["Party"];
    p["Leader"]["Type"] = "Player";
    p["Partner"]["Type"] = "Party";
    p["Partner"]["Slot"] = 1;
    p["Partner"]["isSet"] = true;
    // The keys go in one after another, even when one of them changes the scene.
    auto press = [&](std::initializer_list<Action> as) {
        for (Action a : as) test::press(*w.game, a);
    };
    auto stem = [&] { return w.game->engine.current_stem(); };
    test::enter(*w.game, "scene_venture_menu", "venture");
    press({Action::Accept});
    EXPECT_EQ(stem(), "scene_venture_status");
    press({Action::Cancel});
    EXPECT_EQ(stem(), "scene_venture_menu");
    press({Action::Down, Action::Accept});
    EXPECT_EQ(stem(), "scene_venture_itemmenu");
    press({Action::Cancel});
    EXPECT_EQ(stem(), "scene_venture_menu");
    // The steps are counted from the top: the third entry takes two Downs, although the item menu
    // was opened from the second entry before.
    press({Action::Down, Action::Down, Action::Accept});
    EXPECT_EQ(stem(), "scene_venture_switch");
    press({Action::Cancel});
    EXPECT_EQ(stem(), "scene_venture_menu");
    EXPECT_EQ(g.Screen, "venture_menu");
    // The sounds of the whole run are counted. The cancel presses that leave the side screens must
    // add none of their own, or there would be more than the three greetings.
    const Beeps b = beeper_files(w.backend);
    EXPECT_EQ(std::count(b.begin(), b.end(), "cancel.wav"), 3) << "the menu greets each return with cancel";
}

// ---------------------------------------------------------------- fighter choice

TEST(FighterChoice, InAMeleeTheLeaderOrThePartnerFightsAndCancelDoesNothing) {
    MeleeWorld w;
    w.team(true);
    w.global().Screen = "battle_melee";
    w.enter("scene_melee_select", "battle_melee");
    EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(w.frame("Leader"), 0 + 16);
    EXPECT_EQ(w.frame("Partner"), 0);
    EXPECT_EQ(w.frame("Selector"), 1);
    EXPECT_EQ(w.picture()->frame, 1) << "the heading asks who fights";
    w.clear_beeps();
    // Left is stopped at the leader, the first Right moves to the partner, the second is stopped
    // there, and Cancel is ignored without a sound. That leaves a single select sound.
    w.presses({Action::Left, Action::Right, Action::Right, Action::Cancel});
    EXPECT_EQ(w.beeps(), Beeps{"select.wav"});
    EXPECT_EQ(w.frame("Selector"), 2);
    EXPECT_EQ(w.stem(), "scene_melee_select");
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_battle_quick");
    EXPECT_EQ(w.global().Screen, "battle_melee");
    // Choosing the partner makes it the leader in the record as well as the fighter in slot 1. The
    // keeper moves to the partner's place and has to be marked as set there, or it would drop out
    // of the party.
    const Value& own = w.global().BattlerData[1];
    EXPECT_EQ(own["Type"].s(), "Party");
    EXPECT_EQ(own["Slot"].i(), 1);
    EXPECT_EQ(own["Species"].i(), kPet);
    const Value& party = w.temp()["Party"];
    EXPECT_EQ(party["Leader"]["Slot"].i(), 1);
    EXPECT_EQ(party["Partner"]["Type"].s(), "Player");
    EXPECT_TRUE(party["Partner"]["isSet"].b());

    // The first choice has exchanged the two, so the team is written anew before the leader is
    // chosen; this time the order stays.
    w.team(true);
    w.enter("scene_melee_select", "battle_melee");
    w.press(Action::Accept);
    EXPECT_EQ(w.global().BattlerData[1]["Type"].s(), "Player");
    EXPECT_EQ(w.temp()["Party"]["Leader"]["Type"].s(), "Player");
}

// The three scenes share one rule: the cursor may move to a partner with energy 0, but Accept is
// refused, the scene stays and the party is unchanged.
TEST(FighterChoice, AFallenPartnerNeitherFightsNorLeads) {
    for (const char* stem : {"scene_melee_select", "scene_venture_select", "scene_venture_switch"}) {
        SCOPED_TRACE(stem);
        MeleeWorld w;
        std::string(stem) == "scene_melee_select" ? w.team(true) : venture_team(w);
        w.temp()["Party"]["Partner"]["Energy"] = 0;
        // The party is kept from after the fall, so the comparison also notices a change to a
        // single field and not just an exchange of the two.
        const Value party = w.temp()["Party"];
        w.enter(stem, std::string(stem) == "scene_venture_switch" ? "venture_menu" : "venture_encounter");
        w.press(Action::Right);
        w.clear_beeps();
        w.press(Action::Accept);
        EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
        EXPECT_EQ(w.stem(), stem);
        EXPECT_EQ(w.temp()["Party"], party);
    }
}

// The name found on entering decides the poses, the way out and the name the battle goes under.
// With the same energies of 65 and 45 an encounter shows poses 10 and 4, a boss pose 0 for both.
// An encounter can be left; a boss cannot.
TEST(FighterChoice, AVentureChoosesByTheNameFound) {
    struct Case {
        const char* caller;
        int leader_pose, partner_pose;
        const char* fight;      // the name the battle goes under
        const char* on_cancel;  // the stem cancel leads to; "" stays with the cancel beep
        const char* cancel_name;
    } cases[] = {
        {"venture_encounter", 10, 4, "venture_battle", "scene_venture", "venture_encounter"},
        {"venture_boss", 0, 0, "venture_boss", "", "venture_boss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        MeleeWorld w;
        venture_team(w);
        w.temp()["Party"]["Leader"]["Energy"] = 65.0;
        w.temp()["Party"]["Partner"]["Energy"] = 45.0;
        w.enter("scene_venture_select", c.caller);
        EXPECT_EQ(w.beeps(), Beeps{});
        EXPECT_EQ(w.frame("Leader"), c.leader_pose + 16);
        EXPECT_EQ(w.frame("Partner"), c.partner_pose);
        w.press(Action::Cancel);
        if (*c.on_cancel) {
            EXPECT_EQ(w.stem(), c.on_cancel);
        } else {
            EXPECT_EQ(w.stem(), "scene_venture_select");
            EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
        }
        EXPECT_EQ(w.global().Screen, c.cancel_name);
        // Cancel has left the scene in one case and not in the other, so it is entered again to
        // start the second half from the same state.
        w.enter("scene_venture_select", c.caller);
        w.presses({Action::Right, Action::Accept});
        EXPECT_EQ(w.stem(), "scene_battle_quick");
        // An encounter goes on as "venture_battle", while a boss fight keeps its name.
        EXPECT_EQ(w.global().Screen, c.fight);
        EXPECT_EQ(w.global().BattlerData[1]["Slot"].i(), 1);
    }
}

TEST(FighterChoice, TheSwitchTradesLeaderAndPartnerOrLeavesThem) {
    MeleeWorld w;
    venture_team(w);
    w.enter("scene_venture_switch", "venture_menu");
    EXPECT_EQ(w.picture()->frame, 0) << "the heading asks who leads";
    const Value party = w.temp()["Party"];
    // The cursor starts on the leader, so an immediate Accept confirms the present order and goes
    // on with the venture; cancel, by contrast, leads back to the menu.
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.temp()["Party"], party);
    w.enter("scene_venture_switch", "venture_menu");
    w.presses({Action::Right, Action::Accept});
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.temp()["Party"]["Leader"]["Slot"].i(), 1);
    EXPECT_EQ(w.temp()["Party"]["Partner"]["Type"].s(), "Player");
    w.enter("scene_venture_switch", "venture_menu");
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_venture_menu");
    EXPECT_EQ(w.global().Screen, "venture_switch");
}

// ---------------------------------------------------------------- item use

TEST(ItemUse, TheBandsMoveTheLeadersEnergyOnly) {
    struct Case {
        const char* what;
        int64_t species;
        double energy;
        int64_t item;
        int64_t score;
        double after;
        const char* beep;
        // The first pose answers the food, 5 for good, 7 for mild and 14 for severe; the second is
        // the one the leader settles into afterwards.
        int reaction, settled;
    } cases[] = {
        {"good food tops up at 100", kKeeper, 98, kBerry, 0, 100, "find.wav", 5, 0},
        {"a mild meal to exactly 0", kPet, 2, kBerry, -15, 0, "hit.wav", 7, 14},
        {"a severe meal below 0 leaves 1", kPet, 1, kGreens, -25, 1, "hitstrong.wav", 14, 7},
        {"the salve scores nothing", kKeeper, 50, kSalve, 0, 55, "find.wav", 5, 10},
        {"the tonic likewise", kPet, 70, kTonic, 0, 75, "find.wav", 5, 0},
        {"a geo creature spoilt by anything but fuel", kRock, 50, kBerry, -99, 47, "hitstrong.wav", 14, 10},
        {"a drink is scored too", kPet, 30.5, kDew, -15, 28.5, "hit.wav", 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeleeWorld w;
        w.team(true);
        Value& leader = w.temp()["Party"]["Leader"];
        // The team's leader is the keeper. For another species it is turned into creature 2 with
        // gender 0, which also changes the name shown and the row of pictures.
        if (c.species != kKeeper) {
            leader["Type"] = "Party";
            leader["Slot"] = 2;
            leader["Gender"] = 0;
        }
        leader["Species"] = c.species;
        leader["Energy"] = c.energy;
        // Both are kept before the scene is entered, as the score is already worked out on
        // entering; the comparison at the end shows that only the leader was changed.
        const Value nubra = w.global().Nubra, partner = w.temp()["Party"]["Partner"];
        w.global().Selected[1] = c.item;
        w.enter("scene_melee_useitem", "melee_itemmenu");
        const int row = c.species == kKeeper ? 16 : 0;
        EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
        EXPECT_EQ(w.global().Screen, "melee_status");
        EXPECT_TRUE(console().saw("Food score: " + std::to_string(c.score)));
        EXPECT_EQ(w.label("LeaderName"), c.species == kKeeper ? "Kee" : "C2");
        // The scene runs in three parts of a second: the energy and the reaction come after the
        // first, the settled pose after the second, and the return to the menu after the third.
        w.advance(1.05);
        EXPECT_DOUBLE_EQ(w.temp()["Party"]["Leader"]["Energy"].r(), c.after);
        EXPECT_EQ(w.beeps().back(), c.beep);
        EXPECT_EQ(w.frame("LeaderPicture"), c.reaction + row);
        w.advance(1);
        EXPECT_EQ(w.frame("LeaderPicture"), c.settled + row);
        EXPECT_EQ(w.stem(), "scene_melee_useitem");
        w.advance(1);
        EXPECT_EQ(w.stem(), "scene_melee_menu");
        EXPECT_EQ(w.beeps().back(), "cancel.wav");
        EXPECT_EQ(w.global().Nubra, nubra) << "the records, the needs and the clock stay";
        EXPECT_EQ(w.temp()["Party"]["Partner"], partner);
    }
}

TEST(ItemUse, AVenturesUseGoesBackToTheVentureMenu) {
    MeleeWorld w;
    venture_team(w);
    w.global().Selected[1] = int64_t(kBerry);
    w.enter("scene_venture_useitem", "venture_itemmenu");
    EXPECT_EQ(w.global().Screen, "venture_status");
    // The venture's variant takes the same three seconds, and only the menu it returns to differs.
    w.advance(3.05);
    EXPECT_EQ(w.stem(), "scene_venture_menu");
}

}  // namespace
}  // namespace nubra::test::melee
