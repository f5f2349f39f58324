/*
 * Lists four settings rows and turns the cursor into a jump: rows 0 to 2 go straight to their
 * screens, row 3 leaves through go_window_size, and any other value does nothing. Cancel returns
 * to the title menu.
 */
#include "scenes/front/setup.hpp"

namespace nubra {

void SetupScreen::enter() {
    entry_beep({label::kMenu}, {label::kUser, label::kSound, label::kSize, label::kCheck});
    enter_as(label::kSetup);
    show_list("res/screen/setup_menu.png", 4);
}

void SetupScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        switch (global.Select) {
            case 0: go(stem::kUser); break;
            case 1: go(stem::kSound); break;
            case 2: go(stem::kCheck); break;
            case 3: go_window_size(); break;
            default: break;
        }
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kMenu);
    }
}

}  // namespace nubra
