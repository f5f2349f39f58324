// The venture's screens driven as a player would: the walk and its zones, the
// encounter, the boss, the recruit, the egg, the find, and the ends of a venture
// and of a melee. The quick battle and the screens of other parts are stand-ins;
// the records are set as they would leave them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/global_ops.hpp"
#include "game/outing.hpp"
#include "game/party.hpp"
#include "game/venture.hpp"
#include "venture/venture_fixture.hpp"

namespace nubra::test::venture {
namespace {

using engine::Action;
namespace v = nubra::venture;

// Each test gets its own fixture and so its own game. A test sets up the scratch record, enters a
// scene under the name of the screen before it, then presses buttons and advances the clock. Loops
// and repeated set-ups inside one test share the same game, save included.
class VentureScreens : public ::testing::Test {
protected:
    Global& g() { return w.global(); }
    // A walk already under way in `area`: lists built, no zone holds anything.
    void walking(int64_t area, int64_t species = kSprout) {
        // The order matters: start() lays down the record, then isSet tells the walk that its
        // lists exist. With the flag left unset, entering the walk would build encounter and item
        // zones, and a test could run into one it did not ask for.
        w.start(area, species);
        w.temp()["isSet"] = true;
    }
    // Gives null when no sprite of that name is there, so a test that can't count on the node must
    // check before reading its frame or position.
    engine::Sprite* sprite(const std::string& name) { return w.node<engine::Sprite>(name); }
    // A node that does not exist counts as not shown, so EXPECT_FALSE(shown(...)) holds both for a
    // hidden node and for one that was not created.
    bool shown(const std::string& name) {
        engine::Node* n = w.node(name);
        return n && n->visible;
    }
    VentureGame w;
};

// ---------------------------------------------------------------- the walk

TEST_F(VentureScreens, TheWalksEntryBeepByTheScreenBefore) {
    // Each row pairs the screen name found on entry with the beeps that entry must give; an empty
    // list means silence. Other tests rely on these rows, for instance to tell a return from the
    // menu ("cancel.wav") from a passed encounter (nothing).
    const std::pair<const char*, Beeps> cases[] = {
        {"world_ready", {"select.wav"}},  {"venture_battle", {"select.wav"}},
        {"venture_item", {"pickup.wav"}}, {"venture_menu", {"cancel.wav"}},
        {"venture_quit", {"cancel.wav"}}, {"venture_encounter", {"cancel.wav"}},
        {"venture_recruit", {}},          {"venture", {}},
    };
    // The record is set up again for each row, since entering the walk overwrites Screen and would
    // otherwise carry state from one case to the next.
    for (const auto& [from, beeps] : cases) {
        walking(kMeadow);
        w.enter("scene_venture", from);
        EXPECT_EQ(w.beeps(), beeps) << from;
        EXPECT_EQ(g().Screen, "venture");
        EXPECT_EQ(g().Select, 0);
    }
}

TEST_F(VentureScreens, TheFirstEntryBuildsTheListsLaterOnesKeepThem) {
    // start() is used here in place of walking(), because isSet has to be unset for the first
    // entry to build the lists.
    w.start(kMeadow);
    // A flag left over from an earlier creature; entering the walk has to clear it.
    w.encounter()["isRecruitable"] = true;
    w.enter("scene_venture", "world_ready");
    EXPECT_TRUE(w.temp()["isSet"].b());
    // Counts the console lines that begin with "Item Zones: "; rfind with position 0 matches at
    // the start of the line alone. The line serves as the trace of one building of the lists.
    auto item_lines = [] {
        int n = 0;
        for (const auto& line : console().out_lines()) n += line.rfind("Item Zones: ", 0) == 0;
        return n;
    };
    EXPECT_EQ(item_lines(), 1);
    EXPECT_FALSE(w.encounter()["isRecruitable"].b());
    // The zones of the first building are kept for comparison, and the console is cleared, so a
    // count of 0 after the second entry shows that nothing was built again. Equal zones alone
    // could also come from a repeated draw.
    const Value zones = w.temp()["EncounterZones"];
    console().clear();
    w.enter("scene_venture", "venture_menu");
    EXPECT_EQ(w.temp()["EncounterZones"], zones);
    EXPECT_EQ(item_lines(), 0);
}

TEST_F(VentureScreens, TheLandscapeSlidesAndTheWalkersStepOnByZone) {
    walking(kMeadow);
    // Positions move 3 pixels a zone: in zone 7 that is 21, so the landscape stands at 33 - 21 =
    // 12, the leader at 45 + 21 = 66 and the partner 52 behind the leader, at 14.
    w.temp()["CurrentZone"] = 7;
    w.add_partner();
    w.enter("scene_venture", "venture_menu");
    EXPECT_EQ(sprite("Landscape")->x, 33 - 21);
    EXPECT_EQ(sprite("Leader")->x, 45 + 21);
    EXPECT_EQ(sprite("Partner")->x, 45 + 21 - 52);
    EXPECT_TRUE(shown("Partner"));
    EXPECT_EQ(sprite("Landscape")->texture, "res/screen/world_biomes_Day.png");

    walking(kMeadow);
    w.add_partner(kPebble, 0);  // fallen: not shown
    // Night is set before the entry because the expected landscape picture is the one chosen when
    // the scene opens.
    w.set_night(true);
    w.enter("scene_venture", "venture_menu");
    EXPECT_FALSE(shown("Partner"));
    EXPECT_EQ(sprite("Landscape")->texture, "res/screen/world_biomes_Night.png");
}

TEST_F(VentureScreens, TenStepsOfHalfASecondMakeAZone) {
    walking(kMeadow);
    w.enter("scene_venture", "world_ready");
    // At half a second a step, 4.9 seconds hold nine steps and the zone is still 1. The further
    // 0.2 seconds bring the tenth step at 5.0 and with it zone 2, where the leader stands 2 * 3 =
    // 6 pixels on.
    w.advance(4.9);
    EXPECT_EQ(w.temp()["CurrentZone"], Value(1));
    w.advance(0.2);
    EXPECT_EQ(w.temp()["CurrentZone"], Value(2));
    EXPECT_EQ(sprite("Leader")->x, 45 + 6);
    EXPECT_EQ(w.temp()["Steps"], Value(10));
}

TEST_F(VentureScreens, AFleetLeaderWalksAZoneInHalfTheTimeByDay) {
    walking(kMeadow);
    w.leader()["Ability2"] = v::kAbilityFleet;
    w.enter("scene_venture", "world_ready");
    // Ten steps at half the usual time take 2.5 seconds; 2.55 is just past that and far short of
    // the 5.0 an ordinary leader needs.
    w.advance(2.55);
    EXPECT_EQ(w.temp()["CurrentZone"], Value(2));
}

TEST_F(VentureScreens, AnEncounterZoneOpensTheEncounterUnlessItIsAvoided) {
    walking(kMeadow);
    // With a single species in the list the draw can pick no other, whatever number it gets.
    w.temp()["Species"] = List{kSprout};
    w.temp()["EncounterZones"] = List{2, 3};
    w.enter("scene_venture", "world_ready");
    // The draws are scripted after the entry, so nothing drawn while the scene opens can use them
    // up. This list and the one further down differ in their last number alone: 99 here, where the
    // creature is met, and 90 there, where the stealthy leader gets past.
    w.script({50, 0, 0, 0, 99});
    w.advance(5.1);
    EXPECT_EQ(w.stem(), "scene_venture_encounter");
    EXPECT_EQ(g().Screen, "venture");
    // The encounter screen has already used up the zone's type. Left at "Encounter", it would
    // still mark the zone as holding a creature when the walk comes back.
    EXPECT_EQ(w.temp()["ZoneType"], Value("Empty"));

    walking(kMeadow);
    w.leader()["Ability1"] = v::kAbilityStealth;
    w.temp()["Species"] = List{kSprout};
    w.temp()["EncounterZones"] = List{2};
    w.enter("scene_venture", "world_ready");
    w.script({50, 0, 0, 0, 90});  // slipped past
    w.advance(5.1);
    EXPECT_EQ(w.stem(), "scene_venture");
    // Five more seconds are ten more steps, from zone 2 to zone 3. Zone 3 is not in this second
    // list, so the walk stays on screen.
    w.advance(5.0);
    EXPECT_EQ(w.temp()["CurrentZone"], Value(3)) << "the steps go on after an avoided encounter";
}

TEST_F(VentureScreens, AnItemZoneOpensTheFindWithAnEmptyStock) {
    walking(kMeadow);
    // One item in the list and one zone that holds it: the find must be the stone, and it must
    // come on reaching zone 2.
    w.temp()["Items"] = List{kStone};
    w.temp()["ItemZones"] = List{2};
    w.enter("scene_venture", "world_ready");
    w.script({50, 0});
    w.advance(5.1);
    EXPECT_EQ(w.stem(), "scene_venture_item");
    EXPECT_EQ(w.encounter()["Item"], Value(kStone));
}

TEST_F(VentureScreens, TheLastZoneWaitsASecondThenFinishes) {
    walking(kMeadow);
    // One zone short of the end, so the ten steps of 5.0 seconds lead into zone 20, the last one.
    // The finish follows a second later, at 6.0; the two advances stop at 5.1 and 6.1, on either
    // side of it.
    w.temp()["CurrentZone"] = 19;
    w.enter("scene_venture", "world_ready");
    w.advance(5.1);
    EXPECT_EQ(w.temp()["ZoneType"], Value("Ending"));
    EXPECT_EQ(w.temp()["CurrentZone"], Value(20));
    EXPECT_EQ(sprite("Leader")->frame, 2);
    EXPECT_EQ(w.stem(), "scene_venture");
    w.stand_in("scene_venture_finish");
    w.advance(1.0);
    EXPECT_EQ(w.stem(), "scene_venture_finish");
    EXPECT_EQ(g().Screen, "venture_finish");
}

TEST_F(VentureScreens, TheEndingIsStickyAndTheMenuDuringItsWaitFindsTheOutcome) {
    walking(kMeadow);
    // The record is put straight into the state after the last step. Re-entering the walk must
    // keep "Ending" and start the one-second wait again, not go back to counting steps.
    w.temp()["ZoneType"] = "Ending";
    w.temp()["CurrentZone"] = 20;
    w.run_quest(3, -1, kMeadow);
    w.enter("scene_venture", "venture_menu");
    // Halfway through the wait. Cancel opens the question, but the walk settles the outcome first,
    // so Screen holds the quest's success and not "venture".
    w.advance(0.5);
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_venture_quit");
    EXPECT_EQ(g().Screen, "venture_quest_ok");
    // Well past the second that was left; a wait still running would have put the finish over the
    // question.
    w.advance(5);
    EXPECT_EQ(w.stem(), "scene_venture_quit") << "leaving the walk ends its wait";
    // The second answer is no. The question returns to the walk when it was asked under the name
    // "venture"; here it found "venture_quest_ok", so it falls back to the menu.
    w.press(Action::Down);
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture_menu") << "the question did not find the walk's own name";
}

TEST_F(VentureScreens, AcceptAndCancelLeaveAtAnyMoment) {
    walking(kMeadow);
    w.enter("scene_venture", "world_ready");
    // Between two steps, so the button is shown to work without waiting for a step or a zone to
    // end.
    w.advance(1.2);
    w.clear_beeps();
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture_menu");
    EXPECT_EQ(w.beeps(), (Beeps{"accept.wav"})) << "the menu found the walk's name";
    // Ten seconds would add twenty steps if the walk's timer outlived its scene.
    const Value steps = w.temp()["Steps"];
    w.advance(10);
    EXPECT_EQ(w.temp()["Steps"], steps) << "no step is counted while the walk is not shown";
}

TEST_F(VentureScreens, ABossAreaEndsWithItsBossByDayAndTheFinishAtNight) {
    walking(kLair);
    w.temp()["ZoneType"] = "Ending";
    w.temp()["CurrentZone"] = 20;
    w.stand_in("scene_venture_boss");
    w.enter("scene_venture", "venture_menu");
    w.advance(1.01);
    EXPECT_EQ(w.stem(), "scene_venture_boss");
    EXPECT_EQ(w.encounter()["Species"], Value(kWarden));
    // The boss fight comes between the walk and the finish and puts its own name in Screen, so the
    // outcome of the walk is kept in the scratch record meanwhile.
    EXPECT_EQ(w.temp()["FinishKind"], Value("venture_finish"));

    // CurrentZone is not moved to 20 this time: the type "Ending" is enough to start the wait.
    walking(kLair);
    w.temp()["ZoneType"] = "Ending";
    w.set_night(true);
    w.stand_in("scene_venture_finish");
    w.enter("scene_venture", "venture_menu");
    w.advance(1.01);
    EXPECT_EQ(w.stem(), "scene_venture_finish");
}

// ---------------------------------------------------------------- the menu and going home

TEST_F(VentureScreens, TheMenuGreetsByTheScreenBeforeAndLeadsToTheSideScreens) {
    const std::pair<const char*, Beeps> greetings[] = {
        {"venture", {"accept.wav"}},        {"venture_status", {"cancel.wav"}}, {"venture_itemmenu", {"cancel.wav"}},
        {"venture_switch", {"cancel.wav"}}, {"venture_quit", {"cancel.wav"}},   {"venture_finish", {}},
    };
    walking(kMeadow);
    // Nothing is cleared between the rounds, yet each finds just its own beep, so entering a scene
    // starts the list of beeps afresh.
    for (const auto& [from, beeps] : greetings) {
        w.enter("scene_venture_menu", from);
        EXPECT_EQ(w.beeps(), beeps) << from;
        EXPECT_EQ(g().Screen, "venture_menu");
    }
    // The cursor starts on the first entry at each entry of the menu, so the presses below count
    // from there: none for the status, one for the items, two for the switch, three for the
    // question.
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture_status");
    w.enter("scene_venture_menu", "venture_status");
    w.press(Action::Down);
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture_itemmenu");
    w.enter("scene_venture_menu", "venture_itemmenu");
    // Four entries allow three moves; the fourth press is refused with the cancel beep and the
    // cursor stays on the last.
    for (int i = 0; i < 4; ++i) w.press(Action::Right);  // the fourth stops at the end
    EXPECT_EQ(w.beeps().back(), "cancel.wav");
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture_quit");
    w.enter("scene_venture_menu", "venture_quit");
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.beeps().back(), "cancel.wav") << "the walk's greeting for the menu";
}

TEST_F(VentureScreens, TheSwitchNeedsAPartnerThatCanFight) {
    // A value of -1 stands for no partner, 0 for one that has fallen and 100 for a fit one. The
    // first two must be refused in the same way: the cancel beep, and the menu stays.
    for (double energy : {-1.0, 0.0, 100.0}) {
        // Starting over takes the partner of the round before out of the record, and with it the
        // energy that round was given.
        walking(kMeadow);
        if (energy >= 0) w.add_partner(kPebble, energy);
        w.enter("scene_venture_menu", "venture");
        w.press(Action::Down);
        w.press(Action::Down);
        w.clear_beeps();
        w.press(Action::Accept);
        if (energy > 0) {
            EXPECT_EQ(w.stem(), "scene_venture_switch");
        } else {
            EXPECT_EQ(w.stem(), "scene_venture_menu") << energy;
            EXPECT_EQ(w.beeps(), (Beeps{"cancel.wav"}));
        }
    }
}

TEST_F(VentureScreens, TheQuestionGoesBackWhereItWasAsked) {
    walking(kMeadow);
    // The question leaves Screen as it was, since that name is how it knows which screen to return
    // to.
    w.enter("scene_venture_quit", "venture");
    EXPECT_EQ(w.beeps(), (Beeps{"accept.wav"}));
    EXPECT_EQ(g().Screen, "venture") << "it keeps the name it found";
    w.press(Action::Down);
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.beeps().back(), "cancel.wav");

    w.enter("scene_venture_quit", "venture_menu");
    // Cancel answers as no does. Both return paths are tried, to the menu here and to the walk
    // below.
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_venture_menu");
    EXPECT_EQ(w.beeps().back(), "cancel.wav");

    w.enter("scene_venture_quit", "venture");
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_venture");
}

TEST_F(VentureScreens, GoingHomeInZoneSevenOfASizeThreeAreaTakesThreeAndAHalfHours) {
    walking(kLair);
    w.add_partner();
    // A different item for each of the two, so that one left with the wrong member would show
    // after the return. The first cell of the list is the item, the second the count.
    w.N()["Party"][1]["Core"]["HeldItem"].set(List{kGem, 1, 1, 100, -1});
    w.N()["Party"][2]["Core"]["HeldItem"].set(List{kBerry, 2, 1, 50, -1});
    // Done before the walk, as at a venture's setting out; going home has to leave the gem with
    // the first member and the berry with the second.
    outing::switch_held(g(), "Start");
    w.temp()["CurrentZone"] = 7;
    w.enter("scene_venture", "world_ready");
    w.press(Action::Cancel);
    // Read just before the yes, so the difference is the way home alone. Turning back costs 10
    // minutes for each zone and size: 7 * 3 * 10 = 210. A venture walked to its end costs 20, as
    // the finish tests show.
    const int64_t before = w.minutes();
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_home");
    EXPECT_EQ(w.minutes() - before, 210);
    EXPECT_EQ(g().Screen, "play");
    EXPECT_EQ(w.N()["Party"][1]["Core"]["HeldItem"].get().at(0), Value(kGem));
    EXPECT_EQ(w.N()["Party"][2]["Core"]["HeldItem"].get().at(0), Value(kBerry));
    // Going home empties the scratch record, and a venture broken off is not counted as a tour,
    // neither for the player nor for the member.
    EXPECT_TRUE(w.temp().dict().empty());
    EXPECT_EQ(w.N()["Records"]["Tours"].i(), 0);
    EXPECT_EQ(w.N()["Party"][1]["Records"]["Tours"].i(), 0);
}

// ---------------------------------------------------------------- the encounter

class EncounterScreen : public VentureScreens {
protected:
    void meet(int64_t species = kPebble) {
        // Sets the record as the walk leaves it on reaching a creature, then enters. Because it
        // starts from a new walk, a second call in the same test begins without the quest or
        // partner of the first.
        walking(kMeadow);
        g().Screen = "venture";
        w.encounter()["Species"] = species;
        w.encounter()["Gender"] = 1;
        w.encounter()["Form"] = 1;
        w.encounter()["Alt"] = 1;
        w.temp()["ZoneType"] = "Encounter";
        w.enter("scene_venture_encounter", "venture");
    }
};

TEST_F(EncounterScreen, TheSplashShowsTheCreatureThenTheChoice) {
    meet();
    EXPECT_EQ(w.beeps(), (Beeps{"alert.wav"}));
    EXPECT_EQ(g().Screen, "venture");
    EXPECT_EQ(w.temp()["ZoneType"], Value("Empty"));
    EXPECT_FALSE(w.game->shell.foreground_visible()) << "the blank sheet under the colour picture";
    EXPECT_EQ(w.node<engine::Label>("Name")->text, "Pebble");
    EXPECT_EQ(sprite("Portrait")->frame, 1 + 2 * 1);
    EXPECT_EQ(sprite("Gender")->frame, 1);
    EXPECT_EQ(sprite("Type 1")->frame, 2);
    EXPECT_EQ(sprite("Type 2")->frame, 3);
    EXPECT_TRUE(shown("Splash"));
    // While the splash shows, the cursor's own rules still answer: up from the top is silent, down
    // would be allowed and gives the refusing beep. Neither may move Select.
    w.clear_beeps();
    w.press(Action::Up);
    EXPECT_EQ(w.beeps(), Beeps{}) << "nowhere to go";
    w.press(Action::Down);
    EXPECT_EQ(w.beeps(), (Beeps{"cancel.wav"})) << "a move the cursor allows, while the splash shows";
    EXPECT_EQ(g().Select, 0);
    w.advance(2.0);
    EXPECT_FALSE(shown("Splash"));
    EXPECT_TRUE(shown("Menu"));
    EXPECT_TRUE(w.game->shell.foreground_visible());
    w.clear_beeps();
    // Two entries, so the first press moves and the second has nowhere to go. One beep in the list
    // proves that the second was silent.
    w.press(Action::Down);
    w.press(Action::Down);
    EXPECT_EQ(w.beeps(), (Beeps{"select.wav"}));
    EXPECT_EQ(g().Select, 1);
}

TEST_F(EncounterScreen, ACreatureOfOneTypeShowsOneBadge) {
    struct Case {
        int64_t species;
        int type1;
        int type2;  // -1: no second badge
    };
    // Pebble is of two types, Hawk and Sprout of one ("None" and "-" in the tables).
    for (const Case& c : {Case{kPebble, 2, 3}, Case{kHawk, 4, -1}, Case{kSprout, 1, -1}}) {
        meet(c.species);
        // An assertion that stops the test, since the next line reads the badge through the
        // pointer.
        ASSERT_NE(sprite("Type 1"), nullptr) << c.species;
        EXPECT_EQ(sprite("Type 1")->frame, c.type1) << c.species;
        // For a creature of one type the second badge may be absent or hidden; both pass. For one
        // of two types an absent badge reads as -1 and fails the comparison instead of being
        // followed as a null pointer.
        engine::Sprite* second = sprite("Type 2");
        if (c.type2 < 0)
            EXPECT_TRUE(second == nullptr || !second->visible) << c.species << " shows a second badge";
        else
            EXPECT_EQ(second ? second->frame : -1, c.type2) << c.species;
    }
}

TEST_F(EncounterScreen, FightingHandsTheLeaderAndTheFoeToTheBattle) {
    meet();
    w.add_partner(kHawk, 0);  // cannot fight: the leader goes
    w.press(Action::Accept);  // ends the splash and takes the first entry at once
    EXPECT_EQ(w.stem(), "scene_battle_quick");
    EXPECT_EQ(g().Screen, "venture_battle");
    // Entry 0 holds the foe and entry 1 the player's own fighter. Both have to be filled before
    // the battle scene opens, and their Type tells a creature of the venture from one of the
    // party.
    const Value& foe = g().BattlerData[0];
    EXPECT_EQ(foe["Type"], Value("Venture"));
    EXPECT_EQ(foe["Species"], Value(kPebble));
    EXPECT_EQ(foe["Gender"], Value(1));
    const Value& own = g().BattlerData[1];
    EXPECT_EQ(own["Type"], Value("Party"));
    EXPECT_EQ(own["Species"], Value(kSprout));
    EXPECT_EQ(own["Slot"], Value(1));
}

TEST_F(EncounterScreen, ADuoChoosesWhoFightsThenTheBattleFollows) {
    meet();
    // Any energy above 0 makes the partner able to fight, so the choice of fighter comes between
    // the encounter and the battle.
    w.add_partner(kHawk, 50);
    w.press(Action::Accept);
    ASSERT_EQ(w.stem(), "scene_venture_select");
    EXPECT_EQ(g().Screen, "venture_encounter");
    // The foe is handed over before the choice is made; the choice fills in the player's side.
    EXPECT_EQ(g().BattlerData[0]["Species"], Value(kPebble));
    w.press(Action::Right);  // the partner takes the lead and fights
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_battle_quick");
    EXPECT_EQ(g().Screen, "venture_battle");
    EXPECT_EQ(g().BattlerData[1]["Species"], Value(kHawk));
    // Choosing the partner swaps the two roles in the scratch record, so the former leader is now
    // found as the partner.
    EXPECT_EQ(w.temp()["Party"]["Partner"]["Species"], Value(kSprout));
}

TEST_F(EncounterScreen, PassingIsSilentCancellingIsNot) {
    meet();
    // The splash has to be over before the cursor can move; a Down pressed earlier would be
    // refused, and the Accept would then fight.
    w.advance(2.0);
    w.press(Action::Down);
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture");
    // The last beep heard is the cursor's. Had the encounter changed Screen, the walk would have
    // greeted the return with a beep of its own.
    EXPECT_EQ(w.beeps().back(), "select.wav") << "the walk plays nothing for its own name";
    EXPECT_EQ(g().Screen, "venture");

    meet();
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_venture");
    // Cancel works during the splash too. It must also bring back the foreground that the splash
    // had hidden, as the walk needs it.
    EXPECT_EQ(w.beeps(), (Beeps{"alert.wav", "cancel.wav"}));
    EXPECT_TRUE(w.game->shell.foreground_visible());
}

TEST_F(EncounterScreen, OnAZoneQuestEveryEncounterIsFought) {
    meet();
    // The quest is set after the scene has opened, so it is read when the splash ends. The fight
    // then starts with no button pressed and no choice offered.
    w.run_quest(3, -1, kLair);
    w.advance(2.0);
    EXPECT_EQ(w.stem(), "scene_battle_quick");

    meet();
    w.run_quest(3, -1, kLair);
    // Before the splash ends the player can still get away, quest or not.
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_venture");
}

// ---------------------------------------------------------------- the boss

class BossScreen : public VentureScreens {
protected:
    void at_the_end() {
        walking(kLair);
        // The lists are built first and the cells of the last zone written after them, so whatever
        // the building puts in those cells gives way to the values the boss tests need.
        v::generate(g());
        w.temp()["CurrentZone"] = 20;
        w.temp()["ZoneType"] = "Ending";
        w.temp()["FinishKind"] = "venture_finish";
        w.encounter()["Species"] = kWarden;
    }
};

TEST_F(BossScreen, TheIntroTakesTwentySixSecondsThenTheFight) {
    at_the_end();
    w.enter("scene_venture_boss", "venture_finish");
    EXPECT_EQ(g().Screen, "venture_boss");
    // Strides are 3 pixels and the first is taken on entry, not after a wait. The whole way is 72
    // pixels, or 24 strides: from -12 to 60 for the leader, while the boss comes from 185 to 113.
    EXPECT_EQ(sprite("Leader")->x, -12 + 3) << "the first stride at once";
    EXPECT_EQ(sprite("Boss")->x, 185);
    EXPECT_FALSE(shown("Partner")) << "solo";
    w.press(Action::Accept);
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_venture_boss") << "no button acts";
    // The two advances stop at 25.9 and 26.1 seconds, on either side of the 26 at which the fight
    // begins.
    w.advance(25.9);
    EXPECT_EQ(w.stem(), "scene_venture_boss");
    EXPECT_EQ(sprite("Boss")->x, 185 - 72);
    EXPECT_EQ(sprite("Leader")->x, -12 + 72);
    w.advance(0.2);
    EXPECT_EQ(w.stem(), "scene_battle_quick");
    // The name differs from the "venture_battle" of an ordinary encounter, and it is the name the
    // finish screen is later entered with.
    EXPECT_EQ(g().Screen, "venture_boss");
    EXPECT_EQ(g().BattlerData[0]["Species"], Value(kWarden));
}

TEST_F(BossScreen, ADuoChoosesWhoFightsTheBoss) {
    at_the_end();
    w.add_partner(kHawk);
    w.enter("scene_venture_boss", "venture_finish");
    w.advance(26.1);
    ASSERT_EQ(w.stem(), "scene_venture_select");
    // The choice opens under the boss's name, and that is what makes it refuse Cancel here.
    EXPECT_EQ(g().Screen, "venture_boss");
    w.press(Action::Cancel);  // a boss is not walked away from
    EXPECT_EQ(w.stem(), "scene_venture_select");
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_battle_quick");
    EXPECT_EQ(g().Screen, "venture_boss");
    EXPECT_EQ(g().BattlerData[0]["Species"], Value(kWarden));
}

TEST_F(BossScreen, AfterALostFightTheNewLeaderAloneComesBack) {
    at_the_end();
    // Energy 0 keeps the partner both out of the picture and out of the fight, so no choice of
    // fighter is offered on the way back.
    w.add_partner(kHawk, 0);  // the fallen one
    w.enter("scene_venture_boss", "boss_loser");
    EXPECT_EQ(g().Screen, "venture_boss");
    EXPECT_FALSE(shown("Partner"));
    // The place where the intro ends, 185 - 72. Coming back from a lost fight skips the approach
    // and waits one second, which the checks at 0.9 and 1.1 enclose.
    EXPECT_EQ(sprite("Boss")->x, 113);
    w.advance(0.9);
    EXPECT_EQ(w.stem(), "scene_venture_boss");
    w.advance(0.2);
    EXPECT_EQ(w.stem(), "scene_battle_quick");
}

TEST_F(BossScreen, AWonBossFightEndsWithTheWalksOutcome) {
    at_the_end();
    w.run_quest(3, -1, kLair, 2, 2);
    v::finish_kind(g());  // as the walk's end leaves it
    // The walk's outcome is in Screen at this point, and the boss screen replaces it with its own
    // name. The quest can still be paid afterwards because the outcome is also kept in the scratch
    // record.
    w.enter("scene_venture_boss", g().Screen);
    w.advance(26.1);
    ASSERT_EQ(w.stem(), "scene_battle_quick");
    // The battle's boss exit, won: the name stays.
    const double money = w.N()["Core"]["Currency"]["Money"].r();
    w.enter("scene_venture_finish", "venture_boss");
    EXPECT_EQ(w.beeps(), (Beeps{"win.wav"}));
    EXPECT_DOUBLE_EQ(w.N()["Core"]["Currency"]["Money"].r(), money + 200);
    EXPECT_EQ(w.N()["Quests"][2]["ID"].i(), -1);
    EXPECT_EQ(w.N()["Records"]["Quests"].i(), 1);
}

// ---------------------------------------------------------------- the recruit and the egg

class RecruitScreen : public VentureScreens {
protected:
    void won_against(int64_t species, const char* type) {
        // Sets the record as a won battle leaves it. The type decides the scene: a "Wild" creature
        // walks off and leaves an egg, an "Invader" offers itself.
        walking(kMeadow);
        v::generate(g());
        w.encounter()["Species"] = species;
        w.encounter()["Type"] = type;
        w.encounter()["isRecruitable"] = true;
        w.enter("scene_venture_recruit", "venture_battle");
    }
    // The time until the choice appears, 1.5 + 5.5 + 1 = 8 seconds. In the eleven half-second
    // steps the creature covers 66 pixels, 6 a step. Tests stop a tenth of a second before or
    // after it.
    static constexpr double kWildWalk = 1.5 + 11 * 0.5 + 1;
    // The same moment for an invader, which does not walk off.
    static constexpr double kInvaderGives = 3.0;
};

TEST_F(RecruitScreen, AWildCreatureLeavesItsEggForTheCarton) {
    won_against(kSprout, "Wild");
    EXPECT_EQ(w.beeps(), (Beeps{"find.wav"}));
    EXPECT_EQ(g().Screen, "venture_recruit");
    EXPECT_EQ(sprite("Leader")->frame, 10);
    EXPECT_EQ(sprite("Egg")->frame, 4);
    EXPECT_FALSE(shown("Egg"));
    w.advance(kWildWalk - 0.1);
    EXPECT_TRUE(shown("Egg"));
    EXPECT_EQ(sprite("Encounter")->x, 118 + 66) << "it walked off";
    EXPECT_EQ(w.beeps(), (Beeps{"find.wav", "pickup.wav"}));
    w.advance(0.2);
    EXPECT_FALSE(shown("Egg"));
    // Taking the egg puts it into the first free carton slot. The last beep is the one the walk
    // plays on coming back from a battle.
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.N()["Carton"][1]["ID"].i(), kSprout);
    EXPECT_EQ(w.N()["Carton"][1]["EggType"].i(), 2);
    EXPECT_EQ(w.beeps().back(), "select.wav");
}

TEST_F(RecruitScreen, AFullCartonLosesTheEggAndTheWalkGoesOn) {
    // All ten slots are filled with another species than the one met, so an egg written over any
    // of them would show in the last check.
    for (int64_t s = 1; s <= 10; ++s) w.N()["Carton"][Key(s)]["ID"].set(Value(kPebble));
    won_against(kSprout, "Wild");
    w.press(Action::Accept);  // the splash ends and the egg is taken at once
    EXPECT_EQ(w.stem(), "scene_venture");
    const Beeps b = w.beeps();
    // One cancel beep for the lost egg, and no second one from the walk as it opens again.
    EXPECT_EQ(std::count(b.begin(), b.end(), "cancel.wav"), 1);
    for (int64_t s = 1; s <= 10; ++s) EXPECT_EQ(w.N()["Carton"][Key(s)]["ID"].i(), kPebble);
}

TEST_F(RecruitScreen, AnInvaderTakenIsNamedIntoTheParty) {
    won_against(kGuest, "Invader");
    w.advance(kInvaderGives - 0.1);
    EXPECT_EQ(sprite("Encounter")->frame, 3);
    w.advance(0.2);
    EXPECT_EQ(sprite("Encounter")->frame, 1);
    // An invader does not join at once: the naming screen comes first, and Screen tells it what
    // the name is for.
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_nickname_game");
    EXPECT_EQ(g().Screen, "recruit_invader");
}

TEST_F(RecruitScreen, LeavingOrCancellingGoesBackWithTheCancelBeep) {
    won_against(kGuest, "Invader");
    w.advance(kInvaderGives + 0.1);
    w.press(Action::Down);
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.beeps().back(), "cancel.wav");
    // A species of -1 marks an empty party slot, so nobody has joined.
    EXPECT_EQ(w.N()["Party"][2]["Core"]["Species"].i(), -1);

    won_against(kSprout, "Wild");
    // Still in the middle of the creature's walk. Cancel must leave then as well, without the egg
    // being taken.
    w.advance(1);
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.N()["Carton"][1]["ID"].i(), -1);
}

TEST_F(RecruitScreen, TheEggAQuestAsksForGoesToTheEggScreen) {
    // Stands in for the egg screen, so the test ends at the handover and nothing is decided about
    // the egg.
    w.stand_in("scene_venture_egg");
    won_against(kSprout, "Wild");
    w.run_quest(5, kSprout);
    w.advance(kWildWalk + 0.1);
    EXPECT_EQ(w.stem(), "scene_venture_egg");

    won_against(kSprout, "Wild");
    // The quest has to be set again, because won_against() starts a new record.
    w.run_quest(5, kSprout);
    w.press(Action::Accept);  // cut short: the quest's egg is still the egg screen's
    EXPECT_EQ(w.stem(), "scene_venture_egg");
}

TEST_F(RecruitScreen, DuringAnEggQuestOtherCreaturesAreNotTakenAndMarkNothing) {
    won_against(kPebble, "Wild");
    // The quest asks for another species than the one beaten. The scene plays to its end, offers
    // no choice and returns to the walk by itself; Status stays 0, so the quest does not count as
    // met.
    w.run_quest(5, kSprout);
    w.advance(kWildWalk + 0.1);
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.temp()["Quest"]["Status"], Value(0));
    EXPECT_EQ(w.N()["Carton"][1]["ID"].i(), -1);

    won_against(kGuest, "Invader");
    w.run_quest(5, kSprout);
    w.advance(kInvaderGives + 0.1);
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.temp()["Quest"]["Status"], Value(0));
}

TEST_F(RecruitScreen, AnEggQuestThatIsNotRunningDoesNotStopARecruit) {
    won_against(kPebble, "Wild");
    w.run_quest(5, kSprout);
    // The quest is still in the record but not under way. The flag has to be looked at before the
    // species, or every other creature would be turned away here too.
    w.temp()["Quest"]["isActive"] = false;
    w.advance(kWildWalk + 0.1);
    EXPECT_EQ(w.stem(), "scene_venture_recruit");
    EXPECT_TRUE(shown("Menu"));
}

class EggScreen : public VentureScreens {
protected:
    void laid(int64_t species) {
        walking(kMeadow);
        // The quest asks for kSprout whatever is laid, so passing another species gives the case
        // in which the egg does not match.
        w.encounter()["Species"] = species;
        w.run_quest(5, kSprout);
        w.enter("scene_venture_egg", "venture_recruit");
    }
};

TEST_F(EggScreen, KeepHandOverOrLeave) {
    laid(kSprout);
    EXPECT_EQ(w.beeps(), (Beeps{"accept.wav"}));
    EXPECT_EQ(g().Screen, "venture_battle");
    EXPECT_EQ(sprite("Egg")->frame, 4);
    // Three choices from the top: keep the egg, hand it over, leave it. Handing over marks the
    // quest in the scratch record and puts nothing into the carton.
    w.press(Action::Right);
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.temp()["Quest"]["Status"], Value(1));
    EXPECT_EQ(w.N()["Carton"][1]["ID"].i(), -1);

    laid(kSprout);
    w.press(Action::Accept);
    EXPECT_EQ(w.N()["Carton"][1]["ID"].i(), kSprout);
    EXPECT_EQ(w.temp()["Quest"]["Status"], Value(0));

    laid(kSprout);
    // Up from the first choice is refused with a beep. Of the three Downs two move and the third
    // is refused at the end, which leaves the cursor on the choice to leave the egg.
    w.press(Action::Up);
    EXPECT_EQ(w.beeps().back(), "cancel.wav");
    w.press(Action::Down);
    w.press(Action::Down);
    w.press(Action::Down);
    EXPECT_EQ(w.beeps().back(), "cancel.wav");
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture");
    // Slot 1 still holds the egg kept a moment ago, as the save lasts through the whole test, so a
    // further egg would have gone to slot 2.
    EXPECT_EQ(w.N()["Carton"][2]["ID"].i(), -1);
}

TEST_F(EggScreen, AnEggOfAnotherSpeciesCannotBeHandedOver) {
    laid(kPebble);
    // The cursor may stand on the hand-over choice; it is accepting it that is refused. The screen
    // stays and the quest is unmarked.
    w.press(Action::Down);
    w.clear_beeps();
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture_egg");
    EXPECT_EQ(w.beeps(), (Beeps{"cancel.wav"}));
    EXPECT_EQ(w.temp()["Quest"]["Status"], Value(0));
}

// ---------------------------------------------------------------- the find

class ItemScreen : public VentureScreens {
protected:
    void found(int64_t item) {
        walking(kMeadow);
        w.encounter()["Item"] = item;
        w.enter("scene_venture_item", "venture");
    }
};

TEST_F(ItemScreen, TheFindIsSpottedThenTakenIntoThePouch) {
    found(kGem);
    EXPECT_EQ(w.beeps(), (Beeps{"find.wav"}));
    EXPECT_EQ(g().Screen, "venture_item");
    EXPECT_EQ(sprite("Leader")->frame, 8);
    EXPECT_TRUE(shown("Mark"));
    // The mark lasts one second. After another second, at 2.05, the picture gives way to the
    // choice and the landscape is gone.
    w.advance(1.05);
    EXPECT_FALSE(shown("Mark"));
    EXPECT_EQ(sprite("Leader")->frame, 5);
    w.advance(1.0);
    EXPECT_FALSE(shown("Landscape"));
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.N()["Pouch"][1].get().at(0), Value(kGem));
    EXPECT_EQ(w.beeps().back(), "pickup.wav");
}

TEST_F(ItemScreen, TheFindJoinsItsOwnStack) {
    // The stack stands away from the start of the pouch on purpose. The find must raise it from 2
    // to 3 and leave the empty slot 1 alone, so an equal stack is looked for before a free slot.
    w.N()["Pouch"][7].set(List{kGem, 2, 1, 100, -1});
    found(kGem);
    w.press(Action::Accept);  // the splash ends and the find is taken at once
    EXPECT_EQ(w.N()["Pouch"][7].get().at(1), Value(3));
    EXPECT_EQ(w.N()["Pouch"][1].get().at(0), Value(-1));
}

TEST_F(ItemScreen, APouchOfOtherThingsCanOnlyLeaveIt) {
    // Ten slots with ten different items and no room for a new kind. Taking is refused and the
    // screen stays open, so the player has to move down and leave the find.
    for (int64_t s = 1; s <= 10; ++s) w.N()["Pouch"][Key(s)].set(List{s, 1, 1, 10, -1});
    found(kGem);
    w.advance(2.1);
    w.clear_beeps();
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture_item");
    EXPECT_EQ(w.beeps(), (Beeps{"cancel.wav"}));
    w.press(Action::Down);
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_venture");
    EXPECT_EQ(w.beeps().back(), "cancel.wav");
}

// ---------------------------------------------------------------- the ends

class FinishScreen : public VentureScreens {
protected:
    void SetUp() override {
        // The state at the end of a walk in an area of size 2. The tests then enter the finish
        // under the name of the outcome they want.
        walking(kDunes);  // size 2
        v::generate(g());
        w.temp()["CurrentZone"] = 20;
        w.N()["Core"]["Active"].set(Value(1));
    }
    // Reads the member in the save, not the copy of the leader in the scratch record, since the
    // save is what must have paid for the venture.
    double energy() { return w.N()["Party"][1]["Decay"]["Energy"].r(); }
};

TEST_F(FinishScreen, AnOrdinaryEndCountsPaysTheMembersMovesTheClockAndGoesHome) {
    const int64_t before = w.minutes();
    w.enter("scene_venture_finish", "venture_finish");
    EXPECT_EQ(w.beeps(), (Beeps{"win.wav"}));
    EXPECT_TRUE(shown("Outcome"));
    EXPECT_EQ(sprite("Outcome")->frame, 0);
    EXPECT_EQ(w.N()["Records"]["Tours"].i(), 1);
    EXPECT_EQ(w.global().T()["Records"]["Tours"].i(), 1);
    // Twenty zones at 20 minutes for each size: 20 * 20 * 2 = 800.
    EXPECT_EQ(w.minutes() - before, 800);
    EXPECT_DOUBLE_EQ(energy(), 40);
    EXPECT_EQ(sprite("Leader")->frame, 2);
    // The outcome stays for two seconds; just before that the leader is already back from the
    // cheering frame 2 to frame 5.
    w.advance(1.9);
    EXPECT_EQ(sprite("Leader")->frame, 5);
    EXPECT_EQ(w.stem(), "scene_venture_finish");
    w.advance(0.2);
    EXPECT_EQ(w.stem(), "scene_home");
    EXPECT_TRUE(w.temp().dict().empty());
}

TEST_F(FinishScreen, AFailedQuestHangsItsHead) {
    w.run_quest(3, -1, kLair);
    w.enter("scene_venture_finish", "venture_quest_ng");
    EXPECT_EQ(w.beeps(), (Beeps{"lose.wav"}));
    EXPECT_EQ(sprite("Leader")->frame, 6);
    w.advance(2.1);
    EXPECT_EQ(w.stem(), "scene_home");
    // A quest that was not met this time keeps its slot, so it can be tried again.
    EXPECT_EQ(w.N()["Quests"][1]["ID"].i(), 3);
}

TEST_F(FinishScreen, AQuestThatLapsedOnTheWayHasFailedAndIsNeitherPaidNorCounted) {
    w.run_quest(5, kHawk);  // the egg was handed over, on the quest's last day
    w.temp()["Quest"]["Status"] = 1;
    // No days are left, so the midnight crossed by going from 23:50 to 0:10 removes the quest from
    // the save, while the scratch record still says it was met.
    w.N()["Quests"][1]["Lapse"].set(Value(0));
    w.N()["Time"]["Hour"].set(Value(23));
    w.N()["Time"]["Minute"].set(Value(50));
    g().skip_time(20);  // midnight on the way
    // The rest of the test has a meaning only if the quest is really gone, hence an assertion that
    // stops it.
    ASSERT_EQ(w.N()["Quests"][1]["ID"].i(), -1);
    // Read after midnight has passed, so anything the change of day does to money or experience
    // can't be taken for the quest's pay.
    const double money = w.N()["Core"]["Currency"]["Money"].r();
    const int64_t rank_exp = w.N()["Core"]["RankEXP"].i();
    // The name says success, but with the slot empty the finish has to turn it into a failure: the
    // losing beep, the sad leader, no pay and no quest counted in any of the three records.
    w.enter("scene_venture_finish", "venture_quest_ok");
    EXPECT_EQ(w.beeps(), (Beeps{"lose.wav"}));
    EXPECT_EQ(sprite("Outcome")->frame, 2);
    EXPECT_EQ(sprite("Leader")->frame, 6);
    EXPECT_DOUBLE_EQ(w.N()["Core"]["Currency"]["Money"].r(), money);
    EXPECT_EQ(w.N()["Core"]["RankEXP"].i(), rank_exp);
    EXPECT_EQ(w.N()["Records"]["Quests"].i(), 0);
    EXPECT_EQ(g().T()["Records"]["Quests"].i(), 0);
    EXPECT_EQ(w.N()["Party"][1]["Records"]["Quests"].i(), 0);
    EXPECT_EQ(w.N()["Records"]["Tours"].i(), 1) << "the venture itself was made";
}

TEST_F(FinishScreen, TwoRankUpsShowOnePictureAndOneCheer) {
    w.add_partner();
    w.run_quest(2, kHawk, -1, 1);  // 100 money, 10 experience
    // The quest's 10 bring this to 205, enough to reach rank 3 in one go.
    w.N()["Core"]["RankEXP"].set(Value(195));
    w.enter("scene_venture_finish", "venture_quest_ok");
    EXPECT_EQ(w.N()["Core"]["Rank"].i(), 3);
    // Two pictures of two seconds each: the quest's until 2.0, then a single one for the rank
    // however many ranks were gained, and home at 4.0. The stops at 1.9, 2.1, 3.8 and 4.0 follow
    // that.
    w.advance(1.9);
    EXPECT_EQ(sprite("Leader")->frame, 2);
    EXPECT_EQ(sprite("Partner")->frame, 0) << "the leader alone cheers the quest";
    EXPECT_EQ(sprite("Outcome")->frame, 1);
    w.advance(0.2);
    EXPECT_EQ(sprite("Outcome")->frame, 3);
    EXPECT_EQ(sprite("Leader")->frame, 2);
    EXPECT_EQ(sprite("Partner")->frame, 2) << "both cheer the rank";
    w.advance(1.7);
    EXPECT_EQ(w.stem(), "scene_venture_finish");
    w.advance(0.2);
    EXPECT_EQ(w.stem(), "scene_home");
    EXPECT_EQ(w.N()["Quests"][1]["ID"].i(), -1);
}

TEST_F(FinishScreen, AnyOtherNameRunsOnlyTheCommonSteps) {
    // The quest is there to show that it is neither paid nor removed under a name that is no
    // outcome. The tour still counts, and home comes after about one second, with no picture to
    // wait for.
    w.run_quest(2, kHawk);
    w.enter("scene_venture_finish", "venture");
    EXPECT_EQ(w.beeps(), Beeps{});
    EXPECT_EQ(w.N()["Records"]["Tours"].i(), 1);
    EXPECT_EQ(w.N()["Quests"][1]["ID"].i(), 2);
    w.advance(1.1);
    EXPECT_EQ(w.stem(), "scene_home");
}

TEST_F(VentureScreens, TheMeleesEndPaysTheRaidAndGoesHome) {
    // A melee keeps its own kind of scratch record, so this test fills one by hand and does not
    // use walking().
    g().temp_melee();
    w.temp()["ID"] = 0;
    w.put_creature(1, kSprout);
    w.temp()["Party"]["Leader"]["Slot"] = 1;
    w.temp()["Party"]["Leader"]["Species"] = kSprout;
    const double money = w.N()["Core"]["Currency"]["Money"].r();
    const int64_t before = w.minutes();
    w.enter("scene_melee_finish", "melee_winner");
    EXPECT_EQ(w.beeps(), (Beeps{"win.wav"}));
    EXPECT_DOUBLE_EQ(w.N()["Core"]["Currency"]["Money"].r(), money + 500);
    EXPECT_EQ(w.N()["Core"]["Rank"].i(), 2);
    EXPECT_EQ(w.minutes() - before, 120);
    // No button cuts the ending short; it runs its time and then goes home by itself.
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_melee_finish");
    w.advance(4.1);
    EXPECT_EQ(w.stem(), "scene_home");
    EXPECT_TRUE(w.temp().dict().empty());
}

}  // namespace
}  // namespace nubra::test::venture

namespace nubra::test::venture {
namespace {

// Where a record holds what: every dictionary path with its kind, numbers whole
// or real alike, a list as one thing.
void shape(const Value& v, const std::string& at, std::map<std::string, std::string>& out) {
    // A dictionary is entered under its own path before its children, so an empty one is noticed
    // too. Slot 1 of the party becomes "/Party/1", and two shapes can be compared as plain maps.
    if (v.is_dict()) {
        out[at] = "dict";
        for (const auto& [k, child] : v.dict()) shape(child, at + "/" + k.to_string(), out);
    } else {
        // A list is a leaf: its length and contents are not compared. Whole and real numbers share
        // one name, so a field may change between them without counting as a change of shape.
        out[at] = v.is_number() ? "number" : v.is_list() ? "list" : v.is_text() ? "text" : v.is_flag() ? "flag" : "nil";
    }
}

// The path of the first number that is not finite, or "".
std::string not_finite(const Value& v, const std::string& at) {
    // Of the values only a real can be infinite or not a number; dictionaries and lists are
    // searched below, and the first path found is passed straight up.
    if (v.is_real() && !std::isfinite(v.r())) return at;
    if (v.is_dict())
        for (const auto& [k, child] : v.dict())
            if (auto bad = not_finite(child, at + "/" + k.to_string()); !bad.empty()) return bad;
    if (v.is_list())
        for (size_t i = 0; i < v.list().size(); ++i)
            if (auto bad = not_finite(v.list()[i], at + "/" + std::to_string(i)); !bad.empty()) return bad;
    return "";
}

// Whatever state the scratch record is in, the venture's screens play on, and
// nothing of a broken scratch record reaches the save: an empty record, the
// fresh one, and one whose cells name nothing that exists. The save keeps its
// shape (no slot made up, no field turned to another kind), every number
// finite, and every creature, egg and item in it one the tables know.
TEST(VentureScreensOnBrokenRecords, PlayWithoutFaultAndKeepTheSaveWhole) {
    const char* stems[] = {"scene_venture",         "scene_venture_encounter", "scene_venture_boss",
                           "scene_venture_recruit", "scene_venture_egg",       "scene_venture_item",
                           "scene_venture_finish",  "scene_venture_menu",      "scene_venture_quit",
                           "scene_melee_finish"};
    const char* froms[] = {"venture", "boss_loser", "venture_quest_ok", "venture_boss"};
    // Every scene with every entry name in each of three states gives 10 * 4 * 3 = 120 runs. Each
    // has a new game, so damage from one can't hide or cause a failure in the next.
    for (int state = 0; state < 3; ++state)
        for (const char* stem : stems)
            for (const char* from : froms) {
                SCOPED_TRACE(std::string(stem) + " from " + from + " in state " + std::to_string(state));
                VentureGame w;
                // The menu and the question are replaced unless one of them is the scene under
                // test, so a press in another scene can't wander through them into going home.
                for (const char* s : {"scene_venture_menu", "scene_venture_quit"})
                    if (std::string(stem) != s) w.stand_in(s);
                Global& g = w.global();
                w.put_creature(1, kSprout);
                std::map<std::string, std::string> before;
                // Taken after the creature is put in and before the scratch record is touched, so
                // any difference found later comes from the screens.
                shape(g.Nubra, "", before);
                // State 0 leaves the scratch record empty, state 1 makes a fresh one, and state 2
                // breaks that fresh one below.
                if (state >= 1) g.temp_venture();
                if (state == 2) {
                    // The broken cells cover several kinds of damage: numbers that no table or
                    // slot has, text where a number belongs, a partner that is set but is nobody,
                    // and a quest in a slot that does not exist.
                    w.temp()["Location"] = 999;
                    w.temp()["Biome"] = "far";
                    w.temp()["ZoneType"] = "Ending";
                    w.leader()["Slot"] = 99;
                    w.leader()["Species"] = -5;
                    w.partner()["isSet"] = true;
                    w.partner()["Type"] = "Player";
                    w.partner()["Energy"] = "lots";
                    w.encounter()["Species"] = 4000;
                    w.encounter()["Type"] = "Invader";
                    w.encounter()["Item"] = -3;
                    w.temp()["Quest"] = Dict{{"isActive", true}, {"Status", 1}, {"Slot", 9}};
                    w.temp()["ID"] = "raid";
                }
                w.enter(stem, from);
                // The presses come 0.7 seconds apart, so they fall both within the splashes and
                // after them, and the second Accept may already act on the scene the first one
                // opened.
                for (Action a : {Action::Down, Action::Up, Action::Accept, Action::Down, Action::Accept}) {
                    w.advance(0.7);
                    w.press(a);
                }
                // Longer than the 26 seconds of the boss's intro, the longest timed scene here, so
                // whatever was started runs to its end.
                w.advance(30);

                EXPECT_NE(w.game->engine.current(), nullptr) << "a screen shows";
                std::map<std::string, std::string> after;
                shape(g.Nubra, "", after);
                EXPECT_EQ(after, before);
                EXPECT_EQ(not_finite(g.Nubra, ""), "");
                const Table& species = g.table("species");
                const Table& items = g.table("items");
                // Slot 1 must hold the very creature put there. The other slots may be empty, at
                // -1, or hold any species the table has.
                EXPECT_EQ(g.Nubra["Party"][1]["Core"]["Species"].i(), kSprout) << "the party's creature stays";
                for (int64_t slot = 2; slot <= kPartySlots; ++slot) {
                    const int64_t sp = g.Nubra["Party"][Key(slot)]["Core"]["Species"].i();
                    EXPECT_TRUE(sp == -1 || species.has_row(sp)) << "party slot " << slot << ": " << sp;
                }
                for (const auto& [k, egg] : g.Nubra["Carton"].dict()) {
                    const int64_t sp = egg["ID"].i();
                    EXPECT_TRUE(sp == -1 || species.has_row(sp)) << "carton " << k.to_string() << ": " << sp;
                }
                for (const auto& [k, stack] : g.Nubra["Pouch"].dict()) {
                    // The item is read out of the stack by the game's own helper. Like a species,
                    // -1 means empty, and anything else must have a row in the items table.
                    const int64_t item = ops::stack_item(stack);
                    EXPECT_TRUE(item == -1 || items.has_row(item)) << "pouch " << k.to_string() << ": " << item;
                }
            }
}

}  // namespace
}  // namespace nubra::test::venture
