/*
 * Plays an entrance as a timed sequence of poses and small shifts, then starts the battle. The
 * screen it came from decides between the long walk in and a short return, which puts the figures
 * straight where the walk ends. Both queue fight as their last step, so the battle waits for the
 * whole entrance.
 */
#include "scenes/venture/venture_boss.hpp"

#include "game/venture.hpp"

namespace nubra {

namespace {

constexpr double kLeaderStart = -12, kPartnerStart = -63, kBossStart = 185;
// Pixels per half-second step. 24 strides make 72, so the leader goes from -12 to 60 and the boss
// from 185 to 113.
constexpr double kStride = 3;
// Where the intro leaves them: 24 strides each.
constexpr double kLeaderStand = kLeaderStart + 24 * kStride, kBossStand = kBossStart - 24 * kStride;

}  // namespace

void VentureBoss::enter() {
    // Asked first, because the next line replaces the caller's name with this screen's own.
    const bool comeback_fight = came_from({label::kBossLoser});
    global.Screen = label::kVentureBoss;
    add_landscape();
    leader_ = add_figure(venture::leader(global), kLeaderStart, "Leader");
    partner_ = add_figure(venture::partner(global), kPartnerStart, "Partner");
    boss_ = add_figure(OutingView(global).encounter(), kBossStart, "Boss");
    leader_->flip_h = true;
    partner_->flip_h = true;
    leader_->pose(10);
    if (comeback_fight)
        comeback();
    else
        intro();
}

// Poses the three figures without a check, so enter must have added them all, even a partner that
// stays hidden.
void VentureBoss::all(int pose) const {
    leader_->pose(pose);
    partner_->pose(pose);
    boss_->pose(pose);
}

void VentureBoss::intro() {
    partner_->visible = venture::partner_can_fight(global);
    auto s = sequence();
    // 12 rounds of two strides are the 24 that kLeaderStand counts on. The partner is moved along
    // even when it is hidden, from -63 to 9.
    for (int i = 0; i < 12; ++i) {
        s.then([this] {
             for (Figure* f : {leader_, partner_}) {
                 f->pose(0);
                 f->x += kStride;
             }
         })
            .wait(.5)
            .then([this] {
                for (Figure* f : {leader_, partner_}) {
                    f->pose(1);
                    f->x += kStride;
                }
            })
            .wait(.5);
    }
    s.then([this] {
         leader_->pose(0);
         partner_->pose(0);
     })
        .wait(.5)
        .then([this] {
            leader_->pose(6);
            partner_->pose(6);
        });
    // The leader looks back at its partner while the boss comes on.
    for (int i = 0; i < 2; ++i) {
        s.then([this] {
             leader_->flip_h = false;
             boss_->pose(0);
             boss_->x -= kStride;
         })
            .wait(.5)
            .then([this] {
                leader_->flip_h = true;
                boss_->pose(1);
                boss_->x -= kStride;
            })
            .wait(.5);
    }
    s.then([this] {
        leader_->pose(10);
        partner_->pose(10);
    });
    // With the two rounds above these make 12, or 24 strides for the boss. If either count
    // changes, kBossStand must change too, or the short return puts the boss elsewhere.
    for (int i = 0; i < 10; ++i) {
        s.then([this] {
             boss_->pose(0);
             boss_->x -= kStride;
         })
            .wait(.5)
            .then([this] {
                boss_->pose(1);
                boss_->x -= kStride;
            })
            .wait(.5);
    }
    s.then([this] { boss_->pose(10); }).wait(.5);
    for (int i = 0; i < 2; ++i) s.then([this] { all(9); }).wait(.5).then([this] { all(10); });
    s.then([this] { fight(); }).start();
}

// Takes one second, two waits of 0.5. The partner is only hidden, so all can still pose it.
void VentureBoss::comeback() {
    partner_->visible = false;
    leader_->x = kLeaderStand;
    boss_->x = kBossStand;
    leader_->pose(10);
    boss_->pose(10);
    auto s = sequence();
    for (int i = 0; i < 2; ++i) s.then([this] { all(9); }).wait(.5).then([this] { all(10); });
    s.then([this] { fight(); }).start();
}

// A duo fights its leader until the choice of who fights is there.
void VentureBoss::fight() { battle(label::kVentureBoss); }

}  // namespace nubra
