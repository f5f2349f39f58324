// The in-game music switch.
#pragma once

#include "scenes/front/sound_switch.hpp"

namespace nubra {

class SetupBgmScreen : public SoundSwitch {
public:
    explicit SetupBgmScreen(Game& g) : SoundSwitch(g, Target::Music, stem::kSetupSound) {}
    void enter() override { enter_switch(true); }
};

}  // namespace nubra
