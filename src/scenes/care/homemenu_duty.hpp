// The discipline menu: praise or scold the active creature.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class DutyMenuScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
