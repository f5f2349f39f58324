// A label whose letters stand 6 pixels apart instead of 8 (the font's glyphs are
// 5 wide), for lines that must fit the screen's width: area names and mottos,
// nicknames. Longer lines are cut with a "." at `max_chars`.
#pragma once

#include <string>

#include "engine/node.hpp"

namespace nubra {

class NarrowLabel : public engine::Label {
public:
    static constexpr int kAdvance = 6;
    int max_chars = 30;  // 180 pixels

    // The line as drawn, cut to fit.
    std::string shown() const {
        if (int(text.size()) <= max_chars || max_chars < 2) return text;
        return text.substr(0, size_t(max_chars - 1)) + ".";
    }
    int pixel_width() const { return int(shown().size()) * kAdvance; }
    // Centres the line on `cx`.
    void centre_on(double cx) { x = cx - double(pixel_width()) / 2; }

protected:
    void draw(engine::DrawContext& ctx, int px, int py) const override {
        const std::string s = shown();
        for (size_t i = 0; i < s.size(); ++i)
            engine::draw_font_text(ctx, font, std::string(1, s[i]), px + int(i) * kAdvance, py, color, 0);
    }
};

}  // namespace nubra
