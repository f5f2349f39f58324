/*
 * Closes the venture: the name left in global.Screen gives the outcome, venture::finish settles
 * it, and its report feeds the closing scene. The outcome and the team are taken from the record
 * before finish works on it.
 */
#include "scenes/venture/venture_finish.hpp"

#include "core/random.hpp"
#include "game/venture.hpp"

namespace nubra {

void VentureFinish::enter() {
    const venture::Outcome outcome = venture::outcome_of(global, global.Screen);
    show_team(venture::partner_can_fight(global));
    const venture::FinishReport rep = venture::finish(global, rng(), outcome);
    switch (outcome) {
        case venture::Outcome::Finish:
            shell.beeper_win();
            celebrate(rep.frame, 2, 5, false, rep.rank_ups);
            break;
        case venture::Outcome::QuestOk:
            shell.beeper_win();
            celebrate(rep.frame, 2, 2, true, rep.rank_ups);
            break;
        case venture::Outcome::QuestNg:
            shell.beeper_lose();
            celebrate(rep.frame, 6, 6, false, rep.rank_ups);
            break;
        // This outcome has no sound and takes nothing from the report.
        case venture::Outcome::Common: celebrate(-1, 0, 0, false, 0); break;
    }
}

}  // namespace nubra
