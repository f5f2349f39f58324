/*
 * Counts accept presses for a fixed time, then plays the outcome as one timed sequence. enter()
 * builds the scene and starts the round's timer; each press raises Score at once and the power bar
 * follows a moment later. time_up() settles the result, and from then on decided_ stops the clock
 * and makes late callbacks do nothing.
 */
#include "scenes/minigames/punch.hpp"

#include <algorithm>

namespace nubra {

namespace {
constexpr double kTargetX = 52, kTargetY = 75;
constexpr double kCreatureX = 128, kCreatureY = 82;
constexpr double kShowDelay = .2;  // a punch shows on the bar this long after the press
constexpr double kJabSeconds = .12;
}  // namespace

void Punch::enter() {
    // A refused start has already left the screen, so nothing is built and clock_ stays null,
    // which frame() checks.
    if (!begin(true)) return;
    global.Select = 0;
    Score = 0;
    show_backdrop("res/screen/game_punch.png", 2);
    target_ = &add_object("res/object/game/punch_target.png", 2, kTargetX, kTargetY);
    target_->name = "Target";
    place_creature(kCreatureX, kCreatureY, 10);
    bar_ = &root().add<engine::Sprite>("res/object/game/power_bar.png", training::kPowerBarTop + 1, 1);
    bar_->name = "PowerBar";
    bar_->x = 20;
    bar_->y = 26;
    clock_ = &root().add<engine::Bar>();
    clock_->name = "Clock";
    clock_->x = 23;
    clock_->y = 44;
    clock_->w = 134;
    clock_->h = 3;
    clock_->max = training::kPunchSeconds;
    clock_->fg = kInk;
    clock_->bg = engine::Rgba{138, 156, 104, 255};
    left_ = training::kPunchSeconds;
    clock_->value = left_;
    // The punch timer: one round, from the screen's entry.
    after(training::kPunchSeconds, [this] { time_up(); });
}

void Punch::frame(double dt) {
    if (decided_ || !clock_) return;
    // Display only: the round is ended by the timer set in enter(), not by this count reaching
    // zero.
    left_ = std::max(0.0, left_ - dt);
    clock_->value = left_;
}

void Punch::play_input(const engine::InputEvent& ev) {
    if (!ev.pressed(engine::Action::Accept)) return;
    shell.beeper_select();
    // The callback keeps its own copy, so two quick presses show 5 and then 6 on the bar, not 6
    // twice.
    const int64_t score = ++Score;
    after(kShowDelay, [this, score] {
        if (!decided_) show_power(score);
    });
    // A jab for every press.
    cancel(jab_);
    pose(11);
    // With the earlier timer cancelled, presses at 0 and 0.1 s hold the pose until 0.22 s;
    // otherwise the first would drop it at 0.12 s.
    jab_ = after(kJabSeconds, [this] {
        if (!decided_) pose(10);
    });
}

// Score may pass the top of the bar; the bar then stays on its last frame.
void Punch::show_power(int64_t score) { bar_->frame = int(std::clamp<int64_t>(score, 0, training::kPowerBarTop)); }

void Punch::time_up() {
    // Decided before anything else, so a press still waiting for its 0.2 s cannot redraw the bar
    // or the pose.
    decide(training::punch_wins(Score));
    cancel(jab_);
    bar_->visible = false;
    clock_->visible = false;
    attack();
    auto s = sequence();
    s.wait(kAttackSeconds).then([this] {
        pose(11);
        hit(kTargetX, kTargetY);
    });
    s.wait(kHitSeconds).then([this] { show_result(); });
    // Either branch takes 3 seconds, four poses of half a second and one of a whole.
    if (won_) {
        s.then([this] { target_->frame = 1; });
        for (int64_t p : {2, 0, 2, 0}) s.then([this, p] { pose(p); }).wait(.5);
        if (!preview_) s.then([this] { pose(lively() ? 2 : 14); });
        s.wait(1);
    } else {
        s.then([this] { target_->frame = 0; });
        for (int64_t p : {7, 9, 7, 9}) s.then([this, p] { pose(p); }).wait(.5);
        s.then([this] { pose(7); }).wait(1);
    }
    s.then([this] { finish(); });
    s.start();
}

}  // namespace nubra
