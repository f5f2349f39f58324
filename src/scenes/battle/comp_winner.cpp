/*
 * Plays one timed sequence of two seconds and leaves by itself.
 */
#include "scenes/battle/comp_winner.hpp"

#include <string>

namespace nubra {

void CompWinner::enter() {
    show_picture("res/screen/comp_winner.png", 1);
    // Battler 1 is the own side; its look is read here, before the last step clears the pair.
    auto& winner = root().add<Figure>(Look::of(global.battlers()[1]), 2);
    winner.name = "Winner";
    winner.centered = true;
    winner.x = kWinnerX;
    winner.y = kWinnerY;
    sequence()
        .wait(.5)
        .then([&winner] { winner.pose(0); })
        .wait(.5)
        .then([&winner] { winner.pose(2); })
        .wait(1)
        .then([this] {
            global.clear_battlers();
            go(stem::kHome);
        })
        .start();
}

}  // namespace nubra
