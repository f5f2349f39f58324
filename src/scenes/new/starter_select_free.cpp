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
    Ref party = global.N()["Party"];
    party[1].set(Global::blank_creature());
    party[2].set(Global::blank_creature());
    global.N()["Progress"]["Tourney"].set(0);
    Ref core = party[1]["Core"];
    core["Species"].set(species);
    core["Gender"].set(gender);
    core["Alt"].set(alt);
    core["Form"].set(1);
    clear_cells();
    shell.change_sheet();
    go(stem::kNickname);
}

}  // namespace nubra
