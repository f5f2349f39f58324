// After the keeper's name: choose a starter, or bring two creatures over from an
// earlier device.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class StarterScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
