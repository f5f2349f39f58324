/*
 * Keeps the arrows and the position text in step with a list's cursor. build() must run once
 * before show(), which writes through the node pointers it stores.
 */
#include "scenes/home/list_marker.hpp"

#include <string>

#include "game/screen.hpp"
#include "game/travel.hpp"

namespace nubra {

void ListMarker::build(engine::Node& root, double right, double y) {
    right_ = right;
    arrows_ = &root.add<engine::Sprite>("res/screen/list_arrows.png", 4, 1);
    arrows_->name = "Select";
    bounce_ = &root.add<engine::Sprite>("res/screen/list_arrows_anim.png", 2, 1);
    bounce_->name = "SelectAnim";
    bounce_->animations["Bounce"] = {{0, 1}, 3.0, true};
    bounce_->visible = false;
    position_ = &root.add<engine::Label>();
    position_->name = "Position";
    position_->y = y;
    position_->color = kInk;
}

void ListMarker::show(int64_t at, int64_t count) {
    const travel::Marker m = travel::marker(at, count - 1);
    const bool between = m.bobbing;
    arrows_->frame = m.frame;
    // Started only when hidden, so stepping between middle entries does not restart the animation;
    // visible is therefore updated after this test.
    if (between && !bounce_->visible) bounce_->play("Bounce");
    if (!between) bounce_->stop();
    bounce_->visible = between;
    position_->text = count > 0 ? std::to_string(at + 1) + "/" + std::to_string(count) : "";
    // Right-aligned at 8 pixels a character: "3/12" with right_ at 168 starts at 136.
    position_->x = right_ - 8.0 * double(position_->text.size());
}

}  // namespace nubra
