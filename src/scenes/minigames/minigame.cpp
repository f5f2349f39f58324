/*
 * Carries what the training games share: setting up the creature and the stage, showing the blow
 * and the result, and ending the round. A game calls begin first and stops if it fails, then
 * show_backdrop and place_creature; later it calls decide before show_result, which draws from
 * won_, and finish last. preview_ separates practice with a sample creature, which gives no
 * reward, from training the active one.
 */
#include "scenes/minigames/minigame.hpp"

#include "core/console.hpp"
#include "core/random.hpp"
#include "game/home_life.hpp"

namespace nubra {

namespace {
constexpr double kLunge = 22;  // how far the creature steps in to strike
}  // namespace

bool Minigame::begin(bool debug_rule) {
    shell.beeper_accept();
    if (debug_rule) training::debug_preview(global);
    preview_ = global.Screen == label::kPreviewGame;
    training::Demo shown;
    if (preview_) {
        shown = training::preview_creature(kind_, rng());
    } else {
        // slot_ is set for training only, so lively is to be asked only when preview_ is false.
        slot_ = home::active_slot(global);
        if (slot_ < 0) {
            console().err("Training: no creature is active");
            leave(stem::kPlay);
            return false;
        }
        const Look look = Creature(global, slot_).look();
        shown = {look.species, look.gender, look.form};
    }
    creature_ = &root().add<Figure>(Look{shown.species, shown.form, shown.gender});
    creature_->name = "Creature";
    creature_->centered = true;
    creature_->animations[strike()] = {{creature_->frame_of(10), creature_->frame_of(11)}, 5.0, true};
    return true;
}

void Minigame::show_backdrop(const char* picture, int frames) {
    backdrop_ = &show_picture(picture, frames);
    backdrop_->name = "Backdrop";
}

engine::Sprite& Minigame::add_object(const char* picture, int frames, double x, double y) {
    auto& s = root().add<engine::Sprite>(picture, frames, 1);
    s.centered = true;
    s.x = x;
    s.y = y;
    return s;
}

void Minigame::place_creature(double x, double y, int64_t p) {
    home_x_ = x;
    creature_->x = x;
    creature_->y = y;
    pose(p);
}

// Ends a strike as well as changing the pose: the animation would otherwise go on changing frames,
// and x would stay at the lunge. In the brick game attack moves the creature from 128 to 106, and
// the next pose puts it back at 128.
void Minigame::pose(int64_t p) {
    creature_->stop();
    creature_->x = home_x_;
    creature_->pose(int(p));
}

void Minigame::attack() {
    creature_->x = home_x_ - kLunge;
    creature_->play(strike());
}

void Minigame::hit(double x, double y) {
    // Made at the first hit and reused after that, so hide_hit has to allow for none yet.
    if (!hit_) {
        hit_ = &root().add<engine::Sprite>("res/object/game/hit.png", 2, 1);
        hit_->name = "Hit";
        hit_->centered = true;
        hit_->animations["burst"] = {{0, 1}, 8.0, true};
    }
    hit_->x = x;
    hit_->y = y;
    hit_->visible = true;
    hit_->play("burst");
    shell.beeper_blast();
}

void Minigame::hide_hit() {
    if (hit_) hit_->visible = false;
}

void Minigame::decide(bool won) {
    decided_ = true;
    won_ = won;
}

void Minigame::show_result() {
    hide_hit();
    // The last frame is the result picture: frame 2 of a backdrop of three, frame 1 of two.
    if (backdrop_) backdrop_->frame = backdrop_->hframes - 1;
    mark_ = &root().add<engine::Sprite>("res/object/game/result.png", 2, 1);
    mark_->name = "Result";
    mark_->centered = true;
    mark_->x = 90;
    mark_->y = 38;
    mark_->frame = won_ ? 1 : 0;
    if (won_)
        shell.beeper_win();
    else
        shell.beeper_lose();
}

bool Minigame::lively() { return training::cheers(global, home::creature(global, slot_)); }

void Minigame::finish() {
    // Returns before the reward, which needs the creature in slot_.
    if (preview_) {
        leave(stem::kOmakePlay);
        return;
    }
    training::reward(global, home::creature(global, slot_), won_, rng());
    leave(stem::kGameTrain);
}

void Minigame::input(const engine::InputEvent& ev) {
    if (ev.pressed(engine::Action::Cancel)) {
        // Practice is left at once, at any moment. A decided training game plays
        // its result out: a lost one cannot be dodged.
        if (preview_)
            leave(stem::kOmakePlay);
        else if (!decided_)
            leave(cancel_to_);
        return;
    }
    // Once decided, the game's own input is dropped, so a late press cannot change the result.
    if (!decided_) play_input(ev);
}

// Nothing of the round fires once the game is left: its timers and sequences
// die with the screen, before the next one is shown.
void Minigame::leave(std::string_view to) { go(to); }

}  // namespace nubra
