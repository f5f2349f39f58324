// What the ends of a melee and of a venture share on the screen: the outcome
// picture, leader and partner cheering (or hanging their heads), the rank-up and
// the way home. Each screen does its own sums first.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class OutingFinish : public Screen {
public:
    using Screen::Screen;

    static constexpr double kLeaderX = 76, kPartnerX = 108, kGroundY = 86;

protected:
    // Leader and partner as they stand in the scratch record, read once; the
    // partner only when `with_partner`.
    void show_team(bool with_partner);
    // The outcome picture at `frame` and the three-step cheer: poses `first`, 0,
    // then `last` (for the leader alone when `leader_alone`), `rank_ups` above 0
    // adding the rank-up picture and its cheer; then home.
    void celebrate(int frame, int first, int last, bool leader_alone, int rank_ups);
    // The record emptied and the home screen.
    void leave();

private:
    void both(int n);
    Figure* leader_ = nullptr;
    Figure* partner_ = nullptr;
};

}  // namespace nubra
