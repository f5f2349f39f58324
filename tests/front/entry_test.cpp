// What every screen does when it is entered: the beep chosen by the previous
// screen's name, the name it leaves and where the cursor stands.
#include "front/front_fixture.hpp"

namespace nubra::test {
namespace {

// Enters one screen per table row under a given previous name and checks the entry alone, with no
// button pressed. The fixture sets the cursor and marks the beep log before the switch, so
// whatever is read afterwards comes from the entry. The expected values show which names a screen
// recognises and what it does with an unknown one, written as "elsewhere". A last test covers the
// reload screen, which does not stay but hands over to the title.
struct Entry {
    const char* stem;
    const char* previous;
    const char* beep;    // "" none
    const char* screen;  // global.Screen after the entry
    int64_t cursor;      // global.Select after the entry (it was 5 before)
};

// The previous name is quoted so that it stands apart from the stem, as one screen fills several
// rows that differ only in that name.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.stem << " after \"" << e.previous << "\""; }

class EntryTest : public FrontTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(EntryTest, BeepNameAndCursor) {
    const Entry& e = GetParam();
    // The cursor starts on 5, not 0, so that a screen that resets it can be told from one that
    // leaves it alone: 0 afterwards means reset, 5 means untouched.
    enter(e.stem, e.previous, 5);
    // A screen that passed straight on to another would otherwise have the second screen's beep
    // and name checked against its row.
    ASSERT_EQ(stem(), e.stem);
    Beeps want;
    // Looks at the first character, so "" leaves the list empty and the row demands silence. A
    // list holding one empty name would not match that.
    if (*e.beep) want.push_back(e.beep);
    EXPECT_EQ(beeps(), want);
    EXPECT_EQ(global().Screen, e.screen);
    EXPECT_EQ(global().Select, e.cursor);
}

// The "elsewhere" rows are the ones to watch when a screen changes, because the fallback differs.
// The title leaves both name and cursor alone ("elsewhere", 5). scene_sound, scene_bgm and
// scene_sfx take their name but leave the cursor on 5. Many others are silent yet still reset it
// to 0, while scene_check, scene_setup_shell and the two reset prompts beep accept for an unknown
// name as well. Names ending in _ok report a confirmed choice: bgm_ok gives accept on scene_sound
// but save on scene_setup_sound, and plain bgm gives cancel on both.
const Entry kEntries[] = {
    // Title menu: only the names it knows take it over.
    {"scene_menu", "exit", "accept", "menu", 0},
    {"scene_menu", "load", "cancel", "menu", 0},
    {"scene_menu", "setup", "cancel", "menu", 0},
    {"scene_menu", "omake", "cancel", "menu", 0},
    {"scene_menu", "slot", "cancel", "menu", 0},
    {"scene_menu", "intro", "", "menu", 0},
    {"scene_menu", "elsewhere", "", "elsewhere", 5},
    {"scene_exit", "menu", "cancel", "exit", 0},
    {"scene_exit", "elsewhere", "", "exit", 0},
    {"scene_load", "menu", "accept", "load", 0},
    {"scene_load", "elsewhere", "", "load", 0},
    // Notices keep the caller's name.
    {"scene_coming_soon", "user", "cancel", "user", 0},
    {"scene_save_present", "slot", "cancel", "slot", 0},
    // Device settings.
    {"scene_setup", "menu", "accept", "setup", 0},
    {"scene_setup", "user", "cancel", "setup", 0},
    {"scene_setup", "sound", "cancel", "setup", 0},
    {"scene_setup", "size", "cancel", "setup", 0},
    {"scene_setup", "check", "cancel", "setup", 0},
    {"scene_setup", "elsewhere", "", "setup", 0},
    {"scene_sound", "setup", "accept", "sound", 0},
    {"scene_sound", "bgm_ok", "accept", "sound", 0},
    {"scene_sound", "sfx_ok", "accept", "sound", 0},
    {"scene_sound", "bgm", "cancel", "sound", 0},
    {"scene_sound", "sfx", "cancel", "sound", 0},
    {"scene_sound", "elsewhere", "", "sound", 5},
    {"scene_bgm", "sound", "accept", "bgm", 0},
    {"scene_bgm", "elsewhere", "", "bgm", 5},
    {"scene_sfx", "sound", "accept", "sfx", 0},
    {"scene_sfx", "elsewhere", "", "sfx", 5},
    {"scene_size", "setup", "accept", "setup", 0},
    {"scene_size", "menu_setup", "accept", "menu_setup", 0},
    {"scene_user", "setup", "accept", "user", 0},
    {"scene_user", "username", "cancel", "user", 0},
    {"scene_user", "birthday", "cancel", "user", 0},
    {"scene_user", "username_ok", "save", "user", 0},
    {"scene_user", "birthday_ok", "save", "user", 0},
    {"scene_user", "user", "", "user", 0},
    {"scene_username", "user", "accept", "username", 0},
    {"scene_username", "elsewhere", "", "username", 0},
    {"scene_bday", "user", "accept", "birthday", 0},
    {"scene_bday", "elsewhere", "", "birthday", 0},
    {"scene_check", "setup", "accept", "check", 0},
    {"scene_check", "elsewhere", "accept", "check", 0},
    // System menu.
    {"scene_menu_data", "menu_menu", "accept", "data", 0},
    {"scene_menu_data", "save", "cancel", "data", 0},
    {"scene_menu_data", "load", "cancel", "data", 0},
    {"scene_menu_data", "save_ok", "save", "data", 0},
    {"scene_menu_data", "load_ok", "load", "data", 0},
    {"scene_menu_data", "elsewhere", "", "data", 0},
    {"scene_data_save", "data", "accept", "save", 0},
    {"scene_data_save", "elsewhere", "", "save", 0},
    {"scene_data_load", "data", "accept", "load", 0},
    {"scene_data_load", "elsewhere", "", "load", 0},
    {"scene_menu_quit", "menu_menu", "accept", "quit", 0},
    {"scene_menu_quit", "quit_menu", "cancel", "quit", 0},
    {"scene_menu_quit", "quit_game", "cancel", "quit", 0},
    {"scene_menu_quit", "elsewhere", "", "quit", 0},
    {"scene_quit_menu", "quit", "accept", "quit_menu", 0},
    {"scene_quit_menu", "elsewhere", "", "quit_menu", 0},
    {"scene_quit_game", "quit", "accept", "quit_game", 0},
    {"scene_quit_game", "elsewhere", "", "quit_game", 0},
    // In-game settings.
    {"scene_menu_setup", "menu_menu", "accept", "menu_setup", 0},
    {"scene_menu_setup", "sound", "cancel", "menu_setup", 0},
    {"scene_menu_setup", "shell", "cancel", "menu_setup", 0},
    {"scene_menu_setup", "game_size", "cancel", "menu_setup", 0},
    {"scene_menu_setup", "menu_setup", "", "menu_setup", 0},
    {"scene_setup_sound", "menu_setup", "accept", "sound", 0},
    {"scene_setup_sound", "bgm", "cancel", "sound", 0},
    {"scene_setup_sound", "sfx", "cancel", "sound", 0},
    {"scene_setup_sound", "bgm_ok", "save", "sound", 0},
    {"scene_setup_sound", "sfx_ok", "save", "sound", 0},
    {"scene_setup_sound", "elsewhere", "", "sound", 0},
    {"scene_setup_bgm", "sound", "accept", "bgm", 0},
    {"scene_setup_bgm", "elsewhere", "", "bgm", 0},
    {"scene_setup_sfx", "sound", "accept", "sfx", 0},
    {"scene_setup_sfx", "elsewhere", "", "sfx", 0},
    {"scene_setup_shell", "menu_setup", "accept", "shell", 0},
    {"scene_setup_shell", "elsewhere", "accept", "shell", 0},
    // Reset tools.
    {"scene_reset", "intro", "accept", "reset", 0},
    {"scene_reset", "reset_user", "cancel", "reset", 0},
    {"scene_reset", "reset_save", "cancel", "reset", 0},
    {"scene_reset", "elsewhere", "", "reset", 0},
    {"scene_reset_user", "reset", "accept", "reset_user", 0},
    {"scene_reset_user", "elsewhere", "accept", "reset_user", 0},
    {"scene_reset_save", "reset", "accept", "reset_save", 0},
    {"scene_reset_save", "elsewhere", "accept", "reset_save", 0},
};

// Rows become tests numbered by position, so adding one at the end of the table leaves the
// existing numbers as they are.
INSTANTIATE_TEST_SUITE_P(Screens, EntryTest, ::testing::ValuesIn(kEntries));

// The reload screen passes straight on to the title, which greets it as a return.
TEST_F(FrontTest, ReloadOpensTheTitleWithTheCancelBeepAndTheCursorOnNewGame) {
    // Starts on 1 so that the 0 checked below proves a reset. The title leaves name and cursor
    // alone for a name it does not know, so the reload screen has to arrive there under one that
    // it greets with cancel.
    enter("scene_reload", "quit_menu", 1);
    // No time is advanced and nothing is pressed, so the handover must already be complete when
    // enter() returns.
    EXPECT_EQ(stem(), "scene_menu");
    // Exactly one beep is expected, the title's own greeting, so the reload screen must add none
    // on the way through.
    EXPECT_EQ(beeps(), Beeps{"cancel"});
    EXPECT_EQ(global().Screen, "menu");
    EXPECT_EQ(global().Select, 0);
}

}  // namespace
}  // namespace nubra::test
