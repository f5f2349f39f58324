// The user name entry: a one-line text field, confirmed or abandoned with the
// keyboard's own keys; the device buttons do nothing here.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class Username : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    engine::TextField* field_ = nullptr;
};

}  // namespace nubra
