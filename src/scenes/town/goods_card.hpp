// What the eatery's dish list and the depot's goods list show of one item.
#pragma once

#include <cstdint>
#include <string>

#include "engine/node.hpp"
#include "game/item_heading.hpp"
#include "game/list_arrows.hpp"
#include "game/narrow_label.hpp"

namespace nubra {

class Global;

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
    ItemHeading heading_;
    engine::Label* price_ = nullptr;
};

}  // namespace nubra
