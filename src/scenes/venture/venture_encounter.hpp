// A creature met on the walk: a splash with its name, types, gender and picture,
// then the choice to fight it or pass by. On a hunting quest every encounter is
// fought as soon as the splash ends.
#pragma once

#include "scenes/venture/venture_scene.hpp"

namespace nubra {

class VentureEncounter : public VentureScene {
public:
    using VentureScene::VentureScene;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    static constexpr double kSplashSeconds = 2.0;

private:
    void advance();
    void choose(int64_t entry);
    void fight();

    engine::Node* splash_ = nullptr;
    engine::TimerId splash_timer_ = 0;
    bool menu_shown_ = false;
};

}  // namespace nubra
