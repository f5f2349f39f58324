// The world map's list and moves, the area information, the eatery's gate and the
// special place's evolution test.
#include "game/travel.hpp"

#include "travel/travel_fixture.hpp"

namespace nubra::test::roads {
namespace {

using Areas = std::vector<int64_t>;

// One list to build: the village (`home`) and `rank` pick the cell of the colonies table, `daily`
// holds the day's areas, and `expect` is the joined list in order.
struct ListCase {
    const char* what;
    int64_t home, rank;
    List daily;
    Areas expect;
};

TEST(WorldAreas, VillageAreasThenTheDaysWithOneDeduplication) {
    // The village's areas come first and the day's are appended. A repeat is dropped only when the
    // cell is one number and the day has that one same area: 5 with {5} gives {5}, but 5 with {5,
    // 7} gives {5, 5, 7}, and the cell 1,3 with {1} gives {1, 3, 1}. Village 1 at rank 2 reads the
    // single number 9, so it collapses like the first case.
    const ListCase cases[] = {
        {"one number, the same daily area", 0, 1, {Value("5")}, {5}},
        {"two different daily areas", 0, 1, {Value("5"), Value("7")}, {5, 5, 7}},
        {"the daily pair repeated", 0, 1, {Value("7"), Value("7")}, {5, 7, 7}},
        {"a list cell", 1, 1, {Value("1")}, {1, 3, 1}},
        {"no daily areas", 1, 1, {}, {1, 3}},
        {"a list cell at rank 2", 1, 2, {Value("9")}, {9}},
        {"a daily area held as a number", 0, 1, {Value(6)}, {5, 6}},
    };
    for (const ListCase& c : cases) {
        // A new world for each case, so no village, rank or daily list carries over.
        TravelGame t;
        t.N()["Core"]["Home"].set(Value(c.home));
        t.N()["Core"]["Rank"].set(Value(c.rank));
        t.N()["Core"]["Daily"]["Areas"].set(Value(c.daily));
        EXPECT_EQ(travel::world_areas(t.global()), c.expect) << c.what;
    }
}

TEST(WorldAreas, BrokenEntriesAreLeftOutWithAMessage) {
    TravelGame t;
    t.N()["Core"]["Home"].set(Value(0));
    t.N()["Core"]["Rank"].set(Value(1));
    // "x7" is not a number and 99 lies outside areas 0..29, so both are dropped with one error
    // line each. The 8 behind them is still read and follows the village's 5.
    t.N()["Core"]["Daily"]["Areas"].set(Value(List{Value("x7"), Value("99"), Value("8")}));
    EXPECT_EQ(travel::world_areas(t.global()), (Areas{5, 8}));
    EXPECT_EQ(t.err_lines().size(), 2u);
    EXPECT_TRUE(console().saw("World map: 5 8"));

    // An unknown village adds no areas, yet the day's usable one is still offered.
    t.N()["Core"]["Home"].set(Value(7));  // no such village
    EXPECT_EQ(travel::world_areas(t.global()), (Areas{8}));
}

TEST(WorldMoves, TwentyFiveAreasJumpByTenAndStopAtTheEnds) {
    struct Move {
        int64_t from, by, to;
        bool moved;
    };
    // With 25 areas the last position is 24. A jump past an end is cut to that end and still
    // counts as a move: 20 + 10 gives 24, and 4 - 10 gives 0. `moved` is false only when the
    // cursor stays where it was.
    const Move moves[] = {
        {0, 10, 10, true},   {10, 10, 20, true}, {20, 10, 24, true}, {24, 10, 24, false},
        {24, -10, 14, true}, {14, -10, 4, true}, {4, -10, 0, true},  {0, -10, 0, false},
        {0, -1, 0, false},   {24, 1, 24, false}, {12, 1, 13, true},  {12, -1, 11, true},
    };
    for (const Move& m : moves) {
        const travel::Step s = travel::step(m.from, 25, m.by);
        EXPECT_EQ(s.cursor, m.to) << m.from << " by " << m.by;
        EXPECT_EQ(s.moved, m.moved) << m.from << " by " << m.by;
    }
    // One area or none leaves nowhere to go, so no step counts as a move.
    EXPECT_FALSE(travel::step(0, 1, 1).moved);
    EXPECT_FALSE(travel::step(0, 0, 10).moved);
}

// The second argument is the last position, not the number of areas, so an empty list passes -1.
// Frame 3 marks the first place, frame 1 the last, and frame 0 either a place between them, where
// the marker bobs, or a list with nothing to move to.
TEST(WorldMoves, MarkerFramesByPlace) {
    EXPECT_EQ(travel::marker(0, 0).frame, 0);
    EXPECT_FALSE(travel::marker(0, 0).bobbing);
    EXPECT_EQ(travel::marker(0, 24).frame, 3);
    EXPECT_EQ(travel::marker(24, 24).frame, 1);
    EXPECT_EQ(travel::marker(7, 24).frame, 0);
    EXPECT_TRUE(travel::marker(7, 24).bobbing);
    EXPECT_FALSE(travel::marker(0, 24).bobbing);
    EXPECT_EQ(travel::marker(0, -1).frame, 0);  // an empty list
}

TEST(Venture, ChosenAreaStartsAFreshRecord) {
    TravelGame t;
    // The stale key shows that starting a venture replaces the record and does not merge into it.
    t.global().TempData = Value(Dict{{"Stale", true}});
    travel::start_venture(t.global(), 13);
    const Value& v = t.global().TempData;
    EXPECT_FALSE(v.has("Stale"));
    EXPECT_EQ(v["Location"].i(), 13);
    // The rank comes from the area's row: 1 + 13 / 10 = 2. Area 13 has no entry ability, which is
    // written as "-".
    EXPECT_EQ(v["Rank"].i(), 2);
    EXPECT_EQ(v["EntryAbility"].s(), "-");
    EXPECT_EQ(v["Steps"].i(), 10);
    travel::start_venture(t.global(), 3);
    EXPECT_EQ(t.global().TempData["EntryAbility"].s(), "Dig");
}

TEST(AreaInformation, HomeContinentStarredRankAndEntry) {
    TravelGame t;
    // The home village is 0, on Westland, so even areas get the star. Area 4 has rank 1 + 4 / 10 =
    // 1 and biome 4 % 3 = 1.
    const travel::AreaInfo home = travel::area_info(t.global(), 4);
    EXPECT_EQ(home.name, "Area4");
    EXPECT_EQ(home.continent, "Westland*");
    EXPECT_EQ(home.rank, "Rank 1");
    EXPECT_EQ(home.biome, "Biome1");
    EXPECT_EQ(home.entry, "Swim");
    const travel::AreaInfo far = travel::area_info(t.global(), 21);
    EXPECT_EQ(far.continent, "Eastland");
    EXPECT_EQ(far.rank, "Rank 3");
    EXPECT_EQ(far.entry, "-");
    // An area outside the table gives empty text instead of failing.
    EXPECT_EQ(travel::area_info(t.global(), 99).name, "");
    EXPECT_EQ(travel::continent_frame(t.global(), 0), 0);
    EXPECT_EQ(travel::continent_frame(t.global(), 1), 1);
    EXPECT_EQ(travel::continent_frame(t.global(), 28), 0);
    EXPECT_EQ(travel::continent_frame(t.global(), 29), 1);
}

TEST(Eatery, ServesAnActiveCreatureThatIsAvailableAndActionable) {
    TravelGame t;
    EXPECT_FALSE(travel::eatery_open(t.global()));  // Active -1
    // From here the creature is active, and each flag is switched off alone to show that either
    // one closes the eatery.
    Ref k = t.put(2, kDigger, true);
    EXPECT_TRUE(travel::eatery_open(t.global()));
    k["isAvailable"].set(Value(false));
    EXPECT_FALSE(travel::eatery_open(t.global()));
    k["isAvailable"].set(Value(true));
    k["isActionable"].set(Value(false));
    EXPECT_FALSE(travel::eatery_open(t.global()));
}

struct EvolveCase {
    int64_t species, level, held;
    travel::Evolution expect;
};

TEST(SpecialPlace, EvolutionByFamilyRaceSpeciesLevelAndHeldItem) {
    using E = travel::Evolution;
    // Level limits are tested at the limit and one below it: 8 and 7 for the digger, 16 and 15 for
    // the swimmer. Some species also need a certain held item, so species 92 passes at level 10
    // with 357 but not with 355. The wraith needs capacity 2, and an unknown family gives Nothing,
    // which is kept apart from Fails.
    const EvolveCase cases[] = {
        {kDigger, 8, -1, E::Passes},  {kDigger, 7, -1, E::Fails},      {kSwimmer, 16, -1, E::Passes},
        {kSwimmer, 15, -1, E::Fails}, {kLox86, 6, -1, E::Passes},      {kLox86, 5, -1, E::Fails},
        {kLox87, 12, -1, E::Passes},  {kLox87, 11, -1, E::Fails},      {kLox92, 10, 357, E::Passes},
        {kLox92, 10, -1, E::Fails},   {kLox92, 9, 357, E::Fails},      {kLox92, 10, 355, E::Fails},
        {kLox93, 20, 355, E::Passes}, {kLox93, 20, 357, E::Fails},     {kWraith, 20, 355, E::Passes},
        {kWraith, 19, 355, E::Fails}, {kWraithOne, 20, 355, E::Fails}, {kBeast, 90, 355, E::Fails},
        {kKeeper, 90, 357, E::Fails}, {kOddity, 90, 357, E::Nothing},
    };
    for (const EvolveCase& c : cases) {
        TravelGame t;
        Ref k = t.put(1, c.species, true);
        k["Level"].set(Value(c.level));
        // `put` hands out an item of its own, so the case's item, or an empty stack for -1, must
        // be written after it.
        k["HeldItem"].set(c.held < 0 ? Global::empty_stack() : Value(List{c.held, 1, 1, 100, -1}));
        EXPECT_EQ(travel::special_evolution(t.global()), c.expect)
            << "species " << c.species << " level " << c.level << " holding " << c.held;
    }
}

TEST(SpecialPlace, NoActiveCreatureFails) {
    TravelGame t;
    // The creature stands in its slot but is not made active, so it is not tested.
    t.put(1, kLox92);
    EXPECT_EQ(travel::special_evolution(t.global()), travel::Evolution::Fails);
    t.N()["Core"]["Active"].set(Value(5));  // names an empty slot
    EXPECT_EQ(travel::special_evolution(t.global()), travel::Evolution::Fails);
}

}  // namespace
}  // namespace nubra::test::roads
