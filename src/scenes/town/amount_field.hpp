// What the buy, sell and refill screens share. The amount: from 0, left and
// right move it by one, up and down by ten, kept between 0 and a limit, with the
// cancel beep at a bound; it shows in a one-line field that only displays it.
// The item at the top of the buy and sell screens: its picture and its name.
#pragma once

#include <cstdint>

#include "engine/input.hpp"
#include "engine/node.hpp"

namespace nubra {

class Global;
class Shell;

// The item's picture in its box (hidden for an item the table lacks) and its name
// beside it ("?" for such an item), under `root`.
void item_heading(engine::Node& root, Global& g, int64_t item);

class AmountField {
public:
    // Adds the field under `root` with its top-left at (x, y).
    AmountField(engine::Node& root, double x, double y, int64_t limit);

    int64_t value() const { return value_; }
    int64_t limit() const { return limit_; }
    // Moves the amount for a direction key (true: the key was one of them) with
    // the select beep, or plays the cancel beep at a bound.
    bool handle(const engine::InputEvent& ev, Shell& shell);

private:
    void show();
    engine::TextField* field_;
    int64_t value_ = 0;
    int64_t limit_ = 0;
};

}  // namespace nubra
