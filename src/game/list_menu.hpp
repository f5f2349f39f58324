// A list or yes/no screen as data: one row of a menu table says all a plain list
// does (its name, picture, entry beep, cursor, what accept on each entry and
// cancel do), and one ListMenu screen plays any row. The rows live in the
// folders' menu tables (src/scenes/<folder>/menus.cpp); registering a row is all
// it takes to add a list screen.
#pragma once

#include <string_view>
#include <vector>

#include "game/screen.hpp"

namespace nubra {

using NameList = std::vector<std::string_view>;

// A hook of a row: a check or an action on the running game. False refuses the
// press with the cancel beep.
using MenuHook = bool (*)(Game&);

// What one press does, in this order: the guard may refuse, the action may act
// (or refuse), the name is written into global.Screen, the screen switches. An
// empty pick does nothing.
struct MenuPick {
    std::string_view to;       // stem switched to; empty stays
    std::string_view name;     // written into global.Screen before the switch; empty leaves it
    MenuHook guard = nullptr;  // a check only: save, erase, quit belong in `act`
    MenuHook act = nullptr;    // what the entry does (it may switch by itself)
};

enum class Beep { None, Accept, Cancel };

// The entry beep by the caller's name (global.Screen on entry): the first list
// that holds it chooses the beep. A name in any list, `silent` included, is known.
struct MenuBeeps {
    NameList accept, cancel, save, load, find;
    NameList pickup;              // back with something in hand
    NameList silent;              // known, greeted without a beep
    Beep otherwise = Beep::None;  // the beep for a caller in no list
};

enum class When { Always, Known, Never };  // Known: only after a known caller

// For a screen serving several callers: where a press goes for this caller.
struct MenuCaller {
    std::string_view caller;
    MenuPick accept;  // after the entry's own pick (which then only checks and acts)
    MenuPick cancel;
};

// Writes no name and keeps the caller's in global.Screen.
inline constexpr std::string_view kKeepCaller{};

struct MenuRow {
    std::string_view stem;
    std::string_view name;  // written into global.Screen on entry; kKeepCaller keeps the caller's
    When write_name = When::Always;
    When reset_cursor = When::Always;  // the cursor to the first entry
    std::string_view picture;          // one frame per entry, the cursor's shown
    int entries = 0;
    MenuBeeps beeps;
    bool silent_ends = false;      // no cancel beep when the cursor is at an end
    bool left_right = true;        // left and right move the cursor as up and down do
    std::vector<MenuPick> accept;  // one per entry
    MenuPick cancel;
    std::vector<MenuCaller> callers;  // when not empty, the caller chooses where presses go
};

using MenuTable = std::vector<MenuRow>;

class ListMenu : public Screen {
public:
    ListMenu(Game& g, const MenuRow& row) : Screen(g), row_(row) {}
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    // Plays the entry beep; true when the caller is known.
    bool greet();
    const MenuCaller* caller() const;
    // Runs a pick; false when it was refused.
    bool run(const MenuPick& pick);

    const MenuRow& row_;
};

// Registers every row of `table` as a ListMenu.
void add_menus(Game& game, const MenuTable& table);

// Hooks more than one table uses.
namespace hook {
// Ends the program at once; neither the slot nor the device memory is written.
bool quit(Game& g);
// The window size can be chosen: not on a phone, whose window is the whole display.
bool window_sized(Game& g);
}  // namespace hook

}  // namespace nubra
