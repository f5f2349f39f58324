#include "scenes/menu/data_save.hpp"

namespace nubra {

void DataSaveScreen::enter() {
    entry_beep({label::kData});
    enter_as(label::kSave);
    show_list("res/screen/menu_save.png", 2);
}

void DataSaveScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept) && global.Select == 0) {
        // A slot that could not be written keeps its old file and is not greeted as saved.
        if (!global.save_team()) {
            shell.beeper_cancel();
            return;
        }
        // The lifetime counters and tenure that changed in play go with the save.
        global.save_core();
        mark_done(label::kSave);
        go(stem::kMenuData);
    } else if (ev.pressed(Action::Accept) || ev.pressed(Action::Cancel)) {
        go(stem::kMenuData);
    }
}

}  // namespace nubra
