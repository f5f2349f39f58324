#include "scenes/menu/setup_sound.hpp"

namespace nubra {

void SetupSoundScreen::enter() {
    entry_beep({"menu_setup"}, {"bgm", "sfx"}, {"bgm_ok", "sfx_ok"});
    enter_as("sound");
    show_list("res/screen/setup_sound.png", 2);
}

void SetupSoundScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        go(global.Select == 0 ? "scene_setup_bgm" : "scene_setup_sfx");
    } else if (ev.pressed(Action::Cancel)) {
        go("scene_menu_setup");
    }
}

}  // namespace nubra
