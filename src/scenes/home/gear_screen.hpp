// The gear menu: care of the active creature, the egg carton and the items.
#pragma once

#include "scenes/home/home_menu.hpp"

namespace nubra {

class GearScreen : public HomeMenu {
public:
    using HomeMenu::HomeMenu;
    void enter() override;

protected:
    void choose(int64_t entry) override;
};

}  // namespace nubra
