// The title settings' music switch.
#pragma once

#include "scenes/front/sound_switch.hpp"

namespace nubra {

class BgmScreen : public SoundSwitch {
public:
    explicit BgmScreen(Game& g) : SoundSwitch(g, Target::Music, stem::kSound) {}
    void enter() override { enter_switch(false); }
};

}  // namespace nubra
