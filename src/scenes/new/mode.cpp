#include "scenes/new/mode.hpp"

namespace nubra {

void ModeScreen::enter() {
    entry_beep({"slot"});
    enter_as("mode");
    global.N()["Core"]["Mode"].set("Free");
    go("scene_version");
}

}  // namespace nubra
