// What the care screens share: the creature they act on, drawn from its sheet in
// a pose of its gender row, and the status marker beside it.
#pragma once

#include <string>

#include "game/screen.hpp"

namespace nubra {

class CareScene : public Screen {
public:
    using Screen::Screen;

    // Where the creature stands on these screens.
    static constexpr double kCreatureX = 90;
    static constexpr double kCreatureY = 64;

protected:
    // The active creature's slot, or -1 (with a line on the error stream naming
    // `screen`) when there is none.
    int64_t find_active(const char* screen);
    Ref me();
    // Draws the creature of `slot_` from its species and form sheet, at pose 0.
    engine::Sprite& show_creature();
    // Frame `n` of the creature's gender row.
    void pose(int64_t n);
    void mirror(bool on) { creature_->flip_h = on; }
    // The status marker, hidden until an animation is played on it.
    engine::Sprite& add_marker();
    void show_marker(const std::string& animation);
    // Back to the list that handed the item over: the care list or the stock. From
    // any other opener, a line on the error stream (`handed` says what came from
    // where) and home.
    void return_to_item_list(const std::string& opener, const char* handed);

    int64_t slot_ = -1;
    engine::Sprite* creature_ = nullptr;
    int64_t gender_ = 0;
    engine::Sprite* marker_ = nullptr;
};

}  // namespace nubra
