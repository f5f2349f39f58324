/*
 * Shows a list of two rows and turns the accepted row into the next stem.
 */
#include "scenes/reset/reset.hpp"

namespace nubra {

void ResetScreen::enter() {
    entry_beep({label::kIntro}, {label::kResetUser, label::kResetSave});
    enter_as(label::kReset);
    show_list("res/screen/reset_menu.png", 2);
}

void ResetScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    // An event that list_buttons() has taken ends here and is not read again as accept or cancel.
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept))
        go(global.Select == 0 ? stem::kResetUser : stem::kResetSave);
    else if (ev.pressed(Action::Cancel))
        engine().quit();  // writes nothing
}

}  // namespace nubra
