// The game menu: save and load, settings, the creature index and quitting.
#pragma once

#include "scenes/home/home_menu.hpp"

namespace nubra {

class GamemenuScreen : public HomeMenu {
public:
    using HomeMenu::HomeMenu;
    void enter() override;

protected:
    void choose(int64_t entry) override;
};

}  // namespace nubra
