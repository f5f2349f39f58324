/*
 * Opens the four-entry play menu and sends each choice to its scene, the first only after a check
 * of the active creature.
 */
#include "scenes/home/play_screen.hpp"

#include "game/home_life.hpp"

namespace nubra {

void PlayScreen::enter() {
    open(label::kPlay, "res/screen/home_play.png", 4, {label::kHome},
         {label::kPlayGame, label::kPlayQuest, label::kPlayBattle, label::kPlayTravel});
}

void PlayScreen::choose(int64_t entry) {
    switch (entry) {
        case 0: {
            int64_t slot = home::active_slot(global);
            // A negative slot means no active creature, so it is tested before the creature is
            // looked up.
            if (slot < 0 || !home::creature(global, slot)["Core"]["isActionable"].b()) return refuse();
            go(stem::kGameTrain);
            break;
        }
        case 1: go(stem::kPlayQuest); break;
        case 2: go(stem::kPlayBattle); break;
        case 3: go(stem::kPlayTravel); break;
        default: break;
    }
}

}  // namespace nubra
