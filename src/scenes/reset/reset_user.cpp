/*
 * Row 0 erases the memory file, puts global.Tavik back to its default and goes to the intro; row 1
 * and cancel lead back to the reset menu.
 */
#include "scenes/reset/reset_user.hpp"

#include "scenes/reset/erase_file.hpp"

namespace nubra {

void ResetUserScreen::enter() {
    shell.beeper_accept();
    enter_as(label::kResetUser);
    show_list("res/screen/reset_user.png", 2);
}

void ResetUserScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept) && global.Select == 0) {
        // The file goes first: if that fails, global.Tavik keeps its values and the screen stays.
        if (!erase_file(global.MemoryPath)) {
            shell.beeper_cancel();
            return;
        }
        // The boot that follows finds no memory and starts the device anew.
        global.Tavik = Global::default_tavik();
        go(stem::kIntro);
    } else if (ev.pressed(Action::Accept) || ev.pressed(Action::Cancel)) {
        go(stem::kReset);
    }
}

}  // namespace nubra
