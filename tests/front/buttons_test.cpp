// What the buttons do on every list screen: (button, cursor) -> (switch, beep,
// name left), from the screen's first choice moved down `cursor` times.
#include "front/front_fixture.hpp"

namespace nubra::test {
namespace {

using engine::Action;

// Runs one button press per table row and checks what it leads to. A row gives the screen, the
// name it is entered under, the cursor position and the button, then the expected scene, beeps and
// name. The parameterised test builds a game for the row's platform, enters the screen, walks the
// cursor down, marks the beep log and presses once. Two plain tests at the end cover what time
// does instead: a held direction, and notices left alone.
struct Press {
    const char* stem;
    const char* previous;  // the name the screen is entered with
    int cursor;            // downs pressed before the button
    Action button;
    const char* target;  // the screen shown after the press
    Beeps beeps;         // beeps of the press, the target's entry beep included
    const char* screen;  // global.Screen after the press
    // Last and defaulted, so a row names a platform only where the outcome depends on it. The
    // Android rows show the window size choice refused, next to Linux rows where the same press
    // opens scene_size.
    const char* platform = "Linux";
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of Press. Without it a failing row would be shown as raw bytes.
void PrintTo(const Press& p, std::ostream* os) {
    *os << p.stem << " cursor " << p.cursor << " " << engine::action_name(p.button) << " on " << p.platform;
}

// FrontTest already derives from testing::Test, so only the parameter interface is added here.
// TestWithParam would bring in a second Test base and make the fixture ambiguous.
class ButtonTest : public FrontTest, public ::testing::WithParamInterface<Press> {};

TEST_P(ButtonTest, SwitchBeepAndName) {
    const Press& p = GetParam();
    // Has to come before enter(), which builds a Linux game by itself when none exists yet. The
    // Android rows would then run on the wrong platform.
    make(p.platform);
    enter(p.stem, p.previous);
    // Stops here if the entry itself moved on to another screen, as the downs and the press would
    // then test the wrong one.
    ASSERT_EQ(stem(), p.stem);
    for (int i = 0; i < p.cursor; ++i) press(Action::Down);
    // Proves that the downs landed. A cursor stops at the end of its list, so a row asking for
    // position 4 on the four title choices would stay on 3 and fail here, not later with a
    // puzzling beep or target.
    ASSERT_EQ(global().Select, p.cursor);
    // Leaves out the entry beep and the select beeps of the downs, so that the comparison below
    // holds just what the tested press caused.
    mark();
    press(p.button);
    EXPECT_EQ(stem(), p.target);
    // Compares the whole list, so a second beep fails as surely as a missing one. A press that
    // beeps and then opens a screen that beeps too would give two entries.
    EXPECT_EQ(beeps(), p.beeps);
    EXPECT_EQ(global().Screen, p.screen);
}

// These are bare names because the fixture's beeps() strips the folder and extension from the
// sound files. They must be defined above the table, which copies them while the globals of this
// file are initialised in order.
const Beeps kNone{}, kAccept{"accept"}, kCancel{"cancel"}, kSelect{"select"}, kSave{"save"};

const Press kPresses[] = {
    // Title menu.
    {"scene_menu", "intro", 0, Action::Accept, "scene_slot", kNone, "menu"},
    {"scene_menu", "intro", 1, Action::Accept, "scene_load", kAccept, "load"},
    {"scene_menu", "intro", 2, Action::Accept, "scene_setup", kAccept, "setup"},
    {"scene_menu", "intro", 3, Action::Accept, "scene_omake", kNone, "menu"},
    {"scene_menu", "intro", 0, Action::Cancel, "scene_exit", kCancel, "exit"},
    {"scene_menu", "intro", 0, Action::Up, "scene_menu", kCancel, "menu"},
    {"scene_menu", "intro", 0, Action::Left, "scene_menu", kCancel, "menu"},
    {"scene_menu", "intro", 0, Action::Right, "scene_menu", kSelect, "menu"},
    {"scene_menu", "intro", 3, Action::Down, "scene_menu", kCancel, "menu"},
    {"scene_menu", "intro", 3, Action::Right, "scene_menu", kCancel, "menu"},
    {"scene_menu", "intro", 2, Action::Up, "scene_menu", kSelect, "menu"},
    // Exit prompt: either way back is greeted with the accept beep.
    {"scene_exit", "menu", 1, Action::Accept, "scene_menu", kAccept, "menu"},
    {"scene_exit", "menu", 0, Action::Cancel, "scene_menu", kAccept, "menu"},
    {"scene_exit", "menu", 1, Action::Down, "scene_exit", kCancel, "exit"},
    // Load screen with no saves at all.
    {"scene_load", "menu", 0, Action::Accept, "scene_load", kCancel, "load"},
    {"scene_load", "menu", 1, Action::Accept, "scene_load", kCancel, "load"},
    {"scene_load", "menu", 0, Action::Cancel, "scene_menu", kCancel, "menu"},
    // Notices.
    {"scene_coming_soon", "user", 0, Action::Cancel, "scene_user", kNone, "user"},
    {"scene_coming_soon", "user", 0, Action::Accept, "scene_coming_soon", kNone, "user"},
    {"scene_coming_soon", "user", 0, Action::Up, "scene_coming_soon", kNone, "user"},
    {"scene_save_present", "slot", 0, Action::Accept, "scene_mode", kNone, "slot"},
    {"scene_save_present", "slot", 0, Action::Cancel, "scene_slot", kNone, "slot"},
    {"scene_save_present", "slot", 0, Action::Left, "scene_save_present", kNone, "slot"},
    // Device settings.
    {"scene_setup", "menu", 0, Action::Accept, "scene_user", kAccept, "user"},
    {"scene_setup", "menu", 1, Action::Accept, "scene_sound", kAccept, "sound"},
    {"scene_setup", "menu", 2, Action::Accept, "scene_check", kAccept, "check"},
    {"scene_setup", "menu", 3, Action::Accept, "scene_size", kAccept, "setup"},
    {"scene_setup", "menu", 3, Action::Accept, "scene_setup", kCancel, "setup", "Android"},
    {"scene_setup", "menu", 0, Action::Cancel, "scene_menu", kCancel, "menu"},
    {"scene_sound", "setup", 0, Action::Accept, "scene_bgm", kAccept, "bgm"},
    {"scene_sound", "setup", 1, Action::Accept, "scene_sfx", kAccept, "sfx"},
    {"scene_sound", "setup", 0, Action::Cancel, "scene_setup", kCancel, "setup"},
    {"scene_sound", "setup", 1, Action::Down, "scene_sound", kCancel, "sound"},
    {"scene_bgm", "sound", 0, Action::Accept, "scene_sound", kAccept, "sound"},
    {"scene_bgm", "sound", 1, Action::Accept, "scene_sound", kAccept, "sound"},
    {"scene_bgm", "sound", 0, Action::Cancel, "scene_sound", kCancel, "sound"},
    {"scene_sfx", "sound", 0, Action::Accept, "scene_sound", kAccept, "sound"},
    {"scene_sfx", "sound", 0, Action::Cancel, "scene_sound", kCancel, "sound"},
    {"scene_size", "setup", 1, Action::Accept, "scene_setup", kCancel, "setup"},
    {"scene_size", "setup", 0, Action::Cancel, "scene_setup", kNone, "setup"},
    {"scene_size", "menu_setup", 2, Action::Accept, "scene_menu_setup", kCancel, "menu_setup"},
    {"scene_size", "menu_setup", 0, Action::Cancel, "scene_menu_setup", kNone, "menu_setup"},
    {"scene_size", "setup", 3, Action::Right, "scene_size", kCancel, "setup"},
    {"scene_user", "setup", 0, Action::Accept, "scene_username", kAccept, "username"},
    {"scene_user", "setup", 1, Action::Accept, "scene_bday", kAccept, "birthday"},
    {"scene_user", "setup", 2, Action::Accept, "scene_coming_soon", kCancel, "user"},
    {"scene_user", "setup", 3, Action::Accept, "scene_coming_soon", kCancel, "user"},
    {"scene_user", "setup", 0, Action::Cancel, "scene_setup", kCancel, "setup"},
    {"scene_username", "user", 0, Action::KeyboardCancel, "scene_user", kCancel, "user"},
    {"scene_username", "user", 0, Action::Cancel, "scene_username", kNone, "username"},
    {"scene_username", "user", 0, Action::Accept, "scene_username", kNone, "username"},
    {"scene_check", "setup", 0, Action::Cancel, "scene_setup", kCancel, "setup"},
    {"scene_check", "setup", 0, Action::Accept, "scene_check", kNone, "check"},
    {"scene_check", "setup", 0, Action::Up, "scene_check", kNone, "check"},
    // System menu.
    {"scene_menu_data", "menu_menu", 0, Action::Accept, "scene_data_save", kAccept, "save"},
    {"scene_menu_data", "menu_menu", 1, Action::Accept, "scene_data_load", kAccept, "load"},
    {"scene_menu_data", "menu_menu", 0, Action::Cancel, "scene_gamemenu", kNone, "data"},
    {"scene_data_save", "data", 1, Action::Accept, "scene_menu_data", kCancel, "data"},
    {"scene_data_save", "data", 0, Action::Cancel, "scene_menu_data", kCancel, "data"},
    {"scene_data_load", "data", 1, Action::Accept, "scene_menu_data", kCancel, "data"},
    {"scene_data_load", "data", 0, Action::Cancel, "scene_menu_data", kCancel, "data"},
    {"scene_menu_quit", "menu_menu", 0, Action::Accept, "scene_quit_menu", kAccept, "quit_menu"},
    {"scene_menu_quit", "menu_menu", 1, Action::Accept, "scene_quit_game", kAccept, "quit_game"},
    {"scene_menu_quit", "menu_menu", 0, Action::Cancel, "scene_gamemenu", kNone, "quit"},
    {"scene_quit_menu", "quit", 0, Action::Accept, "scene_menu", kCancel, "menu"},
    {"scene_quit_menu", "quit", 1, Action::Accept, "scene_menu_quit", kCancel, "quit"},
    {"scene_quit_menu", "quit", 0, Action::Cancel, "scene_menu_quit", kCancel, "quit"},
    {"scene_quit_game", "quit", 1, Action::Accept, "scene_menu_quit", kCancel, "quit"},
    {"scene_quit_game", "quit", 0, Action::Cancel, "scene_menu_quit", kCancel, "quit"},
    // In-game settings.
    {"scene_menu_setup", "menu_menu", 0, Action::Accept, "scene_setup_sound", kAccept, "sound"},
    {"scene_menu_setup", "menu_menu", 1, Action::Accept, "scene_setup_shell", kAccept, "shell"},
    {"scene_menu_setup", "menu_menu", 2, Action::Accept, "scene_size", kAccept, "menu_setup"},
    {"scene_menu_setup", "menu_menu", 2, Action::Accept, "scene_menu_setup", kCancel, "menu_setup", "Android"},
    {"scene_menu_setup", "menu_menu", 0, Action::Cancel, "scene_gamemenu", kNone, "menu_setup"},
    {"scene_menu_setup", "menu_menu", 2, Action::Down, "scene_menu_setup", kCancel, "menu_setup"},
    {"scene_setup_sound", "menu_setup", 0, Action::Accept, "scene_setup_bgm", kAccept, "bgm"},
    {"scene_setup_sound", "menu_setup", 1, Action::Accept, "scene_setup_sfx", kAccept, "sfx"},
    {"scene_setup_sound", "menu_setup", 0, Action::Cancel, "scene_menu_setup", kCancel, "menu_setup"},
    {"scene_setup_bgm", "sound", 0, Action::Accept, "scene_setup_sound", kSave, "sound"},
    {"scene_setup_bgm", "sound", 1, Action::Accept, "scene_setup_sound", kSave, "sound"},
    {"scene_setup_bgm", "sound", 0, Action::Cancel, "scene_setup_sound", kCancel, "sound"},
    {"scene_setup_sfx", "sound", 0, Action::Accept, "scene_setup_sound", kSave, "sound"},
    {"scene_setup_sfx", "sound", 0, Action::Cancel, "scene_setup_sound", kCancel, "sound"},
    {"scene_setup_shell", "menu_setup", 0, Action::Accept, "scene_menu_setup", kCancel, "menu_setup"},
    {"scene_setup_shell", "menu_setup", 0, Action::Cancel, "scene_menu_setup", kCancel, "menu_setup"},
    // Reset tools.
    {"scene_reset", "intro", 0, Action::Accept, "scene_reset_user", kAccept, "reset_user"},
    {"scene_reset", "intro", 1, Action::Accept, "scene_reset_save", kAccept, "reset_save"},
    {"scene_reset", "intro", 1, Action::Down, "scene_reset", kCancel, "reset"},
    {"scene_reset_user", "reset", 1, Action::Accept, "scene_reset", kCancel, "reset"},
    {"scene_reset_user", "reset", 0, Action::Cancel, "scene_reset", kCancel, "reset"},
    {"scene_reset_save", "reset", 0, Action::Cancel, "scene_reset", kCancel, "reset"},
};

// Makes one test per row, numbered from 0 by position, so a row put in the middle shifts the
// numbers of those after it. The text from PrintTo is the steadier way to find a failing row.
INSTANTIATE_TEST_SUITE_P(Screens, ButtonTest, ::testing::ValuesIn(kPresses));

// Holding a direction moves the cursor once: a held button does not repeat.
TEST_F(FrontTest, AHeldDirectionMovesOnce) {
    // No make() is needed, since enter() builds the Linux game on first use and sets the cursor to
    // 0.
    enter("scene_menu", "intro");
    game->engine.handle(engine::InputEvent::press(Action::Down));
    // Time passes with the button still down. The title has choices 0 to 3, so a repeating button
    // would have room to carry the cursor past 1 and be noticed.
    game->engine.advance(2.0);
    // Released before the cursor is read, so the check also shows that letting go does not move
    // it.
    game->engine.handle(engine::InputEvent::release(Action::Down));
    EXPECT_EQ(global().Select, 1);
}

TEST_F(FrontTest, NoticesGoOnByThemselves) {
    enter("scene_coming_soon", "user");
    // No button is pressed, so the switch can come only from the time that passes. This notice
    // goes back to its caller, here the user screen.
    game->engine.advance(5.0);
    EXPECT_EQ(stem(), "scene_user");
    // Uses the same game again, as enter() builds one only when there is none. Unlike the notice
    // above, this one leads forward and not back to its caller.
    enter("scene_save_present", "slot");
    game->engine.advance(5.0);
    EXPECT_EQ(stem(), "scene_mode");  // waiting it out goes on as accept does
    EXPECT_EQ(global().Screen, "slot");
}

}  // namespace
}  // namespace nubra::test
