// The base of every screen controller: reaches `global` and `shell` by name and
// carries what all screens share: the entry beep chosen by the previous screen's
// name, the cursor over a list of choices with its picture, and switching.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene.hpp"
#include "game/creature_view.hpp"
#include "game/game.hpp"
#include "game/outing_view.hpp"
#include "game/save_view.hpp"
#include "game/screen_names.hpp"

namespace nubra {

using Names = std::initializer_list<std::string_view>;

// The LCD's ink: text drawn on the screen's sheet.
inline constexpr engine::Rgba kInk{34, 41, 28, 255};

// A label in the device's font and ink under `parent`, at (x, y) in its frame.
engine::Label& ink_label(engine::Node& parent, const std::string& s, double x, double y, std::string_view name = {});
// The LCD's lit ground: text on an ink bar (the highlighted row of a list).
inline constexpr engine::Rgba kLit{172, 192, 132, 255};

class Screen : public engine::Scene {
public:
    explicit Screen(Game& g) : game(g), global(g.global), shell(g.shell) {}

protected:
    Game& game;
    Global& global;
    Shell& shell;

    // True when the previous screen's name (in global.Screen) is one of `names`.
    bool came_from(Names names) const;
    // Plays the beep whose list holds the previous screen's name: accept, cancel,
    // save, load, in that order of lists. False (and no beep) when none holds it.
    bool entry_beep(Names accept, Names cancel = {}, Names save = {}, Names load = {});
    // Writes the screen's own name and puts the cursor on 0.
    void enter_as(std::string_view name) {
        global.Screen = name;
        global.Select = 0;
    }
    // For screens that serve several callers: the caller's name stays in
    // global.Screen (to return to it); only the cursor goes to 0.
    void enter_keeping_caller() { global.Select = 0; }
    // For a screen serving several callers: the row of its caller table whose
    // `caller` is the previous screen's name (in global.Screen), or nullptr.
    template <class Row, std::size_t N>
    const Row* caller_row(const Row (&table)[N]) const {
        for (const Row& row : table)
            if (global.Screen == row.caller) return &row;
        return nullptr;
    }
    // Back to the caller by its row (`back_name`, `back_to` and, for a screen on an
    // outing's road, `back_drops`): the name written when the row gives one, the
    // selection cells and the outing's record dropped when it says so. With no row
    // there is no activity to return to: home.
    template <class Row>
    void back_by(const Row* row) {
        if (!row) return go(stem::kHome);
        if constexpr (requires { row->back_drops; }) {
            if (row->back_drops) {
                global.clear_selected();
                global.clear_temp();
            }
        }
        if (!row->back_name.empty()) global.Screen = row->back_name;
        go(row->back_to);
    }
    // The screen's action is done: its name with "_ok" tells the screen it returns
    // to that this is no plain return. Written just before the switch back.
    void mark_done(std::string_view name) {
        global.Screen = name;
        global.Screen += "_ok";
    }

    // The screen's picture: one frame per choice (or per state), laid out left to
    // right; it shows the cursor's frame.
    engine::Sprite& show_picture(const std::string& res_path, int frames);
    // A list of `n` choices shown by a picture of n frames, at the cursor's frame.
    engine::Sprite& show_list(const std::string& res_path, int n);
    engine::Sprite* picture = nullptr;
    int choices = 0;  // the list's length; the cursor runs 0 .. choices-1
    void show_cursor();

    // Moves of the cursor: to the previous / next choice with the select beep.
    virtual void menu_up();
    virtual void menu_down();
    // The list buttons: up/left and down/right move the cursor (cancel beep at the
    // ends unless `silent_ends`); true when the event was one of them.
    bool list_buttons(const engine::InputEvent& ev, bool silent_ends = false, bool left_right = true);

    // Left and right step the cursor (global.Select) through 0..`last`: a step calls
    // `moved`, then plays the select beep; at an end nothing moves, and the cancel
    // beep plays unless `silent_ends`. True when the event was left or right.
    template <class Moved>
    bool step_cursor(const engine::InputEvent& ev, int64_t last, Moved moved, bool silent_ends = true) {
        const int step = ev.pressed(engine::Action::Left) ? -1 : ev.pressed(engine::Action::Right) ? 1 : 0;
        if (step == 0) return false;
        if (step < 0 ? global.Select <= 0 : global.Select >= last) {
            if (!silent_ends) shell.beeper_cancel();
            return true;
        }
        global.Select += step;
        moved();
        shell.beeper_select();
        return true;
    }

    // A label in the device's font, in screen coordinates.
    engine::Label& text(const std::string& s, double x, double y, engine::Rgba color = kInk);

    void go(std::string_view stem) { engine().change_scene(std::string(stem)); }
};

}  // namespace nubra
