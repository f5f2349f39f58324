// The in-game effects switch.
#pragma once

#include "scenes/front/sound_switch.hpp"

namespace nubra {

class SetupSfxScreen : public SoundSwitch {
public:
    explicit SetupSfxScreen(Game& g) : SoundSwitch(g, Target::Effects, stem::kSetupSound) {}
    void enter() override { enter_switch(true); }
};

}  // namespace nubra
