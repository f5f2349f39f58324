// The rules of home life on a creature record: decay, emotion, level-up, the
// status pick and the walk.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/random.hpp"
#include "core/serial.hpp"
#include "game/global.hpp"
#include "game/home_life.hpp"
#include "records/value_print.hpp"

namespace nubra {
namespace {

using home::ActiveView;

// The reference creature: awake, no listed ability, keeper away.
ActiveView reference_view() {
    // The expected losses in the DecayTick tests are worked out from these numbers, so changing
    // one shifts results across the group. Tests that need an ability write it into their own
    // copy.
    ActiveView v;
    v.Slot = 1;
    v.Species = 1;
    v.Compliance = 2;
    v.Pitch = 1;
    v.Moxie = 1;
    v.Lifespan = 100;
    v.FormDecay = 1;
    v.Affliction = 2;
    v.Adjustment = 1;
    v.Agitation = 1;
    v.Activity = 3;
    v.Family = "Primal";
    v.Race = "Animals";
    v.Class = "Chaser";
    return v;
}

struct Creature {
    Value rec = Global::blank_creature();
    Value blank = Global::blank_creature();
    Creature() {
        rec["Core"]["Species"] = 1;
        rec["Core"]["Status"] = 0;
        rec["Core"]["Age"] = 10;
        // These eight needs start at 100, halfway between the floor of 0 and the cap of 200, so an
        // ordinary tick shows its full amount with no clamping.
        for (const char* n : {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty"})
            rec["Decay"][n] = 100;
        rec["Decay"]["Hygiene"] = 7;
        rec["Decay"]["Social"] = 9;
    }
    // The Ref points into this object, so the Creature has to outlive it and stay where it is.
    Ref ref() { return Ref(&rec, &blank); }
    double need(const char* n) const { return rec["Decay"][n].r(); }
    int64_t status() const { return rec["Core"]["Status"].i(); }
};

// Takes all ten needs at once, so comparing two maps also catches a change in a need the test did
// not single out.
std::map<std::string, double> needs_of(const Creature& c) {
    std::map<std::string, double> m;
    for (const char* n : {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty", "Hygiene", "Social"})
        m[n] = c.need(n);
    return m;
}

const home::Keeper kAway{false, 20};

TEST(DecayTick, ReferenceCreatureLosesItsSpeciesAndPersonalityAmounts) {
    Creature c;
    home::DecayTick t = home::decay_event(c.ref(), reference_view(), kAway, false);
    EXPECT_FALSE(t.fell_asleep);
    std::map<std::string, double> want{{"Hunger", 90}, {"Energy", 80}, {"Mood", 98}, {"Bond", 100},  {"Stress", 98},
                                       {"Spirit", 98}, {"Fun", 97},    {"Duty", 97}, {"Hygiene", 7}, {"Social", 9}};
    EXPECT_EQ(needs_of(c), want);
    EXPECT_EQ(c.status(), home::kWell);
}

struct Variant {
    const char* name;
    int64_t ability = -1;
    double age = 10;
    int64_t status = 0;
    bool night = false;
    double spirit = 100;
    // hunger_loss is a positive amount taken away, while energy_change is signed and added, since
    // sleep turns the energy drain into a gain.
    double hunger_loss, energy_change;
};

// Past its lifespan a waking creature loses half the energy (10, not 20) but as much hunger. Sleep
// halves the hunger loss to 5 and gives 20 energy. Ability 58 scales both by 0.6: awake 10 and 20
// become 6 and 12, asleep 5 and 20 become 3 and 12.
TEST(DecayTick, FactorsOfAgeSleepAndAbilities) {
    // The edges for ability 48 sit where spirit / 400 rounds to a new whole number: 199 gives 0
    // and the full loss, 200 gives 1 and no loss, and 600 gives 2, which would turn the loss into
    // a gain if it were not held.
    const Variant cases[] = {
        {"past its lifespan", -1, 101, 0, false, 100, 10, -10},
        {"asleep", -1, 10, 8, false, 100, 5, 20},
        {"asleep past its lifespan", -1, 101, 8, false, 100, 5, 20},
        {"ability 58", 58, 10, 0, false, 100, 6, -12},
        {"ability 58 asleep", 58, 10, 8, false, 100, 3, 12},
        {"ability 46 by day", 46, 10, 0, false, 100, 0, -20},
        {"ability 46 by night", 46, 10, 0, true, 100, 10, -20},
        {"ability 48, spirit 199", 48, 10, 0, false, 199, 10, -20},
        {"ability 48, spirit 200", 48, 10, 0, false, 200, 0, 0},
        {"ability 48, spirit 599", 48, 10, 0, false, 599, 0, 0},
        // From 600 the rounded share would pass 1: the needs stay, they never grow.
        {"ability 48, spirit 600", 48, 10, 0, false, 600, 0, 0},
        {"ability 48, spirit 5000", 48, 10, 0, false, 5000, 0, 0},
        {"ability 48, spirit 600, asleep", 48, 10, 8, false, 600, 0, 0},
    };
    for (const Variant& v : cases) {
        SCOPED_TRACE(v.name);
        Creature c;
        c.rec["Core"]["Age"] = v.age;
        c.rec["Core"]["Status"] = v.status;
        c.rec["Decay"]["Spirit"] = v.spirit;
        ActiveView view = reference_view();
        view.Ability[1] = v.ability;
        home::decay_event(c.ref(), view, kAway, v.night);
        EXPECT_DOUBLE_EQ(c.need("Hunger"), 100 - v.hunger_loss);
        EXPECT_DOUBLE_EQ(c.need("Energy"), 100 + v.energy_change);
    }
}

// Ability 51 takes 6 mood on top of the usual 2, leaving 92. Ability 76 brings the loss of mood,
// spirit and stress from the usual 2 up to 4.
TEST(DecayTick, AbilitiesThatDrainMore) {
    Creature injured;
    injured.rec["Core"]["Status"] = home::kInjured;
    ActiveView v = reference_view();
    v.Ability[0] = 51;
    home::decay_event(injured.ref(), v, kAway, false);
    EXPECT_DOUBLE_EQ(injured.need("Mood"), 100 - 6 - 2);

    Creature well;
    home::decay_event(well.ref(), v, kAway, false);
    EXPECT_DOUBLE_EQ(well.need("Mood"), 98) << "ability 51 costs mood only while injured";

    Creature restless;
    v.Ability[0] = 76;
    home::decay_event(restless.ref(), v, kAway, false);
    EXPECT_DOUBLE_EQ(restless.need("Mood"), 96);
    EXPECT_DOUBLE_EQ(restless.need("Spirit"), 96);
    EXPECT_DOUBLE_EQ(restless.need("Stress"), 96);
}

// Energy 15 less 20 would be -5; it is stored as 0 and the creature falls asleep in the same tick.
// fell_asleep reports the change into sleep, not the state of being asleep.
TEST(DecayTick, RunningOutOfEnergyPutsItToSleep) {
    Creature c;
    c.rec["Decay"]["Energy"] = 15;
    home::DecayTick t = home::decay_event(c.ref(), reference_view(), kAway, false);
    EXPECT_TRUE(t.fell_asleep);
    EXPECT_EQ(c.status(), home::kAsleep);
    EXPECT_DOUBLE_EQ(c.need("Energy"), 0);

    // Already asleep at no energy (ability 48 stops the refill): no second fall.
    Creature sleeper;
    sleeper.rec["Core"]["Status"] = home::kAsleep;
    sleeper.rec["Decay"]["Energy"] = 0;
    // Spirit 300 gives ability 48 its full effect, so the sleeper's usual gain of 20 is cancelled
    // and its energy stays at 0, the value that sends a waking creature to sleep.
    sleeper.rec["Decay"]["Spirit"] = 300;
    ActiveView v = reference_view();
    v.Ability[0] = 48;
    EXPECT_FALSE(home::decay_event(sleeper.ref(), v, kAway, false).fell_asleep);
    EXPECT_EQ(sleeper.status(), home::kAsleep);
}

// Starving outranks sleep. From -195 the loss of 10 gives -205 and the status becomes dying;
// running out of energy in the same tick neither replaces that status nor sets fell_asleep.
TEST(DecayTick, StarvingCreatureIsDyingEvenWhenItsEnergyRunsOut) {
    Creature c;
    c.rec["Decay"]["Hunger"] = -195;
    home::decay_event(c.ref(), reference_view(), kAway, false);
    EXPECT_EQ(c.status(), home::kDying);

    Creature both;
    both.rec["Decay"]["Hunger"] = -195;
    both.rec["Decay"]["Energy"] = 15;
    home::DecayTick t = home::decay_event(both.ref(), reference_view(), kAway, false);
    EXPECT_EQ(both.status(), home::kDying);
    EXPECT_FALSE(t.fell_asleep);

    // Asleep when it starves: dying, and its energy drains instead of refilling.
    Creature sleeper;
    sleeper.rec["Core"]["Status"] = home::kAsleep;
    // Chosen for the sleeper's loss of 5: -196 becomes -201, which already means dying. Hunger
    // still falls at the sleeping rate, while energy follows the new status and goes from 50 to 30
    // instead of 70.
    sleeper.rec["Decay"]["Hunger"] = -196;
    sleeper.rec["Decay"]["Energy"] = 50;
    home::decay_event(sleeper.ref(), reference_view(), kAway, false);
    EXPECT_EQ(sleeper.status(), home::kDying);
    EXPECT_DOUBLE_EQ(sleeper.need("Hunger"), -201);
    EXPECT_DOUBLE_EQ(sleeper.need("Energy"), 30);
    // Energy runs out during these ticks, and that must not turn the dying creature back into a
    // sleeping one.
    for (int i = 0; i < 5; ++i) home::decay_event(sleeper.ref(), reference_view(), kAway, false);
    EXPECT_EQ(sleeper.status(), home::kDying);
}

// From 1, hunger loses 10 and mood 2, and both keep the negative result. Hunger needs this room,
// as starving only sets in far below 0.
TEST(DecayTick, NeedsEndAtZeroOrAboveButMoodAndHunger) {
    Creature c;
    for (const char* n : {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty"}) c.rec["Decay"][n] = 1;
    c.rec["Decay"]["Hygiene"] = -5;
    c.rec["Decay"]["Social"] = -5;
    // Overwrites the 1 from the loop. Bond loses nothing in a plain tick, so only a negative start
    // can show that the tick lifts it back to 0.
    c.rec["Decay"]["Bond"] = -3;
    home::decay_event(c.ref(), reference_view(), kAway, false);
    EXPECT_DOUBLE_EQ(c.need("Hunger"), -9);
    EXPECT_DOUBLE_EQ(c.need("Mood"), -1);
    for (const char* n : {"Energy", "Bond", "Stress", "Spirit", "Fun", "Duty"}) EXPECT_DOUBLE_EQ(c.need(n), 0) << n;
    EXPECT_DOUBLE_EQ(c.need("Hygiene"), -5);
    EXPECT_DOUBLE_EQ(c.need("Social"), -5);
}

// Three ticks on a counter of 2 give 1, 0 and 0. play_status treats a counter of 0 as run out.
TEST(DecayTick, StatusCounterCountsDownToZero) {
    Creature c;
    c.rec["Core"]["StatusCounter"] = 2;
    home::decay_event(c.ref(), reference_view(), kAway, false);
    EXPECT_EQ(c.rec["Core"]["StatusCounter"].i(), 1);
    home::decay_event(c.ref(), reference_view(), kAway, false);
    home::decay_event(c.ref(), reference_view(), kAway, false);
    EXPECT_EQ(c.rec["Core"]["StatusCounter"].i(), 0);
}

struct KeeperCase {
    const char* name;
    int64_t keeper_ability;
    std::map<std::string, double> change;  // beyond the reference tick
    const char* family = "Primal";
    const char* race = "Animals";
    const char* klass = "Chaser";
    int64_t creature_ability = -1;
};

// The amounts are shares of the keeper's level: at 20, 8 is 0.4 x level, 12 is 0.6 x level and 4
// is 0.2 x level. Abilities 87 to 91 depend on what the creature is, and 90 looks at both race and
// class. Ability 82 turns from -12 to +12 when the creature has it too.
TEST(DecayTick, KeeperAbilitiesAtLevelTwenty) {
    const KeeperCase cases[] = {
        {"92", 92, {{"Mood", 8}}},
        {"93", 93, {{"Mood", -8}, {"Bond", 8}}},
        {"94", 94, {{"Mood", -8}, {"Bond", 8}}},
        {"95", 95, {{"Spirit", 8}, {"Stress", 8}}},
        {"96", 96, {{"Fun", 8}, {"Stress", -8}}},
        {"97", 97, {{"Bond", -4}}},
        {"98", 98, {{"Mood", -8}, {"Bond", -4}}},
        {"99", 99, {{"Mood", -8}}},
        {"82 on a creature without it", 82, {{"Spirit", -12}}},
        {"82 on a creature with it", 82, {{"Spirit", 12}}, "Primal", "Animals", "Chaser", 82},
        {"87 fauna", 87, {{"Mood", 12}, {"Bond", 12}}, "Fauna"},
        {"87 other family", 87, {}},
        {"88 beastkin", 88, {{"Mood", 12}, {"Bond", 12}}, "Primal", "Beastkin"},
        {"89 loxaloid", 89, {{"Mood", 12}, {"Bond", 12}}, "Loxaloid"},
        {"90 wraith", 90, {{"Mood", 12}, {"Bond", 12}}, "Primal", "Wraiths"},
        {"90 mutant", 90, {{"Mood", 12}, {"Bond", 12}}, "Primal", "Mutants"},
        {"90 puppet", 90, {{"Mood", 12}, {"Bond", 12}}, "Primal", "Animals", "Puppet"},
        {"90 other", 90, {}},
        {"91 mythical", 91, {{"Mood", 12}, {"Bond", 12}}, "Primal", "Mythicals"},
    };
    for (const KeeperCase& k : cases) {
        SCOPED_TRACE(k.name);
        Creature base, c;
        ActiveView v = reference_view();
        v.Family = k.family;
        v.Race = k.race;
        v.Class = k.klass;
        v.Ability[0] = k.creature_ability;
        // base takes the tick without a keeper and c the same tick with one, so the difference
        // between them is the keeper's part alone.
        home::decay_event(base.ref(), v, kAway, false);
        v.KeeperAbility[1] = k.keeper_ability;
        home::decay_event(c.ref(), v, home::Keeper{true, 20}, false);
        for (const auto& [n, want] : needs_of(base)) {
            auto it = k.change.find(n);
            EXPECT_NEAR(c.need(n.c_str()), want + (it == k.change.end() ? 0 : it->second), 1e-9) << n;
        }
    }
}

// Keeper amounts are not rounded: at level 21 ability 93 gives bond 0.4 x 21 = 8.4 a tick, so two
// ticks leave 116.8. On mood, -8.4 and +8.4 cancel and only the usual 2 a tick is lost: 100, 98,
// 96.
TEST(DecayTick, KeeperModifiersNeedTheKeeperAtHomeAndKeepFractions) {
    ActiveView v = reference_view();
    v.KeeperAbility[0] = 93;
    v.KeeperAbility[1] = 92;  // both apply: mood -0.4 L + 0.4 L, bond +0.4 L
    Creature c;
    home::decay_event(c.ref(), v, home::Keeper{true, 21}, false);
    home::decay_event(c.ref(), v, home::Keeper{true, 21}, false);
    EXPECT_NEAR(c.need("Bond"), 100 + 2 * 8.4, 1e-9);
    EXPECT_NEAR(c.need("Mood"), 96, 1e-9);
    home::decay_event(c.ref(), v, home::Keeper{false, 21}, false);
    EXPECT_NEAR(c.need("Bond"), 116.8, 1e-9) << "an away keeper changes nothing";

    ActiveView cold = reference_view();
    cold.KeeperAbility[0] = 97;
    Creature d;
    // Ability 97 takes 4 bond at level 20: 6 becomes 2, and then -2 is raised to 0, so the floor
    // also covers the keeper's part.
    d.rec["Decay"]["Bond"] = 6;
    home::decay_event(d.ref(), cold, home::Keeper{true, 20}, false);
    EXPECT_DOUBLE_EQ(d.need("Bond"), 2);
    home::decay_event(d.ref(), cold, home::Keeper{true, 20}, false);
    EXPECT_DOUBLE_EQ(d.need("Bond"), 0);
}

TEST(DecayTick, HealingKeeperCuresIllnessAndInjuryAtHome) {
    for (int64_t s : {1, 2, 3, 4}) {
        SCOPED_TRACE(s);
        ActiveView v = reference_view();
        v.KeeperAbility[0] = 81;
        Creature c;
        c.rec["Core"]["Status"] = s;
        c.rec["Core"]["StatusCounter"] = 4;
        home::decay_event(c.ref(), v, home::Keeper{true, 20}, false);
        EXPECT_EQ(c.status(), home::kWell);
        EXPECT_EQ(c.rec["Core"]["StatusCounter"].i(), 3) << "the cure leaves the counter to its count-down";
        Creature away;
        away.rec["Core"]["Status"] = s;
        // v still carries ability 81, so it is the keeper's absence alone that leaves the status
        // as it was.
        home::decay_event(away.ref(), v, kAway, false);
        EXPECT_EQ(away.status(), s);
    }
    ActiveView v = reference_view();
    v.KeeperAbility[0] = 81;
    Creature sad;
    sad.rec["Core"]["Status"] = home::kSad;
    home::decay_event(sad.ref(), v, home::Keeper{true, 20}, false);
    EXPECT_EQ(sad.status(), home::kSad);
}

// Both steps tell this rule from rounding halves to even, which would take 12 and then 10 and
// leave 88 and 78 instead of 87 and 76.
TEST(DecayTick, RoundsHalvesAwayFromZero) {
    ActiveView v = reference_view();
    v.FormDecay = 1.25;  // 12.5 -> 13
    Creature c;
    home::decay_event(c.ref(), v, kAway, false);
    EXPECT_DOUBLE_EQ(c.need("Hunger"), 87);
    v.FormDecay = 1.05;  // 10.5 -> 11
    home::decay_event(c.ref(), v, kAway, false);
    EXPECT_DOUBLE_EQ(c.need("Hunger"), 76);
}

// The two functions have different exceptions. decay_equalizer caps nine needs at 200 and passes
// over Hygiene; normalise_status raises six needs to 0 and leaves Hunger, Mood, Hygiene and Social
// negative.
TEST(Needs, CapsAndFloors) {
    Creature c;
    for (const char* n : {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty", "Hygiene", "Social"})
        c.rec["Decay"][n] = 250;
    home::decay_equalizer(c.ref());
    for (const char* n : {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty", "Social"})
        EXPECT_DOUBLE_EQ(c.need(n), 200) << n;
    EXPECT_DOUBLE_EQ(c.need("Hygiene"), 250);

    for (const char* n : {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty", "Hygiene", "Social"})
        c.rec["Decay"][n] = -4;
    home::normalise_status(c.ref());
    for (const char* n : {"Energy", "Bond", "Stress", "Spirit", "Fun", "Duty"}) EXPECT_DOUBLE_EQ(c.need(n), 0) << n;
    for (const char* n : {"Hunger", "Mood", "Hygiene", "Social"}) EXPECT_DOUBLE_EQ(c.need(n), -4) << n;
}

// The next word depends on the last one as well as on mood. From a middle word, Exultant takes
// 200, so 199.5 is still Upbeat; from Inert, 176 is enough. Leaving Exultant, Upbeat reaches down
// to 150 instead of 175. Leaving Inert, 26 already gives Upset, where a middle word would give
// Downbeat up to 74.
TEST(Emotion, WordByMoodAndTheStickyEnds) {
    struct Case {
        const char* before;
        double mood;
        const char* after;
    };
    const Case cases[] = {
        // From any word but the two ends.
        {"Ok", 200, "Exultant"},
        {"Ok", 199.5, "Upbeat"},
        {"Ok", 175, "Upbeat"},
        {"Neutral", 174, "Content"},
        {"Upset", 125, "Content"},
        {"Content", 124, "Neutral"},
        {"Ok", 100, "Neutral"},
        {"Ok", 99, "Upset"},
        {"Ok", 75, "Upset"},
        {"Upbeat", 74, "Downbeat"},
        {"Ok", 25, "Downbeat"},
        {"Ok", 24, "Inert"},
        {"Downbeat", -30, "Inert"},
        // From the top: never straight back to the top.
        {"Exultant", 200, "Upbeat"},
        {"Exultant", 150, "Upbeat"},
        {"Exultant", 149, "Content"},
        {"Exultant", 140, "Content"},
        {"Exultant", 125, "Content"},
        {"Exultant", 100, "Neutral"},
        {"Exultant", 75, "Upset"},
        {"Exultant", 74, "Downbeat"},
        {"Exultant", 25, "Downbeat"},
        {"Exultant", 24, "Inert"},
        // From the bottom: never straight back to the bottom.
        {"Inert", 10, "Downbeat"},
        {"Inert", 25, "Downbeat"},
        {"Inert", 26, "Upset"},
        {"Inert", 75, "Upset"},
        {"Inert", 100, "Neutral"},
        {"Inert", 125, "Content"},
        {"Inert", 175, "Upbeat"},
        {"Inert", 176, "Exultant"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(home::mood_word(k.before, k.mood), k.after) << k.before << " at mood " << k.mood;

    // Mood stays at 200, yet the word goes back and forth, because set_mood reads the word it
    // stored last time and Exultant may not follow itself.
    Creature c;
    c.rec["Decay"]["Mood"] = 200;
    std::vector<std::string> visits;
    for (int i = 0; i < 3; ++i) {
        home::set_mood(c.ref());
        visits.push_back(c.rec["Core"]["Emotion"].s());
    }
    EXPECT_EQ(visits, (std::vector<std::string>{"Exultant", "Upbeat", "Exultant"}));
}

// A level costs 16 x the level being left. From 99 with 4800, the step to 100 costs 1584 and
// leaves 3216; the climb then stops, although 3216 would cover the 1600 for one more.
TEST(LevelUp, SpendsExperienceUpToLevelOneHundredAndKeepsTheRest) {
    Value blank = Global::blank_creature()["Core"];
    Value core = blank;
    core["Level"] = 99;
    core["EXP"] = 16 * (99 + 100 + 101);
    EXPECT_TRUE(home::level_up(Ref(&core, &blank)));
    EXPECT_EQ(core["Level"].i(), 100);
    EXPECT_EQ(core["EXP"].i(), 16 * (100 + 101)) << "only the level climbed is paid for";

    EXPECT_FALSE(home::level_up(Ref(&core, &blank))) << "level 100 gains nothing";
    EXPECT_EQ(core["EXP"].i(), 16 * (100 + 101));

    core["Level"] = 5;
    // One call can climb several levels: 80 for level 5, then 96 for level 6. The 7 left over fall
    // short of the 112 that level 7 costs.
    core["EXP"] = 16 * 5 + 16 * 6 + 7;
    EXPECT_TRUE(home::level_up(Ref(&core, &blank)));
    EXPECT_EQ(core["Level"].i(), 7);
    EXPECT_EQ(core["EXP"].i(), 7);

    core["EXP"] = 16 * 7 - 1;
    EXPECT_FALSE(home::level_up(Ref(&core, &blank)));
    EXPECT_EQ(core["Level"].i(), 7);
}

// A grown creature's level may carry a fraction: each level costs 16 x the level as
// it stands, fraction and all, and the level keeps its kind (so does the experience
// while it stays whole).
TEST(LevelUp, KeepsTheKindOfTheLevel) {
    struct Case {
        Value level, exp;
        bool gained;
        Value level_after, exp_after;
    };
    // 7.5 costs 120, so 200 leaves 80, short of the 136 for 8.5. From 99.5 the level ends at 100,
    // not 100.5. A level below zero would have a negative cost and earn experience by climbing, so
    // it gains nothing. At INT64_MAX, 16 x the level does not fit in 64 bits, and both values must
    // stay as they are.
    const Case cases[] = {
        {7.5, 200, true, 8.5, 80},
        {7.25, 120, true, 8.25, 4},
        {7.1, 200, true, 8.1, 200 - 16 * 7.1},
        {99.5, 16 * 99.5 + 16 * 100.5, true, 100.0, 16 * 100.5},
        {5, 100.5, true, 6, 20.5},
        {7.5, 119, false, 7.5, 119},
        {-2.5, 50, false, -2.5, 50},
        {-3, 50, false, -3, 50},
        {INT64_MAX, INT64_MAX, false, INT64_MAX, INT64_MAX},
        {98, INT64_MAX, true, 100, INT64_MAX - 16 * (98 + 99)},
    };
    Value blank = Global::blank_creature()["Core"];
    for (const Case& c : cases) {
        SCOPED_TRACE(serialize(c.level) + " with " + serialize(c.exp));
        Value core = blank;
        core["Level"] = c.level;
        core["EXP"] = c.exp;
        EXPECT_EQ(home::level_up(Ref(&core, &blank)), c.gained);
        EXPECT_EQ(core["Level"], c.level_after);
        // A real remainder such as 200 - 16 x 7.1 may carry rounding noise. A whole one has to
        // match exactly, which matters near INT64_MAX, where a double cannot tell neighbouring
        // numbers apart.
        if (c.exp_after.is_real())
            EXPECT_DOUBLE_EQ(core["EXP"].r(), c.exp_after.r());
        else
            EXPECT_EQ(core["EXP"], c.exp_after);
    }
}

struct PickCase {
    const char* name;
    int64_t status;
    double energy, mood, bond;
    int64_t counter;
    std::vector<int64_t> draws;
    int routine;
    const char* marker;
    int64_t status_after;
    bool actionable;
};

TEST(StatusPick, EveryPathAndTheRoutineItLeadsTo) {
    // The status is settled first, then the routine is drawn from the new status's list: happy at
    // mood 149 turns well, and draw 7 takes position 7 of the well list, routine 12. A counter of
    // 0 or -1 costs an ill or injured creature a draw before that, so "ill recovers" uses 2 for
    // the cure and 0 for routine 1. Sleeping, dying and both grave states have a fixed routine and
    // need no draw for it.
    const PickCase cases[] = {
        {"new", -1, 100, 100, 0, -1, {0}, 1, "", 0, true},
        {"well draws the first", 0, 100, 100, 0, -1, {0}, 1, "", 0, true},
        {"well draws the last", 0, 100, 100, 0, -1, {10}, 23, "", 0, true},
        {"well draws a face", 0, 100, 100, 0, -1, {2}, 4, "", 0, true},
        {"well, no energy", 0, 0, 100, 0, -1, {}, 17, "Asleep", 8, false},
        {"well, mood 150", 0, 100, 150, 0, -1, {0}, 4, "", 6, true},
        {"well, mood 150, bond 150", 0, 100, 150, 150, -1, {4}, 23, "Happy", 6, true},
        {"well, mood 50", 0, 100, 50, 0, -1, {0}, 4, "", 5, true},
        {"sad, bond 150", 5, 100, 50, 150, -1, {1}, 5, "Depressed", 5, true},
        {"sad, bond 149", 5, 100, 50, 149, -1, {5}, 23, "", 5, true},
        {"sad at mood 51", 5, 100, 51, 0, -1, {6}, 11, "", 0, true},
        {"sad at mood 150", 5, 100, 150, 0, -1, {2}, 11, "", 6, true},
        {"sad, no energy", 5, 0, 20, 0, -1, {}, 17, "Asleep", 8, false},
        {"happy at mood 149", 6, 100, 149, 0, -1, {7}, 12, "", 0, true},
        {"happy, no energy", 6, -5, 180, 0, -1, {}, 17, "Asleep", 8, false},
        {"happy draws", 6, 100, 180, 0, -1, {3}, 15, "", 6, true},
        {"ill", 1, 100, 100, 0, 3, {1}, 9, "Ill", 1, true},
        {"gravely ill", 2, 100, 100, 0, 3, {}, 19, "Ill", 2, true},
        {"injured", 3, 100, 100, 0, 3, {3}, 16, "Injured", 3, true},
        {"gravely injured", 4, 100, 100, 0, 3, {}, 18, "Injured", 4, false},
        {"asleep", 8, 50, 100, 0, -1, {}, 17, "Asleep", 8, false},
        {"dying", 9, 50, 100, 0, -1, {}, 22, "Dying", 9, false},
        // Progression when the counter has run out.
        {"ill recovers", 1, 100, 100, 0, 0, {2, 0}, 1, "", 0, true},
        {"ill worsens", 1, 100, 100, 0, 0, {1}, 19, "Ill", 2, true},
        {"gravely ill without a counter dies", 2, 100, 100, 0, 0, {0}, 22, "Dying", 9, false},
        {"injured recovers", 3, 100, 100, 0, -1, {9, 0}, 1, "", 0, true},
        {"injured worsens", 3, 100, 100, 0, 0, {0}, 18, "Injured", 4, false},
        {"gravely injured home without a counter dies", 4, 100, 100, 0, -1, {0}, 22, "Dying", 9, false},
        {"gravely injured home without a counter recovers", 4, 100, 100, 0, -1, {1, 0}, 1, "", 0, true},
        {"gravely ill recovers", 2, 100, 100, 0, 0, {1, 0}, 1, "", 0, true},
    };
    for (const PickCase& k : cases) {
        SCOPED_TRACE(k.name);
        Creature c;
        c.rec["Core"]["Status"] = k.status;
        c.rec["Core"]["StatusCounter"] = k.counter;
        // Starts as the opposite of what is wanted, so the check fails unless play_status writes
        // the flag itself.
        c.rec["Core"]["isActionable"] = !k.actionable;
        c.rec["Decay"]["Energy"] = k.energy;
        c.rec["Decay"]["Mood"] = k.mood;
        c.rec["Decay"]["Bond"] = k.bond;
        Random r;
        for (int64_t d : k.draws) r.push(d);
        home::Pick p = home::play_status(c.ref(), r);
        EXPECT_EQ(p.routine, k.routine);
        EXPECT_EQ(p.marker, k.marker);
        EXPECT_EQ(c.status(), k.status_after);
        EXPECT_EQ(c.rec["Core"]["isActionable"].b(), k.actionable);
        EXPECT_EQ(c.rec["Core"]["State"].i(), k.routine);
        EXPECT_EQ(r.scripted_left(), 0u) << "every scripted draw is used";
    }
}

TEST(StatusPick, AvailabilityAndTheDisciplineMarker) {
    Creature c;
    c.rec["Core"]["isAvailable"] = false;
    c.rec["Core"]["isDisciplinable"] = true;
    Random r;
    r.push(0);
    home::Pick p = home::play_status(c.ref(), r);
    EXPECT_TRUE(p.disciplinable);
    EXPECT_TRUE(c.rec["Core"]["isAvailable"].b());

    Creature hurt;
    hurt.rec["Core"]["Status"] = home::kGravelyInjured;
    hurt.rec["Core"]["StatusCounter"] = 2;
    hurt.rec["Core"]["isActionable"] = true;
    hurt.rec["Core"]["isAvailable"] = false;
    // Needs no scripted draw: with the counter at 2 nothing progresses, and a gravely injured
    // creature has a fixed routine.
    home::play_status(hurt.ref(), r);
    EXPECT_FALSE(hurt.rec["Core"]["isActionable"].b());
    EXPECT_FALSE(hurt.rec["Core"]["isAvailable"].b()) << "availability is left as it was";
}

TEST(StatusPick, WellCreatureDrawsFromItsList) {
    // Positions 0..10 of the well list; 4 and 23 stand twice.
    const int want[] = {1, 2, 4, 4, 7, 10, 11, 12, 16, 23, 23};
    for (int i = 0; i < 11; ++i) {
        Creature c;
        Random r;
        r.push(i);
        EXPECT_EQ(home::play_status(c.ref(), r).routine, want[i]) << i;
    }
}

// The face follows mood alone, with no memory of the last one, unlike mood_word. The pairs test
// both sides of the edges 175, 125, 100, 75, 50 and 25.
TEST(MoodFace, ByMood) {
    const std::pair<double, int> cases[] = {{200, 2}, {175, 2}, {174, 5}, {125, 5}, {124, 6}, {100, 6}, {99, 4},
                                            {75, 4},  {74, 9},  {50, 9},  {49, 7},  {25, 7},  {24, 14}, {-50, 14}};
    for (const auto& [mood, face] : cases) EXPECT_EQ(home::mood_face(mood), face) << mood;
}

TEST(Walk, StepsOnlyWhileClearOfTheEdges) {
    struct Case {
        double x;
        int64_t direction_draw, d;
        int direction;
        bool steps;
    };
    // The rows fit a reach of 3 x d. Going left, 45 - 6 and 66 - 27 give 39 and step, while 44 - 6
    // and 65 - 27 give 38 and do not. Going right, 129 + 6 and 108 + 27 give 135 and step, while
    // 136 is too far.
    const Case cases[] = {
        {45, 1, 2, -1, true}, {44, 1, 2, -1, false}, {66, 1, 9, -1, true}, {65, 1, 9, -1, false},
        {129, 0, 2, 1, true}, {130, 0, 2, 1, false}, {108, 0, 9, 1, true}, {109, 0, 9, 1, false},
        {87, 0, 9, 1, true},  {87, 1, 9, -1, true},
    };
    for (const Case& k : cases) {
        Random r;
        // The direction is drawn before d, 0 for right (+1) and 1 for left (-1). It is returned
        // even when there is no step.
        r.push(k.direction_draw);
        r.push(k.d);
        home::Walk w = home::plan_walk(k.x, r);
        EXPECT_EQ(w.direction, k.direction) << k.x;
        EXPECT_EQ(w.steps, k.steps) << k.x << " d " << k.d;
    }
}

TEST(Clock, TwoDigitFields) {
    EXPECT_EQ(home::two_digits(0), "00");
    EXPECT_EQ(home::two_digits(7), "07");
    EXPECT_EQ(home::two_digits(9), "09");
    EXPECT_EQ(home::two_digits(10), "10");
    EXPECT_EQ(home::two_digits(32), "32");
}

}  // namespace
}  // namespace nubra
