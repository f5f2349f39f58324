// The items at home: the backgrounds of the egg carton and of the item lists,
// drawn in LCD ink like the other screens. The eggs and the items themselves come
// from objects.cpp.
#include <cmath>

#include "art.hpp"
#include "font.hpp"
#include "lcd.hpp"

namespace nubra::assetgen {

namespace {

using lcd::border;
using lcd::heading;
using lcd::kH;
using lcd::kInk;
using lcd::kInkFaint;
using lcd::kInkSoft;
using lcd::kW;

// One cup of the carton seen from the front: a rounded bowl with its rim.
void cup(Image& img, int cx, int rim_y, int half_w, int depth, bool shown) {
    for (int y = 0; y <= depth; ++y) {
        double t = double(y) / depth;
        int w = int(std::lround(half_w * std::sqrt(1.0 - t * t)));
        for (int x = -w; x <= w; ++x) blend(img, cx + x, rim_y + y, shown ? kInkSoft : kInkFaint);
        blend(img, cx - w, rim_y + y, kInk);
        blend(img, cx + w, rim_y + y, kInk);
    }
    line(img, cx - half_w - 1, rim_y, cx + half_w + 1, rim_y, kInk);
}

}  // namespace

// The carton: ten cups in a tray, the middle one large and holding the egg shown
// (drawn by the screen at 74..106 x 42..74), a line for the species' name.
Image carton_background() {
    Image img(kW, kH);
    border(img);
    heading(img, 0, "EGG CARTON");
    // The tray, the cups in front.
    fill_rect(img, 16, 68, kW - 32, 14, kInkFaint);
    rect_outline(img, 16, 68, kW - 32, 14, kInk);
    // Four small cups on either side, the big one in the middle.
    for (int k = 0; k < 4; ++k) {
        cup(img, 26 + k * 12, 68, 5, 8, false);
        cup(img, kW - 26 - k * 12, 68, 5, 8, false);
    }
    cup(img, kW / 2, 68, 18, 12, true);
    // The species' name goes above this line.
    for (int x = 30; x < kW - 30; x += 2) put(img, x, 101, kInkSoft);
    return img;
}

// The stock's or the pouch's list, one stack at a time: the item's picture in the
// box (a 16 x 16 frame centred at 27, 43), its name from (48, 30) on two lines at
// most, "Own" and the count on line 52. Two frames: 0 for a stack whose uses are
// not shown, 1 with the panel for the uses left (79).
Image select_background(bool pouch) {
    Image img(kW * 2, kH);
    for (int f = 0; f < 2; ++f) {
        const int ox = f * kW;
        border(img, ox);
        heading(img, ox, pouch ? "POUCH" : "STOCK");
        fill_round_rect(img, ox + 14, 30, 26, 26, 4, kInkFaint);
        round_rect_outline(img, ox + 14, 30, 26, 26, 4, kInk);
        for (int x = 48; x < kW - 10; x += 2) put(img, ox + x, 48, kInkSoft);
        for (int x = 48; x < kW - 10; x += 2) put(img, ox + x, 62, kInkSoft);
        TextStyle caption;
        caption.colour = kInkSoft;
        draw_text(img, ox + 48, 52, "Own", caption);
        if (f == 1) fill_round_rect(img, ox + 14, 72, kW - 28, 22, 3, kInkFaint);
        if (pouch) {
            // A drawstring bag under the box: what goes along on an outing.
            fill_ellipse(img, ox + 27, 108, 7, 6, kInkSoft);
            line(img, ox + 22, 101, ox + 32, 101, kInk);
            line(img, ox + 24, 99, ox + 27, 102, kInk);
            line(img, ox + 30, 99, ox + 27, 102, kInk);
        } else {
            // A crate under the box: what stays at home.
            fill_rect(img, ox + 20, 101, 14, 12, kInkSoft);
            rect_outline(img, ox + 20, 101, 14, 12, kInk);
            line(img, ox + 20, 107, ox + 33, 107, kInk);
        }
    }
    return img;
}

void items_art(const AddPicture& add) {
    add("screen/gear_carton.png", [] { return carton_background(); });
    add("screen/select_item.png", [] { return select_background(false); });
    add("screen/select_pouch.png", [] { return select_background(true); });
}

}  // namespace nubra::assetgen
