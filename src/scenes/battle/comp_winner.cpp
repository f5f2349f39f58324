#include "scenes/battle/comp_winner.hpp"

#include <string>

#include "game/pictures.hpp"

namespace nubra {

void CompWinner::enter() {
    show_picture("res/screen/comp_winner.png", 1);
    Ref own = global.battlers()[1];
    auto& winner = root().add<engine::Sprite>(species_sheet(own["Species"].i(), own["Form"].i()), 16, 2);
    winner.name = "Winner";
    winner.centered = true;
    winner.x = kWinnerX;
    winner.y = kWinnerY;
    const int row = 16 * int(own["Gender"].i() == 1);
    auto pose = [&winner, row](int p) { winner.frame = p + row; };
    pose(2);
    sequence()
        .wait(.5)
        .then([pose] { pose(0); })
        .wait(.5)
        .then([pose] { pose(2); })
        .wait(1)
        .then([this] {
            global.clear_battlers();
            go(stem::kHome);
        })
        .start();
}

}  // namespace nubra
