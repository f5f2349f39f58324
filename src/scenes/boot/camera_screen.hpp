// The camera choice after the boot on Android: five positions, of which 1 shows
// the screen alone (full view) and 2 the device close up (wide view); the others
// keep the view. Up and down move silently at the ends; accept goes on to the
// title menu.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class CameraScreen : public Screen {
public:
    using Screen::Screen;
    static constexpr int kPositions = 5;

    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
