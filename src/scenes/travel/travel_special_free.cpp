/*
 * Shows a list of three entries and opens the screen behind the accepted one. The first entry is
 * checked each time it is accepted, the other two open without a check.
 */
#include "scenes/travel/travel_special_free.hpp"

#include "game/travel.hpp"

namespace nubra {

void TravelSpecialFree::enter() {
    entry_beep({label::kPlayTravel}, {label::kSpecialEotl, label::kSpecialTc, label::kSpecialStore});
    enter_as(label::kTravelSpecial);
    show_list("res/screen/travel_special.png", 3);
}

void TravelSpecialFree::input(const engine::InputEvent& ev) {
    using engine::Action;
    // The list sees the event first; what it takes reaches neither cancel nor accept.
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Cancel)) return go(stem::kPlayTravel);
    if (!ev.pressed(Action::Accept)) return;
    switch (global.Select) {
        case 0:
            // Only Passes changes the screen. Fails beeps, while Nothing ignores the button
            // without a sound.
            switch (travel::special_evolution(global)) {
                case travel::Evolution::Passes: go(stem::kSpecialEotl); break;
                case travel::Evolution::Fails: shell.beeper_cancel(); break;
                case travel::Evolution::Nothing: break;
            }
            break;
        case 1: go(stem::kSpecialTc); break;
        case 2: go(stem::kSpecialStore); break;
        default: break;
    }
}

}  // namespace nubra
