#include "scenes/new/starter_select_free.hpp"

namespace nubra {

void StarterSelectFree::entry() {
    global.Select = 0;
    if (came_from({label::kNickname}))
        shell.beeper_cancel();
    else
        shell.beeper_accept();
}

void StarterSelectFree::back() { go(stem::kStarter); }

void StarterSelectFree::record() {
    const int64_t species = entry_id(), gender = gender_shown(), alt = colour_shown();
    // A starter game holds the starter alone: whatever an import that the player
    // backed out of left in slots 1 and 2 goes, and so does its tourney standing.
    const Creature first(global, 1);
    first.record().set(Global::blank_creature());
    Creature(global, 2).record().set(Global::blank_creature());
    tourney_reached(global).set(0);
    first.species().set(species);
    first.gender().set(gender);
    first.alt().set(alt);
    first.form().set(1);
    clear_cells();
    shell.change_sheet();
    go(stem::kNickname);
}

}  // namespace nubra
