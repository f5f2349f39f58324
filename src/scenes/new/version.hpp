// The edition of a new game, "Red" or "Blue".
#pragma once

#include "game/screen.hpp"

namespace nubra {

class VersionScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
