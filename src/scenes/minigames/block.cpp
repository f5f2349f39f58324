#include "scenes/minigames/block.hpp"

#include "core/random.hpp"

namespace nubra {

namespace {
constexpr double kObjectX = 40, kShieldX = 110, kCreatureX = 134;
constexpr double kRowY = 80;  // the middle of the object's and the shield's frames
constexpr double kCreatureY = 82;
constexpr double kBlink = .5;
}  // namespace

void Block::enter() {
    if (!begin(false)) return;
    show_backdrop("res/screen/game_block.png", 3);
    place_creature(kCreatureX, kCreatureY, 4);
    object_ = &add_object("res/object/game/block_ball.png", 3, kObjectX, kRowY);
    object_->name = "Object";
    object_->frame = 1;
    shield_ = &add_object("res/object/game/shield.png", 2, kShieldX, kRowY);
    shield_->name = "Shield";
    shield_->frame = training::kShieldStart;

    // It takes aim, settles on a height a second after the backdrop changes, and
    // fires a second later; the outcome is decided a second after the shot.
    auto s = sequence();
    for (int f : {0, 1, 0, 1}) s.wait(kBlink).then([this, f] { object_->frame = f; });
    s.wait(kBlink).then([this] { backdrop_->frame = 1; }).wait(1);
    s.then([this] { object_->frame = int(rng().range(0, 1)); }).wait(1);
    s.then([this] { fire(); }).wait(kHitSeconds);
    s.then([this] { settle(); }).wait(3);
    s.then([this] { finish(); });
    s.start();
}

void Block::play_input(const engine::InputEvent& ev) {
    int to = -1;
    if (ev.pressed(engine::Action::Up)) to = 0;
    if (ev.pressed(engine::Action::Down)) to = 1;
    if (to < 0 || shield_->frame == to) return;
    shield_->frame = to;
    shell.beeper_select();
}

// The shot: everything goes behind the hit picture; the shield can still move.
void Block::fire() {
    creature_->visible = false;
    shield_->visible = false;
    object_->visible = false;
    hit(kShieldX, kRowY);
}

void Block::settle() {
    decide(training::block_wins(shield_->frame, object_->frame));
    creature_->visible = true;
    object_->visible = true;
    show_result();
    // The shot lies where it ended: broken at the shield, or at the creature.
    if (won_) {
        object_->frame = 2;
        object_->x = kShieldX - 8;
        pose(preview_ || lively() ? 5 : 6);
    } else {
        object_->x = kCreatureX - 22;
        pose(14);
    }
}

}  // namespace nubra
