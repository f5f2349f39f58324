// The figures the information screens show and the two changes they make:
// putting the held item back into the pouch and releasing a creature.
#include "game/info.hpp"

#include <optional>

#include "game/global.hpp"
#include "game/items.hpp"
#include "info/info_fixture.hpp"

namespace nubra::test::info {
namespace {

using nubra::info::age_years;
using nubra::info::exp_to_go;

TEST(InfoFigures, AgeInWholeYearsDropsTheRemainder) {
    const struct {
        Value age;
        int64_t years;
    } cases[] = {{Value(0), 0},     {Value(300), 1},   {Value(511), 1}, {Value(512), 2},
                 {Value(511.9), 1}, {Value(767.5), 2}, {Value(768), 3}, {Value(255), 0}};
    for (const auto& c : cases) EXPECT_EQ(age_years(c.age), c.years) << c.age.r();
}

TEST(InfoFigures, ExperienceStillNeeded) {
    const struct {
        Value level, exp, to_go;
    } cases[] = {
        {Value(5), Value(70), Value(10)},
        {Value(1), Value(0), Value(16)},
        {Value(20), Value(320), Value(0)},
        // A recruit's real level counts whole: 16 x 8.5 - 80, not 16 x 8 - 80.
        {Value(8.5), Value(80), Value(56.0)},
        {Value(3), Value(10.25), Value(37.75)},
        // A damaged level stops at the end of the range instead of wrapping.
        {Value(INT64_MAX / 4), Value(0), Value(INT64_MAX)},
        {Value(0), Value(INT64_MIN), Value(INT64_MAX)},
    };
    for (const auto& c : cases) EXPECT_EQ(exp_to_go(c.level, c.exp), c.to_go) << c.level.r() << " " << c.exp.r();
}

TEST(InfoFigures, NumbersAsWritten) {
    EXPECT_EQ(nubra::info::number_text(Value(5000)), "5000");
    EXPECT_EQ(nubra::info::number_text(Value(12.5)), "12.5");
    EXPECT_EQ(nubra::info::number_text(Value(40.0)), "40");
    EXPECT_EQ(nubra::info::number_text(Value(-3)), "-3");
}

// The rank-up compares RankEXP with row Rank + 1; the profile shows that row.
TEST(InfoFigures, RankShowsTheThresholdTheRankUpTests) {
    InfoGame t;
    t.N()["Core"]["Rank"].set(Value(3));
    t.N()["Core"]["RankEXP"].set(Value(40));
    auto r = nubra::info::rank_shown(t.global());
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.rank, 3);
    EXPECT_EQ(r.rank_exp.i(), 40);
    ASSERT_TRUE(r.threshold);
    EXPECT_EQ(*r.threshold, 500);  // row 4, not row 3's 400

    for (int64_t rank : {10, 11}) {
        t.N()["Core"]["Rank"].set(Value(rank));
        r = nubra::info::rank_shown(t.global());
        EXPECT_TRUE(r.complete) << rank;
        EXPECT_FALSE(r.threshold) << rank;
    }
    t.N()["Core"]["Rank"].set(Value(-7));  // a damaged save: no such row
    r = nubra::info::rank_shown(t.global());
    EXPECT_FALSE(r.threshold);
    EXPECT_TRUE(InfoGame::err_has("no row -6"));
}

TEST(InfoFigures, KeeperRecordsHaveNoGames) {
    InfoGame t;
    t.put(2);
    Ref rec = t.creature(2)["Records"];
    rec["Quests"].set(Value(2));
    rec["Missions"].set(Value(3));
    rec["Games"].set(Value(4));
    rec["Trained"].set(Value(5));
    rec["Wins"]["Battles"].set(Value(6));
    console().clear();
    auto c = nubra::info::creature_records(t.global(), 2);
    EXPECT_EQ(c.tasks, 5);
    ASSERT_TRUE(c.games);
    EXPECT_EQ(*c.games, 9);
    EXPECT_EQ(c.wins, 6);
    auto k = nubra::info::keeper_records(t.global());
    EXPECT_FALSE(k.games);
    EXPECT_TRUE(console().err_lines().empty());  // no key read that the keeper lacks
}

// ---------------------------------------------------------------- held item

class InfoPutBack : public ::testing::Test {
protected:
    void SetUp() override {
        t.put(1, kPebble, true);
        hold(12, 1);
    }
    void hold(int64_t item, int64_t count, int64_t uses = 1, int64_t quality = 50) {
        t.core(1)["HeldItem"].set(Value(List{item, count, uses, quality, -1}));
    }
    void pouch(int64_t slot, int64_t item, int64_t count, int64_t uses = 3, int64_t quality = 80) {
        t.N()["Pouch"][Key(slot)].set(Value(List{item, count, uses, quality, -1}));
    }
    const Value& pouch_at(int64_t slot) { return t.N()["Pouch"][Key(slot)].get(); }
    bool put_back() { return nubra::info::put_back_held(t.global()); }
    InfoGame t;
};

TEST_F(InfoPutBack, JoinsTheStackOfTheSameItemKeepingItsQualityAndEveryUse) {
    pouch(3, 7, 2);
    pouch(10, 12, 4, 2, 60);  // the only stack of item 12
    t.global().Selected[0] = Value(5);
    ASSERT_TRUE(put_back());
    // Three whole units of three uses and 2 + 1 in hand: one more whole unit.
    EXPECT_EQ(pouch_at(10), Value(List{12, 4, 3, 60, -1}));
    EXPECT_EQ(pouch_at(1), Global::empty_stack());
    EXPECT_EQ(t.core(1)["HeldItem"].get(), Global::empty_stack());
    EXPECT_EQ(t.global().Selected[0].i(), 5);  // the roll-calls gave the cell back
}

TEST_F(InfoPutBack, TakesTheFirstEmptySlot) {
    for (int64_t s = 1; s <= 4; ++s) pouch(s, 20 + s, 1);
    hold(12, 2);
    ASSERT_TRUE(put_back());
    EXPECT_EQ(pouch_at(5), Value(List{12, 2, 1, 50, -1}));  // the stack as it was held, its uses left kept
    EXPECT_EQ(t.core(1)["HeldItem"].get(), Global::empty_stack());
}

// Holding a unit and taking it back makes no use, whether the unit comes back onto
// a stack or alone.
TEST_F(InfoPutBack, AUnitHeldAndTakenBackHasTheUsesItHadLeft) {
    struct Case {
        const char* what;
        int64_t count, uses;  // pouch slot 1 before the hold, and again once taken back
    } cases[] = {
        {"a lone unit with 1 use of 3 left", 1, 1},
        {"the partly used unit off a stack", 3, 2},
        {"a whole unit off a stack", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pouch(1, 12, c.count, c.uses);
        t.core(1)["HeldItem"].set(Global::empty_stack());
        const std::optional<Value> hand =
            nubra::items::give_one(t.global(), Global::empty_stack(), 1, nubra::items::kPouch);
        ASSERT_TRUE(hand);
        t.core(1)["HeldItem"].set(*hand);
        ASSERT_TRUE(put_back());
        EXPECT_EQ(pouch_at(1).at(0).i(), 12);
        EXPECT_EQ(pouch_at(1).at(1).i(), c.count);
        EXPECT_EQ(pouch_at(1).at(2).i(), c.uses);
        EXPECT_EQ(t.core(1)["HeldItem"].get(), Global::empty_stack());
    }
}

TEST_F(InfoPutBack, RefusalsChangeNothing) {
    for (int64_t s = 1; s <= 10; ++s) pouch(s, 20 + s, 1);  // full, no item 12
    const Value before = t.N()["Pouch"].get();
    EXPECT_FALSE(put_back());
    EXPECT_EQ(t.core(1)["HeldItem"].get(), Value(List{12, 1, 1, 50, -1}));
    EXPECT_EQ(t.N()["Pouch"].get(), before);

    t.N()["Pouch"].set(Value(Dict{}));
    for (const Value& hand : {Value(List{99, 1, 1, 100, -1}), Value(List{12, 0, 1, 100, -1}), Value(List{12, 1}),
                              Value("junk"), Global::empty_stack()}) {
        t.core(1)["HeldItem"].set(hand);
        EXPECT_FALSE(put_back()) << hand.s();
        EXPECT_EQ(t.core(1)["HeldItem"].get(), hand);
    }
    t.N()["Core"]["Active"].set(Value(-1));
    hold(12, 1);
    EXPECT_FALSE(put_back());
}

TEST_F(InfoPutBack, AStackThatWouldOverflowStaysAsItIs) {
    pouch(2, 12, INT64_MAX);
    EXPECT_FALSE(put_back());
    EXPECT_EQ(pouch_at(2).at(1).i(), INT64_MAX);
    EXPECT_EQ(t.core(1)["HeldItem"].get().at(0).i(), 12);
}

// ---------------------------------------------------------------- release

TEST(InfoRelease, TheActiveCreatureGivesWayToTheHighestLivingSlot) {
    InfoGame t;
    t.party({1, 3, 7}, 7);
    EXPECT_EQ(nubra::info::release(t.global(), 7), nubra::info::Release::Active);
    EXPECT_EQ(t.N()["Core"]["Active"].i(), 3);
    EXPECT_EQ(t.core(7)["Species"].i(), -1);
}

TEST(InfoRelease, AnotherCreatureBlanksItsSlotAndRelations) {
    InfoGame t;
    t.party({1, 3, 7}, 1);
    for (int64_t a : {1, 3, 7})
        for (int64_t b : {1, 3, 7}) t.N()["Relations"][Key(a)][Key(b)]["Bond"].set(Value(50));
    t.core(3)["HeldItem"].set(Value(List{12, 1, 1, 100, -1}));
    t.global().Selected[0] = Value(3);
    EXPECT_EQ(nubra::info::release(t.global(), 3), nubra::info::Release::Other);
    EXPECT_EQ(t.creature(3).get(), Global::blank_creature());  // what it held is gone with it
    EXPECT_EQ(t.N()["Core"]["Active"].i(), 1);
    EXPECT_EQ(t.N()["Relations"][1][3].get(), Global::blank_relation());
    EXPECT_EQ(t.N()["Relations"][7][3].get(), Global::blank_relation());
    EXPECT_EQ(t.N()["Relations"][3].get(), Global::blank_relation_row());
    EXPECT_EQ(t.N()["Relations"][1][7]["Bond"].i(), 50);  // the others' stay
    EXPECT_EQ(t.global().Selected[0].i(), 3);             // the role call gave the cell back
}

TEST(InfoRelease, TheLastCreatureAndEmptySlotsStay) {
    InfoGame t;
    t.put(4, kPebble, true);
    const Value before = t.N()["Party"].get();
    EXPECT_EQ(nubra::info::release(t.global(), 4), nubra::info::Release::Refused);
    EXPECT_EQ(t.N()["Party"].get(), before);
    EXPECT_EQ(t.N()["Core"]["Active"].i(), 4);
    for (int64_t slot : {0, 5, 21, -1})
        EXPECT_EQ(nubra::info::release(t.global(), slot), nubra::info::Release::Refused);
    EXPECT_EQ(t.N()["Party"].get(), before);
}

}  // namespace
}  // namespace nubra::test::info
