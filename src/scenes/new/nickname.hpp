// The name entry of a new game: the keeper's name, the starter's, or the two
// imported creatures' one after the other. Its role is the name of the screen
// that opened it; it writes a name into global.Screen only when it moves on or
// back.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class NicknameScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void accept();
    void cancel();
    void show_role();

    engine::TextField* field_ = nullptr;
    engine::Label* prompt_ = nullptr;
};

}  // namespace nubra
