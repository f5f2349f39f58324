/*
 * Chooses between two quit questions without quitting anything itself: entry 0 asks about the
 * title, the other about the program, and Cancel returns to the game menu.
 */
#include "scenes/menu/menu_quit.hpp"

namespace nubra {

void MenuQuitScreen::enter() {
    entry_beep({label::kMenuMenu}, {label::kQuitMenu, label::kQuitGame});
    enter_as(label::kQuit);
    show_list("res/screen/menu_quit.png", 2);
}

void MenuQuitScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        go(global.Select == 0 ? stem::kQuitMenu : stem::kQuitGame);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kGamemenu);
    }
}

}  // namespace nubra
