// The refusal: the creature turns away from the care it was offered and is left
// waiting for discipline.
#pragma once

#include "scenes/care/care_scene.hpp"

namespace nubra {

class ActiveRefuse : public CareScene {
public:
    using CareScene::CareScene;
    void enter() override;
};

}  // namespace nubra
