/*
 * Sends Accept to the save question from entry 0 and to the load question from the other, and
 * Cancel to the game menu, once list_buttons has passed on the event.
 */
#include "scenes/menu/menu_data.hpp"

namespace nubra {

void MenuDataScreen::enter() {
    entry_beep({label::kMenuMenu}, {label::kSave, label::kLoad}, {label::kSaveOk}, {label::kLoadOk});
    enter_as(label::kData);
    show_list("res/screen/menu_data.png", 2);
}

void MenuDataScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        go(global.Select == 0 ? stem::kDataSave : stem::kDataLoad);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kGamemenu);
    }
}

}  // namespace nubra
