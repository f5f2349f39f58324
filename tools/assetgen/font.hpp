// The device's bitmap font: 95 printable ASCII glyphs, 5 x 7 with one row of
// descent, laid out in 8 x 8 cells. The same glyphs letter every picture.
#pragma once

#include <string_view>

#include "paint.hpp"

namespace nubra::assetgen {

// The font sheet the game tints: 16 cells a row, 6 rows, white on clear.
Image font_sheet();

// Whether the glyph of `c` has a pixel at column x (0..4), row y (0..7).
bool glyph_pixel(char c, int x, int y);

struct TextStyle {
    Rgba colour{255, 255, 255, 255};
    int advance = 6;    // pixels from one character to the next
    int scale = 1;      // each glyph pixel drawn as scale x scale
    bool bold = false;  // each glyph pixel doubled to the right
};

// Draws `text` with its top-left at (x, y); line breaks go down by `line_height`.
void draw_text(Image& img, int x, int y, std::string_view text, const TextStyle& st = {}, int line_height = 10);
// Same, but clears (makes transparent) the glyph pixels: letters cut out of a filled bar.
void cut_text(Image& img, int x, int y, std::string_view text, const TextStyle& st = {});
int text_width(std::string_view line, const TextStyle& st = {});
// Draws each line centred on `cx`.
void draw_text_centred(Image& img, int cx, int y, std::string_view text, const TextStyle& st = {},
                       int line_height = 10);

}  // namespace nubra::assetgen
