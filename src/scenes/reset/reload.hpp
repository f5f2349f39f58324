// The passage from a game quit to the title: a fresh default save record and
// the device's skin take the place of the game in play, and the title menu
// opens. Nothing is saved.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class Reload : public Screen {
public:
    using Screen::Screen;
    void enter() override;
};

}  // namespace nubra
