/*
 * Confirms leaving for the title: Accept on entry 0 turns the icons off before going to kReload,
 * while Accept on the other entry or Cancel returns to the quit menu.
 */
#include "scenes/menu/quit_menu.hpp"

namespace nubra {

void QuitMenuScreen::enter() {
    entry_beep({label::kQuit});
    enter_as(label::kQuitMenu);
    show_list("res/screen/menu_quit_title.png", 2);
}

void QuitMenuScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept) && global.Select == 0) {
        shell.icon_off();  // the title shows the icons dark
        go(stem::kReload);
    } else if (ev.pressed(Action::Accept) || ev.pressed(Action::Cancel)) {
        go(stem::kMenuQuit);
    }
}

}  // namespace nubra
