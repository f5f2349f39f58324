// How many units of the chosen supply to buy, at 100 each, up to 999. The supply
// comes from the refill menu in a selection cell.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "game/screen.hpp"
#include "scenes/town/amount_field.hpp"

namespace nubra {

class ShopRefill : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show_cost();
    std::optional<std::string_view> supply_;
    std::unique_ptr<AmountField> amount_;
    engine::Label* cost_ = nullptr;
};

}  // namespace nubra
