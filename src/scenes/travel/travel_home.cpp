/*
 * Shows a list of three entries and opens the home service that is accepted. Coming from the
 * travel menu, the village sprite stands alone first and a timer brings up the list two seconds
 * later; any other way in shows the list at once. While the sprite stands, cancel already leads
 * back but accept is ignored.
 */
#include "scenes/travel/travel_home.hpp"

#include <algorithm>

#include "game/travel.hpp"

namespace nubra {

namespace {
constexpr double kArrivalSeconds = 2.0;
constexpr int kScreenWidth = 180;
}  // namespace

void TravelHome::enter() {
    choices = 3;  // the cursor moves also while the village greets
    if (!came_from({label::kPlayTravel})) {
        entry_beep({}, {label::kHomeShop, label::kHomeEatery, label::kHubQuest});
        show_menu();
        return;
    }
    // One frame per village, the village's own at its id.
    const std::string sheet =
        Calendar(global).night() ? "res/screen/world_homelands_night.png" : "res/screen/world_homelands_day.png";
    const auto size = engine().picture_size(sheet);
    // The sheet is cut into frames 180 pixels wide, so 720 pixels give 4. An unreadable size or a
    // narrower sheet still counts as one frame.
    arrival_ = &root().add<engine::Sprite>(sheet, size ? std::max(1, size->first / kScreenWidth) : 1, 1);
    arrival_->name = "arrival";
    const int64_t home = home_village(global).i();
    // An id outside 0 to 255 leaves the sprite on the frame it was created with.
    if (home >= 0 && home <= 255) arrival_->frame = int(home);
    shell.beeper_find();
    after(kArrivalSeconds, [this] {
        arrival_->visible = false;
        show_menu();
        shell.beeper_accept();
    });
}

void TravelHome::show_menu() {
    enter_as(label::kTravelHome);
    show_list("res/screen/travel_home.png", 3);
    menu_shown_ = true;
}

void TravelHome::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Cancel)) return go(stem::kPlayTravel);
    if (list_buttons(ev)) return;
    if (!ev.pressed(Action::Accept) || !menu_shown_) return;
    switch (global.Select) {
        case 0: go(stem::kHomeShop); break;
        case 1:
            // Asked on each accept: a closed eatery only beeps and the list stays up.
            if (travel::eatery_open(global))
                go(stem::kHomeEatery);
            else
                shell.beeper_cancel();
            break;
        case 2: go(stem::kHubQuest); break;
        default: break;
    }
}

}  // namespace nubra
