#include "scenes/town/upgrade_evolve.hpp"

namespace nubra {

void UpgradeEvolve::enter() {
    build("res/screen/upgrade_evolve.png");
    if (came_from({label::kUpgradeYn})) shell.beeper_cancel();
    global.Screen = label::kUpgradeEvolve;
    show(evolution::upgrade(global, species()));
}

// Back at the store's menu as from any of its counters.
void UpgradeEvolve::back() {
    global.Screen = label::kStoreUpgrade;
    go(stem::kSpecialStore);
}

}  // namespace nubra
