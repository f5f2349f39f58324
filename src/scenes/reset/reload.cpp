#include "scenes/reset/reload.hpp"

namespace nubra {

void Reload::enter() {
    global.Nubra = Global::default_nubra();
    global.Screen = label::kLoad;  // the title greets it as a way back from loading
    go(stem::kMenu);
}

}  // namespace nubra
