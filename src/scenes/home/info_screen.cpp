/*
 * Opens the information list and turns its four entries into screen switches, passing the active
 * creature's slot on in Selected[0].
 */
#include "scenes/home/info_screen.hpp"

#include "game/home_life.hpp"

namespace nubra {

void InfoScreen::enter() {
    open(label::kInfo, "res/screen/home_info.png", 4, {label::kHome, label::kPlayer},
         {label::kInfoParty, label::kInfoPlayer, label::kInfoRecord});
}

void InfoScreen::choose(int64_t entry) {
    switch (entry) {
        case 0: {
            int64_t slot = home::active_slot(global);
            // A negative slot means no active creature: the press is refused before Selected[0] is
            // touched, and the menu stays open.
            if (slot < 0) return refuse();
            global.Selected[0] = Value(slot);
            go(stem::kInfoProfile);
            break;
        }
        case 1: go(stem::kInfoPlayer); break;
        case 2: go(stem::kInfoRecord); break;
        case 3:
            global.role_call();
            go(stem::kPartySelect);
            break;
        default: break;
    }
}

}  // namespace nubra
