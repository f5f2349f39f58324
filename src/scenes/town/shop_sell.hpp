// How many of the stack the inventory handed over to sell back: at most its
// count, less a partly used unit in hand. Accept sells (none at all is fine) and
// returns to the shop; cancel goes back to the stock.
#pragma once

#include <memory>

#include "game/screen.hpp"
#include "scenes/town/amount_field.hpp"

namespace nubra {

class ShopSell : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show_proceeds();
    int64_t slot_ = 0, item_ = -1;
    std::unique_ptr<AmountField> amount_;
    engine::Label* proceeds_ = nullptr;
};

}  // namespace nubra
