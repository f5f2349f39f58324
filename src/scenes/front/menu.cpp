#include "scenes/front/menu.hpp"

namespace nubra {

void MenuScreen::enter() {
    // Only the names the title knows take it over; the boot's "intro" is greeted
    // silently, a game quit to the title (which leaves "load") with the cancel beep.
    if (came_from({"intro"}) || entry_beep({"exit"}, {"load", "setup", "omake", "slot"})) enter_as("menu");
    show_list("res/screen/title_menu.png", 4);
}

void MenuScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        static const char* const targets[] = {"scene_slot", "scene_load", "scene_setup", "scene_omake"};
        if (global.Select >= 0 && global.Select < 4) go(targets[global.Select]);
    } else if (ev.pressed(Action::Cancel)) {
        go("scene_exit");
    }
}

}  // namespace nubra
