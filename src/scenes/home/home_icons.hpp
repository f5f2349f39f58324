// The small markers of the home screens (status, discipline, the keeper watching)
// are tiny pixel icons drawn in code: sprites whose frames are icons instead of
// cells of a picture, so that their animations work as any sprite's do.
#pragma once

#include <vector>

#include "engine/node.hpp"

namespace nubra {

class IconSprite : public engine::Sprite {
public:
    struct Icon {
        const char* rows[8];  // '#' a pixel, anything else none
        engine::Rgba color;
        int dy = 0;  // drawn this many pixels lower
    };
    explicit IconSprite(std::vector<Icon> frames);

    // Status marker frames: two per condition, named as the animations.
    static std::vector<Icon> status_icons();
    // Frame 0: the keeper at home, watching; frame 1: away.
    static std::vector<Icon> watching_icons();

protected:
    void draw(engine::DrawContext& ctx, int px, int py) const override;
    std::string describe() const override;

private:
    std::vector<Icon> icons_;
};

}  // namespace nubra
