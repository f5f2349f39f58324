/*
 * Lets the player try skins live: each move writes the skin's ID to the save cell and then calls
 * change_shell and change_sheet, so the preview is already the stored choice. enter keeps the old
 * ID in TempData, Accept simply leaves, and Cancel writes the old ID back.
 */
#include "scenes/menu/setup_shell.hpp"

#include <algorithm>

#include "core/console.hpp"

namespace nubra {

void SetupShell::enter() {
    // Read before shell_select, which overwrites the cell with the first skin as soon as the
    // screen opens.
    int64_t previous = shell_cell(global).i();
    global.TempData = Value(previous);
    console().out(std::to_string(previous));
    shell.beeper_accept();
    skins_ = &global.table(global.version() + "_shell");
    show_picture("res/screen/menu_shell.png", 1);
    name_ = &text("", 19, 39);  // inside the entry box of the picture
    choices = int(skins_->size());
    global.Select = 0;
    if (choices > 0)
        shell_select();
    else
        console().err("No skins for edition " + global.version());
    global.clear_selected();
    global.Screen = label::kShell;
}

void SetupShell::shell_select() {
    const Value& row = skins_->row(global.Select);
    name_->text = row["Shell"].is_text() ? row["Shell"].s() : std::to_string(row["Shell"].i());
    shell_cell(global).set(row["ID"].i());
    shell.change_shell();
    shell.change_sheet();
}

void SetupShell::move_to(int64_t cursor) {
    global.Select = cursor;
    shell_select();
    shell.beeper_select();
}

void SetupShell::input(const engine::InputEvent& ev) {
    using engine::Action;
    // Without skins last is -1 and at is 0, so every direction only beeps and shell_select is not
    // asked for a row that does not exist.
    const int64_t last = choices - 1;
    const int64_t at = global.Select;
    if (ev.pressed(Action::Left)) {
        at > 0 ? move_to(at - 1) : shell.beeper_cancel();
    } else if (ev.pressed(Action::Right)) {
        at < last ? move_to(at + 1) : shell.beeper_cancel();
    } else if (ev.pressed(Action::Up)) {
        // Clamped to the end: with 25 skins, Up from 18 gives min(28, 24) = 24.
        at < last ? move_to(std::min(at + 10, last)) : shell.beeper_cancel();
    } else if (ev.pressed(Action::Down)) {
        at > 0 ? move_to(std::max<int64_t>(at - 10, 0)) : shell.beeper_cancel();
    } else if (ev.pressed(Action::Accept)) {
        go(stem::kMenuSetup);  // the skin shown stays in the save record
    } else if (ev.pressed(Action::Cancel)) {
        shell_cell(global).set(global.TempData.i());
        shell.change_shell();
        shell.change_sheet();
        global.clear_temp();
        go(stem::kMenuSetup);
    }
}

}  // namespace nubra
