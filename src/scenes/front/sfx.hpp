// The title settings' effects switch.
#pragma once

#include "scenes/front/sound_switch.hpp"

namespace nubra {

class SfxScreen : public SoundSwitch {
public:
    explicit SfxScreen(Game& g) : SoundSwitch(g, Target::Effects, stem::kSound) {}
    void enter() override { enter_switch(false); }
};

}  // namespace nubra
