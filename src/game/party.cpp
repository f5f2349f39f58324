/*
 * Finds party slots by their Species cell, where -1 marks an empty one, and clears a slot together
 * with the relations that lead to and from it.
 */
#include "game/party.hpp"

#include "game/global.hpp"

namespace nubra {

namespace {
bool occupied(Global& g, int64_t slot) { return g.N()["Party"][Key(slot)]["Core"]["Species"].i() != -1; }
}  // namespace

Value BlankParty() { return Global::blank_creature(); }
Value BlankRelation() { return Global::blank_relation(); }

int64_t free_slot(Global& g) {
    for (int64_t s = 1; s <= kPartySlots; ++s)
        if (!occupied(g, s)) return s;
    return -1;
}

int64_t last_living_slot(Global& g) {
    for (int64_t s = kPartySlots; s >= 1; --s)
        if (occupied(g, s)) return s;
    return -1;
}

void death_active(Global& g, int64_t slot) {
    if (slot < 1 || slot > kPartySlots) return;
    g.N()["Party"][Key(slot)].set(BlankParty());
    Ref relations = g.N()["Relations"];
    // Clears the slot's column in the other rows; its own row is replaced whole below.
    for (int64_t i = 1; i <= kPartySlots; ++i)
        if (i != slot) relations[Key(i)][Key(slot)].set(BlankRelation());
    relations[Key(slot)].set(Global::blank_relation_row());
}

}  // namespace nubra
