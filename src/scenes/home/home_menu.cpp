/*
 * Gives the home menus their entry sequence and buttons: list movement is tried first, then accept
 * passes global.Select to the subclass's choose().
 */
#include "scenes/home/home_menu.hpp"

namespace nubra {

void HomeMenu::open(std::string_view name, const std::string& pic, int entries, Names accept, Names cancel) {
    // Comes before enter_as(), which replaces the name the beep is chosen by.
    entry_beep(accept, cancel);
    enter_as(name);
    choices = entries;
    show_picture(pic, entries);
    show_cursor();
}

void HomeMenu::input(const engine::InputEvent& ev) {
    if (list_buttons(ev)) return;
    if (ev.pressed(engine::Action::Accept))
        choose(global.Select);
    else if (ev.pressed(engine::Action::Cancel))
        go(stem::kHome);
}

}  // namespace nubra
