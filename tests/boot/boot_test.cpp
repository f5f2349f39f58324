/*
 * Steps the intro scene through its timeline by hand and checks what each moment does to the
 * record, the sound, the icons and the next scene. When the first picture's time is up, the device
 * record is read or made, the sound switches are applied and the intro beep plays. Four seconds
 * later the boot ends: a held Accept and Cancel leads to the reset tools without a save, and
 * otherwise the record is saved and the menu follows, or the camera choice on Android. The Camera
 * tests start from such a finished Android boot. Scene changes are checked through `log`, whose
 * entries name the new scene and the screen before it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "scenes/boot/intro.hpp"
#include "shell/device_fixture.hpp"

using namespace nubra;
using namespace nubra::test;
using engine::Action;
using engine::CameraId;
using engine::InputEvent;
using engine::Player;

namespace fs = std::filesystem;

namespace {

// Taken from the scene itself, so the tests keep pace when the length of the first picture
// changes.
constexpr double kFirst = Intro::kFirstPictureSeconds;

class Boot : public DeviceTest {
protected:
    // A device record stored by an earlier run, with these sound switches.
    void store_device(bool music, bool sfx, int64_t token = 1234567890) {
        // A second Global on the same user folder writes the record as the game would, so the boot
        // under test meets it as a file and not as state in memory.
        GlobalConfig c;
        c.user_dir = user.path();
        c.data_dir = res.path() / "res/data";
        Global g(c);
        g.Tavik["Core"]["Music"] = music;
        g.Tavik["Core"]["SFX"] = sfx;
        g.Tavik["User"]["Token"] = token;
        ASSERT_TRUE(g.save_core());
        // Whatever the save printed is dropped, so the lines a test counts come from the boot
        // alone.
        console().clear();
    }
    // Looks only at the root's direct children and takes the first sprite, so the picture has to
    // come before any other sprite there. Without a sprite the result is empty.
    std::string picture() {
        for (const auto& n : game->engine.current()->root().children())
            if (auto* s = dynamic_cast<engine::Sprite*>(n.get())) return s->texture;
        return "";
    }
    // Runs the boot to its end, holding `held` when the four seconds run out.
    void run_boot(std::initializer_list<Action> held = {}) {
        // The wait is split at 3.9 seconds so that the buttons are already down when the last
        // tenth completes the four. They are pressed and not released, as the chord has to be held
        // at that moment.
        advance(kFirst);
        advance(3.9);
        for (Action a : held) game->engine.handle(InputEvent::press(a));
        advance(0.1);
    }
};

TEST_F(Boot, EntryShowsTheFirstPictureWithoutABeep) {
    build();
    // Screen and Select get values that the entry must overwrite, which is why the game is built
    // and started in two steps here.
    game->global.Screen = "menu";
    game->global.Select = 3;
    start();
    EXPECT_EQ(game->engine.current_stem(), "scene_intro");
    EXPECT_EQ(game->global.Screen, "intro");
    EXPECT_EQ(game->global.Select, 0);
    EXPECT_EQ(picture(), "res/screen/_intro_1.png");
    EXPECT_EQ(beeps(), 0);
    EXPECT_TRUE(console().out_lines().empty()) << "the device record is not read yet";
    // Stops a hundredth of a second short, to show that the picture changes at the limit and not
    // before.
    advance(kFirst - 0.01);
    EXPECT_EQ(picture(), "res/screen/_intro_1.png");
}

TEST_F(Boot, FirstRunSavesTheNewRecordTwice) {
    boot();
    // The pushed 1 fixes the draw of the token. It comes out as 1000000001, ten digits even for so
    // small a draw.
    rng().push(1);
    advance(kFirst);
    EXPECT_EQ(console().out_lines(), (std::vector<std::string>{"1000000001", "Keeping memories..."}));
    EXPECT_TRUE(fs::exists(user / "MEMENTO.NBR"));
    EXPECT_EQ(picture(), "res/screen/_intro_2.png");
    EXPECT_EQ(game->shell.icon_frame(), 0);
    EXPECT_EQ(beep(), "intro.wav");
    EXPECT_EQ(game->global.Tavik["Core"]["Update"], Value(12));
    EXPECT_EQ(game->global.Tavik["Core"]["Revision"], Value(3));
    EXPECT_EQ(game->global.Tavik["Core"]["Platform"], Value("Linux"));

    // At 3.99 seconds the intro still stands, and the last hundredth brings the second save, the
    // changed icons and the menu together.
    advance(3.99);
    EXPECT_EQ(game->engine.current_stem(), "scene_intro");
    advance(0.01);
    EXPECT_EQ(count_out("Keeping memories..."), 2);
    EXPECT_EQ(game->shell.icon_frame(), 1);
    EXPECT_EQ(game->engine.current_stem(), "scene_menu");
    EXPECT_EQ(log, std::vector<std::string>{"scene_menu after intro"});
    EXPECT_EQ(game->global.Select, 0);
    EXPECT_EQ(beeps(), 1) << "only the intro beep";
}

TEST_F(Boot, AMemoryThatCanNeitherBeReadNorSetAsideEndsTheBoot) {
    user.write("MEMENTO.NBR", "not a memory");
    // Takes every name from bad-1 to bad-999, so there is none left to move the unreadable file
    // to.
    for (int n = 1; n < 1000; ++n) user.write("MEMENTO.NBR.bad-" + std::to_string(n), "old copy");
    boot();
    advance(kFirst);
    // The boot quits rather than start a new record over the old file, which must keep its
    // content. It stops before the intro beep and before anything is printed.
    EXPECT_TRUE(game->engine.quitting());
    EXPECT_EQ(beeps(), 0);
    EXPECT_TRUE(console().out_lines().empty());
    EXPECT_EQ(user.read("MEMENTO.NBR"), "not a memory");
}

TEST_F(Boot, LaterRunReadsTheStoredRecordAndSavesItStamped) {
    // The token is larger than a 32-bit signed integer can hold (2147483647), so it also shows
    // that the value survives the file in 64 bits.
    store_device(true, true, 2222222222);
    boot("OSX");
    advance(kFirst);
    EXPECT_EQ(console().out_lines(), std::vector<std::string>{"Remembering memories..."});
    EXPECT_EQ(game->global.Tavik["User"]["Token"], Value(int64_t{2222222222}));
    advance(4);
    EXPECT_EQ(console().out_lines(), (std::vector<std::string>{"Remembering memories...", "Keeping memories..."}));
    // What went to the file carries this boot's stamps.
    Global later(GlobalConfig{user.path(), res.path() / "res/data", "Linux"});
    // The reader is set up with "Linux", so the "OSX" found below can only come from the file.
    auto stored = later.read_record_file(later.MemoryPath);
    ASSERT_TRUE(stored);
    const Value& record = *stored;
    EXPECT_EQ(record["Core"]["Platform"], Value("OSX"));
    EXPECT_EQ(record["Core"]["Update"], Value(12));
}

TEST_F(Boot, SoundSwitchesApplyBeforeTheIntroBeep) {
    struct Case {
        bool music, sfx;
    };
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", effects " + (c.sfx ? "on" : "off"));
        store_device(c.music, c.sfx);
        // Cleared for each case, so the last two entries looked at below belong to this boot.
        backend.sounds.clear();
        boot();
        advance(kFirst);
        // Index 1 is the music and index 0 the effects. A switch that is off gives -80 dB, and one
        // that is on gives 0.
        EXPECT_EQ(backend.volume_db[1], c.music ? 0 : -80);
        EXPECT_EQ(backend.volume_db[0], c.sfx ? 0 : -80);
        // The intro beep is always started, after the beeper's level is set.
        ASSERT_GE(backend.sounds.size(), 2u);
        EXPECT_EQ(backend.sounds.back().what, "play " + (res.path() / "res/snd/sfx/intro.wav").string());
        // The entry just before the play must be the level; the other way round, the beep would
        // start at the old volume. The size is checked first because size() - 2 is unsigned and
        // would wrap around with fewer than two entries.
        EXPECT_EQ(backend.sounds[backend.sounds.size() - 2].player, Player::Beeper);
        EXPECT_EQ(backend.sounds[backend.sounds.size() - 2].what, c.sfx ? "volume 0" : "volume -80");
    }
}

TEST_F(Boot, TheHeldChordOpensTheResetTools) {
    struct Case {
        std::initializer_list<Action> held;
        const char* target;
    };
    // Both buttons are needed and their order doesn't matter; either one alone ends in the menu.
    const Case cases[] = {
        {{Action::Accept, Action::Cancel}, "scene_reset"},
        {{Action::Cancel, Action::Accept}, "scene_reset"},
        {{Action::Accept}, "scene_menu"},
        {{Action::Cancel}, "scene_menu"},
        {{}, "scene_menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held.size()) + " held, to " + c.target);
        // With a record already stored, the save at the end is the only one possible, so the count
        // is 1 for the menu and 0 for the reset tools.
        store_device(true, true);
        log.clear();
        boot();
        run_boot(c.held);
        EXPECT_EQ(game->engine.current_stem(), c.target);
        bool reset = std::string(c.target) == "scene_reset";
        EXPECT_EQ(log, std::vector<std::string>{std::string(c.target) + " after intro"});
        EXPECT_EQ(game->shell.icon_frame(), reset ? 0 : 1) << "the icons stay lit for the reset tools";
        EXPECT_EQ(count_out("Keeping memories..."), reset ? 0 : 1);
        EXPECT_EQ(beep(), "intro.wav") << "the boot plays no beep of its own at its end";
        console().clear();
    }
}

TEST_F(Boot, TheChordReleasedBeforeTheEndIsANormalEnd) {
    boot();
    // The times add up to the end of the boot: 1 + 1 + 2 seconds after the first picture. Both
    // buttons were down in between, but only Cancel still is at the end, and that is the moment
    // that counts.
    advance(kFirst + 1);
    game->engine.handle(InputEvent::press(Action::Accept));
    game->engine.handle(InputEvent::press(Action::Cancel));
    advance(1);
    game->engine.handle(InputEvent::release(Action::Accept));
    advance(2);
    EXPECT_EQ(game->engine.current_stem(), "scene_menu");
}

TEST_F(Boot, FirstRunWithTheChordSavesOnlyTheNewRecord) {
    boot();
    // No record is stored beforehand, so one is made and saved. The chord then skips the save at
    // the end, which leaves one line where a normal first run has two.
    run_boot({Action::Accept, Action::Cancel});
    EXPECT_EQ(game->engine.current_stem(), "scene_reset");
    EXPECT_EQ(count_out("Keeping memories..."), 1) << "the new record was saved when it was made";
    EXPECT_TRUE(fs::exists(user / "MEMENTO.NBR"));
}

TEST_F(Boot, ButtonsDuringTheBootDoNothingButTheWindowKeyActs) {
    boot();
    press_all({Action::Down, Action::Accept, Action::Cancel, Action::Right});
    advance(kFirst);
    press_all({Action::Down, Action::Up});
    EXPECT_EQ(game->global.Select, 0);
    // The one beep is the intro's own; the presses before and after it add none.
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(game->engine.current_stem(), "scene_intro");
    press(Action::KeyboardReset);
    EXPECT_EQ(backend.window_position(), std::make_pair(0, 0));
    // The Accept and Cancel pressed early on don't count as a held chord, so the boot still ends
    // in the menu.
    advance(4);
    EXPECT_EQ(game->engine.current_stem(), "scene_menu");
}

TEST_F(Boot, TheCameraChoiceFollowsOnlyOnAndroid) {
    for (const char* platform : {"Android", "Linux", "Windows", "OSX"}) {
        boot(platform);
        run_boot();
        EXPECT_EQ(game->engine.current_stem(), std::string(platform) == "Android" ? "scene_camera" : "scene_menu")
            << platform;
        EXPECT_EQ(game->global.Tavik["Core"]["Platform"], Value(platform));
    }
}

// Every test starts on the camera choice, reached through a whole Android boot. The log is emptied
// afterwards, so it holds only the scene change that the test itself causes.
class Camera : public Boot {
protected:
    void SetUp() override {
        boot("Android");
        run_boot();
        ASSERT_EQ(game->engine.current_stem(), "scene_camera");
        log.clear();
    }
    // Reads the same first sprite as picture(), and gives -1 when there is none, which no row can
    // be mistaken for.
    int frame() {
        for (const auto& n : game->engine.current()->root().children())
            if (auto* s = dynamic_cast<engine::Sprite*>(n.get())) return s->frame;
        return -1;
    }
};

TEST_F(Camera, EntryIsSilentAndNamedIntro) {
    EXPECT_EQ(game->global.Screen, "intro");
    EXPECT_EQ(game->global.Select, 0);
    EXPECT_EQ(picture(), "res/screen/camera.png");
    EXPECT_EQ(frame(), 0);
    // The last beep is still the intro's and the count still 1, so entering the camera choice
    // added no sound.
    EXPECT_EQ(beep(), "intro.wav");
    EXPECT_EQ(beeps(), 1);
}

TEST_F(Camera, PositionsChooseTheView) {
    struct Case {
        int position;
        bool wide, full, frame_shown;
    };
    // Only rows 1 and 2 switch a camera on here: row 1 the full view, which also hides the frame,
    // and row 2 the wide one. Rows 0, 3 and 4 look alike in these three values.
    const Case cases[] = {
        {0, false, false, true}, {1, false, true, false}, {2, true, false, true},
        {3, false, false, true}, {4, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        // Boots again for each position, since Accept has left the camera choice and the next case
        // needs it open with Select at 0.
        SetUp();
        game->shell.camera_base();
        for (int i = 0; i < c.position; ++i) press(Action::Down);
        EXPECT_EQ(game->global.Select, c.position);
        EXPECT_EQ(frame(), c.position);
        press(Action::Accept);
        EXPECT_EQ(game->engine.current_stem(), "scene_menu");
        EXPECT_EQ(log, std::vector<std::string>{"scene_menu after intro"});
        EXPECT_EQ(game->engine.camera(CameraId::Wide).current, c.wide);
        EXPECT_EQ(game->engine.camera(CameraId::Full).current, c.full);
        EXPECT_EQ(game->shell.frame_layer_visible(), c.frame_shown);
    }
}

TEST_F(Camera, EndsAreSilentAndOtherButtonsDoNothing) {
    // The intro beep is already in this count, so the checks below compare with it and not with
    // zero.
    int before = beeps();
    press(Action::Up);
    EXPECT_EQ(game->global.Select, 0);
    EXPECT_EQ(beeps(), before);
    // Four steps lead from row 0 to row 4, the last, with one beep each. The fifth Down below
    // changes neither the row nor the count.
    press_all({Action::Down, Action::Down, Action::Down, Action::Down});
    EXPECT_EQ(beeps(), before + 4);
    EXPECT_EQ(beep(), "select.wav");
    press(Action::Down);
    EXPECT_EQ(game->global.Select, 4);
    EXPECT_EQ(beeps(), before + 4);
    press_all({Action::Left, Action::Right, Action::Cancel});
    EXPECT_EQ(game->global.Select, 4);
    EXPECT_EQ(beeps(), before + 4);
    EXPECT_EQ(game->engine.current_stem(), "scene_camera");
    // Up still works after the ignored buttons, so they didn't lock the list.
    press(Action::Up);
    EXPECT_EQ(game->global.Select, 3);
    EXPECT_EQ(frame(), 3);
}

}  // namespace
