/*
 * Shows where the reader stands in a list by a still arrow sprite, a bobbing one and, in
 * ListPlace, a number. The frame and the bobbing come from travel::marker, and ListPlace passes
 * its position on to the ListArrows it owns. Showing a position sets the bobbing sprite's
 * visibility, so hiding has to come after it.
 */
#include "game/list_arrows.hpp"

#include "game/screen.hpp"
#include "game/travel.hpp"

namespace nubra {

ListArrows::ListArrows(engine::Node& root, const Names& names) {
    arrows_ = &root.add<engine::Sprite>("res/screen/list_arrows.png", 4, 1);
    arrows_->name = names.arrows;
    bobbing_ = &root.add<engine::Sprite>("res/screen/list_arrows_anim.png", 2, 1);
    bobbing_->name = names.bobbing;
    bobbing_->animations["bob"] = {{0, 1}, 3.0, true};
    bobbing_->visible = false;
}

void ListArrows::show(int64_t at, int64_t count) {
    // The marker takes the last index, not the count: entry 0 of 5 asks for 0 and 4.
    const travel::Marker m = travel::marker(at, count - 1);
    arrows_->frame = m.frame;
    bobbing_->visible = m.bobbing;
    // Started just when nothing is playing, so that stepping through middle entries does not
    // restart the bob.
    if (m.bobbing && bobbing_->playing().empty()) bobbing_->play("bob");
    if (!m.bobbing) bobbing_->stop();
}

void ListArrows::set_visible(bool on) {
    arrows_->visible = on;
    // Turning the arrows on leaves the bobbing sprite alone, since show has already decided it.
    if (on) return;
    bobbing_->visible = false;
    bobbing_->stop();
}

namespace {

engine::Label& position_label(engine::Node& root, const std::string& name, double y) {
    auto& l = root.add<engine::Label>();
    l.name = name;
    l.y = y;
    l.color = kInk;
    return l;
}

}  // namespace

ListPlace::ListPlace(engine::Node& root, double x, double y, Align align, const ListArrows::Names& names,
                     const std::string& position_name)
    : position_(&position_label(root, position_name, y)), arrows_(root, names), x_(x), align_(align) {}

void ListPlace::show(int64_t at, int64_t count, bool shown) {
    position_->visible = shown;
    position_->text = count > 0 ? std::to_string(at + 1) + "/" + std::to_string(count) : "";
    // Counts 8 pixels a character: "3/12" is 32 wide, so for an x of 100 it starts at 84 centred
    // or 68 right-aligned.
    const double width = 8.0 * double(position_->text.size());
    position_->x = align_ == Align::Centre ? x_ - width / 2 : x_ - width;
    arrows_.show(at, count);
    arrows_.set_visible(shown);
}

}  // namespace nubra
