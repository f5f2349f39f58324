// What the care screens share: the creature they act on, drawn from its sheet in
// a pose of its gender row, and the status marker beside it.
#pragma once

#include <span>
#include <string>
#include <string_view>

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
    // Draws the creature of `slot_` at pose 0.
    Figure& show_creature();
    void pose(int n) { creature_->pose(n); }
    void mirror(bool on) { creature_->flip_h = on; }
    // The status marker, hidden until an animation is played on it.
    engine::Sprite& add_marker();
    void show_marker(const std::string& animation);
    // Where a care screen goes back to by the screen that opened it: the name
    // written into global.Screen (empty keeps it) and the stem.
    struct Opener {
        std::string_view opener;
        std::string_view name;
        std::string_view to;
    };
    // Back to the screen that handed the item over, by the screen's table of
    // openers. From any other opener, a line on the error stream (`handed` says
    // what came from where) and home.
    void return_to_opener(const std::string& opener, const char* handed, std::span<const Opener> openers);

    int64_t slot_ = -1;
    Figure* creature_ = nullptr;
    engine::Sprite* marker_ = nullptr;
};

}  // namespace nubra
