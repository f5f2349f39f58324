/*
 * Fills a party record in place from its origin, the species row and a run of random draws. The
 * species must already be in the record, since it selects the row that supplies growth, diet,
 * drive and temperament. Later steps reuse earlier results: the meeting mood becomes an adoptee's
 * current mood, and the first personality sets charisma. Imported creatures take their own
 * branches, which keep the personality, mood and bond already in the record. The named variants
 * only choose an origin, except the transfer, which also links the pair.
 */
#include "game/creature_gen.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "core/random.hpp"
#include "game/global.hpp"
#include "game/party.hpp"

namespace nubra {

namespace {

int64_t draw(int64_t lo, int64_t hi) { return rng().range(lo, hi); }

// Only the exact text "TRUE" counts; a number or any other spelling reads as false.
bool is_true(const Value& cell) { return cell.is_text() && cell.s() == "TRUE"; }

// plus + k * cell, whole when the cell is whole.
Value scaled(const Value& cell, int64_t k, int64_t plus = 0) {
    // A cell of 2.5 with k 20 and plus 50 gives 100.0; a whole 3 gives a whole 110.
    if (cell.is_real()) return Value(double(plus) + double(k) * cell.r());
    return Value(plus + k * cell.i());
}

// A grown-up age: the growth period (whole days) times a factor from 1 to 1.4
// in steps of 0.01, kept unrounded.
double grown_age(const Value& growth_period) {
    // A growth period of 5 and a draw of 137 give an age of 6.85, so a grown newcomer is never
    // younger than its growth period.
    double f = double(draw(100, 140)) / 100.0;
    return double(growth_period.i()) * f;
}

bool is_grown(Origin o) { return o == Origin::Invader || o == Origin::Adoptee; }
bool named_later(Origin o) { return o != Origin::Starter && o != Origin::Imported; }

// Turns a village's row number into its area, the form in which a birthplace is stored. The
// species' town columns hold such row numbers too.
const Value& village_area(const Global& g, int64_t village) { return g.table("colonies").cell(village, "AreaID"); }

// Birthplace of a recruited invader: mostly its species' first town, else its
// second, else any village.
Value town_birthplace(const Global& g, const Value& species_row) {
    // The second test draws afresh, so the shares are about 40 in 100 for the first town, 48 for
    // the second and 13 for a random village, which may again be one of the two.
    if (draw(0, 100) <= 39) return village_area(g, species_row["Town1ID"].i());
    if (draw(0, 100) <= 79) return village_area(g, species_row["Town2ID"].i());
    return village_area(g, draw(0, 10));
}

// Birthplace of an adoptee: mostly the home village, else any village.
Value home_birthplace(const Global& g, int64_t home) {
    if (draw(0, 100) >= 20) return village_area(g, home);
    return village_area(g, draw(0, 10));
}

// Each name is both a column of the diets table and a key of the creature's Food, so a spelling
// must match in both places.
constexpr std::array<std::string_view, 9> kFoodGroups{"Meaty", "Veggie", "Fishy", "Flighty", "Dairy",
                                                      "Eggy",  "Grain",  "Candy", "Pastry"};
constexpr std::array<std::string_view, 7> kCrafts{"Crafting",     "Cooking",   "Creativity", "Cultivation",
                                                  "Construction", "Chemistry", "Cognition"};

}  // namespace

// The number goes into the record, so it is fixed here for each origin rather than taken from the
// order of the enum.
int64_t met_method(Origin origin) {
    switch (origin) {
        case Origin::Starter:
        case Origin::ReplacementStarter: return 0;
        case Origin::Hatchling: return 1;
        case Origin::Imported: return 3;
        case Origin::Adoptee: return 7;
        case Origin::Invader: return 9;
    }
    return 0;
}

void generate_creature(Global& g, int64_t slot, Origin origin) {
    Ref c = g.N()["Party"][Key(slot)];
    Ref core = c["Core"];
    Ref flavor = c["Flavor"];
    Ref decay = c["Decay"];
    const int64_t species = core["Species"].i();
    const Value& sp = g.table("species").row(species);
    const int64_t home = g.N()["Core"]["Home"].i();
    Ref temp = g.temp();
    const Value today_day = g.N()["Time"]["Day"].get();
    const Value today_month = g.N()["Time"]["Month"].get();

    // The egg leaves the carton (a slot outside it names no egg to take out).
    if (const int64_t at = g.selected()[0].i(); origin == Origin::Hatchling && at >= 1 && at <= kCartonSlots) {
        // Emptying the egg overwrites its ID and type, so whatever the caller needs from it must
        // be read before this call.
        Ref egg = g.N()["Carton"][Key(at)];
        egg["ID"].set(-1);
        egg["EggType"].set(0);
    }

    // Identity.
    core["Token"].set(Global::draw_token());
    core["Owner"].set(g.T()["User"]["Token"].get());
    core["Form"].set(1);
    // Only invaders and adoptees get a level here; other origins keep the one in the record. The
    // encounter must still be in the temporary data at this point.
    if (origin == Origin::Invader) core["Level"].set(temp["Encounter"]["Level"].get());
    if (origin == Origin::Adoptee) core["Level"].set(draw(1, 10));
    if (is_grown(origin))
        core["Age"].set(grown_age(sp["GrowthPeriod"]));
    else if (origin == Origin::Imported)
        core["Age"].set(sp["GrowthPeriod"].i() + 2);
    else
        core["Age"].set(0);
    core["isActionable"].set(true);
    core["isAvailable"].set(true);

    // Personality: an imported creature keeps its own.
    if (origin != Origin::Imported) {
        // One draw fills both personality entries, so a newcomer starts with two equal ones.
        int64_t p = draw(1, 29);
        c["Personality"][1].set(p);
        c["Personality"][2].set(p);
    }

    // Birth and meeting.
    if (is_grown(origin)) {
        // A grown newcomer's birthday is drawn on its own, without regard to today's date or to
        // the age set above.
        flavor["Birthday"].set(draw(1, 32));
        flavor["Birthmonth"].set(draw(1, 8));
    } else if (origin != Origin::Imported) {
        flavor["Birthday"].set(today_day);
        flavor["Birthmonth"].set(today_month);
    }
    switch (origin) {
        case Origin::Invader: flavor["Birthplace"].set(town_birthplace(g, sp)); break;
        case Origin::Adoptee: flavor["Birthplace"].set(home_birthplace(g, home)); break;
        case Origin::Imported: flavor["Birthplace"].set(0); break;
        default: flavor["Birthplace"].set(village_area(g, home)); break;
    }
    flavor["Update"].set(origin == Origin::Imported ? Value(-1) : g.T()["Core"]["Update"].get());
    flavor["MetMethod"].set(met_method(origin));
    Value met_mood;
    switch (origin) {
        case Origin::Hatchling: met_mood = Value(150); break;
        case Origin::Adoptee: met_mood = Value(draw(0, 199)); break;
        // Read from the record, so the import must have set the mood before generation runs.
        case Origin::Imported: met_mood = decay["Mood"].get(); break;
        default: met_mood = Value(100); break;
    }
    flavor["MetMood"].set(met_mood);
    flavor["MetDay"].set(today_day);
    flavor["MetMonth"].set(today_month);
    // Home is stored as the village number itself, not as the area used for the birthplace.
    flavor["MetLocation"].set(origin == Origin::Invader ? temp["Location"].get() : Value(home));

    // Drive: one in eleven follows the species.
    flavor["Drive"]["ID"].set(draw(0, 10) == 0 ? sp["DriveID"] : Value(draw(0, 21)));

    // Styles: the last four lean by the first four.
    Ref style = flavor["Style"];
    const int64_t common = draw(-2, 2), cute = draw(-2, 2), clever = draw(-2, 2), cool = draw(-2, 2);
    // Leaning up gives 0 to 2, leaning down -2 to 0. With clever at 0 both Comical and Classy lean
    // up; at any other value they lean opposite ways.
    auto lean = [](bool up) { return up ? draw(0, 2) : draw(-2, 0); };
    style["Common"].set(common);
    style["Cute"].set(cute);
    style["Clever"].set(clever);
    style["Cool"].set(cool);
    style["Chic"].set(lean(cute >= 0 || clever >= 0));
    style["Creepy"].set(lean(cool >= 0 || common >= 0));
    style["Comical"].set(lean(clever <= 0));
    style["Classy"].set(lean(clever >= 0));

    // Tastes: a group of the species' diet may be a liking.
    Ref food = flavor["Food"];
    const Value& diet = g.table("diets").row(sp["DietID"].i());
    for (std::string_view group : kFoodGroups) {
        bool liking = false;
        if (is_true(diet[Key(group)])) {
            if (group == "Meaty") {
                // Meat needs two zeros, a chance of 1 in 16, against 1 in 4 for the other groups
                // of the diet.
                int64_t a = draw(0, 3), b = draw(0, 3);
                liking = a == 0 && b == 0;
            } else {
                liking = draw(0, 3) == 0;
            }
        }
        // A liking guarantees 1 or 2, but the ordinary draw can reach those values as well, so a
        // high taste doesn't prove that the group is in the diet.
        food[Key(group)].set(liking ? draw(1, 2) : draw(-2, 2));
    }
    food["Drink"].set(0);
    bool mechanical = named_later(origin) ? sp["BoostType"].s() == "Puppet" : sp["Race"].s() == "Robots";
    food["Fuel"].set(mechanical ? 2 : -2);

    // Starting needs.
    const Value& compliance = sp["Compliance"];
    const Value& comradery = sp["Comradery"];
    if (is_grown(origin)) {
        decay["Hunger"].set(draw(100, 199));
        decay["Energy"].set(draw(100, 199));
        // An adoptee's mood is the one recorded at its meeting, so the two values agree; an
        // invader starts at 100 in both.
        decay["Mood"].set(origin == Origin::Adoptee ? met_mood : Value(100));
        decay["Bond"].set(scaled(compliance, 20));
        decay["Stress"].set(draw(0, 49));
        decay["Spirit"].set(draw(50, 199));
        decay["Fun"].set(draw(0, 179));
        decay["Duty"].set(scaled(compliance, 20, 50));
        decay["Hygiene"].set(draw(100, 199));
        decay["Social"].set(scaled(comradery, 20));
    } else if (origin == Origin::Imported) {
        // Mood and Bond are left alone here because they came with the import; Fun and Social
        // start as copies of them.
        decay["Hunger"].set(200);
        decay["Energy"].set(200);
        decay["Stress"].set(0);
        decay["Spirit"].set(100);
        decay["Fun"].set(decay["Mood"].get());
        decay["Duty"].set(150);
        decay["Hygiene"].set(100);
        decay["Social"].set(decay["Bond"].get());
    } else {
        // Matches the meeting mood chosen above: 150 for a hatchling, 100 for either kind of
        // starter.
        const int64_t fond = origin == Origin::Hatchling ? 150 : 100;
        decay["Hunger"].set(200);
        decay["Energy"].set(200);
        decay["Mood"].set(fond);
        decay["Bond"].set(fond);
        decay["Stress"].set(0);
        decay["Spirit"].set(100);
        decay["Fun"].set(100);
        decay["Duty"].set(scaled(compliance, 20, 50));
        decay["Hygiene"].set(100);
        decay["Social"].set(scaled(comradery, 20, 50));
    }

    // Skills: a sapient invader brings its crafts.
    Ref skills = c["Skills"];
    if (origin == Origin::Invader && is_true(sp["isSapient"]))
        for (std::string_view craft : kCrafts) skills[Key(craft)].set(draw(0, 100));
    // Must follow the personality step, whose first entry picks the row. An allure of 4 gives a
    // charisma of 20.
    const Value& allure = g.table("personalities").cell(c["Personality"][1].i(), "Allure");
    skills["Charisma"].set(scaled(allure, 5));
}

void generate_starter_free(Global& g, int64_t slot) { generate_creature(g, slot, Origin::Starter); }
void generate_starter_replacement(Global& g, int64_t slot) { generate_creature(g, slot, Origin::ReplacementStarter); }
void generate_hatchling(Global& g, int64_t slot) { generate_creature(g, slot, Origin::Hatchling); }
void generate_invader(Global& g, int64_t slot) { generate_creature(g, slot, Origin::Invader); }
void generate_adopt(Global& g, int64_t slot) { generate_creature(g, slot, Origin::Adoptee); }

// Both slots must already hold the imported records. Generation leaves their bonds unchanged, so
// each creature's imported bond becomes its bond toward the other.
void generate_starter_transfer(Global& g) {
    g.N()["Progress"]["Tourney"].set(8);
    generate_creature(g, 1, Origin::Imported);
    generate_creature(g, 2, Origin::Imported);
    Ref party = g.N()["Party"];
    g.N()["Relations"][1][2]["Bond"].set(party[1]["Decay"]["Bond"].get());
    g.N()["Relations"][2][1]["Bond"].set(party[2]["Decay"]["Bond"].get());
}

}  // namespace nubra
