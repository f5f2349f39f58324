// The play-mode step: every new game is played in the "Free" mode, so it passes
// straight on to the edition.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class Mode : public Screen {
public:
    using Screen::Screen;
    void enter() override;
};

}  // namespace nubra
