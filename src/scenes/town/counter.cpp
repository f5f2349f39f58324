/*
 * Opens a three-entry menu either at once or after a timed cutaway, depending on the screen the
 * player came from. Both paths of open end in show_menu, which sets the flag that input waits for
 * before list moves and Accept can reach pick.
 */
#include "scenes/town/counter.hpp"

#include <string>

namespace nubra {

namespace {
constexpr double kArrivalSeconds = 2.0;
constexpr int kChoices = 3;
}  // namespace

void Counter::open(const char* cutaway, const char* menu, std::string_view name, Names returns) {
    show_list(menu, kChoices);
    choices = kChoices;
    if (!came_from({label::kTravelSpecial})) {
        entry_beep({}, returns);
        show_menu(name);
        return;
    }
    global.Select = 0;
    picture->visible = false;
    cutaway_ = &root().add<engine::Sprite>(cutaway, 1, 1);
    cutaway_->name = "Cutaway";
    shell.beeper_find();
    // The lambda keeps only a view of the name, so the characters behind it must outlive the two
    // seconds.
    after(kArrivalSeconds, [this, name] {
        cutaway_->visible = false;
        show_menu(name);
    });
}

void Counter::show_menu(std::string_view name) {
    enter_as(name);
    picture->visible = true;
    show_cursor();
    menu_shown_ = true;
}

void Counter::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Cancel)) return go(std::string(stem::kTravelSpecialPrefix) + global.mode());
    if (!menu_shown_) return;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) pick(global.Select);
}

}  // namespace nubra
