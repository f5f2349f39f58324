// The refusal at the departure: who cannot enter the area and why, with the
// creatures shaking their heads; then back to the world map. No button acts.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class EventInaction : public Screen {
public:
    using Screen::Screen;
    void enter() override;
};

}  // namespace nubra
