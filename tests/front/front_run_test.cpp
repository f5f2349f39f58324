// The front screens end to end: the built game played by the scripted runner on
// one data folder, run after run, with small data tables of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/global.hpp"
#include "records/temp_dir.hpp"

namespace nubra::test {
namespace {

namespace fs = std::filesystem;

struct Played {
    int code = -1;
    std::string out, err;
    int count(const std::string& line) const {
        int n = 0;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);) n += l == line;
        return n;
    }
    std::string printed(const std::string& path) const {
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);)
            if (l.rfind(path + " = ", 0) == 0) return l.substr(path.size() + 3);
        return "<not printed>";
    }
};

// Steps of a script, by screen.
const std::string kBootToTitle =
    "wait 6100\n"
    "expect-scene scene_menu\n";
// From the title, slot 1 (or 2) read and the home screen entered after the wait.
std::string load_slot(int slot) {
    return std::string("press down\npress accept\nexpect-scene scene_load\n") + (slot == 2 ? "press down\n" : "") +
           "press accept\nwait 3100\nexpect-scene scene_home_player\n";
}
// From the keeper's home to the in-game menu.
const std::string kHomeToMenu =
    "press up\npress right\npress right\npress right\npress accept\nexpect-scene scene_gamemenu\n";
const std::string kSaveFromMenu =
    "press accept\nexpect-scene scene_menu_data\npress accept\npress accept\nexpect global.Screen \"data\"\n"
    "press cancel\nexpect-scene scene_gamemenu\n";
const std::string kQuitToTitleFromMenu =
    "press down\npress down\npress down\npress accept\nexpect-scene scene_menu_quit\n"
    "press accept\nexpect-scene scene_quit_menu\npress accept\nexpect-scene scene_menu\n";
// Accept and cancel held as the boot's second picture ends.
const std::string kResetChord =
    "wait 2100\nhold accept\nhold cancel\nwait 4100\nexpect-scene scene_reset\nrelease accept\nrelease cancel\n";

class FrontRun : public ::testing::Test {
protected:
    FrontRun() {
        res.write("res/data/data.csv",
                  "Update,Revision,ClockRate,RefreshRate,EventRate,StartingHour\n12,23.5,1,1,1,6\n");
        res.write("res/data/shell.csv", "SheetID\n1\n2\n3\n4\n");
        res.write("res/data/Red_shell.csv", "ID,Shell\n3,Dusk\n1,Moss\n2,Sun\n");
        res.write("res/data/tourneys_patch.csv", "Progress\n0\n1\n2\n3\n");
    }

    // On the tables of this test, or on the game's own data.
    Played play(const std::string& script, bool own_data = false) {
        work.write("play.txt", script);
        std::string env = own_data ? "" : "NUBRA_RES='" + res.path().string() + "' ";
        std::string cmd = env + "'" NUBRA_EXE "' --headless --platform Linux --seed " + std::to_string(++runs_) +
                          " --script '" + (work / "play.txt").string() + "' --data-dir '" + data.path().string() +
                          "' > '" + (work / "out.txt").string() + "' 2> '" + (work / "err.txt").string() + "'";
        int status = std::system(cmd.c_str());
        Played r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = work.read("out.txt");
        r.err = work.read("err.txt");
        return r;
    }

    // A slot as the game writes it.
    void write_slot(const std::string& file, const Value& record) {
        GlobalConfig c;
        c.user_dir = data.path();
        c.data_dir = res / "res/data";
        Global g(c);
        ASSERT_TRUE(g.write_record_file(data / file, record));
    }
    static Value saved_game(const std::string& nickname, int skin, double revision) {
        Value r = Global::default_nubra();
        r["Player"]["Nickname"] = nickname;
        r["Core"]["Shell"] = skin;
        r["Core"]["Revision"] = revision;
        return r;
    }
    bool has(const char* name) const { return fs::exists(data / name); }

    TempDir res, data, work;

private:
    int runs_ = 0;  // each run draws its own random numbers
};

#define ASSERT_RAN(r) ASSERT_EQ((r).code, 0) << (r).err << "\n" << (r).out

TEST_F(FrontRun, LoadEntersHomeWithTheSkinOnAndTheRevisionStamped) {
    write_slot("SAVE2.NBR", saved_game("Mira", 2, 23.5));
    Played r = play(kBootToTitle +
                    "press down\npress accept\nexpect-scene scene_load\npress down\npress accept\n"
                    "expect Nubra.Player.Nickname \"Mira\"\n"
                    "expect global.SavePath \"SAVE2.NBR\"\n"
                    "expect shell.frame \"res/shell/shell_2.png\"\n"
                    "expect shell.background \"res/shell/screen_3_bg.png\"\n"
                    "wait 2900\nexpect-scene scene_load\nwait 200\n"
                    "expect-scene scene_home_player\n"
                    "expect shell.frame \"res/shell/shell_2.png\"\n"
                    "expect Nubra.Core.Revision 23.5\n");
    ASSERT_RAN(r);
    EXPECT_EQ(r.count("Recalling dreams..."), 1);
    EXPECT_EQ(r.count("Discipline and emotions patched!"), 0);
}

TEST_F(FrontRun, AStaleSlotIsFixedUntilItIsSaved) {
    write_slot("SAVE1.NBR", saved_game("Old", 1, 22.0));
    // Read twice without a save: fixed twice, the file still old.
    Played twice = play(kBootToTitle + load_slot(1) + "expect Nubra.Core.Revision 23.5\n" + kHomeToMenu +
                        kQuitToTitleFromMenu + load_slot(1));
    ASSERT_RAN(twice);
    EXPECT_EQ(twice.count("Discipline and emotions patched!"), 2);
    // Saved once: the next read finds the running revision and fixes nothing.
    Played saved = play(kBootToTitle + load_slot(1) + kHomeToMenu + kSaveFromMenu + kQuitToTitleFromMenu +
                        load_slot(1) + "expect Nubra.Core.Revision 23.5\nexpect Nubra.Player.Nickname \"Old\"\n");
    ASSERT_RAN(saved);
    EXPECT_EQ(saved.count("Discipline and emotions patched!"), 1);
    EXPECT_EQ(saved.count("Saving dreams..."), 1);
}

TEST_F(FrontRun, AnOldSlotOnTheGamesOwnDataIsBroughtUpToDate) {
    Value old = saved_game("Old", 1, 20.0);
    old["Core"]["RankEXP"] = -40;
    write_slot("SAVE1.NBR", old);
    Played r = play(kBootToTitle + "print Tavik.Core.Revision\n" + load_slot(1) +
                        "expect Nubra.Core.RankEXP 0\n"
                        "print Nubra.Core.Revision\n" +
                        kHomeToMenu + kSaveFromMenu + kQuitToTitleFromMenu + load_slot(1),
                    /*own_data=*/true);
    ASSERT_RAN(r);
    EXPECT_EQ(r.printed("Nubra.Core.Revision"), r.printed("Tavik.Core.Revision"));
    EXPECT_EQ(r.count("Discipline and emotions patched!"), 1);  // the save ended the fixing
}

TEST_F(FrontRun, BirthdayEditorEndsAndMonthLengths) {
    const std::string to_user =
        "press down\npress down\npress accept\nexpect-scene scene_setup\npress accept\n"
        "expect-scene scene_user\n";
    const std::string to_editor = "press down\npress accept\nexpect-scene scene_bday\n";
    std::string s = kBootToTitle + to_user;
    // 31 January, the month raised: 28 February.
    s += "set Tavik.User.Birth.Day 31\nset Tavik.User.Birth.Month 1\n" + to_editor +
         "press right\npress up\npress accept\npress up\npress accept\nexpect-scene scene_user\n"
         "expect Tavik.User.Birth.Day 28\nexpect Tavik.User.Birth.Month 2\n";
    // Down to the first day in jumps of ten, then to the first and last month.
    s += to_editor + "press left\npress left\npress left\npress down\npress accept\n";
    s += "press down\npress down\n";
    for (int i = 0; i < 12; ++i) s += "press up\n";
    s += "press accept\nexpect Tavik.User.Birth.Day 1\nexpect Tavik.User.Birth.Month 12\n";
    // Every month's length, from a stored 31st.
    const int ends[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        s += "set Tavik.User.Birth.Day 31\nset Tavik.User.Birth.Month " + std::to_string(m) + "\n" + to_editor +
             "press accept\npress accept\nexpect Tavik.User.Birth.Day " + std::to_string(ends[m - 1]) + "\n";
    // A birthday an old file holds out of the calendar.
    s += "set Tavik.User.Birth.Day 45\nset Tavik.User.Birth.Month 14\n" + to_editor +
         "press accept\npress accept\nexpect Tavik.User.Birth.Day 31\nexpect Tavik.User.Birth.Month 12\n";
    ASSERT_RAN(play(s));
    // Stored on the device: the next boot has it.
    Played next = play(kBootToTitle + "expect Tavik.User.Birth.Day 31\nexpect Tavik.User.Birth.Month 12\n");
    ASSERT_RAN(next);
}

TEST_F(FrontRun, SkinChooserPreviewsAndCancelPutsTheOldSkinBack) {
    write_slot("SAVE1.NBR", saved_game("Mira", 2, 23.5));
    const std::string to_setup = "press down\npress accept\nexpect-scene scene_menu_setup\n";
    const std::string to_chooser = "press down\npress accept\nexpect-scene scene_setup_shell\n";
    Played r =
        play(kBootToTitle + load_slot(1) + kHomeToMenu + to_setup + to_chooser +
             // The first skin of the list goes on at once; the old one waits in TempData.
             "expect global.TempData 2\nexpect Nubra.Core.Shell 3\nexpect shell.frame \"res/shell/shell_3.png\"\n"
             "press right\nexpect Nubra.Core.Shell 1\nexpect shell.frame \"res/shell/shell_1.png\"\n"
             "press cancel\nexpect-scene scene_menu_setup\nexpect Nubra.Core.Shell 2\n"
             "expect shell.frame \"res/shell/shell_2.png\"\nexpect global.TempData {}\n" +
             to_chooser +
             "press right\npress accept\nexpect-scene scene_menu_setup\nexpect Nubra.Core.Shell 1\n"
             "expect shell.frame \"res/shell/shell_1.png\"\n"
             // Back to the in-game menu, saved, and read again after a quit to the title.
             "press cancel\nexpect-scene scene_gamemenu\n" +
             kSaveFromMenu + kQuitToTitleFromMenu + load_slot(1) + "expect shell.frame \"res/shell/shell_1.png\"\n");
    ASSERT_RAN(r);
}

TEST_F(FrontRun, QuitToTheTitleLeavesAFreshDefaultAndDarkIcons) {
    write_slot("SAVE1.NBR", saved_game("Mira", 2, 23.5));
    Played r =
        play(kBootToTitle + load_slot(1) + "set Nubra.Core.Currency.Money 1\n" + kHomeToMenu + kQuitToTitleFromMenu +
             "expect global.Screen \"menu\"\nexpect global.Select 0\nexpect shell.icons 1\n"
             "expect Nubra.Player.Nickname \"Anon\"\nexpect Nubra.Core.Currency.Money 5000\n"
             "expect Nubra.Core.Shell 0\nexpect global.SavePath \"SAVE1.NBR\"\n"
             // And back into the game: the slot as it was saved.
             + load_slot(1) + "expect Nubra.Player.Nickname \"Mira\"\n");
    ASSERT_RAN(r);
    EXPECT_EQ(r.count("Saving dreams..."), 0);
}

TEST_F(FrontRun, ResetChordErasesEachSlotAndTheDeviceMemory) {
    Played first = play(kBootToTitle + "print Tavik.User.Token\nset Tavik.User.Name \"Owner\"\n");
    ASSERT_RAN(first);
    std::string token = first.printed("Tavik.User.Token");
    write_slot("SAVE1.NBR", saved_game("One", 1, 23.5));
    write_slot("SAVE2.NBR", saved_game("Two", 2, 23.5));

    // Slot 1 erased; the boot that follows ends at the title as usual.
    Played one = play(kResetChord +
                      "press down\npress accept\nexpect-scene scene_reset_save\npress accept\n"
                      "expect-scene scene_intro\n" +
                      kBootToTitle + "expect Tavik.User.Token " + token + "\n" +
                      // The erased slot is refused on the load screen, the other one loads.
                      "press down\npress accept\npress accept\nwait 3100\nexpect-scene scene_load\n"
                      "press down\npress accept\nexpect Nubra.Player.Nickname \"Two\"\n");
    ASSERT_RAN(one);
    EXPECT_FALSE(has("SAVE1.NBR"));
    EXPECT_TRUE(has("SAVE2.NBR"));

    // Slot 2 erased.
    Played two = play(kResetChord + "press down\npress accept\npress down\npress accept\nexpect-scene scene_intro\n" +
                      kBootToTitle);
    ASSERT_RAN(two);
    EXPECT_FALSE(has("SAVE2.NBR"));
    EXPECT_TRUE(has("MEMENTO.NBR"));

    // The device memory erased: the next boot starts a new device.
    Played memory = play(kResetChord +
                         "press accept\nexpect-scene scene_reset_user\npress accept\n"
                         "expect-scene scene_intro\n" +
                         kBootToTitle + "expect Tavik.User.Name \"Sleepyhead\"\nprint Tavik.User.Token\n");
    ASSERT_RAN(memory);
    EXPECT_NE(memory.printed("Tavik.User.Token"), token);
    EXPECT_EQ(memory.printed("Tavik.User.Token").size(), 10u);

    // Cancel on the reset menu ends the program and writes nothing.
    std::string before = data.read("MEMENTO.NBR");
    Played leave = play(kResetChord + "press cancel\nprint global.scene\nwait 1000\nexpect-scene scene_menu\n");
    ASSERT_RAN(leave);  // the script stops at the end of the program, before the last lines
    EXPECT_EQ(leave.printed("global.scene"), "<not printed>") << "the program ended at the cancel";
    EXPECT_EQ(data.read("MEMENTO.NBR"), before);
}

}  // namespace
}  // namespace nubra::test
