/*
 * Shows a two-row list whose first row ends the program at once, while the other row and cancel
 * return to the title menu.
 */
#include "scenes/front/exit.hpp"

namespace nubra {

void ExitScreen::enter() {
    entry_beep({}, {label::kMenu});
    enter_as(label::kExit);
    show_list("res/screen/title_exit.png", 2);
}

void ExitScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        if (global.Select == 0)
            engine().quit();  // at once, nothing saved
        else
            go(stem::kMenu);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kMenu);
    }
}

}  // namespace nubra
