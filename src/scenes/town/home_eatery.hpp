// The eatery's dish list, one dish at a time: its picture, name, price and uses.
// Accept hands the dish to the eatery menu; the cursor stays on the dish last
// chosen when the player comes back from the meal or the counter.
#pragma once

#include <memory>
#include <vector>

#include "game/screen.hpp"
#include "scenes/town/goods_card.hpp"

namespace nubra {

class HomeEatery : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show();
    std::vector<int64_t> dishes_;
    std::unique_ptr<GoodsCard> card_;
};

}  // namespace nubra
