#include "scenes/front/sound_switch.hpp"

namespace nubra {

void SoundSwitch::enter_switch(bool cursor_always) {
    bool from_menu = entry_beep({label::kSound});
    global.Screen = target_ == Target::Music ? label::kBgm : label::kSfx;
    if (from_menu || cursor_always) global.Select = 0;
    show_list(target_ == Target::Music ? "res/screen/setup_bgm.png" : "res/screen/setup_sfx.png", 2);
}

void SoundSwitch::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        if (global.Select == 0 || global.Select == 1) store(global.Select == 0);
    } else if (ev.pressed(Action::Cancel)) {
        go(back_);
    }
}

void SoundSwitch::store(bool on) {
    if (target_ == Target::Music) {
        mark_done(label::kBgm);
        global.T()["Core"]["Music"].set(on);
        on ? shell.unmute_music() : shell.mute_music();
    } else {
        mark_done(label::kSfx);
        global.T()["Core"]["SFX"].set(on);
        on ? shell.unmute_sfx() : shell.mute_sfx();
    }
    global.save_core();
    go(back_);
}

}  // namespace nubra
