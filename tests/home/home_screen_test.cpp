// The two home screens: entry, the clock and decay timers, the icon row and the
// behaviour loop as the player sees it.
#include <gtest/gtest.h>

#include "game/home_life.hpp"
#include "home/home_fixture.hpp"
#include "scenes/home/home.hpp"

namespace nubra {
namespace {

using engine::Action;
using test::HomeGame;
using test::Rates;
using Beeps = std::vector<std::string>;

// Each row starts a new game, so the beep list holds only that one entry's sounds. Coming back
// from a menu gives the cancel beep, a save has its own, and names with no sound of their own,
// such as gear_care, get accept.wav.
TEST(HomeEntry, BeepByThePreviousScreen) {
    const std::pair<const char*, const char*> cases[] = {
        {"info", "cancel.wav"},      {"gear", "cancel.wav"},      {"play", "cancel.wav"},
        {"menu_menu", "cancel.wav"}, {"save", "save.wav"},        {"load", "accept.wav"},
        {"home", "accept.wav"},      {"gear_care", "accept.wav"}, {"", "accept.wav"},
    };
    for (const auto& [from, beep] : cases) {
        HomeGame h;
        h.put_creature(3);
        // Set to 2 first so that the 0 checked below shows that entry resets Select, not that it
        // happened to start there.
        h.global().Select = 2;
        h.enter("scene_home", from);
        EXPECT_EQ(h.stem(), "scene_home");
        EXPECT_EQ(h.beeps(), Beeps{beep}) << "from " << from;
        EXPECT_EQ(h.global().Screen, "home");
        EXPECT_EQ(h.global().Select, 0);
        EXPECT_EQ(h.game->shell.icon_frame(), 1) << "icon row dark";
    }
}

TEST(HomeEntry, NoActiveCreatureShowsTheKeepersHome) {
    for (const char* from : {"info", "save", "load"}) {
        HomeGame h;
        h.enter("scene_home", from);
        EXPECT_EQ(h.stem(), "scene_home_player");
        EXPECT_EQ(h.beeps(), Beeps{"accept.wav"}) << from;
        EXPECT_EQ(h.global().Screen, "player");
        // With no creature Active is -1, and a picture name built from it would give this path.
        // The hand-over therefore has to come before the creature is drawn.
        EXPECT_FALSE(console().saw("Missing picture res/species/-1_1.png"));
    }
}

// A check for -1 alone is not enough: Active can hold a number whose slot has no creature. Here
// the creature is in slot 2 and Active is pointed at 4, 0 or 21. The entry falls back to the
// keeper's home, reports it in one error line and does not correct Active.
TEST(HomeEntry, ActiveNamingAnEmptySlotShowsTheKeepersHome) {
    for (int64_t active : {4, 0, 21}) {
        HomeGame h;
        h.put_creature(2);
        h.global().N()["Core"]["Active"].set(Value(active));
        h.enter("scene_home", "load");
        EXPECT_EQ(h.stem(), "scene_home_player") << active;
        EXPECT_EQ(h.global().N()["Core"]["Active"].i(), active) << "the record is left as it was";
        EXPECT_EQ(console().err_lines().size(), 1u) << active;
    }
}

// Entry clamps the needs before it works out the emotion and fills the bars. From 250, nine needs
// come down to 200 while Hygiene keeps its 250.
TEST(HomeEntry, CapsNeedsButHygieneAndFloorsTheRest) {
    HomeGame h;
    Ref c = h.put_creature();
    for (const char* n : {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty", "Hygiene", "Social"})
        c["Decay"][n].set(Value(250));
    h.enter("scene_home", "load");
    for (const char* n : {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty", "Social"})
        EXPECT_DOUBLE_EQ(c["Decay"][n].r(), 200) << n;
    EXPECT_DOUBLE_EQ(c["Decay"]["Hygiene"].r(), 250);
    EXPECT_EQ(c["Core"]["Emotion"].s(), "Exultant");
    EXPECT_DOUBLE_EQ(h.node<engine::Bar>("Hunger")->value, 200);

    HomeGame low;
    Ref d = low.put_creature();
    for (const char* n : {"Energy", "Bond", "Duty", "Spirit", "Stress", "Fun", "Hunger", "Mood"})
        d["Decay"][n].set(Value(-7));
    low.enter("scene_home", "load");
    // These five are raised from -7 to 0. Hunger and Mood may stay below zero, and Hunger has to,
    // since starvation is only reached at -200.
    for (const char* n : {"Bond", "Duty", "Spirit", "Stress", "Fun"}) EXPECT_DOUBLE_EQ(d["Decay"][n].r(), 0) << n;
    EXPECT_DOUBLE_EQ(d["Decay"]["Hunger"].r(), -7);
    EXPECT_DOUBLE_EQ(d["Decay"]["Mood"].r(), -7);
}

// A level costs 16 times its number. At 99 that is 1584, so 4803 points leave 3219. That would pay
// the 1600 for another level, but 100 is the top, so the loop has to stop on the level as well as
// on the points. The level gained also adds 20 to Mood.
TEST(HomeEntry, LevelUpFromNinetyNine) {
    HomeGame h;
    Ref c = h.put_creature();
    c["Core"]["Level"].set(Value(99));
    c["Core"]["EXP"].set(Value(16 * (99 + 100 + 101) + 3));
    h.enter("scene_home", "load");
    EXPECT_EQ(c["Core"]["Level"].i(), 100);
    EXPECT_EQ(c["Core"]["EXP"].i(), 16 * (100 + 101) + 3);
    EXPECT_EQ(h.beeps(), (Beeps{"accept.wav", "level.wav"}));
    EXPECT_DOUBLE_EQ(c["Decay"]["Mood"].r(), 120);

    // At the top level nothing is spent, however many points there are: no sound, no Mood bonus,
    // and the points stay in the record.
    HomeGame top;
    Ref d = top.put_creature();
    d["Core"]["Level"].set(Value(100));
    d["Core"]["EXP"].set(Value(99999));
    top.enter("scene_home", "load");
    EXPECT_EQ(d["Core"]["Level"].i(), 100);
    EXPECT_EQ(d["Core"]["EXP"].i(), 99999);
    EXPECT_EQ(top.beeps(), Beeps{"accept.wav"});
    EXPECT_DOUBLE_EQ(d["Decay"]["Mood"].r(), 100);
}

// The cost follows the fraction: 16 * 7.5 = 120, so 200 points leave 80, short of the 136 that
// level 8.5 asks. Rounding the level to a whole number anywhere on the way would change both
// results.
TEST(HomeEntry, ARealLevelStaysRealThroughTheLevelUp) {
    HomeGame h;
    Ref c = h.put_creature();
    c["Core"]["Level"].set(Value(7.5));
    c["Core"]["EXP"].set(Value(200));
    h.enter("scene_home", "load");
    EXPECT_EQ(c["Core"]["Level"].get(), Value(8.5));
    EXPECT_EQ(c["Core"]["EXP"].get(), Value(80));
    EXPECT_EQ(h.beeps(), (Beeps{"accept.wav", "level.wav"}));
}

TEST(HomeEntry, WellCreatureThatWasNotActionableBecomesSo) {
    // Its energy is spent: the first pick puts it to sleep, which makes it neither
    // actionable nor available, so its availability can only come from the entry.
    HomeGame h;
    Ref c = h.put_creature();
    c["Core"]["isActionable"].set(Value(false));
    c["Core"]["isAvailable"].set(Value(false));
    c["Core"]["Status"].set(Value(home::kWell));
    c["Decay"]["Energy"].set(Value(0.0));
    h.enter("scene_home", "load");
    EXPECT_EQ(c["Core"]["Status"].i(), home::kAsleep);
    EXPECT_TRUE(c["Core"]["isAvailable"].b()) << "made actionable and available on entry";
    EXPECT_FALSE(c["Core"]["isActionable"].b()) << "then the pick put it to sleep";

    // A creature that is not well is left as it is by the entry (asleep here).
    HomeGame s;
    Ref d = s.put_creature();
    d["Core"]["isActionable"].set(Value(false));
    d["Core"]["isAvailable"].set(Value(false));
    d["Core"]["Status"].set(Value(home::kAsleep));
    d["Decay"]["Energy"].set(Value(0.0));
    s.enter("scene_home", "load");
    EXPECT_FALSE(d["Core"]["isAvailable"].b());
}

// The first rate is the number of seconds per clock minute; the other two are set to 1000 so that
// their timers stay out of the way. Hour, Minute and Day are padded to two digits, Month is not.
TEST(HomeClock, LabelsAndTheClockTimer) {
    HomeGame h(Rates{2, 1000, 1000});
    h.put_creature();
    Ref t = h.global().N()["Time"];
    t["Hour"].set(Value(7));
    t["Minute"].set(Value(5));
    t["Day"].set(Value(3));
    t["Month"].set(Value(2));
    h.enter("scene_home", "load");
    auto label = [&](const char* n) { return h.node<engine::Label>(n)->text; };
    EXPECT_EQ(label("Hour"), "07");
    EXPECT_EQ(label("Minute"), "05");
    EXPECT_EQ(label("Day"), "03");
    EXPECT_EQ(label("Month"), "2");
    // Stopping at 1.9 s and then adding 0.1 s pins the tick to exactly 2 s after entry.
    h.advance(1.9);
    EXPECT_EQ(t["Minute"].i(), 5);
    h.advance(0.1);
    EXPECT_EQ(t["Minute"].i(), 6);
    EXPECT_EQ(label("Minute"), "06");
    // One long advance has to run every tick that falls inside it: 20 s at 2 s a minute is ten
    // minutes, from 6 to 16.
    h.advance(20);
    EXPECT_EQ(t["Minute"].i(), 16);
    EXPECT_EQ(label("Minute"), "16");
}

// The indicator shows the keeper as the roll on entry left him, so each case draws
// the roll that turns him around.
TEST(HomeClock, KeeperWatchingOrAway) {
    HomeGame h;
    h.put_creature();
    h.global().N()["Player"]["isAvailable"].set(Value(false));
    // Scripted draws are used up in the order they are pushed, and the keeper's roll comes before
    // the creature's first pick. A roll of 99 flips him whichever way he was, and 0 leaves him as
    // he is.
    rng().push(99);  // the keeper's roll on entry: comes back
    h.enter("scene_home", "load");
    EXPECT_TRUE(h.global().N()["Player"]["isAvailable"].b());
    EXPECT_EQ(h.node<engine::Sprite>("Watching")->frame, 0);

    HomeGame at_home(Rates{1, 1000, 1000});
    at_home.put_creature();
    rng().push(99);  // the keeper's roll on entry: leaves
    // Routine 16 outlasts the one second advanced below, so no new pick can take the 99 that is
    // meant for the clock's roll.
    rng().push(8);   // the first pick: routine 16, 4 s
    at_home.enter("scene_home", "load");
    EXPECT_FALSE(at_home.global().N()["Player"]["isAvailable"].b());
    EXPECT_EQ(at_home.node<engine::Sprite>("Watching")->frame, 1);
    // Every minute of the clock rolls again and shows what it gave.
    rng().push(99);  // comes back
    at_home.advance(1);
    EXPECT_TRUE(at_home.global().N()["Player"]["isAvailable"].b());
    EXPECT_EQ(at_home.node<engine::Sprite>("Watching")->frame, 0);
}

TEST(HomeDecay, TimerDecaysTheActiveCreatureOnlyAndRedrawsTheBars) {
    HomeGame h(Rates{1000, 5, 1000});
    Ref c = h.put_creature(2);
    Ref other = h.creature(7);
    // Slot 7 gets the same record as the active slot, so a tick that ran over the whole party
    // would lower its Hunger too.
    other.set(h.creature(2).get());
    h.global().N()["Player"]["isAvailable"].set(Value(false));  // no keeper modifiers
    rng().push(0);                                              // the keeper stays away
    rng().push(8);                                              // first pick: routine 16
    h.enter("scene_home", "load");
    h.advance(4.9);
    EXPECT_DOUBLE_EQ(c["Decay"]["Hunger"].r(), 100);
    h.advance(0.1);
    EXPECT_DOUBLE_EQ(c["Decay"]["Hunger"].r(), 90);
    EXPECT_DOUBLE_EQ(c["Decay"]["Energy"].r(), 80);
    EXPECT_DOUBLE_EQ(c["Decay"]["Duty"].r(), 97);
    // The bars must follow from the decay tick itself, as nothing else redraws them between entry
    // and this check.
    EXPECT_DOUBLE_EQ(h.node<engine::Bar>("Hunger")->value, 90);
    EXPECT_DOUBLE_EQ(h.node<engine::Bar>("Energy")->value, 80);
    EXPECT_DOUBLE_EQ(other["Decay"]["Hunger"].r(), 100);
}

TEST(HomeDecay, KeeperAtHomeAddsHisModifier) {
    HomeGame h(Rates{1000, 5, 1000});
    Ref c = h.put_creature();
    rng().push(0);  // the keeper stays at home
    rng().push(8);
    h.enter("scene_home", "load");
    h.advance(5);
    // The keeper (level 20) has ability 92: mood + 8 against the drain of 2.
    EXPECT_DOUBLE_EQ(c["Decay"]["Mood"].r(), 106);
}

// Without the focus the row shows frame 1; with it the frame is Select + 2, so the four icons are
// frames 2 to 5. Up or Down takes the focus, and Left and Right stop at the ends without wrapping
// and without a sound.
TEST(HomeIcons, FocusEndsAndMenus) {
    HomeGame h;
    h.put_creature();
    rng().push(8);
    h.enter("scene_home", "load");
    Shell& shell = h.game->shell;

    h.backend.sounds.clear();
    h.press(Action::Left);
    h.press(Action::Right);
    EXPECT_EQ(h.beeps(), Beeps{}) << "left and right do nothing without the focus";
    EXPECT_EQ(shell.icon_frame(), 1);

    h.press(Action::Down);
    EXPECT_EQ(shell.icon_frame(), 2);
    EXPECT_EQ(h.beeps(), Beeps{"accept.wav"});
    h.backend.sounds.clear();
    h.press(Action::Up);
    h.press(Action::Left);
    EXPECT_EQ(h.beeps(), Beeps{}) << "up with the focus and left at the first icon do nothing";
    const int icons[] = {3, 4, 5};
    for (int i = 0; i < 3; ++i) {
        h.press(Action::Right);
        EXPECT_EQ(shell.icon_frame(), icons[i]);
        EXPECT_EQ(h.global().Select, i + 1);
    }
    EXPECT_EQ(h.beeps(), (Beeps{"select.wav", "select.wav", "select.wav"}));
    h.backend.sounds.clear();
    h.press(Action::Right);
    EXPECT_EQ(h.beeps(), Beeps{});
    EXPECT_EQ(shell.icon_frame(), 5);
    h.press(Action::Left);
    EXPECT_EQ(shell.icon_frame(), 4);

    h.backend.sounds.clear();
    h.press(Action::Cancel);
    EXPECT_EQ(shell.icon_frame(), 1);
    EXPECT_EQ(h.beeps(), Beeps{"cancel.wav"});
    EXPECT_EQ(h.stem(), "scene_home") << "cancel with the focus only drops it";

    // The order matches Select 0 to 3, so a new icon has to be added at the same place in the row
    // and here.
    const char* menus[] = {"scene_info", "scene_gear", "scene_play", "scene_gamemenu"};
    for (int i = 0; i < 4; ++i) {
        HomeGame m;
        m.put_creature();
        rng().push(8);
        m.enter("scene_home", "load");
        m.press(Action::Up);
        for (int k = 0; k < i; ++k) m.press(Action::Right);
        // Clearing the sounds just before Accept leaves out the beeps of the focus and the moves,
        // so a second beep from the icon row on opening a menu would show.
        m.backend.sounds.clear();
        m.press(Action::Accept);
        EXPECT_EQ(m.stem(), menus[i]);
        EXPECT_EQ(m.beeps(), Beeps{"accept.wav"}) << "the menu's own entry beep only";
    }
}

// The same two buttons mean something else once the row has no focus. Cancel passes the active
// slot on in Selected[0], which is why the creature is put in slot 6 and not in the first one.
TEST(HomeIcons, WithoutFocusCancelOpensTheProfileAndAcceptTheDiscipline) {
    HomeGame h;
    h.put_creature(6);
    rng().push(8);
    h.enter("scene_home", "load");
    h.press(Action::Cancel);
    EXPECT_EQ(h.stem(), "scene_info_profile");
    EXPECT_EQ(h.global().Selected[0], Value(int64_t(6)));

    HomeGame d;
    d.put_creature();
    rng().push(8);
    d.enter("scene_home", "load");
    d.press(Action::Accept);
    EXPECT_EQ(d.stem(), "scene_homemenu_duty");

    HomeGame asleep;
    Ref c = asleep.put_creature();
    c["Core"]["Status"].set(Value(home::kAsleep));
    // Energy 50 is too little to wake it, so the pick on entry leaves it asleep and Accept is
    // tried on a sleeping creature, where it must do nothing, not even beep.
    c["Decay"]["Energy"].set(Value(50.0));
    asleep.enter("scene_home", "load");
    asleep.backend.sounds.clear();
    asleep.press(Action::Accept);
    EXPECT_EQ(asleep.stem(), "scene_home");
    EXPECT_EQ(asleep.beeps(), Beeps{});
}

TEST(KeeperHome, EntryTimersAndAway) {
    HomeGame h(Rates{2, 1000, 3});
    Ref keeper = h.global().N()["Player"];
    keeper["Gender"].set(Value(1));
    keeper["Level"].set(Value(20));
    // The points pay for two levels, 320 for level 20 and 336 for level 21, with 5 left over. Both
    // are taken in one entry, yet level.wav sounds once, not once per level.
    keeper["EXP"].set(Value(16 * 20 + 16 * 21 + 5));
    h.enter("scene_home_player", "gear");
    EXPECT_EQ(h.beeps(), (Beeps{"cancel.wav", "level.wav"}));
    EXPECT_EQ(h.global().Screen, "player");
    EXPECT_EQ(keeper["Level"].i(), 22);
    EXPECT_EQ(keeper["EXP"].i(), 5);
    auto* sprite = h.node<engine::Sprite>("Keeper");
    EXPECT_EQ(sprite->texture, "res/species/2_1.png");
    // Gender 1 moves the pose on by 16 frames, as it does for the creature, so this is pose 15.
    EXPECT_EQ(sprite->frame, 31);
    EXPECT_TRUE(sprite->visible);
    EXPECT_FALSE(h.node<engine::Sprite>("Away")->visible);
    // The keeper has no status to show: its marker stays hidden at home as when away.
    EXPECT_FALSE(h.node<engine::Sprite>("Status")->visible);
    // Both timers move the clock: minutes at 2, 3, 4, 6 and 6 seconds.
    h.advance(6);
    EXPECT_EQ(h.global().N()["Time"]["Minute"].i(), 5);
    EXPECT_EQ(h.node<engine::Label>("Minute")->text, "05");

    HomeGame away;
    away.global().N()["Player"]["isAvailable"].set(Value(false));
    away.enter("scene_home_player", "home");
    EXPECT_FALSE(away.node<engine::Sprite>("Keeper")->visible);
    EXPECT_FALSE(away.node<engine::Sprite>("Status")->visible);
    EXPECT_TRUE(away.node<engine::Sprite>("Away")->visible);
    away.advance(5000);
    EXPECT_FALSE(away.global().N()["Player"]["isAvailable"].b()) << "the keeper's home makes no availability roll";
}

// Two things differ from the creature's home: Accept without the focus does nothing, and Up or
// Down with the focus already held goes back to the first icon with another accept beep.
TEST(KeeperHome, Buttons) {
    HomeGame h;
    h.enter("scene_home_player", "home");
    h.backend.sounds.clear();
    h.press(Action::Accept);
    EXPECT_EQ(h.stem(), "scene_home_player") << "accept without the focus does nothing";
    h.press(Action::Down);
    h.press(Action::Right);
    h.press(Action::Right);
    EXPECT_EQ(h.global().Select, 2);
    h.press(Action::Up);
    EXPECT_EQ(h.global().Select, 0) << "up or down take the focus anew";
    EXPECT_EQ(h.game->shell.icon_frame(), 2);
    EXPECT_EQ(h.beeps(), (Beeps{"accept.wav", "select.wav", "select.wav", "accept.wav"}));
    h.press(Action::Cancel);
    EXPECT_EQ(h.game->shell.icon_frame(), 1);
    h.press(Action::Cancel);
    EXPECT_EQ(h.stem(), "scene_info_profile_player");

    HomeGame m;
    m.enter("scene_home_player", "home");
    m.press(Action::Down);
    m.press(Action::Right);
    m.backend.sounds.clear();
    m.press(Action::Accept);
    EXPECT_EQ(m.stem(), "scene_gear");
    // From the creature's home the same icon opens this menu with accept.wav, so the menu's entry
    // beep depends on which home was left.
    EXPECT_EQ(m.beeps(), Beeps{}) << "the gear menu opens silently from the keeper's home";
}

// The behaviour loop, driven by scripted draws.

class Behaviour : public ::testing::Test {
protected:
    // The keeper is away and his entry roll is already scripted, so a test pushes only the draws
    // of its picks, and has to do so before calling enter(), which makes the first pick.
    void SetUp() override {
        c = h.put_creature();
        h.global().N()["Player"]["isAvailable"].set(Value(false));
        rng().push(0);  // the keeper's roll on entry: stays away
    }
    void enter() { h.enter("scene_home", "load"); }
    engine::Sprite& sprite() { return *h.node<engine::Sprite>("Creature"); }
    int64_t state() { return c["Core"]["State"].i(); }

    // Declared before c because members are initialised in order and c's initialiser uses it. With
    // all rates at 1000 s, no clock or decay tick draws from the script or changes a need during
    // the short tests.
    HomeGame h{Rates{1000, 1000, 1000}};
    Ref c = h.creature(1);
};

// A draw is a position in the list of routines, not a routine number: 4 gives routine 7 here. Its
// four poses last half a second each, so the next pick comes at 2 s.
TEST_F(Behaviour, PosesOfARoutineAndTheNextPick) {
    c["Core"]["Gender"].set(Value(1));
    rng().push(4);  // routine 7: frames 3, 1, 3, 1
    enter();
    EXPECT_EQ(state(), 7);
    EXPECT_EQ(sprite().frame, 16 + 3);
    h.advance(0.5);
    EXPECT_EQ(sprite().frame, 16 + 1);
    h.advance(0.5);
    EXPECT_EQ(sprite().frame, 16 + 3);
    // Pushed before the advance, since the pick is made inside it.
    rng().push(8);  // the next pick: routine 16
    h.advance(1.0);
    EXPECT_EQ(state(), 16);
    EXPECT_EQ(sprite().frame, 16 + 15);
}

TEST_F(Behaviour, RoutineDurations) {
    struct Case {
        int64_t draw;  // position in the well list
        int routine;
        double seconds;
        std::vector<int> frames;  // at the start of each step
    };
    const Case cases[] = {
        {1, 2, 2, {12}},  {5, 10, 2, {0, 1, 0, 1}}, {6, 11, 2, {13}},
        {7, 12, 2, {12}}, {8, 16, 4, {15}},         {4, 7, 2, {3, 1, 3, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.routine);
        HomeGame g;
        g.put_creature();
        g.global().N()["Player"]["isAvailable"].set(Value(false));
        rng().push(0);
        rng().push(k.draw);
        g.enter("scene_home", "load");
        EXPECT_EQ(g.creature(1)["Core"]["State"].i(), k.routine);
        EXPECT_EQ(g.node<engine::Sprite>("Creature")->frame, k.frames[0]);
        rng().push(8);
        // Just short of the end the routine must still be running, and the last hundredth must
        // bring the next pick, which the pushed 8 makes routine 16.
        g.advance(k.seconds - 0.01);
        EXPECT_EQ(g.creature(1)["Core"]["State"].i(), k.routine);
        g.advance(0.01);
        EXPECT_EQ(g.creature(1)["Core"]["State"].i(), 16);
    }
}

// At Mood 130 the first pose is the mood's face, frame 5, and half a second later the plain frame
// 0 follows. The usual list of a well creature is still in use at this Mood.
TEST_F(Behaviour, MoodFaceOfRoutineFour) {
    c["Decay"]["Mood"].set(Value(130.0));
    rng().push(2);
    enter();
    EXPECT_EQ(state(), 4);
    EXPECT_EQ(sprite().frame, 5);
    h.advance(0.5);
    EXPECT_EQ(sprite().frame, 0);
}

// High Mood and Bond switch the pick to the happy list, where position 4 is routine 23 and not 7.
// A walk takes two more draws, the direction and the number of steps.
TEST_F(Behaviour, WalkMovesCreatureAndMarkersThreePixelsAStep) {
    c["Core"]["isDisciplinable"].set(Value(true));
    c["Decay"]["Mood"].set(Value(180.0));
    c["Decay"]["Bond"].set(Value(180.0));
    rng().push(4);  // happy list: routine 23
    rng().push(1);  // left
    rng().push(2);
    enter();
    auto& marker = *h.node<engine::Sprite>("Status");
    auto& marker2 = *h.node<engine::Sprite>("Status2");
    EXPECT_TRUE(marker.visible);
    EXPECT_EQ(marker.playing(), "Happy");
    EXPECT_TRUE(marker2.visible);
    // The first step is taken at once, the second after half a second.
    const double x0 = Home::kHomeX;
    EXPECT_FALSE(sprite().flip_h);
    EXPECT_EQ(sprite().x, x0 - 3);
    EXPECT_EQ(sprite().frame, 1);
    // Read after the first step, so the next half second accounts for one step of 3 pixels and not
    // two.
    double m0 = marker.x, n0 = marker2.x;
    h.advance(0.5);
    EXPECT_EQ(sprite().x, x0 - 6);
    EXPECT_EQ(marker.x, m0 - 3);
    EXPECT_EQ(marker2.x, n0 - 3);
    EXPECT_EQ(sprite().frame, 0);
    rng().push(4);
    rng().push(0);  // right
    rng().push(2);
    h.advance(0.5);
    EXPECT_TRUE(sprite().flip_h);
    // The left walk ended at x0 - 6, and the first step of the right walk is taken in the same
    // moment as its pick, giving x0 - 3.
    EXPECT_EQ(sprite().x, x0 - 3);
}

// A walk is checked as a whole before it starts: two steps need x to be at least 39 + 6 = 45. At
// 39 each further walk is refused and takes no time, so picks keep coming; 60 are scripted to
// outlast the 40 advances.
TEST_F(Behaviour, WalkStaysBetweenTheBounds) {
    // Left walks only: the creature stops where 39 + 3 d would be passed.
    for (int i = 0; i < 60; ++i) {
        rng().push(9);  // well list: routine 23
        rng().push(1);
        rng().push(2);
    }
    enter();
    for (int i = 0; i < 40; ++i) h.advance(1.0);
    EXPECT_EQ(sprite().x, 39) << "the last walk from 45 ends at 39";
    EXPECT_GE(sprite().x, home::kWalkLeft);
    EXPECT_GT(rng().scripted_left(), 0u) << "every pick was scripted";
}

// A routine that takes no time must still wait for the next frame before the following pick.
// Picking again at once would let a run of such routines use up draws inside a single frame. Each
// pick here costs two draws, so 20 become 18 on entry, then 16 and 14.
TEST_F(Behaviour, ZeroTimeRoutinesTakeOnePickPerFrame) {
    for (int i = 0; i < 10; ++i) {
        rng().push(0);  // routine 1
        rng().push(5);  // the idle animation plays
    }
    enter();
    EXPECT_EQ(rng().scripted_left(), 18u);
    h.advance(0);
    EXPECT_EQ(rng().scripted_left(), 16u);
    h.advance(0.03);
    EXPECT_EQ(rng().scripted_left(), 14u);
    EXPECT_EQ(sprite().playing(), "anim_species_idle_0");

    // A walk that cannot step takes no time either.
    HomeGame g;
    g.put_creature();
    g.global().N()["Player"]["isAvailable"].set(Value(false));
    // Drops the draws left from the first half, which would otherwise be taken as this game's
    // rolls.
    rng().clear_script();
    rng().push(0);
    rng().push(0);  // routine 1
    rng().push(0);  // the idle animation is not restarted
    for (int i = 0; i < 5; ++i) {
        rng().push(10);  // routine 23
        rng().push(0);   // right
        rng().push(9);
    }
    g.enter("scene_home", "load");
    EXPECT_EQ(g.node<engine::Sprite>("Creature")->playing(), "");
    // Too far right for a walk of nine steps, so each is refused. Both frames use three draws of
    // the 15, leaving 9, and x does not move.
    g.node<engine::Sprite>("Creature")->x = 130;
    g.advance(0);
    g.advance(0);
    EXPECT_EQ(rng().scripted_left(), 9u);
    EXPECT_EQ(g.node<engine::Sprite>("Creature")->x, 130);
}

// The decay tick at 1 s uses up the last energy three seconds before routine 16 would end. The new
// state has to show at once, and the old routine's pending end has to be cancelled with it.
TEST_F(Behaviour, FallingAsleepRestartsTheLoopAtOnce) {
    HomeGame g(Rates{1000, 1, 1000});
    Ref d = g.put_creature();
    g.global().N()["Player"]["isAvailable"].set(Value(false));
    d["Decay"]["Energy"].set(Value(15.0));
    rng().push(0);
    rng().push(8);  // routine 16, 4 s
    g.enter("scene_home", "load");
    g.advance(1);
    EXPECT_EQ(d["Core"]["Status"].i(), home::kAsleep);
    EXPECT_EQ(d["Core"]["State"].i(), 17);
    EXPECT_FALSE(d["Core"]["isActionable"].b());
    EXPECT_EQ(g.node<engine::Sprite>("Status")->playing(), "Asleep");
    // The dropped routine's end (at 4 s) runs no pick: it is still asleep at 19 s.
    g.advance(18);
    EXPECT_EQ(d["Core"]["State"].i(), 17);
}

TEST_F(Behaviour, SleepEndsAtTheTwentySecondCheck) {
    c["Core"]["Status"].set(Value(home::kAsleep));
    c["Decay"]["Energy"].set(Value(150.0));
    enter();
    EXPECT_EQ(state(), 17);
    EXPECT_EQ(sprite().frame, 15);
    // Raised only after entry, so that the first pick does not find it rested. Enough energy does
    // not wake it by itself; the check 20 s into the sleep does.
    c["Decay"]["Energy"].set(Value(200.0));
    h.advance(19.9);
    EXPECT_EQ(c["Core"]["Status"].i(), home::kAsleep);
    rng().push(8);
    h.advance(0.1);
    EXPECT_EQ(c["Core"]["Status"].i(), home::kWell);
    EXPECT_TRUE(c["Core"]["isActionable"].b());
    EXPECT_EQ(state(), 16);
}

// Asleep, Hunger falls by 5 a tick instead of 10. Reaching -200 sets the status only: the death
// screen waits for the routine's next check, so for ten seconds a dying creature is still on the
// home screen.
TEST_F(Behaviour, StarvingInItsSleepLeadsToDeath) {
    HomeGame g(Rates{1000, 5, 1000});
    Ref d = g.put_creature();
    g.global().N()["Player"]["isAvailable"].set(Value(false));
    d["Core"]["Status"].set(Value(home::kAsleep));
    d["Decay"]["Energy"].set(Value(10.0));
    d["Decay"]["Hunger"].set(Value(-190.0));
    rng().push(0);
    g.enter("scene_home", "load");
    g.advance(10);  // two ticks: hunger -195, then -200
    EXPECT_EQ(d["Core"]["Status"].i(), home::kDying);
    EXPECT_EQ(g.stem(), "scene_home");
    g.advance(10);  // the routine's 20-second check
    EXPECT_EQ(g.stem(), "scene_active_death");
}

TEST_F(Behaviour, GraveIllnessWaitsOutItsCounter) {
    c["Core"]["Status"].set(Value(home::kGravelyIll));
    c["Core"]["StatusCounter"].set(Value(1));
    enter();
    EXPECT_EQ(state(), 19);
    EXPECT_EQ(sprite().frame, 14);
    c["Core"]["StatusCounter"].set(Value(0));
    // The order matters: the check first draws for the recovery, and only then does the well
    // creature draw its next routine.
    rng().push(1);  // recovers
    rng().push(8);
    h.advance(20);
    EXPECT_EQ(c["Core"]["Status"].i(), home::kWell);
    EXPECT_EQ(state(), 16);
}

// A creature already dying gets no routine: the first pick, made during entry, changes the screen
// straight away, with no 20-second wait.
TEST_F(Behaviour, DyingCreatureOpensTheDeathScreen) {
    c["Core"]["Status"].set(Value(home::kDying));
    enter();
    EXPECT_EQ(h.stem(), "scene_active_death");
}

// Clock and decay both tick every second, so 100 s would leave clear traces if a timer outlived
// its screen. Comparing the whole record also catches a late pick or keeper's roll.
TEST_F(Behaviour, LeavingStopsTimersAndRoutines) {
    HomeGame g(Rates{1, 1, 1000});
    Ref d = g.put_creature();
    rng().push(0);
    rng().push(8);
    g.enter("scene_home", "load");
    g.enter("scene_stand_in", "home");
    Value before = g.global().Nubra;
    g.advance(100);
    EXPECT_EQ(g.global().Nubra, before);
}

}  // namespace
}  // namespace nubra
