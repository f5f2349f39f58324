// Reading a slot on the title's load screen and from the system menu, saving it,
// and leaving a game for the title or the desktop.
#include <fstream>

#include "core/serial.hpp"
#include "core/vault.hpp"
#include "front/front_fixture.hpp"
#include "records/value_print.hpp"

namespace nubra::test {
namespace {

using engine::Action;
namespace fs = std::filesystem;

// A game saved with skin 5 under the running data revision.
Value saved_game() {
    Value r = Global::default_nubra();
    r["Core"]["Shell"] = 5;
    r["Core"]["Revision"] = 23.5;
    r["Player"]["Nickname"] = "Mira";
    r["Core"]["Currency"]["Money"] = 1234;
    return r;
}

// The tests drive the screens by key presses, then look at the records in global(), the beeps, the
// shell's pictures and the files in the user folder. A test that checks beeps calls mark() just
// before the press it judges, which leaves out the sounds of entering the screen and moving the
// cursor.
class LoadTest : public FrontTest {
protected:
    void SetUp() override {
        make();
        global().launch_game();  // the device record as the boot leaves it
        console().clear();
    }
    std::string file_bytes(const std::string& name) const { return dir.read("user/" + name); }
};

// Skin 5 brings two changes that can be checked: its own frame, shell_5, and the second set of
// screen sheets, where the default skin 0 uses the first set.
TEST_F(LoadTest, TitleLoadReadsTheSlotSkinsTheDeviceAndEntersHomeAfterTheWait) {
    write_slot("SAVE2.NBR", saved_game());
    enter("scene_load", "menu");
    press(Action::Down);
    mark();
    press(Action::Accept);
    EXPECT_EQ(beeps(), Beeps{"load"});
    EXPECT_EQ(global().Nubra["Player"]["Nickname"], Value("Mira"));
    EXPECT_EQ(global().SavePath, user_dir() / "SAVE2.NBR");
    EXPECT_EQ(game->shell.frame_picture(), "res/shell/shell_5.png");
    EXPECT_EQ(game->shell.background_sheet(), "res/shell/screen_2_bg.png");
    EXPECT_TRUE(console().saw("Recalling dreams..."));
    // The two steps bracket the wait: at 2.9 seconds the load screen is still up, and by 3.1 the
    // home screen has been entered.
    game->engine.advance(2.9);
    EXPECT_EQ(stem(), "scene_load");
    game->engine.advance(0.2);
    EXPECT_EQ(stem(), "scene_home");
    EXPECT_EQ(global().Screen, "load");                  // greeted with the accept beep there
    EXPECT_FALSE(fs::exists(user_dir() / "SAVE1.NBR"));  // nothing written
}

TEST_F(LoadTest, TheRecordCarriesTheRunningRevisionAndOnlyAnOlderSlotIsFixed) {
    struct Case {
        double stored;
        bool fixed;
    };
    // The running revision is 23.5, so 23.0 is older and gets fixed, while an equal or newer one
    // is left alone. In all three cases the loaded record then carries 23.5, even where the file
    // said 30.0.
    for (Case c : {Case{23.0, true}, Case{23.5, false}, Case{30.0, false}}) {
        SCOPED_TRACE(c.stored);
        Value r = saved_game();
        r["Core"]["Revision"] = c.stored;
        write_slot("SAVE1.NBR", r);
        enter("scene_load", "menu");
        press(Action::Accept);
        EXPECT_EQ(global().Nubra["Core"]["Revision"], Value(23.5));
        // The fixer gives every party entry that has none a token of its own.
        EXPECT_EQ(global().Nubra["Party"][1]["Core"]["Token"] != Value(0), c.fixed);
    }
}

TEST_F(LoadTest, EmptySlotsAreRefused) {
    Value before = global().Nubra;
    for (int slot = 0; slot < 2; ++slot) {
        enter("scene_load", "menu");
        for (int i = 0; i < slot; ++i) press(Action::Down);
        mark();
        press(Action::Accept);
        EXPECT_EQ(beeps(), Beeps{"cancel"});
        // Well past the three-second wait, so a wait started in error would have changed the
        // screen by now.
        game->engine.advance(5.0);
        EXPECT_EQ(stem(), "scene_load");
    }
    EXPECT_EQ(global().Nubra, before);
    EXPECT_EQ(global().SavePath, user_dir() / "SAVE1.NBR");
}

// A slot that is there but cannot be read is refused like an empty one, on the
// title and in the system menu alike.
struct Damage {
    const char* what;
    // A function rather than a stored string, so the sealing runs when a test asks for the bytes
    // and not while the program's globals are being set up.
    std::string (*bytes)();
};
// The rows fail in different ways: plain text that was never sealed, a good record sealed under a
// different phrase, a proper seal around a string instead of a record, and a sealed record of
// which only the first 20 bytes remain.
const Damage kDamage[] = {
    {"garbage", [] { return std::string("not a save at all"); }},
    {"another pass phrase", [] { return vault_seal(encode_record_line(saved_game()), "Other"); }},
    {"no record inside", [] { return vault_seal("\"hello\"\n", "Kestu"); }},
    {"cut short", [] { return vault_seal(encode_record_line(saved_game()), "Kestu").substr(0, 20); }},
};

TEST_F(LoadTest, AnUnreadableSlotIsRefusedOnTheTitle) {
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(d.what);
        dir.write("user/SAVE2.NBR", d.bytes());
        global().Nubra["Player"]["Nickname"] = "Kept";
        Value before = global().Nubra;
        enter("scene_load", "menu");
        press(Action::Down);
        // Cleared after entering the screen, so the error lines and the absent greeting checked
        // below belong to this press and not to an earlier round.
        console().clear();
        mark();
        press(Action::Accept);
        EXPECT_EQ(beeps(), Beeps{"cancel"});
        EXPECT_EQ(global().Nubra, before);
        EXPECT_EQ(global().SavePath, user_dir() / "SAVE1.NBR");
        EXPECT_FALSE(console().err_lines().empty());
        EXPECT_FALSE(console().saw("Recalling dreams..."));
        game->engine.advance(5.0);
        EXPECT_EQ(stem(), "scene_load");
    }
}

TEST_F(LoadTest, AnUnreadableOrMissingSlotIsRefusedInTheSystemMenu) {
    // Here the slot comes from SavePath and not from a cursor, so the path decides which file the
    // test has to damage.
    global().SavePath = user_dir() / "SAVE2.NBR";
    global().Nubra["Core"]["Shell"] = 9;
    global().Nubra["Player"]["Nickname"] = "Playing";
    Value before = global().Nubra;
    auto attempt = [&] {
        enter("scene_data_load", "data");
        mark();
        press(Action::Accept);
        EXPECT_EQ(beeps(), Beeps{"cancel"});
        EXPECT_EQ(stem(), "scene_data_load");
        EXPECT_EQ(global().Screen, "load");  // never "load_ok"
        EXPECT_EQ(global().Nubra, before);
    };
    {
        // This round has to come first, because the loop below creates SAVE2.NBR and leaves it
        // there.
        SCOPED_TRACE("missing");
        attempt();
        EXPECT_TRUE(console().saw("No saved data!"));
    }
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(d.what);
        dir.write("user/SAVE2.NBR", d.bytes());
        attempt();
    }
}

TEST_F(LoadTest, AcceptDuringTheWaitReadsAgainAndTheFirstWaitEntersHome) {
    write_slot("SAVE1.NBR", saved_game());
    enter("scene_load", "menu");
    press(Action::Accept);
    game->engine.advance(2.0);
    // Changed in memory between the two presses, so finding the old name again proves that the
    // second press read the file.
    global().Nubra["Player"]["Nickname"] = "Changed";
    mark();
    press(Action::Accept);
    EXPECT_EQ(beeps(), Beeps{"load"});
    EXPECT_EQ(global().Nubra["Player"]["Nickname"], Value("Mira"));
    // 2.0 and 1.05 seconds make 3.05, just past the end of the first wait. Had the second press
    // started the wait anew, almost two seconds would be left and the load screen would still be
    // showing.
    game->engine.advance(1.05);
    EXPECT_EQ(stem(), "scene_home");
}

TEST_F(LoadTest, CancelDuringTheWaitLeavesAFreshDefaultRecordAndNeverEntersHome) {
    write_slot("SAVE1.NBR", saved_game());
    enter("scene_load", "menu");
    press(Action::Accept);
    game->engine.advance(1.0);
    mark();
    press(Action::Cancel);
    EXPECT_EQ(stem(), "scene_menu");
    EXPECT_EQ(beeps(), Beeps{"cancel"});
    // A new game started next inherits nothing of the slot that was read, and the
    // device wears the record's skin again.
    EXPECT_EQ(global().Nubra, Global::default_nubra());
    EXPECT_EQ(game->shell.frame_picture(), "res/shell/shell_0.png");
    EXPECT_EQ(game->shell.background_sheet(), "res/shell/screen_1_bg.png");
    EXPECT_EQ(game->shell.foreground_sheet(), "res/shell/screen_1_fg.png");
    // This is six seconds after the accept, when the wait would long have ended; staying on the
    // title shows that it no longer leads home.
    game->engine.advance(5.0);
    EXPECT_EQ(stem(), "scene_menu");
}

// Quitting a game to the title leaves nothing of it on the device: the default
// record and, with it, the default skin's frame and screen sheets.
TEST_F(LoadTest, QuittingToTheTitleTakesTheGamesSkinOff) {
    write_slot("SAVE1.NBR", saved_game());
    enter("scene_load", "menu");
    press(Action::Accept);
    game->engine.advance(3.1);
    // Stops the test unless the game was really entered with its skin on; otherwise the checks at
    // the end could pass without anything having been taken off.
    ASSERT_EQ(stem(), "scene_home");
    ASSERT_EQ(game->shell.background_sheet(), "res/shell/screen_2_bg.png");
    enter("scene_quit_menu", "quit");
    press(Action::Accept);  // yes: to the title
    EXPECT_EQ(stem(), "scene_menu");
    EXPECT_EQ(global().Nubra, Global::default_nubra());
    EXPECT_EQ(game->shell.frame_picture(), "res/shell/shell_0.png");
    EXPECT_EQ(game->shell.background_sheet(), "res/shell/screen_1_bg.png");
    EXPECT_EQ(game->shell.foreground_sheet(), "res/shell/screen_1_fg.png");
}

TEST_F(LoadTest, SavingWritesTheSlotAndTheDeviceRecord) {
    global().Nubra["Time"]["Day"] = 17;
    global().Tavik["Records"]["Tenure"] = 41;
    enter("scene_data_save", "data");
    mark();
    press(Action::Accept);
    EXPECT_EQ(stem(), "scene_menu_data");
    EXPECT_EQ(beeps(), Beeps{"save"});
    EXPECT_EQ(global().Screen, "data");
    auto slot = global().read_record_file(user_dir() / "SAVE1.NBR");
    ASSERT_TRUE(slot);
    EXPECT_EQ(*slot, global().Nubra);
    auto memory = global().read_record_file(user_dir() / "MEMENTO.NBR");
    ASSERT_TRUE(memory);
    EXPECT_EQ((*memory)["Records"]["Tenure"], Value(41));
}

TEST_F(LoadTest, ASaveThatCannotBeWrittenIsNotGreetedAsSaved) {
    write_slot("SAVE1.NBR", saved_game());
    std::string old_slot = file_bytes("SAVE1.NBR"), old_memory = file_bytes("MEMENTO.NBR");
    // Something in the way of the new file: the write fails.
    fs::create_directories(user_dir() / "SAVE1.NBR.tmp" / "in_the_way");
    global().Nubra["Time"]["Day"] = 17;
    global().Tavik["Records"]["Tenure"] = 41;
    enter("scene_data_save", "data");
    mark();
    press(Action::Accept);
    EXPECT_EQ(beeps(), Beeps{"cancel"});
    EXPECT_EQ(stem(), "scene_data_save");
    EXPECT_EQ(global().Screen, "save");
    EXPECT_EQ(file_bytes("SAVE1.NBR"), old_slot);
    // The device record was changed as well, so writing it despite the failed slot would alter
    // these bytes.
    EXPECT_EQ(file_bytes("MEMENTO.NBR"), old_memory);
    EXPECT_FALSE(console().saw("Saving dreams..."));
}

TEST_F(LoadTest, ReloadPutsBackTheSavedGameAndItsSkin) {
    write_slot("SAVE1.NBR", saved_game());
    enter("scene_load", "menu");
    press(Action::Accept);
    // Played on, with another skin chosen since the save.
    global().Nubra["Core"]["Shell"] = 9;
    global().Nubra["Core"]["Currency"]["Money"] = 1;
    // Puts skin 9 on the device, so that shell_5 at the end has to come from the reload and not
    // from the first load.
    game->shell.change_shell();
    enter("scene_data_load", "data");
    mark();
    press(Action::Accept);
    // The outer parentheses are needed because the macro would take the comma inside the braces as
    // a separator between its arguments.
    EXPECT_EQ(beeps(), (Beeps{"load", "load"}));
    EXPECT_EQ(stem(), "scene_menu_data");
    EXPECT_EQ(global().Screen, "data");
    EXPECT_EQ(global().Nubra, saved_game());
    EXPECT_EQ(game->shell.frame_picture(), "res/shell/shell_5.png");
}

TEST_F(LoadTest, SaveThenReloadGivesBackTheGameAsSaved) {
    global().Nubra["Time"]["Hour"] = 13;
    global().Nubra["Party"][1]["Core"]["Species"] = 4;
    // Loading sets the revision to 23.5 and fixes older records, so the record must carry this
    // number before the snapshot for the two to match.
    global().Nubra["Core"]["Revision"] = 23.5;
    Value at_save = global().Nubra;
    enter("scene_data_save", "data");
    press(Action::Accept);
    global().Nubra["Time"]["Hour"] = 20;
    enter("scene_data_load", "data");
    press(Action::Accept);
    EXPECT_EQ(global().Nubra, at_save);
}

TEST_F(LoadTest, QuitToTheTitleLeavesAFreshDefaultEachTimeAndDarkIcons) {
    write_slot("SAVE1.NBR", saved_game());
    std::string slot = file_bytes("SAVE1.NBR");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        game->shell.icon_on();
        global().Nubra["Core"]["Currency"]["Money"] = 99 + round;
        global().Nubra["Tray"]["Adopt"]["Species"] = List{1};
        enter("scene_quit_menu", "quit");
        press(Action::Accept);
        EXPECT_EQ(stem(), "scene_menu");
        EXPECT_EQ(game->shell.icon_frame(), 1);
        EXPECT_EQ(global().Nubra, Global::default_nubra());
        EXPECT_EQ(global().SavePath, user_dir() / "SAVE1.NBR");
    }
    EXPECT_EQ(file_bytes("SAVE1.NBR"), slot);
}

TEST_F(LoadTest, EndingTheProgramWritesNothing) {
    struct Way {
        const char* stem;
        const char* previous;
    };
    for (Way w : {Way{"scene_quit_game", "quit"}, Way{"scene_exit", "menu"}, Way{"scene_reset", "intro"}}) {
        SCOPED_TRACE(w.stem);
        // Each way out leaves the engine quitting, so the next one needs a newly made game.
        make();
        std::string memory = file_bytes("MEMENTO.NBR");
        global().Tavik["Records"]["Tenure"] = 5;
        enter(w.stem, w.previous);
        mark();
        // Built as a std::string so that the text is compared and not two pointers. The reset
        // screen is left with Cancel, the other two with Accept.
        press(w.stem == std::string("scene_reset") ? Action::Cancel : Action::Accept);
        EXPECT_TRUE(game->engine.quitting());
        EXPECT_EQ(beeps(), Beeps{});
        EXPECT_EQ(file_bytes("MEMENTO.NBR"), memory);
        EXPECT_FALSE(fs::exists(user_dir() / "SAVE1.NBR"));
    }
}

}  // namespace
}  // namespace nubra::test
