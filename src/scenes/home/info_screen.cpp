#include "scenes/home/info_screen.hpp"

#include "game/home_life.hpp"

namespace nubra {

void InfoScreen::enter() {
    open("info", "res/screen/home_info.png", 4, {"home", "player"}, {"info_party", "info_player", "info_record"});
}

void InfoScreen::choose(int64_t entry) {
    switch (entry) {
        case 0: {
            int64_t slot = home::active_slot(global);
            if (slot < 0) return refuse();
            global.Selected[0] = Value(slot);
            go("scene_info_profile");
            break;
        }
        case 1: go("scene_info_player"); break;
        case 2: go("scene_info_record"); break;
        case 3:
            global.role_call();
            go("scene_party_select");
            break;
        default: break;
    }
}

}  // namespace nubra
