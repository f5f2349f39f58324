// The boot: the device's two intro pictures. The first stays until TavikTimer;
// then the device record comes up, the sound switches apply and the second picture
// shows with the intro beep; four seconds later (NubraTimer) the device goes on to
// the title menu, to the camera choice on Android, or, with accept and cancel held
// together, to the reset tools.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class Intro : public Screen {
public:
    using Screen::Screen;
    static constexpr double kFirstPictureSeconds = 2.0;   // TavikTimer
    static constexpr double kSecondPictureSeconds = 4.0;  // NubraTimer

    void enter() override;

private:
    void on_tavik_timer();
    void on_nubra_timer();
};

}  // namespace nubra
