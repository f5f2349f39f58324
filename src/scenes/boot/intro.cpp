#include "scenes/boot/intro.hpp"

namespace nubra {

void Intro::enter() {
    enter_as(label::kIntro);
    show_picture("res/screen/_intro_1.png", 1);
    after(kFirstPictureSeconds, [this] { on_tavik_timer(); });
}

void Intro::on_tavik_timer() {
    if (!global.launch_game()) {
        engine().quit();  // the device memory would be lost (the error stream says why)
        return;
    }
    shell.icon_on();
    const Device device(global);
    if (device.music().b())
        shell.unmute_music();
    else
        shell.mute_music();
    if (device.sfx().b())
        shell.unmute_sfx();
    else
        shell.mute_sfx();
    show_picture("res/screen/_intro_2.png", 1);
    shell.beeper_intro();  // after the switches: silent when the effects are off
    after(kSecondPictureSeconds, [this] { on_nubra_timer(); });
}

void Intro::on_nubra_timer() {
    using engine::Action;
    if (engine().is_held(Action::Accept) && engine().is_held(Action::Cancel)) {
        // The reset tools: the icons stay lit and this boot saves nothing.
        go(stem::kReset);
        return;
    }
    shell.icon_off();
    global.save_core();
    go(global.config().platform == "Android" ? stem::kCamera : stem::kMenu);
}

}  // namespace nubra
