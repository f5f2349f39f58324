#include "scenes/new/mode.hpp"

namespace nubra {

void Mode::enter() {
    entry_beep({label::kSlot});
    enter_as(label::kMode);
    global.N()["Core"]["Mode"].set("Free");
    go(stem::kVersion);
}

}  // namespace nubra
