#include "scenes/warning/save_present.hpp"

namespace nubra {

void SavePresent::enter() {
    // Keeps the caller's name ("slot"): going on greets the play mode with accept,
    // going back leaves the slot choice silent.
    enter_keeping_caller();
    shell.beeper_cancel();
    show_picture("res/screen/notice_save_present.png", 1);
    // Waiting it out goes on with the new game in the taken slot, as accept does.
    after(kShown, [this] { go(stem::kMode); });
}

void SavePresent::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Accept))
        go(stem::kMode);
    else if (ev.pressed(Action::Cancel))
        go(stem::kSlot);
}

}  // namespace nubra
