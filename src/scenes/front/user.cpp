#include "scenes/front/user.hpp"

namespace nubra {

void UserScreen::enter() {
    entry_beep({"setup"}, {"username", "birthday"}, {"username_ok", "birthday_ok"});
    enter_as("user");
    show_list("res/screen/setup_user.png", 4);
}

void UserScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        switch (global.Select) {
            case 0: go("scene_username"); break;
            case 1: go("scene_bday"); break;
            case 2:
            case 3: go("scene_coming_soon"); break;
            default: break;
        }
    } else if (ev.pressed(Action::Cancel)) {
        go("scene_setup");
    }
}

}  // namespace nubra
