/*
 * Swaps the game in memory, for a saved slot or for a fresh default, and refreshes the device's
 * skin to match.
 */
#include "scenes/front/slot_recall.hpp"

#include "game/global.hpp"
#include "game/save_view.hpp"
#include "game/shell.hpp"

namespace nubra {

bool recall_slot(Global& global, Shell& shell, const std::filesystem::path& file) {
    std::filesystem::path current = global.SavePath;
    global.SavePath = file;
    // On failure the old path returns, so the current slot stays current.
    if (!global.load_team()) {
        global.SavePath = current;
        return false;
    }
    shell.change_shell();
    shell.change_sheet();
    shell.beeper_load();
    // Must precede the stamp below, which overwrites the old revision.
    if (save_revision(global).r() < global.data(0)["Revision"].r()) global.update_fixer();
    save_revision(global).set(Device(global).revision().get());
    return true;
}

void forget_game(Global& global, Shell& shell) {
    global.Nubra = Global::default_nubra();
    shell.change_shell();
    shell.change_sheet();
}

}  // namespace nubra
