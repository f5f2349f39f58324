/*
 * Offers the music and effects rows and opens the switch under the cursor; cancel returns to the
 * settings.
 */
#include "scenes/front/sound.hpp"

namespace nubra {

void SoundScreen::enter() {
    // A stored switch is greeted like a step forward here.
    bool listed = entry_beep({label::kSetup, label::kBgmOk, label::kSfxOk}, {label::kBgm, label::kSfx});
    global.Screen = label::kSound;
    // A caller in neither list leaves the cursor where it was, though the screen name is taken
    // over regardless.
    if (listed) global.Select = 0;
    show_list("res/screen/setup_sound.png", 2);
}

void SoundScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        if (global.Select == 0)
            go(stem::kBgm);
        else if (global.Select == 1)
            go(stem::kSfx);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kSetup);
    }
}

}  // namespace nubra
