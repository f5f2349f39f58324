#include "game/evolution.hpp"

#include <string>
#include <utility>

#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"

namespace nubra::evolution {

namespace {

// The lines whose targets are fixed rather than read from alts.
constexpr int64_t kFixedLines[] = {86, 94};

struct Fixed {
    int64_t species, first, second;
    bool upgrade;  // also offered by the store's upgrade
};
constexpr Fixed kFixed[] = {
    {61, 35, -1, false},   {188, 192, 191, false}, {189, 190, 193, false}, {147, 35, -1, true},
    {148, 153, 157, true}, {149, 158, 159, true},  {150, 154, 156, true},  {151, 155, -1, true},
};

void no_target(int64_t species, const std::string& why) {
    console().err("Evolution: species " + std::to_string(species) + " has no target: " + why);
}

// A target species named by a cell, or -1.
int64_t species_cell(Global& g, const Value& cell) {
    if (!cell.is_int() || !g.table("species").has_row(cell.i())) return -1;
    return cell.i();
}

// The species in the variant's column of the target line named by the base
// line's `evo` column; -1 (and `why`) when any step is missing.
int64_t line_target(Global& g, int64_t base, const char* evo, int64_t variant, std::string& why) {
    const Table& alts = g.table("alts");
    const Value& line = alts.cell(base, evo);
    if (!line.is_int() || !alts.has_row(line.i())) {
        why = std::string(evo) + " of line " + std::to_string(base) + " names no line";
        return -1;
    }
    const std::string column = std::to_string(variant);
    if (!alts.has_column(column)) {
        why = "alts has no column " + column;
        return -1;
    }
    const int64_t target = species_cell(g, alts.cell(line.i(), column));
    if (target < 0) why = "line " + std::to_string(line.i()) + " holds no species for variant " + column;
    return target;
}

std::optional<Targets> fixed(Global& g, int64_t species, bool upgrade_only) {
    for (const Fixed& f : kFixed) {
        if (f.species != species || (upgrade_only && !f.upgrade)) continue;
        Targets t{species_cell(g, Value(f.first)), species_cell(g, Value(f.second))};
        if (t.first < 0) std::swap(t.first, t.second);
        if (t.first < 0) break;
        return t;
    }
    no_target(species, "it is not one of the fixed evolutions");
    return std::nullopt;
}

}  // namespace

std::optional<Targets> alternate(Global& g, int64_t species) {
    const Table& sp = g.table("species");
    if (!sp.has_row(species)) {
        no_target(species, "it is not in the species table");
        return std::nullopt;
    }
    const Value& base = sp.cell(species, "SpeciesID");
    for (int64_t line : kFixedLines)
        if (base.is_int() && base.i() == line) return fixed(g, species, false);
    if (!base.is_int() || !g.table("alts").has_row(base.i())) {
        no_target(species, "its line is not in the alts table");
        return std::nullopt;
    }
    const int64_t variant = sp.cell(species, "SpeciesNo").i();
    std::string why;
    Targets t;
    t.first = line_target(g, base.i(), "Evo1ID", variant, why);
    if (t.first < 0) {
        no_target(species, why);
        return std::nullopt;
    }
    const Value& evo2 = g.table("alts").cell(base.i(), "Evo2ID");
    if (evo2.is_text() && evo2.s() == "-") return t;
    t.second = line_target(g, base.i(), "Evo2ID", variant, why);
    // A second line that names nothing leaves the first as the only target.
    if (t.second < 0) console().err("Evolution: species " + std::to_string(species) + ": " + why);
    return t;
}

std::optional<Targets> upgrade(Global& g, int64_t species) { return fixed(g, species, true); }

void finish(Global& g, int64_t slot) {
    Ref c = g.N()["Party"][Key(slot)];
    c["Decay"]["Hunger"].set(Value(200));
    c["Decay"]["Energy"].set(Value(200));
    Ref core = c["Core"];
    const int64_t form = core["Form"].i();
    if (form == 0) {
        core["Age"].set(Value(0));
    } else if (form == 1) {
        // A young creature takes the new species' growing time, and a day.
        core["Age"].set(ops::plus(g.table("species").cell(core["Species"].i(), "GrowthPeriod"), 1));
    }
    g.skip_time(kMinutes);
}

}  // namespace nubra::evolution
