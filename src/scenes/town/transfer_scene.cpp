/*
 * Sets up the room for the scenes derived from it, with the effect and core hidden until
 * show_effect or show_core is called. build must run first, because those methods and hands use
 * the sprites it creates.
 */
#include "scenes/town/transfer_scene.hpp"

#include <string>

#include "game/pictures.hpp"

namespace nubra {

namespace {
constexpr int kEffectFrames = 6;
constexpr int kHandsFrames = 13;
}  // namespace

void TransferScene::build(int hands_frame) {
    show_picture("res/screen/transfer_room.png", 1);
    show_creature();
    const Table& species = global.table("species");
    const int64_t sp = Creature(me()).species().i();
    const Value& fx = species.cell(sp, "EffectType");
    // A type that is not text, is empty or is a lone dash falls back to "Poof".
    const std::string effect = fx.is_text() && !fx.s().empty() && fx.s() != "-" ? fx.s() : "Poof";
    effect_ = &root().add<engine::Sprite>("res/object/effect/" + effect + ".png", kEffectFrames, 1);
    effect_->name = "FX";
    effect_->centered = true;
    effect_->x = kCreatureX;
    effect_->y = kCreatureY;
    effect_->visible = false;
    // The frame list must match kEffectFrames: 6 columns, numbered 0 to 5.
    effect_->animations["play"] = {{0, 1, 2, 3, 4, 5}, 8.0, false};
    const Value& core_item = species.cell(sp, "CoreID");
    // The core sprite is made even without a matching item; this flag then keeps show_core from
    // revealing it.
    has_core_ = core_item.is_int() && global.table("items").has_row(core_item.i());
    core_ = &root().add<engine::Sprite>(item_picture(core_item.i()), 3, 1);
    core_->name = "Core";
    core_->centered = true;
    core_->x = kCreatureX;
    core_->y = kCreatureY + 4;
    core_->visible = false;
    hands_ = &root().add<engine::Sprite>("res/screen/transfer_hands.png", kHandsFrames, 1);
    hands_->name = "Hands";
    hands_->frame = hands_frame;
}

void TransferScene::show_effect() {
    effect_->visible = true;
    effect_->play("play");
}

}  // namespace nubra
