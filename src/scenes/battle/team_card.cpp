/*
 * Builds the card's nodes once and afterwards changes only text, frames, positions and visibility,
 * so one card serves a whole list. Showing an entry and showing the empty note set the visibility
 * of the same nodes, so either may follow the other without leaving something behind. Both finish
 * by passing the list's range to the arrows.
 */
#include "scenes/battle/team_card.hpp"

#include <string>

#include "game/global.hpp"
#include "game/screen.hpp"
#include "game/travel.hpp"

namespace nubra {

namespace {
// The card's box in the pickers' pictures: the creature stands in its middle.
constexpr double kCentreX = 90, kCreatureY = 52;
constexpr double kNameY = 76;
}  // namespace

TeamCard::TeamCard(engine::Node& root, Global& global) : global_(global) {
    creature_ = &root.add<Figure>();
    creature_->name = "creature";
    creature_->centered = true;
    creature_->x = kCentreX;
    creature_->y = kCreatureY;

    name_ = &root.add<NarrowLabel>();
    name_->name = "name";
    name_->color = kInk;
    name_->max_chars = 20;
    name_->y = kNameY;

    mark_ = &root.add<engine::Sprite>("res/screen/ok_ng.png", 2, 1);
    mark_->name = "mark";
    mark_->x = 132;
    mark_->y = 30;

    chosen_ = &root.add<engine::Sprite>("res/screen/team_chosen.png", 2, 1);
    chosen_->name = "chosen";
    chosen_->x = 24;
    chosen_->y = 30;

    arrows_ = std::make_unique<ListArrows>(root);

    position_ = &root.add<engine::Label>();
    position_->name = "position";
    position_->color = kInk;
    position_->y = 90;

    empty_ = &root.add<engine::Label>("No one here");
    empty_->name = "empty";
    empty_->color = kInk;
    // Centres the eleven-character note at 4 per character for half its width: 90 - 44 puts its
    // left edge at 46.
    empty_->x = 90 - 4.0 * 11;
    empty_->y = 52;
    empty_->visible = false;
}

// Turns the last index into a count: last 2 means 3 entries.
void TeamCard::arrows(int64_t index, int64_t last) { arrows_->show(index, last + 1); }

void TeamCard::show(team::Who who, int64_t index, int64_t last, int chosen) {
    creature_->visible = true;
    creature_->show(team::looks(global_, who));
    name_->visible = true;
    name_->text = team::nickname(global_, who);
    name_->centre_on(kCentreX);
    mark_->visible = true;
    mark_->frame = team::may_lead(global_, who) ? 0 : 1;
    // -1 hides the sprite; 0 picks frame 0 and 1 picks frame 1.
    chosen_->visible = chosen >= 0;
    chosen_->frame = chosen > 0 ? 1 : 0;
    position_->visible = true;
    position_->text = std::to_string(index + 1) + "/" + std::to_string(last + 1);
    // Set again on each call because the text's length varies: "1/3" has three characters, so x is
    // 90 - 12 = 78.
    position_->x = kCentreX - 4.0 * double(position_->text.size());
    empty_->visible = false;
    arrows(index, last);
}

void TeamCard::show_empty() {
    creature_->visible = false;
    name_->visible = false;
    mark_->visible = false;
    chosen_->visible = false;
    position_->visible = false;
    empty_->visible = true;
    arrows(0, 0);
}

}  // namespace nubra
