#include "scenes/menu/menu_setup.hpp"

namespace nubra {

void MenuSetupScreen::enter() {
    entry_beep({"menu_menu"}, {"sound", "shell", "game_size"});
    enter_as("menu_setup");
    show_list("res/screen/menu_setup.png", 3);
}

void MenuSetupScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        switch (global.Select) {
            case 0: go("scene_setup_sound"); break;
            case 1: go("scene_setup_shell"); break;
            case 2: go_window_size(); break;
            default: break;
        }
    } else if (ev.pressed(Action::Cancel)) {
        go("scene_gamemenu");
    }
}

}  // namespace nubra
