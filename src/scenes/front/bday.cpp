#include "scenes/front/bday.hpp"

#include <algorithm>

#include "game/narrow_label.hpp"

namespace nubra {

namespace {
constexpr int kEnds[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

int Bday::month_length(int month) { return kEnds[std::clamp(month, 1, 12) - 1]; }

void Bday::enter() {
    entry_beep({label::kUser});
    enter_as(label::kBirthday);
    show_list("res/screen/setup_birthday.png", 2);
    // Each value on its own row of the picture, right of the row's word, its
    // digits as close as the word's letters.
    auto value = [&](const char* name, double y) {
        auto& l = root().add<NarrowLabel>();
        l.name = name;
        l.x = 120;
        l.y = y;
        return &l;
    };
    day_text_ = value("Day", 63);
    month_text_ = value("Month", 77);
    mark_field(0);
    Ref birth = Device(global).birth();
    day_ = int(std::clamp<int64_t>(birth["Day"].i(), -1000, 1000));
    month_ = int(std::clamp<int64_t>(birth["Month"].i(), -1000, 1000));
    if (day_ == 0 && month_ == 0) day_ = month_ = 1;  // no birthday stored yet
    // An old or edited file may hold a month out of the calendar.
    month_ = std::clamp(month_, 1, 12);
    update();
}

void Bday::update() {
    int len = month_length(month_);
    if (day_ > len)
        day_ = len;
    else if (day_ < 1)
        day_ = 1;
    day_text_->text = std::to_string(day_);
    month_text_->text = std::to_string(month_);
}

void Bday::mark_field(int field) {
    global.Select = field;
    show_cursor();
    // The field being edited sits on the ink bar: its value is lit.
    day_text_->color = field == 0 ? kLit : kInk;
    month_text_->color = field == 1 ? kLit : kInk;
}

void Bday::day_buttons(const engine::InputEvent& ev) {
    using engine::Action;
    int len = month_length(month_);
    auto step = [&](bool can, int by) {
        if (can) {
            day_ += by;
            shell.beeper_select();
        } else {
            shell.beeper_cancel();
        }
    };
    if (ev.pressed(Action::Up))
        step(day_ < len, 1);
    else if (ev.pressed(Action::Down))
        step(day_ > 1, -1);
    else if (ev.pressed(Action::Right))
        step(day_ < len, 10);
    else if (ev.pressed(Action::Left))
        step(day_ > 1, -10);
}

void Bday::month_buttons(const engine::InputEvent& ev) {
    using engine::Action;
    auto step = [&](bool can, int by) {
        if (can) {
            month_ += by;
            shell.beeper_select();
        } else {
            shell.beeper_cancel();
        }
    };
    if (ev.pressed(Action::Up) || ev.pressed(Action::Right))
        step(month_ < 12, 1);
    else if (ev.pressed(Action::Down) || ev.pressed(Action::Left))
        step(month_ > 1, -1);
}

void Bday::input(const engine::InputEvent& ev) {
    using engine::Action;
    bool direction =
        ev.pressed(Action::Up) || ev.pressed(Action::Down) || ev.pressed(Action::Left) || ev.pressed(Action::Right);
    if (direction) {
        if (global.Select == 0)
            day_buttons(ev);
        else
            month_buttons(ev);
        // A jump of ten stops at the month's ends; a new month pulls the day in.
        update();
    } else if (ev.pressed(Action::Accept)) {
        if (global.Select == 0) {
            mark_field(1);
            shell.beeper_accept();
        } else {
            Ref birth = Device(global).birth();
            birth["Day"].set(day_);
            birth["Month"].set(month_);
            global.save_core();
            mark_done(label::kBirthday);
            go(stem::kUser);
        }
    } else if (ev.pressed(Action::Cancel)) {
        if (global.Select == 0)
            go(stem::kUser);
        else
            mark_field(0);
    }
}

}  // namespace nubra
