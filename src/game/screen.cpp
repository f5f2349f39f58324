/*
 * Gives screens their shared entry beep, picture, cursor and labels. The cursor is global.Select:
 * list_buttons checks it against `choices`, the menu moves change it, and show_cursor carries it
 * over to the picture's frame.
 */
#include "game/screen.hpp"

namespace nubra {

bool Screen::came_from(Names names) const {
    for (std::string_view n : names)
        if (global.Screen == n) return true;
    return false;
}

// Call it before enter_as, which overwrites the caller's name tested here. The first matching list
// wins, so a name in both accept and cancel plays accept.
bool Screen::entry_beep(Names accept, Names cancel, Names save, Names load) {
    if (came_from(accept)) {
        shell.beeper_accept();
    } else if (came_from(cancel)) {
        shell.beeper_cancel();
    } else if (came_from(save)) {
        shell.beeper_save();
    } else if (came_from(load)) {
        shell.beeper_load();
    } else {
        return false;
    }
    return true;
}

engine::Sprite& Screen::show_picture(const std::string& res_path, int frames) {
    // One sprite is made and reused by later calls, so a new picture replaces the old one.
    if (!picture) picture = &root().add<engine::Sprite>();
    picture->texture = res_path;
    picture->hframes = frames > 0 ? frames : 1;
    picture->vframes = 1;
    picture->frame = 0;
    return *picture;
}

engine::Sprite& Screen::show_list(const std::string& res_path, int n) {
    engine::Sprite& s = show_picture(res_path, n);
    choices = n;
    show_cursor();
    return s;
}

// A cursor outside the picture's frames leaves the frame as it was.
void Screen::show_cursor() {
    if (picture && global.Select >= 0 && global.Select < picture->hframes * picture->vframes)
        picture->frame = int(global.Select);
}

// No bounds are tested here; list_buttons does that before calling.
void Screen::menu_up() {
    --global.Select;
    show_cursor();
    shell.beeper_select();
}

void Screen::menu_down() {
    ++global.Select;
    show_cursor();
    shell.beeper_select();
}

bool Screen::list_buttons(const engine::InputEvent& ev, bool silent_ends, bool left_right) {
    using engine::Action;
    bool up = ev.pressed(Action::Up) || (left_right && ev.pressed(Action::Left));
    bool down = ev.pressed(Action::Down) || (left_right && ev.pressed(Action::Right));
    // Up wins if both are pressed. At an end the event still counts as handled, so the result is
    // true though the cursor stays.
    if (up) {
        if (global.Select > 0)
            menu_up();
        else if (!silent_ends)
            shell.beeper_cancel();
        return true;
    }
    if (down) {
        if (global.Select < choices - 1)
            menu_down();
        else if (!silent_ends)
            shell.beeper_cancel();
        return true;
    }
    return false;
}

engine::Label& ink_label(engine::Node& parent, const std::string& s, double x, double y, std::string_view name) {
    auto& l = parent.add<engine::Label>(s);
    l.name = std::string(name);
    l.x = x;
    l.y = y;
    l.color = kInk;
    return l;
}

engine::Label& Screen::text(const std::string& s, double x, double y, engine::Rgba color) {
    auto& l = ink_label(root(), s, x, y);
    l.color = color;
    return l;
}

}  // namespace nubra
