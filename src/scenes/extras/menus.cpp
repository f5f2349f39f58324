#include "scenes/menus.hpp"

namespace nubra {

const MenuTable& extras_menus() {
    static const MenuTable table = {
        // The title's extras: the creature index and the minigame practice.
        {
            .stem = stem::kOmake,
            .name = label::kOmake,
            .picture = "res/screen/extras_menu.png",
            .entries = 2,
            .beeps = {.accept = {label::kMenu}, .cancel = {label::kOmakeDex, label::kPreviewGame}},
            .accept = {{.to = stem::kOmakeDex}, {.to = stem::kOmakePlay}},
            .cancel = {.to = stem::kMenu},
        },
        // The practice: each minigame with a demo creature, nothing recorded. A
        // game comes back here silently; the ends are silent and left and right do
        // nothing.
        {
            .stem = stem::kOmakePlay,
            .name = label::kPreviewGame,
            .picture = "res/screen/extras_play.png",
            .entries = 3,
            .beeps = {.accept = {label::kOmake}},
            .silent_ends = true,
            .left_right = false,
            .accept = {{.to = stem::kBrick}, {.to = stem::kPunch}, {.to = stem::kBlock}},
            .cancel = {.to = stem::kOmake},
        },
    };
    return table;
}

}  // namespace nubra
