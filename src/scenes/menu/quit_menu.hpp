// The quit-to-title question; nothing is saved on the way.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class QuitMenuScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
