#include "scenes/home/play_screen.hpp"

#include "game/home_life.hpp"

namespace nubra {

void PlayScreen::enter() {
    open("play", "res/screen/home_play.png", 4, {"home"}, {"play_game", "play_quest", "play_battle", "play_travel"});
}

void PlayScreen::choose(int64_t entry) {
    switch (entry) {
        case 0: {
            int64_t slot = home::active_slot(global);
            if (slot < 0 || !home::creature(global, slot)["Core"]["isActionable"].b()) return refuse();
            go("scene_game_train");
            break;
        }
        case 1: go("scene_play_quest"); break;
        case 2: go("scene_play_battle"); break;
        case 3: go("scene_play_travel"); break;
        default: break;
    }
}

}  // namespace nubra
