/*
 * Plays one timing round: enter starts the needle, the first Accept freezes it and decides the
 * game, and strike shows the blow and the outcome as a timed sequence that ends in finish.
 */
#include "scenes/minigames/brick.hpp"

#include <numeric>
#include <vector>

namespace nubra {

namespace {
constexpr double kBrickX = 52, kBrickY = 78;
constexpr double kCreatureX = 128, kCreatureY = 82;
}  // namespace

void Brick::enter() {
    if (!begin(true)) return;
    // Zero means not yet pressed; a 1 left over from before would make play_input ignore the
    // press.
    global.Select = 0;
    show_backdrop("res/screen/game_brick.png", 2);
    brick_ = &add_object("res/object/game/brick.png", 3, kBrickX, kBrickY);
    brick_->name = "Brick";
    place_creature(kCreatureX, kCreatureY, 10);
    gauge_ = &root().add<engine::Sprite>("res/object/game/brick_gauge.png", training::kGaugeFrames, 1);
    gauge_->name = "Gauge";
    gauge_->x = 20;
    gauge_->y = 26;
    std::vector<int> frames(size_t(training::kGaugeFrames));
    std::iota(frames.begin(), frames.end(), 0);
    gauge_->animations["run"] = {frames, training::kGaugeFps, true};
    gauge_->play("run");
}

void Brick::play_input(const engine::InputEvent& ev) {
    // One press plays the one game; the gauge's frame at that press decides it.
    if (!ev.pressed(engine::Action::Accept) || global.Select != 0) return;
    global.Select = 1;
    gauge_->stop();
    // Decided before strike, which reads won_ while it builds the sequence.
    decide(training::brick_wins(gauge_->frame));
    strike();
}

void Brick::strike() {
    gauge_->visible = false;
    attack();
    auto s = sequence();
    s.wait(kAttackSeconds).then([this] {
        pose(11);
        hit(kBrickX, kBrickY);
    });
    s.wait(kHitSeconds).then([this] { show_result(); });
    if (won_) {
        s.then([this] { brick_->frame = 2; });
        // Four poses of half a second each; a preview then stays in the last one, pose 0, because
        // it has no active creature for lively to ask about.
        for (int64_t p : {2, 0, 2, 0}) s.then([this, p] { pose(p); }).wait(.5);
        if (!preview_) s.then([this] { pose(lively() ? 2 : 14); });
    } else {
        s.then([this] { pose(14); });
        for (int f : {1, 0, 1, 0}) s.then([this, f] { brick_->frame = f; }).wait(.5);
    }
    s.wait(1).then([this] { finish(); });
    s.start();
}

}  // namespace nubra
