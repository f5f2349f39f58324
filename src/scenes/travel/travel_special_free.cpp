#include "scenes/travel/travel_special_free.hpp"

#include "game/travel.hpp"

namespace nubra {

void TravelSpecialFree::enter() {
    entry_beep({"play_travel"}, {"special_eotl", "special_tc", "special_store"});
    enter_as("travel_special");
    show_list("res/screen/travel_special.png", 3);
}

void TravelSpecialFree::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Cancel)) return go("scene_play_travel");
    if (!ev.pressed(Action::Accept)) return;
    switch (global.Select) {
        case 0:
            switch (travel::special_evolution(global)) {
                case travel::Evolution::Passes: go("scene_special_eotl"); break;
                case travel::Evolution::Fails: shell.beeper_cancel(); break;
                case travel::Evolution::Nothing: break;
            }
            break;
        case 1: go("scene_special_tc"); break;
        case 2: go("scene_special_store"); break;
        default: break;
    }
}

}  // namespace nubra
