// The user menu of the title settings: name, birthday, and two entries to come.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class UserScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
