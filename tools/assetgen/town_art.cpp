// The town's quests and shop: the quest board and the player's list with the
// quest kinds' pictures, a quest's three status pages, the delivery's finish with
// its rank-up, the goods list, the buy, sell and refill screens and the refill
// menu. LCD ink throughout, so the sheet's colour shows through.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art.hpp"
#include "font.hpp"
#include "lcd.hpp"

namespace nubra::assetgen {

namespace {

using lcd::border;
using lcd::dotted;
using lcd::heading;
using lcd::ink_text;
using lcd::kClear;
using lcd::kH;
using lcd::kInk;
using lcd::kInkFaint;
using lcd::kInkSoft;
using lcd::kW;

void panel(Image& img, int x, int y, int w, int h, bool strong = true) {
    fill_round_rect(img, x, y, w, h, 4, kInkFaint);
    round_rect_outline(img, x, y, w, h, 4, strong ? kInk : kInkSoft);
}

// A pin holding a notice to the board.
void pin(Image& img, int x, int y) {
    fill_ellipse(img, x, y, 2.5, 2.5, kInk);
    put(img, x - 1, y - 1, kClear);
}

void triangle(Image& img, int x, int y, int dx, int dy) {
    // A small arrowhead of 4 rows pointing along (dx, dy).
    for (int k = 0; k < 4; ++k)
        for (int j = -k; j <= k; ++j) {
            const int along = 3 - k;
            put(img, x + dx * along + (dx == 0 ? j : 0), y + dy * along + (dy == 0 ? j : 0), kInk);
        }
}

// "<> 1  ^v 10": how the amount moves, under the amount box.
void amount_hint(Image& img, int x, int y) {
    triangle(img, x, y + 4, -1, 0);
    triangle(img, x + 8, y + 4, 1, 0);
    draw_text(img, x + 14, y, "1", ink_text(kInkSoft));
    triangle(img, x + 30, y + 3, 0, -1);
    triangle(img, x + 38, y + 5, 0, 1);
    draw_text(img, x + 44, y, "10", ink_text(kInkSoft));
}

// The amount's box: the field is drawn at (106, 99).
void amount_box(Image& img) {
    panel(img, 100, 95, 64, 16);
    amount_hint(img, 20, 99);
}

// ------------------------------------------------------------ quest kinds

// One kind's picture, 32 x 32 centred on (cx, cy), chosen by the first word of
// its title we know, else by what its target is.
void kind_icon(Image& img, int cx, int cy, const std::string& title, const std::string& target) {
    std::string t = title;
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    auto has = [&](const char* w) { return t.find(w) != std::string::npos; };
    if (has("survey") || (!has("trek") && target == "Zone" && !has("walk"))) {
        // A spyglass over a map with a cross.
        fill_rect(img, cx - 13, cy - 9, 26, 20, kInkFaint);
        rect_outline(img, cx - 13, cy - 9, 26, 20, kInk);
        line(img, cx - 5, cy - 9, cx - 5, cy + 10, kInkSoft);
        line(img, cx + 4, cy - 9, cx + 4, cy + 10, kInkSoft);
        line(img, cx + 6, cy - 2, cx + 10, cy + 2, kInk);
        line(img, cx + 10, cy - 2, cx + 6, cy + 2, kInk);
        thick_line(img, cx - 12, cy + 13, cx + 2, cy + 3, 2.0, kInk);
        fill_ellipse(img, cx + 3, cy + 2, 3, 3, kInkSoft);
        return;
    }
    if (has("trek") || has("walk")) {
        // A path winding up to a peak, with footprints.
        fill_polygon(img, {{cx - 14.0, cy + 12.0}, {cx - 2.0, cy - 12.0}, {cx + 14.0, cy + 12.0}}, kInkFaint);
        line(img, cx - 14, cy + 12, cx - 2, cy - 12, kInk);
        line(img, cx - 2, cy - 12, cx + 14, cy + 12, kInk);
        fill_polygon(img, {{cx - 6.0, cy - 4.0}, {cx - 2.0, cy - 12.0}, {cx + 2.0, cy - 4.0}}, kInk);
        for (int k = 0; k < 4; ++k) fill_ellipse(img, cx - 8 + k * 5, cy + 10 - k * 4 + (k % 2) * 2, 1.5, 2, kInk);
        return;
    }
    if (has("showdown") || has("duel") || has("battle")) {
        // Two crossed blades.
        thick_line(img, cx - 12, cy + 12, cx + 11, cy - 11, 1.2, kInk);
        thick_line(img, cx + 12, cy + 12, cx - 11, cy - 11, 1.2, kInk);
        line(img, cx - 12, cy + 6, cx - 6, cy + 12, kInk);
        line(img, cx + 12, cy + 6, cx + 6, cy + 12, kInk);
        fill_ellipse(img, cx, cy, 3, 3, kInkSoft);
        return;
    }
    if (has("egg")) {
        fill_ellipse(img, cx, cy + 1, 10, 13, kInkFaint);
        ellipse_outline(img, cx, cy + 1, 10, 13, kInk);
        for (int k = -2; k <= 2; ++k) fill_ellipse(img, cx + k * 4, cy + 2 + (k % 2) * 3, 1.5, 1.5, kInkSoft);
        fill_ellipse(img, cx - 4, cy - 6, 2, 3, kClear);
        return;
    }
    if (has("delivery") || has("parcel") || (target == "Item" && !has("errand"))) {
        // A parcel tied with string.
        fill_rect(img, cx - 12, cy - 7, 24, 18, kInkFaint);
        rect_outline(img, cx - 12, cy - 7, 24, 18, kInk);
        line(img, cx - 12, cy - 7, cx - 7, cy - 12, kInk);
        line(img, cx + 12, cy - 7, cx + 17, cy - 12, kInk);
        line(img, cx - 7, cy - 12, cx + 17, cy - 12, kInk);
        line(img, cx + 17, cy - 12, cx + 17, cy + 6, kInk);
        line(img, cx + 17, cy + 6, cx + 12, cy + 11, kInk);
        line(img, cx, cy - 7, cx, cy + 11, kInk);
        line(img, cx - 12, cy + 2, cx + 12, cy + 2, kInk);
        ellipse_outline(img, cx - 3, cy - 10, 3, 2, kInk);
        ellipse_outline(img, cx + 3, cy - 10, 3, 2, kInk);
        return;
    }
    if (has("errand")) {
        // A sealed letter.
        fill_rect(img, cx - 13, cy - 8, 26, 18, kInkFaint);
        rect_outline(img, cx - 13, cy - 8, 26, 18, kInk);
        line(img, cx - 13, cy - 8, cx, cy + 3, kInk);
        line(img, cx + 13, cy - 8, cx, cy + 3, kInk);
        fill_ellipse(img, cx, cy + 3, 3, 3, kInk);
        return;
    }
    if (has("escort") || target == "Citizen") {
        // Two walking figures, one leading the other.
        for (int k = 0; k < 2; ++k) {
            const int x = cx - 6 + k * 12, y = cy - 6 + k * 2;
            fill_ellipse(img, x, y - 4, 3.5, 3.5, k ? kInkSoft : kInk);
            fill_round_rect(img, x - 4, y + 1, 8, 11, 3, k ? kInkSoft : kInk);
            line(img, x - 2, y + 12, x - 4, y + 17, kInk);
            line(img, x + 2, y + 12, x + 4, y + 17, kInk);
        }
        return;
    }
    if (has("hunt") || target == "Species") {
        // A paw print in a sight.
        ellipse_outline(img, cx, cy, 14, 14, kInkSoft);
        line(img, cx - 15, cy, cx - 11, cy, kInk);
        line(img, cx + 11, cy, cx + 15, cy, kInk);
        line(img, cx, cy - 15, cx, cy - 11, kInk);
        line(img, cx, cy + 11, cx, cy + 15, kInk);
        fill_ellipse(img, cx, cy + 3, 5, 4, kInk);
        for (int k = -1; k <= 1; ++k) fill_ellipse(img, cx + k * 5, cy - 4 - (k == 0 ? 2 : 0), 2, 2.5, kInk);
        return;
    }
    // A kind we cannot tell: a scroll with a question mark.
    fill_rect(img, cx - 10, cy - 12, 20, 24, kInkFaint);
    rect_outline(img, cx - 10, cy - 12, 20, 24, kInk);
    TextStyle big = ink_text();
    big.scale = 2;
    draw_text(img, cx - 5, cy - 8, "?", big);
}

// One frame of 64 x 48 per quest kind, by the kind's id: its picture and its title.
Image quest_kinds(const std::vector<std::pair<std::string, std::string>>& kinds) {
    const int n = std::max<int>(1, int(kinds.size()));
    Image img(64 * n, 48);
    for (int f = 0; f < n; ++f) {
        const std::string title = f < int(kinds.size()) ? kinds[size_t(f)].first : "";
        const std::string target = f < int(kinds.size()) ? kinds[size_t(f)].second : "";
        kind_icon(img, f * 64 + 32, 18, title, target);
        std::string shown = title;
        while (!shown.empty() && text_width(shown, ink_text()) > 62) shown.pop_back();
        draw_text_centred(img, f * 64 + 32, 36, shown, ink_text());
    }
    return img;
}

// ------------------------------------------------------------ quest board and list

// The kind's picture box with two pins, top-left at (x, y), 68 x 52.
void kind_box(Image& img, int x, int y) {
    panel(img, x, y, 68, 52);
    pin(img, x + 7, y + 4);
    pin(img, x + 61, y + 4);
}

// The target strip across the screen: the line is written at y 88.
void target_strip(Image& img) { panel(img, 12, 83, kW - 24, 15, false); }

Image hub_quest() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "QUEST BOARD");
    kind_box(img, 14, 26);
    // The rank: a star and a box for its number (written at 126, 44).
    draw_text(img, 92, 30, "Rank", ink_text());
    const double sx = 102, sy = 48;
    std::vector<Pt> star;
    for (int k = 0; k < 10; ++k) {
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5, r = k % 2 ? 3.5 : 8.0;
        star.push_back({sx + r * std::cos(a), sy + r * std::sin(a)});
    }
    fill_polygon(img, star, kInk);
    panel(img, 118, 40, 40, 15, false);
    target_strip(img);
    return img;
}

Image quest_list() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "MY QUESTS");
    kind_box(img, 56, 26);
    target_strip(img);
    return img;
}

// ------------------------------------------------------------ status pages

void page_marks(Image& img, int ox, int page, int pages) {
    const int total = pages * 7 - 3;
    const int x0 = ox + kW / 2 - total / 2;
    for (int i = 0; i < pages; ++i) {
        if (i == page)
            fill_rect(img, x0 + i * 7, kH - 14, 4, 4, kInk);
        else
            rect_outline(img, x0 + i * 7, kH - 14, 4, 4, kInkSoft);
    }
    if (page > 0) triangle(img, ox + 12, kH - 12, -1, 0);
    if (page + 1 < pages) triangle(img, ox + kW - 13, kH - 12, 1, 0);
}

Image quest_status() {
    Image img(kW * 3, kH);
    const char* titles[3] = {"TARGET", "DETAILS", "CLIENT"};
    for (int f = 0; f < 3; ++f) {
        const int ox = f * kW;
        border(img, ox);
        heading(img, ox, titles[f]);
        page_marks(img, ox, f, 3);
    }
    // The target: a panel for the creature, the item or the area's two lines
    // (50, 64), the name under it (86). Wide enough for the longest motto
    // (27 letters, 162 pixels) with room either side.
    panel(img, 6, 28, kW - 12, 52, false);
    dotted(img, 20, kW - 20, 96);
    // The details: captions, values from x 58.
    const char* captions[4] = {"Area", "Rank", "Time", "Guild"};
    for (int k = 0; k < 4; ++k) {
        const int y = 34 + k * 18;
        draw_text(img, kW + 14, y, captions[k], ink_text(kInkSoft));
        dotted(img, kW + 58, 2 * kW - 12, y + 10);
    }
    // The client: a box where the client stands (centred 72, 56), the gender sign
    // at (100, 40), the pay on the line at 88.
    panel(img, 2 * kW + 50, 32, 44, 44);
    draw_text(img, 2 * kW + 100, 64, "Pays", ink_text(kInkSoft));
    panel(img, 2 * kW + 12, 84, kW - 24, 15, false);
    return img;
}

// ------------------------------------------------------------ the finish

void sparkle(Image& img, int x, int y, int r) {
    line(img, x - r, y, x + r, y, kInk);
    line(img, x, y - r, x, y + r, kInk);
    put(img, x - 1, y - 1, kInk), put(img, x + 1, y + 1, kInk);
    put(img, x + 1, y - 1, kInk), put(img, x - 1, y + 1, kInk);
}

// 0 to 2 the quest done, 3 the rank-up. The creature stands on y 84 at x 90.
Image quest_finish() {
    Image img(kW * 4, kH);
    for (int f = 0; f < 4; ++f) {
        const int ox = f * kW;
        border(img, ox);
        const bool rank_up = f == 3;
        heading(img, ox, rank_up ? "RANK UP!" : "QUEST DONE!");
        for (int x = ox + 30; x < ox + kW - 30; x += 3) put(img, x, 85, kInk);
        if (rank_up) {
            // Chevrons rising on either side.
            for (int side : {-1, 1})
                for (int k = 0; k < 3; ++k) {
                    const int cx = ox + 90 + side * 48, cy = 70 - k * 12;
                    line(img, cx - 8, cy + 5, cx, cy, kInk);
                    line(img, cx, cy, cx + 8, cy + 5, kInk);
                    line(img, cx - 8, cy + 6, cx, cy + 1, kInk);
                    line(img, cx, cy + 1, cx + 8, cy + 6, kInk);
                }
            draw_text_centred(img, ox + 90, 98, "Your rank rose", ink_text());
        } else {
            // A ribbon and sparkles for the client's thanks.
            sparkle(img, ox + 40, 40, 4);
            sparkle(img, ox + 142, 46, 3);
            sparkle(img, ox + 130, 30, 2);
            fill_ellipse(img, ox + 36, 64, 7, 7, kInkSoft);
            fill_polygon(img, {{ox + 31.0, 68.0}, {ox + 29.0, 80.0}, {ox + 35.0, 76.0}}, kInkSoft);
            fill_polygon(img, {{ox + 41.0, 68.0}, {ox + 43.0, 80.0}, {ox + 37.0, 76.0}}, kInkSoft);
            draw_text_centred(img, ox + 90, 98, "Thank you!", ink_text());
        }
    }
    return img;
}

// ------------------------------------------------------------ the shop

// The item's box (its picture centred on 32, 48) and the name's place (62, 32).
Image shop_item() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "SHOP");
    panel(img, 14, 30, 36, 36);
    dotted(img, 62, kW - 12, 54);
    draw_text(img, 62, 62, "Price", ink_text(kInkSoft));
    // A coin before the price (written at 106, 62).
    ellipse_outline(img, 99, 65, 3.5, 3.5, kInk);
    put(img, 99, 65, kInk);
    dotted(img, 62, kW - 12, 74);
    return img;
}

// The buy and sell screens: the item (centred 32, 42) and its name (54, 34), the
// money lines at 62 and 76, the amount box.
Image trade(const char* title) {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, title);
    panel(img, 14, 28, 36, 28);
    dotted(img, 18, kW - 18, 72);
    dotted(img, 18, kW - 18, 86);
    amount_box(img);
    return img;
}

// The refill screen: the supply's name (20, 34), its price, the money lines, the amount box.
Image shop_refill() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "REFILL");
    draw_text(img, 20, 46, "100 a unit", ink_text(kInkSoft));
    dotted(img, 18, kW - 18, 72);
    dotted(img, 18, kW - 18, 86);
    amount_box(img);
    return img;
}

// The three supplies' pictures, 28 x 28 centred on (cx, cy).
void supply_icon(Image& img, int cx, int cy, int which) {
    if (which == 0) {
        // A bowl of food with steam.
        fill_polygon(img, {{cx - 11.0, cy - 1.0}, {cx + 11.0, cy - 1.0}, {cx + 6.0, cy + 9.0}, {cx - 6.0, cy + 9.0}},
                     kInk);
        fill_ellipse(img, cx, cy - 2, 9, 3, kInkSoft);
        for (int k = -1; k <= 1; ++k) {
            line(img, cx + k * 5, cy - 6, cx + k * 5 + 1, cy - 9, kInkSoft);
            line(img, cx + k * 5 + 1, cy - 9, cx + k * 5, cy - 12, kInkSoft);
        }
    } else if (which == 1) {
        // A capsule.
        fill_round_rect(img, cx - 11, cy - 5, 22, 10, 5, kInkFaint);
        round_rect_outline(img, cx - 11, cy - 5, 22, 10, 5, kInk);
        fill_round_rect(img, cx - 11, cy - 5, 11, 10, 5, kInk);
        fill_rect(img, cx - 5, cy - 5, 5, 10, kInk);
    } else {
        // A rolled bandage with a cross.
        fill_round_rect(img, cx - 12, cy - 4, 24, 9, 2, kInkFaint);
        round_rect_outline(img, cx - 12, cy - 4, 24, 9, 2, kInk);
        fill_rect(img, cx - 1, cy - 11, 3, 9, kInk);
        fill_rect(img, cx - 5, cy - 8, 11, 3, kInk);
        for (int x = cx - 10; x < cx + 11; x += 4) put(img, x, cy, kInkSoft);
    }
}

// Three frames, the cursor's supply boxed with a pointer and named; the amount
// held is written at (20, 104).
Image refill_menu() {
    Image img(kW * 3, kH);
    const char* names[3] = {"Food", "Medicine", "Bandages"};
    for (int f = 0; f < 3; ++f) {
        const int ox = f * kW;
        border(img, ox);
        heading(img, ox, "REFILL");
        for (int k = 0; k < 3; ++k) {
            const int cx = ox + 40 + k * 50;
            const bool lit = k == f;
            fill_round_rect(img, cx - 19, 30, 38, 36, 4, lit ? kInkSoft : kInkFaint);
            round_rect_outline(img, cx - 19, 30, 38, 36, 4, lit ? kInk : kInkSoft);
            if (lit) {
                round_rect_outline(img, cx - 18, 31, 36, 34, 3, kInk);
                triangle(img, cx, 69, 0, -1);
            }
            supply_icon(img, cx, 48, k);
        }
        TextStyle st = ink_text();
        st.bold = true;
        st.advance = 7;
        draw_text_centred(img, ox + 90, 82, names[f], st);
        dotted(img, ox + 18, ox + kW - 18, 114);
    }
    return img;
}

}  // namespace

void town_art(const Catalogue& cat, const AddPicture& add) {
    add("object/quest_kinds.png", [&cat] { return quest_kinds(cat.quest_kinds); });
    add("screen/hub_quest.png", [] { return hub_quest(); });
    add("screen/quest_list.png", [] { return quest_list(); });
    add("screen/quest_status.png", [] { return quest_status(); });
    add("screen/quest_finish.png", [] { return quest_finish(); });
    add("screen/shop_item.png", [] { return shop_item(); });
    add("screen/shop_buy.png", [] { return trade("BUY"); });
    add("screen/shop_sell.png", [] { return trade("SELL"); });
    add("screen/shop_refill.png", [] { return shop_refill(); });
    add("screen/refill_menu.png", [] { return refill_menu(); });
}

}  // namespace nubra::assetgen
