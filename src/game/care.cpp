/*
 * Applies the rules of looking after one creature straight to its record, reading the species,
 * races, items, diets and personalities tables for the numbers. The flags isObedient,
 * isPraiseworthy and isDisciplinable link the steps: obedience_roll and mark_refused set them,
 * discipline_case turns them into a case, and discipline pays out Duty and Mood and resets them. A
 * meal is scored from the item and the species, the score falls into a band, and the band decides
 * whether there is a draw for illness. Poses and bands are handed back as values, and nothing here
 * draws them.
 */
#include "game/care.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/console.hpp"
#include "core/random.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"

namespace nubra::care {

namespace {

double need(Ref c, const char* name) { return c["Decay"][name].r(); }
void add_need(Ref c, const char* name, double d) { c["Decay"][name].set(Value(need(c, name) + d)); }
void set_flag(Ref c, const char* name, bool v) { c["Core"][name].set(Value(v)); }
bool flag(Ref c, const char* name) { return c["Core"][name].b(); }

int64_t species_of(Ref c) { return c["Core"]["Species"].i(); }
const Value& species_cell(Global& g, Ref c, std::string_view column) {
    return g.table("species").cell(species_of(c), column);
}

// A food group named by an item's modifier cell; anything but text is no group.
std::string group(const Value& cell) { return cell.is_text() ? cell.s() : std::string("-"); }

// The species' Capacity cell is a row number of races, so the bonus takes two lookups: Capacity 3
// reads FeedBonus from row 3.
double feed_bonus(Global& g, Ref c) {
    return g.table("races").cell(species_cell(g, c, "Capacity").i(), "FeedBonus").r();
}

// Illness from a meal or poison: the counter runs for the race's capacity.
void fall_ill(Global& g, Ref c, int64_t status) {
    // Status and counter are both overwritten, so a new illness replaces the one under way.
    // Capacity 3 gives a counter of 2 + 3 = 5.
    c["Core"]["Status"].set(Value(status));
    c["Core"]["StatusCounter"].set(Value(2 + species_cell(g, c, "Capacity").i()));
}

// The treats made for one class of creature, with the variant number of the Lox
// line each also suits.
struct Treat {
    std::string_view flag;
    int64_t lox_variant;
};
constexpr std::array<Treat, 4> kTreats{{{"Chaser", 2}, {"Blighter", 3}, {"Hawker", 4}, {"Trooper", 5}}};

const Treat* treat_of(const std::string& flag) {
    for (const Treat& t : kTreats)
        if (t.flag == flag) return &t;
    return nullptr;
}

}  // namespace

// Both remainders are lost before the product is taken: duty 90 and compliance 5 give 22 * 2 = 44,
// where real numbers would give 56.25.
int64_t duty_rate(int64_t duty, int64_t compliance) { return (duty / 4) * ((3 * compliance) / 6); }

bool obedience_roll(Global& g, Ref creature) {
    if (!flag(creature, "isObedient") && g.N()["Player"]["isAvailable"].b()) {
        int64_t rate = duty_rate(creature["Decay"]["Duty"].i(), species_cell(g, creature, "Compliance").i());
        console().out("Chance of complying:");
        console().out(std::to_string(rate));
        // At rate 44 the draws 45 to 100 refuse, and a rate of 100 or more can never be beaten.
        if (rng().range(0, 100) > rate) set_flag(creature, "isDisciplinable", true);
    } else {
        // The obedience (or the keeper's absence) carries this care without a draw.
        set_flag(creature, "isObedient", false);
        set_flag(creature, "isPraiseworthy", true);
    }
    return !flag(creature, "isDisciplinable");
}

Temper temper(Global& g, Ref creature) {
    Ref pers = creature["Personality"];
    // Selected names a slot in Personality, and that slot holds the row number in personalities.
    int64_t in_use = pers[Key(pers["Selected"].i())].i();
    Temper t;
    t.A = g.table("personalities").cell(in_use, "Adjustment").r();
    t.S = species_cell(g, creature, "Compliance").r() + t.A;
    return t;
}

Discipline discipline_case(bool praise, Ref creature) {
    if (praise) return flag(creature, "isPraiseworthy") ? Discipline::PraiseWarranted : Discipline::PraiseUnwarranted;
    return flag(creature, "isDisciplinable") ? Discipline::ScoldWarranted : Discipline::ScoldUnwarranted;
}

// The factors read the flags before they are reset, so the order matters. Both scoldings break out
// to the shared ending, which leaves the creature obedient; the praises return before it. With S 6
// and A 1 a warranted scolding adds 24 to Duty and takes 4 from Mood.
void discipline(Discipline c, Ref creature, Temper t) {
    switch (c) {
        case Discipline::PraiseUnwarranted:
            add_need(creature, "Duty", -t.S * (flag(creature, "isDisciplinable") ? 3 : 2));
            add_need(creature, "Mood", t.A);
            set_flag(creature, "isDisciplinable", false);
            set_flag(creature, "isPraiseworthy", false);
            return;
        case Discipline::PraiseWarranted:
            // Duty is paid only while isObedient is set, and paying clears it, so praising again
            // raises Mood alone.
            if (flag(creature, "isObedient")) {
                add_need(creature, "Duty", 8 * t.S);
                set_flag(creature, "isObedient", false);
                set_flag(creature, "isDisciplinable", false);
            }
            add_need(creature, "Mood", 3 * t.A);
            return;
        case Discipline::ScoldUnwarranted:
            add_need(creature, "Duty", -t.S * (flag(creature, "isPraiseworthy") ? 3 : 2));
            add_need(creature, "Mood", -4 * t.A);
            break;
        case Discipline::ScoldWarranted:
            console().out("Duty before: " + number_text(need(creature, "Duty")));
            add_need(creature, "Duty", 4 * t.S);
            console().out("Duty after: " + number_text(need(creature, "Duty")));
            add_need(creature, "Mood", -4 * t.A);
            break;
    }
    set_flag(creature, "isDisciplinable", false);
    set_flag(creature, "isPraiseworthy", false);
    set_flag(creature, "isObedient", true);
}

void mark_refused(Ref creature) {
    set_flag(creature, "isDisciplinable", true);
    set_flag(creature, "isObedient", false);
}

// A group can cost points twice, once for the feeding kind and once for the diet: Veggie for a
// Carni whose diet forbids it scores -5 - 10 = -15, a Mild meal.
int64_t food_score(Global& g, int64_t item, int64_t species) {
    const Table& items = g.table("items");
    const std::string mods[2] = {group(items.cell(item, "Modifier1")), group(items.cell(item, "Modifier2"))};
    const Table& sp = g.table("species");
    const std::string feed = sp.cell(species, "Feed").s();
    int64_t score = 0;
    for (const std::string& m : mods) {
        if (feed == "Omni") {
            if (m == "Fuel") score -= 99;
        } else if (feed == "Carni") {
            if (m == "Veggie" || m == "Grain" || m == "Pastry") score -= 5;
            if (m == "Fuel") score -= 99;
        } else if (feed == "Herbi") {
            if (m == "Meaty" || m == "Fishy" || m == "Pastry" || m == "Flighty" || m == "Eggy") score -= 5;
            if (m == "Fuel") score -= 99;
        } else if (feed == "Geo") {
            // A geo creature eats fuel only: anything else, no group included, spoils it.
            if (m != "Fuel") score = -99;
        }
    }
    const int64_t diet = sp.cell(species, "DietID").i();
    for (const std::string& m : mods) {
        if (m == "-") continue;
        const Value& allowed = g.table("diets").cell(diet, m);
        if (allowed.is_text() && allowed.s() == "FALSE") score -= 10;
    }
    return score;
}

FoodBand food_band(int64_t score) {
    if (score <= -20) return FoodBand::Severe;
    if (score <= -10) return FoodBand::Mild;
    return FoodBand::Fine;
}

void feed_effects(Global& g, Ref creature, int64_t item) {
    // A negative Hunger is lifted to zero first so that the whole effect counts: from -15, an
    // effect of 30 ends at 30, not 15.
    if (need(creature, "Hunger") < 0) creature["Decay"]["Hunger"].set(Value(0.0));
    const Table& items = g.table("items");
    const double effect = items.cell(item, "Effect").r();
    if (items.cell(item, "Category").s() == "Drink") {
        add_need(creature, "Energy", effect);
    } else if (group(items.cell(item, "Modifier1")) == "Fuel" && species_cell(g, creature, "Feed").s() == "Geo") {
        add_need(creature, "Energy", effect);
        add_need(creature, "Hunger", effect);
    } else {
        add_need(creature, "Hunger", effect);
        add_need(creature, "Bond", 5);
    }
    add_need(creature, "Mood", feed_bonus(g, creature));
}

FoodBand feed_outcome(Global& g, Ref creature, int64_t item, Random& rng) {
    int64_t score = food_score(g, item, species_of(creature));
    console().out("Food score:");
    console().out(std::to_string(score));
    FoodBand band = food_band(score);
    // The band is tested before the draw, so a Fine meal leaves rng untouched. The band is
    // returned even when the draw spares the creature.
    if (band == FoodBand::Mild && rng.range(0, 1) == 0) {
        fall_ill(g, creature, 1);
        add_need(creature, "Mood", -2 * feed_bonus(g, creature));
    } else if (band == FoodBand::Severe && rng.range(0, 1) == 0) {
        fall_ill(g, creature, 2);
        add_need(creature, "Mood", -3 * feed_bonus(g, creature));
    }
    return band;
}

// Must accept the same flags as apply_flag, which returns -1 for exactly the items refused here.
bool flag_acts(Global& g, int64_t item) {
    const std::string f = g.table("items").cell(item, "Flag").s();
    return f == "Birthday" || f == "Poison" || treat_of(f) != nullptr;
}

int64_t apply_flag(Global& g, Ref creature, int64_t item) {
    const std::string f = g.table("items").cell(item, "Flag").s();
    if (f == "Birthday") {
        Ref age = creature["Core"]["Age"];
        age.set(ops::plus(age.get(), kYear));
        return 8;
    }
    if (f == "Poison") {
        fall_ill(g, creature, 2);
        return 13;
    }
    const Treat* t = treat_of(f);
    if (!t) return -1;
    if (species_cell(g, creature, "Class").s() == f) {
        add_need(creature, "Bond", 20);
        add_need(creature, "Duty", 20);
        return 2;
    }
    const Value& variant = species_cell(g, creature, "SpeciesNo");
    // The class match comes first, so this smaller reward only reaches a Lox of another class.
    // is_number guards the read of a cell that may hold text.
    if (species_cell(g, creature, "Race").s() == "Lox" && variant.is_number() &&
        variant.r() == double(t->lox_variant)) {
        add_need(creature, "Bond", 10);
        add_need(creature, "Duty", 10);
        return 5;
    }
    add_need(creature, "Bond", -60);
    // For an unsuited Hawker treat the loss shrinks as Compliance grows: 2 gives -10 * (5 - 2) =
    // -30.
    add_need(creature, "Duty", f == "Hawker" ? -10 * (5 - species_cell(g, creature, "Compliance").r()) : -40);
    return 9;
}

void cap_meal(Ref creature) {
    for (const char* n : {"Hunger", "Mood", "Bond"})
        if (need(creature, n) > 200) creature["Decay"][n].set(Value(200.0));
}

// Size 30 heals on 70 of the 100 draws, size 0 on all of them and size 100 on none.
bool cure_succeeds(int64_t size, Random& rng) { return rng.range(0, 99) >= size; }

std::string number_text(double v) {
    // isfinite comes first because infinity equals its own trunc, and converting it to int64_t is
    // undefined; the 1e15 bound keeps the conversion in range. So 24.0 prints as 24 and 2.5 as
    // 2.5.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(int64_t(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

}  // namespace nubra::care
