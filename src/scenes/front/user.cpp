/*
 * Lists four user rows and opens the one under the cursor: name, birthday, or for both rows 2 and
 * 3 the same coming-soon screen. Other cursor values do nothing, and cancel returns to the
 * settings.
 */
#include "scenes/front/user.hpp"

namespace nubra {

void UserScreen::enter() {
    entry_beep({label::kSetup}, {label::kUsername, label::kBirthday}, {label::kUsernameOk, label::kBirthdayOk});
    enter_as(label::kUser);
    show_list("res/screen/setup_user.png", 4);
}

void UserScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        switch (global.Select) {
            case 0: go(stem::kUsername); break;
            case 1: go(stem::kBday); break;
            case 2:
            case 3: go(stem::kComingSoon); break;
            default: break;
        }
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kSetup);
    }
}

}  // namespace nubra
