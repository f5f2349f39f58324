// What the area menu's area is: its name, continent (a "*" for the home's own),
// rank, biome and the ability it takes to enter. Only cancel acts.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class WorldInfo : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
