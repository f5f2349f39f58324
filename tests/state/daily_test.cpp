#include <functional>
#include <vector>

#include "state/state_fixture.hpp"

namespace nubra::test {
namespace {

class AdoptionTray : public StateTest {
protected:
    Value& adopt() { return game().Nubra["Tray"]["Adopt"]; }
};

TEST_F(AdoptionTray, EachOfferLeavesAtOrAboveItsThreshold) {
    // Species 2: 10 x 3 + 2 x 2 = 34, threshold 66. Species 4: 100, threshold 0.
    // Species 5: 0, threshold 100. Species 6: below 0.
    adopt()["Species"] = List{2, 2, 5, 6, 4};
    adopt()["Form"] = List{3, 3, 3, 3, 3};
    script({65,         // offer 0 stays
            66, 1, 0,   // offer 1 leaves: species 3 of the adoptables, gender 0
            99,         // offer 2 never leaves
            99,         // offer 3 never leaves
            0, 0, 1});  // offer 4, the fifth, leaves: species 2, gender 1
    game().adopt_refresh();
    EXPECT_EQ(adopt()["Species"], Value(List{2, 3, 5, 6, 2}));
    EXPECT_EQ(adopt()["Gender"], Value(List{0, 0, 0, 1, 1}));
    EXPECT_EQ(adopt()["Form"], Value(List{3, 1, 3, 3, 1}));
}

TEST_F(AdoptionTray, AnOfferOfAnUnknownSpeciesStaysAndIsReported) {
    // The default tray's species are not in these tables.
    const Value before = adopt();
    uint64_t draws = rng().draws();
    game().adopt_refresh();
    game().adopt_refresh();
    EXPECT_EQ(adopt(), before);
    EXPECT_EQ(rng().draws(), draws);
    EXPECT_EQ(errors(), 5u);  // once for each offer, not every hour
}

class DailyAreas : public StateTest {};

TEST_F(DailyAreas, CandidatesByDrawRankAndVillage) {
    // Red's candidates 1, 2, 4, 5 (ranks 1, 2, 1, 2). Village 1 holds 1 and 3 at
    // rank 1, 2 and 1 at rank 2; village 2 holds 5 alone, as a number, at rank 2.
    struct Case {
        const char* name;
        const char* version;
        int home, rank;
        std::vector<int64_t> draws;
        List areas;
    };
    const std::vector<Case> cases = {
        {"a draw of 20 adds", "Red", 1, 1, {0, 0, 20, 0}, List{"4"}},
        {"a draw of 21 does not", "Red", 1, 1, {0, 0, 21, 0}, List{}},
        {"rank 2 opens area 5", "Red", 1, 2, {0, 0, 0, 0}, List{"4", "5"}},
        {"a village's single area is left out", "Red", 2, 2, {0, 0, 0, 0}, List{"1", "2", "4"}},
        {"Blue reads the second row", "Blue", 1, 1, {20}, List{"4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Global g(GlobalConfig{dir / "user", game().config().data_dir});
        g.Nubra["Core"]["Version"] = c.version;
        g.Nubra["Core"]["Home"] = c.home;
        g.Nubra["Core"]["Rank"] = c.rank;
        for (int64_t d : c.draws) rng().push(d);
        console().clear();
        g.update_areas();
        EXPECT_EQ(g.Nubra["Core"]["Daily"]["Areas"], Value(c.areas));
        EXPECT_EQ(console().out_lines().size(), c.areas.size());
        EXPECT_EQ(errors(), 0u);
    }
    EXPECT_TRUE(console().saw("Added an area!"));
}

TEST_F(DailyAreas, AppendsToWhatTheListHolds) {
    core()["Daily"]["Areas"] = List{"4"};
    script({0, 0, 0, 0});
    game().update_areas();
    EXPECT_EQ(core()["Daily"]["Areas"], Value(List{"4", "4"}));
}

class KeeperAvailability : public StateTest {
protected:
    void keeper(int species, int level, bool home) {
        Value& p = game().Nubra["Player"];
        p["Species"] = species;
        p["Level"] = level;
        p["isAvailable"] = home;
    }
    bool home() { return game().Nubra["Player"]["isAvailable"].b(); }
};

TEST_F(KeeperAvailability, LeavesByThePressureOfTheParty) {
    // Powers 10 and 15 at levels 5 and 8 beside a keeper of power 12 at level 20:
    // 96 against 36.4, so the keeper leaves on draws from 73.
    place(2, 1, 5);
    place(9, 2, 8);
    struct Case {
        int64_t draw;
        bool stays;
    };
    for (Case c : {Case{72, true}, Case{73, false}, Case{99, false}, Case{0, true}}) {
        SCOPED_TRACE(c.draw);
        keeper(3, 20, true);
        script({c.draw});
        game().player_mover();
        EXPECT_EQ(home(), c.stays);
        EXPECT_EQ(game().Selected[0], Value(List{2, 9}));
    }
}

// The roll reads the party where it found it the minute before: whatever changed
// in between, it decides as the roll of a game that never rolled before.
TEST_F(KeeperAvailability, DecidesAsAFirstRollWhateverChangedSinceTheLast) {
    struct Change {
        const char* what;
        std::function<void(Value&)> apply;
    };
    const std::vector<Change> changes = {
        {"a level written in place", [](Value& n) { n["Party"][2]["Core"]["Level"] = 60; }},
        {"a species written in place", [](Value& n) { n["Party"][9]["Core"]["Species"] = 3; }},
        {"a creature gone", [](Value& n) { n["Party"][2]["Core"]["Species"] = -1; }},
        {"a creature come",
         [](Value& n) {
             n["Party"][5]["Core"]["Species"] = 2;
             n["Party"][5]["Core"]["Level"] = 40;
         }},
        {"a level erased and written again",
         [](Value& n) {
             n["Party"][9]["Core"].dict_mut().erase("Level");
             n["Party"][9]["Core"]["Level"] = 30;
         }},
        {"a level erased (the default's is read)", [](Value& n) { n["Party"][9]["Core"].dict_mut().erase("Level"); }},
        {"a creature's record assigned whole",
         [](Value& n) {
             Value c = n["Party"][9];
             c["Core"]["Level"] = 90;
             n["Party"][9] = c;
         }},
        {"the keeper's level", [](Value& n) { n["Player"]["Level"] = 2; }},
        {"the keeper's record moved away and back",
         [](Value& n) {
             Value p = std::move(n["Player"]);
             p["Level"] = 50;
             n["Player"] = std::move(p);
         }},
        {"the whole record replaced",
         [](Value& n) {
             Value copy = n;
             copy["Party"][2]["Core"]["Level"] = 7;
             n = copy;
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        place(2, 1, 5);
        place(9, 2, 8);
        keeper(3, 20, true);
        script({0});
        game().player_mover();  // the places found
        c.apply(game().Nubra);
        for (int64_t draw = 0; draw < 100; draw += 3) {
            SCOPED_TRACE(draw);
            Global first(GlobalConfig{dir / "user", game().config().data_dir});
            first.Nubra = game().Nubra;
            first.Nubra["Player"]["isAvailable"] = true;
            game().Nubra["Player"]["isAvailable"] = true;
            script({draw});
            first.player_mover();
            script({draw});
            game().player_mover();
            EXPECT_EQ(home(), first.Nubra["Player"]["isAvailable"].b());
            EXPECT_EQ(game().Selected[0], first.Selected[0]);
        }
    }
}

TEST_F(KeeperAvailability, ComesBackOnTwentyOrMore) {
    place(1, 1, 5);
    for (auto [draw, back] : {std::pair{19, false}, std::pair{20, true}}) {
        keeper(3, 20, false);
        script({draw});
        game().player_mover();
        EXPECT_EQ(home(), back) << draw;
    }
}

TEST_F(KeeperAvailability, AnEmptyPartyChangesNothing) {
    for (bool at_home : {true, false}) {
        keeper(3, 20, at_home);
        uint64_t draws = rng().draws();
        game().player_mover();
        EXPECT_EQ(home(), at_home);
        EXPECT_EQ(rng().draws(), draws);
        EXPECT_EQ(game().Selected[0], Value(List{}));
    }
}

TEST_F(KeeperAvailability, NoPressureFromEitherSide) {
    // Two creatures without power: (1 + 0) / 2 is 0, so the party presses not at all.
    place(1, 7, 5);
    place(2, 7, 5);
    keeper(3, 20, true);
    script({99});
    game().player_mover();
    EXPECT_TRUE(home());

    // A keeper without power always leaves beside a party that has some.
    place(1, 1, 5);
    place(2, 1, 5);
    keeper(7, 20, true);
    script({0});
    game().player_mover();
    EXPECT_FALSE(home());

    // Neither side presses: the keeper stays, with nothing divided by zero.
    place(1, 7, 5);
    place(2, 7, 5);
    keeper(7, 20, true);
    script({0});
    game().player_mover();
    EXPECT_TRUE(home());

    // A negative sum from a broken record divides nothing either.
    place(1, 1, 5);
    place(2, 1, 5);
    keeper(3, -50, true);
    script({0});
    game().player_mover();
    EXPECT_TRUE(home());
}

TEST_F(KeeperAvailability, ForgedLevelsAddUpWithoutOverflowing) {
    // Two creatures at the top of the whole numbers press far harder than the keeper.
    place(1, 1);
    place(2, 2);
    game().Nubra["Party"][1]["Core"]["Level"] = INT64_MAX;
    game().Nubra["Party"][2]["Core"]["Level"] = INT64_MAX;
    keeper(3, 20, true);
    script({1});
    game().player_mover();
    EXPECT_FALSE(home());
}

TEST_F(KeeperAvailability, AnUnknownSpeciesChangesNothing) {
    place(1, 1, 5);
    keeper(-1, 20, true);
    uint64_t draws = rng().draws();
    game().player_mover();
    EXPECT_TRUE(home());
    EXPECT_EQ(rng().draws(), draws);
    EXPECT_EQ(errors(), 1u);
}

}  // namespace
}  // namespace nubra::test
