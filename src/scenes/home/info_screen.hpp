// The information menu: the active creature's profile, the keeper, the records and
// the party list.
#pragma once

#include "scenes/home/home_menu.hpp"

namespace nubra {

class InfoScreen : public HomeMenu {
public:
    using HomeMenu::HomeMenu;
    void enter() override;

protected:
    void choose(int64_t entry) override;
};

}  // namespace nubra
