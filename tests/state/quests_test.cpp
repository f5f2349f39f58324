#include "state/state_fixture.hpp"

namespace nubra::test {
namespace {

class QuestOffers : public StateTest {
protected:
    const Value& offer(int n) { return game().Nubra["Tray"]["Quests"][n]; }
    Value& held(int n) { return game().Nubra["Quests"][n]; }
};

Value quest(int id, int location, int rank, int lapse, int faction, int client, int gender, int target,
            int reward = 0) {
    return Dict{{"ID", id},         {"Location", location},   {"Rank", rank},
                {"Reward", reward}, {"Lapse", lapse},         {"Faction", faction},
                {"Client", client}, {"ClientGender", gender}, {"Target", target}};
}

TEST_F(QuestOffers, ZoneOffersAtRankOne) {
    // Rank 1 offers zone quests only; village 1 has areas 1 (rank 1) and 3 (rank 3)
    // and a lox chance of 30.
    for (int n = 1; n <= 10; ++n) {
        game().Nubra["Tray"]["Quests"][n]["Reward"] = 5;
        // lapse, kind, area, zone, client roll, client, gender
        script({1 + n % 3, 0, n % 2, 8 + n, n % 2 ? 29 : 30, 1, n % 2});
    }
    quests::generate_quest(game());
    EXPECT_EQ(offer(1), quest(0, 3, 3, 2, 7, 9, 1, 9, 5));
    EXPECT_EQ(offer(2), quest(0, 1, 1, 3, 7, 11, 0, 10, 5));
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(offer(n)["Lapse"], Value(1 + n % 3));
        EXPECT_EQ(offer(n)["Target"], Value(8 + n));
        EXPECT_EQ(offer(n)["Reward"], Value(5));
    }
    EXPECT_EQ(offer(10)["Target"], Value(18));
}

TEST_F(QuestOffers, EveryTargetKindAtItsBoundaryRolls) {
    // Rank 2: every kind, at most 5 days; village 1's areas 2 (no quests) and 1.
    core()["Rank"] = 2;
    game().Nubra["Tray"]["Quests"][9]["Target"] = 77;
    script({5, 1, 0, 1, 79, 1, 30, 0, 1});        // 1 species by day; area 2 refused, area 1 taken
    script({1, 1, 1, 80, 0, 29, 1, 0});           // 2 species by night
    script({2, 2, 1, 9, 0, 0, 0, 0, 0});          // 3 rare item of area 2, quests or not
    script({3, 2, 1, 10, 49, 1, 1, 0, 0, 0});     // 4 item of area 1
    script({4, 2, 1, 10, 50, 59, 1, 0, 0, 0});    // 5 the village shop's
    script({4, 2, 1, 100, 100, 60, 0, 0, 0, 0});  // 6 the depot's
    script({1, 3, 1, 29, 0, 30, 1, 1});           // 7 citizen lox, client beastkin
    script({1, 3, 1, 30, 1, 0, 0, 0});            // 8 citizen beastkin, client lox
    script({1, 4, 1, 0, 0, 0});                   // 9 a kind without a target rule
    script({1, 0, 1, 19, 0, 0, 0});               // 10 zone
    quests::generate_quest(game());

    EXPECT_EQ(offer(1), quest(1, 1, 2, 5, 7, 10, 1, 2));
    EXPECT_EQ(offer(2), quest(1, 1, 3, 1, 7, 9, 0, 3));
    EXPECT_EQ(offer(3), quest(2, 1, 4, 2, 7, 8, 0, 4));
    EXPECT_EQ(offer(4), quest(2, 1, 2, 3, 7, 8, 0, 2));
    EXPECT_EQ(offer(5), quest(2, 1, 6, 4, 7, 8, 0, 6));
    EXPECT_EQ(offer(6), quest(2, 1, 7, 4, 7, 8, 0, 7));
    EXPECT_EQ(offer(7), quest(3, 1, 8, 1, 7, 11, 1, 8));
    EXPECT_EQ(offer(8), quest(3, 1, 11, 1, 7, 8, 0, 11));
    EXPECT_EQ(offer(9), quest(4, 1, 1, 1, 7, 8, 0, 77));
    EXPECT_EQ(offer(10), quest(0, 1, 1, 1, 7, 8, 0, 19));
}

TEST_F(QuestOffers, ClientsByLoxChanceAndKindsByPlayMode) {
    for (int chance : {0, 101}) {
        SCOPED_TRACE(chance);
        csv["colonies"] =
            "Label1,Faction,ItemShop,LoxChance,ListLox,ListBeastkin,1\n"
            "Zero,0,0,0,0,0,0\n"
            "Home,7,5," +
            std::to_string(chance) + ",\"8,9\",\"10,11\",\"1,3\"\n";
        const std::string data = "data" + std::to_string(chance);
        for (const auto& [name, text] : csv) dir.write(data + "/" + name + ".csv", text);
        Global g(GlobalConfig{dir / "user", dir / data});
        g.Nubra["Core"]["Mode"] = "Command";  // rank 1 then offers citizen quests
        for (int day = 0; day < 20; ++day) {
            quests::generate_quest(g);
            for (int n = 1; n <= 10; ++n) {
                const Value& o = g.Nubra["Tray"]["Quests"][n];
                EXPECT_EQ(o["ID"], Value(3));
                int64_t client = o["Client"].i();
                EXPECT_TRUE(chance == 0 ? (client == 10 || client == 11) : (client == 8 || client == 9)) << client;
                EXPECT_GE(o["Lapse"].i(), 1);
                EXPECT_LE(o["Lapse"].i(), 3);
            }
        }
    }
}

TEST_F(QuestOffers, AVillageWithNoQuestAreaStillEndsTheDraw) {
    core()["Home"] = 2;                // rank 1: areas 0 and 2, neither allows quests
    script({1, 0, 0, 1, 9, 0, 0, 0});  // two picks, one for each area, the last one kept
    uint64_t before = rng().draws();
    quests::generate_quest(game());
    EXPECT_EQ(offer(1)["Location"], Value(2));
    for (int n = 1; n <= 10; ++n) {
        int64_t loc = offer(n)["Location"].i();
        EXPECT_TRUE(loc == 0 || loc == 2) << loc;
    }
    EXPECT_EQ(rng().draws() - before, 80u);
    EXPECT_EQ(errors(), 1u);
}

TEST_F(QuestOffers, ASingleAreaAsANumberGivesItToEveryOffer) {
    core()["Home"] = 2;
    core()["Rank"] = 2;  // the village's cell holds 5 alone; area 5 has no quest flag at all
    for (int day = 0; day < 5; ++day) {
        quests::generate_quest(game());
        for (int n = 1; n <= 10; ++n) EXPECT_EQ(offer(n)["Location"], Value(5));
    }
}

TEST_F(QuestOffers, ARankWithoutARowKeepsTheBoard) {
    // The last one: an edited save's lowest whole number, whose row would lie below it.
    for (int64_t rank : {int64_t{3}, int64_t{0}, INT64_MIN}) {
        SCOPED_TRACE(rank);
        console().clear();
        core()["Rank"] = rank;
        const Value board = game().Nubra["Tray"]["Quests"];
        uint64_t before = rng().draws();
        quests::generate_quest(game());
        EXPECT_EQ(game().Nubra["Tray"]["Quests"], board);
        EXPECT_EQ(rng().draws(), before);
        EXPECT_EQ(errors(), 1u);
    }
}

TEST_F(QuestOffers, OneOfferDrawnAnew) {
    quests::generate_quest(game());
    Value board = game().Nubra["Tray"]["Quests"];
    script({3, 0, 0, 19, 0, 0, 1});
    quests::generate_offer(game(), 7);
    board[7] = quest(0, 1, 1, 3, 7, 8, 1, 19);
    EXPECT_EQ(game().Nubra["Tray"]["Quests"], board);
}

TEST_F(QuestOffers, AcceptedQuestsCountDownAndLapse) {
    held(1) = quest(0, 1, 1, 1, 7, 8, 0, 12);
    held(2) = quest(0, 1, 1, 0, 7, 8, 0, 12);
    held(4) = quest(0, 1, 1, 3, 7, 8, 0, 12);
    quests::advance_quest(game());
    EXPECT_EQ(held(1)["Lapse"], Value(0));  // its last day
    EXPECT_EQ(held(2), Global::empty_quest());
    EXPECT_EQ(held(3), Global::empty_quest());
    EXPECT_EQ(held(4)["Lapse"], Value(2));
    quests::advance_quest(game());
    EXPECT_EQ(held(1), Global::empty_quest());
    EXPECT_EQ(held(4)["Lapse"], Value(1));
}

TEST_F(QuestOffers, DeleteEmptiesOnlyTheNamedSlot) {
    for (int s = 1; s <= 5; ++s) held(s) = quest(0, 1, 1, s, 7, 8, 0, 10 + s);
    const Value before = game().Nubra["Quests"];
    game().Selected[0] = 3;
    quests::delete_quest(game());
    Value expected = before;
    expected[3] = Global::empty_quest();
    EXPECT_EQ(game().Nubra["Quests"], expected);

    for (Value bad : {Value(0), Value(6), Value(List{1, 2}), Value("3")}) {
        console().clear();
        game().Selected[0] = bad;
        quests::delete_quest(game());
        EXPECT_EQ(game().Nubra["Quests"], expected);
        EXPECT_EQ(errors(), 1u);
    }
}

}  // namespace
}  // namespace nubra::test
