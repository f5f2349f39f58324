// The answer to discipline: the creature takes the praise or the scolding, and
// once its animation has run, its duty, mood and discipline flags change.
#pragma once

#include "game/care.hpp"
#include "scenes/care/care_scene.hpp"

namespace nubra {

class ActiveDuty : public CareScene {
public:
    using CareScene::CareScene;
    void enter() override;

private:
    void finish();
    care::Discipline case_ = care::Discipline::PraiseUnwarranted;
};

}  // namespace nubra
