#include "scenes/menu/menu_data.hpp"

namespace nubra {

void MenuDataScreen::enter() {
    entry_beep({"menu_menu"}, {"save", "load"}, {"save_ok"}, {"load_ok"});
    enter_as("data");
    show_list("res/screen/menu_data.png", 2);
}

void MenuDataScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        go(global.Select == 0 ? "scene_data_save" : "scene_data_load");
    } else if (ev.pressed(Action::Cancel)) {
        go("scene_gamemenu");
    }
}

}  // namespace nubra
