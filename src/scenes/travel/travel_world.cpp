/*
 * Lets the player leaf through a list of areas that is fetched once on entry, with global.Select
 * as the index into it. Direction keys go through move, which gets the new cursor and has redraw
 * bring marker, labels and map into line with it. Accept starts the venture before the area menu
 * opens; cancel clears the temporary state on the way back.
 */
#include "scenes/travel/travel_world.hpp"

#include <algorithm>

#include "game/travel.hpp"

namespace nubra {

namespace {
constexpr int kScreenWidth = 180;
// The label panel at the foot of the map.
constexpr double kLine1Y = 101, kLine2Y = 113;
}  // namespace

void TravelWorld::enter() {
    if (!entry_beep({label::kPlayTravel})) shell.beeper_cancel();  // back from any screen past it
    enter_as(label::kTravelWorld);
    areas_ = travel::world_areas(global);
    const auto map = engine().picture_size("res/screen/world_map.png");
    // One map frame per 180 pixels of width, at least one; redraw picks the frame by the area.
    show_picture("res/screen/world_map.png", map ? std::max(1, map->first / kScreenWidth) : 1);
    marker_ = &root().add<engine::Sprite>("res/screen/world_marker.png", 4, 1);
    marker_->name = "marker";
    bobbing_ = &root().add<engine::Sprite>("res/screen/world_marker_anim.png", 2, 1);
    bobbing_->name = "marker_anim";
    bobbing_->animations["bob"] = {{0, 1}, 3.0, true};
    auto line = [&](double y, const char* name) {
        auto& l = root().add<NarrowLabel>();
        l.name = name;
        l.color = kInk;
        l.max_chars = 27;
        l.y = y;
        return &l;
    };
    label1_ = line(kLine1Y, "label1");
    label2_ = line(kLine2Y, "label2");
    redraw();
}

// Needs Select to be a valid index into areas_, unless the list is empty.
void TravelWorld::redraw() {
    const travel::Marker m = travel::marker(global.Select, int64_t(areas_.size()) - 1);
    marker_->frame = m.frame;
    bobbing_->visible = m.bobbing;
    // Started only when nothing plays, so a move from one bobbing position to the next does not
    // set the animation back.
    if (m.bobbing && bobbing_->playing().empty()) bobbing_->play("bob");
    if (!m.bobbing) bobbing_->stop();
    // Returns before the lookup below, since an empty list has no element to read.
    if (areas_.empty()) {
        label1_->text = "No way out today";
        label2_->text = "";
        label1_->centre_on(90);
        return;
    }
    const int64_t area = areas_[size_t(global.Select)];
    const Table& t = global.table("areas");
    label1_->text = t.cell(area, "Label1").s();
    label2_->text = t.cell(area, "Label2").s();
    label1_->centre_on(90);
    label2_->centre_on(90);
    picture->frame = travel::continent_frame(global, area);
}

void TravelWorld::move(int64_t by) {
    const travel::Step s = travel::step(global.Select, int64_t(areas_.size()), by);
    // A step that leads nowhere beeps and leaves cursor and picture as they are.
    if (!s.moved) return shell.beeper_cancel();
    global.Select = s.cursor;
    shell.beeper_select();
    redraw();
}

void TravelWorld::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (const int64_t by = travel::key_step(ev)) {
        move(by);
    } else if (ev.pressed(Action::Accept)) {
        // Without areas accept does nothing, and cancel is the way out.
        if (areas_.empty()) return;
        travel::start_venture(global, areas_[size_t(global.Select)]);
        go(stem::kWorldMenu);
    } else if (ev.pressed(Action::Cancel)) {
        global.clear_temp();
        go(stem::kPlayTravel);
    }
}

}  // namespace nubra
