/*
 * Runs small probe screens in a booted game to pin down what the helpers of Screen do to the
 * beeper, the list picture and two shared globals, the screen name and the cursor. The name in
 * global.Screen is how one screen learns which one came before it: the arriving screen picks its
 * beep by that name and may then write its own. Tests therefore set the name and cursor first,
 * switch scenes so that `enter` runs, and then press buttons. The results are read back from the
 * globals, the beep count and the log of the target scenes.
 */
#include <gtest/gtest.h>

#include "game/screen.hpp"
#include "shell/device_fixture.hpp"

using namespace nubra;
using namespace nubra::test;
using engine::Action;

namespace {

// A list screen of three choices as the settings screens are built: forward from
// the title menu, back from its children, "_ok" names after a stored setting.
class ListProbe : public Screen {
public:
    using Screen::Screen;
    void enter() override {
        // Has to come before enter_as, which replaces the name that the lists are compared with.
        // The lists stand for the accept, cancel, save and load sounds in that order, so "user"
        // gives cancel.wav and "load_ok" gives load.wav. A name in none of them is silent.
        entry_beep({"menu", "exit"}, {"user", "check"}, {"username_ok"}, {"load_ok"});
        enter_as("setup");
        // Three choices mean a cursor from 0 to 2, and the picture shows the frame of the same
        // number.
        show_list("res/screen/setup.png", 3);
    }
    void input(const engine::InputEvent& ev) override {
        // True means the list has used the event, so it must not be looked at again as an accept
        // or a cancel.
        if (list_buttons(ev)) return;
        if (ev.pressed(Action::Accept)) {
            go("scene_next");
            mark_done("setup");  // after the switch call: the target still sees it
        } else if (ev.pressed(Action::Cancel)) {
            go("scene_back");
        }
    }
};

// A screen serving several callers: keeps the caller's name to return to it.
class KeepingProbe : public Screen {
public:
    using Screen::Screen;
    void enter() override {
        entry_beep({"menu"});
        // The caller's name stays, but the cursor still goes back to 0, as the "omake" case below
        // shows.
        enter_keeping_caller();
    }
};

// A screen that writes its name only for the callers it knows.
class ListedOnlyProbe : public Screen {
public:
    using Screen::Screen;
    void enter() override {
        // The result tells whether the previous name was in one of the lists. Without the test, a
        // visitor from "menu" would have its name replaced by "bgm" and its cursor of 2 reset.
        if (entry_beep({}, {"sound"})) enter_as("bgm");
    }
};

// Moves silently at the ends, with up and down only.
class SilentProbe : public Screen {
public:
    using Screen::Screen;
    void enter() override {
        // There is no entry_beep here, so entering this screen makes no sound whatever the
        // previous name was.
        enter_as("silent");
        show_list("res/screen/silent.png", 3);
    }
    // With left_right off, Left and Right neither move nor beep even in the middle of the list,
    // where a move would be possible.
    void input(const engine::InputEvent& ev) override { list_buttons(ev, /*silent_ends=*/true, /*left_right=*/false); }
};

class ScreenProtocol : public DeviceTest {
protected:
    template <class T>
    void add(const std::string& stem) {
        game->add<T>(stem);
    }
    // Enters `stem` with `previous` as the name left by the screen before.
    void enter_from(const std::string& stem, const std::string& previous, int64_t cursor = 2) {
        // Both globals are set before the switch because `enter` works on them. The default cursor
        // of 2 makes a reset to 0 visible.
        game->global.Screen = previous;
        game->global.Select = cursor;
        game->engine.change_scene(stem);
    }
    // Takes the first sprite among the root's direct children, so a probe that added another
    // sprite ahead of its list picture would be measured by the wrong one. The -1 for no sprite
    // matches no cursor and fails the comparison.
    int frame() {
        for (const auto& n : game->engine.current()->root().children())
            if (auto* s = dynamic_cast<engine::Sprite*>(n.get())) return s->frame;
        return -1;
    }
    void SetUp() override {
        boot("Linux", {"scene_next", "scene_back"});
        add<ListProbe>("scene_list");
        add<KeepingProbe>("scene_keeping");
        add<ListedOnlyProbe>("scene_listed");
        add<SilentProbe>("scene_silent");
    }
};

TEST_F(ScreenProtocol, EntryBeepNameAndCursorByThePreviousName) {
    struct Case {
        const char* stem;
        const char* previous;
        const char* beep;  // "" none
        const char* name;  // left in global.Screen
        int64_t cursor;
    };
    const Case cases[] = {
        {"scene_list", "menu", "accept.wav", "setup", 0},
        {"scene_list", "exit", "accept.wav", "setup", 0},
        {"scene_list", "user", "cancel.wav", "setup", 0},
        {"scene_list", "check", "cancel.wav", "setup", 0},
        {"scene_list", "username_ok", "save.wav", "setup", 0},
        {"scene_list", "load_ok", "load.wav", "setup", 0},
        {"scene_list", "username", "", "setup", 0},  // in none of the lists
        {"scene_list", "", "", "setup", 0},
        {"scene_keeping", "menu", "accept.wav", "menu", 0},
        {"scene_keeping", "omake", "", "omake", 0},
        {"scene_listed", "sound", "cancel.wav", "bgm", 0},
        {"scene_listed", "menu", "", "menu", 2},  // unlisted: nothing written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stem) + " after \"" + c.previous + "\"");
        // The sounds of earlier cases add up in the same game, so a case is judged by the
        // increase: one for a listed name, none otherwise.
        int before = beeps();
        enter_from(c.stem, c.previous);
        EXPECT_EQ(game->engine.current_stem(), c.stem);
        if (*c.beep) {
            EXPECT_EQ(beeps(), before + 1);
            EXPECT_EQ(beep(), c.beep);
        } else {
            EXPECT_EQ(beeps(), before);
        }
        EXPECT_EQ(game->global.Screen, c.name);
        EXPECT_EQ(game->global.Select, c.cursor);
    }
}

TEST_F(ScreenProtocol, ListButtonsMoveTheCursorAndBeepAtTheEnds) {
    struct Case {
        const char* stem;
        int64_t from;
        Action button;
        int64_t to;
        const char* beep;  // "" none
    };
    const Case cases[] = {
        {"scene_list", 0, Action::Up, 0, "cancel.wav"},
        {"scene_list", 0, Action::Left, 0, "cancel.wav"},
        {"scene_list", 0, Action::Down, 1, "select.wav"},
        {"scene_list", 1, Action::Right, 2, "select.wav"},
        {"scene_list", 2, Action::Down, 2, "cancel.wav"},
        {"scene_list", 2, Action::Right, 2, "cancel.wav"},
        {"scene_list", 2, Action::Up, 1, "select.wav"},
        {"scene_list", 1, Action::Left, 0, "select.wav"},
        {"scene_silent", 0, Action::Up, 0, ""},
        {"scene_silent", 2, Action::Down, 2, ""},
        {"scene_silent", 0, Action::Down, 1, "select.wav"},
        {"scene_silent", 1, Action::Right, 1, ""},
        {"scene_silent", 1, Action::Left, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stem) + " at " + std::to_string(c.from) + " " +
                     std::string(engine::action_name(c.button)));
        enter_from(c.stem, "elsewhere");
        // Entering has put the cursor at 0, so the start position is reached by real presses. The
        // assertion ends the test if that fails, because the checks after it would then describe
        // another position.
        for (int64_t i = 0; i < c.from; ++i) press(Action::Down);
        ASSERT_EQ(game->global.Select, c.from);
        // Counted after the moves above, which make select sounds of their own.
        int before = beeps();
        press(c.button);
        EXPECT_EQ(game->global.Select, c.to);
        EXPECT_EQ(frame(), c.to) << "the picture shows the cursor's frame";
        if (*c.beep) {
            EXPECT_EQ(beeps(), before + 1);
            EXPECT_EQ(beep(), c.beep);
        } else {
            EXPECT_EQ(beeps(), before);
        }
    }
}

TEST_F(ScreenProtocol, AHeldDirectionMovesOnce) {
    enter_from("scene_list", "menu");
    // Two presses with no release between them stand for a button held down. The second must not
    // move the cursor, and neither may the second of waiting, so it ends at 1 and not at 2.
    game->engine.handle(engine::InputEvent::press(Action::Down));
    game->engine.handle(engine::InputEvent::press(Action::Down));
    advance(1.0);
    EXPECT_EQ(game->global.Select, 1);
}

TEST_F(ScreenProtocol, TheTargetSeesTheDoneNameAndTheParentItsChildsName) {
    enter_from("scene_list", "menu");
    press(Action::Accept);
    EXPECT_EQ(game->engine.current_stem(), "scene_next");
    // mark_done("setup") made the name "setup_ok". The cancel below does not call it, so the
    // parent finds the plain "setup", which it can list among its children.
    EXPECT_EQ(log.back(), "scene_next after setup_ok");
    enter_from("scene_list", "menu");
    press(Action::Cancel);
    EXPECT_EQ(log.back(), "scene_back after setup");
}

}  // namespace
