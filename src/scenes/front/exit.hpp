// The exit prompt of the title menu: quit the program, or stay.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class ExitScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
