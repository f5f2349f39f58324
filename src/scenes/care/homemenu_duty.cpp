#include "scenes/care/homemenu_duty.hpp"

namespace nubra {

void DutyMenuScreen::enter() {
    shell.beeper_accept();
    enter_as("homemenu_duty");
    show_list("res/screen/homemenu_duty.png", 2);
}

void DutyMenuScreen::input(const engine::InputEvent& ev) {
    if (list_buttons(ev)) return;
    if (ev.pressed(engine::Action::Accept)) {
        global.Screen = global.Select == 0 ? "duty_praise" : "duty_scold";
        go("scene_active_duty");
    } else if (ev.pressed(engine::Action::Cancel)) {
        global.Screen = "gear";
        go("scene_home");
    }
}

}  // namespace nubra
