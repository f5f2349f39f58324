/*
 * Asks for the edition of a new game and stores it before moving on to the player screen.
 */
#include "scenes/new/version.hpp"

namespace nubra {

void VersionScreen::enter() {
    if (came_from({label::kMode}))
        shell.beeper_accept();
    else
        shell.beeper_cancel();
    enter_as(label::kVersion);
    show_list("res/screen/new_version.png", 2);
}

void VersionScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        // Entry 0 stores "Red" and entry 1 "Blue"; Cancel leaves the stored value untouched.
        global.N()["Core"]["Version"].set(global.Select == 0 ? "Red" : "Blue");
        go(stem::kPlayer);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kSlot);
    }
}

}  // namespace nubra
