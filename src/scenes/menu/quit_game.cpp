#include "scenes/menu/quit_game.hpp"

namespace nubra {

void QuitGameScreen::enter() {
    entry_beep({"quit"});
    enter_as("quit_game");
    show_list("res/screen/menu_quit_game.png", 2);
}

void QuitGameScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept) && global.Select == 0) {
        engine().quit();  // at once: neither the slot nor the device memory is written
    } else if (ev.pressed(Action::Accept) || ev.pressed(Action::Cancel)) {
        go("scene_menu_quit");
    }
}

}  // namespace nubra
