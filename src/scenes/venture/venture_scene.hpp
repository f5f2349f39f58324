// What the venture's screens share: the area's landscape for the time of day, the
// walkers and the creatures met drawn from their sheets in a pose of their gender
// row, and the road back to the walk.
#pragma once

#include <string>
#include <string_view>

#include "game/screen.hpp"

namespace nubra {

class VentureScene : public Screen {
public:
    using Screen::Screen;

    // Where the creatures stand: their feet on the landscape's ground.
    static constexpr double kGroundY = 86;
    static constexpr double kLandscapeY = 64;

protected:
    // The landscape of the venture's biome, by day or by night.
    engine::Sprite& add_landscape();
    // An outing member or the encounter on the ground, at pose 0.
    Figure* add_figure(Ref who, double x, const std::string& name);
    // An item's picture, whole.
    engine::Sprite& add_item(int64_t item, double x, double y);

    // Up and down move the choices' cursor once the menu shows (`menu_shown`); until
    // then a press the list could take gets the cancel beep, and at an end of the
    // list nothing happens. True when the press was up or down.
    bool menu_keys(const engine::InputEvent& ev, bool menu_shown);

    // The number of frames `frame_w` pixels wide in a picture (1 when it is missing).
    int frames_of(const std::string& path, int frame_w);

    // The fight with the encounter, handed to the quick battle under `mode`
    // ("venture_battle" or "venture_boss"); with a partner that can fight, through the
    // choice of who fights.
    void battle(std::string_view mode);
    void back_to_walk() { go("scene_venture"); }
};

}  // namespace nubra
