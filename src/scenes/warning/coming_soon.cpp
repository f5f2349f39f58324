#include "scenes/warning/coming_soon.hpp"

namespace nubra {

void ComingSoon::enter() {
    // Keeps the caller's name ("user"), so the user menu comes back without a beep.
    enter_keeping_caller();
    shell.beeper_cancel();
    show_picture("res/screen/notice_coming_soon.png", 1);
    after(kShown, [this] { go(stem::kUser); });
}

void ComingSoon::input(const engine::InputEvent& ev) {
    if (ev.pressed(engine::Action::Cancel)) go(stem::kUser);
}

}  // namespace nubra
