// The information screens: the creature's profile pages (portrait box, dates,
// the needs' bar frames with their symbols, level, species), the keeper's
// profile pages, the record pages, and the held-item splash and menu. LCD ink
// over the sheet; the screens write the values beside the captions, on the rows
// src/scenes/info/info_pages.hpp names.
#include <string>
#include <vector>

#include "art.hpp"
#include "font.hpp"
#include "lcd.hpp"
#include "palette.hpp"

namespace nubra::assetgen {

namespace {

using lcd::border;
using lcd::heading;
using lcd::ink_text;
using lcd::kClear;
using lcd::kH;
using lcd::kInk;
using lcd::kInkFaint;
using lcd::kInkSoft;
using lcd::kW;

// The rows of captions and values (InfoPages): the profiles' and the records'.
constexpr int kRowTop = 30, kRowStep = 16;
constexpr int kRecordTop = 38, kRecordStep = 14;
constexpr int kCaptionX = 14;

// Page dots at the bottom, the current one filled, and arrows to the neighbours.
void page_dots(Image& img, int ox, int page, int pages) {
    const int total = pages * 7 - 3;
    const int x0 = ox + kW / 2 - total / 2;
    for (int i = 0; i < pages; ++i) {
        if (i == page)
            fill_rect(img, x0 + i * 7, kH - 12, 4, 4, kInk);
        else
            rect_outline(img, x0 + i * 7, kH - 12, 4, 4, kInkSoft);
    }
    if (page > 0)
        for (int k = 0; k < 4; ++k)
            for (int j = -k; j <= k; ++j) blend(img, ox + 10 + k, kH - 10 + j, kInk);
    if (page + 1 < pages)
        for (int k = 0; k < 4; ++k)
            for (int j = -k; j <= k; ++j) blend(img, ox + kW - 11 - k, kH - 10 + j, kInk);
}

// A caption on the left of a row and a dotted rule under the row, for the value
// the screen writes at the right.
void caption_row(Image& img, int ox, int y, const std::string& caption) {
    draw_text(img, ox + kCaptionX, y, caption, ink_text());
    for (int x = ox + 12; x < ox + kW - 12; x += 2) put(img, x, y + 10, kInkFaint);
}

void caption_rows(Image& img, int ox, int top, int step, const std::vector<std::string>& captions) {
    for (size_t i = 0; i < captions.size(); ++i) caption_row(img, ox, top + int(i) * step, captions[i]);
}

// ---------------------------------------------------------------- symbols of the needs

// 7 x 7 symbols, one string a row, '#' for ink.
using Symbol = std::vector<std::string>;

Symbol need_symbol(const std::string& need) {
    if (need == "Hunger") return {"  ###  ", " ##### ", " ##### ", "  ###  ", "   #   ", "  # #  ", "  # #  "};
    if (need == "Energy") return {"   ### ", "  ###  ", " ###   ", " ######", "   ### ", "  ###  ", " ##    "};
    if (need == "Mood") return {" ##### ", "#     #", "# # # #", "#     #", "# ### #", "#     #", " ##### "};
    if (need == "Bond") return {" ## ## ", "#######", "#######", "#######", " ##### ", "  ###  ", "   #   "};
    if (need == "Stress") return {"#     #", " #   # ", "#  #  #", " # # # ", "  # #  ", " #   # ", "#     #"};
    if (need == "Duty") return {"#      ", "###### ", "#######", "###### ", "#      ", "#      ", "#      "};
    if (need == "Spirit") return {"   #   ", "  ##   ", "  ###  ", " ####  ", " ##### ", "#######", " ##### "};
    if (need == "Fun") return {"   #   ", "   #   ", "#######", " ##### ", "  ###  ", " ## ## ", "#     #"};
    return {};
}

void draw_symbol(Image& img, int x, int y, const Symbol& s) {
    for (size_t r = 0; r < s.size(); ++r)
        for (size_t c = 0; c < s[r].size(); ++c)
            if (s[r][c] == '#') put(img, x + int(c), y + int(r), kInk);
}

// A need's caption with its symbol and the frame of its bar (the bar itself is
// drawn by the screen at x 14, 152 x 8).
void need_row(Image& img, int ox, int caption_y, int bar_y, const std::string& need) {
    draw_symbol(img, ox + kCaptionX, caption_y, need_symbol(need));
    draw_text(img, ox + kCaptionX + 11, caption_y, need, ink_text());
    rect_outline(img, ox + 13, bar_y - 1, 154, 10, kInk);
    // Quarter marks above the bar.
    for (int q = 1; q < 4; ++q) fill_rect(img, ox + 14 + q * 38, bar_y - 3, 1, 2, kInkSoft);
}

// ---------------------------------------------------------------- profile pages

// The portrait page: the portrait's box on the left, the types' caption.
void portrait_page(Image& img, int ox) {
    round_rect_outline(img, ox + 9, 25, 70, 70, 4, kInk);
    round_rect_outline(img, ox + 10, 26, 68, 68, 3, kInkSoft);
    for (int x = ox + 84; x < ox + kW - 12; x += 2) put(img, x, 42, kInkFaint);  // under the name
    draw_text(img, ox + 96, 46, "Gender", ink_text());
    draw_text(img, ox + 84, 63, "Types", ink_text());
}

void level_page(Image& img, int ox) {
    caption_rows(img, ox, kRowTop, kRowStep, {"Level", "EXP", "To next level", "Battles", "Wins"});
}

Image creature_profile() {
    const char* titles[8] = {"PROFILE",       "AGE & DATES",  "HUNGER & ENERGY", "MOOD & BOND",
                             "STRESS & DUTY", "SPIRIT & FUN", "LEVEL",           "SPECIES"};
    const char* needs[4][2] = {{"Hunger", "Energy"}, {"Mood", "Bond"}, {"Stress", "Duty"}, {"Spirit", "Fun"}};
    Image img(kW * 8, kH);
    for (int f = 0; f < 8; ++f) {
        const int ox = f * kW;
        border(img, ox);
        heading(img, ox, titles[f]);
        page_dots(img, ox, f, 8);
        if (f == 0) {
            portrait_page(img, ox);
        } else if (f == 1) {
            caption_rows(img, ox, kRowTop, kRowStep, {"Age", "Colour", "Met on", "Days", "Birthday"});
        } else if (f <= 5) {
            need_row(img, ox, 34, 46, needs[f - 2][0]);
            need_row(img, ox, 70, 82, needs[f - 2][1]);
        } else if (f == 6) {
            level_page(img, ox);
        } else {
            // The creature stands on a short floor above its two rows.
            for (int x = ox + 64; x < ox + 116; x += 3) put(img, x, 71, kInk);
            caption_rows(img, ox, kRowTop + 3 * kRowStep, kRowStep, {"Species", "Personality"});
        }
    }
    return img;
}

// The keeper's three pages; frame 3 is the last page with the favour row (command mode).
Image keeper_profile() {
    Image img(kW * 4, kH);
    for (int f = 0; f < 4; ++f) {
        const int ox = f * kW;
        const int page = f == 3 ? 2 : f;
        border(img, ox);
        heading(img, ox, page == 0 ? "KEEPER" : page == 1 ? "KEEPER'S LEVEL" : "STANDING");
        page_dots(img, ox, page, 3);
        if (page == 0) {
            portrait_page(img, ox);
        } else if (page == 1) {
            level_page(img, ox);
        } else {
            std::vector<std::string> rows = {"Village", "Rank", "Rank EXP", "Money"};
            if (f == 3) rows.push_back("Favour");
            caption_rows(img, ox, kRowTop, kRowStep, rows);
        }
    }
    return img;
}

// Frames 0 and 1: a creature's two pages; frame 2: the keeper's second page, with
// no games row.
Image record_pages() {
    Image img(kW * 3, kH);
    for (int f = 0; f < 3; ++f) {
        const int ox = f * kW;
        const int page = f == 0 ? 0 : 1;
        border(img, ox);
        heading(img, ox, page == 0 ? "RECORDS: FIGHTS" : "RECORDS: DEEDS");
        page_dots(img, ox, page, 2);
        if (page == 0)
            caption_rows(img, ox, kRecordTop, kRecordStep, {"Battles", "Wins", "Tourneys", "Arenas", "Towers"});
        else if (f == 1)
            caption_rows(img, ox, kRecordTop, kRecordStep, {"Tasks", "Tours", "Games", "Events"});
        else
            caption_rows(img, ox, kRecordTop, kRecordStep, {"Tasks", "Tours", "Events"});
    }
    return img;
}

// ---------------------------------------------------------------- held item

// A small sparkle around the shown item.
void sparkle(Image& img, int x, int y) {
    put(img, x, y, kInk);
    for (int d = 1; d <= 2; ++d) {
        put(img, x - d, y, kInkSoft);
        put(img, x + d, y, kInkSoft);
        put(img, x, y - d, kInkSoft);
        put(img, x, y + d, kInkSoft);
    }
}

// The splash: the creature stands on the left (centred at 62, 70), the item in
// its box on the right (centred at 118, 70).
Image held_splash() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "HELD ITEM");
    for (int x = 34; x < 92; x += 3) put(img, x, 87, kInk);
    fill_round_rect(img, 100, 52, 36, 36, 4, kInkFaint);
    round_rect_outline(img, 100, 52, 36, 36, 4, kInk);
    sparkle(img, 96, 50);
    sparkle(img, 141, 58);
    sparkle(img, 138, 92);
    TextStyle st = ink_text();
    st.colour = kInkSoft;
    draw_text_centred(img, kW / 2, 102, "Look what I hold!", st);
    return img;
}

// The menu, one frame per choice: the item's box (centred at 26, 42) with its
// name beside it from x 46, and the two choices.
Image held_menu() {
    const char* choices[2] = {"Put in the pouch", "Leave it"};
    Image img(kW * 2, kH);
    TextStyle st;
    for (int f = 0; f < 2; ++f) {
        const int ox = f * kW;
        border(img, ox);
        heading(img, ox, "HELD ITEM");
        fill_round_rect(img, ox + 12, 28, 28, 28, 3, kInkFaint);
        round_rect_outline(img, ox + 12, 28, 28, 28, 3, kInk);
        for (int x = ox + 46; x < ox + kW - 12; x += 2) put(img, x, 48, kInkFaint);
        for (int i = 0; i < 2; ++i) {
            const int y = 68 + i * 18;
            if (i == f) {
                fill_round_rect(img, ox + 9, y - 3, kW - 18, 14, 3, kInk);
                cut_text(img, ox + 25, y, choices[i], st);
                for (int k = 0; k < 4; ++k)
                    for (int j = -k; j <= k; ++j) put(img, ox + 18 - k, y + 3 + j, kClear);
            } else {
                draw_text(img, ox + 25, y, choices[i], ink_text());
                fill_rect(img, ox + 18, y + 3, 2, 2, kInkSoft);
            }
        }
    }
    return img;
}

}  // namespace

void info_art(const AddPicture& add) {
    add("screen/info_profile.png", [] { return creature_profile(); });
    add("screen/info_profile_player.png", [] { return keeper_profile(); });
    add("screen/record_profile.png", [] { return record_pages(); });
    add("screen/active_item_splash.png", [] { return held_splash(); });
    add("screen/active_item.png", [] { return held_menu(); });
}

}  // namespace nubra::assetgen
