// The travel screens played with the buttons: home services with their arrival
// picture and the eatery's gate, the world map, the area information, the special
// place, the departure and the refusal.
#include "game/outing.hpp"
#include "game/team.hpp"
#include "game/travel.hpp"
#include "travel/travel_fixture.hpp"

namespace nubra::test::roads {
namespace {

// ---------------------------------------------------------------- home services

TEST(HomeServices, ArrivalPictureForTwoSecondsThenTheMenu) {
    TravelGame t;
    // Village 1 lies on Eastland, which is why the picture shows frame 1 below.
    t.N()["Core"]["Home"].set(Value(1));
    t.enter("scene_travel_home", "play_travel");
    EXPECT_EQ(t.beeps(), Beeps{"find.wav"});
    auto* arrival = t.node<engine::Sprite>("arrival");
    ASSERT_NE(arrival, nullptr);
    EXPECT_EQ(arrival->texture, "res/screen/world_homelands_day.png");
    EXPECT_EQ(arrival->frame, 1);
    EXPECT_EQ(t.global().Screen, "play_travel");  // set when the picture ends
    t.clear_beeps();
    // The picture holds back accept but not the cursor, so this Down beeps and moves the selection
    // while accept leaves the screen where it is.
    t.press(Action::Down);    // moves are taken
    t.press(Action::Accept);  // accept is not
    EXPECT_EQ(t.beeps(), Beeps{"select.wav"});
    EXPECT_EQ(t.stem(), "scene_travel_home");
    // 1.9 and then 2.1 seconds in total put the checks on either side of the two-second limit.
    t.advance(1.9);
    EXPECT_TRUE(arrival->visible);
    t.advance(0.2);
    EXPECT_FALSE(arrival->visible);
    EXPECT_EQ(t.global().Screen, "travel_home");
    // The end of the picture resets the cursor, so the Down pressed earlier is forgotten and
    // accept opens the first service, the shop. The menu's name and its accept.wav also come only
    // now.
    EXPECT_EQ(t.global().Select, 0);
    EXPECT_EQ(t.beeps(), (Beeps{"select.wav", "accept.wav"}));
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_home_shop");
}

TEST(HomeServices, NightPictureAndCancelDuringIt) {
    TravelGame t;
    t.N()["Time"]["isNight"].set(Value(true));
    t.enter("scene_travel_home", "play_travel");
    EXPECT_EQ(t.node<engine::Sprite>("arrival")->texture, "res/screen/world_homelands_night.png");
    // Unlike accept, cancel works while the picture is up, so the player need not wait it out.
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_play_travel");
}

TEST(HomeServices, BackFromAServiceTheMenuIsThereAtOnce) {
    TravelGame t;
    // A return from a service shows no picture: the node is not even made, and the menu's name is
    // set on entry.
    t.enter("scene_travel_home", "home_eatery");
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(t.node("arrival"), nullptr);
    EXPECT_EQ(t.global().Screen, "travel_home");
    // A caller the screen does not know gets neither picture nor beep, but the menu works as
    // usual.
    t.enter("scene_travel_home", "somewhere");
    EXPECT_EQ(t.beeps(), Beeps{});
    t.presses({Action::Down, Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_hub_quest");
}

TEST(HomeServices, EateryNeedsAnActiveCreatureThatIsUpToIt) {
    struct Gate {
        const char* what;
        bool active, available, actionable, opens;
    };
    // Each refusing row breaks just one of the three conditions, so a failure points at the
    // condition that was not checked. The last row meets all of them.
    const Gate gates[] = {
        {"no active creature", false, true, true, false},
        {"marked out", true, false, true, false},
        {"not actionable", true, true, false, false},
        {"ready", true, true, true, true},
    };
    for (const Gate& g : gates) {
        TravelGame t;
        Ref k = t.put(2, kDigger, g.active);
        k["isAvailable"].set(Value(g.available));
        k["isActionable"].set(Value(g.actionable));
        // Entering from a service skips the arrival picture, during which accept would be ignored
        // and the gate never tried.
        t.enter("scene_travel_home", "home_shop");
        t.press(Action::Down);
        // Entry and the move to the eatery both beep. Clearing here leaves only the answer to
        // accept, which is cancel.wav when the gate is closed.
        t.clear_beeps();
        t.press(Action::Accept);
        EXPECT_EQ(t.stem(), g.opens ? "scene_home_eatery" : "scene_travel_home") << g.what;
        if (!g.opens) {
            EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"}) << g.what;
        }
    }
}

// ---------------------------------------------------------------- world map

class WorldMap : public ::testing::Test {
protected:
    // Village 0 at rank 2 lists areas 0..24 in order, so a position in the list equals its area
    // number and "Label one 14" also tells that the cursor is at 14.
    void SetUp() override {
        t.N()["Core"]["Home"].set(Value(0));
        t.N()["Core"]["Rank"].set(Value(2));  // areas 0..24
    }
    TravelGame t;
};

TEST_F(WorldMap, LinesMarkerAndJumps) {
    t.enter("scene_travel_world", "play_travel");
    EXPECT_EQ(t.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(t.global().Screen, "travel_world");
    EXPECT_EQ(t.label("label1"), "Label one 0");
    EXPECT_EQ(t.label("label2"), "Label two 0");
    EXPECT_EQ(t.node<engine::Sprite>("marker")->frame, 3);
    t.clear_beeps();
    // Up and Down jump by ten, Right and Left step by one. At 10 the cursor is between the ends,
    // so the marker takes frame 0 and its animation shows.
    t.press(Action::Up);
    EXPECT_EQ(t.label("label1"), "Label one 10");
    EXPECT_EQ(t.node<engine::Sprite>("marker")->frame, 0);
    EXPECT_TRUE(t.node<engine::Sprite>("marker_anim")->visible);
    // 10 goes to 20, then the jump to 30 is cut to 24. The cut jump still moves the cursor, so it
    // plays select.wav.
    t.presses({Action::Up, Action::Up});
    EXPECT_EQ(t.label("label1"), "Label one 24");
    EXPECT_EQ(t.node<engine::Sprite>("marker")->frame, 1);
    EXPECT_FALSE(t.node<engine::Sprite>("marker_anim")->visible);
    t.presses({Action::Up, Action::Right});  // past the end
    t.press(Action::Down);
    EXPECT_EQ(t.label("label1"), "Label one 14");
    // Three moves up, two refusals at the end (Up and Right at 24), then the jump down from 24 to
    // 14.
    EXPECT_EQ(t.beeps(), (Beeps{"select.wav", "select.wav", "select.wav", "cancel.wav", "cancel.wav", "select.wav"}));
    t.press(Action::Left);
    EXPECT_EQ(t.label("label1"), "Label one 13");
}

TEST_F(WorldMap, AcceptStartsTheVentureCancelEmptiesIt) {
    t.enter("scene_travel_world", "world_menu");
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});  // back from past it
    // Three steps right from 0 reach area 3, whose entry ability is Dig. Accept has to write the
    // record before the area menu opens, since that menu works on the chosen area.
    t.presses({Action::Right, Action::Right, Action::Right, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_world_menu");
    EXPECT_EQ(t.global().TempData["Location"].i(), 3);
    EXPECT_EQ(t.global().TempData["EntryAbility"].s(), "Dig");
    EXPECT_EQ(t.global().TempData["Steps"].i(), 10);
    // The cursor was left at 3, and entering again puts it back on 0.
    t.enter("scene_travel_world", "world_menu");
    EXPECT_EQ(t.label("label1"), "Label one 0");  // list and cursor afresh
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_play_travel");
    EXPECT_EQ(t.global().TempData, Value(Dict{}));
}

TEST_F(WorldMap, OneAreaShowsNoArrowsAndNoListNothingToAccept) {
    // The cell for rank 1 holds only 5, and the day's area is the same 5, so the two collapse into
    // a list of one. With no neighbour to move to, the marker neither shows an end frame nor bobs.
    t.N()["Core"]["Rank"].set(Value(1));
    t.N()["Core"]["Daily"]["Areas"].set(Value(List{Value("5")}));
    t.enter("scene_travel_world", "play_travel");
    EXPECT_EQ(t.node<engine::Sprite>("marker")->frame, 0);
    EXPECT_FALSE(t.node<engine::Sprite>("marker_anim")->visible);
    t.clear_beeps();
    t.presses({Action::Left, Action::Right, Action::Up, Action::Down});
    // Round brackets matter here: they build a list of four equal beeps, one for each refused
    // direction.
    EXPECT_EQ(t.beeps(), Beeps(4, "cancel.wav"));

    // With no village and no daily areas the list is empty. Accept must then do nothing, as there
    // is no area to start a venture with, while cancel still leads out.
    t.N()["Core"]["Home"].set(Value(9));  // no such village: nothing open
    t.N()["Core"]["Daily"]["Areas"].set(Value(List{}));
    t.enter("scene_travel_world", "play_travel");
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_travel_world");
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_play_travel");
}

TEST_F(WorldMap, AreaInformationShowsItsFiveLinesAndOnlyCancelActs) {
    // The information screen takes its area from the venture record, so one must be started first.
    // For area 6 that gives rank 1 + 6 / 10 = 1 and biome 6 % 3 = 0.
    travel::start_venture(t.global(), 6);
    t.global().Screen = "world_menu";
    t.enter("scene_world_info", "world_menu");
    EXPECT_EQ(t.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(t.label("area"), "Area6");
    EXPECT_EQ(t.label("continent"), "Westland*");
    EXPECT_EQ(t.label("rank"), "Rank 1");
    EXPECT_EQ(t.label("biome"), "Biome0");
    EXPECT_EQ(t.label("entry"), "Scale");
    // Accept and the directions are ignored. The screen also leaves global.Screen alone, so the
    // area menu is entered again under its own name, which it answers with cancel.wav.
    t.presses({Action::Accept, Action::Left, Action::Down});
    EXPECT_EQ(t.stem(), "scene_world_info");
    EXPECT_EQ(t.global().Screen, "world_menu");  // the area menu's name stays
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_world_menu");
}

// ---------------------------------------------------------------- special place

TEST(SpecialPlaceScreen, RoadsAndTheEvolutionTest) {
    TravelGame t;
    Ref k = t.put(1, kLox92, true);
    // Level 10 is just enough for this species, so only the held item decides between the two
    // accepts below.
    k["Level"].set(Value(10));
    t.enter("scene_travel_special_Free", "play_travel");
    EXPECT_EQ(t.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(t.global().Screen, "travel_special");
    t.clear_beeps();
    // The creature carries item 101 from `put`, not the 357 its species asks for, so the test
    // fails with a beep and the screen stays.
    t.press(Action::Accept);  // holding nothing
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(t.stem(), "scene_travel_special_Free");
    // The item changes while the screen is open and the next accept passes, so the test is made at
    // each press and not once on entry.
    k["HeldItem"].set(Value(List{357, 1, 1, 100, -1}));
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_special_eotl");

    // Each return from one of the three places starts on the first entry again, so the second
    // needs one Down and the third two.
    t.enter("scene_travel_special_Free", "special_eotl");
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    t.presses({Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_special_tc");
    t.enter("scene_travel_special_Free", "special_tc");
    t.presses({Action::Down, Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_special_store");
    t.enter("scene_travel_special_Free", "special_store");
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_play_travel");
}

TEST(SpecialPlaceScreen, AnUnknownFamilyDoesNothing) {
    TravelGame t;
    // The level is far above the limits of the other species, so only the family can be the cause.
    // The result Nothing stays silent, while a failed test plays cancel.wav.
    t.put(1, kOddity, true)["Level"].set(Value(99));
    t.enter("scene_travel_special_Free", "somewhere");
    EXPECT_EQ(t.beeps(), Beeps{});
    t.press(Action::Accept);
    EXPECT_EQ(t.beeps(), Beeps{});
    EXPECT_EQ(t.stem(), "scene_travel_special_Free");
}

// ---------------------------------------------------------------- departure

class Departure : public ::testing::Test {
protected:
    // A venture to an area needing `ability`, led from slot 2 (a digger) with an
    // optional partner from slot 5 (a swimmer).
    void prepare(const char* ability, bool partner, int64_t leader_species = kDigger) {
        // Both creatures are put in their slots whether or not a partner is asked for, so a test
        // can add slot 5 later. Their held items are 102 and 105, from 100 + slot, which tells
        // them apart after a switch.
        t.put(2, leader_species, true);
        t.put(5, kSwimmer, false, 1);
        // This makes a new record, so the ability and the team have to be written after it, and
        // the screen entered last, once the record is complete.
        t.global().temp_venture();
        t.global().TempData["EntryAbility"] = ability;
        team::set_member(t.global(), "Leader", team::Who::Creature(2), true);
        if (partner) team::set_member(t.global(), "Partner", team::Who::Creature(5), true);
        t.enter("scene_game_ready", "world_ready");
    }
    // Looks the party up anew on each call, because the record it sits in can be replaced between
    // two checks.
    const Value& party() { return t.global().TempData["Party"]; }
    TravelGame t;
};

TEST_F(Departure, SoloInTheCentreDuoLeftAndRight) {
    prepare("-", false);
    EXPECT_EQ(t.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(t.node<engine::Sprite>("leader")->x, 86);
    EXPECT_EQ(t.node<engine::Sprite>("leader")->frame, 0);
    EXPECT_EQ(t.node("partner"), nullptr);
    // The partner joins the same record, and the screen is entered again because it places its
    // sprites on entry.
    team::set_member(t.global(), "Partner", team::Who::Creature(5), true);
    t.enter("scene_game_ready", "world_ready");
    EXPECT_EQ(t.node<engine::Sprite>("leader")->x, 57);
    EXPECT_EQ(t.node<engine::Sprite>("partner")->x, 116);
    EXPECT_EQ(t.node<engine::Sprite>("partner")->frame, 16);  // gender 1, pose 0
}

TEST_F(Departure, OneAcceptMovesTheHeldItemsOnceAndSetsOut) {
    // The digger has Dig as its first action, so this departure is allowed.
    prepare("Dig", false);
    t.clear_beeps();
    t.press(Action::Accept);
    EXPECT_EQ(t.beeps(), Beeps{"liftoff.wav"});
    EXPECT_EQ(t.node<engine::Sprite>("leader")->frame, 3);  // the ready pose of its personality
    // The item leaves the creature and goes to the party at the press, before the wait begins.
    // Slot 2 therefore holds an empty stack while the leader carries 102.
    EXPECT_EQ(t.core(2)["HeldItem"].get(), Global::empty_stack());
    EXPECT_EQ(party()["Leader"]["HeldItem"], Value(List{102, 1, 1, 100, -1}));
    // Buttons during the wait do nothing: no second switch, no cancel.
    t.clear_beeps();
    // Three more presses during the wait leave the items and the screen's name unchanged, so the
    // switch has run once and the departure can no longer be cancelled.
    t.presses({Action::Accept, Action::Cancel, Action::Accept});
    EXPECT_EQ(t.beeps(), Beeps{});
    EXPECT_EQ(party()["Leader"]["HeldItem"], Value(List{102, 1, 1, 100, -1}));
    EXPECT_EQ(t.core(2)["HeldItem"].get(), Global::empty_stack());
    EXPECT_EQ(t.global().Screen, "world_ready");
    // The wait lasts about three seconds: the screen is still there at 2.9 and gone at 3.1.
    t.advance(2.9);
    EXPECT_EQ(t.stem(), "scene_game_ready");
    t.advance(0.2);
    EXPECT_EQ(t.stem(), "scene_venture");
    EXPECT_EQ(party()["Leader"]["HeldItem"], Value(List{102, 1, 1, 100, -1}));
    EXPECT_EQ(t.N()["Player"]["HeldItem"].get(), Value(List{30, 1, 1, 100, -1}));  // the keeper stayed home
}

TEST_F(Departure, DuoMovesBothItemsAndTheirEndBringsThemBack) {
    prepare("-", true);
    t.press(Action::Accept);
    // The swimmer's personality is row 0, Plain, with ready frame 10, and gender 1 adds 16, giving
    // 26. The digger's row 1, Sunny, gives the 3 seen in the solo test.
    EXPECT_EQ(t.node<engine::Sprite>("partner")->frame, 10 + 16);  // Plain's ready pose, gender 1
    EXPECT_EQ(t.core(5)["HeldItem"].get(), Global::empty_stack());
    EXPECT_EQ(party()["Partner"]["HeldItem"], Value(List{105, 1, 1, 100, -1}));
    t.advance(3.1);
    // Called with "End", the same function runs the other way and hands each item back to the slot
    // it came from.
    outing::switch_held(t.global(), "End");
    EXPECT_EQ(t.core(2)["HeldItem"].get(), Value(List{102, 1, 1, 100, -1}));
    EXPECT_EQ(t.core(5)["HeldItem"].get(), Value(List{105, 1, 1, 100, -1}));
}

TEST(DepartureNowhere, WithoutTheOutingsScreenTheItemsComeBack) {
    // Without the outing's first screen (a game missing one) the departure gives the items back.
    TravelGame t({"scene_melee_encounter"});
    t.put(2, kDigger, true);
    // A melee record sends the departure to scene_melee_encounter, the very screen this game is
    // built without.
    t.global().temp_melee();
    team::set_member(t.global(), "Leader", team::Who::Creature(2), true);
    t.enter("scene_game_ready", "battle_melee");
    t.press(Action::Accept);
    // The item has already moved when the missing screen is noticed three seconds later, so it has
    // to be handed back, or the creature would be left without it.
    EXPECT_EQ(t.core(2)["HeldItem"].get(), Global::empty_stack());
    t.advance(3.1);
    EXPECT_EQ(t.stem(), "scene_game_ready");
    EXPECT_TRUE(console().saw("No such scene: scene_melee_encounter"));
    EXPECT_EQ(t.core(2)["HeldItem"].get(), Value(List{102, 1, 1, 100, -1}));
    // The lock set by accept must be released as well, or the player would be stuck here.
    t.press(Action::Cancel);  // the buttons are back
    EXPECT_EQ(t.stem(), "scene_battle_melee");
}

TEST_F(Departure, RefusalLeavesTheItemsWhereTheyAre) {
    // The digger leads and has only Dig, while the swimmer has Swim as its second action. The
    // partner's ability does not cover for the leader, so the pair is refused.
    prepare("Swim", true);  // only the partner swims
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_event_inaction");
    // These two slots hand the refusal over: who cannot go, and which ability the area asks for.
    EXPECT_EQ(t.global().Selected[0].s(), "leader");
    EXPECT_EQ(t.global().Selected[1].s(), "Swim");
    EXPECT_EQ(t.global().Screen, "world_ready");
    // The abilities are checked before the items are switched, so a refused pair has nothing to
    // give back.
    EXPECT_EQ(t.core(2)["HeldItem"].get(), Value(List{102, 1, 1, 100, -1}));
    EXPECT_EQ(t.core(5)["HeldItem"].get(), Value(List{105, 1, 1, 100, -1}));
}

TEST_F(Departure, CancelBackToWhereTheOutingWasPrepared) {
    prepare("-", false);
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_travel_world");
    EXPECT_EQ(t.global().Screen, "travel_world");
    EXPECT_EQ(t.global().TempData, Value(Dict{}));

    prepare("-", false);
    // An active quest in the record changes where cancel leads: to the quest list under the name
    // quest_menu, with the choice in Selected[4] cleared. The record is emptied on both roads.
    t.global().TempData["Quest"]["isActive"] = true;
    t.global().Selected[4] = 2;
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_quest_list");
    EXPECT_EQ(t.global().Screen, "quest_menu");
    EXPECT_EQ(t.global().Selected[4].i(), 0);
    EXPECT_EQ(t.global().TempData, Value(Dict{}));
}

TEST(DepartureMelee, SetsOutForTheEncounterOrCancelsToTheRaidChoice) {
    {
        TravelGame t;
        t.put(2, kDigger, true);
        t.global().temp_melee();
        t.global().TempData["Enemies"] = List{int64_t(kDigger)};  // a raid was chosen
        // The keeper leads, so the item is taken from Player and not from a slot. The digger in
        // slot 2 is not part of this team.
        team::set_member(t.global(), "Leader", team::Who::Keeper(), false);
        t.enter("scene_game_ready", "battle_melee");
        t.press(Action::Accept);
        EXPECT_EQ(t.N()["Player"]["HeldItem"].get(), Global::empty_stack());
        t.advance(3.1);
        EXPECT_EQ(t.stem(), "scene_melee_encounter");
    }
    {
        // Back to the raids, the team kept in a fresh melee record for the next raid.
        TravelGame t;
        t.game->add<StandIn>("scene_battle_melee");  // to see the name it is handed
        t.global().temp_melee();
        team::set_member(t.global(), "Leader", team::Who::Keeper(), false);
        // Taken before Enemies and Waves are written, so the comparison at the end asks that
        // cancel drops both and keeps the leader.
        Value expected = t.global().TempData;
        t.global().TempData["Enemies"] = List{int64_t(kDigger)};
        t.global().TempData["Waves"] = 3;
        t.enter("scene_game_ready", "battle_melee");
        t.press(Action::Cancel);
        EXPECT_EQ(t.stem(), "scene_battle_melee");
        EXPECT_EQ(t.global().Screen, "melee_ready");
        EXPECT_EQ(t.global().TempData, expected);
    }
}

// ---------------------------------------------------------------- refusal

struct Shake {
    // Written to Selected[0], where the refusal screen reads who cannot go. "solo" also leaves the
    // partner unset.
    const char* subject;
    int leader_gender, partner_gender;
    // The pronoun follows the gender of the one refused, not of the leader: 1 gives He, 0 gives
    // She, and two refused give They.
    const char* who;
    const char* ability;
    const char* what;
    // Pose 7 belongs to a member that cannot go, pose 6 to one that could.
    int leader_pose, partner_pose;  // -1: not shown
    bool leader_shakes, partner_shakes;
};

TEST(AreaRefusal, TextsPosesAndMirroredShakes) {
    const Shake cases[] = {
        {"solo", 1, 0, "He can't", "Dig", "burrow!", 7, -1, true, false},
        {"leader", 0, 1, "She can't", "Swim", "swim!", 7, 6, true, false},
        {"partner", 0, 1, "He can't", "Scale", "climb!", 6, 7, false, true},
        {"both", 0, 1, "They can't", "Slide", "coast", 7, 7, true, true},
    };
    for (const Shake& c : cases) {
        TravelGame t;
        t.global().temp_venture();
        Value& party = t.global().TempData["Party"];
        party["Leader"]["Species"] = int64_t(kDigger);
        party["Leader"]["Gender"] = c.leader_gender;
        party["Partner"]["Species"] = int64_t(kSwimmer);
        party["Partner"]["Gender"] = c.partner_gender;
        // The partner's species and gender are filled in even for "solo", so it is this flag alone
        // that keeps the second sprite away.
        party["Partner"]["isSet"] = std::string(c.subject) != "solo";
        t.global().Selected[0] = c.subject;
        t.global().Selected[1] = c.ability;
        t.enter("scene_event_inaction", "world_ready");
        EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"}) << c.subject;
        EXPECT_EQ(t.label("who"), c.who) << c.subject;
        EXPECT_EQ(t.label("what"), c.what) << c.subject;
        auto* leader = t.node<engine::Sprite>("leader");
        auto* partner = t.node<engine::Sprite>("partner");
        ASSERT_NE(leader, nullptr);
        // Gender 1 shifts the frame by 16, so the solo leader shows 7 + 16 = 23.
        EXPECT_EQ(leader->frame, c.leader_pose + 16 * c.leader_gender) << c.subject;
        if (c.partner_pose < 0) {
            // Without a partner there is no second sprite, and the leader stands in the centre at
            // 86, as on the departure screen.
            EXPECT_EQ(partner, nullptr);
            EXPECT_EQ(leader->x, 86);
        } else {
            ASSERT_NE(partner, nullptr);
            EXPECT_EQ(partner->frame, c.partner_pose + 16 * c.partner_gender) << c.subject;
        }
        // Mirroring over time: each shake changes it, twice a cycle, two cycles.
        const bool lead0 = leader->flip_h, part0 = partner ? partner->flip_h : false;
        // A solo leader starts unmirrored; beside a partner it starts mirrored. The shakes are
        // therefore compared with the starting state and not with a fixed value.
        EXPECT_EQ(lead0, partner != nullptr) << c.subject;  // the left one faces right
        // Four half seconds cover two cycles. After steps 1 and 3 a shaking sprite is the reverse
        // of its start, after 2 and 4 it is back, and a sprite that does not shake never changes.
        for (int step = 1; step <= 4; ++step) {
            t.press(Action::Cancel);  // no button acts
            t.advance(0.5);
            const bool odd = step % 2 == 1;
            // The condition groups as (shakes && odd) ? mirrored : start, so a member that does
            // not shake is held to its starting state on odd steps too.
            EXPECT_EQ(leader->flip_h, c.leader_shakes && odd ? !lead0 : lead0) << c.subject << " step " << step;
            if (partner) {
                EXPECT_EQ(partner->flip_h, c.partner_shakes && odd ? !part0 : part0) << c.subject << " step " << step;
            }
        }
        EXPECT_EQ(t.stem(), "scene_event_inaction");
        // Two seconds have passed in the loop. 0.9 more makes 2.9, with the refusal still shown,
        // and 0.2 more passes the three-second mark, where it leaves by itself.
        t.advance(0.9);
        EXPECT_EQ(t.stem(), "scene_event_inaction");
        t.advance(0.2);
        EXPECT_EQ(t.stem(), "scene_travel_world") << c.subject;
        EXPECT_EQ(t.global().Screen, "travel_world");
        // The venture is dropped with the refusal, so the world map starts without the old area or
        // team.
        EXPECT_EQ(t.global().TempData, Value(Dict{}));
    }
}

}  // namespace
}  // namespace nubra::test::roads
