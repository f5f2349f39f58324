// The erase-memory question: deletes the device memory and boots anew.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class ResetUserScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
