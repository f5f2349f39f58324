// The rules of the training minigames: what wins each game, the practice's demo
// creatures, the debug rule, and what a game pays or costs the creature.
#include <gtest/gtest.h>

#include "extras/extras_fixture.hpp"
#include "game/training.hpp"

using namespace nubra;
using namespace nubra::test;

namespace {

TEST(MinigameRules, TheBrickWinsInTheGaugesTwoWindowsOnly) {
    for (int f = 0; f < training::kGaugeFrames; ++f) {
        const bool wins = (f >= 9 && f <= 11) || (f >= 29 && f <= 31);
        EXPECT_EQ(training::brick_wins(f), wins) << "frame " << f;
    }
    for (int f : {8, 12, 28, 32}) EXPECT_FALSE(training::brick_wins(f)) << f;
    for (int f : {9, 11, 29, 31}) EXPECT_TRUE(training::brick_wins(f)) << f;
}

TEST(MinigameRules, TwentyPunchesWinAndTheShieldMustStandWhereTheShotIsNot) {
    EXPECT_FALSE(training::punch_wins(0));
    EXPECT_FALSE(training::punch_wins(19));
    EXPECT_TRUE(training::punch_wins(20));
    EXPECT_TRUE(training::punch_wins(45));
    EXPECT_TRUE(training::block_wins(0, 1));
    EXPECT_TRUE(training::block_wins(1, 0));
    EXPECT_FALSE(training::block_wins(0, 0));
    EXPECT_FALSE(training::block_wins(1, 1));
}

TEST(MinigameRules, PracticeShowsItsOwnDemoCreatures) {
    Random r(1);
    auto same = [](training::Demo d, int64_t s, int64_t g, int64_t f) {
        return d.species == s && d.gender == g && d.form == f;
    };
    EXPECT_TRUE(same(training::preview_creature(training::Minigame::Brick, r), 42, 1, 1));
    EXPECT_TRUE(same(training::preview_creature(training::Minigame::Block, r), 8, 0, 1));
    const int64_t species[] = {1, 2, 11, 12};
    for (int64_t draw = 0; draw < 4; ++draw) {
        r.push(draw);
        EXPECT_TRUE(same(training::preview_creature(training::Minigame::Punch, r), species[draw], 1, 1));
    }
}

class RewardTest : public ::testing::Test {
protected:
    ExtrasGame w;
};

TEST_F(RewardTest, AWinPaysExperienceAndMoodByActivity) {
    struct Case {
        int64_t personality;
        double mood;
    };
    for (const Case& c : {Case{kSteady, 100}, Case{kLively, 104}, Case{kCalm, 98}}) {
        SCOPED_TRACE(c.personality);
        Ref cr = w.put_creature(1, c.personality);
        const uint64_t draws = rng().draws();
        training::reward(w.global(), cr, true, rng());
        EXPECT_EQ(cr["Core"]["EXP"].i(), 25);
        EXPECT_DOUBLE_EQ(cr["Decay"]["Mood"].r(), c.mood);
        EXPECT_DOUBLE_EQ(cr["Decay"]["Energy"].r(), 90);
        EXPECT_EQ(cr["Records"]["Trained"].i(), 1);
        EXPECT_EQ(cr["Core"]["Status"].i(), 0);
        EXPECT_EQ(rng().draws(), draws) << "a win rolls no injury";
    }
}

TEST_F(RewardTest, ALossCostsMoodByAgitationAndMayInjure) {
    Ref cr = w.put_creature(1, kSteady);
    rng().push(20);  // no injury
    training::reward(w.global(), cr, false, rng());
    EXPECT_EQ(cr["Core"]["EXP"].i(), 5);
    EXPECT_DOUBLE_EQ(cr["Decay"]["Mood"].r(), 92);
    EXPECT_DOUBLE_EQ(cr["Decay"]["Energy"].r(), 90);
    EXPECT_EQ(cr["Records"]["Trained"].i(), 1);
    EXPECT_EQ(cr["Core"]["Status"].i(), 0);

    rng().push(19);
    training::reward(w.global(), cr, false, rng());
    EXPECT_EQ(cr["Core"]["Status"].i(), 3);
    EXPECT_EQ(cr["Core"]["StatusCounter"].i(), 2 + kCapacity);
    EXPECT_DOUBLE_EQ(cr["Decay"]["Mood"].r(), 84);
    EXPECT_DOUBLE_EQ(cr["Decay"]["Energy"].r(), 80);
    EXPECT_EQ(cr["Records"]["Trained"].i(), 2);
}

TEST_F(RewardTest, NoBoundIsAppliedToTheNeeds) {
    Ref cr = w.put_creature(1, kSteady);
    cr["Decay"]["Energy"].set(Value(4.0));
    cr["Decay"]["Mood"].set(Value(3.0));
    rng().push(99);
    training::reward(w.global(), cr, false, rng());
    EXPECT_DOUBLE_EQ(cr["Decay"]["Energy"].r(), -6);
    EXPECT_DOUBLE_EQ(cr["Decay"]["Mood"].r(), -5);
}

TEST_F(RewardTest, AnInjuryNeverTakesThePlaceOfAWorseCondition) {
    struct Case {
        int64_t status, after;
    };
    for (const Case& c :
         {Case{0, 3}, Case{1, 3}, Case{3, 3}, Case{5, 3}, Case{6, 3}, Case{2, 2}, Case{4, 4}, Case{8, 8}, Case{9, 9}}) {
        SCOPED_TRACE(c.status);
        Ref cr = w.put_creature(1, kSteady);
        cr["Core"]["Status"].set(Value(c.status));
        cr["Core"]["StatusCounter"].set(Value(1));
        rng().push(0);
        EXPECT_EQ(training::injury_roll(w.global(), cr, rng()), c.after == 3);
        EXPECT_EQ(cr["Core"]["Status"].i(), c.after);
        EXPECT_EQ(cr["Core"]["StatusCounter"].i(), c.after == 3 ? 2 + kCapacity : 1);
    }
}

TEST_F(RewardTest, TheDebugRuleMakesOnlyAFilledFirstSlotActive) {
    Global& g = w.global();
    g.Screen = "play_game";
    training::debug_preview(g);
    EXPECT_EQ(g.Screen, "play_game") << "off, it does nothing";

    g.isDebug = true;
    w.put_creature(3);
    training::debug_preview(g);
    EXPECT_EQ(g.Screen, "preview_game");
    EXPECT_EQ(g.N()["Core"]["Active"].i(), 3) << "slot 1 is empty and is not made active";

    w.put_creature(1);
    g.N()["Core"]["Active"].set(Value(3));
    training::debug_preview(g);
    EXPECT_EQ(g.N()["Core"]["Active"].i(), 1);
}

}  // namespace
