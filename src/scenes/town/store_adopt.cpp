/*
 * Pages through the adoption tray with global.Select as the offer number. enter builds the sprites
 * and labels once, and show refills them after each list event from store::tray_offer, which may
 * give nothing. Accept asks for the offer again, then leaves its number and price in selection
 * cells 0 and 1.
 */
#include "scenes/town/store_adopt.hpp"

#include "game/store.hpp"

namespace nubra {

namespace {
// The tray picture's creature box and the lines beside it: the gender mark
// clear of the box, the price after the caption and its coin.
constexpr double kCreatureX = 36, kCreatureY = 50;
constexpr double kGenderX = 62, kNameX = 73, kPriceX = 116;
}  // namespace

void StoreAdopt::enter() {
    if (came_from({label::kSpecialStore})) {
        global.Select = 0;
        shell.beeper_accept();
    } else if (came_from({label::kAdoptMenu})) {
        shell.beeper_cancel();
    }
    // Only an arrival from the store resets the cursor; on other routes it keeps its old value,
    // which may lie outside the tray.
    if (global.Select < 0 || global.Select >= store::kTrayOffers) global.Select = 0;
    show_picture("res/screen/store_adopt.png", 1);
    // Set by hand, since this screen opens with show_picture and not with show_list, which takes
    // the count.
    choices = int(store::kTrayOffers);
    arrows_ = std::make_unique<ListArrows>(root());
    creature_ = &root().add<Figure>();
    creature_->name = "creature";
    creature_->centered = true;
    creature_->x = kCreatureX;
    creature_->y = kCreatureY;
    gender_ = &root().add<engine::Sprite>("res/screen/gender.png", 2, 1);
    gender_->name = "gender";
    gender_->x = kGenderX;
    gender_->y = 34;
    name_ = &root().add<NarrowLabel>();
    name_->name = "name";
    name_->color = kInk;
    name_->max_chars = 16;
    name_->x = kNameX;
    name_->y = 34;
    price_ = &text("", kPriceX, 58);
    price_->name = "price";
    show();
    global.Screen = label::kStoreAdopt;
}

void StoreAdopt::show() {
    arrows_->show(global.Select, store::kTrayOffers);
    const std::optional<store::Offer> offer = store::tray_offer(global, global.Select);
    // With both sprites hidden, the early return below can leave their old creature and frame in
    // place.
    creature_->visible = gender_->visible = offer.has_value();
    if (!offer) {
        name_->text = "No one";
        price_->text = "";
        return;
    }
    creature_->show({offer->species, offer->form, offer->gender});
    // The gender is the frame number in a sheet of 2, so only 0 and 1 have a picture.
    gender_->frame = int(offer->gender);
    const Value& name = global.table("species").cell(offer->species, "Species");
    name_->text = name.is_text() ? name.s() : "?";
    price_->text = std::to_string(store::adoption_price(global, offer->species));
}

void StoreAdopt::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return show();
    if (ev.pressed(Action::Cancel)) return go(stem::kSpecialStore);
    if (!ev.pressed(Action::Accept)) return;
    const std::optional<store::Offer> offer = store::tray_offer(global, global.Select);
    if (!offer) return shell.beeper_cancel();
    global.selected()[0].set(Value(global.Select));
    // The same call gives the price on show, so the confirmation tests the player's money against
    // the figure seen here.
    global.selected()[1].set(Value(store::adoption_price(global, offer->species)));
    go(stem::kAdoptMenu);
}

}  // namespace nubra
