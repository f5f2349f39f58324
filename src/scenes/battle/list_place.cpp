/*
 * Turns a cursor and a list's length into a counter text and arrow frames, all refreshed by each
 * call of show().
 */
#include "scenes/battle/list_place.hpp"

#include <algorithm>
#include <string>

#include "game/screen.hpp"
#include "game/travel.hpp"

namespace nubra {

ListPlace::ListPlace(engine::Node& root, double y) {
    position_ = &root.add<engine::Label>();
    position_->name = "Position";
    position_->y = y;
    position_->color = kInk;
    arrows_ = &root.add<engine::Sprite>("res/screen/list_arrows.png", 4, 1);
    arrows_->name = "Arrows";
    bobbing_ = &root.add<engine::Sprite>("res/screen/list_arrows_anim.png", 2, 1);
    bobbing_->name = "ArrowsAnim";
    bobbing_->animations["bob"] = {{0, 1}, 3.0, true};
}

void ListPlace::show(int64_t at, int64_t count, bool shown) {
    position_->visible = shown;
    position_->text = count > 0 ? std::to_string(at + 1) + "/" + std::to_string(count) : "";
    // Four pixels to the left for each character centre the text on 90: "3/12" has four
    // characters, so it starts at 74.
    position_->x = 90 - 4.0 * double(position_->text.size());
    // An empty list is passed on with last index 0, not -1.
    const travel::Marker m = travel::marker(at, std::max<int64_t>(count - 1, 0));
    arrows_->visible = shown;
    arrows_->frame = m.frame;
    bobbing_->visible = shown && m.bobbing;
    // An animation already running is left alone, so a redraw does not set it back to its first
    // frame.
    if (bobbing_->visible && bobbing_->playing().empty()) bobbing_->play("bob");
    if (!bobbing_->visible) bobbing_->stop();
}

}  // namespace nubra
