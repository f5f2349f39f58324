/*
 * Turns the creature back and forth for two and a half seconds, then marks the refusal and goes
 * home; with no active creature it goes home at once and marks nothing.
 */
#include "scenes/care/active_refuse.hpp"

#include "game/care.hpp"

namespace nubra {

void ActiveRefuse::enter() {
    shell.beeper_cancel();
    slot_ = find_active("Refusal");
    if (slot_ < 0) {
        global.Screen = label::kGear;
        go(stem::kHome);
        return;
    }
    show_creature();
    pose(4);
    auto seq = sequence();
    seq.wait(.5);
    // Two turns of two half-second steps, after the opening .5.
    for (int turn = 0; turn < 2; ++turn) {
        seq.then([this] { mirror(false); }).wait(.5);
        seq.then([this] { mirror(true); }).wait(.5);
    }
    seq.then([this] {
           care::mark_refused(me());
           global.Screen = label::kGear;
           go(stem::kHome);
       })
        .start();
}

}  // namespace nubra
