// The skin chooser: the edition's skins with a live preview on the device. Left
// and right step one skin, up and down ten; cancel puts the old skin back.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class SetupShell : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void shell_select();
    void move_to(int64_t cursor);
    const Table* skins_ = nullptr;
    engine::Label* name_ = nullptr;
};

}  // namespace nubra
