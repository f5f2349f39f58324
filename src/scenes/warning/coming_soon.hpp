// Notice for a user-menu entry that is not there yet; returns to the user menu.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class ComingSoon : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    static constexpr double kShown = 2.0;  // seconds the notice stays
};

}  // namespace nubra
