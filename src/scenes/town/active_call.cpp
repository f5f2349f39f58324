/*
 * Plays the arrival as one chain of timed steps queued by enter(). Without an arriving creature it
 * goes home before anything is built.
 */
#include "scenes/town/active_call.hpp"

#include "game/transfer.hpp"

namespace nubra {

void ActiveCall::enter() {
    slot_ = find_active("Arrival");
    if (slot_ < 0) return go(stem::kHome);
    build(11);
    // Stays hidden until the step with the win beep, 0.5 + 1 + 0.5 + 1 = 3 seconds in.
    creature_->visible = false;
    sequence()
        .wait(.5)
        .then([this] {
            hands(3);
            shell.beeper_find();
            show_core(true);
        })
        .wait(1)
        .then([this] {
            hands(12);
            show_core(false);
            show_effect();
            shell.beeper_gleam();
        })
        .wait(.5)
        .then([this] { hands(10); })
        .wait(1)
        .then([this] {
            shell.beeper_win();
            creature_->visible = true;
            pose(2);
            hands(2);
        })
        .wait(2)
        .then([this] {
            // The clock moves in the last step, so the early way home costs no time.
            global.skip_time(transfer::kMinutes);
            // The name the counter left stays: the home greets it with the accept beep.
            go(stem::kHome);
        })
        .start();
}

}  // namespace nubra
