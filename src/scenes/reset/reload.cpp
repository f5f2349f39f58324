#include "scenes/reset/reload.hpp"

namespace nubra {

void ReloadScreen::enter() {
    global.Nubra = Global::default_nubra();
    global.Screen = "load";  // the title greets it as a way back from loading
    go("scene_menu");
}

}  // namespace nubra
