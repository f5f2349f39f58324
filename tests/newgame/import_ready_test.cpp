// The import screen and the starting party with its first save.
#include <regex>

#include "newgame/world.hpp"

namespace nubra {
namespace {

using engine::Action;
using test::newgame::World;

// Follows the values of good_memory() into the record: the first creature goes to party slot 1 and
// the second to slot 2. Nothing is stored under the file's own personality numbers; those pass
// through the personalities table first.
TEST(ImportScreen, PassingFileFillsSlotsOneAndTwo) {
    World w;
    w.user.write("memory.tvk", test::newgame::good_memory());
    // Set beforehand to show that the import writes its own fields into the slot and does not
    // replace the slot as a whole.
    w.N()["Party"][1]["Core"]["Alt"].set(1);
    w.open("scene_import", "starter");
    ASSERT_NE(w.sprite("res/species/2_1.png"), nullptr);
    // Gender 1 moves the picture on by 16 frames and gender 0 leaves it at 0. No nature frame is
    // added yet; that happens on the ready screen.
    EXPECT_EQ(w.sprite("res/species/2_1.png")->frame, 16);
    ASSERT_NE(w.sprite("res/species/9_1.png"), nullptr);
    EXPECT_EQ(w.sprite("res/species/9_1.png")->frame, 0);
    EXPECT_TRUE(w.label_shown("Male"));
    // The arrows have nothing to move here. The accept that follows must still find the same
    // screen and take the same pair.
    for (Action a : {Action::Left, Action::Right, Action::Up, Action::Down}) w.press(a);
    w.beeps();

    w.press(Action::Accept);
    EXPECT_EQ(w.scene(), "scene_nickname");
    EXPECT_EQ(w.global().Screen, "import");
    EXPECT_EQ(w.beep(), "accept.wav");  // the name entry's
    EXPECT_TRUE(w.global().T()["User"]["isLegacyPlayer"].b());
    Ref a = w.N()["Party"][1];
    EXPECT_EQ(a["Core"]["Species"].i(), 2);
    EXPECT_EQ(a["Core"]["Gender"].i(), 1);
    EXPECT_EQ(a["Core"]["Level"].i(), 100);
    EXPECT_EQ(a["Core"]["EXP"].i(), 55);
    EXPECT_EQ(a["Core"]["Form"].i(), 1);
    EXPECT_EQ(a["Core"]["Alt"].i(), 1);  // as the slot held it
    // The file says 3 and the table gives 29 - 3 % 29 = 26. Both personality entries get the
    // translated number.
    EXPECT_EQ(a["Personality"][1].i(), 26);
    EXPECT_EQ(a["Personality"][2].i(), 26);
    EXPECT_EQ(a["Flavor"]["Birthday"].i(), 32);
    EXPECT_EQ(a["Flavor"]["Birthmonth"].i(), 8);
    EXPECT_EQ(a["Decay"]["Mood"].i(), 200);
    EXPECT_EQ(a["Decay"]["Bond"].i(), 200);
    Ref b = w.N()["Party"][2];
    EXPECT_EQ(b["Core"]["Species"].i(), 9);
    EXPECT_EQ(b["Core"]["Level"].i(), 7);
    EXPECT_EQ(b["Decay"]["Bond"].i(), 60);
    EXPECT_EQ(w.N()["Progress"]["Tourney"].i(), 3);  // an Animal in the pair; the starting party puts 8
}

TEST(ImportScreen, FailingFileSoundsTheAlarmAndChangesNothing) {
    // One fault per file: a level above 100, a species that cannot be brought over, a mood that is
    // no number, a missing key, and no section at all. The last is a good file with 2 << 20 =
    // 2,097,152 semicolons added, which would read as a comment, so its size alone is the reason
    // to refuse it.
    const std::string files[] = {
        std::regex_replace(test::newgame::good_memory(), std::regex("Lv2 = 7"), "Lv2 = 101"),
        std::regex_replace(test::newgame::good_memory(), std::regex("Sp2 = 9"), "Sp2 = 5"),
        std::regex_replace(test::newgame::good_memory(), std::regex("Mood1 = 200"), "Mood1 = lots"),
        std::regex_replace(test::newgame::good_memory(), std::regex("Bond2 = 60\n"), ""),
        "rubbish",
        test::newgame::good_memory() + std::string(2 << 20, ';'),  // too large to be a memory file
    };
    for (const std::string& file : files) {
        World w;
        w.user.write("memory.tvk", file);
        w.open("scene_import", "starter");
        // Both records are noted after the screen has opened, so the comparison covers the refused
        // accept and nothing else. A pair written halfway would show up here.
        const Value before = w.global().Nubra;
        const Value tavik = w.global().Tavik;
        // Cleared after entry, so that the first error line found below belongs to the accept.
        console().clear();
        w.beeps();
        w.press(Action::Accept);
        EXPECT_EQ(w.beep(), "alarm.wav");
        EXPECT_EQ(w.scene(), "scene_import");
        EXPECT_EQ(w.global().Nubra, before);
        EXPECT_EQ(w.global().Tavik, tavik);
        ASSERT_FALSE(console().err_lines().empty());
        // rfind with position 0 can match only at the very start, so this asks whether the line
        // begins with the words.
        EXPECT_EQ(console().err_lines().front().rfind("Import refused: ", 0), 0u) << console().err_lines().front();
        w.press(Action::Cancel);
        EXPECT_EQ(w.scene(), "scene_starter");
        EXPECT_EQ(w.beep(), "cancel.wav");
    }
}

TEST(ImportScreen, ReadsTheFileAnewAndBackingOutLeavesNoImportBehind) {
    World w;
    w.user.write("memory.tvk", test::newgame::good_memory());
    w.open("scene_import", "starter");
    w.press(Action::Accept);
    w.type("Uno");
    w.press(Action::Accept);
    w.press(Action::Cancel);  // back to the first name
    w.press(Action::Cancel);  // back to the import
    ASSERT_EQ(w.scene(), "scene_import");
    EXPECT_EQ(w.N()["Party"][1]["Core"]["Nickname"].s(), "Uno");

    // The file changed meanwhile: the screen shows and takes the new one.
    w.user.write("memory.tvk", std::regex_replace(test::newgame::good_memory(), std::regex("Sp1 = 2"), "Sp1 = 10"));
    // Leaving and coming back makes the screen read the file again; the pair of the first visit
    // must not be shown or stored.
    w.press(Action::Cancel);
    w.open("scene_import", "starter");
    EXPECT_NE(w.sprite("res/species/10_1.png"), nullptr);
    w.press(Action::Accept);
    EXPECT_EQ(w.N()["Party"][1]["Core"]["Species"].i(), 10);
    // The file still says Gen1 = 1. Species 10 is brought over as gender 0 whatever its key holds.
    EXPECT_EQ(w.N()["Party"][1]["Core"]["Gender"].i(), 0);
    // The import writes no nicknames, so the name given on the first visit stays until the name
    // entry is accepted again.
    EXPECT_EQ(w.N()["Party"][1]["Core"]["Nickname"].s(), "Uno");
    EXPECT_EQ(w.N()["Progress"]["Tourney"].i(), 3) << "a pair of animals";

    // Onto the starter road instead: only the chosen starter is left.
    w.press(Action::Cancel);
    w.press(Action::Cancel);
    ASSERT_EQ(w.scene(), "scene_starter");
    w.press(Action::Accept);
    for (int i = 0; i < 3; ++i) w.press(Action::Accept);
    ASSERT_EQ(w.scene(), "scene_nickname");
    Ref a = w.N()["Party"][1];
    // The last import put species 10 in this slot, so 2 can only come from the starter choice. The
    // level, experience, personality and mood below must likewise lose what the file gave them.
    EXPECT_EQ(a["Core"]["Species"].i(), 2);
    EXPECT_EQ(a["Core"]["Level"].i(), 1);
    EXPECT_EQ(a["Core"]["EXP"].i(), 0);
    EXPECT_EQ(a["Personality"][1].i(), 0);
    EXPECT_EQ(a["Decay"]["Mood"].i(), 0);
    // Slot 2 is compared whole with a blank creature, so any single field left over from the
    // import would fail the test.
    EXPECT_EQ(w.N()["Party"][2].get(), Global::blank_creature());
    EXPECT_EQ(w.N()["Progress"]["Tourney"].i(), 0) << "nor the pair's tourney standing";
}

// A game ready to be built: keeper of species 4, gender 1; the home village 7.
void set_up_road(World& w, bool imported) {
    w.N()["Player"]["Species"].set(4);
    w.N()["Player"]["Gender"].set(1);
    w.N()["Core"]["Home"].set(7);
    // An hour other than 9, so that the ready screen's write of 9 can be seen.
    w.N()["Time"]["Hour"].set(3);
    if (imported) {
        w.user.write("memory.tvk", test::newgame::good_memory());
        w.open("scene_import", "starter");
        // Three accepts: the first takes the pair, the next two give both creatures empty names,
        // which the name entry allows.
        w.press(Action::Accept);
        w.press(Action::Accept);
        w.press(Action::Accept);
        w.open("scene_village", "import_2");
    } else {
        // The starter is written straight into slot 1 and its screens are skipped; the village and
        // ready screens need just the record and the caller's name.
        Ref core = w.N()["Party"][1]["Core"];
        core["Species"].set(2);
        core["Gender"].set(0);
        w.open("scene_village", "nickname");
    }
    w.press(Action::Right);  // Brine, village 7
    w.press(Action::Accept);
    // A failed ASSERT leaves only this helper, not the test that called it. It also needs the
    // helper to return void.
    ASSERT_EQ(w.scene(), "scene_ready");
}

TEST(ReadyScreen, StarterGameIsBuiltSavedAndOpensHome) {
    World w;
    // Must come before the road is set up, because the two lines checked next are printed on the
    // way to the ready screen.
    console().clear();
    set_up_road(w, false);
    EXPECT_EQ(console().out_lines(), (std::vector<std::string>{"2", "1"}));
    // These pointers are kept past the accept: the ready screen changes the frames of the sprites
    // it already has, and the later checks read them through the same pointers.
    const engine::Sprite* keeper = w.sprite("res/species/4_1.png");
    const engine::Sprite* starter = w.sprite("res/species/2_1.png");
    ASSERT_TRUE(keeper && starter);
    EXPECT_EQ(keeper->frame, 16);
    EXPECT_EQ(starter->frame, 0);
    EXPECT_GT(starter->x, keeper->x);
    EXPECT_EQ(w.nodes<engine::Sprite>().size(), 3u);  // picture, keeper, starter
    w.beeps();

    w.press(Action::Accept);
    EXPECT_EQ(w.beep(), "intro.wav");
    Ref n = w.N();
    EXPECT_EQ(n["Time"]["Hour"].i(), 9);
    EXPECT_EQ(n["Core"]["Active"].i(), 1);
    EXPECT_EQ(n["Core"]["Home"].i(), 7);
    EXPECT_EQ(n["Core"]["Update"].get(), w.global().T()["Core"]["Update"].get());
    EXPECT_EQ(n["Core"]["Revision"].get(), Value(3.5));
    EXPECT_EQ(n["Party"][1]["Flavor"]["MetMethod"].i(), 0);
    // The colonies table gives Town7 the area 100 + 7 = 107, so the birthplace is the area of the
    // home village and not its number.
    EXPECT_EQ(n["Party"][1]["Flavor"]["Birthplace"].i(), 107);
    EXPECT_EQ(n["Party"][2]["Core"]["Species"].i(), -1);
    EXPECT_FALSE(n["Party"][2]["Core"]["isActionable"].b());
    // Nature frames: the keeper's species' personality 7, the starter's own.
    EXPECT_EQ(keeper->frame, 7 % 12 + 1 + 16);
    EXPECT_EQ(starter->frame, n["Party"][1]["Personality"][1].i() % 12 + 1);

    // Saved once, and the slot reads back equal.
    EXPECT_EQ(w.saves(), 1);
    auto saved = w.global().read_record_file(w.global().SavePath);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, w.global().Nubra);

    // The wait: buttons neither build, save nor draw again.
    const Value built = w.global().Nubra;
    const int keeper_frame = keeper->frame;
    w.wait(1.0);
    w.press(Action::Accept);
    w.press(Action::Cancel);
    w.press(Action::Accept);
    EXPECT_EQ(w.beep(), "");
    EXPECT_EQ(w.saves(), 1);
    EXPECT_EQ(w.global().Nubra, built);
    EXPECT_EQ(keeper->frame, keeper_frame);
    // 1.0 and 1.9 make 2.9 seconds, still on the ready screen; 0.2 more makes 3.1 and home is
    // open. The presses in between must not have restarted or cut short the three seconds.
    w.wait(1.9);
    EXPECT_EQ(w.scene(), "scene_ready");
    w.wait(0.2);
    EXPECT_EQ(w.scene(), "scene_home");
    EXPECT_EQ(w.global().Screen, "nickname");
}

TEST(ReadyScreen, ImportedPairIsBuiltAsImported) {
    World w;
    set_up_road(w, true);
    const engine::Sprite* first = w.sprite("res/species/2_1.png");
    const engine::Sprite* second = w.sprite("res/species/9_1.png");
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->x, second->x);
    w.beeps();
    w.press(Action::Accept);
    EXPECT_EQ(w.beep(), "intro.wav");
    Ref n = w.N();
    for (int slot : {1, 2}) {
        EXPECT_EQ(n["Party"][slot]["Flavor"]["MetMethod"].i(), 3);
        EXPECT_TRUE(n["Party"][slot]["Core"]["isActionable"].b());
        EXPECT_TRUE(n["Party"][slot]["Core"]["isAvailable"].b());
    }
    // The file's personalities 3 and 0 became 26 and 29. That gives 26 % 12 + 1 + 16 = 19 for the
    // first, of gender 1, and 29 % 12 + 1 = 6 for the second, of gender 0.
    EXPECT_EQ(first->frame, 26 % 12 + 1 + 16);
    EXPECT_EQ(second->frame, 29 % 12 + 1);
    EXPECT_EQ(n["Progress"]["Tourney"].i(), 8);
    // Bond runs one way: what 1 feels for 2 comes from Bond1 = 200, what 2 feels for 1 from Bond2
    // = 60. Swapped indexes would swap the numbers.
    EXPECT_EQ(n["Relations"][1][2]["Bond"].i(), 200);
    EXPECT_EQ(n["Relations"][2][1]["Bond"].i(), 60);
    w.wait(3);
    EXPECT_EQ(w.scene(), "scene_home");
    EXPECT_EQ(w.global().Screen, "import_2");
}

TEST(ReadyScreen, CancelChangesNothingAndTheRoadStays) {
    World w;
    set_up_road(w, false);
    const Value before = w.global().Nubra;
    w.press(Action::Cancel);
    EXPECT_EQ(w.scene(), "scene_village");
    EXPECT_EQ(w.global().Screen, "nickname");
    EXPECT_EQ(w.global().Select, 0);
    // The home chosen on the village screen was stored before this point, so it stays in the
    // record although the cursor went back to 0.
    EXPECT_EQ(w.global().Nubra, before);
    EXPECT_EQ(w.saves(), 0);
}

TEST(ReadyScreen, AStarterGameAfterAnImportGameIsAStarterGame) {
    World w;
    set_up_road(w, true);
    w.press(Action::Accept);
    w.wait(3);
    ASSERT_TRUE(w.global().isActionable);

    // The next new game of the run, from a fresh record, takes the starter road.
    w.global().Nubra = Global::default_nubra();
    set_up_road(w, false);
    EXPECT_FALSE(w.global().isActionable);
    w.press(Action::Accept);
    EXPECT_EQ(w.N()["Party"][1]["Flavor"]["MetMethod"].i(), 0);
    EXPECT_EQ(w.N()["Party"][2]["Core"]["Species"].i(), -1);
    EXPECT_EQ(w.N()["Progress"]["Tourney"].i(), 0);
}

}  // namespace
}  // namespace nubra
