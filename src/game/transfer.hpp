// The transfer counter's seal, the active creature leaving the party for a
// creature file of its own, and its call back. A creature must never end up in
// two places or in none, even when the game is killed half-way, so the seal is
// one step: the creature is first written to a journal beside the slots, then the
// slot is saved without it (from that moment the seal has happened), then its
// creature file is written and the journal removed. A start that finds a journal
// finishes or forgets the seal by what the saved slot holds. The call back saves
// the slot holding the creature before its file goes.
#pragma once

#include <cstdint>
#include <filesystem>

#include "game/creature_file.hpp"

namespace nubra {

class Global;

namespace transfer {

inline constexpr int64_t kMinutes = 120;

// The journal of a seal under way, in the user data directory.
std::filesystem::path journal_path(const Global& g);

// Whether the active creature may be sealed: one of two or more, its nickname a
// plain file name that names no creature file yet (a creature sealed earlier
// under that name would be lost), and no earlier seal left unfinished.
bool can_seal(Global& g);

// Seals the active creature: its creature file holds it, its slot is blank (and
// so are the relations toward it), the highest occupied slot is active, the
// clock is two hours on and the slot is saved. False, with the party, the clock
// and the files as they were, when the seal cannot be written.
bool seal_active(Global& g);

// Calls the creature of a creature file back, in one step as the seal: it takes
// the slot of a copy of it still in the party (the file's is the newer), else the
// lowest free slot, and becomes active; the slot is saved, and only then does the
// file go, so a reload without saving still finds it. The slot it took, or -1,
// with the party and the file as they were, when no slot is free or the slot
// cannot be saved.
int64_t call_back(Global& g, CreatureFile file);

// At the start: a journal left by a seal that was cut short. When the slot it
// names still holds the creature, the seal never happened and the journal goes;
// otherwise the creature file is written from it and then the journal goes.
void finish_interrupted_seal(const Global& g);

}  // namespace transfer
}  // namespace nubra
