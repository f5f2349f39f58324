// The egg of the creature a quest asks for: keep it in the carton, hand it over
// for the quest, or leave it.
#pragma once

#include "scenes/venture/venture_scene.hpp"

namespace nubra {

class VentureEgg : public VentureScene {
public:
    using VentureScene::VentureScene;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
