/*
 * Applies the meal's effects on entry and lets two parallel sequences, one for the creature and
 * one for the food, only illustrate them. A timer or a press leads to the ending, which may show
 * the item's flag before the time and caps are settled. Pressing early therefore shortens the
 * animation, not the meal's effects.
 */
#include "scenes/care/feed.hpp"

#include "core/console.hpp"
#include "core/random.hpp"
#include "game/care.hpp"
#include "game/pictures.hpp"
#include "game/store.hpp"

namespace nubra {

void Feed::enter() {
    opener_ = global.Screen;
    slot_ = find_active("Meal");
    if (slot_ < 0) {
        leave();
        return;
    }
    item_ = global.selected()[1].i();
    // The eatery's dish is paid for as it is served, so a meal not served costs nothing.
    if (opener_ == label::kEateryMenu && !store::pay(global, Value(store::item_price(global, item_)))) {
        console().err("Meal: the dish costs more than the money held; it is not served");
        // Makes input() ignore presses now that the screen is being left.
        slot_ = -1;
        leave();
        return;
    }
    show_creature();
    food_ = &root().add<engine::Sprite>(item_picture(item_), 3, 1);
    food_->name = "Item";
    food_->centered = true;
    food_->x = kCreatureX - 30;
    food_->y = kCreatureY + 8;

    Ref c = me();
    care::feed_effects(global, c, item_);
    const care::FoodBand band = care::feed_outcome(global, c, item_, rng());
    // The item stays in item_, which the ending still needs after the selection is cleared.
    global.clear_selected();

    // Pose held after chewing: 7 for a mild outcome, 14 for a severe one, otherwise 5.
    const int64_t result = band == care::FoodBand::Mild ? 7 : band == care::FoodBand::Severe ? 14 : 5;
    auto chew = sequence();
    // Three bites of one second each, in step with the food, which changes frame at 1 and 2
    // seconds and vanishes at 3. The end timer leaves the result pose up for one more second.
    for (int bite = 0; bite < 3; ++bite) {
        chew.then([this] { pose(0); }).wait(.5);
        chew.then([this] { pose(3); }).wait(.5);
    }
    creature_seq_ = chew.then([this, result] { pose(result); }).start();
    food_seq_ = sequence()
                    .wait(1)
                    .then([this] { food_->frame = 1; })
                    .wait(1)
                    .then([this] { food_->frame = 2; })
                    .wait(1)
                    .then([this] { food_->visible = false; })
                    .start();
    end_timer_ = after(4, [this] { ending(); });
}

void Feed::input(const engine::InputEvent& ev) {
    if (slot_ >= 0 && (ev.pressed(engine::Action::Accept) || ev.pressed(engine::Action::Cancel))) ending();
}

// Runs once, at the end of the wait or at the first press.
void Feed::ending() {
    if (ending_) return;
    ending_ = true;
    // Stops steps still pending, which would otherwise overwrite the pose shown for the flag.
    cancel_sequence(creature_seq_);
    cancel_sequence(food_seq_);
    cancel(end_timer_);
    if (!care::flag_acts(global, item_)) {
        finish();
        return;
    }
    sequence()
        .wait(.5)
        .then([this] {
            int64_t p = care::apply_flag(global, me(), item_);
            // A negative result means there is no pose to show.
            if (p >= 0) pose(p);
        })
        .wait(1)
        .then([this] { finish(); })
        .start();
}

void Feed::finish() {
    // An item of size 2 takes 20 minutes; size 0 skips no time.
    const int64_t minutes = 10 * global.table("items").cell(item_, "Size").i();
    if (minutes > 0) global.skip_time(minutes);
    // Comes after the skipped time, so the caps apply to the values that time has left.
    care::cap_meal(me());
    leave();
}

// The meal is handed over by the care list, the stock or the eatery.
void Feed::leave() {
    static constexpr Opener kOpeners[] = {
        {label::kGearCare, label::kGear, stem::kGearCare},
        {label::kStockMenu, {}, stem::kGearItem},
        {label::kEateryMenu, label::kEateryFeed, stem::kHomeEatery},
    };
    return_to_opener(opener_, "Meal opened", kOpeners);
}

}  // namespace nubra
