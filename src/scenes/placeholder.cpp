/*
 * Keeps the chosen row in global.Select, and input() places the cursor from it after each event.
 */
#include "scenes/placeholder.hpp"

namespace nubra {

void PlaceholderScreen::enter() {
    global.Screen = "placeholder";
    global.Select = 0;
    auto& title = root().add<engine::Label>("NUBRA");
    title.x = 70;
    title.y = 20;
    const char* lines[] = {"START", "OPTIONS", "QUIT"};
    for (int i = 0; i < 3; ++i) {
        auto& l = root().add<engine::Label>(lines[i]);
        l.x = 60;
        l.y = 56 + i * 12;
    }
    cursor_ = &root().add<engine::Label>(">");
    cursor_->x = 48;
    cursor_->y = 56;
}

void PlaceholderScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    // The two bounds keep Select within 0 to 2, so the cursor stops at either end instead of
    // wrapping.
    if (ev.pressed(Action::Up) && global.Select > 0) {
        --global.Select;
        shell.beeper_select();
    } else if (ev.pressed(Action::Down) && global.Select < 2) {
        ++global.Select;
        shell.beeper_select();
    } else if (ev.pressed(Action::Accept)) {
        shell.beeper_accept();
        if (global.Select == 2) engine().quit();
    } else if (ev.pressed(Action::Cancel)) {
        shell.beeper_cancel();
    }
    // Same spacing as the lines in enter(): row 2 gives 56 + 2 * 12 = 80.
    cursor_->y = 56 + double(global.Select) * 12;
}

}  // namespace nubra
