/*
 * Runs a raid from its table row to its drops, keeping its state in the record. accept_raid copies
 * the foes, bosses and wave count into the temporary cells and sets Progress to 1; the later
 * questions and draws read them from there. draw_foe fills the Encounter cell from one of the two
 * lists. The drop functions pick a species' item, roll for it by rank and place it in the pouch.
 */
#include "game/melee.hpp"

#include <algorithm>
#include <utility>

#include "core/console.hpp"
#include "game/global_ops.hpp"
#include "game/items.hpp"
#include "game/party.hpp"

namespace nubra::melee {

namespace {

using items::kPouchSlots;
constexpr const char* kPouch = "Pouch";

Ref temp(const Global& g) { return g.temp(); }

// The raid's cell, nothing when the table lacks the row.
const Value& raid_cell(const Global& g, int64_t row, const char* column) {
    // The nil for an absent row lets refusal and accept_raid pass the cell straight on without
    // testing the row again.
    const Table& t = g.table("raids");
    return t.has_row(row) ? t.cell(row, column) : Value::nil();
}

List as_list(const std::vector<int64_t>& ids) {
    List out;
    for (int64_t id : ids) out.emplace_back(id);
    return out;
}

}  // namespace

std::vector<int64_t> species_list(const Global& g, const Value& cell) {
    std::vector<int64_t> out;
    const Table& species = g.table("species");
    // Ids that the species table lacks are dropped, so a cell full of unknown ids counts as empty
    // in refusal.
    for (int64_t id : id_list(cell))
        if (species.has_row(id)) out.push_back(id);
    return out;
}

std::string refusal(const Global& g, int64_t row) {
    if (!g.table("raids").has_row(row)) return "there is no raid " + std::to_string(row);
    if (species_list(g, raid_cell(g, row, "Pool")).empty())
        return "raid " + std::to_string(row) + " has no foe in its Pool";
    // Bosses are demanded from two waves up.
    if (raid_cell(g, row, "Waves").i() >= 2 && species_list(g, raid_cell(g, row, "Bosses")).empty())
        return "raid " + std::to_string(row) + " has no boss in its Bosses";
    return "";
}

// The refusal is settled before the first write, so a raid that cannot start leaves the previous
// state in place.
bool accept_raid(Global& g, int64_t row) {
    if (const std::string why = refusal(g, row); !why.empty()) {
        console().err("The raid cannot start: " + why);
        return false;
    }
    g.battlers()["Progress"].set(Value(1));
    Ref t = g.temp();
    t["ID"].set(Value(row));
    t["Enemies"].set(Value(as_list(species_list(g, raid_cell(g, row, "Pool")))));
    t["Bosses"].set(Value(as_list(species_list(g, raid_cell(g, row, "Bosses")))));
    t["Waves"].set(Value(raid_cell(g, row, "Waves").i()));
    return true;
}

bool has_team(Global& g) {
    Ref leader = temp(g)["Party"]["Leader"];
    if (!leader.exists() || !leader.get().is_dict()) return false;
    const std::string& type = leader["Type"].s();
    if (type == "Player") return true;
    if (type != "Party") return false;
    const int64_t slot = leader["Slot"].i();
    // The slot range is tested first so that the party is not read at a slot it does not have; a
    // Species of -1 marks a place without a creature.
    return slot >= 1 && slot <= kPartySlots && g.N()["Party"][Key(slot)]["Core"]["Species"].i() != -1;
}

// Progress counts from 1. With 3 waves, 1 and 2 are ordinary fights, 3 is the boss's, and 4 means
// the raid is won.
int64_t fights(const Global& g) { return g.battlers()["Progress"].i(); }
int64_t waves(const Global& g) { return temp(g)["Waves"].i(); }
bool boss_due(const Global& g) { return fights(g) == waves(g); }
bool won(const Global& g) { return fights(g) > waves(g); }

bool draw_foe(Global& g, Random& r, bool boss) {
    const std::vector<int64_t> list = id_list(temp(g)[boss ? "Bosses" : "Enemies"].get());
    // An empty list has to stop here, because the draw below would ask for a range ending at -1.
    if (list.empty()) {
        console().err(std::string("The melee has no ") + (boss ? "boss" : "foe") + " to draw");
        return false;
    }
    Ref enc = g.temp()["Encounter"];
    enc["Species"].set(Value(list[size_t(r.range(0, int64_t(list.size()) - 1))]));
    enc["Gender"].set(Value(r.range(0, 1)));
    enc["Form"].set(Value(1));
    const int64_t raid = temp(g)["ID"].i();
    double lo = raid_cell(g, raid, "MinLevel").r(), hi = raid_cell(g, raid, "MaxLevel").r();
    // Levels entered the wrong way round are put in order. Between 5 and 8, a roll of 0.5 gives
    // 6.5; the fraction is kept.
    if (lo > hi) std::swap(lo, hi);
    enc["Level"].set(Value(lo + r.real() * (hi - lo)));
    enc["Energy"].set(Value(100));
    return true;
}

// Rank 1 gives 40, rank 5 gives 32, and from rank 21 on the chance is 0.
int64_t drop_chance(int64_t rank) { return std::max<int64_t>(0, ops::sat_sub(42, ops::sat_mul(2, rank))); }

std::optional<int64_t> drop_item(const Global& g, int64_t species) {
    const Table& sp = g.table("species");
    if (!sp.has_row(species)) return std::nullopt;
    const Value& core = sp.cell(species, "CoreID");
    // The cell must be a whole number before it is used as a row of the items table.
    if (!ops::whole(core) || !g.table("items").has_row(core.i())) {
        console().err("Species " + std::to_string(species) + " drops " + ops::shown(core) +
                      ", which is no item; no drop");
        return std::nullopt;
    }
    return core.i();
}

// The roll has 100 outcomes from 0 to 99, so a chance of 40 wins on 0 to 39, and a chance of 0
// cannot win.
bool drop_won(Random& r, int64_t rank) { return r.range(0, 99) < drop_chance(rank); }

// Looks through the whole pouch for a stack of the item before settling for an empty slot: with
// slot 2 empty and the item in slot 7, the unit goes to 7.
Given give_item(Global& g, int64_t item) {
    int64_t empty = -1;
    for (int64_t slot = 1; slot <= kPouchSlots; ++slot) {
        const int64_t held = ops::stack_item(g.N()[kPouch][Key(slot)].get());
        if (held == item) {
            items::add_item(g, slot, item, 1, kPouch);
            return Given::Stacked;
        }
        // Remembers the first empty slot and goes on, as a matching stack may still follow.
        if (held == -1 && empty == -1) empty = slot;
    }
    if (empty == -1) return Given::Lost;
    items::add_item(g, empty, item, 1, kPouch);
    return Given::NewSlot;
}

}  // namespace nubra::melee
