/*
 * Checks the active creature and its target species, sets the stage, then queues the whole
 * evolution as one chain of timed steps. In that chain become() stores the new species and
 * finish() settles what follows from it. A missing creature and an unusable target both end with
 * slot_ below 0 and share one way home.
 */
#include "scenes/town/active_evolve.hpp"

#include <string>

#include "core/console.hpp"
#include "game/evolution.hpp"

namespace nubra {

namespace {
constexpr int kEffectFrames = 6;
constexpr int kResultFrames = 10;
// The shake swings 3 to either side of the middle: 87 - 3 = 84 and 87 + 3 = 90.
constexpr double kNear = 84, kFar = 90, kMiddle = 87;
}  // namespace

void ActiveEvolve::enter() {
    slot_ = find_active("Evolution");
    Ref target = global.selected()[0];
    // The order of the tests matters: target.i() is read only once is_int() holds.
    if (slot_ >= 0 && (!target.is_int() || !global.table("species").has_row(target.i()))) {
        console().err("Evolution: " + std::string(target.is_int() ? std::to_string(target.i()) : "nothing") +
                      " is no species to become");
        slot_ = -1;
    }
    if (slot_ < 0) {
        global.Screen = label::kPlay;
        return go(stem::kHome);
    }
    // Copied now because become() clears the selection before the new species is shown.
    target_ = target.i();
    world_ = &root().add<engine::Sprite>(
        came_from({label::kUpgradeYn}) ? "res/screen/room_upgrade.png" : "res/screen/evolve_cutaway.png", 1, 1);
    world_->name = "World";
    show_creature();
    screens_ = &root().add<engine::Sprite>("res/screen/evolve_result.png", kResultFrames, 1);
    screens_->name = "Screens";
    screens_->visible = false;
    // Read before become() overwrites the species, so the old family picks the effect; a cell
    // without text gives the puff.
    const Value& family = global.table("species").cell(Creature(me()).species().i(), "Family");
    fx_ = &root().add<engine::Sprite>(
        std::string("res/object/effect/") + (family.is_text() && family.s() == "Riftborn" ? "Dispel" : "Poof") + ".png",
        kEffectFrames, 1);
    fx_->name = "FX";
    fx_->centered = true;
    fx_->x = kMiddle;
    fx_->y = kCreatureY;
    fx_->visible = false;
    fx_->animations["play"] = {{0, 1, 2, 3, 4, 5}, 4.0, false};

    auto seq = sequence();
    // Two rounds of 0.5 + 0.5 take 2 seconds; the later waits, 1 + 2.1 + 0.5 + 0.5 + 0.5 + 1,
    // bring the chain to 7.6.
    for (int shake = 0; shake < 2; ++shake) {
        seq.wait(.5).then([this] {
            pose(4);
            creature_->x = kFar;
        });
        seq.wait(.5).then([this] { creature_->x = kNear; });
    }
    seq.then([this] {
           creature_->x = kMiddle;
           pose(4);
       })
        .wait(1)
        .then([this] { become(); })
        .wait(2.1)
        .then([this] {
            shell.beeper_win();
            world_->visible = false;
            fx_->visible = false;
            screens_->visible = true;
            screens_->frame = 7;
            // Only the species is new here; form and gender carry over from the look shown before.
            creature_->show({target_, creature_->look().form, creature_->look().gender}, 9);
            creature_->visible = true;
        })
        .wait(.5)
        .then([this] {
            screens_->frame = 8;
            pose(2);
        })
        .wait(.5)
        .then([this] {
            screens_->frame = 9;
            pose(0);
        })
        .wait(.5)
        .then([this] {
            screens_->frame = 8;
            pose(2);
        })
        .wait(1)
        .then([this] { finish(); })
        .start();
}

void ActiveEvolve::become() {
    creature_->visible = false;
    fx_->visible = true;
    fx_->play("play");
    shell.beeper_evolve();
    // Stored 3 seconds in, while the creature is hidden behind the effect.
    Creature(me()).species().set(Value(target_));
    global.clear_selected();
}

void ActiveEvolve::finish() {
    // Must follow become(), since the needs and age come from the species stored there.
    evolution::finish(global, slot_);
    global.Screen = label::kPlay;
    go(stem::kHome);
}

}  // namespace nubra
