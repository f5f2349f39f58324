// The boss at the end of the walk: its entrance, 26 seconds of the team walking in
// and the boss stepping up, then the fight. After a lost fight that the partner
// takes over, only the new leader faces the boss for a short return.
#pragma once

#include "scenes/venture/venture_scene.hpp"

namespace nubra {

class VentureBoss : public VentureScene {
public:
    using VentureScene::VentureScene;
    void enter() override;

private:
    void intro();
    void comeback();
    void all(int pose) const;
    void fight();

    Figure* leader_ = nullptr;
    Figure* partner_ = nullptr;
    Figure* boss_ = nullptr;
};

}  // namespace nubra
