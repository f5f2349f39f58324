// The slot eraser: deletes slot 1 or 2 at once and boots anew.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class ResetSaveScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
