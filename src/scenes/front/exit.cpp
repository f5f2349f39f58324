#include "scenes/front/exit.hpp"

namespace nubra {

void ExitScreen::enter() {
    entry_beep({}, {"menu"});
    enter_as("exit");
    show_list("res/screen/title_exit.png", 2);
}

void ExitScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        if (global.Select == 0)
            engine().quit();  // at once, nothing saved
        else
            go("scene_menu");
    } else if (ev.pressed(Action::Cancel)) {
        go("scene_menu");
    }
}

}  // namespace nubra
