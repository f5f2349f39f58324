// What every outing pays at its end: the rank-up, the quest pay by rank, the
// keeper's fatigue, and the end of a won melee.
#include <gtest/gtest.h>

#include "game/outing.hpp"
#include "game/rewards.hpp"
#include "venture/venture_fixture.hpp"

namespace nubra::test::venture {
namespace {

namespace rw = nubra::rewards;

// Runs the pay and fatigue rules on a small game with known tables, then reads money, rank,
// experience and availability back from it. Fatigue builds on the same fixture with a party and
// one scripted draw for each roll. The random source is shared through rng(), so TearDown fails a
// test whose scripted draws were not all taken: a rule that draws less often than expected is
// noticed even when its results look right.
class Rewards : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(rng().scripted_left(), 0u) << "scripted draws were not all used"; }
    Global& g() { return w.global(); }
    void rank(int64_t r, int64_t exp) {
        w.N()["Core"]["Rank"].set(Value(r));
        w.N()["Core"]["RankEXP"].set(Value(exp));
    }
    int64_t rank() { return w.N()["Core"]["Rank"].i(); }
    int64_t exp() { return w.N()["Core"]["RankEXP"].i(); }
    void table_of_ranks(int rows) { w.table("ranks", ranks_csv(rows)); }
    VentureGame w;
};

// Rows count from 0, so a table of 12 ends at row 11. Rank r is tested against row r + 1: rank 10
// needs row 11 and rank 11 needs row 12.
struct RankCase {
    int rows;  // of the ranks table
    int64_t rank, exp;
    int gained;
    int64_t rank_after, exp_after;
};

TEST_F(Rewards, TheRankUpLoop) {
    const RankCase cases[] = {
        {12, 1, 99, 0, 1, 99},      // short of the threshold: the experience stays
        {12, 1, 100, 1, 2, 0},      //
        {12, 1, 250, 2, 3, 50},     // two thresholds at once: two ranks
        {14, 10, 250, 2, 12, 50},   // the limit is tested once: from 10 the loop goes on past it
        {12, 10, 250, 1, 11, 150},  // no row 12: the loop stops at 11
        {14, 11, 900, 0, 11, 900},  // 11 and above: never
        {11, 10, 900, 0, 10, 900},  // no row 11 to read
    };
    // Each case gets a game of its own, so no rank or table carries over. From rank 1 the 250 goes
    // down to 150 and then 50, which is short of the next 100.
    for (const auto& c : cases) {
        VentureGame fresh;
        fresh.table("ranks", ranks_csv(c.rows));
        fresh.N()["Core"]["Rank"].set(Value(c.rank));
        fresh.N()["Core"]["RankEXP"].set(Value(c.exp));
        EXPECT_EQ(rw::rank_up(fresh.global()), c.gained) << c.rank << " with " << c.exp;
        EXPECT_EQ(fresh.N()["Core"]["Rank"].i(), c.rank_after) << c.rank << " with " << c.exp;
        EXPECT_EQ(fresh.N()["Core"]["RankEXP"].i(), c.exp_after) << c.rank << " with " << c.exp;
    }
}

TEST_F(Rewards, ARankUpPastTheTableSaysSo) {
    table_of_ranks(11);
    rank(10, 900);
    // Lines written during the set-up must not count towards the one error expected below.
    console().clear();
    EXPECT_EQ(rw::rank_up(g()), 0);
    EXPECT_EQ(console().err_lines().size(), 1u);
}

TEST_F(Rewards, QuestPayComesFromTheRowOfItsRank) {
    rank(1, 0);
    const double money = w.N()["Core"]["Currency"]["Money"].r();
    // Rank 1 reads row 0 (100 money, 10 experience). Rank 12 reads row 11, whose 120 makes 130.
    // That is past the threshold of 100 and stays unspent, so pay_quest does not rank up by
    // itself.
    EXPECT_TRUE(rw::pay_quest(g(), 1));
    EXPECT_DOUBLE_EQ(w.N()["Core"]["Currency"]["Money"].r(), money + 100);
    EXPECT_EQ(exp(), 10);
    EXPECT_TRUE(rw::pay_quest(g(), 12));
    EXPECT_EQ(exp(), 130);
    // Twelve rows make ranks 1 to 12 payable; 0 and 13 are the nearest values outside.
    for (int64_t bad : {0, 13, -4}) {
        console().clear();
        EXPECT_FALSE(rw::pay_quest(g(), bad));
        EXPECT_EQ(console().err_lines().size(), 1u);
    }
    EXPECT_EQ(exp(), 130);
}

TEST_F(Rewards, WhenTheKeeperTookPart) {
    // The partner's Type can say Player while isSet is false, so the type counts only together
    // with isSet.
    auto party = [](const char* leader, const char* partner, bool set) {
        return Value(Dict{{"Leader", Dict{{"Type", leader}}}, {"Partner", Dict{{"Type", partner}, {"isSet", set}}}});
    };
    EXPECT_TRUE(rw::keeper_took_part(party("Player", "Party", false)));
    EXPECT_TRUE(rw::keeper_took_part(party("Party", "Player", true)));
    EXPECT_TRUE(rw::keeper_took_part(party("Player", "Party", true)));
    EXPECT_FALSE(rw::keeper_took_part(party("Party", "Player", false)));
    EXPECT_FALSE(rw::keeper_took_part(party("Party", "Party", true)));
}

class Fatigue : public Rewards {
protected:
    // The keeper (power 3, level 20) with a party of power 2 and 4 at levels 10 and 20.
    void worked_example() {
        w.put_creature(2, kSprout, 10);
        w.put_creature(5, kPebble, 20);
    }
    bool available() { return w.N()["Player"]["isAvailable"].b(); }
    void roll(int64_t draw) {
        // The roll never gives availability back, so without this a second roll in one test would
        // start from the result of the first.
        w.N()["Player"]["isAvailable"].set(Value(true));
        rng().push(draw);
        rw::fatigue_roll(g(), rng());
    }
};

TEST_F(Fatigue, TheWorkedExampleDrawsTheLineAtFiftySevenPointOneFour) {
    worked_example();
    // Draws are whole numbers, so 57 and 58 are the neighbours of 57.14 on either side.
    roll(57);
    EXPECT_TRUE(available());
    roll(58);
    EXPECT_FALSE(available());
    roll(99);
    EXPECT_FALSE(available());
}

TEST_F(Fatigue, ItNeverMakesTheKeeperAvailableAgain) {
    worked_example();
    w.N()["Player"]["isAvailable"].set(Value(false));
    // The lowest draw would spare a keeper who is still available. TearDown confirms that it is
    // taken all the same.
    rng().push(0);
    rw::fatigue_roll(g(), rng());
    EXPECT_FALSE(available());
}

TEST_F(Fatigue, AnEmptyPartyRollsNothing) {
    // An unneeded draw would shift the later results of the same sequence, so the count is
    // compared and not just the outcome.
    const uint64_t before = rng().draws();
    rw::fatigue_roll(g(), rng());
    EXPECT_EQ(rng().draws(), before);
    EXPECT_TRUE(available());
}

TEST_F(Fatigue, AKeeperWithoutPressureAlwaysTires) {
    worked_example();
    // The chance of staying available is now 0, and even a draw of 0 does not lie below it.
    w.N()["Player"]["Level"].set(Value(0));
    roll(0);
    EXPECT_FALSE(available());
}

TEST_F(Fatigue, NoPressureOnEitherSideLeavesTheKeeperAvailable) {
    // Two creatures of power 0 share (1 + 0) / 2 = 0; the keeper at level 0 has none.
    w.put_creature(1, kIdle, 10);
    w.put_creature(2, kIdle, 10);
    w.N()["Player"]["Level"].set(Value(0));
    for (int64_t draw : {0, 50, 99}) {
        roll(draw);
        EXPECT_TRUE(available()) << draw;
    }
}

TEST_F(Rewards, AWonMeleePaysItsRaidRanksUpAndTakesTwoHours) {
    w.global().temp_melee();
    w.temp()["ID"] = 0;  // 500 money, 150 rank experience
    w.put_creature(1, kSprout);
    w.temp()["Party"]["Leader"]["Slot"] = 1;
    w.N()["Party"][1]["Core"]["HeldItem"].set(List{kGem, 1, 1, 100, -1});
    // The item must be in the creature's slot before it is set aside here; melee_finish is what
    // brings it back.
    outing::switch_held(g(), "Start");
    rank(1, 0);
    const double money = w.N()["Core"]["Currency"]["Money"].r();
    const int64_t before = w.minutes();
    // The raid's 150 is paid before the rank-up: it crosses one threshold of 100, so one rank is
    // reported and 50 remain.
    EXPECT_EQ(rw::melee_finish(g(), rng()), 1);
    EXPECT_DOUBLE_EQ(w.N()["Core"]["Currency"]["Money"].r(), money + 500);
    EXPECT_EQ(rank(), 2);
    EXPECT_EQ(exp(), 50);
    EXPECT_EQ(w.minutes() - before, 120);
    EXPECT_EQ(w.N()["Party"][1]["Core"]["HeldItem"].get().at(0), Value(kGem));
}

TEST_F(Rewards, OnlyAMeleeWithTheKeeperRollsTheFatigue) {
    // A keeper without pressure of its own tires on every draw.
    w.N()["Player"]["Level"].set(Value(0));
    // An empty party rolls no fatigue, and then the keeper would stay available under either
    // leader.
    w.put_creature(1, kSprout);
    for (const char* type : {"Party", "Player"}) {
        w.global().temp_melee();
        w.temp()["ID"] = 0;
        w.temp()["Party"]["Leader"]["Type"] = type;
        w.temp()["Party"]["Leader"]["Slot"] = 1;
        w.N()["Player"]["isAvailable"].set(Value(true));
        rw::melee_finish(g(), rng());
        EXPECT_EQ(w.N()["Player"]["isAvailable"].b(), std::string(type) == "Party") << type;
    }
}

TEST_F(Rewards, AnUnknownRaidPaysNothing) {
    w.global().temp_melee();
    // The raids table has only row 0, so there is no row 7 to pay from.
    w.temp()["ID"] = 7;
    const double money = w.N()["Core"]["Currency"]["Money"].r();
    rw::melee_finish(g(), rng());
    EXPECT_DOUBLE_EQ(w.N()["Core"]["Currency"]["Money"].r(), money);
    EXPECT_FALSE(console().err_lines().empty());
}

}  // namespace
}  // namespace nubra::test::venture
