// The walk of a venture: the landscape slides by zone after zone while the
// walkers step on; a zone that holds something hands over to its screen, and the
// last zone to the boss or the finish. Every entry builds the walk afresh from the
// venture's record, so it goes on where the record stands.
#pragma once

#include "scenes/venture/venture_scene.hpp"

namespace nubra {

class Venture : public VentureScene {
public:
    using VentureScene::VentureScene;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void update();  // positions by the zone
    void act();     // on the record's ZoneType
    void tick();    // one step
    void walk();    // the walking animation
    void start_steps();
    void stop_steps();
    void ending();

    engine::Sprite* landscape_ = nullptr;
    Figure* leader_ = nullptr;
    Figure* partner_ = nullptr;
    engine::TimerId steps_ = 0, walking_ = 0;
    bool stride_ = false;
};

}  // namespace nubra
