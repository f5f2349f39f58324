/*
 * Sets the window scale from a four-row list, then returns to whichever settings menu opened it.
 */
#include "scenes/front/size.hpp"

namespace nubra {

void SizeScreen::enter() {
    shell.beeper_accept();
    enter_keeping_caller();
    show_list("res/screen/setup_size.png", 4);
}

void SizeScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        // Row 0 gives scale 1 and row 3 scale 4; other cursor values leave the window alone.
        if (global.Select >= 0 && global.Select < 4) engine().set_window_scale(int(global.Select) + 1);
        if (came_from({label::kSetup})) {
            // Replaced only once came_from has matched the caller, so the menu can tell a chosen
            // size from a cancel.
            global.Screen = label::kSize;
            go(stem::kSetup);
        } else if (came_from({label::kMenuSetup})) {
            global.Screen = label::kGameSize;
            go(stem::kMenuSetup);
        }
    } else if (ev.pressed(Action::Cancel)) {
        // Back with the caller's name untouched: the menu greets it silently.
        if (came_from({label::kSetup}))
            go(stem::kSetup);
        else if (came_from({label::kMenuSetup}))
            go(stem::kMenuSetup);
    }
}

}  // namespace nubra
