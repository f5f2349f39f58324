#include "scenes/front/setup.hpp"

namespace nubra {

void SetupScreen::enter() {
    entry_beep({"menu"}, {"user", "sound", "size", "check"});
    enter_as("setup");
    show_list("res/screen/setup_menu.png", 4);
}

void SetupScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        switch (global.Select) {
            case 0: go("scene_user"); break;
            case 1: go("scene_sound"); break;
            case 2: go("scene_check"); break;
            case 3: go_window_size(); break;
            default: break;
        }
    } else if (ev.pressed(Action::Cancel)) {
        go("scene_menu");
    }
}

}  // namespace nubra
