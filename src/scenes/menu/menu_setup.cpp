/*
 * Routes Accept by the cursor to the sound menu, the skin chooser or the window size, and Cancel
 * to the game menu. Entry 2 goes through go_window_size instead of a plain go, and list_buttons
 * sees each event first.
 */
#include "scenes/menu/menu_setup.hpp"

namespace nubra {

void MenuSetupScreen::enter() {
    entry_beep({label::kMenuMenu}, {label::kSound, label::kShell, label::kGameSize});
    enter_as(label::kMenuSetup);
    show_list("res/screen/menu_setup.png", 3);
}

void MenuSetupScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        switch (global.Select) {
            case 0: go(stem::kSetupSound); break;
            case 1: go(stem::kSetupShell); break;
            case 2: go_window_size(); break;
            default: break;
        }
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kGamemenu);
    }
}

}  // namespace nubra
