// The home village's goods, one at a time: picture, name, price and uses. Left
// and right step by one, up and down by ten; accept buys into the stack that
// holds the item, else into the first empty slot.
#pragma once

#include <memory>
#include <vector>

#include "game/item_heading.hpp"
#include "game/narrow_label.hpp"
#include "game/screen.hpp"
#include "scenes/town/goods_card.hpp"

namespace nubra {

class ShopItem : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show();
    void move(int64_t by);
    std::vector<int64_t> goods_;
    std::unique_ptr<ItemHeading> heading_;
    engine::Label* price_ = nullptr;
    std::unique_ptr<ListArrows> arrows_;
};

}  // namespace nubra
