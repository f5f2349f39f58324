// The care rules on fixture tables: the duty rate and the obedience roll at their
// boundaries, the four outcomes of discipline, food scores, what a meal and its
// flags do, remedies, and the blanking of a dead creature's slot.
#include <gtest/gtest.h>

#include "care/care_fixture.hpp"
#include "game/care.hpp"
#include "game/party.hpp"

namespace nubra {
namespace {

using test::care::CareGame;
using namespace test::care;

// The rows fit duty / 4 times compliance / 2, with each quotient cut toward zero before the
// product is taken. So 200 and 7 give 50 * 3 = 150, while 3 and 4 give 0 * 2 = 0, where
// multiplying first would give 1. Compliance 0 or 1 halves to 0, and the rate is 0 even at duty
// 400. A negative duty keeps its sign: -8 and 5 give -2 * 2 = -4.
TEST(DutyRate, WholeNumberDivisionsTowardZero) {
    struct Case {
        int64_t duty, compliance, rate;
    };
    for (Case c : std::initializer_list<Case>{{120, 3, 30},
                                              {400, 1, 0},
                                              {400, 0, 0},
                                              {7, 2, 1},
                                              {200, 7, 150},
                                              {3, 4, 0},
                                              {-3, 4, 0},
                                              {-8, 4, -4},
                                              {-8, 5, -4}}) {
        EXPECT_EQ(care::duty_rate(c.duty, c.compliance), c.rate) << c.duty << " " << c.compliance;
    }
}

// The creature obeys when the draw is at most the rate, so 30 against 30 passes and 31 fails. Duty
// -8 gives kOmni a rate of -2 * 1 = -2, which even a draw of 0 exceeds.
TEST(ObedienceRoll, TheDrawAgainstTheRate) {
    struct Case {
        double duty;
        int64_t species;
        int64_t draw;
        bool obeys;
    };
    // Omni has compliance 3: Duty 120 gives 30; Wraith has 2: Duty 400 gives 100.
    for (Case c : std::initializer_list<Case>{{120, kOmni, 30, true},
                                              {120, kOmni, 31, false},
                                              {120, kOmni, 0, true},
                                              {120.9, kOmni, 30, true},
                                              {400, kWraith, 100, true},
                                              {-8, kOmni, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.duty) + " draw " + std::to_string(c.draw));
        CareGame g;
        Ref cr = g.put_creature(1, c.species);
        cr["Decay"]["Duty"].set(Value(c.duty));
        // The draw is scripted before the roll; finding the script used up afterwards shows that
        // the roll really drew.
        rng().push(c.draw);
        EXPECT_EQ(care::obedience_roll(g.global(), cr), c.obeys);
        // A refusal is recorded in isDisciplinable, where a later scolding finds it. Obeying by a
        // draw does not set isPraiseworthy; that takes a care that went ahead without one, as in
        // the next test.
        EXPECT_EQ(cr["Core"]["isDisciplinable"].b(), !c.obeys);
        EXPECT_FALSE(cr["Core"]["isPraiseworthy"].b());
        EXPECT_EQ(rng().scripted_left(), 0u);
        ASSERT_EQ(console().out_lines().size(), 2u);
        EXPECT_EQ(console().out_lines()[0], "Chance of complying:");
    }
    CareGame g;
    Ref cr = g.put_creature();
    // No draw is scripted here, since the printed rate, 120 / 4 * 1 = 30, does not depend on
    // whether the creature obeys.
    cr["Decay"]["Duty"].set(Value(120));
    care::obedience_roll(g.global(), cr);
    EXPECT_EQ(console().out_lines().back(), "30");
}

// Two ways past the draw, each tried alone: isObedient set, or the keeper's isAvailable false.
// Both count as obeying, end with isObedient clear and isPraiseworthy set, and print no chance.
TEST(ObedienceRoll, NoDrawWhenObedientOrTheKeeperIsAway) {
    for (bool keeper_away : {false, true}) {
        SCOPED_TRACE(keeper_away);
        CareGame g;
        Ref cr = g.put_creature();
        cr["Decay"]["Duty"].set(Value(-100));  // a draw would always refuse
        if (keeper_away)
            g.N()["Player"]["isAvailable"].set(Value(false));
        else
            cr["Core"]["isObedient"].set(Value(true));
        // Scripted draws count too, which the + 1 further down relies on, so an unchanged counter
        // proves that nothing was drawn.
        uint64_t draws = rng().draws();
        EXPECT_TRUE(care::obedience_roll(g.global(), cr));
        EXPECT_EQ(rng().draws(), draws);
        EXPECT_FALSE(cr["Core"]["isObedient"].b());
        EXPECT_TRUE(cr["Core"]["isPraiseworthy"].b());
        EXPECT_TRUE(console().out_lines().empty());
        // With the keeper still away the next roll would skip the draw again, so this half is for
        // the obedient creature. Duty -100 gives a rate of -25, and a draw of 0 refuses.
        if (!keeper_away) {
            // The obedience is spent: the next care draws.
            rng().push(0);
            EXPECT_FALSE(care::obedience_roll(g.global(), cr));
            EXPECT_EQ(rng().draws(), draws + 1);
        }
    }
    // A refusal not yet answered refuses every care, drawn or not.
    CareGame g;
    Ref cr = g.put_creature();
    // The open refusal outranks the keeper's absence and also a roll that would pass: Duty 1000
    // gives a rate of 250, far above the draw of 0, and the answer is still false.
    cr["Core"]["isDisciplinable"].set(Value(true));
    g.N()["Player"]["isAvailable"].set(Value(false));
    EXPECT_FALSE(care::obedience_roll(g.global(), cr));
    g.N()["Player"]["isAvailable"].set(Value(true));
    cr["Decay"]["Duty"].set(Value(1000));
    rng().push(0);
    EXPECT_FALSE(care::obedience_roll(g.global(), cr));
}

// Duty moves in multiples of S = 4 and mood in multiples of A = 1. An unwarranted answer costs 2S
// of duty, or 3S when the flags call for the opposite one: 100 - 8 = 92, 100 - 12 = 88. Warranted
// scolding adds 4S for 116; warranted praise adds 8S for 132, but only if isObedient is set.
// Praise gives A of mood, or 3A when warranted, and scolding takes 4A either way.
TEST(Discipline, FourOutcomesAndTheirFlags) {
    struct Flags {
        bool disciplinable, obedient, praiseworthy;
    };
    struct Case {
        const char* name;
        bool praise;
        Flags before;
        care::Discipline expect;
        double duty, mood;  // from 100 and 100, S = 3 + 1, A = 1
        Flags after;
    };
    using D = care::Discipline;
    // Where flags overlap, praise looks to isPraiseworthy and scolding to isDisciplinable, so
    // {true, true, true} warrants praise and {true, false, true} warrants scolding. The three
    // scoldings all end with isObedient alone set, which lets the next care go ahead undrawn.
    const Case cases[] = {
        {"praise after a refusal", true, {true, false, false}, D::PraiseUnwarranted, 88, 101, {false, false, false}},
        {"praise after nothing", true, {false, false, false}, D::PraiseUnwarranted, 92, 101, {false, false, false}},
        {"praise right after a scolding",
         true,
         {false, true, false},
         D::PraiseUnwarranted,
         92,
         101,
         {false, true, false}},
        {"praise of an obedient creature that complied",
         true,
         {true, true, true},
         D::PraiseWarranted,
         132,
         103,
         {false, false, true}},
        {"praise of a creature that complied unasked",
         true,
         {false, false, true},
         D::PraiseWarranted,
         100,
         103,
         {false, false, true}},
        {"scolding a praiseworthy creature",
         false,
         {false, false, true},
         D::ScoldUnwarranted,
         88,
         96,
         {false, true, false}},
        {"scolding for nothing", false, {false, false, false}, D::ScoldUnwarranted, 92, 96, {false, true, false}},
        {"scolding a refusal", false, {true, false, true}, D::ScoldWarranted, 116, 96, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareGame g;
        Ref cr = g.put_creature();
        Ref core = cr["Core"];
        core["isDisciplinable"].set(Value(c.before.disciplinable));
        core["isObedient"].set(Value(c.before.obedient));
        core["isPraiseworthy"].set(Value(c.before.praiseworthy));
        // The case must be settled before discipline() runs, because that call rewrites the flags
        // it is judged by: a warranted scolding clears the very isDisciplinable that made it
        // warranted.
        care::Discipline d = care::discipline_case(c.praise, cr);
        EXPECT_EQ(d, c.expect);
        care::discipline(d, cr, care::temper(g.global(), cr));
        EXPECT_DOUBLE_EQ(g.need(1, "Duty"), c.duty);
        EXPECT_DOUBLE_EQ(g.need(1, "Mood"), c.mood);
        EXPECT_EQ(core["isDisciplinable"].b(), c.after.disciplinable);
        EXPECT_EQ(core["isObedient"].b(), c.after.obedient);
        EXPECT_EQ(core["isPraiseworthy"].b(), c.after.praiseworthy);
        // Warranted scolding is the one outcome that prints the duty, before and after the change:
        // 100 + 4 * 4 = 116.
        if (d == D::ScoldWarranted) {
            EXPECT_EQ(console().out_lines(), (std::vector<std::string>{"Duty before: 100", "Duty after: 116"}));
        } else {
            EXPECT_TRUE(console().out_lines().empty());
        }
    }
}

// Selected decides which entry of Personality counts. Entry 2 holds the personality with
// adjustment -2, so A = -2 and S = 3 - 2 = 1.
TEST(Discipline, TemperComesFromThePersonalityInUse) {
    CareGame g;
    Ref cr = g.put_creature(1, kOmni, 1);
    cr["Personality"][2].set(Value(2));  // adjustment -2
    cr["Personality"]["Selected"].set(Value(2));
    care::Temper t = care::temper(g.global(), cr);
    EXPECT_DOUBLE_EQ(t.A, -2);
    EXPECT_DOUBLE_EQ(t.S, 1);
    // With a negative adjustment praise lowers mood and scolding raises it.
    care::discipline(care::Discipline::PraiseUnwarranted, cr, t);
    // The second answer builds on the first: 100 + A = 98, then 98 - 4 * -2 = 106.
    EXPECT_DOUBLE_EQ(g.need(1, "Mood"), 98);
    care::discipline(care::Discipline::ScoldUnwarranted, cr, t);
    EXPECT_DOUBLE_EQ(g.need(1, "Mood"), 106);
}

// The score adds up over the item's groups: -5 for one the feeding kind does not take, -10 for one
// the diet forbids, -99 for fuel given to another kind. kHerbiNoMeat with kMeatFish gets 2 * -5 -
// 10 = -20, and kGeoNoFuel with kFuel gets -99 - 10 = -109.
TEST(FoodScore, FeedingKindsAndDiets) {
    struct Case {
        int64_t species, item, score;
        care::FoodBand band;
    };
    using B = care::FoodBand;
    const Case cases[] = {
        {kHerbi, kMeatFish, -10, B::Mild},          // two groups a herbivore does not take
        {kHerbiNoMeat, kMeatFish, -20, B::Severe},  // and meat its diet forbids
        {kCarni, kMeat, 0, B::Fine},
        {kCarni, kVegGrain, -10, B::Mild},
        {kCarni, kFuel, -99, B::Severe},
        {kHerbi, kPastry, -5, B::Fine},
        {kHerbi, kFuel, -99, B::Severe},
        {kOmni, kMeatFish, 0, B::Fine},
        {kOmni, kFuelFuel, -198, B::Severe},
        {kOmniNothing, kMeatFish, -20, B::Severe},  // a diet that allows nothing
        {kOmniNothing, kRation, 0, B::Fine},        // no groups, nothing to forbid
        {kGeo, kFuel, -99, B::Severe},              // "-" is no fuel either
        {kGeo, kFuelFuel, 0, B::Fine},
        {kGeo, kMeat, -99, B::Severe},
        {kGeoNoFuel, kFuelFuel, -20, B::Severe},
        {kGeoNoFuel, kFuel, -109, B::Severe},
        {kLox, kFuel, -99, B::Severe},
    };
    // One game serves all rows, because food_score is given the species number and no creature has
    // to be put in a slot.
    CareGame g;
    for (const Case& c : cases) {
        SCOPED_TRACE("species " + std::to_string(c.species) + " item " + std::to_string(c.item));
        int64_t score = care::food_score(g.global(), c.item, c.species);
        EXPECT_EQ(score, c.score);
        EXPECT_EQ(care::food_band(score), c.band);
    }
    // These pin the edges of the bands: -9 is still Fine, -10 to -19 is Mild, and Severe starts at
    // -20.
    EXPECT_EQ(care::food_band(-9), care::FoodBand::Fine);
    EXPECT_EQ(care::food_band(-19), care::FoodBand::Mild);
    EXPECT_EQ(care::food_band(-20), care::FoodBand::Severe);
}

// Food adds 40 hunger and 5 bond, a drink 20 energy, and fuel for a geo creature 40 of both needs
// without bond. Mood rises by the race's bonus in each row, even for fuel given to kOmni, since
// the food score plays no part in this step. Hunger of -50 is lifted to 0 first and ends at 40,
// not -10.
TEST(Meal, ImmediateEffects) {
    struct Case {
        const char* name;
        int64_t species, item;
        double hunger_before;
        double hunger, energy, bond, mood;
    };
    const Case cases[] = {
        {"food", kOmni, kMeat, 100, 140, 100, 105, 110},
        {"a drink gives energy only", kOmni, kDrink, 100, 100, 120, 100, 110},
        {"fuel for a geo creature", kGeo, kFuelFuel, 100, 140, 140, 100, 110},
        {"fuel for another kind is food", kOmni, kFuel, 100, 140, 100, 105, 110},
        {"hunger below zero starts from zero", kOmni, kMeat, -50, 40, 100, 105, 110},
        {"the race's bonus", kLox, kMeat, 100, 140, 100, 105, 107},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareGame g;
        Ref cr = g.put_creature(1, c.species);
        cr["Decay"]["Hunger"].set(Value(c.hunger_before));
        care::feed_effects(g.global(), cr, c.item);
        EXPECT_DOUBLE_EQ(g.need(1, "Hunger"), c.hunger);
        EXPECT_DOUBLE_EQ(g.need(1, "Energy"), c.energy);
        EXPECT_DOUBLE_EQ(g.need(1, "Bond"), c.bond);
        EXPECT_DOUBLE_EQ(g.need(1, "Mood"), c.mood);
    }
}

// A Mild or Severe meal takes one draw, where 0 strikes and 1 spares. Mild sets Status 1 and costs
// 20 mood, Severe sets Status 2 and costs 30, and both start StatusCounter at 3. A spared creature
// keeps its status, counter and mood.
TEST(Meal, IllnessByTheBand) {
    struct Case {
        const char* name;
        // A draw of -1 marks a row where the meal must not draw at all: nothing is scripted and
        // the count has to stay the same.
        int64_t species, item, status_before, draw;
        int64_t status, counter;
        double mood;
    };
    const Case cases[] = {
        {"mild, struck", kHerbi, kMeatFish, 0, 0, 1, 3, 80},
        {"mild, spared", kHerbi, kMeatFish, 0, 1, 0, -1, 100},
        {"severe, struck", kHerbiNoMeat, kMeatFish, 0, 0, 2, 3, 70},
        {"severe, spared", kHerbiNoMeat, kMeatFish, 0, 1, 0, -1, 100},
        {"an injury becomes an illness", kHerbi, kMeatFish, 3, 0, 1, 3, 80},
        {"fine, no draw", kOmni, kMeat, 0, -1, 0, -1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareGame g;
        Ref cr = g.put_creature(1, c.species);
        cr["Core"]["Status"].set(Value(c.status_before));
        if (c.draw >= 0) rng().push(c.draw);
        uint64_t draws = rng().draws();
        // feed_effects is not called here, so mood starts from a plain 100 without the race's
        // bonus.
        care::feed_outcome(g.global(), cr, c.item, rng());
        EXPECT_EQ(rng().draws() - draws, c.draw >= 0 ? 1u : 0u);
        EXPECT_EQ(cr["Core"]["Status"].i(), c.status);
        EXPECT_EQ(cr["Core"]["StatusCounter"].i(), c.counter);
        EXPECT_DOUBLE_EQ(g.need(1, "Mood"), c.mood);
        EXPECT_EQ(console().out_lines().front(), "Food score:");
    }
}

// apply_flag returns the pose to show, or -1 when the flag does nothing, and flag_acts agrees with
// that in each row. A fitting treat adds 20 or 10 to both bond and duty; an unsuited one costs 60
// bond and 40 or 30 duty.
TEST(Meal, FlagsAtTheEnd) {
    struct Case {
        const char* name;
        int64_t species, item;
        bool acts;
        int64_t pose;
        double bond, duty;
    };
    const Case cases[] = {
        {"a treat for its own class", kOmni, kChaserTreat, true, 2, 120, 120},
        {"a treat that suits its Lox line", kLox, kHawkerTreat, true, 5, 110, 110},
        {"another class's treat", kLox, kChaserTreat, true, 9, 40, 60},
        {"the hawker treat costs duty by compliance", kWraith, kHawkerTreat, true, 9, 40, 70},
        {"a flag meals ignore", kOmni, kFeast, false, -1, 100, 100},
        {"no flag", kOmni, kMeat, false, -1, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareGame g;
        Ref cr = g.put_creature(1, c.species);
        EXPECT_EQ(care::flag_acts(g.global(), c.item), c.acts);
        EXPECT_EQ(care::apply_flag(g.global(), cr, c.item), c.pose);
        EXPECT_DOUBLE_EQ(g.need(1, "Bond"), c.bond);
        EXPECT_DOUBLE_EQ(g.need(1, "Duty"), c.duty);
    }
    CareGame g;
    Ref cr = g.put_creature();
    cr["Core"]["Age"].set(Value(10));
    EXPECT_EQ(care::apply_flag(g.global(), cr, kCake), 8);
    // The cake adds 256 to the age. A whole age stays whole, and a fraction survives: 35.5 + 256 =
    // 291.5.
    EXPECT_EQ(cr["Core"]["Age"].get(), Value(266));
    cr["Core"]["Age"].set(Value(35.5));
    care::apply_flag(g.global(), cr, kCake);
    EXPECT_DOUBLE_EQ(cr["Core"]["Age"].r(), 291.5);
    // Poison replaces even an injury, Status 3, with the grave illness 2 and starts the counter at
    // 3, as a Severe meal does.
    cr["Core"]["Status"].set(Value(3));
    EXPECT_EQ(care::apply_flag(g.global(), cr, kPoison), 13);
    EXPECT_EQ(cr["Core"]["Status"].i(), 2);
    EXPECT_EQ(cr["Core"]["StatusCounter"].i(), 3);
}

// The cap of 200 works from above only, so a Bond of -30 is not raised to 0. Energy and Duty stay
// at 230, because cap_meal does not touch them.
TEST(Meal, CapsHungerMoodAndBondOnly) {
    CareGame g;
    Ref cr = g.put_creature();
    for (const char* n : {"Hunger", "Mood", "Bond", "Energy", "Duty"}) cr["Decay"][n].set(Value(230.0));
    cr["Decay"]["Bond"].set(Value(-30.0));
    care::cap_meal(cr);
    EXPECT_DOUBLE_EQ(g.need(1, "Hunger"), 200);
    EXPECT_DOUBLE_EQ(g.need(1, "Mood"), 200);
    EXPECT_DOUBLE_EQ(g.need(1, "Bond"), -30);
    EXPECT_DOUBLE_EQ(g.need(1, "Energy"), 230);
    EXPECT_DOUBLE_EQ(g.need(1, "Duty"), 230);
}

// A larger size is harder to cure. Size 30 fails on 29 and heals on 30, size 0 heals even on a
// draw of 0, and from size 100 a draw of 99 is not enough.
TEST(Remedy, HealsWhenTheDrawReachesTheSize) {
    struct Case {
        int64_t size, draw;
        bool heals;
    };
    for (Case c : std::initializer_list<Case>{
             {30, 29, false}, {30, 30, true}, {30, 99, true}, {0, 0, true}, {100, 99, false}, {150, 99, false}}) {
        rng().push(c.draw);
        EXPECT_EQ(care::cure_succeeds(c.size, rng()), c.heals) << c.size << " " << c.draw;
    }
    // No CareGame is built in this test, so it empties the script of the shared rng itself rather
    // than leave draws to a later test.
    rng().clear_script();
}

// Slots run from 1 to 20. free_slot gives the lowest empty one, so the gap at 3 comes before 4;
// last_living_slot gives the highest one in use. Each returns -1 when there is none.
TEST(Party, FreeSlotAndSuccessor) {
    CareGame g;
    EXPECT_EQ(free_slot(g.global()), 1);
    EXPECT_EQ(last_living_slot(g.global()), -1);
    for (int64_t s : {1, 2, 5, 12}) g.put_creature(s, kOmni, 1, false);
    EXPECT_EQ(free_slot(g.global()), 3);
    EXPECT_EQ(last_living_slot(g.global()), 12);
    g.fill_party();
    EXPECT_EQ(free_slot(g.global()), -1);
    EXPECT_EQ(last_living_slot(g.global()), 20);
}

TEST(Party, DeathBlanksTheSlotAndRelationsTowardIt) {
    CareGame g;
    for (int64_t s : {1, 3, 5}) g.put_creature(s, kOmni, 1, s == 3);
    // The slot that dies gets a held item, so that finding an empty stack afterwards means
    // something.
    g.core(3)["HeldItem"].set(List{12, 1, 1, 100, -1});
    Ref rel = g.N()["Relations"];
    for (int64_t i : {1, 3, 5})
        for (int64_t j : {1, 3, 5}) {
            // The bond encodes its own position, 15 for row 1, column 5, so a relation that was
            // moved or wrongly cleared shows at once.
            rel[Key(i)][Key(j)]["Bond"].set(Value(10 * i + j));
            rel[Key(i)][Key(j)]["Tenure"].set(Value(7));
        }
    death_active(g.global(), 3);
    EXPECT_EQ(g.creature(3).get(), Global::blank_creature());
    EXPECT_EQ(g.core(3)["HeldItem"].get(), Global::empty_stack());
    // Both directions must be blank, what others feel toward slot 3 and what it felt toward them,
    // for all 20 slots and not just the filled ones.
    for (int64_t i = 1; i <= 20; ++i) {
        EXPECT_EQ(rel[Key(i)][Key(3)].get(), Global::blank_relation()) << i;
        EXPECT_EQ(rel[3][Key(i)].get(), Global::blank_relation()) << i;
    }
    // Among the survivors nothing changes.
    EXPECT_EQ(rel[1][5]["Bond"].i(), 15);
    EXPECT_EQ(rel[5][1]["Bond"].i(), 51);
    EXPECT_EQ(rel[5][5]["Tenure"].i(), 7);
    // Each blank is a value of its own: changing one leaves the others blank.
    rel[1][3]["Bond"].set(Value(99));
    EXPECT_EQ(rel[5][3]["Bond"].i(), 0);
}

}  // namespace
}  // namespace nubra
