// The eatery's counter for the dish chosen on the list: eat it here, or take it
// home through the buy screen. Its cursor is its own, so that the list finds its
// dish again.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class EateryMenu : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void eat_here();
    void take_home();
    int64_t dish_ = -1;
    int cursor_ = 0;
};

}  // namespace nubra
