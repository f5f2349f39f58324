/*
 * Builds one member's picture, name, mark and energy bar once, then refills them on request. The
 * nodes belong to the tree under the given root, and the card keeps pointers to them. A card shows
 * either a member or a bare note, and the two calls undo each other's changes.
 */
#include "scenes/outing/member_card.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/global.hpp"
#include "game/outing.hpp"
#include "game/screen.hpp"

namespace nubra {

OutingBar::OutingBar(engine::Node& root, const char* name, double x, double y) {
    bar_ = &root.add<engine::Sprite>("res/screen/outing_bar.png", kFrames, 1);
    bar_->name = name;
    bar_->x = x;
    bar_->y = y;
}

// Maps a value to one of 51 frames: 50 of 100 gives frame 25, and 120 of 100 is capped at frame
// 50. A value of 0.5 would round to 0 but is raised to 1, so frame 0 is kept for nothing left. The
// negated tests also send NaN to frame 0.
int OutingBar::frame_for(double value, double max) {
    if (!(max > 0) || !(value > 0)) return 0;
    const int f = int(std::lround(std::min(value / max, 1.0) * (kFrames - 1)));
    return std::max(f, 1);
}

void OutingBar::show(double value, double max) { bar_->frame = frame_for(value, max); }

MemberCard::MemberCard(engine::Node& root, Global& global, const char* prefix)
    : global_(global), bar_(root, (std::string(prefix) + "Bar").c_str(), kBarX, kBarY) {
    const std::string p = prefix;
    creature_ = &root.add<Figure>();
    creature_->name = p + "Picture";
    creature_->centered = true;
    creature_->x = kCreatureX;
    creature_->y = kCreatureY;
    name_ = &root.add<NarrowLabel>();
    name_->name = p + "Name";
    name_->color = kInk;
    name_->max_chars = 24;
    name_->y = kNameY;
    mark_ = &root.add<engine::Sprite>("res/screen/ok_ng.png", 2, 1);
    mark_->name = p + "Mark";
    mark_->x = kMarkX;
    mark_->y = kMarkY;
    caption_ = &root.add<engine::Label>("Energy");
    caption_->name = p + "Caption";
    caption_->color = kInk;
    caption_->x = kCaptionX;
    caption_->y = kBarY;
}

void MemberCard::show(const Ref& member, int p) {
    creature_->visible = true;
    creature_->show(Look::of(member), p);
    name_->text = outing::nickname(global_, member);
    // A note moves the name up to the picture's place, so its height is set again here.
    name_->y = kNameY;
    name_->centre_on(kCreatureX);
    mark_->frame = 0;
    caption_->visible = true;
    bar_.sprite().visible = true;
    energy(OutingView::energy(member).r());
}

void MemberCard::pose(int p) { creature_->pose(p); }

void MemberCard::energy(double e) { bar_.show(e, 100); }

void MemberCard::note(const std::string& text) {
    creature_->visible = false;
    caption_->visible = false;
    bar_.sprite().visible = false;
    name_->text = text;
    name_->centre_on(kCreatureX);
    name_->y = kCreatureY - 4;
    mark_->frame = 0;
}

}  // namespace nubra
