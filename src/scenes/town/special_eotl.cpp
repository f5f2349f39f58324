/*
 * Shows a timed cutaway before the evolution targets, or the targets at once when the player
 * returns from the question. Both routes end in open, which takes over the screen's name and lists
 * what evolution::alternate gives.
 */
#include "scenes/town/special_eotl.hpp"

#include <string>

namespace nubra {

namespace {
constexpr double kArrivalSeconds = 2.0;
}  // namespace

void SpecialEotl::enter() {
    build("res/screen/special_eotl.png");
    if (came_from({label::kEotlYn})) {
        shell.beeper_cancel();
        return open();
    }
    cutaway_ = &root().add<engine::Sprite>("res/screen/evolve_cutaway.png", 1, 1);
    cutaway_->name = "Cutaway";
    shell.beeper_find();
    after(kArrivalSeconds, [this] { open(); });
}

void SpecialEotl::open() {
    global.Screen = label::kSpecialEotl;
    // Null on the way back from the question, where enter returns before making the sprite.
    if (cutaway_) cutaway_->visible = false;
    show(evolution::alternate(global, species()));
}

void SpecialEotl::back() { go(std::string(stem::kTravelSpecialPrefix) + global.mode()); }

}  // namespace nubra
