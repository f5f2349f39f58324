/*
 * One chain of timed steps, queued by enter(), runs the whole screen. The card and the item are
 * drawn first, the item is scored against the leader's species, and the score's band then decides
 * the new energy, the beep and the pose. The three waits of one second end in the outing's menu.
 */
#include "scenes/outing/outing_useitem.hpp"

#include <string>
#include <utility>

#include "core/console.hpp"
#include "game/outing.hpp"
#include "game/pictures.hpp"

namespace nubra {

void OutingUseitem::enter() {
    shell.beeper_accept();
    enter_as(kind_.status);
    const int64_t item = HandOff(global).item().i();
    show_picture("res/screen/outing_useitem.png", 1);
    const Ref leader = outing::leader(global);
    // Kept in a member because the queued steps still use the card after enter() has returned.
    card_ = std::make_unique<MemberCard>(root(), global, "Leader");
    card_->show(leader, 0);
    auto& thing = root().add<engine::Sprite>(item_picture(item), 3, 1);
    thing.name = "Item";
    thing.centered = true;
    thing.x = kItemX;
    thing.y = kItemY;

    const int64_t score = outing::item_score(global, item, Look::of(leader).species);
    console().out("Food score: " + std::to_string(score));
    const care::FoodBand band = care::food_band(score);
    // The band is captured by value, as the local is gone when the step runs.
    sequence()
        .wait(1)
        .then([this, band] {
            // Energy is read and written through the Ref when the step runs, so the card shows the
            // stored result.
            Ref energy = OutingView::energy(OutingView(global).leader());
            energy.set(Value(outing::energy_after(energy.r(), band)));
            card_->energy(energy.r());
            switch (band) {
                case care::FoodBand::Mild:
                    shell.beeper_hit();
                    card_->pose(7);
                    break;
                case care::FoodBand::Severe:
                    shell.beeper_hit_strong();
                    card_->pose(14);
                    break;
                case care::FoodBand::Fine:
                    shell.beeper_find();
                    card_->pose(5);
                    break;
            }
        })
        .wait(1)
        .then([this] { card_->pose(outing::energy_pose(OutingView::energy(outing::leader(global)).r())); })
        .wait(1)
        .then([this] { go(kind_.menu); })
        .start();
}

}  // namespace nubra
