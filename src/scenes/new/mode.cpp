/*
 * Does all its work on entry and takes no input.
 */
#include "scenes/new/mode.hpp"

namespace nubra {

void Mode::enter() {
    entry_beep({label::kSlot});
    enter_as(label::kMode);
    mode_cell(global).set("Free");
    go(stem::kVersion);
}

}  // namespace nubra
