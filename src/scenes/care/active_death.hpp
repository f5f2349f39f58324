// The death of the active creature: its slot is blanked, and the creature in the
// highest slot takes over; with nobody left, a new starter is chosen.
#pragma once

#include "scenes/care/care_scene.hpp"

namespace nubra {

class ActiveDeath : public CareScene {
public:
    using CareScene::CareScene;
    void enter() override;

private:
    void finish();
    engine::Sprite* farewell_ = nullptr;
};

}  // namespace nubra
