/*
 * Passes the choice on through global.Screen: entry 0 leaves the praise label and the other the
 * scolding label, which ActiveDuty looks up to learn what was asked.
 */
#include "scenes/care/homemenu_duty.hpp"

namespace nubra {

void DutyMenuScreen::enter() {
    shell.beeper_accept();
    enter_as(label::kHomemenuDuty);
    show_list("res/screen/homemenu_duty.png", 2);
}

void DutyMenuScreen::input(const engine::InputEvent& ev) {
    if (list_buttons(ev)) return;
    if (ev.pressed(engine::Action::Accept)) {
        global.Screen = global.Select == 0 ? label::kDutyPraise : label::kDutyScold;
        go(stem::kActiveDuty);
    } else if (ev.pressed(engine::Action::Cancel)) {
        global.Screen = label::kGear;
        go(stem::kHome);
    }
}

}  // namespace nubra
