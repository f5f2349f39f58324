/*
 * Plays any menu row as a screen, with global.Screen as the message between screens: on entry it
 * names the caller, and a press may write a new name for the next screen. Entering greets the
 * caller, then writes the row's own name and resets the cursor as the row asks. A press looks up
 * the caller's picks if the row has any, and runs them after the entry's own.
 */
#include "game/list_menu.hpp"

#include <algorithm>
#include <memory>

namespace nubra {

namespace {
bool holds(const NameList& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

bool ListMenu::greet() {
    const MenuBeeps& b = row_.beeps;
    if (holds(b.accept, global.Screen)) {
        shell.beeper_accept();
    } else if (holds(b.cancel, global.Screen)) {
        shell.beeper_cancel();
    } else if (holds(b.save, global.Screen)) {
        shell.beeper_save();
    } else if (holds(b.load, global.Screen)) {
        shell.beeper_load();
    } else if (holds(b.find, global.Screen)) {
        shell.beeper_find();
    } else if (holds(b.pickup, global.Screen)) {
        shell.beeper_pickup();
    } else if (!holds(b.silent, global.Screen)) {
        // An unlisted caller may still get a beep, but it counts as unknown, which turns off the
        // When::Known steps in enter.
        if (b.otherwise == Beep::Accept) shell.beeper_accept();
        if (b.otherwise == Beep::Cancel) shell.beeper_cancel();
        return false;
    }
    return true;
}

void ListMenu::enter() {
    // Must come first: the name written below replaces the caller's, which greet reads.
    const bool known = greet();
    auto applies = [known](When w) { return w == When::Always || (w == When::Known && known); };
    if (!row_.name.empty() && applies(row_.write_name)) global.Screen = row_.name;
    if (applies(row_.reset_cursor)) global.Select = 0;
    show_list(std::string(row_.picture), row_.entries);
}

const MenuCaller* ListMenu::caller() const {
    for (const MenuCaller& c : row_.callers)
        if (global.Screen == c.caller) return &c;
    return nullptr;
}

// Guard and action run before anything is written, so a refusal by the guard changes neither the
// name nor the screen. An empty pick succeeds, which lets the caller's pick follow it.
bool ListMenu::run(const MenuPick& pick) {
    if ((pick.guard && !pick.guard(game)) || (pick.act && !pick.act(game))) {
        shell.beeper_cancel();
        return false;
    }
    if (!pick.name.empty()) global.Screen = pick.name;
    if (!pick.to.empty()) go(pick.to);
    return true;
}

void ListMenu::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev, row_.silent_ends, row_.left_right)) return;
    const bool by_caller = !row_.callers.empty();
    // Looked up before the press writes any name.
    const MenuCaller* from = by_caller ? caller() : nullptr;
    if (ev.pressed(Action::Accept)) {
        // The cursor may lie outside the picks, for instance when a row has more entries than
        // picks; such a press does nothing.
        if (global.Select < 0 || global.Select >= int64_t(row_.accept.size())) return;
        if (run(row_.accept[size_t(global.Select)]) && from) run(from->accept);
    } else if (ev.pressed(Action::Cancel)) {
        // When the row has callers but none matches, cancel does nothing; the row's own cancel
        // pick is not used.
        if (!by_caller)
            run(row_.cancel);
        else if (from)
            run(from->cancel);
    }
}

void add_menus(Game& game, const MenuTable& table) {
    // The scene maker keeps a reference to the row, and so does each ListMenu, so the table must
    // outlive the registered scenes and must not be resized.
    for (const MenuRow& row : table)
        game.engine.register_scene(std::string(row.stem),
                                   [&game, &row] { return std::make_unique<ListMenu>(game, row); });
}

namespace hook {

bool quit(Game& g) {
    g.engine.quit();
    return true;
}

bool window_sized(Game& g) { return g.global.config().platform != "Android"; }

}  // namespace hook

}  // namespace nubra
