/*
 * Plays the death as a timed sequence, three seconds of the creature and two of the farewell
 * picture, and changes the record only when it ends. The last step also chooses the next screen.
 */
#include "scenes/care/active_death.hpp"

#include "game/home_life.hpp"
#include "game/party.hpp"

namespace nubra {

void ActiveDeath::enter() {
    slot_ = find_active("Death");
    if (slot_ >= 0) {
        show_creature();
        pose(14);
    }
    farewell_ = &root().add<engine::Sprite>("res/screen/death.png", 1, 1);
    farewell_->name = "Screens";
    farewell_->visible = false;
    farewell_->animations["default"] = {{0}, 1.0, true};
    shell.beeper_death();
    sequence()
        .wait(3)
        .then([this] {
            shell.beeper_gleam();
            // Null when no active creature was found; the farewell still plays.
            if (creature_) creature_->visible = false;
            farewell_->visible = true;
            farewell_->play("default");
        })
        .wait(2)
        .then([this] { finish(); })
        .start();
}

void ActiveDeath::finish() {
    if (slot_ >= 0) death_active(global, slot_);
    global.Screen = label::kPlay;
    Ref active = active_cell(global);
    active.set(Value(-1));
    // Searched after the slot is blanked, so the dead creature cannot succeed itself. If nobody is
    // found, the -1 written above stays.
    if (int64_t next = last_living_slot(global); next >= 0) {
        active.set(Value(next));
        go(stem::kHome);
    } else {
        go(stem::kReplaceStarter);
    }
}

}  // namespace nubra
