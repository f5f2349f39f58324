// The depot shop of the special store: the depot's goods one at a time, priced
// half as dear again as at home. Left and right step by one, up and down by ten;
// accept buys through the buy screen into the stack that holds the item, else
// into the first empty slot.
#pragma once

#include <memory>
#include <vector>

#include "game/screen.hpp"
#include "scenes/town/goods_card.hpp"

namespace nubra {

class StoreShop : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show();
    void move(int64_t by);
    void buy();
    std::vector<int64_t> goods_;
    std::unique_ptr<GoodsCard> card_;
};

}  // namespace nubra
