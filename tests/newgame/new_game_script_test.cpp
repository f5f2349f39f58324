// A whole new game played through the scripted runner, on both roads and in both
// editions, with every way back tried on the way; then the slot is loaded back.
#include <sstream>

#include "engine/script.hpp"
#include "newgame/world.hpp"

namespace nubra {
namespace {

// One case of the suite: the three flags pick the branches of script_for and the files laid in the
// user folder, and `name` serves as both the test's name and the script's name in the runner.
struct Road {
    const char* name;
    bool red;
    bool imported;
    bool slot_taken;  // slot 2, already in use; else slot 1, free
};

// Builds the whole script as text before anything is played. Each way back is followed by the
// presses that make the choice again, so the expectations after scene_home describe the last pass
// over each screen.
std::string script_for(const Road& r) {
    std::ostringstream s;
    s << "expect-scene scene_slot\n";
    // Slot 2 needs a step down and a second accept for the warning. No press is spent on the mode
    // screen: both branches must arrive at scene_version by themselves, with Mode already "Free".
    if (r.slot_taken) {
        s << "press down\npress accept\nexpect-scene scene_save_present\npress accept\n"
             "expect global.SavePath \"SAVE2.NBR\"\n";
    } else {
        s << "press accept\nexpect global.SavePath \"SAVE1.NBR\"\n";
    }
    // A cancel back to the slot or the edition puts Select at 0, so the way forward is pressed in
    // full again: Blue on a taken slot takes down, accept, accept, then down, accept. Cancelling
    // the keeper's name returns with Select at 1, already on species 2, so that second pass starts
    // with accept and no "press right". "Kay Lo" is accepted once and then replaced, and the end
    // of the script expects plain "Kay".
    s << "expect-scene scene_version\nexpect Nubra.Core.Mode \"Free\"\n"
         // Edition, and back to the slot once.
         "press cancel\nexpect-scene scene_slot\nexpect global.Select 0\n"
      << (r.slot_taken ? "press down\npress accept\npress accept\n" : "press accept\n") << (r.red ? "" : "press down\n")
      << "press accept\nexpect-scene scene_player\n"
         "expect Nubra.Core.Version "
      << (r.red ? "\"Red\"" : "\"Blue\"")
      << "\n"
         // Keeper: back to the edition from the species stage, then species 2, male, second colour.
         "press cancel\nexpect-scene scene_version\nexpect global.Select 0\n"
      << (r.red ? "" : "press down\n")
      << "press accept\n"
         "press right\npress accept\npress left\npress accept\npress right\npress accept\n"
         "expect-scene scene_nickname\n"
         // The keeper's name; back to the chooser and forward again.
         "type Kay?\npress keyboard_cancel\nexpect-scene scene_player\nexpect global.Select 1\n"
         "press accept\npress left\npress accept\npress right\npress accept\n"
         "type Kay Lo\npress keyboard_accept\nexpect-scene scene_starter\n"
         "expect Nubra.Player.Nickname \"Kay Lo\"\n"
         // The starter screen's back reopens the keeper's name.
         "press cancel\nexpect-scene scene_nickname\ntype Kay\npress accept\nexpect-scene scene_starter\n";
    // Two creatures are named in turn. Cancelling at "Oops" returns to the first one's name, so
    // "One" replaces "Uno" and "Two" follows. Cancelling the village leads back to scene_import,
    // and both names have to be given again.
    if (r.imported) {
        s << "press down\npress accept\nexpect-scene scene_import\n"
             "press cancel\nexpect-scene scene_starter\npress down\npress accept\n"
             "press accept\nexpect-scene scene_nickname\n"
             "press cancel\nexpect-scene scene_import\npress accept\n"
             "type Uno\npress accept\ntype Oops\npress cancel\ntype One\npress accept\ntype Two\npress accept\n"
             "expect-scene scene_village\npress cancel\nexpect-scene scene_import\n"
             "press accept\ntype One\npress accept\ntype Two\npress accept\nexpect-scene scene_village\n";
    } else {
        // Here the village's cancel leads to scene_starter, past the chooser and the name, so the
        // starter is picked afresh. The last pass counts: one step right in the fixture list 2, 3,
        // 10 gives the species 3 expected below.
        s << "press accept\nexpect-scene scene_starter_select_free\n"
             "press cancel\nexpect-scene scene_starter\npress accept\n"
             "press right\npress accept\npress accept\npress accept\nexpect-scene scene_nickname\n"
             "press cancel\nexpect-scene scene_starter_select_free\n"
             "press right\npress accept\npress accept\npress accept\n"
             "type Pip\npress accept\nexpect-scene scene_village\n"
             "press cancel\nexpect-scene scene_starter\npress accept\n"
             "press right\npress accept\npress right\npress accept\npress accept\n"
             "type Pip\npress accept\nexpect-scene scene_village\n";
    }
    // The village is chosen again after the cancel, again one step right: the second row is ID 7
    // in Red (4, 7) and 9 in Blue (2, 9, 5), so Home holds the ID and not the row. Waits are in
    // milliseconds: the ready screen must still stand at 2900 and be gone by 3100. Hour 9 comes
    // from the first row of data.csv; the second row says 10.
    s << "press right\npress accept\nexpect-scene scene_ready\n"
         "press cancel\nexpect-scene scene_village\npress right\npress accept\n"
         "press accept\nwait 2900\nexpect-scene scene_ready\nwait 200\nexpect-scene scene_home\n"
         "expect Nubra.Player.Species 2\nexpect Nubra.Player.Gender 1\nexpect Nubra.Player.Alt 1\n"
         "expect Nubra.Player.Nickname \"Kay\"\n"
         "expect Nubra.Core.Active 1\nexpect Nubra.Time.Hour 9\nexpect Nubra.Core.Revision 3.5\n"
         "expect Nubra.Core.Home "
      << (r.red ? 7 : 9)
      << "\n"
         "expect Nubra.Core.Version "
      << (r.red ? "\"Red\"" : "\"Blue\"") << "\n";
    // The same fields are checked on both roads with different values, so a step of one road
    // leaking into the other shows up. A Species of -1 marks an empty party slot.
    if (r.imported) {
        s << "expect global.isActionable true\nexpect Tavik.User.isLegacyPlayer true\n"
             "expect Nubra.Party.1.Core.Species 2\nexpect Nubra.Party.1.Core.Nickname \"One\"\n"
             "expect Nubra.Party.2.Core.Species 9\nexpect Nubra.Party.2.Core.Nickname \"Two\"\n"
             "expect Nubra.Party.1.Flavor.MetMethod 3\nexpect Nubra.Party.2.Flavor.MetMethod 3\n"
             "expect Nubra.Party.2.Core.isAvailable true\nexpect Nubra.Progress.Tourney 8\n";
    } else {
        s << "expect global.isActionable false\n"
             "expect Nubra.Party.1.Core.Species 3\nexpect Nubra.Party.1.Core.Gender 1\n"
             "expect Nubra.Party.1.Core.Alt 0\nexpect Nubra.Party.1.Core.Nickname \"Pip\"\n"
             "expect Nubra.Party.1.Flavor.MetMethod 0\nexpect Nubra.Party.2.Core.Species -1\n"
             "expect Nubra.Progress.Tourney 0\n";
    }
    return s.str();
}

class NewGameScript : public ::testing::TestWithParam<Road> {};

TEST_P(NewGameScript, PlaysToTheHomeScreenAndLoadsBackEqual) {
    const Road& r = GetParam();
    test::newgame::World w;
    // Both files must lie in the user folder before the slot screen opens. The old save is plain
    // words and no record, yet the script expects the warning for it.
    if (r.slot_taken) w.user.write("SAVE2.NBR", "an older game");
    if (r.imported) w.user.write("memory.tvk", test::newgame::good_memory());
    w.open("scene_slot", "menu");

    engine::ScriptRunner runner(w.game->engine, w.user.path());
    // The script's expect lines read game values by name, such as global.SavePath, so the names
    // are bound before the run.
    bind_game_values(runner, *w.game);
    std::istringstream script(script_for(r));
    // saves() counts lines of the console, so it is emptied here and must not be emptied again
    // before that count.
    console().clear();
    int rc = runner.run(script, r.name);
    // The function that joins the console's lines runs only when the check fails.
    ASSERT_EQ(rc, 0) << [] {
        std::string all;
        for (const auto& l : console().lines()) all += l.text + "\n";
        return all;
    }();
    // However often the screens were walked back and forth, the record is written a single time.
    EXPECT_EQ(w.saves(), 1);

    // Loaded as the title menu loads it: equal, and current, so nothing to fix.
    engine::HeadlessBackend backend;
    // A second game on the same folders. Besides the files, only SavePath is handed over, so an
    // equal record must have come from the slot.
    GameOptions o;
    o.res_root = w.res.path();
    o.user_dir = w.user.path();
    Game again(backend, o);
    again.global.launch_game();
    again.global.SavePath = w.global().SavePath;
    ASSERT_TRUE(again.global.load_team());
    EXPECT_EQ(again.global.Nubra, w.global().Nubra);
    EXPECT_GE(again.global.N()["Core"]["Revision"].r(), again.global.data(0)["Revision"].r());
}

// Each edition meets each road once; the slot follows the edition, free for Red and taken for
// Blue. Names must be unique and made of letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Roads, NewGameScript,
                         ::testing::Values(Road{"red_starter_free_slot", true, false, false},
                                           Road{"blue_import_taken_slot", false, true, true},
                                           Road{"blue_starter_taken_slot", false, false, true},
                                           Road{"red_import_free_slot", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nubra

namespace nubra {
namespace {

// The same road on the game's own tables: its keeper and starter lists, villages,
// memory-file keys and quest offers.
TEST(NewGameOwnTables, BothRoadsReachTheFirstSave) {
    // The starter road goes first. A failed ASSERT leaves the whole test, so the import road is
    // then not played.
    for (bool imported : {false, true}) {
        SCOPED_TRACE(imported ? "import" : "starter");
        test::newgame::World w(true);
        w.user.write("memory.tvk",
                     "[Data]\nPet1Kind = 0\nPet1Sex = 1\nPet1Shape = 0\nPet1Level = 12\nPet1Exp = 5\n"
                     "Pet1Temper = 3\nPet1BornDay = 5\nPet1BornMonth = 2\nPet1Mood = 150\nPet1Bond = 90\n"
                     "Pet2Kind = 10\nPet2Sex = 1\nPet2Shape = 0\nPet2Level = 40\nPet2Exp = 0\n"
                     "Pet2Temper = 0\nPet2BornDay = 32\nPet2BornMonth = 8\nPet2Mood = 20\nPet2Bond = 200\n");
        w.open("scene_slot", "menu");
        using engine::Action;
        for (Action a : {Action::Accept, Action::Down, Action::Accept}) w.press(a);  // slot 1, Blue
        // One accept for each stage of the chooser: species, gender, colour. Taking the first
        // entry throughout is why row 0 of the players table is expected below.
        for (int i = 0; i < 3; ++i) w.press(Action::Accept);                         // the first keeper
        w.type("Kay");
        w.press(Action::Accept);
        ASSERT_EQ(w.scene(), "scene_starter");
        if (imported) {
            w.press(Action::Down);
            w.press(Action::Accept);
            ASSERT_EQ(w.scene(), "scene_import");
            w.press(Action::Accept);
            ASSERT_EQ(w.scene(), "scene_nickname") << "the import was refused";
            // Accepts the first creature's name as offered. The accept shared by both roads, after
            // this branch, takes the second creature's name here and the starter's on the other
            // road.
            w.press(Action::Accept);
        } else {
            w.press(Action::Accept);
            // Species, gender and colour of the starter, leaving its name screen open.
            for (int i = 0; i < 3; ++i) w.press(Action::Accept);
        }
        w.press(Action::Accept);
        ASSERT_EQ(w.scene(), "scene_village");
        w.press(Action::Accept);
        ASSERT_EQ(w.scene(), "scene_ready");
        // From here the console holds only what the accept on the ready screen causes, so the
        // error and save checks concern the first save alone.
        console().clear();
        w.press(Action::Accept);
        // front() is reached only when the check fails, and then the list has at least one line.
        EXPECT_TRUE(console().err_lines().empty()) << console().err_lines().front();
        // Counted with no wait after the press: the save belongs to the accept, not to the later
        // move to the home screen.
        EXPECT_EQ(w.saves(), 1);
        Ref n = w.N();
        EXPECT_EQ(n["Core"]["Home"].i(), w.global().table("Blue_villages").cell(0, "ID").i());
        EXPECT_EQ(n["Time"]["Hour"].get(), w.global().data(0)["StartingHour"]);
        EXPECT_EQ(n["Player"]["Species"].get(), w.global().table("players").cell(0, "ID"));
        EXPECT_EQ(n["Party"][1]["Flavor"]["MetMethod"].i(), imported ? 3 : 0);
        EXPECT_EQ(n["Party"][2]["Core"]["Species"].i(), imported ? 10 : -1);
        if (imported) {
            // The memory file gives Pet2Sex = 1 and the record must hold 0, so the number is not
            // carried over as it stands.
            EXPECT_EQ(n["Party"][2]["Core"]["Gender"].i(), 0);
            // Row 3 follows from Pet1Temper = 3 in the memory file.
            EXPECT_EQ(n["Party"][1]["Personality"][1].get(), w.global().table("personalities").cell(3, "Zeb Alt"));
        }
        int offers = 0;
        // Adds 1 for each of the ten board places whose ID is not -1. Which quests are drawn is
        // left open; one is enough.
        for (int q = 1; q <= 10; ++q) offers += n["Tray"]["Quests"][q]["ID"].i() != -1;
        EXPECT_GT(offers, 0) << "the board's offers are drawn before the first save";
        auto saved = w.global().read_record_file(w.global().SavePath);
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, w.global().Nubra);
        w.wait(3);
        EXPECT_EQ(w.scene(), "scene_home");
    }
}

}  // namespace
}  // namespace nubra
