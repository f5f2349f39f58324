// A find in an item zone: the leader spots it, then takes it into the pouch or
// leaves it.
#pragma once

#include "scenes/venture/venture_scene.hpp"

namespace nubra {

class VentureItem : public VentureScene {
public:
    using VentureScene::VentureScene;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void advance();
    void choose(int64_t entry);

    engine::Sprite* mark_ = nullptr;
    Figure* leader_ = nullptr;
    engine::TimerId sequence_ = 0;
    bool menu_shown_ = false;
};

}  // namespace nubra
