#include "scenes/reset/reload.hpp"

#include "scenes/front/slot_recall.hpp"

namespace nubra {

void Reload::enter() {
    forget_game(global, shell);
    global.Screen = label::kLoad;  // the title greets it as a way back from loading
    go(stem::kMenu);
}

}  // namespace nubra
