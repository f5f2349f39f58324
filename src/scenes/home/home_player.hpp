// The keeper's own home, shown while no creature is active: the keeper alone (or
// away), the clock running on two timers, and the icon row.
#pragma once

#include "scenes/home/home_hub.hpp"

namespace nubra {

class HomePlayer : public HomeHub {
public:
    using HomeHub::HomeHub;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void tick();
};

}  // namespace nubra
