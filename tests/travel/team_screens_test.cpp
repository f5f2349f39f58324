// The team selection screens played with the buttons: the pair picker's choosing
// and undoing, the leader choice and the party list on every road by the
// caller's name.
#include <functional>

#include "travel/travel_fixture.hpp"

namespace nubra::test::roads {
namespace {

// Looked up afresh on each call, because a screen may replace the whole of TempData, as the melee
// pair does; a reference kept from before such a change could dangle.
const Value& member(TravelGame& t, const char* role) { return t.global().TempData["Party"][role]; }

int picture_frame(TravelGame& t) {
    // The screen's own picture is the first sprite under the root.
    for (const auto& n : t.game->engine.current()->root().children())
        if (auto* s = dynamic_cast<engine::Sprite*>(n.get())) return s->frame;
    // No picture has the frame -1, so a scene without a sprite fails the comparison that asked.
    return -1;
}

// A party of creatures in slots 2 and 5 (positions 1 and 2 after the keeper).
class PairPicker : public ::testing::Test {
protected:
    // The list therefore has three places: the keeper, slot 2 and slot 5. Slot 2 is the active
    // one, and slot 5 has gender 1, which a test later finds in the partner's record.
    void SetUp() override {
        t.put(2, kDigger, true);
        t.put(5, kSwimmer, false, 1);
        t.global().temp_venture();
    }
    void open(const std::string& caller = "world_menu") { t.enter("scene_multi_select", caller); }
    TravelGame t;
};

// The order of choosing gives the roles: the first chosen leads and the second is the partner.
// Accept on an entry already in a full pair confirms it, whereas accept on a third entry does
// nothing.
TEST_F(PairPicker, ThirdEntryIgnoredAcceptOnTheFirstSetsThePair) {
    open();
    EXPECT_EQ(t.beeps(), Beeps{"accept.wav"});
    t.clear_beeps();
    t.press(Action::Accept);  // the keeper
    t.press(Action::Right);
    t.press(Action::Accept);         // slot 2
    EXPECT_EQ(picture_frame(t), 1);  // the OK picture
    t.press(Action::Right);
    t.press(Action::Accept);  // slot 5: two are chosen already
    // Two accepts and two moves are heard; the accept on slot 5 adds no sound, not even the cancel
    // beep.
    EXPECT_EQ(t.beeps(), (Beeps{"accept.wav", "select.wav", "accept.wav", "select.wav"}));
    EXPECT_FALSE(t.node<engine::Sprite>("chosen")->visible);
    t.presses({Action::Left, Action::Left});
    t.clear_beeps();
    t.press(Action::Accept);                                    // on the keeper, chosen first
    EXPECT_EQ(t.beeps(), (Beeps{"select.wav", "accept.wav"}));  // then the departure's own
    EXPECT_EQ(t.stem(), "scene_game_ready");
    EXPECT_EQ(t.global().Screen, "world_ready");
    EXPECT_EQ(member(t, "Leader")["Type"].s(), "Player");
    EXPECT_EQ(member(t, "Leader")["Ability1"].i(), 12);
    EXPECT_EQ(member(t, "Partner")["Slot"].i(), 2);
    EXPECT_TRUE(member(t, "Partner")["isSet"].b());
    EXPECT_TRUE(console().saw("Kee has been set as Leader!"));
    EXPECT_TRUE(console().saw("C2 has been set as Partner!"));
}

TEST_F(PairPicker, UndoingTheFirstMovesTheSecondUpToLead) {
    open();
    t.press(Action::Accept);  // keeper
    t.press(Action::Right);
    t.press(Action::Accept);  // slot 2
    t.press(Action::Left);
    t.clear_beeps();
    // Cancel on a chosen entry takes back that one choice and stays on the screen. Slot 2 is left
    // as the only member and so moves to the first place.
    t.press(Action::Cancel);  // the keeper leaves the pair
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(picture_frame(t), 0);
    EXPECT_FALSE(t.node<engine::Sprite>("chosen")->visible);
    t.presses({Action::Right, Action::Right, Action::Accept});  // slot 5
    // Frame 1 marks the second of the pair. Had slot 2 kept its old place, slot 5 would have
    // filled the free first one.
    EXPECT_EQ(t.node<engine::Sprite>("chosen")->frame, 1);      // second of the pair
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_game_ready");
    EXPECT_EQ(member(t, "Leader")["Type"].s(), "Party");
    EXPECT_EQ(member(t, "Leader")["Slot"].i(), 2);
    EXPECT_EQ(member(t, "Partner")["Slot"].i(), 5);
    EXPECT_EQ(member(t, "Partner")["Gender"].i(), 1);
}

// A pair that cannot set out is never shown as ready: the picture says who of it
// is NG, and accept is refused with the cancel beep.
TEST_F(PairPicker, APairWithAnNgMemberSaysWhoAndIsRefused) {
    const struct {
        const char* what;
        // These lambdas capture the fixture to reach its game, which a plain function pointer
        // could not hold.
        std::function<void()> make_ng;
        int first, second;  // positions: 0 the keeper, 1 slot 2, 2 slot 5
        // The picture expected once two are chosen: 2 when the leader is NG, 3 when the partner
        // is, 4 when both are.
        int frame;
    } cases[] = {
        {"the partner cannot act", [&] { t.core(5)["isActionable"].set(Value(false)); }, 1, 2, 3},
        {"the leading keeper is away", [&] { t.N()["Player"]["isAvailable"].set(Value(false)); }, 0, 1, 2},
        {"both",
         [&] {
             t.core(2)["isAvailable"].set(Value(false));
             t.core(5)["isActionable"].set(Value(false));
         },
         1, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one game, so whatever the one before spoiled is mended first; otherwise
        // the later pictures would show more NG members than intended.
        t.core(2)["isAvailable"].set(Value(true));
        t.core(5)["isActionable"].set(Value(true));
        t.N()["Player"]["isAvailable"].set(Value(true));
        c.make_ng();
        open();
        for (int i = 0; i < c.first; ++i) t.press(Action::Right);
        t.press(Action::Accept);
        EXPECT_EQ(picture_frame(t), 0);
        // The cursor already stands on the first choice, so only the distance to the second is
        // walked.
        for (int i = c.first; i < c.second; ++i) t.press(Action::Right);
        // The mark belongs to the second entry alone. It reads 0 only in the case with frame 2,
        // where the keeper is the one away and slot 2 is fit; in the others slot 5 cannot act.
        EXPECT_EQ(t.node<engine::Sprite>("mark")->frame, c.frame == 2 ? 0 : 1) << "NG, yet it can be chosen";
        t.press(Action::Accept);
        EXPECT_EQ(picture_frame(t), c.frame) << "never the OK picture";
        t.clear_beeps();
        t.press(Action::Accept);  // confirm
        EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
        EXPECT_EQ(t.stem(), "scene_multi_select");
        EXPECT_EQ(picture_frame(t), c.frame) << "the choice stays";
        // The check comes before the member records are written, so a refused pair leaves nothing
        // behind in TempData.
        EXPECT_FALSE(member(t, "Partner")["isSet"].b());
        t.press(Action::Cancel);  // the second leaves the pair
        EXPECT_EQ(picture_frame(t), 0);
    }
}

TEST_F(PairPicker, MeleePairGetsAFreshMeleeRecord) {
    // A made-up key stands in for a record from elsewhere. It must be gone afterwards: the melee
    // pair starts a new record and doesn't write into the one it finds.
    t.global().TempData = Value(Dict{{"Stale", 1}});
    open("battle_melee");
    t.presses({Action::Right, Action::Accept, Action::Right, Action::Accept, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_battle_melee");
    EXPECT_FALSE(t.global().TempData.has("Stale"));
    EXPECT_TRUE(t.global().TempData.has("Waves"));
    EXPECT_EQ(member(t, "Leader")["Slot"].i(), 2);
    // In a pair the leader's abilities are written for a melee as well, unlike the leader who goes
    // alone and keeps the default 0.
    EXPECT_EQ(member(t, "Leader")["Ability1"].i(), 5);
    EXPECT_EQ(member(t, "Partner")["Ability2"].i(), 8);
}

TEST_F(PairPicker, ArrowsAndPositionByPlace) {
    open();
    auto* arrows = t.node<engine::Sprite>("arrows");
    auto* bob = t.node<engine::Sprite>("arrows_anim");
    // The arrows show where one can move: frame 3 at the first place, 0 in the middle and 1 at the
    // last. The list doesn't wrap round, so a press to the right at 3/3 changes nothing.
    EXPECT_EQ(arrows->frame, 3);
    EXPECT_FALSE(bob->visible);
    EXPECT_EQ(t.label("position"), "1/3");
    EXPECT_EQ(t.label("name"), "Kee");
    t.press(Action::Right);
    EXPECT_EQ(arrows->frame, 0);
    EXPECT_TRUE(bob->visible);
    EXPECT_EQ(t.label("name"), "C2");
    t.press(Action::Right);
    EXPECT_EQ(arrows->frame, 1);
    t.clear_beeps();
    t.press(Action::Right);  // past the end: nothing, no beep
    EXPECT_EQ(t.beeps(), Beeps{});
    EXPECT_EQ(t.label("position"), "3/3");
}

TEST(PairPickerAlone, KeeperAloneCanBeChosenButNeverPaired) {
    TravelGame t;
    t.global().temp_venture();
    t.enter("scene_multi_select", "world_menu");
    EXPECT_EQ(t.node<engine::Sprite>("arrows")->frame, 0);
    // Frame 0 is also the middle of a longer list, so the hidden animation is what tells a list of
    // one from it.
    EXPECT_FALSE(t.node<engine::Sprite>("arrows_anim")->visible);
    t.press(Action::Accept);
    EXPECT_TRUE(t.node<engine::Sprite>("chosen")->visible);
    t.clear_beeps();
    t.press(Action::Accept);  // one chosen: nothing to confirm
    EXPECT_EQ(t.beeps(), Beeps{});
    // Cancel works in two steps: the first press takes the choice back, and only the second, with
    // nothing chosen, leaves the screen.
    t.press(Action::Cancel);
    EXPECT_FALSE(t.node<engine::Sprite>("chosen")->visible);
    EXPECT_EQ(t.stem(), "scene_multi_select");
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_travel_world");
}

// One way out of a screen: the caller's name it was entered with, the scene reached, and the name
// then found in Screen.
struct Leave {
    const char* caller;
    const char* stem;
    const char* screen;
};

TEST(PairPickerCancel, LeavesByTheCallersName) {
    const Leave roads[] = {
        {"battle_melee", "scene_play_battle", "battle_melee"},
        {"world_menu", "scene_travel_world", "travel_world"},
        {"quest_list", "scene_quest_list", "quest_menu"},
    };
    for (const Leave& r : roads) {
        TravelGame t;
        t.game->add<StandIn>("scene_play_battle");  // to see the name it is handed
        t.global().temp_venture();
        // A cursor position left from before. Leaving for the quest list must set it to 0 along
        // with dropping the venture record, which the other two roads keep.
        t.global().Selected[3] = 7;
        t.enter("scene_multi_select", r.caller);
        t.clear_beeps();
        t.press(Action::Cancel);
        EXPECT_EQ(t.stem(), r.stem) << r.caller;
        EXPECT_EQ(t.global().Screen, r.screen) << r.caller;
        if (std::string(r.caller) == "quest_list") {
            EXPECT_EQ(t.global().Screen, "quest_menu");
            EXPECT_EQ(t.global().TempData, Value(Dict{}));
            EXPECT_EQ(t.global().Selected[3].i(), 0);
        } else {
            EXPECT_TRUE(t.global().TempData.has("Party")) << r.caller;
        }
        // Only the first beep is compared, since the scene that is reached may add sounds of its
        // own.
        EXPECT_EQ(t.beeps().front(), "cancel.wav") << r.caller;
    }
}

// ---------------------------------------------------------------- leader choice

struct LeaderRoad {
    const char* caller;
    int entry;
    bool keeper_away, no_active;
    const char* stem;    // where accept leads; "" stays with the cancel beep
    const char* screen;  // the name left in Screen
};

TEST(LeaderChoice, AcceptByTheCallersName) {
    // The training roads differ from the rest. With battle_train_ok an absent keeper may still be
    // the opponent, and entry 1 opens the party list instead of taking the active creature; with
    // battle_train_solo entry 1 is refused, as there is no other creature to fight.
    const LeaderRoad roads[] = {
        {"battle_melee", 0, false, false, "scene_battle_melee", "battle_melee"},
        {"battle_melee", 0, true, false, "", "battle_melee"},
        {"battle_melee", 1, false, false, "scene_battle_melee", "battle_melee"},
        {"battle_melee", 1, false, true, "", "battle_melee"},
        {"world_menu", 0, false, false, "scene_game_ready", "world_ready"},
        {"world_menu", 0, true, false, "", "world_menu"},
        {"world_menu", 1, false, false, "scene_game_ready", "world_ready"},
        {"quest_list", 1, false, false, "scene_game_ready", "world_ready"},
        {"quest_list", 1, false, true, "", "quest_list"},
        {"battle_tourney", 0, false, false, "scene_battle_tourney", "battle_tourney"},
        {"battle_tourney", 0, true, false, "", "battle_tourney"},
        {"battle_tourney", 1, false, false, "scene_battle_tourney", "battle_tourney"},
        {"battle_train_ok", 0, true, false, "scene_battle_quick", "battle_train"},  // training checks nobody
        {"battle_train_ok", 1, false, false, "scene_party_select", "battle_train_ok"},
        {"battle_train_solo", 0, false, false, "scene_battle_quick", "battle_train"},
        {"battle_train_solo", 1, false, false, "", "battle_train_solo"},
    };
    for (const LeaderRoad& r : roads) {
        TravelGame t;
        // With no_active the digger is still in slot 3 but is not the active one, so a refusal
        // comes from the missing active creature and not from an empty party.
        t.put(3, kDigger, !r.no_active);
        t.N()["Player"]["isAvailable"].set(Value(!r.keeper_away));
        t.global().temp_venture();
        t.global().Selected[2] = 9;
        t.enter("scene_playparty", r.caller);
        if (r.entry == 1) t.press(Action::Down);
        t.clear_beeps();
        t.press(Action::Accept);
        const std::string what = std::string(r.caller) + " entry " + std::to_string(r.entry);
        // An empty stem means a refusal: the scene stays, only the cancel beep is heard, and
        // Screen keeps the caller's name so that another try still knows its road.
        if (*r.stem) {
            EXPECT_EQ(t.stem(), r.stem) << what;
        } else {
            EXPECT_EQ(t.stem(), "scene_playparty") << what;
            EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"}) << what;
        }
        EXPECT_EQ(t.global().Screen, r.screen) << what;
    }
}

// Each block plays one road in a game of its own, because the roads write to different places:
// ventures and melees to the members in TempData, tourneys and training to BattlerData.
TEST(LeaderChoice, WhatEachRoadWrites) {
    {
        TravelGame t;
        t.put(3, kDigger, true);
        t.global().temp_venture();
        t.enter("scene_playparty", "world_menu");
        t.presses({Action::Down, Action::Accept});
        EXPECT_EQ(member(t, "Leader")["Slot"].i(), 3);
        EXPECT_EQ(member(t, "Leader")["Ability1"].i(), 5);
        EXPECT_FALSE(member(t, "Partner")["isSet"].b());  // solo
    }
    {
        TravelGame t;
        t.global().temp_melee();
        t.enter("scene_playparty", "battle_melee");
        t.press(Action::Accept);
        EXPECT_EQ(member(t, "Leader")["Type"].s(), "Player");
        EXPECT_EQ(member(t, "Leader")["Ability1"].i(), 0);  // a solo melee leader keeps the defaults
    }
    {
        TravelGame t;
        t.put(3, kSwimmer, true, 1);
        t.global().Selected[1] = 4;
        // Leftovers of an earlier tourney. Accepting must start over, with Progress back at 1 and
        // the cursor in Selected[1] back at 0.
        t.global().BattlerData["Progress"] = 3;
        t.enter("scene_playparty", "battle_tourney");
        t.presses({Action::Down, Action::Accept});
        const Value& b = t.global().BattlerData[1];
        EXPECT_EQ(b["Type"].s(), "Party");
        EXPECT_EQ(b["Slot"].i(), 3);
        EXPECT_EQ(b["Species"].i(), kSwimmer);
        EXPECT_EQ(b["Gender"].i(), 1);
        EXPECT_EQ(t.global().BattlerData["Progress"].i(), 1);
        EXPECT_EQ(t.global().Selected[1].i(), 0);
    }
    {
        TravelGame t;
        t.enter("scene_playparty", "battle_train_ok");
        t.press(Action::Accept);
        // In training the opponent goes into entry 0, since entry 1 is where the party list puts
        // the trainee. The tourney's leader is written to entry 1.
        EXPECT_EQ(t.global().BattlerData[0]["Type"].s(), "Player");
        EXPECT_EQ(t.global().BattlerData[0]["Species"].i(), kKeeper);
    }
}

TEST(LeaderChoice, MovesAndCancelByTheCallersName) {
    {
        TravelGame t;
        t.enter("scene_playparty", "world_menu");
        t.clear_beeps();
        // The cursor starts on the upper entry, so up does nothing there, left and right never do,
        // the first down moves, and the second finds the end: one beep for five presses.
        t.presses({Action::Up, Action::Left, Action::Right, Action::Down, Action::Down});
        EXPECT_EQ(t.beeps(), Beeps{"select.wav"});  // only the one move
        EXPECT_EQ(picture_frame(t), 1);
    }
    // The battle roads hand back playparty, where the pair picker hands back battle_melee, and
    // world_menu returns to the menu itself and not to the travel scene. The two screens' ways out
    // are not interchangeable.
    const Leave roads[] = {
        {"quest_list", "scene_quest_list", "quest_menu"},      {"world_menu", "scene_world_menu", "world_menu"},
        {"battle_tourney", "scene_play_battle", "playparty"},  {"battle_melee", "scene_play_battle", "playparty"},
        {"battle_train_ok", "scene_play_battle", "playparty"}, {"battle_train_solo", "scene_play_battle", "playparty"},
    };
    for (const Leave& r : roads) {
        TravelGame t;
        t.game->add<StandIn>("scene_play_battle");  // to see the name it is handed
        t.global().temp_venture();
        t.enter("scene_playparty", r.caller);
        t.press(Action::Cancel);
        EXPECT_EQ(t.stem(), r.stem) << r.caller;
        EXPECT_EQ(t.global().Screen, r.screen) << r.caller;
        // Only the road back to the quest list throws the venture record away; on the others the
        // Party in TempData must outlive the cancel.
        EXPECT_EQ(t.global().TempData.has("Party"), std::string(r.caller) != "quest_list") << r.caller;
    }
}

// ---------------------------------------------------------------- party list

TEST(PartyList, TrainingChoosesTheTraineeThenAnotherOpponent) {
    TravelGame t;
    t.put(2, kDigger, true);
    t.put(6, kSwimmer);
    t.enter("scene_party_select", "play_battle");
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_playparty");
    EXPECT_EQ(t.global().Screen, "battle_train_ok");
    EXPECT_EQ(t.global().BattlerData[1]["Slot"].i(), 2);
    t.presses({Action::Down, Action::Accept});  // an opponent from the party
    EXPECT_EQ(t.stem(), "scene_party_select");
    t.clear_beeps();
    // The list opens on slot 2, which is already the trainee. Taking it would let a creature fight
    // itself, so it is refused and the list stays open for another choice.
    t.press(Action::Accept);  // the trainee itself
    EXPECT_EQ(t.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(t.stem(), "scene_party_select");
    t.presses({Action::Right, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_battle_quick");
    EXPECT_EQ(t.global().Screen, "battle_train");
    EXPECT_EQ(t.global().BattlerData[0]["Slot"].i(), 6);
    EXPECT_EQ(t.global().BattlerData[0]["Type"].s(), "Party");
}

TEST(PartyList, OneCreatureTrainsAgainstTheKeeperOnly) {
    TravelGame t;
    t.put(4, kDigger, true);
    t.enter("scene_party_select", "play_battle");
    t.press(Action::Accept);
    // With a single creature no partner for training is left, so the screen is entered under the
    // solo name, which is what makes the lower entry refuse.
    EXPECT_EQ(t.global().Screen, "battle_train_solo");
    t.presses({Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_playparty");
}

TEST(PartyList, InformationAndRecordsGetTheChosenSlotEvenWhenNG) {
    TravelGame t;
    t.put(2, kDigger, true);
    // The creature in slot 7 is marked out, so its mark shows NG. That matters for choosing who
    // fights, but looking at its information must still work.
    t.put(7, kSwimmer)["isAvailable"].set(Value(false));
    t.enter("scene_party_select", "info");
    t.press(Action::Right);
    EXPECT_EQ(t.node<engine::Sprite>("mark")->frame, 1);
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_info_party");
    EXPECT_EQ(t.global().Selected[0].i(), 7);
    // Entered anew, the list stands on slot 2 again and not on the last choice, so the 7 in
    // Selected[0] is overwritten with 2.
    t.enter("scene_party_select", "info_record");
    t.press(Action::Accept);
    EXPECT_EQ(t.stem(), "scene_record_profile");
    EXPECT_EQ(t.global().Screen, "record_party");
    EXPECT_EQ(t.global().Selected[0].i(), 2);
}

TEST(PartyList, CancelByTheCallersName) {
    const Leave roads[] = {
        {"play_battle", "scene_play_battle", "battle_train"},
        {"battle_train_ok", "scene_play_battle", "battle_train_ok"},
        {"info", "scene_info", "info_party"},
        {"info_record", "scene_info_record", "record_playparty"},
    };
    for (const Leave& r : roads) {
        TravelGame t;
        // The screens reached stand in, to see the name they are handed.
        for (const char* s : {"scene_info", "scene_info_record", "scene_play_battle"}) t.game->add<StandIn>(s);
        t.put(2, kDigger, true);
        t.enter("scene_party_select", r.caller);
        t.press(Action::Cancel);
        EXPECT_EQ(t.stem(), r.stem) << r.caller;
        EXPECT_EQ(t.global().Screen, r.screen) << r.caller;
    }
}

// Without a creature there is no slot to hand on, so moves and accept are ignored without a sound.
// Cancel must still work, or the player would be stuck here.
TEST(PartyList, AnEmptyPartyAcceptsNothing) {
    TravelGame t;
    t.enter("scene_party_select", "info");
    EXPECT_TRUE(t.node("empty")->visible);
    EXPECT_FALSE(t.node("creature")->visible);
    t.clear_beeps();
    t.presses({Action::Left, Action::Right, Action::Accept});
    EXPECT_EQ(t.beeps(), Beeps{});
    EXPECT_EQ(t.stem(), "scene_party_select");
    t.press(Action::Cancel);
    EXPECT_EQ(t.stem(), "scene_info");
}

}  // namespace
}  // namespace nubra::test::roads
