// The evolution itself (7.6 seconds, no key acts): the creature shakes, vanishes
// in a puff (a Riftborn creature in a dispel), comes back as its new species and
// cheers; then the needs and age its new species gives, two hours gone, and home.
#pragma once

#include "scenes/care/care_scene.hpp"

namespace nubra {

class ActiveEvolve : public CareScene {
public:
    using CareScene::CareScene;
    void enter() override;

private:
    void become();
    void finish();
    engine::Sprite* world_ = nullptr;
    engine::Sprite* fx_ = nullptr;
    engine::Sprite* screens_ = nullptr;
    int64_t target_ = -1;
};

}  // namespace nubra
