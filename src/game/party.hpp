// Party slots: finding a free one for a newcomer, the creature that takes over when
// the active one is gone, and blanking the slot of a creature that has left.
#pragma once

#include <cstdint>

#include "core/value.hpp"

namespace nubra {

class Global;

inline constexpr int64_t kPartySlots = 20;
inline constexpr int64_t kCartonSlots = 10;  // eggs waiting to hatch

// A fresh empty party entry and a fresh empty relation, never shared with a slot.
Value BlankParty();
Value BlankRelation();

// The lowest free party slot (Species -1), or -1 when the party is full.
int64_t free_slot(Global& g);
// The highest party slot that holds a creature, or -1 when none does.
int64_t last_living_slot(Global& g);

// The creature in `slot` is gone: the slot becomes a fresh blank entry, every
// other creature's relation toward it is blanked, and so is its own row of
// relations. Relations among the others stay as they are.
void death_active(Global& g, int64_t slot);

}  // namespace nubra
