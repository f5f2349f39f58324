// The special place's counters and the eatery: the goods and tray backgrounds,
// the eatery's counter, the store's, the transfer room's and the stones' full
// colour cutaways, the transfer room with the keeper's hands frame by frame, the
// evolution choices and the evolution's cheer. LCD ink unless full colour is said.
#include <algorithm>
#include <cmath>

#include "art.hpp"
#include "font.hpp"
#include "lcd.hpp"
#include "palette.hpp"

namespace nubra::assetgen {

namespace {

using lcd::heading;
using lcd::ink_text;
using lcd::kH;
using lcd::kInk;
using lcd::kInkFaint;
using lcd::kW;

const Rgba kInkSoft = hex(0x141A12, 110);

void border(Image& img, int ox) { lcd::border(img, ox, kInkSoft); }

void hint(Image& img, int ox, int y, const std::string& s) {
    draw_text_centred(img, ox + kW / 2, y, s, ink_text(kInkSoft));
}

void dotted(Image& img, int x0, int x1, int y) { lcd::dotted(img, x0, x1, y, kInkSoft); }

// ---------------------------------------------------------------- emblems

// A bowl with steam rising: the eatery.
void bowl(Image& img, int cx, int cy) {
    fill_ellipse(img, cx, cy, 13, 7, kInk);
    clear_rect(img, cx - 14, cy - 8, 29, 8);
    fill_rect(img, cx - 13, cy - 1, 27, 2, kInk);
    fill_rect(img, cx - 5, cy + 6, 11, 2, kInk);
    for (int k = -1; k <= 1; ++k)
        for (int y = 0; y < 10; ++y) put(img, cx + k * 6 + ((y / 3) % 2 ? 1 : -1), cy - 4 - y, kInkSoft);
}

// A crate with a stamp: the depot.
void crate(Image& img, int cx, int cy) {
    fill_rect(img, cx - 12, cy - 9, 24, 18, kInkFaint);
    rect_outline(img, cx - 12, cy - 9, 24, 18, kInk);
    line(img, cx - 12, cy - 9, cx + 11, cy + 8, kInkSoft);
    line(img, cx + 11, cy - 9, cx - 12, cy + 8, kInkSoft);
    fill_rect(img, cx - 12, cy - 2, 24, 3, kInk);
}

// A coin before a price (written from x 104).
void coin(Image& img, int cx, int cy) {
    ellipse_outline(img, cx, cy, 3.5, 3.5, kInk);
    put(img, cx, cy, kInk);
}

// A heart: the adoption tray.
void heart(Image& img, int cx, int cy, Rgba c) {
    fill_ellipse(img, cx - 4, cy - 2, 4.5, 4.5, c);
    fill_ellipse(img, cx + 4, cy - 2, 4.5, 4.5, c);
    fill_polygon(img, {{cx - 8.5, cy - 1.0}, {cx + 8.5, cy - 1.0}, {double(cx), cy + 9.0}}, c);
}

// ---------------------------------------------------------------- lists

// An item list one entry at a time: the item's box, the lines beside it, and the
// place's emblem in the corner.
Image goods(const std::string& title, bool eatery) {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, title);
    fill_round_rect(img, 14, 30, 36, 36, 4, kInkFaint);
    round_rect_outline(img, 14, 30, 36, 36, 4, kInk);
    dotted(img, 58, 168, 44);
    draw_text(img, 58, 58, "Price", ink_text(kInkSoft));
    coin(img, 97, 61);
    dotted(img, 58, 168, 68);
    dotted(img, 58, 168, 82);
    if (eatery)
        bowl(img, 150, 104);
    else
        crate(img, 150, 104);
    hint(img, 0 - 14, 100, eatery ? "A: order" : "A: buy");
    hint(img, 0 - 14, 111, "B: leave");
    return img;
}

Image tray() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "ADOPTION");
    fill_round_rect(img, 14, 28, 44, 44, 4, kInkFaint);
    round_rect_outline(img, 14, 28, 44, 44, 4, kInk);
    for (int x = 18; x < 54; x += 3) put(img, x, 66, kInkSoft);
    // The box is wider than the goods card's, so the caption, its coin and the
    // price the screen writes (from x 116) all stand further right.
    dotted(img, 62, 168, 44);
    draw_text(img, 62, 58, "Price", ink_text(kInkSoft));
    coin(img, 109, 61);
    dotted(img, 62, 168, 68);
    heart(img, 150, 102, kInkSoft);
    hint(img, -14, 100, "A: adopt");
    hint(img, -14, 111, "B: leave");
    return img;
}

// A two-choice question with a panel under it for the screen's own lines.
Image question(const std::string& title, const std::string& a, const std::string& b, int panel_lines) {
    Image img(kW * 2, kH);
    for (int f = 0; f < 2; ++f) {
        const int ox = f * kW;
        border(img, ox);
        heading(img, ox, title);
        const std::string choices[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            const int y = 32 + i * 16;
            if (i == f) {
                fill_round_rect(img, ox + 10, y, kW - 20, 14, 3, kInk);
                for (int k = 0; k < 4; ++k) clear_rect(img, ox + 15 + k, y + 3 + k, 1, 8 - 2 * k);
                cut_text(img, ox + 26, y + 3, choices[i]);
            } else {
                draw_text(img, ox + 26, y + 3, choices[i], ink_text());
                fill_rect(img, ox + 19, y + 6, 2, 2, kInkSoft);
            }
        }
        if (panel_lines > 0) {
            const int top = 92 - (panel_lines - 1) * 6;
            round_rect_outline(img, ox + 12, top, kW - 24, kH - 10 - top, 3, kInkSoft);
        }
    }
    return img;
}

// ---------------------------------------------------------------- full colour rooms

void sky(Image& img, int h, Rgba top, Rgba bottom) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < kW; ++x) put(img, x, y, mix(top, bottom, double(y) / h));
}

void sign(Image& img, int cx, int y, const std::string& s, Rgba board, Rgba letters) {
    TextStyle st;
    st.bold = true;
    st.advance = 7;
    st.colour = letters;
    const int w = text_width(s, st) + 12;
    fill_round_rect(img, cx - w / 2, y + 1, w, 14, 3, shade(board, 0.5));
    fill_round_rect(img, cx - w / 2, y, w, 14, 3, board);
    draw_text(img, cx - w / 2 + 6, y + 3, s, st);
}

// The store: shelves of jars and crates behind a counter.
Image store_cutaway() {
    Image img(kW, kH);
    sky(img, 84, hex(0xC89860), hex(0xA87848));
    for (int x = 0; x < kW; x += 20) fill_rect(img, x, 0, 1, 84, hex(0x8C6038));
    for (int y = 84; y < kH; ++y)
        for (int x = 0; x < kW; ++x) put(img, x, y, ((x / 10 + y / 5) % 2) ? hex(0x6C4828) : hex(0x5C3C20));
    Dice d(0x5707E);
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int y = 30 + shelf * 18;
        fill_rect(img, 12, y, kW - 24, 3, hex(0x4C2C14));
        for (int x = 16; x < kW - 20; x += d.range(9, 13)) {
            const Rgba c = hsv(d.real(), 0.55, 0.85);
            if (d.chance(0.6)) {
                fill_round_rect(img, x, y - 10, 7, 10, 2, c);
                fill_rect(img, x + 1, y - 12, 5, 2, hex(0xE8E0D0));
                put(img, x + 2, y - 8, light(c, 0.6));
            } else {
                fill_rect(img, x, y - 8, 9, 8, hex(0xB08850));
                rect_outline(img, x, y - 8, 9, 8, hex(0x6C4828));
            }
        }
    }
    // The counter, with a bell.
    fill_rect(img, 0, 88, kW, 20, hex(0x8C5830));
    fill_rect(img, 0, 86, kW, 3, hex(0xB07848));
    fill_rect(img, 0, 108, kW, 2, hex(0x4C2C14));
    for (int y = 77; y < 83; ++y) {
        const int half = int(std::lround(std::sqrt(std::max(0.0, 36.0 - (y - 82.0) * (y - 82.0) * 36.0 / 25.0))));
        fill_rect(img, 140 - half, y, 2 * half + 1, 1, hex(0xF0C040));
    }
    fill_rect(img, 133, 83, 15, 3, hex(0xB08020));
    fill_rect(img, 139, 75, 2, 3, hex(0xB08020));
    sign(img, kW / 2, 4, "STORE", hex(0x2C5C3C), hex(0xF8F0C8));
    return img;
}

// The transfer room: a pedestal of light under a dark vault.
Image transfer_cutaway() {
    Image img(kW, kH);
    sky(img, 88, hex(0x141C3C), hex(0x2C3C6C));
    for (int y = 88; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool grid = x % 16 == 0 || (y - 88) % 8 == 0;
            put(img, x, y, grid ? hex(0x5868A8) : mix(hex(0x30386C), hex(0x202850), (y - 88) / 40.0));
        }
    Dice d(0x7C);
    for (int k = 0; k < 30; ++k) blend(img, d.range(2, kW - 3), d.range(2, 70), hex(0xC8D8FF, d.range(80, 220)));
    // The beam and the pedestal.
    for (int y = 0; y < 92; ++y) {
        const double half = 10 + y * 0.18;
        for (int x = int(90 - half); x <= int(90 + half); ++x)
            blend(img, x, y, hex(0x9CE8FF, int(36 + 40 * (1 - std::abs(x - 90) / half))));
    }
    fill_ellipse(img, 90, 98, 34, 8, hex(0x405090));
    fill_rect(img, 62, 86, 56, 12, hex(0x6878B8));
    fill_ellipse(img, 90, 86, 28, 6, hex(0xB8F0FF));
    fill_ellipse(img, 90, 86, 22, 4, hex(0xF0FFFF));
    // The crystal the sealed sleep in.
    fill_polygon(img, {{90, 44}, {100, 62}, {90, 80}, {80, 62}}, hex(0x80D8F8));
    fill_polygon(img, {{90, 44}, {100, 62}, {90, 62}}, hex(0xD8F8FF));
    fill_polygon(img, {{80, 62}, {90, 80}, {90, 62}}, hex(0x4890C0));
    sign(img, kW / 2, 4, "TRANSFER", hex(0x1C2450), hex(0xB8F0FF));
    return img;
}

// The stones at dusk, with the swirl of the gate between them.
Image evolve_cutaway() {
    Image img(kW, kH);
    sky(img, 92, hex(0x402868), hex(0xE08868));
    for (int y = 92; y < kH; ++y)
        for (int x = 0; x < kW; ++x) put(img, x, y, mix(hex(0x486030), hex(0x283818), (y - 92) / 36.0));
    Dice d(0x570E);
    for (int k = 0; k < 20; ++k) blend(img, d.range(2, kW - 3), d.range(2, 40), hex(0xFFF0D0, d.range(120, 255)));
    auto stone = [&](int x, int w, int top) {
        fill_round_rect(img, x, top, w, 96 - top, 3, hex(0x6C6478));
        fill_rect(img, x + 2, top + 2, 3, 92 - top, hex(0x8C8498));
        fill_rect(img, x + w - 3, top + 4, 2, 90 - top, hex(0x4C4458));
    };
    stone(20, 16, 44);
    stone(144, 16, 44);
    stone(52, 20, 30);
    stone(108, 20, 30);
    fill_rect(img, 46, 22, 88, 10, hex(0x5C5468));
    fill_rect(img, 46, 22, 88, 2, hex(0x8C8498));
    // The swirl in the gate.
    for (double t = 0; t < 18; t += 0.05) {
        const double r = t * 1.1;
        blend(img, int(90 + r * std::cos(t)), int(62 + r * std::sin(t) * 0.9), hex(0xC8F0FF, 200));
    }
    fill_ellipse(img, 90, 62, 4, 4, hex(0xFFFFFF, 220));
    return img;
}

// ---------------------------------------------------------------- the transfer room

Image transfer_room() {
    Image img(kW, kH);
    border(img, 0);
    // The pedestal the creature stands on (its feet at y 78).
    fill_ellipse(img, 90, 84, 30, 6, kInkFaint);
    ellipse_outline(img, 90, 84, 30, 6, kInkSoft);
    fill_rect(img, 66, 84, 48, 10, kInkFaint);
    line(img, 60, 84, 66, 94, kInkSoft);
    line(img, 120, 84, 114, 94, kInkSoft);
    line(img, 66, 94, 114, 94, kInkSoft);
    // Faint rays from above.
    for (int k = -3; k <= 3; ++k) line(img, 90 + k * 4, 8, 90 + k * 12, 78, kInkFaint);
    for (int x = 8; x < kW - 8; x += 3) put(img, x, 104, kInkSoft);
    return img;
}

// One hand in ink: `open` upright with the fingers up, else a cup with the palm
// up; the thumb on the side toward the middle (`inward` +1 or -1).
void hand(Image& img, double cx, double cy, bool open, int inward) {
    const Rgba fill = hex(0xF4F0E0, 200);
    if (open) {
        fill_round_rect(img, int(cx - 7), int(cy - 4), 14, 16, 5, fill);
        round_rect_outline(img, int(cx - 7), int(cy - 4), 14, 16, 5, kInk);
        for (int f = 0; f < 4; ++f) {
            const int fx = int(cx - 7 + f * 3.6);
            const int top = int(cy - 12 + std::abs(f - 1.5) * 2);
            fill_round_rect(img, fx, top, 4, 10, 2, fill);
            round_rect_outline(img, fx, top, 4, 10, 2, kInk);
        }
        const int tx = inward > 0 ? int(cx + 6) : int(cx - 11);
        fill_round_rect(img, tx, int(cy), 5, 8, 2, fill);
        round_rect_outline(img, tx, int(cy), 5, 8, 2, kInk);
        fill_rect(img, int(cx - 5), int(cy + 12), 10, 6, kInkSoft);  // the wrist
        return;
    }
    // A bowl of a hand seen from the front: the palm below, the fingertips
    // rising at the inner end, the thumb resting on the outer rim.
    fill_ellipse(img, cx, cy, 12, 8, fill);
    clear_rect(img, int(cx - 13), int(cy - 9), 27, 8);
    ellipse_outline(img, cx, cy, 12, 8, kInk);
    ellipse_outline(img, cx, cy + 0.5, 11, 7, kInk);
    clear_rect(img, int(cx - 13), int(cy - 9), 27, 8);
    line(img, int(cx - 12), int(cy - 1), int(cx + 12), int(cy - 1), kInk);
    const int tip = int(cx + inward * 10);
    fill_round_rect(img, tip - 2, int(cy - 7), 5, 8, 2, fill);
    round_rect_outline(img, tip - 2, int(cy - 7), 5, 8, 2, kInk);
    fill_ellipse(img, cx - inward * 7, cy - 2, 4, 2.5, fill);
    ellipse_outline(img, cx - inward * 7, cy - 2, 4, 2.5, kInk);
    for (int k = 0; k < 3; ++k) put(img, int(cx + inward * (2 + 3 * k)), int(cy + 3), kInkSoft);
    fill_rect(img, int(cx - inward * 10 - 3), int(cy + 4), 7, 6, kInkSoft);  // the wrist
}

// The two hands meeting round a glow: holding the core.
void closed_hands(Image& img, int ox, bool glow) {
    if (glow)
        for (int k = 0; k < 8; ++k) {
            const double a = k * 0.785;
            line(img, int(ox + 90 + 18 * std::cos(a)), int(68 + 14 * std::sin(a)), int(ox + 90 + 24 * std::cos(a)),
                 int(68 + 19 * std::sin(a)), kInkSoft);
        }
    const Rgba fill = hex(0xF4F0E0, 220);
    fill_ellipse(img, ox + 90, 68, 14, 11, fill);
    ellipse_outline(img, ox + 90, 68, 14, 11, kInk);
    line(img, ox + 90, 57, ox + 90, 79, kInk);
    for (int f = 0; f < 3; ++f) {
        line(img, ox + 80, 62 + f * 4, ox + 88, 62 + f * 4, kInkSoft);
        line(img, ox + 92, 62 + f * 4, ox + 100, 62 + f * 4, kInkSoft);
    }
    fill_rect(img, ox + 72, 74, 6, 6, kInkSoft);
    fill_rect(img, ox + 102, 74, 6, 6, kInkSoft);
}

// The hands frame by frame (13 frames, clear around them): 10 raised either side
// of the creature, 3 closing in, 0 holding, 5 open with the core on the palms,
// 11 holding with a glow, 12 opening, 2 low and apart (welcome); the frames no
// screen shows keep the hands at rest.
Image transfer_hands() {
    Image img(kW * 13, kH);
    for (int f = 0; f < 13; ++f) {
        const int ox = f * kW;
        switch (f) {
            case 10:
                hand(img, ox + 54, 62, true, 1);
                hand(img, ox + 126, 62, true, -1);
                break;
            case 3:
                hand(img, ox + 68, 70, false, 1);
                hand(img, ox + 112, 70, false, -1);
                break;
            case 0: closed_hands(img, ox, false); break;
            case 11: closed_hands(img, ox, true); break;
            case 5:
                hand(img, ox + 78, 78, false, 1);
                hand(img, ox + 102, 78, false, -1);
                break;
            case 12:
                hand(img, ox + 62, 72, false, 1);
                hand(img, ox + 118, 72, false, -1);
                for (int k = -2; k <= 2; ++k) line(img, ox + 90 + k * 5, 60, ox + 90 + k * 9, 50, kInkSoft);
                break;
            case 2:
                hand(img, ox + 44, 90, true, 1);
                hand(img, ox + 136, 90, true, -1);
                break;
            default:
                hand(img, ox + 40, 96, false, 1);
                hand(img, ox + 140, 96, false, -1);
                break;
        }
    }
    return img;
}

// ---------------------------------------------------------------- evolution

// The choice of targets: frame 0 one box in the middle, 1 and 2 two boxes with
// the first or the second lit. Targets stand centred at y 66, x 90 alone or
// x 54 and 126.
Image evolve_choice(const std::string& title) {
    Image img(kW * 3, kH);
    auto box = [&](int x, bool lit) {
        fill_round_rect(img, x, 30, 68, 64, 4, kInkFaint);
        round_rect_outline(img, x, 30, 68, 64, 4, lit ? kInk : kInkSoft);
        if (lit) {
            round_rect_outline(img, x + 1, 31, 66, 62, 3, kInk);
            const int cx = x + 34;
            for (int k = 0; k < 4; ++k) fill_rect(img, cx - k, 100 - k, 2 * k + 1, 1, kInk);
        }
        for (int px = x + 10; px < x + 58; px += 3) put(img, px, 80, kInkSoft);
    };
    for (int f = 0; f < 3; ++f) {
        const int ox = f * kW;
        border(img, ox);
        heading(img, ox, title);
        if (f == 0) {
            box(ox + 56, true);
        } else {
            box(ox + 20, f == 1);
            box(ox + 92, f == 2);
            // An arrow between them: left and right choose.
            fill_polygon(img, {{ox + 90.0, 56}, {ox + 90.0, 68}, {ox + 86.0, 62}}, kInkSoft);
        }
        hint(img, ox, 108, f == 0 ? "A: this one" : "Left/right, then A");
    }
    return img;
}

// The cheer after the change: frames 7 (rays), 8 and 9 (sparkles one way and the
// other, with the banner); the frames before stay clear.
Image evolve_result() {
    Image img(kW * 10, kH);
    for (int f = 7; f <= 9; ++f) {
        const int ox = f * kW;
        for (int k = 0; k < 16; ++k) {
            const double a = k * 3.14159 / 8 + (f == 9 ? 0.2 : 0);
            const double r0 = f == 7 ? 22 : 26, r1 = f == 7 ? 60 : 52;
            thick_line(img, ox + 90 + r0 * std::cos(a), 62 + r0 * std::sin(a) * 0.8, ox + 90 + r1 * std::cos(a),
                       62 + r1 * std::sin(a) * 0.8, f == 7 ? 1.2 : 0.6, kInkSoft);
        }
        if (f == 7) continue;
        Dice d{uint64_t(f)};
        for (int k = 0; k < 14; ++k) {
            const int x = ox + d.range(12, kW - 12), y = d.range(14, 92);
            if (std::abs(x - ox - 90) < 22 && std::abs(y - 62) < 22) continue;
            line(img, x - 2, y, x + 2, y, kInk);
            line(img, x, y - 2, x, y + 2, kInk);
        }
        fill_round_rect(img, ox + 40, 102, 100, 15, 3, kInk);
        TextStyle st;
        st.bold = true;
        st.advance = 7;
        cut_text(img, ox + 90 - text_width("EVOLVED!", st) / 2, 106, "EVOLVED!", st);
    }
    return img;
}

}  // namespace

void store_art(const Catalogue&, const AddPicture& add) {
    add("screen/home_eatery.png", [] { return goods("EATERY", true); });
    add("screen/store_shop.png", [] { return goods("DEPOT", false); });
    add("screen/store_adopt.png", [] { return tray(); });
    add("screen/eatery_menu.png", [] { return question("EATERY", "Eat here", "Take home", 2); });
    add("screen/upgrade_yn.png", [] { return question("UPGRADE: 10000", "Upgrade", "Not yet", 1); });
    add("screen/store_cutaway.png", [] { return store_cutaway(); });
    add("screen/transfer_cutaway.png", [] { return transfer_cutaway(); });
    add("screen/evolve_cutaway.png", [] { return evolve_cutaway(); });
    add("screen/transfer_room.png", [] { return transfer_room(); });
    add("screen/transfer_hands.png", [] { return transfer_hands(); });
    add("screen/special_eotl.png", [] { return evolve_choice("EVOLVE"); });
    add("screen/upgrade_evolve.png", [] { return evolve_choice("UPGRADE"); });
    add("screen/evolve_result.png", [] { return evolve_result(); });
}

}  // namespace nubra::assetgen
