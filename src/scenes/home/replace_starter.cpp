/*
 * Packs the chooser's current entry into a starter description, leaves it in Selected[0] and moves
 * on to the naming screen.
 */
#include "scenes/home/replace_starter.hpp"

namespace nubra {

void ReplaceStarter::entry() {
    global.Select = 0;
    shell.beeper_accept();
}

void ReplaceStarter::back() { shell.beeper_cancel(); }

void ReplaceStarter::record() {
    Value starter(Dict{{"Species", entry_id()},
                       {"Gender", gender_shown()},
                       {"Alt", colour_shown()},
                       {"Form", 1},
                       {"Nickname", "Anon"}});
    // The new starter is stored after the clearing, which therefore cannot touch it.
    clear_cells();
    global.selected()[0].set(std::move(starter));
    go(stem::kNicknameGame);
}

}  // namespace nubra
