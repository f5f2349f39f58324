#include "scenes/front/menu.hpp"

namespace nubra {

void MenuScreen::enter() {
    // Only the names the title knows take it over; the boot's "intro" is greeted
    // silently, a game quit to the title (which leaves "load") with the cancel beep.
    if (came_from({label::kIntro}) ||
        entry_beep({label::kExit}, {label::kLoad, label::kSetup, label::kOmake, label::kSlot}))
        enter_as(label::kMenu);
    show_list("res/screen/title_menu.png", 4);
}

void MenuScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        static constexpr std::string_view targets[] = {stem::kSlot, stem::kLoad, stem::kSetup, stem::kOmake};
        if (global.Select >= 0 && global.Select < 4) go(targets[global.Select]);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kExit);
    }
}

}  // namespace nubra
