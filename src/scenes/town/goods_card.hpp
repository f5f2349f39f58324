// What the eatery's dish list and the depot's goods list show of one item, and
// the list arrows every one-at-a-time list of the town shows by its place.
#pragma once

#include <cstdint>
#include <string>

#include "engine/node.hpp"
#include "game/narrow_label.hpp"

namespace nubra {

class Global;

// The arrows beside a list shown one entry at a time: none for a lone entry, one
// at either end, and bobbing arrows both ways in between.
class ListArrows {
public:
    explicit ListArrows(engine::Node& root);
    void show(int64_t at, int64_t count);

private:
    engine::Sprite* arrows_ = nullptr;
    engine::Sprite* bobbing_ = nullptr;
};

// An item in the box of a goods picture: its picture, its name, its price and,
// for an item of more than one use, its uses.
class GoodsCard {
public:
    explicit GoodsCard(engine::Node& root);
    void show(Global& g, int64_t item, int64_t price, int64_t at, int64_t count);
    // A list with nothing in it.
    void show_nothing(const std::string& line);

private:
    ListArrows arrows_;
    engine::Sprite* item_ = nullptr;
    NarrowLabel* name_ = nullptr;
    engine::Label* price_ = nullptr;
    engine::Label* uses_caption_ = nullptr;
    engine::Label* uses_ = nullptr;
};

}  // namespace nubra
