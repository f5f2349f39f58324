/*
 * Checks the device around the screens: its sounds, volumes, sheets, cameras and icons, the key
 * that resets the window, and dragging the window by mouse. Tests call the Shell directly or feed
 * events to the engine, then compare the game's state with what the backend recorded, where index
 * 0 is the beeper and index 1 the music box. The skin number sits in the saved data and has no
 * effect until change_shell or change_sheet reads it. Drags are likewise collected from events and
 * reach the window when time is advanced.
 */
#include <gtest/gtest.h>

#include "shell/device_fixture.hpp"

using namespace nubra;
using namespace nubra::test;
using engine::Action;
using engine::CameraId;
using engine::InputEvent;
using engine::Player;

namespace {

class ShellTest : public DeviceTest {};

TEST_F(ShellTest, EveryBeepPlaysItsOwnSound) {
    struct Case {
        // A pointer to a member function, so that one loop can run the whole table against the
        // same Shell.
        void (Shell::*op)();
        const char* file;
    };
    const Case cases[] = {
        {&Shell::beeper_accept, "accept.wav"},    {&Shell::beeper_cancel, "cancel.wav"},
        {&Shell::beeper_select, "select.wav"},    {&Shell::beeper_intro, "intro.wav"},
        {&Shell::beeper_load, "load.wav"},        {&Shell::beeper_save, "save.wav"},
        {&Shell::beeper_alert, "alert.wav"},      {&Shell::beeper_alarm, "alarm.wav"},
        {&Shell::beeper_blast, "blast1.wav"},     {&Shell::beeper_win, "win.wav"},
        {&Shell::beeper_lose, "lose.wav"},        {&Shell::beeper_level, "level.wav"},
        {&Shell::beeper_find, "find.wav"},        {&Shell::beeper_evolve, "evolve.wav"},
        {&Shell::beeper_liftoff, "liftoff.wav"},  {&Shell::beeper_gleam, "gleam.wav"},
        {&Shell::beeper_battle, "battle.wav"},    {&Shell::beeper_death, "death.wav"},
        {&Shell::beeper_hit, "hit.wav"},          {&Shell::beeper_hit_strong, "hitstrong.wav"},
        {&Shell::beeper_hit_weak, "hitweak.wav"}, {&Shell::beeper_hit_less, "hitless.wav"},
        {&Shell::beeper_fire, "fire.wav"},        {&Shell::beeper_pickup, "pickup.wav"},
        {&Shell::beeper_devolve, "devolve.wav"},
    };
    Game& g = build();
    for (const Case& c : cases) {
        (g.shell.*c.op)();
        // The engine keeps the path as the game names it, relative to the resources, while the
        // backend receives the full path on disk. Both are checked so that an error in resolving
        // the path shows up too.
        EXPECT_EQ(g.engine.player(Player::Beeper).sound, std::string("res/snd/sfx/") + c.file);
        EXPECT_EQ(backend.playing[0], (res.path() / "res/snd/sfx" / c.file).string());
        EXPECT_TRUE(backend.playing[1].empty()) << "a beep never goes to the music box";
    }
    // One sound for each call: a beep that started two, or none, would make the totals differ.
    EXPECT_EQ(beeps(), int(std::size(cases)));
}

TEST_F(ShellTest, TwoBeepsInARowTheSecondCutsTheFirst) {
    Game& g = build();
    g.shell.beeper_accept();
    g.shell.beeper_select();
    // Both records are starts, with no stop between them. The beeper is a single player, so
    // starting the second sound is what ends the first.
    ASSERT_EQ(backend.sounds.size(), 2u);
    EXPECT_EQ(backend.sounds[1].what, "play " + (res.path() / "res/snd/sfx/select.wav").string());
    EXPECT_EQ(beep(), "select.wav");
    EXPECT_EQ(g.engine.player(Player::Beeper).volume_db, 0) << "a beep never touches the volume";
}

TEST_F(ShellTest, MutingChangesOnlyTheLevel) {
    Game& g = build();
    g.shell.beeper_level();
    g.shell.mute_sfx();
    // Muting lowers the level to -80 dB and leaves the sound running, which is why a beep started
    // before or during the mute can be heard again once the level is back at 0.
    EXPECT_EQ(backend.volume_db[0], -80);
    EXPECT_EQ(beep(), "level.wav");
    EXPECT_FALSE(backend.playing[0].empty()) << "the beep goes on, silent";
    g.shell.beeper_win();  // still started while muted
    EXPECT_EQ(beeps(), 2);
    g.shell.unmute_sfx();
    EXPECT_EQ(backend.volume_db[0], 0);
    EXPECT_EQ(beep(), "win.wav") << "the rest of the beep is heard";

    g.shell.mute_music();
    EXPECT_EQ(backend.volume_db[1], -80);
    EXPECT_EQ(backend.volume_db[0], 0) << "the music switch leaves the beeper alone";
    g.shell.unmute_music();
    EXPECT_EQ(backend.volume_db[1], 0);
}

TEST_F(ShellTest, SheetsFollowTheSkinAndTheBlankPage) {
    Game& g = build();
    // The sheet number is not the skin number but is looked up in the skin's table row: skin 2
    // uses sheet 3 and skin 1 uses sheet 2. Sheet 1 belongs to the blank page.
    g.global.Nubra["Core"]["Shell"] = 2;
    g.shell.change_shell();
    g.shell.change_sheet();
    EXPECT_EQ(g.shell.frame_picture(), "res/shell/shell_2.png");
    EXPECT_EQ(g.shell.foreground_sheet(), "res/shell/screen_3_fg.png");
    EXPECT_EQ(g.shell.background_sheet(), "res/shell/screen_3_bg.png");

    // Blanking hides the foreground as well as changing the sheets, and it does not touch the skin
    // number. That is why the change_sheet further down can bring back both the sheets and the
    // foreground without being told which skin was in use.
    g.shell.blank_sheet();
    EXPECT_FALSE(g.shell.foreground_visible());
    EXPECT_EQ(g.shell.foreground_sheet(), "res/shell/screen_1_fg.png");
    EXPECT_EQ(g.shell.background_sheet(), "res/shell/screen_1_bg.png");
    EXPECT_EQ(g.shell.frame_picture(), "res/shell/shell_2.png") << "the blank page keeps the skin";

    g.shell.change_sheet();
    EXPECT_TRUE(g.shell.foreground_visible());
    EXPECT_EQ(g.shell.foreground_sheet(), "res/shell/screen_3_fg.png");
    EXPECT_EQ(g.shell.background_sheet(), "res/shell/screen_3_bg.png");

    // A new skin with change_sheet alone: the new sheets under the old frame.
    g.global.Nubra["Core"]["Shell"] = 1;
    g.shell.change_sheet();
    EXPECT_EQ(g.shell.foreground_sheet(), "res/shell/screen_2_fg.png");
    EXPECT_EQ(g.shell.frame_picture(), "res/shell/shell_2.png");
    g.shell.change_shell();
    EXPECT_EQ(g.shell.frame_picture(), "res/shell/shell_1.png");
}

TEST_F(ShellTest, ASkinWithoutARowFallsBackToSkinZero) {
    Game& g = build();
    // Three ways to miss a row: a number past the end, a negative one, and a value that is not a
    // number. They must not leave the sheets of the previous round standing or build a path such
    // as shell_7.png.
    for (Value bad : {Value(7), Value(-1), Value("two")}) {
        g.global.Nubra["Core"]["Shell"] = bad;
        g.shell.change_shell();
        g.shell.change_sheet();
        EXPECT_EQ(g.shell.frame_picture(), "res/shell/shell_0.png");
        EXPECT_EQ(g.shell.foreground_sheet(), "res/shell/screen_0_fg.png");
        EXPECT_EQ(g.shell.background_sheet(), "res/shell/screen_0_bg.png");
    }
    EXPECT_FALSE(console().err_lines().empty()) << "the bad skin is reported";
}

TEST_F(ShellTest, ViewsSetTheCamerasAndTheFrameLayerOnly) {
    struct Case {
        void (Shell::*op)();
        bool wide, full, frame;
    };
    // The full view comes twice and the others follow it, so a view that forgot to clear the flags
    // of the one before would be caught. The base view is the one with neither of the two cameras
    // current, and the frame is hidden in the full view alone.
    const Case cases[] = {
        {&Shell::camera_full, false, true, false},
        {&Shell::camera_wide, true, false, true},
        {&Shell::camera_full, false, true, false},
        {&Shell::camera_base, false, false, true},
    };
    Game& g = build();
    // These put the icon, the sheets and the beeper into states other than the starting ones, so
    // that a view which reset one of them would be noticed.
    g.shell.icon_play();
    g.shell.blank_sheet();
    g.shell.beeper_find();
    // Counted after the beep above, so that just the sounds started by the views could change it.
    auto sounds = backend.sounds.size();
    for (const Case& c : cases) {
        (g.shell.*c.op)();
        EXPECT_EQ(g.engine.camera(CameraId::Wide).current, c.wide);
        EXPECT_EQ(g.engine.camera(CameraId::Full).current, c.full);
        EXPECT_EQ(g.shell.frame_layer_visible(), c.frame);
        EXPECT_EQ(g.shell.icon_frame(), 4);
        EXPECT_FALSE(g.shell.foreground_visible());
        EXPECT_EQ(g.shell.background_sheet(), "res/shell/screen_1_bg.png");
        EXPECT_EQ(backend.sounds.size(), sounds);
    }
}

TEST_F(ShellTest, IconFrames) {
    const std::pair<void (Shell::*)(), int> cases[] = {
        {&Shell::icon_on, 0},   {&Shell::icon_off, 1},  {&Shell::icon_info, 2},
        {&Shell::icon_gear, 3}, {&Shell::icon_play, 4}, {&Shell::icon_menu, 5},
    };
    Game& g = build();
    EXPECT_EQ(g.shell.icon_frame(), 1) << "the device starts with its icons dark";
    // icon_on comes first because the device starts at frame 1: a call that did nothing would fail
    // at once.
    for (auto [op, frame] : cases) {
        (g.shell.*op)();
        EXPECT_EQ(g.shell.icon_frame(), frame);
    }
}

TEST_F(ShellTest, WhatAScreenSetsCarriesOverToTheNext) {
    Game& g = boot();
    stand_in("scene_a");
    stand_in("scene_b");
    g.engine.change_scene("scene_a");
    // One setting of each kind: icon, camera, volume, sheet and sound. They belong to the device
    // and not to the scene, so a screen that needs another look has to set it on entering and
    // cannot count on a fresh start.
    g.shell.icon_gear();
    g.shell.camera_wide();
    g.shell.mute_music();
    g.shell.blank_sheet();
    g.shell.beeper_accept();
    g.engine.change_scene("scene_b");
    EXPECT_EQ(g.engine.current_stem(), "scene_b");
    EXPECT_EQ(g.shell.icon_frame(), 3);
    EXPECT_TRUE(g.engine.camera(CameraId::Wide).current);
    EXPECT_EQ(backend.volume_db[1], -80);
    EXPECT_FALSE(g.shell.foreground_visible());
    EXPECT_EQ(beep(), "accept.wav") << "the beep outlives the screen";
}

TEST_F(ShellTest, WindowKeyActsOnEveryScreenAndTheScreenStillGetsIt) {
    for (const char* platform : {"Linux", "Windows", "Android"}) {
        Game& g = boot(platform);
        for (const char* stem : {"scene_title", "scene_home", "scene_minigame"}) {
            stand_in(stem);
            g.engine.change_scene(stem);
            // A position away from the corner makes the move to (0, 0) visible. It also shows the
            // order inside the reset: the printed "(340, 25)" is the old position, so it is read
            // before the window moves.
            backend.win_x = 340;
            backend.win_y = 25;
            console().clear();
            // Switching scenes may have logged an entry of its own. With the log emptied here, the
            // comparison below can demand that the key press is the one thing in it.
            log.clear();
            press(Action::KeyboardReset);
            EXPECT_EQ(backend.window_position(), std::make_pair(0, 0)) << platform << " " << stem;
            EXPECT_EQ(console().out_lines(), (std::vector<std::string>{"(340, 25)", "Reset window position!"}));
            EXPECT_EQ(log, std::vector<std::string>{std::string(stem) + " got keyboard_reset"});
        }
    }
}

// `button` is the one that changed, `held` the mask of those down once the event has happened. A
// left press therefore passes 1 with kMouseLeft, and its release passes 1 with 0.
InputEvent mouse_button(int button, bool down, int x, int y, uint32_t held) {
    InputEvent e;
    e.type = InputEvent::Type::MouseButton;
    e.button = button;
    e.down = down;
    e.x = x;
    e.y = y;
    e.buttons = held;
    return e;
}

// A motion carries the mask too, which lets the drag handler notice that no button is held even if
// the release itself changed nothing.
InputEvent motion(int x, int y, uint32_t held) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMotion;
    e.x = x;
    e.y = y;
    e.buttons = held;
    return e;
}

TEST_F(ShellTest, DraggingMovesTheWindowOncePerFrame) {
    for (const char* platform : {"Windows", "OSX"}) {
        Game& g = boot(platform);
        backend.win_x = 100;
        backend.win_y = 100;
        // The same backend serves both platforms, so moves recorded in the first round would spoil
        // the count in the second.
        backend.window_moves.clear();
        g.engine.handle(mouse_button(1, true, 50, 60, engine::kMouseLeft));
        EXPECT_EQ(g.drag.state(), DragHandler::State::Pressed);
        g.engine.handle(motion(53, 61, engine::kMouseLeft));
        g.engine.handle(motion(58, 64, engine::kMouseLeft));
        EXPECT_EQ(g.drag.state(), DragHandler::State::Dragging);
        EXPECT_TRUE(backend.window_moves.empty()) << "the move waits for the frame";
        advance(0.016);
        // The two motions add up to one move, measured from the press point: the pointer went from
        // (50, 60) to (58, 64), which is 8 right and 4 down, and 100 + 8 and 100 + 4 give (108,
        // 104).
        EXPECT_EQ(backend.window_position(), std::make_pair(108, 104)) << platform;
        advance(0.016);
        EXPECT_EQ(backend.window_moves.size(), 1u) << "the press point is back under the pointer";
        g.engine.handle(mouse_button(1, false, 50, 60, 0));
        EXPECT_EQ(g.drag.state(), DragHandler::State::Idle);
        // Without a button held, the pointer may wander over the window from here on and the
        // position has to stay as the drag left it.
        g.engine.handle(motion(70, 70, 0));
        advance(0.016);
        EXPECT_EQ(backend.window_position(), std::make_pair(108, 104));
    }
}

TEST_F(ShellTest, AnotherButtonEndsTheDrag) {
    Game& g = boot("Windows");
    g.engine.handle(mouse_button(1, true, 10, 10, engine::kMouseLeft));
    g.engine.handle(motion(12, 10, engine::kMouseLeft));
    // The left button is still in the mask, so it is the press of a second button that ends the
    // drag. The two pixels already travelled were waiting for the frame and are dropped with it.
    g.engine.handle(mouse_button(3, true, 12, 10, engine::kMouseLeft | engine::kMouseRight));
    EXPECT_EQ(g.drag.state(), DragHandler::State::Idle);
    advance(0.016);
    EXPECT_TRUE(backend.window_moves.empty());
}

TEST_F(ShellTest, AClickWithoutMotionNeverMovesTheWindow) {
    Game& g = boot("Windows");
    g.engine.handle(mouse_button(1, true, 30, 30, engine::kMouseLeft));
    advance(0.016);
    g.engine.handle(mouse_button(1, false, 30, 30, 0));
    EXPECT_EQ(g.drag.state(), DragHandler::State::Pressed) << "a release while pressed changes nothing";
    advance(0.016);
    // The next motion makes it a drag and, no button held, idle in the same event.
    g.engine.handle(motion(90, 90, 0));
    EXPECT_EQ(g.drag.state(), DragHandler::State::Idle);
    advance(0.016);
    // The pointer is 60 pixels from the press point in both directions, but the handler was idle
    // again before the frame came, so nothing was left to carry out.
    EXPECT_TRUE(backend.window_moves.empty());
}

TEST_F(ShellTest, NoDraggingOnOtherSystems) {
    for (const char* platform : {"Linux", "Android"}) {
        Game& g = boot(platform);
        g.engine.handle(mouse_button(1, true, 10, 10, engine::kMouseLeft));
        // The same press and motion would start a drag on Windows. Here the handler must not even
        // leave Idle, as the state check shows along with the missing moves.
        g.engine.handle(motion(60, 40, engine::kMouseLeft));
        advance(0.016);
        EXPECT_EQ(g.drag.state(), DragHandler::State::Idle) << platform;
        EXPECT_TRUE(backend.window_moves.empty()) << platform;
        // Switching dragging off does not switch off the window key, which still puts the window
        // in the corner on these platforms.
        press(Action::KeyboardReset);
        EXPECT_EQ(backend.window_position(), std::make_pair(0, 0));
        // Leaves an empty list for the next platform, whose first check is that no move was
        // recorded.
        backend.window_moves.clear();
    }
}

}  // namespace

namespace {

class BrokenSkinTable : public DeviceTest {};

TEST_F(BrokenSkinTable, ARowWithoutASheetNumberShowsTheBlankPair) {
    // Written before the game is built, so that the game finds this table. Row 0 has sheet 0, and
    // row 1 holds a word where a number belongs.
    res.write("res/data/shell.csv", "SheetID\n0\nnone\n");
    Game& g = build();
    g.global.Nubra["Core"]["Shell"] = 1;
    g.shell.change_shell();
    // Called twice on purpose: the comparison at the end allows exactly one error line, so the bad
    // row is reported once and not at each change. The frame needs no sheet number and still
    // follows skin 1, while the sheets fall back to those of the blank page.
    g.shell.change_sheet();
    g.shell.change_sheet();
    EXPECT_EQ(g.shell.frame_picture(), "res/shell/shell_1.png");
    EXPECT_EQ(g.shell.foreground_sheet(), "res/shell/screen_1_fg.png");
    EXPECT_EQ(console().err_lines(), std::vector<std::string>{"table shell: row 1 has no sheet number"});
}

}  // namespace
