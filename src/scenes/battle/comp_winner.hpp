// A tourney won: the own fighter cheers on the winner's stand, then the battler
// pair goes back to its starting values and the home screen follows. No beep, no
// key.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class CompWinner : public Screen {
public:
    using Screen::Screen;
    void enter() override;

    static constexpr double kWinnerX = 90, kWinnerY = 60;
};

}  // namespace nubra
