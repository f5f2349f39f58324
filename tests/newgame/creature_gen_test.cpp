#include "game/creature_gen.hpp"

#include <cmath>

#include "newgame/world.hpp"

namespace nubra {
namespace {

using test::newgame::World;

constexpr int64_t kHome = 3;  // village 3 lies in area 103
constexpr int64_t kDay = 17, kMonth = 5;

// Puts a fresh creature of `species` into `slot`, as a caller does before generating.
Ref prepare(World& w, int64_t slot, int64_t species) {
    w.N()["Core"]["Home"].set(kHome);
    w.N()["Time"]["Day"].set(kDay);
    w.N()["Time"]["Month"].set(kMonth);
    Ref c = w.N()["Party"][Key(slot)];
    c.set(Global::blank_creature());
    c["Core"]["Species"].set(species);
    c["Core"]["Form"].set(3);
    return c;
}

// What the import leaves in a slot before the pair is generated.
void as_imported(Ref c, int64_t mood, int64_t bond) {
    c["Core"]["Level"].set(44);
    c["Core"]["EXP"].set(9);
    c["Personality"][1].set(17);
    c["Personality"][2].set(17);
    c["Flavor"]["Birthday"].set(4);
    c["Flavor"]["Birthmonth"].set(6);
    c["Decay"]["Mood"].set(mood);
    c["Decay"]["Bond"].set(bond);
}

struct Span {
    double lo, hi;
};
constexpr Span exactly(double v) { return {v, v}; }

struct OriginCase {
    const char* name;
    Origin origin;
    int64_t met_method;
    Span met_mood, level, age;
    bool born_today;
    Span hunger, energy, mood, bond, stress, spirit, fun, duty, hygiene, social;
};

// Species 2: compliance 2, comradery 3, growth period 27 days.
const OriginCase kOrigins[] = {
    {"starter", Origin::Starter, 0, exactly(100), exactly(1), exactly(0), true, exactly(200), exactly(200),
     exactly(100), exactly(100), exactly(0), exactly(100), exactly(100), exactly(90), exactly(100), exactly(110)},
    {"replacement", Origin::ReplacementStarter, 0, exactly(100), exactly(1), exactly(0), true, exactly(200),
     exactly(200), exactly(100), exactly(100), exactly(0), exactly(100), exactly(100), exactly(90), exactly(100),
     exactly(110)},
    {"hatchling", Origin::Hatchling, 1, exactly(150), exactly(1), exactly(0), true, exactly(200), exactly(200),
     exactly(150), exactly(150), exactly(0), exactly(100), exactly(100), exactly(90), exactly(100), exactly(110)},
    {"invader",
     Origin::Invader,
     9,
     exactly(100),
     exactly(12.5),
     {27, 37.8},
     false,
     {100, 199},
     {100, 199},
     exactly(100),
     exactly(40),
     {0, 49},
     {50, 199},
     {0, 179},
     exactly(90),
     {100, 199},
     exactly(60)},
    {"adoptee",
     Origin::Adoptee,
     7,
     {0, 199},
     {1, 10},
     {27, 37.8},
     false,
     {100, 199},
     {100, 199},
     {0, 199},
     exactly(40),
     {0, 49},
     {50, 199},
     {0, 179},
     exactly(90),
     {100, 199},
     exactly(60)},
    {"imported", Origin::Imported, 3, exactly(70), exactly(44), exactly(29), false, exactly(200), exactly(200),
     exactly(70), exactly(120), exactly(0), exactly(100), exactly(70), exactly(150), exactly(100), exactly(120)},
};

void expect_in(const Value& v, Span s, const std::string& what) {
    EXPECT_TRUE(v.is_number()) << what << " = " << serialize(v);
    EXPECT_GE(v.r(), s.lo) << what;
    EXPECT_LE(v.r(), s.hi) << what;
}

// The six drawn needs of a grown creature, each a value no other need's range would
// give it unchanged, so that two needs drawn in each other's place show.
constexpr int64_t kDrawnNeeds[6] = {111, 122, 33, 144, 155, 166};  // hunger, energy, stress, spirit, fun, hygiene

// Scripts every draw of a generation: the lowest value for all but the last six (the
// grown creature's needs, drawn last for species 2), which get kDrawnNeeds. The
// count of the draws before them comes from a dry run with the same lowest values.
void script_drawn_needs(World& w, Origin origin) {
    rng().clear_script();
    for (int i = 0; i < 500; ++i) rng().push(0);
    prepare(w, 5, 2);
    generate_creature(w.global(), 5, origin);
    const size_t used = 500 - rng().scripted_left();
    rng().clear_script();
    for (size_t i = 0; i + 6 < used; ++i) rng().push(0);
    for (int64_t v : kDrawnNeeds) rng().push(v);
}

TEST(CreatureGeneration, ValuesByOrigin) {
    World w;
    w.global().TempData = Value(Dict{{"Encounter", Dict{{"Level", 12.5}}}, {"Location", 55}});
    w.global().Selected[0] = 4;
    const int64_t owner = w.global().T()["User"]["Token"].i();
    for (const OriginCase& oc : kOrigins) {
        for (int run = 0; run < 40; ++run) {
            SCOPED_TRACE(std::string(oc.name) + " run " + std::to_string(run));
            // The first run of a grown creature has its needs' draws scripted.
            const bool scripted = run == 0 && (oc.origin == Origin::Invader || oc.origin == Origin::Adoptee);
            if (scripted) script_drawn_needs(w, oc.origin);
            Ref c = prepare(w, 5, 2);
            if (oc.origin == Origin::Imported) as_imported(c, 70, 120);
            generate_creature(w.global(), 5, oc.origin);
            const Value& core = c["Core"].get();
            const Value& fl = c["Flavor"].get();
            const Value& d = c["Decay"].get();

            EXPECT_GE(core["Token"].i(), 1'000'000'000);
            EXPECT_LE(core["Token"].i(), 5'294'967'295);
            EXPECT_EQ(core["Owner"].i(), owner);
            EXPECT_EQ(core["Form"], Value(1));
            EXPECT_EQ(core["isActionable"], Value(true));
            EXPECT_EQ(core["isAvailable"], Value(true));
            expect_in(core["Level"], oc.level, "Level");
            expect_in(core["Age"], oc.age, "Age");

            const int64_t p = c["Personality"][1].i();
            if (oc.origin == Origin::Imported) {
                EXPECT_EQ(p, 17);
            } else {
                EXPECT_GE(p, 1);
                EXPECT_LE(p, 29);
            }
            EXPECT_EQ(c["Personality"][2].i(), p);
            EXPECT_EQ(c["Skills"]["Charisma"].get(), Value(5 * (p % 7)));

            EXPECT_EQ(fl["MetMethod"], Value(oc.met_method));
            expect_in(fl["MetMood"], oc.met_mood, "MetMood");
            EXPECT_EQ(fl["MetDay"], Value(kDay));
            EXPECT_EQ(fl["MetMonth"], Value(kMonth));
            EXPECT_EQ(fl["MetLocation"], Value(oc.origin == Origin::Invader ? 55 : kHome));
            EXPECT_EQ(fl["Update"], oc.origin == Origin::Imported ? Value(-1) : Value(12));
            if (oc.born_today) {
                EXPECT_EQ(fl["Birthday"], Value(kDay));
                EXPECT_EQ(fl["Birthmonth"], Value(kMonth));
                EXPECT_EQ(fl["Birthplace"], Value(100 + kHome));
            } else if (oc.origin == Origin::Imported) {
                EXPECT_EQ(fl["Birthday"], Value(4));
                EXPECT_EQ(fl["Birthmonth"], Value(6));
                EXPECT_EQ(fl["Birthplace"], Value(0));
            } else {
                expect_in(fl["Birthday"], {1, 32}, "Birthday");
                expect_in(fl["Birthmonth"], {1, 8}, "Birthmonth");
                expect_in(fl["Birthplace"], {100, 110}, "Birthplace");
            }
            const int64_t drive = fl["Drive"]["ID"].i();
            EXPECT_TRUE(drive >= 0 && drive <= 21) << drive;

            expect_in(d["Hunger"], oc.hunger, "Hunger");
            expect_in(d["Energy"], oc.energy, "Energy");
            expect_in(d["Mood"], oc.mood, "Mood");
            expect_in(d["Bond"], oc.bond, "Bond");
            expect_in(d["Stress"], oc.stress, "Stress");
            expect_in(d["Spirit"], oc.spirit, "Spirit");
            expect_in(d["Fun"], oc.fun, "Fun");
            expect_in(d["Duty"], oc.duty, "Duty");
            expect_in(d["Hygiene"], oc.hygiene, "Hygiene");
            expect_in(d["Social"], oc.social, "Social");
            if (oc.origin == Origin::Adoptee) {
                EXPECT_EQ(d["Mood"], fl["MetMood"]);
            }
            if (oc.origin == Origin::Imported) {
                EXPECT_EQ(core["EXP"], Value(9));
            }
            if (scripted) {
                EXPECT_EQ(rng().scripted_left(), 0u);
                const char* names[6] = {"Hunger", "Energy", "Stress", "Spirit", "Fun", "Hygiene"};
                for (int k = 0; k < 6; ++k) EXPECT_EQ(d[names[k]], Value(kDrawnNeeds[k])) << names[k];
            }
        }
    }
}

TEST(CreatureGeneration, GrownAgeIsTheGrowthPeriodTimesAHundredthStep) {
    World w;
    for (int run = 0; run < 30; ++run) {
        prepare(w, 1, 2);
        generate_adopt(w.global(), 1);
        const Value& age = w.N()["Party"][1]["Core"]["Age"].get();
        ASSERT_TRUE(age.is_real());
        double hundredths = age.r() / 27 * 100;
        EXPECT_NEAR(hundredths, std::round(hundredths), 1e-6) << age.r();
    }
}

TEST(CreatureGeneration, TokenStaysInRangeAtTheDrawsEnds) {
    World w;
    for (int64_t draw : {int64_t(0), int64_t(UINT32_MAX)}) {
        prepare(w, 1, 2);
        rng().push(draw);
        generate_starter_free(w.global(), 1);
        EXPECT_EQ(w.N()["Party"][1]["Core"]["Token"].i(), 1'000'000'000 + draw);
    }
}

// The draws before the styles of a new-game starter: token, personality, drive.
void push_up_to_styles() {
    rng().push(7);   // token
    rng().push(12);  // personality
    rng().push(0);   // drive: the species' own
}

TEST(CreatureGeneration, StylesLeanByTheFirstFour) {
    World w;
    // Clever 0 leaves Comical and Classy both free to be positive; the clamp of a
    // scripted draw shows which range each lean was drawn from.
    prepare(w, 1, 2);
    push_up_to_styles();
    for (int v : {-2, -2, 0, -2}) rng().push(v);  // Common, Cute, Clever, Cool
    for (int v : {2, 2, 2, 2}) rng().push(v);     // Chic, Creepy, Comical, Classy
    generate_starter_free(w.global(), 1);
    rng().clear_script();
    Ref style = w.N()["Party"][1]["Flavor"]["Style"];
    EXPECT_EQ(style["Chic"].i(), 2);     // Clever >= 0
    EXPECT_EQ(style["Creepy"].i(), 0);   // Cool and Common below 0: drawn from -2..0
    EXPECT_EQ(style["Comical"].i(), 2);  // Clever <= 0
    EXPECT_EQ(style["Classy"].i(), 2);   // Clever >= 0
    EXPECT_EQ(w.N()["Party"][1]["Flavor"]["Drive"]["ID"].i(), 21);

    for (int run = 0; run < 200; ++run) {
        prepare(w, 1, 2);
        generate_starter_free(w.global(), 1);
        const Value& s = w.N()["Party"][1]["Flavor"]["Style"].get();
        auto leans = [&](const char* k, bool up) {
            int64_t v = s[k].i();
            EXPECT_TRUE(up ? (v >= 0 && v <= 2) : (v >= -2 && v <= 0)) << k << " = " << v;
        };
        for (const char* k : {"Common", "Cute", "Clever", "Cool"}) EXPECT_LE(std::abs(s[k].i()), 2);
        leans("Chic", s["Cute"].i() >= 0 || s["Clever"].i() >= 0);
        leans("Creepy", s["Cool"].i() >= 0 || s["Common"].i() >= 0);
        leans("Comical", s["Clever"].i() <= 0);
        leans("Classy", s["Clever"].i() >= 0);
    }
}

void push_styles() {
    for (int i = 0; i < 8; ++i) rng().push(0);
}

TEST(CreatureGeneration, TastesFollowTheDiet) {
    World w;
    // Species 6 eats everything: Meaty is a liking only when both of its draws are 0,
    // the others when their one draw is 0; a liking is drawn from 1..2, so the
    // scripted -2 clamps to 1.
    prepare(w, 1, 6);
    push_up_to_styles();
    push_styles();
    rng().push(0), rng().push(0), rng().push(-2);  // Meaty: liked
    rng().push(0), rng().push(-2);                 // Veggie: liked
    rng().push(1), rng().push(-2);                 // Fishy: not liked
    for (int i = 0; i < 6; ++i) rng().push(0), rng().push(-2);
    generate_starter_free(w.global(), 1);
    EXPECT_EQ(rng().scripted_left(), 0u);
    Ref food = w.N()["Party"][1]["Flavor"]["Food"];
    EXPECT_EQ(food["Meaty"].i(), 1);
    EXPECT_EQ(food["Veggie"].i(), 1);
    EXPECT_EQ(food["Fishy"].i(), -2);
    EXPECT_EQ(food["Pastry"].i(), 1);
    EXPECT_EQ(food["Drink"].i(), 0);

    // Meaty with one 0 and one 3 is no liking.
    prepare(w, 1, 6);
    push_up_to_styles();
    push_styles();
    rng().push(0), rng().push(3), rng().push(-2);
    generate_starter_free(w.global(), 1);
    rng().clear_script();
    EXPECT_EQ(w.N()["Party"][1]["Flavor"]["Food"]["Meaty"].i(), -2);

    // A diet of nothing draws no chances: nine taste draws and no more.
    prepare(w, 1, 2);
    push_up_to_styles();
    push_styles();
    for (int i = 0; i < 9; ++i) rng().push(-2);
    rng().push(77);  // left over
    generate_starter_free(w.global(), 1);
    EXPECT_EQ(rng().scripted_left(), 1u);
    rng().clear_script();
    for (const char* g : {"Meaty", "Veggie", "Fishy", "Flighty", "Dairy", "Eggy", "Grain", "Candy", "Pastry"})
        EXPECT_EQ(w.N()["Party"][1]["Flavor"]["Food"][g].i(), -2) << g;
}

TEST(CreatureGeneration, FuelByRaceAtANewGameAndByBoostTypeLater) {
    // Species 3 is of the race "Robots", species 4 of the boost type "Puppet".
    struct Case {
        Origin origin;
        int64_t species;
        int64_t fuel;
    } cases[] = {
        {Origin::Starter, 3, 2},
        {Origin::Starter, 4, -2},
        {Origin::Imported, 3, 2},
        {Origin::Imported, 4, -2},
        {Origin::ReplacementStarter, 3, -2},
        {Origin::ReplacementStarter, 4, 2},
        {Origin::Hatchling, 4, 2},
        {Origin::Invader, 4, 2},
        {Origin::Adoptee, 3, -2},
        {Origin::Starter, 2, -2},
    };
    World w;
    for (const Case& c : cases) {
        Ref slot = prepare(w, 1, c.species);
        if (c.origin == Origin::Imported) as_imported(slot, 50, 50);
        generate_creature(w.global(), 1, c.origin);
        EXPECT_EQ(slot["Flavor"]["Food"]["Fuel"].i(), c.fuel) << "origin " << int(c.origin) << " species " << c.species;
    }
}

TEST(CreatureGeneration, BirthplaceRules) {
    World w;
    w.global().TempData = Value(Dict{{"Encounter", Dict{{"Level", 3}}}, {"Location", 55}});
    // Invader: token, age, personality, birthday, birthmonth, then the town draws.
    // Species 2 has towns 2 and 5.
    struct Case {
        Origin origin;
        std::vector<int64_t> town_draws;
        int64_t birthplace;
    } cases[] = {
        {Origin::Invader, {39}, 102}, {Origin::Invader, {40, 79}, 105}, {Origin::Invader, {40, 80, 9}, 109},
        {Origin::Adoptee, {20}, 103}, {Origin::Adoptee, {19, 6}, 106},  {Origin::Adoptee, {100}, 103},
    };
    for (const Case& c : cases) {
        prepare(w, 2, 2);
        rng().push(0);                                                 // token
        if (c.origin == Origin::Adoptee) rng().push(4);                // level
        rng().push(120), rng().push(9), rng().push(3), rng().push(2);  // age, personality, birthday, birthmonth
        for (int64_t d : c.town_draws) rng().push(d);
        generate_creature(w.global(), 2, c.origin);
        rng().clear_script();
        EXPECT_EQ(w.N()["Party"][2]["Flavor"]["Birthplace"].i(), c.birthplace);
        EXPECT_DOUBLE_EQ(w.N()["Party"][2]["Core"]["Age"].r(), 27 * 1.2);
        EXPECT_EQ(w.N()["Party"][2]["Flavor"]["Birthday"].i(), 3);
    }
}

TEST(CreatureGeneration, OnlySapientInvadersBringCrafts) {
    World w;
    w.global().TempData = Value(Dict{{"Encounter", Dict{{"Level", 3}}}, {"Location", 55}});
    for (int run = 0; run < 20; ++run) {
        prepare(w, 1, 8);
        generate_invader(w.global(), 1);
        const Value& skills = w.N()["Party"][1]["Skills"].get();
        int64_t sum = 0;
        for (const char* k :
             {"Crafting", "Cooking", "Creativity", "Cultivation", "Construction", "Chemistry", "Cognition"}) {
            EXPECT_GE(skills[k].i(), 0);
            EXPECT_LE(skills[k].i(), 100);
            sum += skills[k].i();
        }
        EXPECT_GT(sum, 0);
    }
    for (Origin o : {Origin::Adoptee, Origin::Hatchling}) {
        prepare(w, 1, 8);
        generate_creature(w.global(), 1, o);
        EXPECT_EQ(w.N()["Party"][1]["Skills"]["Crafting"].i(), 0);
    }
    prepare(w, 1, 2);
    generate_invader(w.global(), 1);
    EXPECT_EQ(w.N()["Party"][1]["Skills"]["Cognition"].i(), 0);
}

TEST(CreatureGeneration, FractionalComplianceGivesRealNeeds) {
    World w;
    w.global().TempData = Value(Dict{{"Encounter", Dict{{"Level", 3}}}, {"Location", 55}});
    prepare(w, 1, 7);  // compliance 1.5
    generate_invader(w.global(), 1);
    EXPECT_EQ(w.N()["Party"][1]["Decay"]["Bond"].get(), Value(30.0));
    EXPECT_EQ(w.N()["Party"][1]["Decay"]["Duty"].get(), Value(80.0));
}

TEST(CreatureGeneration, HatchlingEmptiesItsEggSlotOnly) {
    World w;
    for (int egg : {3, 4}) {
        w.N()["Carton"][egg]["ID"].set(9);
        w.N()["Carton"][egg]["EggType"].set(2);
    }
    w.global().Selected[0] = 4;
    prepare(w, 1, 9);
    generate_hatchling(w.global(), 1);
    EXPECT_EQ(w.N()["Carton"][4]["ID"].i(), -1);
    EXPECT_EQ(w.N()["Carton"][4]["EggType"].i(), 0);
    EXPECT_EQ(w.N()["Carton"][3]["ID"].i(), 9);
}

TEST(CreatureGeneration, ImportedPairBondsAndTourney) {
    World w;
    w.N()["Progress"]["Tourney"].set(3);
    as_imported(prepare(w, 1, 2), 80, 150);
    as_imported(prepare(w, 2, 9), 20, 35);
    generate_starter_transfer(w.global());
    EXPECT_EQ(w.N()["Progress"]["Tourney"].i(), 8);
    EXPECT_EQ(w.N()["Relations"][1][2]["Bond"].i(), 150);
    EXPECT_EQ(w.N()["Relations"][2][1]["Bond"].i(), 35);
    EXPECT_EQ(w.N()["Relations"][1][1]["Bond"].i(), 0);
    EXPECT_EQ(w.N()["Party"][2]["Decay"]["Fun"].i(), 20);
    EXPECT_EQ(w.N()["Party"][2]["Decay"]["Social"].i(), 35);
    EXPECT_NE(w.N()["Party"][1]["Core"]["Token"].i(), w.N()["Party"][2]["Core"]["Token"].i());
}

TEST(CreatureGeneration, LeavesTheRestOfTheSlotAlone) {
    World w;
    Ref c = prepare(w, 1, 2);
    c["Core"]["Nickname"].set("Pip");
    c["Core"]["Alt"].set(1);
    c["Core"]["Gender"].set(1);
    generate_starter_free(w.global(), 1);
    EXPECT_EQ(c["Core"]["Nickname"].s(), "Pip");
    EXPECT_EQ(c["Core"]["Alt"].i(), 1);
    EXPECT_EQ(c["Core"]["Gender"].i(), 1);
    EXPECT_EQ(c["Core"]["Status"].i(), -1);
    EXPECT_EQ(c["Core"]["Emotion"].s(), "Ok");
    // The record keeps its keys in their order: generation fills in, never adds.
    Value blank = Global::blank_creature();
    const Value& filled = c.get();
    for (const char* section : {"Core", "Personality", "Flavor", "Decay", "Skills"}) {
        std::vector<std::string> want, got;
        for (const auto& [k, v] : blank[section].dict()) want.push_back(k.to_string());
        for (const auto& [k, v] : filled[section].dict()) got.push_back(k.to_string());
        EXPECT_EQ(got, want) << section;
    }
}

}  // namespace
}  // namespace nubra
