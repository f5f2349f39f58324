/*
 * Leads to the two sound switches, music from entry 0 and effects from the other, and back to the
 * settings on Cancel; nothing is switched on this screen itself.
 */
#include "scenes/menu/setup_sound.hpp"

namespace nubra {

void SetupSoundScreen::enter() {
    entry_beep({label::kMenuSetup}, {label::kBgm, label::kSfx}, {label::kBgmOk, label::kSfxOk});
    enter_as(label::kSound);
    show_list("res/screen/setup_sound.png", 2);
}

void SetupSoundScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        go(global.Select == 0 ? stem::kSetupBgm : stem::kSetupSfx);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kMenuSetup);
    }
}

}  // namespace nubra
