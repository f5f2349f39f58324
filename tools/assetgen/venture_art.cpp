// Pictures of the ventures: the outcome picture of an outing's end (four frames),
// the backdrop of an encounter's splash, and the small marks and sparkles that
// flash over the walkers.
#include <cmath>
#include <tuple>

#include "art.hpp"
#include "font.hpp"
#include "lcd.hpp"

namespace nubra::assetgen {

namespace {

using lcd::kH;
using lcd::kInk;
using lcd::kInkSoft;
using lcd::kW;

// Shared by the star's corners and the backdrop's rays, which both turn angles into pixels.
constexpr double kPi = 3.14159265358979;

// A bar of ink with its title cut out of it, as the list screens have.
void title_bar(Image& img, int ox, const std::string& title) {
    lcd::heading(img, ox, title);
    round_rect_outline(img, ox + 2, 2, kW - 4, kH - 4, 5, kInkSoft);
}

// Ten corners, a tenth of a turn apart, alternate between the full radius and 0.45 of it. The
// first angle is minus a quarter turn, which points up because y grows downward: with r 4 the top
// tip is at cy - 4 and the inner corners are 1.8 from the centre.
void star(Image& img, double cx, double cy, double r, Rgba c) {
    std::vector<Pt> pts;
    for (int k = 0; k < 10; ++k) {
        double a = -kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.45 : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    fill_polygon(img, pts, c);
}

// (x, y) is the top of the pole. `left` only mirrors the cloth, so a pair at the two edges of a
// frame can both fly inward.
void flag(Image& img, int x, int y, bool left) {
    line(img, x, y, x, y + 18, kInk);
    int d = left ? -1 : 1;
    fill_polygon(img, {{double(x), double(y)}, {double(x + 12 * d), y + 4.0}, {double(x), y + 8.0}}, kInk);
}

void rain_cloud(Image& img, int cx, int cy) {
    fill_ellipse(img, cx - 8, cy, 8, 6, kInk);
    fill_ellipse(img, cx + 2, cy - 3, 9, 7, kInk);
    fill_ellipse(img, cx + 10, cy + 1, 7, 5, kInk);
    for (int i = 0; i < 5; ++i) line(img, cx - 10 + i * 5, cy + 9, cx - 12 + i * 5, cy + 14, kInkSoft);
}

// `h` is the whole height, head included. The head takes 8 rows, so h must be above 8 to leave a
// shaft: 36 gives one of 28 rows.
void up_arrow(Image& img, int cx, int top, int h) {
    fill_polygon(img, {{double(cx), double(top)}, {cx - 7.0, top + 8.0}, {cx + 7.0, top + 8.0}}, kInk);
    fill_rect(img, cx - 3, top + 8, 6, h - 8, kInk);
}

void ticked_scroll(Image& img, int cx, int cy) {
    round_rect_outline(img, cx - 9, cy - 11, 18, 22, 2, kInk);
    for (int i = 0; i < 3; ++i) line(img, cx - 5, cy - 6 + i * 4, cx + 5, cy - 6 + i * 4, kInkSoft);
    // The tick comes after the written lines, as its long stroke crosses them on the way up to the
    // right edge.
    thick_line(img, cx - 5, cy + 5, cx - 1, cy + 9, 1.1, kInk);
    thick_line(img, cx - 1, cy + 9, cx + 9, cy - 3, 1.1, kInk);
}

// The frame number picks both the title and the case below, so the two must stay in the same
// order.
Image outing_finish_picture() {
    // 0 an ordinary end, 1 a quest done, 2 a quest failed, 3 a rank gained.
    const char* titles[] = {"WELL DONE!", "QUEST DONE!", "QUEST FAILED", "RANK UP!"};
    Image img(kW * 4, kH);
    for (int f = 0; f < 4; ++f) {
        const int ox = f * kW;
        title_bar(img, ox, titles[f]);
        // The ground the two stand on.
        for (int x = 14; x < kW - 14; x += 2) put(img, ox + x, 100, kInkSoft);
        // Covers the dots in the middle, leaving them visible only at the two ends of the ground.
        fill_rect(img, ox + 30, 99, kW - 60, 2, kInk);
        switch (f) {
            case 0:
                flag(img, ox + 22, 76, false);
                flag(img, ox + kW - 22, 76, true);
                // The first entry sets the type for the whole list. Its radius must be written
                // 4.0, since a plain 4 would make it an int and 3.2 would no longer compile.
                for (auto [x, y, r] : {std::tuple{34, 36, 4.0}, {146, 38, 4.0}, {60, 30, 3.2}, {122, 31, 3.2}})
                    star(img, ox + x, y, r, kInk);
                break;
            case 1:
                ticked_scroll(img, ox + 24, 56);
                ticked_scroll(img, ox + kW - 24, 56);
                for (auto [x, y] : {std::pair{52, 32}, {128, 32}, {90, 28}}) star(img, ox + x, y, 3.5, kInk);
                break;
            case 2:
                rain_cloud(img, ox + 34, 40);
                rain_cloud(img, ox + kW - 38, 44);
                break;
            case 3:
                up_arrow(img, ox + 22, 54, 36);
                up_arrow(img, ox + kW - 22, 54, 36);
                for (auto [x, y] : {std::pair{48, 30}, {132, 30}}) star(img, ox + x, y, 5, kInk);
                break;
        }
    }
    return img;
}

Image encounter_backdrop() {
    Image img(kW, kH);
    // Rays bursting from behind the creature, in two warm colours.
    const double cx = 90, cy = 52;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double a = std::atan2(y - cy, x - cx);
            // Shifts the angle from -pi..pi to 0..2 pi and cuts the turn into 24 rays. Straight
            // right is angle 0, so ray 12, an even one. The count must stay even, or two rays of
            // one colour would meet at the left, where the angle wraps.
            int ray = int(std::floor((a + kPi) / (2 * kPi) * 24));
            double d = std::hypot(x - cx, y - cy);
            Rgba c = ray % 2 ? hex(0xF8D070) : hex(0xF09848);
            // Pale at the centre, half way at 35 pixels and the full ray colour from 70 on; the
            // cap matters because the left edge is already 90 away.
            c = mix(hex(0xFFF4D0), c, std::min(1.0, d / 70));
            put(img, x, y, c);
        }
    // The plate for the name, the type badges and the gender.
    fill_round_rect(img, 6, 96, kW - 12, 26, 4, hex(0x282030, 220));
    round_rect_outline(img, 6, 96, kW - 12, 26, 4, hex(0xFFF4D0));
    return img;
}

Image venture_marks() {
    // 16 x 16 frames: 0 surprise, 1..3 a sparkle growing and fading.
    constexpr int kS = 16;
    Image img(kS * 4, kS);
    {
        Image m(kS, kS);
        fill_round_rect(m, 2, 0, 12, 12, 4, hex(0xFFFFFF));
        fill_polygon(m, {{5, 11}, {9, 11}, {4, 15}}, hex(0xFFFFFF));
        fill_rect(m, 7, 2, 2, 6, hex(0xD83030));
        fill_rect(m, 7, 9, 2, 2, hex(0xD83030));
        // The outline goes on a copy, then the plain mark is laid back over it, so the edge colour
        // cannot cover the white or the red.
        Image edged = m;
        outline(edged, hex(0x282030));
        blend_into(edged, m, 0, 0);
        copy_into(img, edged, 0, 0);
    }
    for (int f = 1; f <= 3; ++f) {
        // Each sparkle gets its own image because the last one outgrows its frame: r is 4.7, 6.9,
        // then 9.1, whose tips run from -1.1 to 17.1. Drawn straight into the strip, they would
        // reach the frame before.
        Image m(kS, kS);
        const double r = 2.5 + 2.2 * f;
        const int a = f == 3 ? 150 : 255;
        // Four long tips alternate with corners one pixel off the centre, which makes the thin
        // cross shape.
        fill_polygon(m, {{8, 8 - r}, {9, 7}, {8 + r, 8}, {9, 9}, {8, 8 + r}, {7, 9}, {8 - r, 8}, {7, 7}},
                     hex(0xFFF0A0, a));
        fill_ellipse(m, 8, 8, 1.5, 1.5, hex(0xFFFFFF, a));
        if (f > 1) {
            put(m, 3, 3, hex(0xFFFFFF, a));
            put(m, 12, 12, hex(0xFFFFFF, a));
            put(m, 12, 3, hex(0xFFF0A0, a));
        }
        copy_into(img, m, f * kS, 0);
    }
    return img;
}

}  // namespace

// Passes the drawing functions themselves, not finished images. They take no input and share no
// state, so the order of these lines does not affect any picture.
void venture_art(const AddPicture& add) {
    add("screen/outing_finish.png", outing_finish_picture);
    add("screen/venture_splash.png", encounter_backdrop);
    add("screen/venture_marks.png", venture_marks);
}

}  // namespace nubra::assetgen
