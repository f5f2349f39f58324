#include "scenes/town/active_seal.hpp"

#include "game/transfer.hpp"

namespace nubra {

void ActiveSeal::enter() {
    slot_ = find_active("Seal");
    if (slot_ < 0) {
        global.Screen = label::kTcYn;
        return go(stem::kSpecialTc);
    }
    build(10);
    pose(9);
    sequence()
        .wait(.5)
        .then([this] {
            pose(15);
            shell.beeper_devolve();
        })
        .wait(3)
        .then([this] {
            hands(3);
            creature_->visible = false;
            show_effect();
            shell.beeper_gleam();
        })
        .wait(.5)
        .then([this] { hands(0); })
        .wait(1)
        .then([this] {
            hands(5);
            show_core(true);
            shell.beeper_find();
        })
        .wait(2)
        .then([this] { finish(); })
        .start();
}

// Everything the seal changes happens here, at once.
void ActiveSeal::finish() {
    if (!transfer::seal_active(global)) {
        // Nothing was sealed: back to the counter, which greets with the cancel beep.
        global.Screen = label::kTcYn;
        return go(stem::kSpecialTc);
    }
    global.Screen = label::kSave;
    go(stem::kHome);
}

}  // namespace nubra
