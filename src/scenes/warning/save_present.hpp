// Notice that the slot chosen for a new game already holds a save.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class SavePresent : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    static constexpr double kShown = 2.0;  // seconds the notice stays
};

}  // namespace nubra
