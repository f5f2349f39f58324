// The play menu: training, quests, battles and travel.
#pragma once

#include "scenes/home/home_menu.hpp"

namespace nubra {

class PlayScreen : public HomeMenu {
public:
    using HomeMenu::HomeMenu;
    void enter() override;

protected:
    void choose(int64_t entry) override;
};

}  // namespace nubra
