/*
 * Runs update_fixer() on old records and checks which parts it mends at which revision. One helper
 * damages a record in several places, and a table of revisions tells which damage must be gone
 * afterwards and which must remain. Random draws are counted too, so a drawing step that runs
 * twice or not at all shows even when the record looks right. Smaller tests cover counts already
 * present, a progress value without a patch row and a tray without adoption data.
 */
#include "state/state_fixture.hpp"

namespace nubra::test {
namespace {

constexpr uint64_t kBoardDraws = 70;  // ten zone offers of seven draws
constexpr uint64_t kAreaDraws = 4;    // one roll for each of Red's candidates
constexpr uint64_t kTokenDraws = 19;  // every slot but the one that has a token

class RevisionFixer : public StateTest {
protected:
    // An old record with something for every step to mend.
    void old_record(Global& g, double revision) {
        Value& n = g.Nubra;
        n["Core"]["Revision"] = revision;
        n["Records"].dict_mut().erase("Tours");
        n["Player"]["Records"].dict_mut().erase("Tours");
        n["Party"][3]["Records"].dict_mut().erase("Tours");
        // Slot 4 holds a count while slot 3 has lost its own, so one run shows both a missing
        // counter being added and a present one being left alone.
        n["Party"][4]["Records"]["Tours"] = 6;
        g.Tavik["Records"].dict_mut().erase("Tours");
        n["Pouch"][1] = List{2, 1, 3, 80, -1};
        n["Core"]["RankEXP"] = -5;
        n["Progress"]["Tourney"] = 3;
        Value& c = n["Party"][2]["Core"];
        c["isDisciplinable"] = c["isObedient"] = c["isPraiseworthy"] = true;
        c["Emotion"] = "Upset";
        n["Core"]["Daily"]["Areas"] = List{"9"};
        n["Party"][6]["Core"]["Token"] = 42;
        n["Tray"]["Adopt"]["Species"] = List{5, 5, 5, 5, 5};
    }
};

TEST_F(RevisionFixer, StepsByRevision) {
    struct Case {
        double revision;
        bool counters, pouch, board_first, rank_exp, patch;
    };
    // The rows stand on both sides of each change: counters are added at 12 but not at 12.5, the
    // pouch slot is emptied at 18 but not at 20, RankEXP is raised to 0 at 21 but not at 22.9, and
    // the patch runs at 22.9 but not at 22.95. Only revision 20 draws the board an additional
    // time.
    const std::vector<Case> cases = {
        {0, true, true, false, true, true},       {12, true, true, false, true, true},
        {12.5, false, true, false, true, true},   {18, false, true, false, true, true},
        {20, false, false, true, true, true},     {21, false, false, false, true, true},
        {22.9, false, false, false, false, true}, {22.95, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revision);
        // update_fixer() changes the record in place, so each row needs a state of its own.
        Global g(GlobalConfig{dir / "user", game().config().data_dir});
        old_record(g, c.revision);
        console().clear();
        uint64_t draws = rng().draws();
        g.update_fixer();
        const Value& n = g.Nubra;

        EXPECT_EQ(n["Records"].has("Tours"), c.counters);
        EXPECT_EQ(n["Player"]["Records"].has("Tours"), c.counters);
        EXPECT_EQ(n["Party"][3]["Records"].has("Tours"), c.counters);
        EXPECT_EQ(g.Tavik["Records"].has("Tours"), c.counters);
        if (c.counters) {
            EXPECT_EQ(n["Records"]["Tours"], Value(0));
        }
        EXPECT_EQ(n["Party"][4]["Records"]["Tours"], Value(6));

        EXPECT_EQ(n["Pouch"][1] == Global::empty_stack(), c.pouch);
        EXPECT_EQ(n["Core"]["RankEXP"], Value(c.rank_exp ? 0 : -5));

        EXPECT_EQ(n["Progress"]["Tourney"], Value(c.patch ? 5 : 3));
        EXPECT_EQ(n["Party"][2]["Core"]["isObedient"], Value(!c.patch));
        EXPECT_EQ(n["Party"][2]["Core"]["Emotion"], Value(c.patch ? "Ok" : "Upset"));
        EXPECT_EQ(console().saw("Discipline and emotions patched!"), c.patch);
        EXPECT_EQ(n["Core"]["Daily"]["Areas"] == Value(List{"9"}), !c.patch);
        EXPECT_EQ(n["Tray"]["Adopt"]["Species"], Value(List{5, 5, 5, 5, 5}));  // present: not refreshed

        // Revision 12 takes 19 + 70 + 4 = 93 draws, revision 20 takes 163 with its second board,
        // and 22.95 takes the 19 token draws alone.
        uint64_t expected = kTokenDraws + (c.patch ? kBoardDraws + kAreaDraws : 0) + (c.board_first ? kBoardDraws : 0);
        EXPECT_EQ(rng().draws() - draws, expected);
        for (int s = 1; s <= 20; ++s) EXPECT_NE(n["Party"][s]["Core"]["Token"], Value(0)) << s;
        EXPECT_EQ(n["Party"][6]["Core"]["Token"], Value(42));
        g.role_call();
        EXPECT_EQ(g.Selected[0], Value(List{}));  // tokens do not fill a slot
        EXPECT_EQ(errors(), 0u);
    }
}

TEST_F(RevisionFixer, KeepsCountsAlreadyThere) {
    Global& g = game();
    tray_of(5);
    g.Tavik["Records"]["Tours"] = 3;
    g.update_fixer();
    EXPECT_EQ(g.Tavik["Records"]["Tours"], Value(3));
    EXPECT_EQ(g.Nubra["Records"]["Tours"], Value(0));
}

TEST_F(RevisionFixer, AProgressWithoutAPatchRowIsKept) {
    Global& g = game();
    tray_of(5);
    // Unlike the 3 that becomes 5 above, 9 must stay as it is and cost one error line.
    g.Nubra["Progress"]["Tourney"] = 9;
    g.update_fixer();
    EXPECT_EQ(g.Nubra["Progress"]["Tourney"], Value(9));
    EXPECT_EQ(errors(), 1u);
    EXPECT_TRUE(console().saw("Discipline and emotions patched!"));  // the other steps still run
}

TEST_F(RevisionFixer, AnOldTrayGetsTheDefaultTrayAndOneRefresh) {
    // Species 62 always leaves the tray; 190 to 193 never do.
    std::string species = kSpecies;
    // The row numbers in the names and the test for 62 hold only while kSpecies ends at row 11.
    for (int row = 12; row <= 193; ++row)
        species += row == 62 ? "Leaver,5,9,5\n" : "Filler" + std::to_string(row) + ",0,0,0\n";
    csv["species"] = species;
    Global& g = game();
    g.Nubra["Core"]["Revision"] = 22;
    g.Nubra["Tray"].dict_mut().erase("Adopt");
    uint64_t draws = rng().draws();
    g.update_fixer();
    const Value& adopt = g.Nubra["Tray"]["Adopt"];
    int64_t first = adopt["Species"].at(0).i();
    EXPECT_TRUE(first == 2 || first == 3) << first;
    EXPECT_EQ(adopt["Species"].at(4), Value(193));
    EXPECT_EQ(adopt["Gender"].at(3), Value(1));
    EXPECT_EQ(adopt["Form"], Value(List{1, 1, 1, 1, 1}));
    // The sum is 101. Twenty token draws are expected here, not kTokenDraws, because old_record()
    // has not given slot 6 a token.
    EXPECT_EQ(rng().draws() - draws, 5 + 2 + kBoardDraws + kAreaDraws + 20);
}

}  // namespace
}  // namespace nubra::test
