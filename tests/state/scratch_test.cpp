/*
 * Checks the scratch records of a game state: the Selected cells that slot queries fill, the
 * battler pair, the outing record, and the held items an outing borrows. Most tests take the
 * fixture's state from game(), change a record by hand, call one function and compare the record
 * left behind. Slot queries leave their list in Selected[0], and switch_held moves stacks between
 * Nubra and TempData, so "Start" has to come before "End" for an item to survive. The last test
 * runs on a started device instead, because it reads through the checked accessors with a
 * missing-key reporter of its own.
 */
#include <functional>

#include "state/state_fixture.hpp"

namespace nubra::test {
namespace {

// The stack a holder is left with when it has nothing. The cells are item, count, uses in hand,
// quality and a last cell that is -1 in these tests.
const Value kEmpty = List{-1, 0, 0, 100, -1};

class RollCalls : public StateTest {};

TEST_F(RollCalls, ListTheSlotsThatPassInAscendingOrder) {
    struct Case {
        const char* name;
        std::function<void(Value&)> fill;
        // Takes member functions such as &Global::role_call as well as free ones, since
        // std::function calls a member pointer on its first argument.
        std::function<void(Global&)> call;
        List expected;
    };
    const std::vector<Case> cases = {
        {"party in slots 7, 1 and 3",
         [](Value& n) {
             // Written out of order on purpose: a list that followed the order of writing would be
             // 7, 1, 3.
             for (int s : {7, 1, 3}) n["Party"][s]["Core"]["Species"] = 2;
         },
         &Global::role_call, List{1, 3, 7}},
        {"a party slot 20 counts, species -1 never",
         [](Value& n) {
             // Species 0 fills a slot, so a filled slot can't be told by a plain non-zero test.
             // Slot 5 gets a token but no species and must stay out of the list.
             n["Party"][20]["Core"]["Species"] = 0;
             n["Party"][5]["Core"]["Token"] = 1234567890;  // still empty
         },
         &Global::role_call, List{20}},
        {"no party", [](Value&) {}, &Global::role_call, List{}},
        {"eggs",
         [](Value& n) {
             n["Carton"][10]["ID"] = 4;
             n["Carton"][2]["ID"] = 1;
         },
         &Global::egg_roundup, List{2, 10}},
        {"accepted quests", [](Value& n) { n["Quests"][5]["ID"] = 0; }, &quests::quest_assembly, List{5}},
        {"empty stock slots",
         [](Value& n) {
             // Filling 2 to 50 leaves slot 1 as the only empty one. The next case fills that too
             // and expects an empty list, not a 0.
             for (int s = 2; s <= 50; ++s) n["Inventory"][s] = List{1, 1, 1, 50, -1};
         },
         &items::inventory_check, List{1}},
        {"a full stock has no empty slot",
         [](Value& n) {
             for (int s = 1; s <= 50; ++s) n["Inventory"][s] = List{1, 1, 1, 50, -1};
         },
         &items::inventory_check, List{}},
        {"filled pouch slots",
         [](Value& n) {
             n["Pouch"][9] = List{2, 1, 3, 80, -1};
         },
         &items::pouch_filled, List{9}},
        {"empty pouch slots",
         [](Value& n) {
             // Same pouch as the case before, asked the opposite question: the two lists together
             // must cover slots 1 to 10 with no overlap.
             n["Pouch"][9] = List{2, 1, 3, 80, -1};
         },
         &items::pouch_check, List{1, 2, 3, 4, 5, 6, 7, 8, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each case, so slots filled by one don't show up in the next. Only game()
        // writes the fixture's tables and it isn't called here, so these queries run over an empty
        // data folder.
        Global g(GlobalConfig{dir / "user", dir / "data"});
        c.fill(g.Nubra);
        g.Selected[0] = 12;  // a picked slot is replaced by the list
        // A marker: the query may write cell 0 only, so this 4 must still be there afterwards.
        g.Selected[1] = 4;
        c.call(g);
        EXPECT_EQ(g.Selected[0], Value(c.expected));
        EXPECT_EQ(g.Selected[1], Value(4));
    }
}

TEST_F(RollCalls, AFullStockIsListedWhole) {
    Global& g = game();
    for (int s = 1; s <= 50; ++s) g.Nubra["Inventory"][s] = List{1, 1, 1, 50, -1};
    items::inventory_filled(g);
    EXPECT_EQ(g.Selected[0].size(), 50u);
    // Index 49 is the fiftieth entry, so this and the size show that the list runs through to slot
    // 50.
    EXPECT_EQ(g.Selected[0].at(49), Value(50));
}

TEST_F(RollCalls, ASlotMissingFromAnOldRecordReadsAsEmpty) {
    Global& g = game();
    // Two shapes of gap: the party loses the whole of slot 4, while carton slot 3 stays but lacks
    // its ID.
    g.Nubra["Party"].dict_mut().erase(4);
    g.Nubra["Carton"][3].dict_mut().erase("ID");
    g.role_call();
    EXPECT_EQ(g.Selected[0], Value(List{}));
    g.egg_roundup();
    EXPECT_EQ(g.Selected[0], Value(List{}));
}

class ScratchRecords : public StateTest {};

TEST_F(ScratchRecords, ClearSelectedZeroesAllTwentyCells) {
    Global& g = game();
    place(3, 1);
    g.role_call();
    ASSERT_EQ(g.Selected[0], Value(List{3})) << "cell 0 holds a list";
    // With the list in cell 0, the cells now hold a list, a string and a dict, so the reset has to
    // replace the kind of value too.
    g.Selected[19] = "item_ok";
    g.Selected[7] = Dict{{"Species", 4}};
    g.clear_selected();
    EXPECT_EQ(g.Selected, Global::default_selected());
    // Pins the value to 0 itself; the comparison above would still pass if the default changed
    // along with the reset.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(g.Selected[k], Value(0)) << k;
}

TEST_F(ScratchRecords, ClearBattlersPutsAFreshPair) {
    Global& g = game();
    g.BattlerData[1]["HPBonus"] = 3.5;
    g.BattlerData["Progress"] = 4;
    g.clear_battlers();
    EXPECT_EQ(g.BattlerData["Progress"], Value(1));
    for (int b = 0; b <= 1; ++b) {
        // Bound as const, so these lookups can't add a key before the check for Resolve.
        const Value& bt = g.BattlerData[b];
        EXPECT_EQ(bt["Type"], Value("Random"));
        EXPECT_EQ(bt["Species"], Value(1));
        EXPECT_EQ(bt["Ability1"], Value(-1));
        EXPECT_EQ(bt["Ability2"], Value(-1));
        EXPECT_EQ(bt["HPBonus"], Value(1.0));
        EXPECT_EQ(bt["SPDBonus"], Value(1.0));
        EXPECT_EQ(bt["RageBonus"], Value(0));
        EXPECT_FALSE(bt.has("Resolve"));
    }
}

TEST_F(ScratchRecords, EachVentureStartsFresh) {
    Global& g = game();
    // The first call sets up a record to spoil; the second must undo edits at every depth made
    // below: a list entry, plain values and keys inside both members.
    g.temp_venture();
    g.TempData["EncounterZones"].list_mut().emplace_back(3);
    g.TempData["CurrentZone"] = 12;
    g.TempData["isSet"] = true;
    g.TempData["Party"]["Leader"]["Energy"] = 10.5;
    g.TempData["Party"]["Partner"]["isSet"] = true;
    g.temp_venture();
    EXPECT_EQ(g.TempData["EncounterZones"], Value(List{}));
    EXPECT_EQ(g.TempData["CurrentZone"], Value(1));
    EXPECT_EQ(g.TempData["isSet"], Value(false));
    // isSet is a bool, but isBoss and hasRecruits hold the words "TRUE" and "FALSE", so code that
    // reads them has to compare text.
    EXPECT_EQ(g.TempData["isBoss"], Value("FALSE"));
    EXPECT_EQ(g.TempData["hasRecruits"], Value("TRUE"));
    EXPECT_EQ(g.TempData["Party"]["Leader"], Global::outing_member(false));
    EXPECT_EQ(g.TempData["Party"]["Partner"], Global::outing_member(true));
    EXPECT_EQ(g.TempData["Encounter"]["HeldItem"], kEmpty);
    EXPECT_EQ(g.TempData["Quest"]["Slot"], Value(1));
    // The order of keys is part of what is checked, as is their number: adding a key to the
    // venture record means changing the 30 below.
    EXPECT_EQ(g.TempData.dict().begin()->first, Key("isSet"));
    EXPECT_EQ(g.TempData.size(), 30u);

    // Replaces the venture record instead of merging into it: 30 keys become 6 and Location is
    // gone.
    g.temp_melee();
    EXPECT_EQ(g.TempData.size(), 6u);
    EXPECT_FALSE(g.TempData.has("Location"));
    EXPECT_EQ(g.TempData["Encounter"]["Wave"], Value(1));
    EXPECT_FALSE(g.TempData["Encounter"].has("Type"));
    g.clear_temp();
    EXPECT_EQ(g.TempData, Value(Dict{}));
}

TEST_F(ScratchRecords, OutingMembersFirstKeys) {
    // The argument chooses the form: true gives the partner's, which opens with isSet, false the
    // leader's, which opens with Type.
    EXPECT_EQ(Global::outing_member(true).dict().begin()->first, Key("isSet"));
    EXPECT_EQ(Global::outing_member(false).dict().begin()->first, Key("Type"));
    EXPECT_EQ(Global::outing_member(false)["Status"], Value("Healthy"));
}

// Starts from a fresh venture with two different stacks, one on party slot 4 and one on the
// keeper, so a stack returned to the wrong owner shows.
class HeldSwitch : public StateTest {
protected:
    void SetUp() override {
        Global& g = game();
        g.temp_venture();
        g.Nubra["Party"][4]["Core"]["HeldItem"] = List{2, 1, 2, 80, -1};
        g.Nubra["Player"]["HeldItem"] = List{3, 1, 5, 90, -1};
    }
    // These helpers look the value up again at each call, so no test holds a reference across a
    // switch.
    Value& leader() { return game().TempData["Party"]["Leader"]; }
    Value& partner() { return game().TempData["Party"]["Partner"]; }
    Value& held(int slot) { return game().Nubra["Party"][slot]["Core"]["HeldItem"]; }
    Value& keeper_held() { return game().Nubra["Player"]["HeldItem"]; }
};

TEST_F(HeldSwitch, SoloCreatureTakesItsItemAndGetsItBack) {
    leader()["Slot"] = 4;
    outing::switch_held(game(), "Start");
    EXPECT_EQ(leader()["HeldItem"], Value(List{2, 1, 2, 80, -1}));
    EXPECT_EQ(held(4), kEmpty);
    // No member is of type "Player", so the keeper's own stack stays where it is.
    EXPECT_EQ(keeper_held(), Value(List{3, 1, 5, 90, -1}));
    // Cell 2 is the uses left: the stack goes out with 2 and must come home with 1, so "End"
    // returns the carried stack, not a saved copy.
    leader()["HeldItem"].at_mut(2) = 1;  // used on the way
    outing::switch_held(game(), "End");
    EXPECT_EQ(held(4), Value(List{2, 1, 1, 80, -1}));
}

TEST_F(HeldSwitch, KeeperLeadsACreaturePartner) {
    leader()["Type"] = "Player";
    partner()["isSet"] = true;
    partner()["Slot"] = 4;
    outing::switch_held(game(), "Start");
    EXPECT_EQ(keeper_held(), kEmpty);
    EXPECT_EQ(held(4), kEmpty);
    EXPECT_EQ(leader()["HeldItem"], Value(List{3, 1, 5, 90, -1}));
    EXPECT_EQ(partner()["HeldItem"], Value(List{2, 1, 2, 80, -1}));
    // Both used up on the way: each owner gets its own empty stack.
    leader()["HeldItem"] = kEmpty;
    partner()["HeldItem"] = kEmpty;
    outing::switch_held(game(), "End");
    EXPECT_EQ(keeper_held(), kEmpty);
    EXPECT_EQ(held(4), kEmpty);
    // Both owners were just given an empty stack. If they shared one list, this write would turn
    // slot 4's into -1, 9, 0, 100, -1.
    keeper_held().at_mut(1) = 9;
    EXPECT_EQ(held(4), kEmpty);
}

TEST_F(HeldSwitch, SwappedMembersStillReturnEachStackToItsOwner) {
    leader()["Slot"] = 4;
    partner()["isSet"] = true;
    partner()["Type"] = "Player";
    outing::switch_held(game(), "Start");
    // Type and Slot travel with the member, so "End" must find the owner from them and not from
    // who leads now.
    std::swap(leader(), partner());  // as a lost battle exchanges them
    // The old leader now sits in the partner's place, and a partner that isn't set is skipped;
    // without this its stack would not reach slot 4.
    partner()["isSet"] = true;
    outing::switch_held(game(), "End");
    EXPECT_EQ(held(4), Value(List{2, 1, 2, 80, -1}));
    EXPECT_EQ(keeper_held(), Value(List{3, 1, 5, 90, -1}));
}

TEST_F(HeldSwitch, IgnoresAnUnsetPartnerAnUnknownSceneAndABadSlot) {
    leader()["Slot"] = 4;
    partner()["Slot"] = 5;
    partner()["HeldItem"] = List{1, 1, 1, 50, -1};
    outing::switch_held(game(), "Middle");
    EXPECT_EQ(held(4), Value(List{2, 1, 2, 80, -1}));
    // No "Start" ran, so the leader still carries the empty stack of a fresh record, and "End"
    // writes that over slot 4's item.
    outing::switch_held(game(), "End");
    EXPECT_EQ(held(5), kEmpty);  // the partner is not set
    EXPECT_EQ(held(4), kEmpty);  // the leader's empty stack went back

    leader()["Slot"] = 21;
    // A copy of the whole party, so a change to any slot, or a new slot 21, would be caught.
    const Value party = game().Nubra["Party"];
    outing::switch_held(game(), "Start");
    EXPECT_EQ(game().Nubra["Party"], party);
    // Counts the error lines since set-up, so it also shows that the earlier switches reported
    // nothing.
    EXPECT_EQ(errors(), 1u);
}

// The scratch records are checked as the save is: a key that neither a record nor
// its default holds is named wrongly, for a read and for a write alike. A key of
// the other variant, or of an outing on a record no outing set up, reads nothing.
TEST(ScratchKeys, AKeyInNeitherTheRecordNorItsDefaultIsReported) {
    TestWorld w;
    Global& g = w.global();
    std::vector<std::string> said;
    // The test build's usual reporter fails the running test, so it is set aside while keys are
    // misspelled on purpose. It must be put back before the test ends, because this one refers to
    // the local list.
    MissingKeyReporter before = set_missing_key_reporter([&](const std::string& where) { said.push_back(where); });

    g.temp_venture();
    EXPECT_EQ(g.temp()["CurrentZone"].i(), 1);
    EXPECT_EQ(g.temp()["FinishKind"].s(), "") << "written only when the boss falls: its default stands";
    g.temp()["Party"]["Leader"]["Energy"].set(40);
    g.selected()[19].set(3);
    EXPECT_EQ(g.battlers()[1]["Species"].i(), 1);
    EXPECT_TRUE(said.empty()) << testing::PrintToString(said);

    EXPECT_EQ(g.temp()["CurentZone"].i(), 0);
    g.temp()["Party"]["Leader"]["Enrgy"].set(40);
    EXPECT_TRUE(g.temp()["Waves"].get().is_nil()) << "a melee's key on a venture";
    // One past the last cell, 19; likewise battler 2 below is one past the pair 0 and 1.
    g.selected()[20].set(1);
    EXPECT_EQ(g.battlers()[2]["Species"].i(), 0);
    g.battlers()[0]["HPBonnus"].set(2.0);
    g.temp_melee();
    EXPECT_EQ(g.temp()["Waves"].i(), 0);
    EXPECT_TRUE(g.temp()["CurrentZone"].get().is_nil()) << "a venture's key on a melee";
    EXPECT_TRUE(g.temp()["Encounter"]["Item"].get().is_nil());
    // With the record empty, keys known to some outing still read as nil without a report, while
    // Zonez, known to none, is reported.
    g.clear_temp();
    EXPECT_TRUE(g.temp()["Party"]["Leader"]["Energy"].get().is_nil()) << "a team set by hand";
    EXPECT_TRUE(g.temp()["Waves"].get().is_nil());
    EXPECT_EQ(g.temp()["Zonez"].i(), 0);
    g.N()["Core"]["Ranq"].set(2);  // the save's writes are checked the same way
    set_missing_key_reporter(before);

    // One entry for each misnamed key, in the order of use and with its full path; the nil reads
    // in between must not appear.
    EXPECT_EQ(said, (std::vector<std::string>{"TempData.CurentZone", "TempData.Party.Leader.Enrgy", "Selected.20",
                                              "BattlerData.2.Species", "BattlerData.0.HPBonnus", "TempData.Zonez",
                                              "Nubra.Core.Ranq"}));
    EXPECT_FALSE(g.TempData.has("CurentZone")) << "a read never adds the key";
    EXPECT_EQ(g.Selected[20], Value(1)) << "the write still goes to the record";
}

}  // namespace
}  // namespace nubra::test
