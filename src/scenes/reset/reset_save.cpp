/*
 * Turns the chosen row into a slot's file and goes on to the intro only when erase_file()
 * succeeds.
 */
#include "scenes/reset/reset_save.hpp"

#include "scenes/front/slot_recall.hpp"
#include "scenes/reset/erase_file.hpp"

namespace nubra {

void ResetSaveScreen::enter() {
    shell.beeper_accept();
    enter_as(label::kResetSave);
    show_list("res/screen/reset_save.png", 2);
}

void ResetSaveScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        // Rows other than 0 and 1 never reach slot_file().
        if (global.Select < 0 || global.Select > 1) return;
        if (!erase_file(slot_file(global, int(global.Select)))) {
            // After a failed deletion the screen stays open, and accept can be pressed again.
            shell.beeper_cancel();
            return;
        }
        go(stem::kIntro);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kReset);
    }
}

}  // namespace nubra
