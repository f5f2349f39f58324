#include "scenes/menu/menu_quit.hpp"

namespace nubra {

void MenuQuitScreen::enter() {
    entry_beep({"menu_menu"}, {"quit_menu", "quit_game"});
    enter_as("quit");
    show_list("res/screen/menu_quit.png", 2);
}

void MenuQuitScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        go(global.Select == 0 ? "scene_quit_menu" : "scene_quit_game");
    } else if (ev.pressed(Action::Cancel)) {
        go("scene_gamemenu");
    }
}

}  // namespace nubra
