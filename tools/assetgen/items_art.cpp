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
    // The tray: a lid hinged behind, the cups in front.
    fill_round_rect(img, 20, 30, kW - 40, 8, 3, kInkFaint);
    round_rect_outline(img, 20, 30, kW - 40, 8, 3, kInkSoft);
    for (int x = 26; x < kW - 26; x += 6) put(img, x, 34, kInkSoft);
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
// most, "Own" and the count on line 52, and a panel for the uses left (79).
Image select_background(bool pouch) {
    Image img(kW, kH);
    border(img);
    heading(img, 0, pouch ? "POUCH" : "STOCK");
    fill_round_rect(img, 14, 30, 26, 26, 4, kInkFaint);
    round_rect_outline(img, 14, 30, 26, 26, 4, kInk);
    for (int x = 48; x < kW - 10; x += 2) put(img, x, 48, kInkSoft);
    for (int x = 48; x < kW - 10; x += 2) put(img, x, 62, kInkSoft);
    TextStyle caption;
    caption.colour = kInkSoft;
    draw_text(img, 48, 52, "Own", caption);
    fill_round_rect(img, 14, 72, kW - 28, 22, 3, kInkFaint);
    if (pouch) {
        // A drawstring bag under the box: what goes along on an outing.
        fill_ellipse(img, 27, 108, 7, 6, kInkSoft);
        line(img, 22, 101, 32, 101, kInk);
        line(img, 24, 99, 27, 102, kInk);
        line(img, 30, 99, 27, 102, kInk);
    } else {
        // A crate under the box: what stays at home.
        fill_rect(img, 20, 101, 14, 12, kInkSoft);
        rect_outline(img, 20, 101, 14, 12, kInk);
        line(img, 20, 107, 33, 107, kInk);
    }
    return img;
}

void items_art(const AddPicture& add) {
    add("screen/gear_carton.png", [] { return carton_background(); });
    add("screen/select_item.png", [] { return select_background(false); });
    add("screen/select_pouch.png", [] { return select_background(true); });
}

}  // namespace nubra::assetgen
