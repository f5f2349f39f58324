#include "scenes/boot/camera_screen.hpp"

namespace nubra {

void CameraScreen::enter() {
    // The title menu then takes the player as coming straight from the boot. The
    // cursor stays where the boot left it (0).
    global.Screen = label::kIntro;
    show_list("res/screen/camera.png", kPositions);
}

void CameraScreen::input(const engine::InputEvent& ev) {
    if (list_buttons(ev, /*silent_ends=*/true, /*left_right=*/false)) return;
    if (!ev.pressed(engine::Action::Accept)) return;
    if (global.Select == 1)
        shell.camera_full();
    else if (global.Select == 2)
        shell.camera_wide();
    go(stem::kMenu);
}

}  // namespace nubra
