#include "scenes/reset/reset.hpp"

namespace nubra {

void ResetScreen::enter() {
    entry_beep({"intro"}, {"reset_user", "reset_save"});
    enter_as("reset");
    show_list("res/screen/reset_menu.png", 2);
}

void ResetScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept))
        go(global.Select == 0 ? "scene_reset_user" : "scene_reset_save");
    else if (ev.pressed(Action::Cancel))
        engine().quit();  // writes nothing
}

}  // namespace nubra
