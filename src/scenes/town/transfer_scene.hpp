// What the seal and the arrival share: the creature between the keeper's two
// hands, the vanishing effect its species names, and its core item, the small
// thing a sealed creature becomes.
#pragma once

#include "scenes/care/care_scene.hpp"

namespace nubra {

class TransferScene : public CareScene {
public:
    using CareScene::CareScene;

protected:
    // The room, the creature of `slot_` (at pose 0), its effect and core item
    // (hidden) and the hands at `hands_frame`.
    void build(int hands_frame);
    void hands(int frame) { hands_->frame = frame; }
    void show_effect();
    void show_core(bool on) { core_->visible = on && has_core_; }

private:
    engine::Sprite* hands_ = nullptr;
    engine::Sprite* effect_ = nullptr;
    engine::Sprite* core_ = nullptr;
    bool has_core_ = false;
};

}  // namespace nubra
