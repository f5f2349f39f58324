// The LCD every screen picture is drawn for: its size, the ink the device prints
// with, the frame on the glass and the heading band with its letters cut out.
#pragma once

#include <cctype>
#include <string>

#include "font.hpp"
#include "paint.hpp"

namespace nubra::assetgen::lcd {

inline constexpr int kW = 180, kH = 128;
inline const Rgba kInk = hex(0x141A12, 232);
inline const Rgba kInkSoft = hex(0x141A12, 90);
inline const Rgba kInkFaint = hex(0x141A12, 40);
inline const Rgba kClear{0, 0, 0, 0};

inline TextStyle ink_text(Rgba c = kInk) {
    TextStyle st;
    st.colour = c;
    return st;
}

// The frame printed on the glass, with its corner studs, on the screen at `ox`.
inline void border(Image& img, int ox = 0, Rgba c = kInkSoft) {
    round_rect_outline(img, ox + 2, 2, kW - 4, kH - 4, 5, c);
    for (int cx : {ox + 6, ox + kW - 7})
        for (int cy : {6, kH - 7}) put(img, cx, cy, c);
}

// The device writes every heading in capitals.
inline std::string capitals(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The heading: lit letters cut out of an ink band.
inline void heading(Image& img, int ox, const std::string& title) {
    TextStyle st;
    st.bold = true;
    st.advance = 7;
    fill_round_rect(img, ox + 6, 6, kW - 12, 15, 3, kInk);
    const std::string shown = capitals(title);
    cut_text(img, ox + kW / 2 - text_width(shown, st) / 2, 9, shown, st);
}

// A dotted rule from x0 up to x1, one dot in two.
inline void dotted(Image& img, int x0, int x1, int y, Rgba c = kInkSoft) {
    for (int x = x0; x < x1; x += 2) put(img, x, y, c);
}

}  // namespace nubra::assetgen::lcd
