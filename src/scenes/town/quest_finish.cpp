/*
 * Settles the delivered quest first and then plays a timed sequence of poses that ends by going
 * home. What quests::finish returns decides whether the cheer is played a second time over another
 * picture frame.
 */
#include "scenes/town/quest_finish.hpp"

#include <string>

#include "game/home_life.hpp"
#include "game/quests.hpp"

namespace nubra {

namespace {
constexpr double kCheerX = 90, kCheerY = 70;
}  // namespace

void QuestFinish::enter() {
    const int gained = quests::finish(global);
    shell.beeper_win();
    show_picture("res/screen/quest_finish.png", 4);
    picture->name = "finish";

    const int64_t slot = home::active_slot(global);
    cheer_ = &root().add<Figure>(slot >= 0 ? Creature(global, slot).look() : Look::of(keeper(global)));
    cheer_->name = "cheer";
    cheer_->centered = true;
    cheer_->x = kCheerX;
    cheer_->y = kCheerY;

    auto s = sequence();
    auto cheer = [&s, this] {
        s.then([this] { cheer_->pose(2); })
            .wait(.5)
            .then([this] { cheer_->pose(0); })
            .wait(.5)
            .then([this] { cheer_->pose(2); })
            .wait(1);
    };
    // One cheer lasts 0.5 + 0.5 + 1 = 2 seconds, so the scene takes 2 seconds, or 4 after a gain.
    cheer();
    if (gained > 0) {
        s.then([this] { picture->frame = kRankUpFrame; });
        cheer();
    }
    s.then([this] { go(stem::kHome); }).start();
}

}  // namespace nubra
