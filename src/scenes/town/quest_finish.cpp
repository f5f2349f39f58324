#include "scenes/town/quest_finish.hpp"

#include <string>

#include "game/home_life.hpp"
#include "game/pictures.hpp"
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

    int64_t species = 0, form = 1, gender = 0;
    const int64_t slot = home::active_slot(global);
    if (slot >= 0) {
        Ref core = home::creature(global, slot)["Core"];
        species = core["Species"].i();
        form = core["Form"].i();
        gender = core["Gender"].i();
    } else {
        Ref keeper = global.N()["Player"];
        species = keeper["Species"].i();
        form = keeper["Form"].i();
        gender = keeper["Gender"].i();
    }
    row_ = gender == 1 ? 1 : 0;
    cheer_ = &root().add<engine::Sprite>(species_sheet(species, form), 16, 2);
    cheer_->name = "cheer";
    cheer_->centered = true;
    cheer_->x = kCheerX;
    cheer_->y = kCheerY;

    auto s = sequence();
    auto cheer = [&s, this] {
        s.then([this] { pose(2); }).wait(.5).then([this] { pose(0); }).wait(.5).then([this] { pose(2); }).wait(1);
    };
    cheer();
    if (gained > 0) {
        s.then([this] { picture->frame = kRankUpFrame; });
        cheer();
    }
    s.then([this] { go(stem::kHome); }).start();
}

void QuestFinish::pose(int n) { cheer_->frame = n + 16 * row_; }

}  // namespace nubra
