#include "scenes/menu/quit_game.hpp"

namespace nubra {

void QuitGameScreen::enter() {
    entry_beep({label::kQuit});
    enter_as(label::kQuitGame);
    show_list("res/screen/menu_quit_game.png", 2);
}

void QuitGameScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept) && global.Select == 0) {
        engine().quit();  // at once: neither the slot nor the device memory is written
    } else if (ev.pressed(Action::Accept) || ev.pressed(Action::Cancel)) {
        go(stem::kMenuQuit);
    }
}

}  // namespace nubra
