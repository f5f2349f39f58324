#include "scenes/menus.hpp"

namespace nubra {

const MenuTable& minigames_menus() {
    static const MenuTable table = {
        // Training the active creature: the brick, punch and block games. Back from
        // a game (or anything but the play menu) it greets with the cancel beep;
        // the ends are silent and left and right do nothing.
        {
            .stem = stem::kGameTrain,
            .name = label::kPlayGame,
            .picture = "res/screen/train_menu.png",
            .entries = 3,
            .beeps = {.accept = {label::kPlay}, .otherwise = Beep::Cancel},
            .silent_ends = true,
            .left_right = false,
            .accept = {{.to = stem::kBrick}, {.to = stem::kPunch}, {.to = stem::kBlock}},
            .cancel = {.to = stem::kPlay},
        },
    };
    return table;
}

}  // namespace nubra
