/*
 * Books the melee's rewards on entry; show_team comes first because celebrate poses the figures it
 * creates.
 */
#include "scenes/outing/melee_finish.hpp"

#include "game/outing.hpp"

#include "core/random.hpp"
#include "game/rewards.hpp"

namespace nubra {

void MeleeFinish::enter() {
    show_team(outing::partner_can_fight(global));
    shell.beeper_win();
    const int rank_ups = rewards::melee_finish(global, rng());
    celebrate(0, 2, 5, false, rank_ups);
}

}  // namespace nubra
