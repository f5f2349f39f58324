// The venture's rules without a screen: the lists drawn at the start, the steps and
// zones of the walk, what a zone meets, the boss, the egg and pouch rules, the end
// with its shares and pay, and giving up.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/outing.hpp"
#include "game/venture.hpp"
#include "venture/venture_fixture.hpp"

namespace nubra::test::venture {
namespace {

namespace v = nubra::venture;
using Ids = std::vector<int64_t>;

// Checks the venture's rules by calling them directly on a game whose tables are known. A test
// starts a venture, which fills TempData, calls one or more rules and reads the results back;
// location, lists, zone, encounter and quest pass from rule to rule the same way. Where a result
// hangs on chance, the draws are scripted in the order the rule takes them, and draws beyond the
// script come from the seeded generator. TearDown wants the script used up, so the number of draws
// is tested too. VentureEnd adds a walk that already stands in its last zone.
class VentureRules : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(rng().scripted_left(), 0u) << "scripted draws were not all used"; }
    Global& g() { return w.global(); }
    // generate, then the lists, as the walk's entry runs them.
    void build() {
        v::generate(g());
        v::initialise_lists(g(), rng());
    }
    static bool contains(const Ids& l, int64_t x) { return std::find(l.begin(), l.end(), x) != l.end(); }
    static int64_t count(const Ids& l, int64_t x) { return std::count(l.begin(), l.end(), x); }
    static void script(std::initializer_list<int64_t> draws) { VentureGame::script(draws); }
    VentureGame w;
};

// ---------------------------------------------------------------- generation

TEST_F(VentureRules, GenerateCopiesTheAreasFlagsAndBiome) {
    w.start(kRift);
    v::generate(g());
    // The flags keep the text of the area table, so they are compared as "TRUE" and "FALSE", while
    // the biome arrives as a number.
    EXPECT_EQ(w.temp()["isDark"], Value("TRUE"));
    EXPECT_EQ(w.temp()["isBoss"], Value("TRUE"));
    EXPECT_EQ(w.temp()["isUnavoidable"], Value("TRUE"));
    EXPECT_EQ(w.temp()["isPopulated"], Value("FALSE"));
    EXPECT_EQ(w.temp()["hasRecruits"], Value("TRUE"));
    EXPECT_EQ(w.temp()["Biome"], Value(8));
}

TEST_F(VentureRules, AMaxOfOneDrawsExactlyOneEncounterZone) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        rng().seed(seed);
        w.start(kMeadow);
        build();
        EXPECT_EQ(w.temp()["EncounterZones"].size(), 1u) << "seed " << seed;
        const int64_t z = w.temp()["EncounterZones"].at(0).i();
        // The walk begins in zone 1 and zone 20 is its ending, which leaves 2 to 19 for
        // encounters.
        EXPECT_TRUE(z >= 2 && z <= 19) << z;
        EXPECT_TRUE(w.temp()["isSet"].b());
    }
}

TEST_F(VentureRules, TheEncounterLoopGoesOnWhileFreshBoundsExceedTheLength) {
    w.start(kLair);  // MaxDay 2
    // invader draw; bound 2 -> zone 5; bound 2 -> zone 9; bound 2 ends at length 2; 17 item draws.
    script({50, 2, 5, 2, 9, 2});
    // Each zone from 3 to 19 takes one item draw, 17 in all. A draw of 100 is above the lair's
    // item chance of 20, so nothing is found.
    for (int i = 0; i < 17; ++i) script({100});
    build();
    EXPECT_EQ(ids(w.temp()["EncounterZones"]), (Ids{5, 9}));
    EXPECT_TRUE(console().saw("Encounter Zones: [5, 9]"));
    EXPECT_TRUE(console().saw("[2, 3]"));  // the day's species
    EXPECT_TRUE(console().saw("Item Zones: []"));
}

TEST_F(VentureRules, NoRecruitsMeansNoEncountersUnlessTheLeaderSlipsInAnyway) {
    w.start(kTown);
    build();
    EXPECT_TRUE(w.temp()["Species"].list().empty());
    EXPECT_TRUE(w.temp()["EncounterZones"].list().empty());
    EXPECT_TRUE(console().saw("Encounter Zones: []"));

    w.start(kTown);
    // Stealth gets round the missing recruits: the species list is filled from the town's day
    // column and its MaxDay of 1 gives one zone.
    w.leader()["Ability2"] = v::kAbilityStealth;
    build();
    EXPECT_EQ(ids(w.temp()["Species"]), (Ids{1}));
    EXPECT_EQ(w.temp()["EncounterZones"].size(), 1u);
}

TEST_F(VentureRules, KeenEyeAndForagerMakeEveryZoneAnItemZone) {
    w.start(kMeadow);  // ItemChance 30: 60, then 120, capped at 100
    w.leader()["Ability1"] = v::kAbilityKeenEye;
    w.add_partner();
    w.partner()["Ability2"] = v::kAbilityForager;
    build();
    Ids all;
    // Even at a chance of 100 zone 2 holds no item, so the full list starts at 3.
    for (int64_t z = 3; z <= 19; ++z) all.push_back(z);
    EXPECT_EQ(ids(w.temp()["ItemZones"]), all);
    EXPECT_EQ(ids(w.temp()["Items"]), (Ids{kBerry, kStone}));
    EXPECT_EQ(ids(w.temp()["RareItems"]), (Ids{kGem}));
}

TEST_F(VentureRules, APartnersForagerDoublesTheItemChanceButNotTheEncounters) {
    w.start(kMeadow);  // MaxDay 1, ItemChance 30
    w.add_partner();
    w.partner()["Ability1"] = v::kAbilityForager;
    // invader; bounds of 4 clamp to the Max of 1: one zone; then 60 finds (chance 60), 61 does not.
    script({50, 4, 7, 4, 60, 61});
    // The draws 60 and 61 served zones 3 and 4; these fifteen serve zones 5 to 19.
    for (int i = 0; i < 15; ++i) script({100});
    build();
    EXPECT_EQ(ids(w.temp()["EncounterZones"]), (Ids{7}));
    EXPECT_EQ(ids(w.temp()["ItemZones"]), (Ids{3}));
}

TEST_F(VentureRules, ALeadersForagerMeetsThreeMoreAtMost) {
    w.start(kMeadow);  // MaxDay 1 + 3
    w.leader()["Ability1"] = v::kAbilityForager;
    // After the invader draw come pairs of a bound and a zone. A bound of 4 exceeds the lengths 0
    // to 3, so zones 3, 4, 5 and 6 go in, and the last bound ends the loop at length 4.
    script({50, 4, 3, 4, 4, 4, 5, 4, 6, 4});
    for (int i = 0; i < 17; ++i) script({100});
    build();
    EXPECT_EQ(ids(w.temp()["EncounterZones"]), (Ids{3, 4, 5, 6}));
}

struct InvaderCase {
    const char* version;
    const char* region;
    int64_t draw;
    Ids list;
};

TEST_F(VentureRules, OneInFiveWalksDrawTheEditionsInvadersTheRestTheRegions) {
    const InvaderCase cases[] = {
        {"Red", "NTSC", 19, {40, 41}}, {"Red", "NTSC", 20, {50}},    {"Blue", "NTSC", 0, {42}},
        {"Blue", "PAL", 99, {51, 52}}, {"Red", "PAL", 19, {40, 41}},
    };
    for (const auto& c : cases) {
        w.start(kGrove);  // biome 2: no regional extra for a solo walk in either region
        w.N()["Core"]["Version"].set(Value(c.version));
        w.set_region(c.region);
        // Only the invader draw matters here. Below 20 it picks the edition's list, from 20 on the
        // region's; the zone and item draws that follow are left to the generator.
        script({c.draw});
        build();
        // Keeps a case that did not take its draw from handing it on to the next one.
        rng().clear_script();
        EXPECT_EQ(ids(w.temp()["Invaders"]), c.list) << c.version << " " << c.region << " " << c.draw;
    }
}

TEST_F(VentureRules, NtscDunesAtNightWithATiredLeaderAddTwoInvadersOnce) {
    w.start(kDunes);  // biome 5
    w.set_night(true);
    w.leader()["Energy"] = 50;
    script({50});
    build();
    // The extras are already in the list after build, so this second look must leave it alone: 59
    // and 60 may appear once only.
    v::recheck_invaders(g());
    EXPECT_EQ(ids(w.temp()["Invaders"]), (Ids{50, 59, 60}));
}

TEST_F(VentureRules, PalHeightsAddTheLonerSoloAndTheFeastOnlyWhenBothHoldFood) {
    w.set_region("PAL");
    w.start(kHeights);  // biome 4
    script({50});
    build();
    EXPECT_EQ(ids(w.temp()["Invaders"]), (Ids{51, 52, 33}));

    // A partner ends the solo condition that brought 33, and food in one pair of hands is not
    // enough for 34, so only the region's own list remains.
    w.start(kHeights);
    w.add_partner();
    w.leader()["HeldItem"] = List{kBerry, 1, 1, 50, -1};
    script({50});
    build();
    EXPECT_EQ(ids(w.temp()["Invaders"]), (Ids{51, 52})) << "only the leader holds food";

    w.start(kHeights);
    w.add_partner();
    w.leader()["HeldItem"] = List{kBerry, 1, 1, 50, -1};
    w.partner()["HeldItem"] = List{kApple, 2, 2, 70, -1};
    script({50});
    build();
    EXPECT_EQ(ids(w.temp()["Invaders"]), (Ids{51, 52, 34}));
}

TEST_F(VentureRules, NtscPairsAndPicnicsAndPalDaylight) {
    w.start(kHeights);  // NTSC, biome 4: a pair with energy left
    w.add_partner();
    script({50});
    build();
    // Membership is enough here, because each walk is after one particular extra and not the whole
    // list.
    EXPECT_TRUE(contains(ids(w.temp()["Invaders"]), 82));

    w.start(kMarsh);  // NTSC, biome 3: the partner holds food
    w.add_partner();
    w.partner()["HeldItem"] = List{kBerry, 1, 1, 50, -1};
    script({50});
    build();
    EXPECT_TRUE(contains(ids(w.temp()["Invaders"]), 83));

    // The region lies outside TempData and start does not touch it, so the meadow walk at the end
    // is a PAL walk as well.
    w.set_region("PAL");
    w.start(kMarsh);  // PAL, biome 3, by day
    script({50});
    build();
    EXPECT_TRUE(contains(ids(w.temp()["Invaders"]), 18));
    w.start(kMeadow);  // PAL, biome 1, a fresh leader
    script({50});
    build();
    EXPECT_TRUE(contains(ids(w.temp()["Invaders"]), 17));
}

TEST_F(VentureRules, ALeaderTiringOnTheWayBringsTheTiredInvaderAtTheNextEntry) {
    w.start(kMeadow);  // NTSC, biome 1
    script({50});
    build();
    EXPECT_FALSE(contains(ids(w.temp()["Invaders"]), 59));
    v::recheck_invaders(g());
    EXPECT_FALSE(contains(ids(w.temp()["Invaders"]), 59));
    // The leader was fresh when the lists were drawn, so only a recheck can notice this. It runs
    // twice to show that 59 is not added a second time.
    w.leader()["Energy"] = 59.5;
    v::recheck_invaders(g());
    v::recheck_invaders(g());
    EXPECT_EQ(count(ids(w.temp()["Invaders"]), 59), 1);
}

TEST_F(VentureRules, ANewLeaderGetsNewListsButTheZonesOnlyGrow) {
    w.start(kLair);
    // Invader draw, then a bound of 1 that lets in zone 6, then a bound of 1 that ends the loop.
    // The first item draw of 1 makes zone 3 an item zone.
    script({50, 1, 6, 1});
    for (int i = 0; i < 17; ++i) script({i == 0 ? 1 : 100});
    build();
    EXPECT_EQ(ids(w.temp()["EncounterZones"]), (Ids{6}));
    EXPECT_EQ(ids(w.temp()["ItemZones"]), (Ids{3}));
    w.temp()["isSet"] = false;
    // 99 is planted so that a list which was merely added to would show it. The night likewise
    // makes the new species list differ from the old one.
    w.temp()["Invaders"] = List{99};
    w.set_night(true);
    script({50, 1});  // a bound of 1 that the one zone already reaches
    // All 17 zones are drawn for again. Zone 3 misses this time but stays from the first round,
    // and the hit on the second draw adds zone 4.
    for (int i = 0; i < 17; ++i) script({i == 1 ? 1 : 100});
    v::initialise_lists(g(), rng());
    EXPECT_EQ(ids(w.temp()["Invaders"]), (Ids{50}));
    EXPECT_EQ(ids(w.temp()["Species"]), (Ids{kHawk}));
    EXPECT_EQ(ids(w.temp()["EncounterZones"]), (Ids{6}));
    EXPECT_EQ(ids(w.temp()["ItemZones"]), (Ids{3, 4}));
}

TEST_F(VentureRules, AnAreaThatAllowsNoEncountersDrawsNoZonesAndSaysSo) {
    w.start(kBroken);  // MaxDay 0
    // With a maximum of 0 no bound could ever exceed the length, so the area is reported on the
    // console and gets no zones.
    build();
    EXPECT_TRUE(w.temp()["EncounterZones"].list().empty());
    EXPECT_FALSE(console().err_lines().empty());
}

// ---------------------------------------------------------------- the walk

TEST_F(VentureRules, EachZoneIsAnEncounterAnItemOrTheEnding) {
    w.start(kMeadow);
    w.temp()["EncounterZones"] = List{2, 5};
    w.temp()["ItemZones"] = List{3, 5};
    // Indexed by zone number. Entries 0 and 1 stay null, because the first call of progress
    // already leads into zone 2.
    const char* kinds[21] = {};
    for (int64_t z = 2; z <= 20; ++z) {
        v::ZoneKind k = v::progress(g());
        EXPECT_EQ(w.temp()["CurrentZone"], Value(z));
        EXPECT_EQ(w.temp()["Steps"], Value(10));
        kinds[z] = k == v::ZoneKind::Encounter ? "Encounter"
                   : k == v::ZoneKind::Item    ? "Item"
                   : k == v::ZoneKind::Ending  ? "Ending"
                                               : "Empty";
        EXPECT_EQ(w.temp()["ZoneType"], Value(kinds[z]));
        // After a meeting draw_encounter sets the type back to Empty; here no event is played, so
        // the loop does it by hand. The ending is left standing.
        if (k != v::ZoneKind::Ending) w.temp()["ZoneType"] = "Empty";
    }
    EXPECT_STREQ(kinds[2], "Encounter");
    EXPECT_STREQ(kinds[3], "Item");
    EXPECT_STREQ(kinds[4], "Empty");
    EXPECT_STREQ(kinds[5], "Encounter") << "an encounter zone that is also an item zone is an encounter";
    EXPECT_STREQ(kinds[19], "Empty");
    EXPECT_STREQ(kinds[20], "Ending");
}

TEST_F(VentureRules, FleetFootHalvesAZoneByDayOnly) {
    for (bool at_night : {false, true}) {
        w.start(kMeadow);
        w.leader()["Ability2"] = v::kAbilityFleet;
        w.set_night(at_night);
        // Counts the calls that return false. The call that finishes the zone returns true and is
        // not counted, hence the 1 added below. By day the ten steps go two at a time, which makes
        // five calls.
        int ticks = 0;
        while (!v::step(g())) ++ticks;
        EXPECT_EQ(ticks + 1, at_night ? 10 : 5);
    }
}

TEST_F(VentureRules, AQuestsFirstZoneLastsEightTimesTheSizeThenTen) {
    // The caller passes in the long first zone, 8 x 3 = 24 steps. progress sets every later zone
    // to 10, whatever the size of the area.
    w.start(kLair, kSprout, 8 * 3);
    int first = 1;
    while (!v::step(g())) ++first;
    EXPECT_EQ(first, 24);
    v::progress(g());
    w.temp()["ZoneType"] = "Empty";
    int second = 1;
    while (!v::step(g())) ++second;
    EXPECT_EQ(second, 10);
    EXPECT_TRUE(console().saw("9"));
}

TEST_F(VentureRules, StepsCountOnlyWhileWalking) {
    w.start(kMeadow);
    w.temp()["ZoneType"] = "Ending";
    // In the ending zone step neither reports the zone as finished nor takes a step off, so the
    // walk cannot run on past it.
    EXPECT_FALSE(v::step(g()));
    EXPECT_EQ(w.temp()["Steps"], Value(10));
}

TEST_F(VentureRules, TheRiftWearsDownWhoeverIsNotRiftBorn) {
    w.start(kRift, kSprout);
    v::generate(g());
    // Nineteen calls lead from zone 1 to zone 20 and cost 2 energy each, 38 in all. The species
    // decides who is spared: the Rifter below keeps its 100.
    for (int i = 0; i < 19; ++i) v::progress(g());
    EXPECT_EQ(w.leader()["Energy"], Value(100 - 38));

    w.start(kRift, kRifter);
    v::generate(g());
    for (int i = 0; i < 19; ++i) v::progress(g());
    EXPECT_EQ(w.leader()["Energy"], Value(100));
}

TEST_F(VentureRules, TheRiftsDrainStopsAtZeroAndSparesAnAbsentPartner) {
    w.start(kRift, kSprout);
    v::generate(g());
    // An odd amount shows the floor: 3 goes to 1, and the next 2 would make -1 but stop at 0.
    w.leader()["Energy"] = 3.0;
    w.partner()["Species"] = kPebble;  // left over, but nobody walks beside the leader
    v::progress(g());
    v::progress(g());
    EXPECT_EQ(w.leader()["Energy"], Value(0.0));
    EXPECT_EQ(w.partner()["Energy"], Value(100));

    w.start(kRift, kRifter);
    v::generate(g());
    // Each walker is judged by its own species, so the Rifter in the lead does not protect the
    // Pebble beside it. Its 1 energy also stops at 0.
    w.add_partner(kPebble, 1);
    v::progress(g());
    EXPECT_EQ(w.partner()["Energy"], Value(0.0));
}

TEST_F(VentureRules, AnEncounterIsDrawnFromTheSpeciesOrNowAndThenTheInvaders) {
    w.start(kLair);  // rank 2: levels 11 to 20
    w.temp()["Species"] = List{kPebble, kHawk};
    w.temp()["Invaders"] = List{kGuest, kSprout};
    w.temp()["ZoneType"] = "Encounter";
    // The order is invader check, index into the list, gender, alt, recruit. An invader comes on a
    // draw below 5, so 5 is the first that stays with the area's species, and index 1 of those is
    // the Hawk.
    script({5, 1, 1, 0, 99});  // no invader; Hawk; gender 1; alt 0; not recruitable
    EXPECT_EQ(v::draw_encounter(g(), rng()), v::Meeting::Met);
    EXPECT_EQ(w.encounter()["Species"], Value(kHawk));
    EXPECT_EQ(w.encounter()["Type"], Value("Wild"));
    EXPECT_EQ(w.encounter()["Gender"], Value(1));
    EXPECT_EQ(w.encounter()["Alt"], Value(0));
    EXPECT_EQ(w.encounter()["Form"], Value(1));
    EXPECT_EQ(w.temp()["ZoneType"], Value("Empty"));
    // The level is not one of the scripted draws, so only its range can be checked.
    const double level = w.encounter()["Level"].r();
    EXPECT_TRUE(level >= 11 && level < 20) << level;

    script({4, 0, 0, 0, 99});  // an invader: the sapient guest
    v::draw_encounter(g(), rng());
    EXPECT_EQ(w.encounter()["Species"], Value(kGuest));
    EXPECT_EQ(w.encounter()["Type"], Value("Invader"));
    script({4, 1, 0, 0, 99});  // an invader whose species is not sapient is wild
    v::draw_encounter(g(), rng());
    EXPECT_EQ(w.encounter()["Species"], Value(kSprout));
    EXPECT_EQ(w.encounter()["Type"], Value("Wild"));
}

TEST_F(VentureRules, ADauntingLeaderOfRankThreeMeetsOnlyItsEquals) {
    w.start(kMeadow, kHawk);  // the leader's rank is 3
    w.leader()["Ability1"] = v::kAbilityDaunting;
    for (int64_t sp : {kSprout, kPebble}) {
        w.temp()["Species"] = List{sp};
        // Four draws and no fifth: the leader's effect is settled after gender and alt but before
        // the recruit draw. The species of rank 3 and above need the fifth, as the next loop
        // scripts it.
        script({50, 0, 0, 0});
        EXPECT_EQ(v::draw_encounter(g(), rng()), v::Meeting::Avoided) << sp;
    }
    for (int64_t sp : {kHawk, kWarden}) {
        w.temp()["Species"] = List{sp};
        script({50, 0, 0, 0, 99});
        EXPECT_EQ(v::draw_encounter(g(), rng()), v::Meeting::Met) << sp;
    }
}

TEST_F(VentureRules, StealthSlipsPastFourInFive) {
    w.start(kMeadow);
    w.leader()["Ability2"] = v::kAbilityStealth;
    w.temp()["Species"] = List{kSprout};
    // Stealth takes a fifth draw of its own and avoids the meeting from 20 upwards. At 19 the
    // meeting takes place, and the recruit draw follows as a sixth.
    script({50, 0, 0, 0, 20});
    EXPECT_EQ(v::draw_encounter(g(), rng()), v::Meeting::Avoided);
    script({50, 0, 0, 0, 19, 99});
    EXPECT_EQ(v::draw_encounter(g(), rng()), v::Meeting::Met);
}

// The creature is recruitable when the draw lies below the chance. The ranks tested fit 42 - 2 x
// rank: 40 at rank 1, 36 at rank 3 and 0 at rank 21.
struct RecruitCase {
    int64_t area, species, draw;
    bool recruitable;
};

TEST_F(VentureRules, TheRecruitableRollFallsWithTheSpeciesRank) {
    const RecruitCase cases[] = {
        {kMeadow, kSprout, 39, true},  {kMeadow, kSprout, 40, false},  // rank 1: 40 in 100
        {kMeadow, kHawk, 35, true},    {kMeadow, kHawk, 36, false},    // rank 3: 36 in 100
        {kMeadow, kAncient, 0, false},                                 // rank 21: never
        {kMeadow, kLoner, 0, false},                                   // not obtainable
        {kTown, kSprout, 0, false},                                    // nobody recruits in town
    };
    for (const auto& c : cases) {
        w.start(c.area);
        // Brings the area's hasRecruits into TempData, on which the town case depends.
        v::generate(g());
        w.temp()["Species"] = List{c.species};
        // The fifth draw is taken even where nobody can be recruited, or TearDown would find some
        // left.
        script({50, 0, 0, 0, c.draw});
        EXPECT_EQ(v::draw_encounter(g(), rng()), v::Meeting::Met);
        EXPECT_EQ(w.encounter()["isRecruitable"].b(), c.recruitable)
            << "area " << c.area << " species " << c.species << " draw " << c.draw;
    }
}

TEST_F(VentureRules, NothingToMeetOrFindPassesTheZoneWithAnErrorLine) {
    w.start(kBroken);
    w.temp()["ZoneType"] = "Encounter";
    // One draw is enough: the list is empty, so no index, gender or alt is drawn. The zone still
    // becomes Empty, which lets the walk go on.
    script({50});
    EXPECT_EQ(v::draw_encounter(g(), rng()), v::Meeting::Skipped);
    EXPECT_EQ(w.temp()["ZoneType"], Value("Empty"));
    script({3});  // an invader, but the list is empty
    EXPECT_EQ(v::draw_encounter(g(), rng()), v::Meeting::Skipped);
    w.temp()["ZoneType"] = "Item";
    // 100 is above the area's rare chance of 50, so the common list is asked, and that is empty
    // too.
    script({100});
    EXPECT_FALSE(v::draw_item(g(), rng()));
    EXPECT_EQ(w.temp()["ZoneType"], Value("Empty"));
    EXPECT_EQ(console().err_lines().size(), 3u);
}

TEST_F(VentureRules, AnItemZoneFindsWhateverTheStockHolds) {
    w.start(kMeadow);  // rare chance 10
    v::generate(g());
    w.temp()["Items"] = List{kBerry, kStone};
    w.temp()["RareItems"] = List{kGem};
    // The stock is empty to begin with, and the finds below must come all the same.
    for (int64_t s = 1; s <= 50; ++s) ASSERT_EQ(w.N()["Inventory"][Key(s)].get().at(0), Value(-1));
    // The first draw is held against the rare chance of 10: 11 misses and takes index 1 of the
    // common items, the stone. Below, 10 still counts as rare and takes the gem.
    script({11, 1});
    EXPECT_TRUE(v::draw_item(g(), rng()));
    EXPECT_EQ(w.encounter()["Item"], Value(kStone));
    script({10, 0});
    EXPECT_TRUE(v::draw_item(g(), rng()));
    EXPECT_EQ(w.encounter()["Item"], Value(kGem));
}

TEST_F(VentureRules, TheEndingGivesItsKindAndKeepsIt) {
    w.start(kMeadow);
    EXPECT_EQ(v::finish_kind(g()), "venture_finish");
    EXPECT_EQ(w.temp()["FinishKind"], Value("venture_finish"));

    w.start(kMeadow);
    // The quests table gives kind 3 a zone as its target, so reaching the ending in the right area
    // is itself the success, and finish_kind sets the status. In any other area the same quest
    // fails.
    w.run_quest(3, -1, kMeadow);
    EXPECT_EQ(v::finish_kind(g()), "venture_quest_ok");
    EXPECT_EQ(w.temp()["Quest"]["Status"], Value(1));

    w.start(kMeadow);
    w.run_quest(3, -1, kLair);
    EXPECT_EQ(v::finish_kind(g()), "venture_quest_ng");

    w.start(kMeadow);
    w.run_quest(2, kHawk);
    // Comes after run_quest, which resets the status to 0. For kind 2 the success must have been
    // noted on the way, and finish_kind only reads it.
    w.temp()["Quest"]["Status"] = 1;
    EXPECT_EQ(v::finish_kind(g()), "venture_quest_ok");
}

TEST_F(VentureRules, TheBossOfTheHour) {
    w.start(kLair);  // Warden by day at level 15, gender drawn; nobody at night
    v::generate(g());
    // The table gives the day boss no gender, so that is the one thing drawn.
    script({1});
    ASSERT_TRUE(v::generate_boss(g(), rng()));
    EXPECT_EQ(w.encounter()["Species"], Value(kWarden));
    EXPECT_EQ(w.encounter()["Gender"], Value(1));
    EXPECT_EQ(w.encounter()["Form"], Value(1));
    EXPECT_EQ(w.encounter()["Level"], Value(15));
    EXPECT_EQ(w.encounter()["Type"], Value("Wild"));
    EXPECT_FALSE(w.encounter()["isRecruitable"].b());

    w.set_night(true);
    // The night is settled before any draw, so none is scripted for this call.
    EXPECT_FALSE(v::generate_boss(g(), rng())) << "no boss at night, even with one by day";

    // The night set above still holds, since start leaves the clock alone. This boss has its
    // gender in the table and needs no draw.
    w.start(kRift);  // at night: Warden, gender 1, form 3, level 30
    v::generate(g());
    ASSERT_TRUE(v::generate_boss(g(), rng()));
    EXPECT_EQ(w.encounter()["Gender"], Value(1));
    EXPECT_EQ(w.encounter()["Form"], Value(3));
    EXPECT_EQ(w.encounter()["Level"], Value(30));

    w.start(kMeadow);
    v::generate(g());
    EXPECT_FALSE(v::generate_boss(g(), rng())) << "no boss area";
}

// ---------------------------------------------------------------- recruits, eggs and finds

TEST_F(VentureRules, TheRecruitRoadIsOpenWithoutAQuestAndDuringAnEggQuest) {
    w.start(kMeadow);
    EXPECT_TRUE(v::recruit_road_open(g()));
    w.run_quest(5, kSprout);
    EXPECT_TRUE(v::recruit_road_open(g()));
    EXPECT_TRUE(v::egg_quest_for(g(), kSprout));
    EXPECT_FALSE(v::egg_quest_for(g(), kPebble));
    // The target is the same as before, so it is the kind that closes the road and makes this no
    // egg quest.
    w.run_quest(1, kSprout);
    EXPECT_FALSE(v::recruit_road_open(g()));
    EXPECT_FALSE(v::egg_quest_for(g(), kSprout));
}

TEST_F(VentureRules, AnInactiveQuestIsNeverRead) {
    w.start(kMeadow);
    w.run_quest(5, kSprout);
    // The quest slot itself still holds a valid egg quest; only the venture's own flag says that
    // it is not being run.
    w.temp()["Quest"]["isActive"] = false;
    EXPECT_FALSE(v::egg_quest_for(g(), kSprout));
    EXPECT_EQ(v::running_quest_kind(g()), -1);
}

TEST_F(VentureRules, EggsGoIntoTheFirstEmptyCartonSlot) {
    // Leaves slots 4 and 10 open: the first egg must take the lower one without touching the
    // other, the second takes the last, and the third finds no room.
    for (int64_t s = 1; s <= 10; ++s)
        if (s != 4 && s != 10) w.N()["Carton"][Key(s)]["ID"].set(Value(kPebble));
    ASSERT_TRUE(v::keep_egg(g(), kSprout));
    EXPECT_EQ(w.N()["Carton"][4]["ID"].i(), kSprout);
    EXPECT_EQ(w.N()["Carton"][4]["EggType"].i(), 2);
    EXPECT_EQ(w.N()["Carton"][10]["ID"].i(), -1);
    ASSERT_TRUE(v::keep_egg(g(), kHawk));
    EXPECT_FALSE(v::keep_egg(g(), kHawk)) << "a full carton loses the egg";
    EXPECT_EQ(v::free_carton_slot(g()), -1);
}

TEST_F(VentureRules, AnEggOfNoKnownSpeciesIsNeverKept) {
    // The whole carton is compared afterwards, so an egg written into any slot, even in part,
    // would be noticed.
    const Value carton = w.N()["Carton"].get();
    for (int64_t species : {int64_t(4000), int64_t(-5)}) {
        EXPECT_FALSE(v::keep_egg(g(), species)) << species;
        EXPECT_TRUE(console().saw("venture: the egg's species " + std::to_string(species) +
                                  " is not in the species table; no egg is kept"));
    }
    EXPECT_EQ(w.N()["Carton"].get(), carton);
}

TEST_F(VentureRules, AFindGoesOntoItsOwnStackElseTheFirstEmptySlot) {
    EXPECT_EQ(v::pouch_slot_for(g(), kGem), 1);
    // Slot 1 is still empty, yet the gem's own stack in slot 7 goes first. pouch_slot_for only
    // looks and puts nothing down, which is why the berry is offered slot 1 as well.
    w.N()["Pouch"][7].set(List{kGem, 2, 1, 100, -1});
    EXPECT_EQ(v::pouch_slot_for(g(), kGem), 7);
    EXPECT_EQ(v::pouch_slot_for(g(), kBerry), 1);
    // Fills the ten slots with items 1 to 10. The gem is 12, so it finds neither a stack of its
    // own nor an empty slot.
    for (int64_t s = 1; s <= 10; ++s) w.N()["Pouch"][Key(s)].set(List{s, 1, 1, 10, -1});
    EXPECT_EQ(v::pouch_slot_for(g(), kGem), -1);
}

// ---------------------------------------------------------------- the end

TEST_F(VentureRules, TheOutcomeComesFromTheNameOrAfterABossFromTheRecord) {
    w.start(kMeadow);
    w.run_quest(2, kHawk);
    EXPECT_EQ(v::outcome_of(g(), "venture_finish"), v::Outcome::Finish);
    EXPECT_EQ(v::outcome_of(g(), "venture_quest_ok"), v::Outcome::QuestOk);
    EXPECT_EQ(v::outcome_of(g(), "venture_quest_ng"), v::Outcome::QuestNg);
    EXPECT_EQ(v::outcome_of(g(), "venture"), v::Outcome::Common);
    EXPECT_EQ(v::outcome_of(g(), "venture_boss"), v::Outcome::Common);
    // A boss fight hides which ending led to it, so for that name alone the outcome is taken from
    // the kind finish_kind recorded. Without a record it was Common just above.
    w.temp()["FinishKind"] = "venture_quest_ok";
    EXPECT_EQ(v::outcome_of(g(), "venture_boss"), v::Outcome::QuestOk);
    // The quest lapsed on the way: its emptied slot is a failed quest.
    w.N()["Quests"][1].set(Global::empty_quest());
    EXPECT_EQ(v::outcome_of(g(), "venture_quest_ok"), v::Outcome::QuestNg);
    EXPECT_EQ(v::outcome_of(g(), "venture_boss"), v::Outcome::QuestNg);
}

// Starts every test at the end of a walk led by party slot 1, with 10 steps standing in TempData
// and the three decay values of each creature at 50. The biome is written by hand because generate
// is not run. Slot 3 belongs to nobody on the walk and shows that bystanders get nothing.
class VentureEnd : public VentureRules {
protected:
    void SetUp() override {
        w.start(kMeadow, kSprout);  // biome 1: Sprout's own
        w.temp()["CurrentZone"] = 20;
        w.temp()["Biome"] = 1;
        w.put_creature(3, kKeeper);  // the party around them
    }
    Ref rec(int64_t slot) { return w.N()["Party"][Key(slot)]["Records"]; }
    Ref decay(int64_t slot) { return w.N()["Party"][Key(slot)]["Decay"]; }
};

TEST_F(VentureEnd, TheMembersShares) {
    w.add_partner(kPebble);  // not at home in biome 1
    w.N()["Core"]["Active"].set(Value(1));
    // finish has to count the tour from nothing when the record lacks the entry.
    w.global().Tavik["Records"].dict_mut().erase("Tours");  // an older device file
    const auto rep = v::finish(g(), rng(), v::Outcome::Finish);
    EXPECT_EQ(rep.frame, 0);
    EXPECT_TRUE(rep.partner);
    EXPECT_EQ(rep.rank_ups, 0);
    EXPECT_EQ(w.N()["Records"]["Tours"].i(), 1);
    EXPECT_EQ(w.global().T()["Records"]["Tours"].i(), 1);
    EXPECT_EQ(rec(1)["Tours"].i(), 1);
    EXPECT_EQ(rec(2)["Tours"].i(), 1);
    EXPECT_EQ(rec(3)["Tours"].i(), 0);
    EXPECT_DOUBLE_EQ(decay(1)["Energy"].r(), 40) << "the active leader walks off the ten steps of its last zone";
    // Sprout is at home in biome 1 and gains 40 spirit and 20 mood; Pebble, away from home, gains
    // half of each.
    EXPECT_DOUBLE_EQ(decay(1)["Spirit"].r(), 90);
    EXPECT_DOUBLE_EQ(decay(1)["Mood"].r(), 70);
    EXPECT_DOUBLE_EQ(decay(2)["Energy"].r(), 50) << "not the active one";
    EXPECT_DOUBLE_EQ(decay(2)["Spirit"].r(), 70);
    EXPECT_DOUBLE_EQ(decay(2)["Mood"].r(), 60);
    EXPECT_EQ(rec(1)["Quests"].i(), 0);
}

TEST_F(VentureEnd, AFallenPartnerGetsNothingAndTheEnergyStopsAtZero) {
    // A partner that is set but has no energy left counts as fallen: it is missing from the report
    // and gets no tour and no spirit.
    w.add_partner(kPebble, 0);
    w.N()["Core"]["Active"].set(Value(1));
    // The last zone's 10 steps would take this to -6.
    decay(1)["Energy"].set(Value(4.0));
    const auto rep = v::finish(g(), rng(), v::Outcome::Finish);
    EXPECT_FALSE(rep.partner);
    EXPECT_DOUBLE_EQ(decay(1)["Energy"].r(), 0);
    EXPECT_EQ(rec(2)["Tours"].i(), 0);
    EXPECT_DOUBLE_EQ(decay(2)["Spirit"].r(), 50);
}

TEST_F(VentureEnd, ASucceededQuestCountsPaysRanksUpAndIsEmptied) {
    w.leader()["Type"] = "Player";
    w.run_quest(2, kHawk, -1, 3, 4);  // rank 3: row 2 pays 300 and 30
    w.N()["Core"]["Rank"].set(Value(1));
    // The quest's 30 must be added before the rank-up: 190 + 30 = 220 gives two ranks and leaves
    // 20. Ranking up first would give only one, with 120 left over.
    w.N()["Core"]["RankEXP"].set(Value(190));
    const double money = w.N()["Core"]["Currency"]["Money"].r();
    const auto rep = v::finish(g(), rng(), v::Outcome::QuestOk);
    EXPECT_EQ(rep.frame, 1);
    EXPECT_EQ(rep.rank_ups, 2);
    EXPECT_DOUBLE_EQ(w.N()["Core"]["Currency"]["Money"].r(), money + 300);
    EXPECT_EQ(w.N()["Core"]["Rank"].i(), 3);
    EXPECT_EQ(w.N()["Core"]["RankEXP"].i(), 20);
    EXPECT_EQ(w.N()["Quests"][4]["ID"].i(), -1);
    EXPECT_EQ(w.N()["Records"]["Quests"].i(), 1);
    EXPECT_EQ(w.global().T()["Records"]["Quests"].i(), 1);
    // With the keeper in the lead, the personal counts go to the Player's records and not to a
    // party slot's.
    EXPECT_EQ(w.N()["Player"]["Records"]["Quests"].i(), 1);
    EXPECT_EQ(w.N()["Player"]["Records"]["Tours"].i(), 1);
}

TEST_F(VentureEnd, AFailedQuestKeepsItsSlotAndPaysNothing) {
    w.run_quest(3, -1, kLair, 1, 2);
    const double money = w.N()["Core"]["Currency"]["Money"].r();
    const auto rep = v::finish(g(), rng(), v::Outcome::QuestNg);
    EXPECT_EQ(rep.frame, 2);
    // The slot is kept, in contrast to a success, which empties it.
    EXPECT_EQ(w.N()["Quests"][2]["ID"].i(), 3);
    EXPECT_DOUBLE_EQ(w.N()["Core"]["Currency"]["Money"].r(), money);
    EXPECT_EQ(w.N()["Records"]["Quests"].i(), 0);
}

TEST_F(VentureEnd, AQuestRankPastTheTablePaysNothingWithAnErrorLine) {
    // The ranks table has 12 rows, so there is nothing to read for rank 40. The quest still counts
    // as done, and its slot is emptied without pay.
    w.run_quest(2, kHawk, -1, 40, 1);
    const double money = w.N()["Core"]["Currency"]["Money"].r();
    v::finish(g(), rng(), v::Outcome::QuestOk);
    EXPECT_DOUBLE_EQ(w.N()["Core"]["Currency"]["Money"].r(), money);
    EXPECT_FALSE(console().err_lines().empty());
    EXPECT_EQ(w.N()["Quests"][1]["ID"].i(), -1);
}

TEST_F(VentureEnd, TheClockMovesTwentyMinutesAZoneForEachUnitOfSize) {
    w.temp()["Location"] = kDunes;  // size 2
    const int64_t before = w.minutes();
    v::finish(g(), rng(), v::Outcome::Finish);
    // 20 zones x 20 minutes x size 2 = 800. The zone reached counts, not the full walk: below it
    // is 6 x 20 x 3 = 360.
    EXPECT_EQ(w.minutes() - before, 800);

    w.start(kLair);  // size 3, a quest target beaten in zone 6
    w.temp()["CurrentZone"] = 6;
    const int64_t again = w.minutes();
    v::finish(g(), rng(), v::Outcome::Common);
    EXPECT_EQ(w.minutes() - again, 360);
}

TEST_F(VentureEnd, TheHeldItemsGoBackFirst) {
    w.N()["Party"][1]["Core"]["HeldItem"].set(List{kGem, 1, 1, 100, -1});
    outing::switch_held(w.global(), "Start");
    // Confirms that the item really left the creature, since otherwise the check after finish
    // would prove nothing.
    EXPECT_EQ(w.N()["Party"][1]["Core"]["HeldItem"].get().at(0), Value(-1));
    v::finish(g(), rng(), v::Outcome::Finish);
    EXPECT_EQ(w.N()["Party"][1]["Core"]["HeldItem"].get().at(0), Value(kGem));
}

TEST_F(VentureEnd, QuittingInZoneSevenOfAnAreaOfSizeThree) {
    w.start(kLair);
    w.N()["Party"][1]["Core"]["HeldItem"].set(List{kGem, 1, 1, 100, -1});
    outing::switch_held(w.global(), "Start");
    w.temp()["CurrentZone"] = 7;
    const int64_t before = w.minutes();
    v::quit(g());
    // Giving up costs half the rate of a finished walk: 7 zones x 10 minutes x size 3 = 210.
    EXPECT_EQ(w.minutes() - before, 210);
    EXPECT_EQ(w.N()["Party"][1]["Core"]["HeldItem"].get().at(0), Value(kGem));
    EXPECT_TRUE(w.temp().dict().empty());
    EXPECT_EQ(g().Screen, "play");
    EXPECT_EQ(w.N()["Records"]["Tours"].i(), 0) << "nothing of the venture is counted";

    // quit has emptied TempData, so a second venture must be started before quitting again.
    w.start(kLair);
    const int64_t again = w.minutes();
    v::quit(g());
    EXPECT_EQ(w.minutes() - again, 30) << "zone 1 still costs ten minutes a unit of size";
}

}  // namespace
}  // namespace nubra::test::venture
