// The training menu and the three minigames on screen: what decides each game,
// the pay-out after the result, cancel before and after the outcome, practice
// that changes nothing, and the debug rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "extras/extras_fixture.hpp"
#include "game/training.hpp"
#include "scenes/minigames/minigame.hpp"

using namespace nubra;
using namespace nubra::test;
using engine::Action;

namespace {

// Simulated seconds for advance(), not real waiting. It has to outlast the slowest path through a
// game, the pay-out and the change of scene; if a round grew past it, the scene checks that follow
// would still find the game on screen.
constexpr double kLongEnough = 15;  // any round and its result are over by then

// Takes a list that has already been fetched, because beeps() hands over the sounds since the last
// call and empties its store. A test that checks two sounds of the same stretch must keep the
// list, as a second fetch would come back without them.
bool heard(const Beeps& b, const std::string& file) { return std::find(b.begin(), b.end(), file) != b.end(); }

// Drives the scenes through one ExtrasGame: enter() opens a scene with the screen name it is
// reached from, press() and advance() feed it input and time, and rng().push() queues the next
// random results in the order they will be drawn. Each test gets a new fixture, so nothing in w
// carries over from one test to the next.
class MinigameTest : public ::testing::Test {
protected:
    // Slot 1 is filled here, so tests start with a creature that can train. Loops that play
    // several rounds put it back themselves, or the pay-out of one pass would add to the next.
    MinigameTest() { w.put_creature(1, kSteady); }
    Ref me() { return w.creature(1); }
    int pose() { return w.node<engine::Sprite>("Creature")->frame; }
    // Stops the brick's gauge on `frame` with the one press.
    void stop_gauge(int frame) {
        auto* gauge = w.node<engine::Sprite>("Gauge");
        ASSERT_NE(gauge, nullptr);
        // Stopped before the frame is set, so the animation cannot move on from the chosen frame
        // before the press reads it.
        gauge->stop();
        gauge->frame = frame;
        w.press(Action::Accept);
    }
    ExtrasGame w;
};

// The second argument of enter() picks the greeting: coming from "play" sounds accept, coming back
// from "play_game" sounds cancel. The menu itself sets Screen to "play_game", which the games then
// see as the mark of real training.
TEST_F(MinigameTest, TheTrainingMenuGreetsThePlayMenuAndLeadsToTheGames) {
    w.enter("scene_game_train", "play");
    EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(w.global().Screen, "play_game");
    w.enter("scene_game_train", "play_game");
    EXPECT_EQ(w.beeps(), Beeps{"cancel.wav"});
    w.press(Action::Up);
    w.press(Action::Left);
    w.press(Action::Right);
    EXPECT_TRUE(w.beeps().empty()) << "the ends are silent, left and right do nothing";
    // Three presses but two beeps: the menu has three entries, so the third press meets the bottom
    // and is silent, leaving the cursor on the block game.
    w.press(Action::Down, 3);
    EXPECT_EQ(w.beeps(), Beeps(2, "select.wav"));
    w.press(Action::Accept);
    EXPECT_EQ(w.stem(), "scene_block");
    w.enter("scene_game_train", "play");
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_play");
    EXPECT_EQ(w.beeps().back(), "cancel.wav") << "the play menu greets the training's name";
}

TEST_F(MinigameTest, TheBrickIsDecidedByTheGaugesFrameAtTheOnePress) {
    struct Case {
        int frame;
        bool won;
    };
    // Two winning stretches of the gauge, tested at their edges: 9 and 11 win while 8 and 12 lose,
    // and 29 and 31 win while 32 loses.
    for (const Case& c : {Case{8, false}, Case{9, true}, Case{11, true}, Case{12, false}, Case{29, true},
                          Case{31, true}, Case{32, false}}) {
        SCOPED_TRACE(c.frame);
        w.put_creature(1, kSteady);
        w.enter("scene_brick", "play_game");
        rng().push(50);  // a loss does not injure
        stop_gauge(c.frame);
        EXPECT_EQ(w.global().Select, 1);
        w.advance(kLongEnough);
        EXPECT_EQ(w.stem(), "scene_game_train");
        // Fetched once and kept, since three checks read the same list.
        const Beeps b = w.beeps();
        EXPECT_TRUE(heard(b, "blast1.wav"));
        EXPECT_TRUE(heard(b, c.won ? "win.wav" : "lose.wav"));
        EXPECT_FALSE(heard(b, c.won ? "lose.wav" : "win.wav"));
        // A win pays 20 on top of the 5 the creature starts with; a loss pays nothing, so the 5
        // stays.
        EXPECT_EQ(me()["Core"]["EXP"].i(), c.won ? 25 : 5);
        EXPECT_DOUBLE_EQ(me()["Decay"]["Mood"].r(), c.won ? 100 : 92);
        // The same for both outcomes: a game costs 10 energy whether won or lost.
        EXPECT_DOUBLE_EQ(me()["Decay"]["Energy"].r(), 90);
        EXPECT_EQ(me()["Records"]["Trained"].i(), 1);
    }
}

TEST_F(MinigameTest, TheBrickGaugeRunsOnTheClockAndOnePressPlaysTheOneGame) {
    w.enter("scene_brick", "play_game");
    EXPECT_EQ(w.beeps(), Beeps{"accept.wav"});
    EXPECT_EQ(w.global().Select, 0);
    // Nine and a half frames' worth of time lands in the middle of frame 9, so rounding in the
    // clock cannot tip the check to a neighbouring frame. Frame 9 is also the first winning one,
    // which is why the press below ends in a win.
    w.advance(9.5 / training::kGaugeFps);
    EXPECT_EQ(w.node<engine::Sprite>("Gauge")->frame, 9);
    w.press(Action::Accept);
    w.advance(.5);
    EXPECT_EQ(w.node<engine::Sprite>("Creature")->playing(), "anim_species_attack_l_0");
    EXPECT_FALSE(w.node<engine::Sprite>("Gauge")->visible);
    w.press(Action::Accept, 3);
    EXPECT_EQ(w.beeps(), Beeps{}) << "further presses do nothing";
    // The clock now stands 1.5 seconds after the press, with the hit on screen; one more second
    // brings the result.
    w.advance(1);
    EXPECT_EQ(w.beeps(), Beeps{"blast1.wav"});
    EXPECT_TRUE(w.node<engine::Sprite>("Hit")->visible);
    w.advance(1);
    EXPECT_EQ(w.beeps(), Beeps{"win.wav"});
    EXPECT_EQ(w.node<engine::Sprite>("Result")->frame, 1);
    EXPECT_EQ(w.node<engine::Sprite>("Brick")->frame, 2);
    w.advance(kLongEnough);
    EXPECT_EQ(w.stem(), "scene_game_train");
}

TEST_F(MinigameTest, AWonGameEndsInACheerOnlyForALivelyCreature) {
    struct Case {
        int64_t personality;
        int brick_pose, block_pose;
    };
    // Only the calm creature ends in different poses, 14 and 6; steady and lively ones share the
    // cheering 2 and 5.
    for (const Case& c : {Case{kCalm, 14, 6}, Case{kSteady, 2, 5}, Case{kLively, 2, 5}}) {
        SCOPED_TRACE(c.personality);
        w.put_creature(1, c.personality);
        w.enter("scene_brick", "play_game");
        stop_gauge(10);
        w.advance(Minigame::kAttackSeconds + Minigame::kHitSeconds + 2.1);
        EXPECT_EQ(pose(), c.brick_pose);

        w.enter("scene_block", "play_game");
        rng().push(1);  // a high shot against the raised shield
        // The shot is fired between 4 and 4.6 seconds in and decided a second later, so 5.6 is
        // just past the decision and still before the scene changes.
        w.advance(5.6);
        EXPECT_EQ(pose(), c.block_pose);
        EXPECT_EQ(w.node<engine::Sprite>("Object")->frame, 2);
    }
}

// Compares the whole saved record before and after, so a cost or a counter touched by any of the
// three abandoned games would show. Brick and punch leave for the play menu, block for the
// training menu.
TEST_F(MinigameTest, CancelLeavesAnUndecidedGameWithoutReward) {
    const std::string before = w.record();
    w.enter("scene_brick", "play_game");
    w.advance(1);
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_play");
    w.enter("scene_punch", "play_game");
    w.press(Action::Accept, 5);
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_play");
    w.enter("scene_block", "play_game");
    w.advance(5);  // fired, not yet decided
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_game_train");
    // Nothing of a game left behind fires later.
    w.beeps();
    w.advance(kLongEnough);
    EXPECT_EQ(w.stem(), "scene_game_train");
    EXPECT_FALSE(heard(w.beeps(), "lose.wav"));
    EXPECT_EQ(w.record(), before);
}

// Once the outcome stands, cancel must be ignored until the pay-out has run. Otherwise a player
// could see the loss and leave before the injury roll and the Trained count.
TEST_F(MinigameTest, ADecidedGameCannotBeCancelledToDodgeItsCost) {
    // A lost brick.
    w.enter("scene_brick", "play_game");
    rng().push(0);  // and the injury roll hurts
    stop_gauge(12);
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_brick");
    w.advance(kLongEnough);
    EXPECT_EQ(w.stem(), "scene_game_train");
    // Status 3 is the injured state, brought on by the queued 0; high rolls such as 50 or 99 leave
    // the creature unhurt.
    EXPECT_EQ(me()["Core"]["Status"].i(), 3);
    EXPECT_EQ(me()["Records"]["Trained"].i(), 1);

    // A punch round that has run out.
    w.put_creature(1, kSteady);
    w.enter("scene_punch", "play_game");
    w.advance(training::kPunchSeconds + .1);
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_punch");
    rng().push(99);
    w.advance(kLongEnough);
    EXPECT_EQ(w.stem(), "scene_game_train");
    EXPECT_EQ(me()["Records"]["Trained"].i(), 1);

    // A block decided a second after the shot.
    w.put_creature(1, kSteady);
    w.enter("scene_block", "play_game");
    // Order matters: the first value is the shot, 0 for a low one that passes the raised shield,
    // and the second is the injury roll after the loss. Swapped, the 99 would be taken as the
    // shot.
    rng().push(0);
    rng().push(99);
    w.advance(5.6);
    w.press(Action::Cancel);
    EXPECT_EQ(w.stem(), "scene_block");
    w.advance(kLongEnough);
    EXPECT_EQ(w.stem(), "scene_game_train");
    EXPECT_EQ(me()["Records"]["Trained"].i(), 1);
}

TEST_F(MinigameTest, TwentyPunchesBeforeTheTimerWinAndLatePressesDoNotCount) {
    struct Case {
        int presses;
        bool won;
    };
    for (const Case& c : {Case{19, false}, Case{20, true}}) {
        SCOPED_TRACE(c.presses);
        w.put_creature(1, kSteady);
        w.enter("scene_punch", "play_game");
        w.press(Action::Accept, c.presses);
        // Exactly the length of the round, so the timer is due at the end of this step and the
        // five presses after it fall outside.
        w.advance(training::kPunchSeconds);
        // The timer has fired: these come too late.
        w.press(Action::Accept, 5);
        rng().push(50);
        w.advance(kLongEnough);
        const Beeps b = w.beeps();
        // Counted presses beep, late ones do not: with 19 in time and 5 late the count must be 19,
        // not 24, which would have won.
        EXPECT_EQ(std::count(b.begin(), b.end(), "select.wav"), c.presses);
        EXPECT_TRUE(heard(b, c.won ? "win.wav" : "lose.wav"));
        EXPECT_EQ(me()["Core"]["EXP"].i(), c.won ? 25 : 5);
        EXPECT_EQ(w.stem(), "scene_game_train");
    }
}

TEST_F(MinigameTest, ThePowerBarShowsAPunchAFifthOfASecondLater) {
    w.enter("scene_punch", "play_game");
    auto* bar = w.node<engine::Sprite>("PowerBar");
    w.press(Action::Accept, 3);
    EXPECT_EQ(bar->frame, 0);
    w.advance(.1);
    EXPECT_EQ(bar->frame, 0);
    // Together with the step before it this makes 0.25 seconds, past the fifth of a second after
    // which a punch reaches the bar.
    w.advance(.15);
    EXPECT_EQ(bar->frame, 3);
    // With the first three this makes 43 punches, more than the bar has frames for.
    w.press(Action::Accept, 40);
    w.advance(.25);
    EXPECT_EQ(bar->frame, training::kPowerBarTop) << "the bar stops at its top; the punches still count";
}

TEST_F(MinigameTest, AnUntouchedShieldDecidesByWhereItStarted) {
    for (int shot : {0, 1}) {
        SCOPED_TRACE(shot);
        w.put_creature(1, kSteady);
        w.enter("scene_block", "play_game");
        EXPECT_EQ(w.node<engine::Sprite>("Shield")->frame, training::kShieldStart);
        rng().push(shot);
        rng().push(50);
        w.advance(kLongEnough);
        // The shield wins when its frame differs from the shot: frame 0 is raised and stops shot
        // 1, the high one, while frame 1 is lowered and stops shot 0.
        const bool won = shot != training::kShieldStart;
        EXPECT_TRUE(heard(w.beeps(), won ? "win.wav" : "lose.wav"));
        EXPECT_EQ(me()["Core"]["EXP"].i(), won ? 25 : 5);
        EXPECT_EQ(w.stem(), "scene_game_train");
    }
}

TEST_F(MinigameTest, TheShieldMovesUntilTheOutcomeIsDecided) {
    w.enter("scene_block", "play_game");
    auto* shield = w.node<engine::Sprite>("Shield");
    auto* object = w.node<engine::Sprite>("Object");
    EXPECT_EQ(object->frame, 1);
    w.beeps();
    // The shield starts raised at frame 0, so the first press lowers it to 1 and the second has
    // nowhere to go and makes no sound.
    w.press(Action::Down);
    w.press(Action::Down);
    EXPECT_EQ(shield->frame, 1);
    EXPECT_EQ(w.beeps(), Beeps{"select.wav"}) << "only a move beeps";
    w.press(Action::Up);
    EXPECT_EQ(shield->frame, 0);
    w.advance(.6);
    EXPECT_EQ(object->frame, 0) << "blinking";
    w.advance(.5);
    EXPECT_EQ(object->frame, 1);
    // Can be queued this late because the shot is drawn after the blinking has begun. The steps
    // add up to 4.05 seconds, when the object has settled on the frame of the drawn shot.
    rng().push(0);    // a low shot
    w.advance(2.95);  // settled, about to fire
    ASSERT_EQ(object->frame, 0);
    EXPECT_TRUE(shield->visible);
    // Fired: behind the hit picture the shield still moves.
    w.advance(.5);
    EXPECT_FALSE(shield->visible);
    EXPECT_TRUE(heard(w.beeps(), "blast1.wav"));
    // Lowers the hidden shield from 0 to 1 after the shot has gone off. That turns a loss into a
    // win against the low shot, which shows the position is read at the decision and not at the
    // firing.
    w.press(Action::Down);
    w.advance(1);
    EXPECT_TRUE(heard(w.beeps(), "win.wav"));
    // Decided: the shield stays.
    w.press(Action::Up);
    EXPECT_EQ(shield->frame, 1);
    EXPECT_TRUE(w.beeps().empty());
    w.advance(kLongEnough);
    EXPECT_EQ(me()["Core"]["EXP"].i(), 25);
}

TEST_F(MinigameTest, PracticeChangesNothingAndGoesBackToThePracticeChooser) {
    const std::string before = w.record();
    w.enter("scene_brick", "preview_game");
    EXPECT_EQ(w.node<engine::Sprite>("Creature")->texture, "res/species/42_1.png");
    EXPECT_EQ(pose(), 10 + 16) << "the demo creature is of gender 1";
    // Frame 12 loses, while the 25 punches further down win, so the unchanged record covers both
    // outcomes.
    stop_gauge(12);
    w.advance(kLongEnough);
    EXPECT_EQ(w.stem(), "scene_omake_play");

    rng().push(2);
    w.enter("scene_punch", "preview_game");
    EXPECT_EQ(w.node<engine::Sprite>("Creature")->texture, "res/species/11_1.png");
    w.press(Action::Accept, 25);
    w.advance(kLongEnough);
    EXPECT_EQ(w.stem(), "scene_omake_play");

    w.enter("scene_block", "preview_game");
    EXPECT_EQ(w.node<engine::Sprite>("Creature")->texture, "res/species/8_1.png");
    EXPECT_EQ(pose(), 4);
    w.advance(kLongEnough);
    EXPECT_EQ(w.stem(), "scene_omake_play");
    EXPECT_EQ(w.global().Screen, "preview_game");
    EXPECT_EQ(w.record(), before);

    // Cancel leaves practice for its chooser.
    for (const char* game : {"scene_brick", "scene_punch", "scene_block"}) {
        w.enter(game, "preview_game");
        w.press(Action::Cancel);
        EXPECT_EQ(w.stem(), "scene_omake_play") << game;
    }
    EXPECT_EQ(w.record(), before);
}

// Practice has no cost to dodge: cancel leaves at once even after the outcome
// is decided, and nothing of the round plays on after it.
TEST_F(MinigameTest, CancelLeavesADecidedPracticeGameAtOnce) {
    // The three ways to reach a decided round: the one press outside the winning frames, the punch
    // timer run out, and the block past its shot. The lambdas capture by reference and are called
    // within this test, while the fixture and its game are still alive.
    const struct {
        const char* game;
        std::function<void()> decide;
    } cases[] = {
        {"scene_brick", [&] { stop_gauge(12); }},
        {"scene_punch", [&] { w.advance(training::kPunchSeconds + .1); }},
        {"scene_block", [&] { w.advance(5.6); }},
    };
    const std::string before = w.record();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        w.enter(c.game, "preview_game");
        c.decide();
        w.beeps();
        w.press(Action::Cancel);
        EXPECT_EQ(w.stem(), "scene_omake_play");
        EXPECT_EQ(w.global().Screen, "preview_game");
        // Runs the clock well past the end of a round, so a timer left over from the abandoned
        // game would get its chance to change the scene again.
        w.advance(kLongEnough);
        EXPECT_EQ(w.stem(), "scene_omake_play");
        EXPECT_FALSE(heard(w.beeps(), "win.wav") || heard(w.beeps(), "lose.wav"));
    }
    EXPECT_EQ(w.record(), before);
}

TEST_F(MinigameTest, TheDebugRuleTurnsBrickAndPunchIntoPracticeOnTheFirstSlot) {
    w.global().isDebug = true;
    w.put_creature(2, kSteady);  // active
    for (const char* game : {"scene_brick", "scene_punch"}) {
        SCOPED_TRACE(game);
        // Emptied anew on each pass, since the end of the previous one put a creature in slot 1.
        // The record is taken after this and after Active is set, so the setup does not count as a
        // change.
        w.creature(1).set(Global::blank_creature());
        w.global().N()["Core"]["Active"].set(Value(2));
        const std::string before = w.record();
        w.enter(game, "play_game");
        EXPECT_EQ(w.global().Screen, "preview_game");
        EXPECT_EQ(w.global().N()["Core"]["Active"].i(), 2) << "an empty slot is never made active";
        // Enough for both games: the first press decides the brick and the rest are ignored, while
        // the punch needs all 20 to win.
        w.press(Action::Accept, 20);
        w.advance(kLongEnough);
        EXPECT_EQ(w.stem(), "scene_omake_play");
        EXPECT_EQ(w.record(), before);

        // With slot 1 filled, entering the game moves Active from 2 to 1; with it blank, as above,
        // Active stayed at 2.
        w.put_creature(1, kSteady);
        w.global().N()["Core"]["Active"].set(Value(2));
        w.enter(game, "play_game");
        EXPECT_EQ(w.global().N()["Core"]["Active"].i(), 1);
    }
    // The block game does not follow it.
    w.put_creature(1, kSteady);
    w.enter("scene_block", "play_game");
    EXPECT_EQ(w.global().Screen, "play_game");
    rng().push(1);
    w.advance(kLongEnough);
    EXPECT_EQ(w.stem(), "scene_game_train");
    EXPECT_EQ(me()["Records"]["Trained"].i(), 1);
}

TEST_F(MinigameTest, WithNoActiveCreatureATrainingGameIsNotPlayed) {
    // An Active of -1 means no creature is chosen. The games turn back on entry, so the scene is
    // already the play menu before any time has passed.
    w.global().N()["Core"]["Active"].set(Value(-1));
    const std::string before = w.record();
    for (const char* game : {"scene_brick", "scene_punch", "scene_block"}) {
        w.enter(game, "play_game");
        EXPECT_EQ(w.stem(), "scene_play") << game;
    }
    EXPECT_EQ(w.record(), before);
}

}  // namespace
