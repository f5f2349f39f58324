// How many to buy: the goods list, the depot shop and the eatery buy through it,
// each at its price factor, and each gets its own way back. It keeps the
// caller's name and leaves the cursor to the caller.
#pragma once

#include <memory>
#include <string_view>

#include "game/screen.hpp"
#include "scenes/town/amount_field.hpp"

namespace nubra {

class ShopBuy : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    struct Caller {
        std::string_view caller;
        double factor;  // times the item's price
        std::string_view bought_name, bought_to;
        std::string_view back_name, back_to;
    };
    static const Caller kCallers[];

private:
    void show_cost();
    const Caller* caller_ = nullptr;
    int64_t slot_ = 0, item_ = -1;
    bool exists_ = false;
    std::unique_ptr<AmountField> amount_;
    engine::Label* cost_ = nullptr;
};

}  // namespace nubra
