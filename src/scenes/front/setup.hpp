// The title's device settings: user, sound, device information, window size.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class SetupScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
