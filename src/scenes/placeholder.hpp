// A small screen to stand in until the boot screen exists: a cursor over three lines.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class PlaceholderScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    engine::Label* cursor_ = nullptr;
};

}  // namespace nubra
