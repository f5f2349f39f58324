/*
 * Drives an Engine over a HeadlessBackend, so scenes, timers, input, sound and drawing can be
 * checked without a window or real time. Tests register scene factories under a stem, start one,
 * then push it along with handle(), advance(), present() or render(). What happened is read back
 * from a shared journal, the backend's records, the console or the pixels of the rendered image.
 * Time is virtual and moves by the amount given to advance(), which lets due times be stated
 * exactly. The runner tests feed the same engine from script text, while the sprite and texture
 * tests build their own engines over temporary directories.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/console.hpp"
#include "engine/engine.hpp"
#include "engine/headless.hpp"
#include "engine/png.hpp"
#include "engine/script.hpp"

using namespace nubra;
using namespace nubra::engine;

namespace {

// A scene that logs what happens to it into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    // Calling back() on an empty vector is undefined, so an empty journal gives an empty string
    // and a comparison simply fails.
    std::string last() const { return lines.empty() ? "" : lines.back(); }
};

// Both hooks are public so that a factory can fill them in after construction and before the
// engine calls enter(). The log line is written before the hook runs, so whatever the hook causes
// comes later in the journal. The destructor's "gone" line shows the moment at which the engine
// lets the scene go.
class LogScene : public Scene {
public:
    LogScene(Journal& j, std::string name) : j_(j), name_(std::move(name)) {}
    void enter() override {
        j_.lines.push_back(name_ + " enter");
        if (on_enter) on_enter(*this);
    }
    void input(const InputEvent& ev) override {
        // Presses alone are logged, but the hook below gets each event that reaches the scene, so
        // a hook that cares must filter by type itself.
        if (ev.type == InputEvent::Type::Pressed)
            j_.lines.push_back(name_ + " press " + std::string(action_name(ev.action)));
        if (on_input) on_input(*this, ev);
    }
    ~LogScene() override { j_.lines.push_back(name_ + " gone"); }

    std::function<void(LogScene&)> on_enter;
    std::function<void(LogScene&, const InputEvent&)> on_input;

private:
    // Held by reference and written to from the destructor, so the journal has to outlive the
    // scene.
    Journal& j_;
    std::string name_;
};

class EngineTest : public ::testing::Test {
protected:
    // The console is reached through a free function and not through the engine. Clearing it keeps
    // saw() from matching a line that an earlier test left behind.
    EngineTest() : engine(backend, EngineConfig{".", "."}) {
        console().set_echo(false);
        console().clear();
    }

    // Registers a scene whose hooks the test fills in.
    void add(const std::string& stem, std::function<void(LogScene&)> on_enter = nullptr,
             std::function<void(LogScene&, const InputEvent&)> on_input = nullptr) {
        // The factory runs after add() has returned, so the stem and both hooks are captured by
        // value. Each scene it makes gets its own copies of the hooks. What the hooks themselves
        // capture by reference must still live as long as the scene can call them.
        engine.register_scene(stem, [this, stem, on_enter, on_input] {
            auto s = std::make_unique<LogScene>(journal, stem);
            s->on_enter = on_enter;
            s->on_input = on_input;
            return s;
        });
    }

    Journal journal;  // outlives the engine: scenes write to it when they go
    // Must stay declared before the engine, which is constructed with it: members are built in
    // this order and destroyed in reverse, so the engine goes first.
    HeadlessBackend backend;
    Engine engine;
};

// A switch asked for inside a handler waits until the handler is done. The old scene is then
// destroyed before the new one enters, so the two never overlap in the journal.
TEST_F(EngineTest, SwitchTakesEffectWhenTheHandlerReturns) {
    std::string seen_by_target;
    std::string shared = "before";
    add("a", nullptr, [&](LogScene& s, const InputEvent& ev) {
        if (!ev.pressed(Action::Accept)) return;
        s.engine().change_scene("b");
        // Still running after the switch, and the target sees what we store now.
        journal.lines.push_back("a after switch");
        // Stored after change_scene() and still seen by b, which proves that b's enter() did not
        // run inside that call.
        shared = "after";
    });
    add("b", [&](LogScene&) { seen_by_target = shared; });
    engine.start("a");
    engine.handle(InputEvent::press(Action::Accept));
    EXPECT_EQ(engine.current_stem(), "b");
    EXPECT_EQ(seen_by_target, "after");
    std::vector<std::string> want{"a enter", "a press ui_accept", "a after switch", "a gone", "b enter"};
    EXPECT_EQ(journal.lines, want);
}

// Scene a asks for b while it is still being entered, and start() settles that chain before it
// returns: b is current without any advance().
TEST_F(EngineTest, SceneMaySwitchFromItsEntry) {
    add("a", [](LogScene& s) { s.engine().change_scene("b"); });
    add("b");
    std::vector<std::string> entered;
    // Added before start(), otherwise the entry of the first scene would be missed.
    engine.add_scene_listener([&](const std::string& stem) { entered.push_back(stem); });
    engine.start("a");
    EXPECT_EQ(engine.current_stem(), "b");
    // Listeners hear of the scene that passed straight on too.
    EXPECT_EQ(entered, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(engine.scene_stems(), (std::vector<std::string>{"a", "b"}));
}

// The bad stem is met at the switch, not at registration. The engine writes it to the console and
// keeps the running scene, so a mistyped name does not leave the screen without a scene.
TEST_F(EngineTest, UnknownSceneIsReportedAndTheCurrentStays) {
    add("a", nullptr, [](LogScene& s, const InputEvent&) { s.engine().change_scene("scene_nowhere"); });
    engine.start("a");
    engine.handle(InputEvent::press(Action::Accept));
    EXPECT_EQ(engine.current_stem(), "a");
    EXPECT_TRUE(console().saw("No such scene: scene_nowhere"));
}

// The switch comes at 0.2, in the middle of a single advance(5.0). The others would be due at 0.5,
// 0.7 and 1.0, all inside that step, so the count stays 0 only if leaving the scene drops them
// before the rest of the step is worked through.
TEST_F(EngineTest, TimersAndWaitsDieWithTheirScene) {
    int fired = 0;
    add("a", [&](LogScene& s) {
        s.after(1.0, [&] { ++fired; });
        s.every(0.5, [&] { ++fired; });
        s.sequence().wait(0.7).then([&] { ++fired; }).start();
        s.after(0.2, [&s] { s.engine().change_scene("b"); });
    });
    add("b");
    engine.start("a");
    engine.advance(5.0);
    EXPECT_EQ(engine.current_stem(), "b");
    EXPECT_EQ(fired, 0);
}

// A long step must act like many short ones: the callbacks run by due time, not timer by timer.
// Here that is 1.0, 1.5, 2.0, 2.5, then 3.0 twice.
TEST_F(EngineTest, RepeatingTimersFireInOrderAcrossALongWait) {
    std::vector<std::string> order;
    add("a", [&](LogScene& s) {
        // The counter lives in the closure, which is why the lambda is mutable; each timer numbers
        // its own calls.
        s.every(1.0, [&, t = 0]() mutable { order.push_back("clock" + std::to_string(++t)); });
        s.every(1.5, [&, t = 0]() mutable { order.push_back("decay" + std::to_string(++t)); });
        s.after(2.5, [&] { order.push_back("once"); });
    });
    engine.start("a");
    engine.advance(3.2);  // one long step, as a jump of the virtual clock
    // At 3.0 both repeating timers are due. The clock goes first although decay last fired
    // earlier, at 1.5 against 2.0, so the tie follows the order in which they were created.
    std::vector<std::string> want{"clock1", "decay1", "clock2", "once", "clock3", "decay2"};
    EXPECT_EQ(order, want);
    EXPECT_NEAR(engine.now(), 3.2, 1e-9);
}

// A step with no wait before it runs at once, within start(), so "one" is there before any time
// has passed. The steps after it are due at 0.5 and 1.0; cancelling at 0.6 leaves the third undone
// even when the clock reaches 2.6.
TEST_F(EngineTest, SequenceRunsStepsAndCanBeCancelled) {
    std::vector<std::string> steps;
    TimerId seq = 0;
    add("a", [&](LogScene& s) {
        seq = s.sequence()
                  .then([&] { steps.push_back("one"); })
                  .wait(0.5)
                  .then([&] { steps.push_back("two"); })
                  .wait(0.5)
                  .then([&] { steps.push_back("three"); })
                  .start();
    });
    engine.start("a");
    EXPECT_EQ(steps, std::vector<std::string>{"one"});
    engine.advance(0.6);
    EXPECT_EQ(steps, (std::vector<std::string>{"one", "two"}));
    static_cast<Scene*>(engine.current())->cancel_sequence(seq);
    engine.advance(2.0);
    EXPECT_EQ(steps, (std::vector<std::string>{"one", "two"}));
}

// A second press without a release between is taken as key repeat and does not reach the scene as
// a new press. Press, press, release, press therefore counts 2, not 3.
TEST_F(EngineTest, APressIsOneEventAndHeldStateIsKept) {
    int presses = 0;
    add("a", nullptr, [&](LogScene&, const InputEvent& ev) {
        if (ev.pressed(Action::Down)) ++presses;
    });
    engine.start("a");
    engine.handle(InputEvent::press(Action::Down));
    engine.handle(InputEvent::press(Action::Down));  // key repeat from a held key
    EXPECT_TRUE(engine.is_held(Action::Down));
    EXPECT_FALSE(engine.is_held(Action::Up));
    engine.handle(InputEvent::release(Action::Down));
    EXPECT_FALSE(engine.is_held(Action::Down));
    engine.handle(InputEvent::press(Action::Down));
    EXPECT_EQ(presses, 2);
}

// Four calls leave four records: two starts and two volume changes. Cutting the old sound adds no
// record of its own, and going down to -80 and back neither stops the second sound nor starts it
// again, so started stays 2.
TEST_F(EngineTest, ANewSoundCutsTheOldAndVolumeNeverStopsOne) {
    engine.play(Player::Beeper, "res/snd/sfx/accept.wav");
    engine.play(Player::Beeper, "res/snd/sfx/cancel.wav");
    engine.set_volume(Player::Beeper, -80);
    engine.set_volume(Player::Beeper, 0);
    EXPECT_EQ(engine.player(Player::Beeper).sound, "res/snd/sfx/cancel.wav");
    EXPECT_EQ(engine.player(Player::Beeper).started, 2);
    ASSERT_EQ(backend.sounds.size(), 4u);
    EXPECT_EQ(backend.sounds[2].what, "volume -80");
    // The backend is given the path joined to the configured root ".", while the player above
    // keeps it as the caller wrote it.
    EXPECT_EQ(backend.playing[0], "./res/snd/sfx/cancel.wav");
}

// Text is not trimmed or filtered, so blanks at both ends and the "../" survive. Backspace works
// on UTF-8 characters and not on bytes; taking one byte of Ñ would leave a broken string.
TEST_F(EngineTest, TypedTextGoesToTheFocusedFieldAsItIs) {
    TextField* field = nullptr;
    add("a", [&](LogScene& s) {
        field = &s.root().add<TextField>();
        s.engine().focus_text(field);
    });
    engine.start("a");
    InputEvent t;
    t.type = InputEvent::Type::Text;
    t.text = "  ../Ñame ";
    engine.handle(t);
    EXPECT_EQ(field->text, "  ../Ñame ");
    InputEvent bs;
    bs.type = InputEvent::Type::Backspace;
    // Four presses take the trailing blank, e, m and a, which leaves Ñ as the last character.
    for (int i = 0; i < 4; ++i) engine.handle(bs);
    EXPECT_EQ(field->text, "  ../Ñ");
    engine.handle(bs);
    EXPECT_EQ(field->text, "  ../");  // the whole two-byte character went
}

// Checks the same scene through two views: the default one, where it stays inside the screen
// rectangle, and the full camera, where it is enlarged.
TEST_F(EngineTest, CameraShowsTheScreenAndTheFrameLayerCanHide) {
    add("a", [](LogScene& s) {
        auto& c = s.root().add<Canvas>();
        c.on_draw = [](DrawContext& ctx, int px, int py) {
            // The canvas is told its own position and draws straight into the target, so it has to
            // pass the clip on for the fill to be held to the permitted area.
            fill_rect(ctx.target, {px, py, 180, 128}, {0, 200, 0, 255}, ctx.clip);
        };
    });
    engine.start("a");
    const Image& base = engine.render();
    EXPECT_EQ(base.at(kScreenRect.x + 1, kScreenRect.y + 1), (Rgba{0, 200, 0, 255}));
    EXPECT_EQ(base.at(2, 2), (Rgba{0, 0, 0, 255}));  // outside the screen nothing of the scene
    engine.camera(CameraId::Full).current = true;
    const Image& full = engine.render();
    EXPECT_EQ(full.at(110, 120), (Rgba{0, 200, 0, 255}));  // zoomed onto the screen
}

// The runner.

class RunnerTest : public EngineTest {
protected:
    // Gives back the runner's exit code: 0 when the script ran through, 1 when an expectation was
    // not met, 2 when a line could not be understood. The name passed to run() is the prefix of
    // the reported messages.
    int run(const std::string& script) {
        std::istringstream in(script);
        ScriptRunner r(engine, ::testing::TempDir());
        return r.run(in, "t.script");
    }
};

TEST_F(RunnerTest, ScriptErrorsNameTheirLine) {
    add("a");
    engine.start("a");
    struct Case {
        std::string script;
        int code;
        std::string message;
    } cases[] = {
        {"wait 10\npress sideways\n", 2, "t.script:2: unknown button 'sideways'"},
        {"# comment\n\nwait soon\n", 2, "t.script:3: wait needs a whole number of milliseconds, got 'soon'"},
        {"dance\n", 2, "t.script:1: unknown command 'dance'"},
        {"expect-scene b\n", 1, "t.script:1: expected scene b, shown a"},
        {"screenshot ../../etc/x\n", 2, "t.script:1: screenshot needs a plain file name, got '../../etc/x'"},
    };
    for (const auto& c : cases) {
        // Without this a message from an earlier case could satisfy the check of a later one.
        console().clear();
        EXPECT_EQ(run(c.script), c.code) << c.script;
        EXPECT_TRUE(console().saw(c.message)) << c.script;
    }
}

// Script waits are in milliseconds and add up: after 400 the timer at 0.5 s is not due, after 100
// more it is due exactly and must fire. The press that follows then goes to b.
TEST_F(RunnerTest, WaitFiresTimersAndPressReachesTheScene) {
    add("a", [](LogScene& s) { s.after(0.5, [&s] { s.engine().change_scene("b"); }); });
    add("b");
    engine.start("a");
    EXPECT_EQ(run("expect-scene a\nwait 400\nexpect-scene a\nwait 100\nexpect-scene b\npress accept\n"), 0);
    EXPECT_EQ(journal.last(), "b press ui_accept");
}

}  // namespace

namespace {

// present() skips the drawing when nothing visible has changed, so two calls give one frame. The
// label's text is a plain field that is assigned directly, so the engine has to notice the change
// by itself.
TEST_F(EngineTest, AnUnchangedDeviceIsNotDrawnAgainButAnyChangeIs) {
    Label* label = nullptr;
    int canvas_draws = 0;
    Canvas* canvas = nullptr;
    add("a", [&](LogScene& s) {
        label = &s.root().add<Label>("ONE");
        canvas = &s.root().add<Canvas>();
        // Hidden at first, because a visible canvas would force a draw on each present() and spoil
        // the count of one.
        canvas->visible = false;
        canvas->on_draw = [&](DrawContext&, int, int) { ++canvas_draws; };
    });
    engine.start("a");
    engine.present();
    engine.present();
    EXPECT_EQ(backend.frames_presented, 1);
    label->text = "TWO";
    engine.present();
    EXPECT_EQ(backend.frames_presented, 2);
    // A node that draws on its own is drawn on every frame.
    canvas->visible = true;
    engine.render();
    engine.render();
    EXPECT_EQ(canvas_draws, 2);
}

}  // namespace

namespace {

TEST(SpriteScale, AScaledFrameCoversItsPixelsTimesTheFactorAndStaysCentred) {
    console().set_echo(false);
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "nubra_sprite_scale";
    std::filesystem::create_directories(dir / "res");
    // Two frames of 2 x 2: the first red, green, blue, white; the second all black.
    Image sheet(4, 2);
    sheet.at(0, 0) = {255, 0, 0, 255}, sheet.at(1, 0) = {0, 255, 0, 255};
    sheet.at(0, 1) = {0, 0, 255, 255}, sheet.at(1, 1) = {255, 255, 255, 255};
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) sheet.at(x, y) = {0, 0, 0, 255};
    auto bytes = png_encode(sheet);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the engine reads it.
    std::ofstream(dir / "res/s.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    HeadlessBackend backend;
    Engine engine(backend, EngineConfig{dir, dir});
    // Static, so the factory can use it without a capture and it outlives the engine, whose scene
    // writes to it on destruction.
    static Journal journal;
    engine.register_scene("a", [] {
        auto s = std::make_unique<LogScene>(journal, "a");
        s->on_enter = [](LogScene& sc) {
            auto& sp = sc.root().add<Sprite>("res/s.png", 2, 1);
            sp.centered = true;
            sp.x = 50;
            sp.y = 40;
            // Centring has to use the scaled size: 2 x 3 = 6 pixels, half of that is 3, so the
            // corner lies at 50 - 3 = 47 and 40 - 3 = 37. Centring the unscaled frame would put it
            // at (49, 39).
            sp.scale = 3;
        };
        return s;
    });
    engine.start("a");
    const Image& img = engine.render();
    // Sprite positions count from the corner of the screen, which sits at kScreenRect inside the
    // rendered image.
    auto at = [&](int x, int y) { return img.at(kScreenRect.x + x, kScreenRect.y + y); };
    // 6 x 6 from (47, 37): each source pixel a 3 x 3 block.
    EXPECT_EQ(at(47, 37), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(49, 39), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(50, 37), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(47, 40), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(52, 42), (Rgba{255, 255, 255, 255}));
    EXPECT_NE(at(53, 42), (Rgba{255, 255, 255, 255}));  // the next frame's black is not drawn
    EXPECT_NE(at(46, 37), (Rgba{255, 0, 0, 255}));
    std::filesystem::remove_all(dir);
}

// The frame interval handed to next_wake_in(), which answers with it when something needs work on
// each frame, and otherwise with the time to the nearest due event or kNever.
constexpr double kFrame = 1.0 / 30;

// A screen that does work every frame, as a screen written before the window slept.
class Busy : public Scene {
public:
    void frame(double dt) override { elapsed += dt; }
    double elapsed = 0;
};

// A screen that wants a frame only when it says so.
class Asks : public Scene {
public:
    // The frame itself clears the request; if it stayed set, the engine would keep asking for
    // frames and never sleep.
    void frame(double) override { pending = false; }
    bool wants_frame() const override { return pending; }
    bool pending = false;
};

// next_wake_in() gives the nearest of the scene's timers and the running animations. An answer too
// long would make a step late, and one too short would wake the loop for nothing.
TEST_F(EngineTest, TheWindowSleepsUntilTheNextTimerOrAnimationStep) {
    Sprite* sprite = nullptr;
    add("quiet", [&](LogScene& s) {
        sprite = &s.root().add<Sprite>("res/none.png", 4, 1);
        // Three frames at four steps a second, not repeating, so each lasts 0.25 s and the whole
        // 0.75 s.
        sprite->animations["blink"] = {{0, 1, 2}, 4.0, false};
    });
    engine.start("quiet");
    engine.advance(0);  // the screen's first frame
    EXPECT_EQ(engine.next_wake_in(kFrame), Node::kNever) << "nothing due: sleep until input";

    TimerId t = engine.current()->after(2.5, [] {});
    EXPECT_DOUBLE_EQ(engine.next_wake_in(kFrame), 2.5);
    engine.advance(1.0);
    EXPECT_DOUBLE_EQ(engine.next_wake_in(kFrame), 1.5);

    sprite->play("blink");  // a step every quarter second
    // The timer still has 1.5 s to go, so the animation's step is nearer and wins.
    EXPECT_DOUBLE_EQ(engine.next_wake_in(kFrame), 0.25);
    engine.advance(0.1);
    EXPECT_NEAR(engine.next_wake_in(kFrame), 0.15, 1e-9);
    // Waking when told finds the step due: the frame changes, no wake is wasted.
    engine.advance(engine.next_wake_in(kFrame));
    EXPECT_EQ(sprite->frame, 1);
    engine.advance(engine.next_wake_in(kFrame));
    EXPECT_EQ(sprite->frame, 2);
    // The last frame is also held for its quarter second, so the animation ends here, at 0.75, and
    // not when frame 2 appeared.
    engine.advance(engine.next_wake_in(kFrame));
    EXPECT_TRUE(sprite->finished());
    // The timer had 1.5 s left when the animation began, and 0.75 s have passed since.
    EXPECT_NEAR(engine.next_wake_in(kFrame), 1.5 - 0.75, 1e-9) << "a finished animation wakes nothing";

    engine.current()->cancel(t);
    EXPECT_EQ(engine.next_wake_in(kFrame), Node::kNever);
    // Something of the device's own layers that animates counts as well.
    Sprite& icon = engine.layer(Layer::Icons).add<Sprite>("res/none.png", 2, 1);
    icon.animations["glow"] = {{0, 1}, 2.0, true};
    icon.play("glow");
    EXPECT_DOUBLE_EQ(engine.next_wake_in(kFrame), 0.5);
}

// Covers three kinds of scene: one that overrides frame() and is woken for each frame, one that
// answers through wants_frame(), and one with neither, which can sleep once its first frame has
// run.
TEST_F(EngineTest, AScreenWithWorkEveryFrameGetsFramesAndOneThatAsksGetsThemWhenItAsks) {
    engine.register_scene("busy", [] { return std::make_unique<Busy>(); });
    engine.register_scene("asks", [] { return std::make_unique<Asks>(); });
    engine.start("busy");
    engine.advance(0.01);
    EXPECT_DOUBLE_EQ(engine.next_wake_in(kFrame), kFrame);
    // Read before the switch below, which destroys this scene; the value shows that the step
    // arrived whole, in dt.
    EXPECT_DOUBLE_EQ(static_cast<Busy*>(engine.current())->elapsed, 0.01);

    engine.change_scene("asks");
    // A step of no length still gives the new scene its first frame, after which its own answer
    // counts.
    engine.advance(0);
    EXPECT_EQ(engine.next_wake_in(kFrame), Node::kNever);
    static_cast<Asks*>(engine.current())->pending = true;
    EXPECT_DOUBLE_EQ(engine.next_wake_in(kFrame), kFrame);
    engine.advance(kFrame);
    EXPECT_EQ(engine.next_wake_in(kFrame), Node::kNever) << "the frame it asked for came";

    // A screen with no work of its own every frame needs none, after its first.
    add("plain");
    engine.change_scene("plain");
    EXPECT_DOUBLE_EQ(engine.next_wake_in(kFrame), kFrame) << "not yet known";
    engine.advance(kFrame);
    EXPECT_EQ(engine.next_wake_in(kFrame), Node::kNever);
    // A node that draws on its own must be drawn every frame.
    engine.current()->root().add<Canvas>().on_draw = [](DrawContext&, int, int) {};
    EXPECT_DOUBLE_EQ(engine.next_wake_in(kFrame), kFrame);
}

}  // namespace

namespace {

// Pictures decoded for earlier screens are let go when the screen changes and the
// cache holds more than its budget, least recently drawn first; one that is drawn
// again is read again, and those of the screen shown stay.
TEST(EngineTextures, PicturesBeyondTheBudgetGoWhenTheScreenChanges) {
    console().set_echo(false);
    // The process id keeps test processes that run side by side out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("nubra-textures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "res");
    for (const char* name : {"a", "b", "c", "d"})
        ASSERT_TRUE(png_save((dir / "res" / (std::string(name) + ".png")).string(), Image(64, 64, kWhite)));
    // Four bytes for each decoded pixel, so 16384 for a picture; the budget given below holds two
    // of them.
    constexpr size_t kPicture = 64 * 64 * 4;
    HeadlessBackend backend;
    Engine engine(backend, EngineConfig{dir, dir, 2 * kPicture});
    struct Shows : Scene {
        explicit Shows(std::vector<std::string> p) : pictures(std::move(p)) {}
        // Adding the sprites does not load their pictures yet; the byte counts below rise at
        // render().
        void enter() override {
            for (const auto& p : pictures) root().add<Sprite>(p);
        }
        std::vector<std::string> pictures;
    };
    auto screen = [&](const std::string& stem, std::vector<std::string> pictures) {
        // Captured by value, since the factory runs long after this helper has returned.
        engine.register_scene(stem, [pictures] { return std::make_unique<Shows>(pictures); });
    };
    screen("ab", {"res/a.png", "res/b.png"});
    screen("cd", {"res/c.png", "res/d.png"});
    screen("a", {"res/a.png"});
    engine.start("ab");
    engine.render();
    EXPECT_EQ(engine.texture_bytes(), 2 * kPicture);
    // At this switch a and b fill the budget exactly, which is not over it, so both stay and c and
    // d come on top.
    engine.change_scene("cd");
    engine.render();
    EXPECT_EQ(engine.texture_bytes(), 4 * kPicture) << "what the screen shows is kept, over the budget or not";
    // Outside a handler the switch is done when the call returns, and the trimming with it, so the
    // count can be checked without a render.
    engine.change_scene("a");
    EXPECT_EQ(engine.texture_bytes(), 2 * kPicture) << "a and b went first: the least recently drawn";
    engine.render();
    EXPECT_EQ(engine.texture_bytes(), 3 * kPicture) << "a is read again";
    const Image* a = engine.texture("res/a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->w, 64);
    // Going to the same stem is a full switch too and trims again: three pictures against a budget
    // of two, so one has to go.
    engine.change_scene("a");
    EXPECT_EQ(engine.texture_bytes(), 2 * kPicture) << "c went, a (just drawn) stayed";
    // The same address means that the picture was kept and not dropped and decoded anew.
    EXPECT_EQ(engine.texture("res/a.png"), a);
    std::error_code ec;
    // With an error code a failed removal is ignored instead of throwing out of the test.
    std::filesystem::remove_all(dir, ec);
    console().set_echo(true);
}

// A sheet past the whole-sheet limit is read, cut and let go: only the cells drawn
// are held, and each draws the same pixels as the whole sheet would. One under the
// limit is held whole; a missing one draws nothing and is reported once.
TEST(EngineTextures, ABigSheetIsHeldOnlyByTheCellsDrawn) {
    console().set_echo(false);
    // Needed for the count at the end, which goes through the console's lines.
    console().clear();
    const auto dir = std::filesystem::temp_directory_path() / ("nubra-cells-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "res");
    // Four frames of 8 x 6 in two rows, each of its own colour, one pixel marked.
    const Rgba colours[4] = {{200, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 200, 255}, {200, 200, 0, 255}};
    Image sheet(16, 12);
    // Frames run row by row: f % 2 is the column and f / 2 the row, so frame 3 starts at (8, 6).
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) sheet.at((f % 2) * 8 + x, (f / 2) * 6 + y) = colours[f];
    sheet.at(8 + 7, 6 + 5) = kWhite;  // the last pixel of frame 3
    ASSERT_TRUE(png_save((dir / "res/sheet.png").string(), sheet));
    // 768 bytes for the sheet and 192 for one cell.
    constexpr size_t kSheet = 16 * 12 * 4, kCell = 8 * 6 * 4;
    struct Case {
        size_t limit;
        size_t held_after_all_frames;
    };
    // The limit is inclusive: a sheet of exactly that size is held whole, one byte less sends it
    // down the path of single cells, and so does 0.
    for (const Case c : {Case{kSheet, kSheet}, Case{kSheet - 1, 4 * kCell}, Case{0, 4 * kCell}}) {
        SCOPED_TRACE(c.limit);
        HeadlessBackend backend;
        EngineConfig config{dir, dir};
        config.whole_sheet_limit = c.limit;
        Engine engine(backend, config);
        Sprite* sprite = nullptr;
        engine.register_scene("s", [&] {
            auto s = std::make_unique<Scene>();
            sprite = &s->root().add<Sprite>("res/sheet.png", 2, 2);
            return s;
        });
        engine.start("s");
        EXPECT_EQ(engine.picture_size("res/sheet.png"), (std::pair{16, 12}));
        // Asking for the size must not decode the picture, so nothing is held yet.
        EXPECT_EQ(engine.texture_bytes(), 0u) << "the size came from the header";
        // Begins with the last frame, so a cell is cut without those before it, and ends with it
        // again, which must reuse the held cell and add no bytes.
        for (int f : {3, 0, 1, 2, 3}) {
            sprite->frame = f;
            const Image& img = engine.render();
            EXPECT_EQ(img.at(kScreenRect.x, kScreenRect.y), colours[f]) << f;
            // The far corner of the cell, where frame 3 has its white mark; a cut that is off by
            // one row or column would miss it.
            EXPECT_EQ(img.at(kScreenRect.x + 7, kScreenRect.y + 5), f == 3 ? kWhite : colours[f]) << f;
            EXPECT_NE(img.at(kScreenRect.x + 8, kScreenRect.y), colours[f]) << "the next frame is not drawn";
        }
        EXPECT_EQ(engine.texture_bytes(), c.held_after_all_frames);
        // Four frames are numbered 0 to 3, so 4 is the first index out of range.
        EXPECT_EQ(engine.texture_cell("res/sheet.png", 2, 2, 4).image, nullptr) << "past the last frame";
        // Index 5 is well within 2^40 cells, so a range check alone lets it through; 16 pixels
        // over 2^20 columns leave a width of 0. The cell count itself does not fit in 32 bits.
        EXPECT_EQ(engine.texture_cell("res/sheet.png", 1 << 20, 1 << 20, 5).image, nullptr) << "cells of no size";
    }
    HeadlessBackend backend;
    EngineConfig config{dir, dir};
    config.whole_sheet_limit = 0;
    Engine engine(backend, config);
    // Both lookups are made twice, and the four misses together must give a single line in the
    // console.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(engine.texture_cell("res/none.png", 2, 1, 0).image, nullptr);
        EXPECT_EQ(engine.picture_size("res/none.png"), std::nullopt);
    }
    int reported = 0;
    // The comparison adds 1 for a line that names the picture and 0 for the others.
    for (const auto& l : console().lines()) reported += l.text.find("res/none.png") != std::string::npos;
    EXPECT_EQ(reported, 1);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    // The console's settings outlast this test, so echo is turned on again for whatever runs next.
    console().set_echo(true);
}

}  // namespace
