// The battle menu's own screens and the outings' side screens, in LCD ink over the
// sheet: the tourney's board and its lock, the winner's stand, the raid board, the
// melee's arena, the outings' bars, weather and quest kinds, the choice of who
// fights with its selector, the held item's splash and mark, and the item use page.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.hpp"
#include "font.hpp"
#include "lcd.hpp"

namespace nubra::assetgen {

namespace {

using lcd::border;
using lcd::heading;
using lcd::ink_text;
using lcd::kH;
using lcd::kInk;
using lcd::kInkFaint;
using lcd::kInkSoft;
using lcd::kW;

constexpr double kPi = 3.14159265358979323846;

void box(Image& img, int x, int y, int w, int h, Rgba edge = kInkSoft) {
    fill_round_rect(img, x, y, w, h, 4, kInkFaint);
    round_rect_outline(img, x, y, w, h, 4, edge);
}

// A caption in soft ink, its value to be written beside it by the screen.
void caption(Image& img, int x, int y, const std::string& s) { draw_text(img, x, y, s, ink_text(kInkSoft)); }

void star(Image& img, double cx, double cy, double r, Rgba c) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    fill_polygon(img, pts, c);
}

// ---------------------------------------------------------------- tourneys

// Frame 0 the list of tourneys (the tourney's number), frame 1 between rounds (the
// opponents left). The opponent stands in the box, centred at (42, 52).
Image tourney_board() {
    Image img(kW * 2, kH);
    for (int f = 0; f < 2; ++f) {
        const int ox = f * kW;
        border(img, ox);
        heading(img, ox, f == 0 ? "TOURNEY" : "NEXT FOE");
        box(img, ox + 18, 26, 48, 52);
        // A little stage under the opponent.
        fill_ellipse(img, ox + 42, 67, 15, 3, kInkSoft);
        caption(img, ox + 76, 30, "Rec. Lv");
        caption(img, ox + 76, 48, f == 0 ? "Cup no." : "Foes left");
        for (int x = ox + 76; x < ox + 164; x += 2) put(img, x, 41, kInkFaint);
        for (int x = ox + 76; x < ox + 164; x += 2) put(img, x, 59, kInkFaint);
        // The name panel.
        box(img, ox + 8, 86, kW - 16, 16, kInk);
        if (f == 1) {
            // Between rounds: a small laurel where the list's place would be.
            for (int k = 0; k < 5; ++k) {
                fill_ellipse(img, ox + 72 - k * 3, 114 - k, 2, 1.2, kInkSoft);
                fill_ellipse(img, ox + 108 + k * 3, 114 - k, 2, 1.2, kInkSoft);
            }
            star(img, ox + 90, 112, 5, kInk);
        }
    }
    return img;
}

// A padlock over a tourney not yet open.
Image tourney_lock() {
    Image img(24, 26);
    round_rect_outline(img, 6, 2, 12, 14, 5, kInk);
    round_rect_outline(img, 7, 3, 10, 12, 4, kInk);
    fill_round_rect(img, 3, 11, 18, 13, 2, kInk);
    fill_ellipse(img, 12, 16, 2, 2, hex(0xACC084));
    fill_rect(img, 11, 17, 2, 4, hex(0xACC084));
    return img;
}

// The winner's stand: a podium with a cup, rays and confetti; the fighter stands on
// the podium, centred at (90, 58).
Image comp_winner() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "CHAMPION!");
    for (int i = 0; i < 20; ++i) {
        const double a = kPi + i * kPi / 19;
        const double x0 = 90 + 30 * std::cos(a), y0 = 70 + 30 * std::sin(a);
        const double x1 = 90 + 70 * std::cos(a), y1 = 70 + 70 * std::sin(a);
        if (i % 2 == 0) thick_line(img, x0, y0, x1, y1, 1.2, kInkFaint);
    }
    // The podium: the first place and two lower steps.
    fill_rect(img, 66, 74, 48, 30, kInk);
    fill_rect(img, 30, 86, 36, 18, kInkSoft);
    fill_rect(img, 114, 90, 36, 14, kInkSoft);
    TextStyle big;
    big.scale = 2;
    big.bold = true;
    big.advance = 7;
    cut_text(img, 90 - text_width("1", big) / 2, 80, "1", big);
    draw_text(img, 45, 90, "2", ink_text(kInk));
    draw_text(img, 129, 93, "3", ink_text(kInk));
    for (int x = 20; x < 160; x += 2) put(img, x, 104, kInk);
    // The cup beside the winner.
    fill_polygon(img, {{132, 42}, {152, 42}, {148, 58}, {136, 58}}, kInk);
    ellipse_outline(img, 131, 47, 4, 4, kInk);
    ellipse_outline(img, 153, 47, 4, 4, kInk);
    fill_rect(img, 140, 58, 4, 6, kInk);
    fill_rect(img, 135, 64, 14, 4, kInk);
    star(img, 142, 49, 3.5, hex(0xACC084));
    // Confetti.
    Dice d(77);
    for (int i = 0; i < 26; ++i) {
        const int x = d.range(12, 166), y = d.range(26, 64);
        if (std::abs(x - 90) < 20 && y > 36) continue;
        if (d.chance(0.5))
            fill_rect(img, x, y, 2, 3, kInkSoft);
        else
            line(img, x, y, x + 2, y + 1, kInk);
    }
    return img;
}

// ---------------------------------------------------------------- the melee

// The raid board: the raid's title on the banner below the heading, its rank and
// recommended level beside crossed swords, the list's place at the bottom.
Image raid_board() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "RAID");
    box(img, 8, 34, kW - 16, 18, kInk);
    // Crossed swords on the left.
    for (int s : {-1, 1}) {
        thick_line(img, 30 - 10 * s, 60, 30 + 10 * s, 82, 1.3, kInk);
        thick_line(img, 30 + 10 * s - 4, 76, 30 + 10 * s + 4, 70, 1, kInk);
    }
    caption(img, 52, 60, "Rank");
    caption(img, 52, 76, "Rec. Lv");
    for (int x = 52; x < 160; x += 2) put(img, x, 71, kInkFaint);
    for (int x = 52; x < 160; x += 2) put(img, x, 87, kInkFaint);
    return img;
}

// The arena: banners of the crowd above, the sand below, a mark where each stands
// (the foe at x 51, the leader at 116 and the partner at 150, feet on y 84).
Image melee_arena() {
    Image img(kW, kH);
    border(img, 0);
    // The crowd's stand: rows of heads behind a rail.
    for (int row = 0; row < 3; ++row)
        for (int x = 10 + (row % 2) * 4; x < kW - 10; x += 8)
            fill_ellipse(img, x, 12 + row * 7, 2.5, 2.5, row == 2 ? kInkSoft : kInkFaint);
    for (int x = 6; x < kW - 6; ++x) put(img, x, 34, kInkSoft);
    for (int x = 8; x < kW - 8; x += 12) fill_rect(img, x, 34, 2, 6, kInkSoft);
    // Pennants on the rail.
    for (int x = 20; x < kW - 10; x += 36) fill_polygon(img, {{double(x), 36}, {x + 8.0, 36}, {x + 4.0, 44}}, kInk);
    // The sand: dithered, thicker toward the viewer.
    for (int y = 86; y < kH - 6; ++y)
        for (int x = 6; x < kW - 6; ++x)
            if (bayer4(x, y) < 0.06 + 0.02 * (y - 86)) put(img, x, y, kInkFaint);
    for (int x = 6; x < kW - 6; x += 2) put(img, x, 85, kInkSoft);
    for (int cx : {51, 116, 150}) fill_ellipse(img, cx, 85, 13, 3, kInkSoft);
    return img;
}

// ---------------------------------------------------------------- outings

// A bar in frames 0 (empty) to 50 (full), 64 x 8 each.
Image outing_bar() {
    constexpr int kFrames = 51, kBw = 64, kBh = 8;
    Image img(kBw * kFrames, kBh);
    for (int f = 0; f < kFrames; ++f) {
        const int ox = f * kBw;
        round_rect_outline(img, ox, 0, kBw, kBh, 2, kInk);
        const int w = int(std::lround((kBw - 4) * f / double(kFrames - 1)));
        if (w > 0) fill_rect(img, ox + 2, 2, w, kBh - 4, kInk);
        for (int x = ox + 2 + w; x < ox + kBw - 2; x += 2) put(img, x, kBh / 2, kInkFaint);
    }
    return img;
}

// The weather, 40 x 32 a frame: 0 fair, 1 cloudy, 2 rain, 3 storm, 4 snow, 5 fog.
Image outing_weather() {
    constexpr int kFw = 40, kFh = 32, kFrames = 6;
    Image img(kFw * kFrames, kFh);
    auto cloud = [&](int ox, double cx, double cy, Rgba c) {
        fill_ellipse(img, ox + cx - 7, cy + 2, 7, 5, c);
        fill_ellipse(img, ox + cx + 2, cy - 2, 8, 7, c);
        fill_ellipse(img, ox + cx + 9, cy + 2, 6, 5, c);
        fill_rect(img, ox + int(cx) - 12, int(cy) + 2, 26, 5, c);
    };
    for (int f = 0; f < kFrames; ++f) {
        const int ox = f * kFw;
        switch (f) {
            case 0:
                fill_ellipse(img, ox + 20, 16, 7, 7, kInk);
                for (int k = 0; k < 8; ++k) {
                    const double a = k * kPi / 4;
                    thick_line(img, ox + 20 + 10 * std::cos(a), 16 + 10 * std::sin(a), ox + 20 + 14 * std::cos(a),
                               16 + 14 * std::sin(a), 0.8, kInk);
                }
                break;
            case 1:
                fill_ellipse(img, ox + 27, 10, 5, 5, kInkSoft);
                cloud(ox, 18, 16, kInk);
                break;
            case 2:
                cloud(ox, 20, 10, kInk);
                for (int k = 0; k < 5; ++k) line(img, ox + 9 + k * 6, 21, ox + 7 + k * 6, 27, kInk);
                break;
            case 3:
                cloud(ox, 20, 9, kInk);
                fill_polygon(img,
                             {{ox + 22.0, 16},
                              {ox + 15.0, 24},
                              {ox + 20.0, 24},
                              {ox + 16.0, 31},
                              {ox + 26.0, 21},
                              {ox + 21.0, 21}},
                             kInk);
                break;
            case 4:
                cloud(ox, 20, 9, kInkSoft);
                for (int k = 0; k < 4; ++k) {
                    const int x = ox + 9 + k * 7, y = 21 + (k % 2) * 4;
                    line(img, x - 2, y, x + 2, y, kInk);
                    line(img, x, y - 2, x, y + 2, kInk);
                }
                break;
            default:
                for (int k = 0; k < 4; ++k)
                    for (int x = ox + 5 + (k % 2) * 3; x < ox + 35; ++x)
                        if ((x / 3) % 3 != 0) put(img, x, 8 + k * 6, k % 2 ? kInkSoft : kInk);
                break;
        }
    }
    return img;
}

// The quest kinds, 24 x 24 a frame by the quest's id: 0 survey (a flag), 1 hunt (a
// paw), 2 showdown (crossed swords), 3 trek (a path to a peak), 4 escort (two
// figures), 5 egg search (an egg), 6 errand (a letter), 7 delivery (a parcel).
Image outing_quests() {
    constexpr int kS = 24, kFrames = 8;
    Image img(kS * kFrames, kS);
    for (int f = 0; f < kFrames; ++f) {
        const int ox = f * kS;
        switch (f) {
            case 0:
                thick_line(img, ox + 7, 3, ox + 7, 21, 0.8, kInk);
                fill_polygon(img, {{ox + 8.0, 3}, {ox + 20.0, 7}, {ox + 8.0, 12}}, kInk);
                fill_rect(img, ox + 3, 20, 10, 2, kInkSoft);
                break;
            case 1:
                fill_ellipse(img, ox + 12, 15, 5, 4.5, kInk);
                for (double dx : {-6.5, -2.2, 2.2, 6.5})
                    fill_ellipse(img, ox + 12 + dx, std::abs(dx) > 4 ? 9 : 6, 2, 2.4, kInk);
                break;
            case 2:
                thick_line(img, ox + 4, 4, ox + 20, 20, 1, kInk);
                thick_line(img, ox + 20, 4, ox + 4, 20, 1, kInk);
                thick_line(img, ox + 3, 15, ox + 9, 21, 1, kInkSoft);
                thick_line(img, ox + 21, 15, ox + 15, 21, 1, kInkSoft);
                break;
            case 3:
                fill_polygon(img, {{ox + 12.0, 3}, {ox + 22.0, 19}, {ox + 2.0, 19}}, kInkSoft);
                fill_polygon(img, {{ox + 12.0, 3}, {ox + 15.0, 8}, {ox + 9.0, 8}}, kInk);
                for (int k = 0; k < 4; ++k) fill_rect(img, ox + 4 + k * 5, 21 - (k % 2), 3, 2, kInk);
                break;
            case 4:
                for (int cx : {8, 16}) {
                    fill_ellipse(img, ox + cx, 7, 3, 3, kInk);
                    fill_round_rect(img, ox + cx - 4, 11, 8, 10, 3, cx == 8 ? kInk : kInkSoft);
                }
                break;
            case 5:
                fill_ellipse(img, ox + 12, 13, 7, 9, kInk);
                fill_ellipse(img, ox + 10, 9, 2, 3, hex(0xACC084));
                break;
            case 6:
                rect_outline(img, ox + 3, 6, 18, 13, kInk);
                line(img, ox + 3, 6, ox + 12, 13, kInk);
                line(img, ox + 20, 6, ox + 12, 13, kInk);
                break;
            default:
                fill_rect(img, ox + 4, 8, 16, 13, kInk);
                fill_polygon(img, {{ox + 4.0, 8}, {ox + 8.0, 3}, {ox + 20.0, 3}, {ox + 20.0, 8}}, kInkSoft);
                fill_rect(img, ox + 11, 8, 2, 13, hex(0xACC084));
                break;
        }
    }
    return img;
}

// The choice of who fights, two frames by the question: 0 who leads (a venture's
// switch), 1 who fights; a box for the leader (centred at x 52) and the partner
// (x 128).
Image outing_select() {
    Image img(kW * 2, kH);
    const char* questions[2] = {"WHO LEADS?", "WHO FIGHTS?"};
    for (int f = 0; f < 2; ++f) {
        const int ox = f * kW;
        border(img, ox);
        heading(img, ox, questions[f]);
        box(img, ox + 18, 28, 68, 74);
        box(img, ox + 94, 28, 68, 74);
        for (int x = 26; x < 80; x += 3) put(img, ox + x, 69, kInkSoft);
        for (int x = 102; x < 156; x += 3) put(img, ox + x, 69, kInkSoft);
        TextStyle small = ink_text(kInkSoft);
        draw_text_centred(img, ox + 52, 107, "Leader", small);
        draw_text_centred(img, ox + 128, 107, "Partner", small);
    }
    return img;
}

// The selector over the choice: frame 1 rings the leader's box, frame 2 the
// partner's; frame 0 rings nothing.
Image outing_selector() {
    Image img(kW * 3, kH);
    for (int f = 1; f < 3; ++f) {
        const int x = f * kW + (f == 1 ? 16 : 92);
        round_rect_outline(img, x, 26, 72, 78, 5, kInk);
        round_rect_outline(img, x + 1, 27, 70, 76, 4, kInk);
    }
    return img;
}

// The held item shown off: a burst behind the leader (x 66) and the item (x 114),
// on a clear ground so that a venture's landscape shows through.
Image held_splash() {
    Image img(kW, kH);
    const Rgba paper = hex(0xF4F0D8, 235);
    fill_round_rect(img, 28, 26, 124, 76, 8, paper);
    round_rect_outline(img, 28, 26, 124, 76, 8, kInk);
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        if (i % 2 == 0)
            thick_line(img, 114 + 14 * std::cos(a), 60 + 14 * std::sin(a), 114 + 26 * std::cos(a),
                       60 + 26 * std::sin(a), 1.2, kInkSoft);
    }
    fill_ellipse(img, 114, 60, 12, 12, hex(0xFFFFFF, 200));
    ellipse_outline(img, 114, 60, 12, 12, kInk);
    fill_ellipse(img, 66, 81, 13, 3, kInkSoft);
    TextStyle st = ink_text();
    st.bold = true;
    st.advance = 7;
    draw_text_centred(img, 90, 90, "HELD ITEM", st);
    return img;
}

// The leader's "look!": a speech bubble with a mark, 16 x 16.
Image held_mark() {
    Image img(16, 16);
    fill_round_rect(img, 1, 0, 14, 11, 4, hex(0xFFFFFF));
    round_rect_outline(img, 1, 0, 14, 11, 4, kInk);
    fill_polygon(img, {{4, 10}, {8, 10}, {3, 15}}, kInk);
    fill_rect(img, 7, 2, 2, 5, kInk);
    fill_rect(img, 7, 8, 2, 1, kInk);
    return img;
}

// The item use page: the leader in the middle (x 90), the item on the right (134, 60).
Image outing_useitem() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "ITEM USE");
    fill_ellipse(img, 90, 67, 13, 3, kInkSoft);
    ellipse_outline(img, 134, 60, 12, 12, kInkSoft);
    return img;
}

}  // namespace

void melee_art(const AddPicture& add) {
    add("screen/battle_tourney.png", tourney_board);
    add("screen/tourney_lock.png", tourney_lock);
    add("screen/comp_winner.png", comp_winner);
    add("screen/battle_melee.png", raid_board);
    add("screen/melee_arena.png", melee_arena);
    add("screen/outing_bar.png", outing_bar);
    add("screen/outing_weather.png", outing_weather);
    add("screen/outing_quests.png", outing_quests);
    add("screen/outing_select.png", outing_select);
    add("screen/outing_selector.png", outing_selector);
    add("screen/outing_held_splash.png", held_splash);
    add("screen/outing_held_mark.png", held_mark);
    add("screen/outing_useitem.png", outing_useitem);
}

}  // namespace nubra::assetgen
