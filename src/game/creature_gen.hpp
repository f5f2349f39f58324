// Creature generation: gives a newcomer in a party slot its identity, owner,
// personality, birth, the circumstances of its meeting, drive, styles, tastes,
// starting needs and, for some origins, a level, an age and skills.
//
// The caller has chosen the slot and set `Species`, `Gender`, `Alt` and `Form`
// of its `Core` (an imported pair also has its level, experience, personality,
// birthday and mood and bond from the import). Generation never fails on valid
// table rows; every draw comes from nubra::rng().
#pragma once

#include <cstdint>

namespace nubra {

class Global;

// Where a creature comes from; stored in `MetMethod` of its `Flavor`.
enum class Origin {
    Starter,             // the starter of a new game
    ReplacementStarter,  // a new starter after the whole party has died
    Hatchling,           // hatched from the egg in `Carton[Selected[0]]`
    Invader,             // recruited on a venture (`TempData.Encounter`, `TempData.Location`)
    Adoptee,             // bought from the adoption tray
    Imported,            // brought over from an earlier device at a new game
};

int64_t met_method(Origin origin);  // 0, 0, 1, 9, 7, 3

// The one generation operation: fills party slot `slot` (1..kPartySlots) by origin.
void generate_creature(Global& g, int64_t slot, Origin origin);

// The variants by the names the screens call them.
// New-game starter (mechanical when the species' `Race` is "Robots").
void generate_starter_free(Global& g, int64_t slot);
// Replacement starter of the naming screen: like the new-game starter, except
// that it is mechanical when the species' `BoostType` is "Puppet".
void generate_starter_replacement(Global& g, int64_t slot);
void generate_hatchling(Global& g, int64_t slot);
void generate_invader(Global& g, int64_t slot);
void generate_adopt(Global& g, int64_t slot);
// The imported pair in party slots 1 and 2: tourney progress 8, both creatures,
// then each one's bond toward the other.
void generate_starter_transfer(Global& g);

}  // namespace nubra
