#include "scenes/home/home_hub.hpp"

#include "core/console.hpp"
#include "game/home_life.hpp"
#include "scenes/home/home_icons.hpp"

namespace nubra {

void HomeHub::home_entry_beep() {
    if (came_from({label::kInfo, label::kGear, label::kPlay, label::kMenuMenu}))
        shell.beeper_cancel();
    else if (came_from({label::kSave}))
        shell.beeper_save();
    else
        shell.beeper_accept();
}

void HomeHub::build_clock() {
    hour_ = &text("", 4, 3);
    hour_->name = "Hour";
    text(":", 20, 3);
    minute_ = &text("", 28, 3);
    minute_->name = "Minute";
    // Room for a two-digit month inside the screen's edge.
    day_ = &text("", 136, 3);
    day_->name = "Day";
    text("/", 152, 3);
    month_ = &text("", 160, 3);
    month_->name = "Month";
}

void HomeHub::show_time() {
    const Calendar t(global);
    hour_->text = home::two_digits(t.hour().i());
    minute_->text = home::two_digits(t.minute().i());
    day_->text = home::two_digits(t.day().i());
    month_->text = std::to_string(t.month().i());
}

double HomeHub::timer_period(const char* column) {
    const Value& v = global.data(0)[column];
    if (v.is_number() && v.r() > 0) return v.r();
    console().err(std::string("Table data: ") + column + " must be a positive number of seconds; that timer stays off");
    return 0;
}

engine::Sprite& HomeHub::add_marker(const std::string& node_name) {
    static const char* const names[] = {"Ill", "Injured", "Depressed", "Happy", "Asleep", "Dying", "Disciplinable"};
    auto& m = root().add<IconSprite>(IconSprite::status_icons());
    m.name = node_name;
    m.visible = false;
    for (int i = 0; i < 7; ++i) m.animations[names[i]] = {{2 * i, 2 * i + 1}, 2.0, true};
    return m;
}

void HomeHub::take_focus() {
    focused = true;
    global.Select = 0;
    light_icon();
    shell.beeper_accept();
}

void HomeHub::drop_focus() {
    focused = false;
    shell.icon_off();
    shell.beeper_cancel();
}

void HomeHub::light_icon() {
    switch (global.Select) {
        case 0: shell.icon_info(); break;
        case 1: shell.icon_gear(); break;
        case 2: shell.icon_play(); break;
        default: shell.icon_menu(); break;
    }
}

bool HomeHub::move_icon(const engine::InputEvent& ev) {
    using engine::Action;
    if (!focused) return ev.pressed(Action::Left) || ev.pressed(Action::Right);
    return step_cursor(ev, 3, [this] { light_icon(); });
}

void HomeHub::open_icon() {
    static constexpr std::string_view targets[] = {stem::kInfo, stem::kGear, stem::kPlay, stem::kGamemenu};
    if (global.Select >= 0 && global.Select <= 3) go(targets[global.Select]);
}

}  // namespace nubra
