// The screens of the new-game road one by one: what each plays and writes on
// entry, where each button leads.
#include <filesystem>

#include "newgame/world.hpp"

namespace nubra {
namespace {

using engine::Action;
using test::newgame::World;
using Beeps = std::vector<std::string>;

// The entry sound depends on global.Screen, which names the previous screen, so a scene has one
// row for each way into it. The slot, edition, player, starter, free-select and import scenes then
// write a name of their own there. The name entry, village and ready scenes leave the caller's
// name in place, because the name entry and the village still need it to decide whose name is
// typed and which road the game is on.
TEST(NewGameFlow, EntryBeepNameAndCursorByThePreviousScreen) {
    struct Case {
        const char* scene;
        const char* previous;
        Beeps beeps;
        const char* name_after;  // global.Screen once the screen is shown
        const char* shown;       // the scene shown afterwards
        int64_t select;          // the cursor, which was 1 before
    } cases[] = {
        {"scene_slot", "menu", {"accept.wav"}, "slot", "scene_slot", 0},
        {"scene_slot", "version", {"cancel.wav"}, "slot", "scene_slot", 0},
        {"scene_slot", "slot", {}, "slot", "scene_slot", 0},
        // The play mode passes straight on; the edition's accept beep follows its own.
        {"scene_mode", "slot", {"accept.wav", "accept.wav"}, "version", "scene_version", 0},
        {"scene_version", "mode", {"accept.wav"}, "version", "scene_version", 0},
        {"scene_version", "player", {"cancel.wav"}, "version", "scene_version", 0},
        {"scene_player", "version", {"accept.wav"}, "player", "scene_player", 0},
        {"scene_player", "nickname", {"cancel.wav"}, "player", "scene_player", 1},
        {"scene_player", "launch", {}, "player", "scene_player", 0},
        {"scene_nickname", "player", {"accept.wav"}, "player", "scene_nickname", 1},
        {"scene_nickname", "starter", {"cancel.wav"}, "starter", "scene_nickname", 1},
        {"scene_nickname", "starter_select", {"accept.wav"}, "starter_select", "scene_nickname", 1},
        {"scene_nickname", "import", {"accept.wav"}, "import", "scene_nickname", 1},
        {"scene_starter", "nickname", {"accept.wav"}, "starter", "scene_starter", 0},
        {"scene_starter", "starter_select", {"cancel.wav"}, "starter", "scene_starter", 0},
        {"scene_starter", "import", {"cancel.wav"}, "starter", "scene_starter", 0},
        {"scene_starter_select_free", "starter", {"accept.wav"}, "starter_select", "scene_starter_select_free", 0},
        {"scene_starter_select_free", "nickname", {"cancel.wav"}, "starter_select", "scene_starter_select_free", 0},
        {"scene_import", "starter", {"accept.wav"}, "import", "scene_import", 0},
        {"scene_import", "nickname", {"cancel.wav"}, "import", "scene_import", 0},
        {"scene_import", "import_2", {"accept.wav"}, "import", "scene_import", 0},
        {"scene_village", "nickname", {"accept.wav"}, "nickname", "scene_village", 0},
        {"scene_village", "import_2", {"accept.wav"}, "import_2", "scene_village", 0},
        {"scene_ready", "nickname", {"accept.wav"}, "nickname", "scene_ready", 1},
        {"scene_ready", "import_2", {}, "import_2", "scene_ready", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " after " + c.previous);
        // A fresh World for each row keeps the record, the cursor and the sounds of one row out of
        // the next.
        World w;
        w.user.write("memory.tvk", test::newgame::good_memory());
        // Starting at 1 makes a reset visible: a row that expects 0 fails if entry leaves the
        // cursor alone. A row that expects 1 cannot tell a cursor left alone from one set to 1.
        w.global().Select = 1;
        // Any value but "Free" would do. It shows both that scene_mode writes the mode and that no
        // other scene in the table touches it.
        w.N()["Core"]["Mode"].set("Command");
        w.open(c.scene, c.previous);
        // scene_mode is the one row that ends in another scene than it opened. It moves on without
        // a press, so the name, the cursor and the second beep checked below are already the
        // edition's.
        EXPECT_EQ(w.scene(), c.shown);
        EXPECT_EQ(w.beeps(), c.beeps);
        EXPECT_EQ(w.global().Screen, c.name_after);
        EXPECT_EQ(w.global().Select, c.select);
        EXPECT_EQ(w.N()["Core"]["Mode"].s(), std::string(c.scene) == "scene_mode" ? "Free" : "Command");
    }
}

TEST(NewGameFlow, SlotScreen) {
    World w;
    w.open("scene_slot", "menu");
    // Called for its effect: it drops the entry sound, so that the next beep() answers for the
    // press alone. Reading with beep() uses the sounds up in the same way.
    w.beeps();
    // There are two places for the cursor, 0 and 1. Right and Down both step forward; a step off
    // either end sounds cancel.wav and leaves Select as it was.
    w.press(Action::Up);
    EXPECT_EQ(w.beep(), "cancel.wav");
    w.press(Action::Right);
    EXPECT_EQ(w.beep(), "select.wav");
    EXPECT_EQ(w.global().Select, 1);
    EXPECT_EQ(w.sprite("res/screen/new_slot.png")->frame, 1);
    w.press(Action::Down);
    EXPECT_EQ(w.beep(), "cancel.wav");
    EXPECT_EQ(w.global().Select, 1);
    w.press(Action::Left);
    EXPECT_EQ(w.global().Select, 0);

    // A free slot: through the play mode to the edition.
    w.press(Action::Accept);
    EXPECT_EQ(w.scene(), "scene_version");
    // The number in the file name is the cursor plus one: Select 0 gives SAVE1.NBR here, and
    // Select 1 gives SAVE2.NBR further down.
    EXPECT_EQ(w.global().SavePath, w.user / "SAVE1.NBR");
    w.press(Action::Cancel);  // the edition goes back past the play mode
    EXPECT_EQ(w.scene(), "scene_slot");

    // A taken slot: the notice, which goes on to the play mode.
    w.user.write("SAVE2.NBR", "taken");
    w.press(Action::Down);
    w.beeps();
    w.press(Action::Accept);
    EXPECT_EQ(w.scene(), "scene_save_present");
    EXPECT_EQ(w.global().SavePath, w.user / "SAVE2.NBR");
    // The notice writes no name of its own. The play mode that follows therefore still sees "slot"
    // as the screen before it.
    EXPECT_EQ(w.global().Screen, "slot");
    w.press(Action::Accept);
    EXPECT_EQ(w.scene(), "scene_version");
    EXPECT_EQ(w.global().SavePath, w.user / "SAVE2.NBR");
    EXPECT_EQ(w.user.read("SAVE2.NBR"), "taken");  // overwritten only by the first save

    w.open("scene_slot", "menu");
    w.press(Action::Cancel);
    EXPECT_EQ(w.scene(), "scene_menu");
    EXPECT_EQ(w.global().Screen, "slot");
}

TEST(NewGameFlow, EditionScreen) {
    World w;
    w.open("scene_version", "mode");
    w.press(Action::Accept);
    EXPECT_EQ(w.N()["Core"]["Version"].s(), "Red");
    EXPECT_EQ(w.scene(), "scene_player");
    // Opening the scene again puts the cursor back on the first edition, so the single Down below
    // is enough to reach "Blue".
    w.open("scene_version", "player");
    w.beeps();
    w.press(Action::Left);
    EXPECT_EQ(w.beep(), "cancel.wav");
    w.press(Action::Down);
    w.press(Action::Accept);
    EXPECT_EQ(w.N()["Core"]["Version"].s(), "Blue");
}

TEST(NewGameFlow, StarterScreen) {
    World w;
    w.open("scene_starter", "nickname");
    w.beeps();
    // Moves that lead nowhere are silent on this screen, unlike on the slot and edition screens,
    // where they sound cancel.wav.
    w.press(Action::Up);
    w.press(Action::Left);
    w.press(Action::Right);
    EXPECT_EQ(w.global().Select, 0);
    EXPECT_EQ(w.beep(), "");
    w.press(Action::Down);
    EXPECT_EQ(w.beep(), "select.wav");
    // Import without a memory file: refused, nothing moves.
    w.press(Action::Accept);
    EXPECT_EQ(w.beep(), "cancel.wav");
    EXPECT_EQ(w.scene(), "scene_starter");
    EXPECT_EQ(w.global().Select, 1);
    // The third entry does nothing at all.
    w.press(Action::Down);
    w.press(Action::Down);
    EXPECT_EQ(w.global().Select, 2);
    w.beeps();
    w.press(Action::Accept);
    EXPECT_EQ(w.beep(), "");
    EXPECT_EQ(w.scene(), "scene_starter");
    // With the file, the import opens.
    w.user.write("memory.tvk", test::newgame::good_memory());
    w.press(Action::Up);
    w.press(Action::Accept);
    EXPECT_EQ(w.scene(), "scene_import");

    w.open("scene_starter", "import");
    w.press(Action::Accept);
    EXPECT_EQ(w.scene(), "scene_starter_select_free");
    w.open("scene_starter", "import");
    w.press(Action::Cancel);
    EXPECT_EQ(w.scene(), "scene_nickname");
    EXPECT_EQ(w.global().Screen, "starter");  // the keeper's name again
}

TEST(NameEntry, NamesAreTakenExactlyAsTyped) {
    // Each name would be altered by some tidying: trimmed blanks, a default for an empty name,
    // bytes outside ASCII, a length limit, or a control character removed.
    const std::string names[] = {"  Zed-9 ?! ", "", "\xc3\x84rger \xe5\x90\x8d", std::string(300, 'n'), "tab\there"};
    for (const std::string& name : names) {
        World w;
        w.open("scene_nickname", "player");
        w.type(name);
        w.press(Action::KeyboardAccept);
        EXPECT_EQ(w.N()["Player"]["Nickname"].s(), name);
        EXPECT_EQ(w.scene(), "scene_starter");
        EXPECT_EQ(w.global().Screen, "starter");  // the starter screen has written its own

        // The same scene with another caller: after "starter_select" the text goes to the creature
        // in party slot 1, not to the keeper. The two halves also use the two accept buttons, one
        // each.
        w.open("scene_nickname", "starter_select");
        w.type(name);
        w.press(Action::Accept);
        EXPECT_EQ(w.N()["Party"][1]["Core"]["Nickname"].s(), name);
        EXPECT_EQ(w.scene(), "scene_village");
        EXPECT_EQ(w.global().Screen, "nickname");
    }
}

// Cancel goes by the caller's name in global.Screen. A caller the scene does not know leaves both
// buttons without effect, so the scene and the name stay as they are.
TEST(NameEntry, BacksAndUnknownCallers) {
    struct Case {
        const char* previous;
        Action button;
        const char* scene;
        const char* name;
    } cases[] = {
        {"player", Action::Cancel, "scene_player", "player"},
        {"starter", Action::KeyboardCancel, "scene_player", "player"},
        {"starter_select", Action::Cancel, "scene_starter_select_free", "starter_select"},
        {"import", Action::KeyboardCancel, "scene_import", "import"},
        {"elsewhere", Action::Accept, "scene_nickname", "elsewhere"},
        {"elsewhere", Action::Cancel, "scene_nickname", "elsewhere"},
    };
    for (const Case& c : cases) {
        World w;
        // One of the rows goes back to scene_import, which gets a file to read this way.
        w.user.write("memory.tvk", test::newgame::good_memory());
        w.open("scene_nickname", c.previous);
        w.type("Kept?");
        w.beeps();
        w.press(c.button);
        EXPECT_EQ(w.scene(), c.scene) << c.previous;
        EXPECT_EQ(w.global().Screen, c.name) << c.previous;
        // "Anon" is what both nicknames hold in a new record. Finding it here shows that the typed
        // text was dropped, also when an unknown caller's screen was accepted.
        EXPECT_EQ(w.N()["Player"]["Nickname"].s(), "Anon");
        EXPECT_EQ(w.N()["Party"][1]["Core"]["Nickname"].s(), "Anon");
    }
}

// Both names are typed in the one scene. global.Screen alone tells them apart: "import" while slot
// 1 is named, "import_2" while slot 2 is. Cancel on the second name steps back to the first
// without leaving the scene.
TEST(NameEntry, ImportedPairIsNamedOneAfterTheOther) {
    World w;
    w.open("scene_nickname", "import");
    w.beeps();
    w.type("First");
    w.press(Action::Accept);
    EXPECT_EQ(w.beep(), "accept.wav");
    EXPECT_EQ(w.global().Screen, "import_2");
    EXPECT_EQ(w.scene(), "scene_nickname");
    // The field has to be emptied by hand-over and not by a scene change, since the scene stays
    // the same. Otherwise the second creature would start with the first one's name.
    EXPECT_EQ(w.nodes<engine::TextField>().front()->text, "");
    w.type("Oops");
    w.press(Action::Cancel);
    // Silent because no scene is entered: the step back only changes the name in global.Screen and
    // clears the field.
    EXPECT_EQ(w.beep(), "");
    EXPECT_EQ(w.global().Screen, "import");
    EXPECT_EQ(w.nodes<engine::TextField>().front()->text, "");
    EXPECT_EQ(w.N()["Party"][1]["Core"]["Nickname"].s(), "First");  // kept until named again
    w.type("Uno");
    w.press(Action::KeyboardAccept);
    w.type("Dos");
    w.press(Action::KeyboardAccept);
    EXPECT_EQ(w.scene(), "scene_village");
    EXPECT_EQ(w.global().Screen, "import_2");
    EXPECT_EQ(w.N()["Party"][1]["Core"]["Nickname"].s(), "Uno");
    EXPECT_EQ(w.N()["Party"][2]["Core"]["Nickname"].s(), "Dos");
}

TEST(VillageScreen, ChoosesTheHomeAndTheRoad) {
    World w;
    w.N()["Core"]["Version"].set("Blue");
    // A stray value, put there so that the reset of Selected on entry can be seen.
    w.global().Selected[5] = 9;
    w.open("scene_village", "nickname");
    EXPECT_EQ(w.global().Selected, Global::default_selected());
    // The frame is the number of the village, not the place of the cursor: place 0 shows village 2
    // in this edition and place 2 shows village 5. Accept stores that same number as Home.
    EXPECT_EQ(w.sprite("res/screen/new_village.png")->frame, 2);
    EXPECT_TRUE(w.label_shown("Cobble"));
    w.beeps();
    for (Action a : {Action::Left, Action::Up, Action::Down}) w.press(a);
    EXPECT_EQ(w.beep(), "");
    w.press(Action::Right);
    w.press(Action::Right);
    EXPECT_EQ(w.beeps(), (Beeps{"select.wav", "select.wav"}));
    // A third Right would pass the last of the three villages, so it is silent and the cursor
    // stays at 2.
    w.press(Action::Right);
    EXPECT_EQ(w.beep(), "");
    EXPECT_EQ(w.global().Select, 2);
    EXPECT_TRUE(w.label_shown("Elm"));
    EXPECT_EQ(w.sprite("res/screen/new_village.png")->frame, 5);

    // This flag lives outside the record and carries the road on to the ready screen. The village
    // must write it both ways, false after "nickname" and true after "import_2"; setting it only
    // for imports would leave the old true standing.
    w.global().isActionable = true;  // left over from an earlier import game
    w.press(Action::Accept);
    EXPECT_EQ(w.N()["Core"]["Home"].i(), 5);
    EXPECT_FALSE(w.global().isActionable);
    EXPECT_EQ(w.scene(), "scene_ready");

    w.open("scene_village", "import_2");
    w.press(Action::Accept);
    EXPECT_TRUE(w.global().isActionable);
    // Opening the scene put the cursor back to place 0, so Home falls from 5 to village 2.
    EXPECT_EQ(w.N()["Core"]["Home"].i(), 2);

    w.N()["Core"]["Version"].set("Red");
    w.open("scene_village", "nickname");
    EXPECT_TRUE(w.label_shown("Ashford"));
    w.press(Action::Cancel);
    EXPECT_EQ(w.scene(), "scene_starter");
    // Cancel follows the road: to the starter choice after "nickname", to the import after
    // "import_2". The file is there for the import screen to read.
    w.user.write("memory.tvk", test::newgame::good_memory());
    w.open("scene_village", "import_2");
    w.press(Action::Cancel);
    EXPECT_EQ(w.scene(), "scene_import");
}

}  // namespace
}  // namespace nubra
