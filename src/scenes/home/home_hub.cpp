/*
 * Supplies the clock labels, status marker and icon row that the home screens build on.
 * build_clock() has to run before show_time(), which writes through the label pointers it sets.
 * The icon row keeps its cursor in global.Select; light_icon() and open_icon() both read it with
 * the same order of icons, so the lit icon is the one that opens.
 */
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
    // Forgets the numbers last shown, so the first show_time() after a build writes all four
    // labels, which start out empty.
    for (int64_t& v : shown_) v = kNothingShown;
}

void HomeHub::show_time() {
    // Runs every clock minute: each field read along its trail in the record (the
    // default's for a field the record lacks), a label written only when its
    // number changed.
    auto show = [&](engine::Label* label, Trail& trail, int64_t& shown, const char* field, bool two_digits) {
        const Value* own = trail.find(global.Nubra);
        const int64_t v = own ? own->i() : global.N()["Time"][field].i();
        if (v == shown) return;
        shown = v;
        label->text = two_digits ? home::two_digits(v) : std::to_string(v);
    };
    show(hour_, time_[0], shown_[0], "Hour", true);
    show(minute_, time_[1], shown_[1], "Minute", true);
    show(day_, time_[2], shown_[2], "Day", true);
    show(month_, time_[3], shown_[3], "Month", false);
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
    // Condition i owns frames 2i and 2i + 1 of status_icons(), so the names here and the icons
    // there must keep one order: "Depressed", i = 2, plays frames 4 and 5.
    for (int i = 0; i < 7; ++i) m.animations[names[i]] = {{2 * i, 2 * i + 1}, 2.0, true};
    return m;
}

void HomeHub::take_focus() {
    focused = true;
    // Reset before light_icon(), which picks the icon from Select.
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
    // Without the focus, left and right count as handled but move nothing, so a caller that
    // returns on true stops there.
    if (!focused) return ev.pressed(Action::Left) || ev.pressed(Action::Right);
    return step_cursor(ev, 3, [this] { light_icon(); });
}

void HomeHub::open_icon() {
    static constexpr std::string_view targets[] = {stem::kInfo, stem::kGear, stem::kPlay, stem::kGamemenu};
    // A cursor outside 0 to 3 opens nothing, although light_icon() lights the menu icon for it.
    if (global.Select >= 0 && global.Select <= 3) go(targets[global.Select]);
}

}  // namespace nubra
