/*
 * Plays the closing scene of an outing. The ending calls show_team first, which creates the
 * picture and both figures, then celebrate, which queues timed steps on them. The last step
 * empties the scratch record and goes home.
 */
#include "scenes/outing/outing_finish.hpp"

#include "game/outing_view.hpp"

namespace nubra {

void OutingFinish::show_team(bool with_partner) {
    show_picture("res/screen/outing_finish.png", 4);
    picture->name = "Outcome";
    picture->visible = false;
    auto member = [&](Ref m, double x, const char* name) {
        auto& s = root().add<Figure>(Look::of(m));
        s.name = name;
        s.centered = true;
        s.x = x;
        s.y = kGroundY;
        return &s;
    };
    const OutingView outing(global);
    // Without a partner the leader stands midway, at (76 + 108) / 2 = 92. The partner's figure is
    // still created and merely hidden, so both() can pose the two without a test.
    leader_ = member(outing.leader(), with_partner ? kLeaderX : (kLeaderX + kPartnerX) / 2, "Leader");
    partner_ = member(outing.partner(), kPartnerX, "Partner");
    partner_->visible = with_partner;
}

void OutingFinish::both(int n) {
    leader_->pose(n);
    partner_->pose(n);
}

// A frame below 0 skips the outcome cheer. Each cheer lasts two seconds, so an outcome with a
// rank-up takes four; several rank-ups still play one cheer.
void OutingFinish::celebrate(int frame, int first, int last, bool leader_alone, int rank_ups) {
    auto s = sequence();
    if (frame >= 0) {
        picture->frame = frame;
        picture->visible = true;
        s.then([this, first] { both(first); })
            .wait(.5)
            .then([this] { both(0); })
            .wait(.5)
            .then([this, last, leader_alone] {
                if (leader_alone)
                    leader_->pose(last);
                else
                    both(last);
            })
            .wait(1);
    }
    if (rank_ups > 0) {
        s.then([this] {
             picture->frame = 3;
             picture->visible = true;
             both(2);
         })
            .wait(.5)
            .then([this] { both(0); })
            .wait(.5)
            .then([this] { both(2); })
            .wait(1);
    }
    // With neither cheer queued, the team stays in view for a second before the way home.
    if (frame < 0 && rank_ups <= 0) s.wait(1);
    s.then([this] { leave(); }).start();
}

void OutingFinish::leave() {
    global.clear_temp();
    go(stem::kHome);
}

}  // namespace nubra
