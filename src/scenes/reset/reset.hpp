// The reset menu, reached by holding accept and cancel at the end of the boot:
// erase the device memory or a save slot; cancel ends the program.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class ResetScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
