#include "scenes/outing/melee_finish.hpp"

#include "core/random.hpp"
#include "game/rewards.hpp"

namespace nubra {

void MeleeFinish::enter() {
    Ref partner = global.temp()["Party"]["Partner"];
    show_team(partner["isSet"].b() && partner["Energy"].r() > 0);
    shell.beeper_win();
    const int rank_ups = rewards::melee_finish(global, rng());
    celebrate(0, 2, 5, false, rank_ups);
}

}  // namespace nubra
