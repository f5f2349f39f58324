#include "scenes/menu/data_load.hpp"

#include "scenes/front/slot_recall.hpp"

namespace nubra {

void DataLoadScreen::enter() {
    entry_beep({label::kData});
    enter_as(label::kLoad);
    show_list("res/screen/menu_load.png", 2);
}

void DataLoadScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept) && global.Select == 0) {
        // A slot gone or unreadable is refused: the game in play stays as it is.
        if (!recall_slot(global, shell, global.SavePath)) {
            shell.beeper_cancel();
            return;
        }
        mark_done(label::kLoad);
        go(stem::kMenuData);
    } else if (ev.pressed(Action::Accept) || ev.pressed(Action::Cancel)) {
        go(stem::kMenuData);
    }
}

}  // namespace nubra
