// What the small screen shows: the boot pictures, list screens with one frame
// per choice, notices and entry fields, all drawn in LCD ink over the sheet; and
// the full-colour arrival pictures, landscapes and rooms.
#include <algorithm>
#include <cmath>

#include "art.hpp"
#include "creature.hpp"
#include "font.hpp"
#include "lcd.hpp"
#include "palette.hpp"

namespace nubra::assetgen {

namespace {

using lcd::border;
using lcd::kH;
using lcd::kInk;
using lcd::kInkFaint;
using lcd::kInkSoft;
using lcd::kW;

// Text without a newline comes back as one entry, and so does an empty string, as one empty line.
// The result therefore has at least one element, and draw_pages and draw_cards index [0] on the
// strength of that. A trailing newline adds an empty last line: "a\n" gives "a" and "".
std::vector<std::string> split_lines(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = s.find('\n', start);
        out.push_back(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// Fits a line into `width` pixels at the style's advance, cutting with "." when needed.
std::string fit(const std::string& s, int width, const TextStyle& st) {
    // The width test covers the whole line first, so text that fits is returned untouched and
    // gains no full stop.
    if (text_width(s, st) <= width) return s;
    std::string t = s;
    while (!t.empty() && text_width(t + ".", st) > width) t.pop_back();
    // When not even one letter fits beside the full stop, t has run empty and the result is "."
    // alone, however small the width is.
    return t + ".";
}

// A filled ink bar with the text cut out of it: lit letters on a dark band.
int banner(Image& img, int ox, int y, const std::vector<std::string>& lines) {
    TextStyle st;
    st.bold = true;
    st.advance = 7;
    int h = int(lines.size()) * 10 + 5;
    // The bar must be down before the text, since the letters are holes made in its ink.
    fill_round_rect(img, ox + 6, y, kW - 12, h, 3, kInk);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The first line is the heading; the lines under it keep their case.
        std::string ln = fit(i == 0 ? lcd::capitals(lines[i]) : lines[i], kW - 20, st);
        cut_text(img, ox + kW / 2 - text_width(ln, st) / 2, y + 3 + int(i) * 10, ln, st);
    }
    return y + h;
}

// A triangle pointing right, 4 wide and 7 high: column k stands at x + 3 - k and is 2k + 1 pixels
// tall, so the tip (k = 0) is at x + 3 and the widest column at x.
void cursor_arrow(Image& img, int x, int y, bool cut) {
    for (int k = 0; k < 4; ++k)
        for (int j = -k; j <= k; ++j) {
            int px = x + 3 - k, py = y + 3 + j;
            // put overwrites the pixel, which is what makes a hole in the bar; blending a fully
            // transparent colour would leave the ink as it was. The uncut form adds ink to what is
            // already there.
            if (cut)
                put(img, px, py, Rgba{0, 0, 0, 0});
            else
                blend(img, px, py, kInk);
        }
}

// A small picture beside a choice that names a thing: food for feeding, a bottle
// for medicine, a roll for bandages. Cut out of the bar on the chosen row.
void choice_icon(Image& img, const std::string& choice, int x, int y, bool cut) {
    // The whole choice must equal one of the words below, whatever its case: "Feed" gets a bowl,
    // "Feed all" gets nothing. A choice that matches no word draws no picture, so this can be
    // called for every row.
    std::string c = lower(choice);
    auto dot = [&](int px, int py) {
        if (cut)
            put(img, x + px, y + py, Rgba{0, 0, 0, 0});
        else
            blend(img, x + px, y + py, kInk);
    };
    // Builds the shapes from dot, so each rectangle follows the cut or ink mode by itself.
    auto box = [&](int px, int py, int w, int h) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) dot(px + i, py + j);
    };
    if (c == "feed" || c == "food" || c == "eat") {
        // A bowl heaped with food.
        box(0, 5, 11, 1), box(1, 6, 9, 1), box(2, 7, 7, 1), box(3, 8, 5, 1);
        box(2, 4, 7, 1), box(3, 3, 5, 1), box(4, 2, 3, 1);
    } else if (c == "medicine" || c == "drug" || c == "cure") {
        // A bottle with a cross on its label.
        box(3, 0, 4, 1), box(4, 1, 2, 2);
        for (int j = 3; j < 10; ++j)
            for (int i = 2; i < 8; ++i) {
                // The cross is two pixels wide (columns 4 and 5, rows 4 to 8) with an arm along
                // row 6 from column 3 to 6. Its pixels are skipped, so it shows as a gap in the
                // bottle in both modes.
                bool cross = (i == 4 || i == 5) ? (j >= 4 && j <= 8) : (j == 6 && i >= 3 && i <= 6);
                if (!cross) dot(i, j);
            }
    } else if (c == "bandage" || c == "gauze" || c == "dressing") {
        // A roll of gauze with its end unrolled.
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 8; ++i) {
                double dx = i - 3.5, dy = j - 4.0;
                double d2 = dx * dx + dy * dy;
                // Keeps a ring around (3.5, 4): a squared distance over 14 is outside the roll,
                // and 2.5 or less is the hole at its core. The half-pixel centre makes the eight
                // columns symmetrical.
                if (d2 <= 14 && d2 > 2.5) dot(i, j + 1);
            }
        box(4, 8, 8, 1), box(6, 7, 6, 1);
    }
}

// Draws one frame per choice, side by side, each with the full list and choice f highlighted. With
// no choices the loop draws nothing, which is why screen_picture sends an empty list to
// draw_notice instead.
void draw_list(Image& img, const ScreenRow& row) {
    size_t n = row.choices.size();
    std::vector<std::string> title = row.title.empty() ? std::vector<std::string>{} : split_lines(row.title);
    TextStyle st;
    for (size_t f = 0; f < n; ++f) {
        int ox = int(f) * kW;
        border(img, ox);
        // banner returns the bar's lower edge, so the list starts five pixels under a title of any
        // number of lines, or at y 10 when there is no title.
        int y0 = title.empty() ? 10 : banner(img, ox, 6, title) + 5;
        int avail = kH - 8 - y0;
        int cols = 1;
        // Rows share the space evenly but are never taller than 14. With 80 pixels and 5 choices,
        // 80 / 5 = 16 is held to 14; with 90 pixels and 10 choices the result is 9, which is under
        // 10 and switches to two columns.
        int rh = std::min(14, avail / std::max<int>(1, int(n)));
        if (rh < 10) {
            // Two columns, tighter rows, leaving the bottom line free for the screen's own text.
            cols = 2;
            avail -= 10;
            // Each column holds half the choices, rounded up. For the 10 choices in 90 pixels,
            // avail drops to 80, 80 / 5 = 16 is held to 11, and each column becomes 55 pixels
            // tall.
            rh = std::min(11, avail / std::max(1, int((n + 1) / 2)));
        }
        int per_col = cols == 1 ? int(n) : int((n + 1) / 2);
        int block = per_col * rh;
        // Centres the block in the space that is left: for 80 and 55 it starts 12 pixels below y0.
        // The max keeps a block taller than the space from moving up into the title.
        int top = y0 + std::max(0, (avail - block) / 2);
        int col_w = (kW - 16) / cols;
        for (size_t i = 0; i < n; ++i) {
            // Choices run down the first column and then down the second. With five to a column,
            // choice 7 lands in column 1, row 2.
            int c = cols == 1 ? 0 : int(i) / per_col;
            int r = cols == 1 ? int(i) : int(i) % per_col;
            int x = ox + 8 + c * col_w, y = top + r * rh;
            int indent = cols == 1 ? 16 : 11;
            // The indent leaves room for the arrow or the bullet at the left, and four more pixels
            // keep the text off the column's right edge.
            std::string text = fit(row.choices[i], col_w - indent - 4, st);
            // Centres eight-pixel text in the row and moves it one pixel down: a row of 14 puts it
            // at y + 4, a row of 11 at y + 2.
            int ty = y + (rh - 8) / 2 + 1;
            if (i == f) {
                // The bar is one pixel shorter than the row, so it does not touch the next one. It
                // has to be filled before the arrow, the text and the icon, which are all cut out
                // of it.
                fill_round_rect(img, x + 1, y, col_w - 2, rh - 1, 3, kInk);
                cursor_arrow(img, x + (cols == 1 ? 6 : 3), ty, true);
                cut_text(img, x + indent, ty, text, st);
            } else {
                // The rows that are not chosen are written in ink on the bare sheet, so they need
                // a copy of the style with a colour. The chosen row uses st itself, because its
                // letters are cut and not inked.
                TextStyle ink = st;
                ink.colour = kInk;
                draw_text(img, x + indent, ty, text, ink);
                fill_rect(img, x + indent - 7, ty + 3, 2, 2, kInkSoft);
            }
            // Icons appear in a single column with rows of at least 12. The icon is placed as 11
            // pixels tall, so a row of 12 gives an offset of 0 and a row of 14 an offset of 1.
            if (cols == 1 && rh >= 12) choice_icon(img, row.choices[i], x + col_w - 18, y + (rh - 11) / 2, i == f);
        }
    }
}

// Each frame shows one choice in its heading, with a row of dots telling which page it is. A title
// gives "title: choice" from its first line only; without one the choice stands alone.
void draw_pages(Image& img, const ScreenRow& row) {
    size_t n = row.choices.size();
    for (size_t f = 0; f < n; ++f) {
        int ox = int(f) * kW;
        border(img, ox);
        std::vector<std::string> head;
        if (!row.title.empty())
            head.push_back(split_lines(row.title)[0] + ": " + row.choices[f]);
        else
            head.push_back(row.choices[f]);
        banner(img, ox, 6, head);
        // Page dots and the arrows to the neighbouring pages.
        int total = int(n) * 7 - 3;
        int x0 = ox + kW / 2 - total / 2;
        for (size_t i = 0; i < n; ++i) {
            if (i == f)
                fill_rect(img, x0 + int(i) * 7, kH - 12, 4, 4, kInk);
            else
                rect_outline(img, x0 + int(i) * 7, kH - 12, 4, 4, kInkSoft);
        }
        // The first page has no arrow back and the last none onward, so a single page shows
        // neither. In both arrows k = 0 is the tip, so this one points left and grows wider to the
        // right, while the other mirrors it.
        if (f > 0)
            for (int k = 0; k < 4; ++k)
                for (int j = -k; j <= k; ++j) blend(img, ox + 10 + k, kH - 10 + j, kInk);
        if (f + 1 < n)
            for (int k = 0; k < 4; ++k)
                for (int j = -k; j <= k; ++j) blend(img, ox + kW - 11 - k, kH - 10 + j, kInk);
    }
}

// Draws a single frame in one of three layouts: a lone line with a badge, a banner over an entry
// box, or a banner over body text. `field` asks for the entry box, and then even a one-line title
// takes the banner layout.
void draw_notice(Image& img, const ScreenRow& row, bool field) {
    border(img, 0);
    std::vector<std::string> lines = split_lines(row.title);
    TextStyle ink;
    ink.colour = kInk;
    // An empty title also counts as one line, so it gives the badge with no words under it.
    if (lines.size() == 1 && !field) {
        // A single message: a warning badge above it.
        fill_ellipse(img, kW / 2.0, 40, 13, 13, kInk);
        TextStyle big;
        big.scale = 2;
        big.bold = true;
        cut_text(img, kW / 2 - 6, 33, "!", big);
        TextStyle b = ink;
        b.bold = true;
        b.advance = 7;
        draw_text_centred(img, kW / 2, 66, fit(lines[0], kW - 16, b), b);
        return;
    }
    // The first line becomes the heading and the rest the body. The empty checks here and below
    // keep lines[0] and the iterator arithmetic valid without relying on what split_lines returns.
    int y = banner(img, 0, 6, {lines.empty() ? std::string() : lines[0]}) + 6;
    std::vector<std::string> body(lines.begin() + (lines.empty() ? 0 : 1), lines.end());
    if (field) {
        int by = y + 8;
        fill_round_rect(img, 14, by, kW - 28, 16, 3, kInkFaint);
        round_rect_outline(img, 14, by, kW - 28, 16, 3, kInk);
        // The box is 16 tall, so moving 26 down from its top leaves a ten-pixel gap before the
        // first help line; the rest follow 11 pixels apart.
        y = by + 26;
        for (size_t i = 0; i < body.size(); ++i)
            draw_text_centred(img, kW / 2, y + int(i) * 11, fit(body[i], kW - 16, ink), ink);
        return;
    }
    int block = int(body.size()) * 11;
    // Centres the body between the banner and the lower border. A body taller than that space
    // starts right below the banner and runs on downward.
    int top = y + std::max(0, (kH - 8 - y - block) / 2);
    // Lines that name a value ("Token:") line up on the left; sentences are centred.
    bool captions =
        std::any_of(body.begin(), body.end(), [](const std::string& s) { return !s.empty() && s.back() == ':'; });
    // One line ending in a colon moves the whole body to the left, the other lines too, so that
    // captions and what goes with them share an edge.
    for (size_t i = 0; i < body.size(); ++i) {
        std::string ln = fit(body[i], kW - 20, ink);
        if (captions)
            draw_text(img, 12, top + int(i) * 11, ln, ink);
        else
            draw_text_centred(img, kW / 2, top + int(i) * 11, ln, ink);
    }
}

// A creature as LCD ink: darker colours give denser ink.
Image as_ink(const Image& src) {
    // Colour is dropped and only brightness is kept, as the density of a single ink. Pixels with
    // no alpha are left out, so the shape stays; any other alpha counts as fully there.
    Image out(src.w, src.h);
    for (size_t i = 0; i < src.px.size(); ++i) {
        const Rgba& p = src.px[i];
        if (p.a == 0) continue;
        double d = 1.0 - luma(p) / 255.0;
        // Even white gets a density of 60, so pale parts stay visible. Middle grey gives about
        // 155, and black would give 250 but is held to 240 on the next line.
        int a = int(60 + d * 190);
        out.px[i] = with_alpha(kInk, std::min(a, 240));
    }
    return out;
}

// The village `name` on a clear ground line (full-colour scenes, below).
void village_scene(Image& img, const std::string& name, int id, int ground);

// One card per choice: the title bar and the village the choice names, each
// built as its name says, for screens that page with left and right and name
// the choice themselves.
void draw_cards(Image& img, const ScreenRow& row) {
    // The choice's place is passed on as the village's id, which is mixed into its colours.
    // homelands does the same with its own list, so a name at the same place in both gets the same
    // kind of house and the same wall and roof.
    for (size_t f = 0; f < row.choices.size(); ++f) {
        int ox = int(f) * kW;
        border(img, ox);
        banner(img, ox, 6, {split_lines(row.title)[0]});
        // The village of the card's name, as LCD ink.
        int ground = 90;
        fill_rect(img, ox + 10, ground, kW - 20, 1, kInk);
        // The village is painted on a canvas of its own in full colour. Turning it into ink in the
        // sheet itself would also convert the border, the title bar and the ground line.
        Image scene(kW, kH);
        village_scene(scene, row.choices[f], int(f), ground);
        Image ink = as_ink(scene);
        // The contour is added after the change to ink, so it is drawn at full strength and keeps
        // pale walls readable against the empty sheet.
        outline(ink, kInk);
        blend_into(img, ink, ox, 0);
    }
}

}  // namespace

Image screen_picture(const ScreenRow& row) {
    // Notices and entry fields have one frame whatever the choices say. Other styles get a frame
    // per choice, and at least one, so that a row without choices still has a sheet to draw on.
    int frames = row.style == "notice" || row.style == "field" ? 1 : std::max<int>(1, int(row.choices.size()));
    Image img(kW * frames, kH);
    if (row.style == "pages")
        draw_pages(img, row);
    else if (row.style == "cards")
        draw_cards(img, row);
    else if (row.style == "notice")
        draw_notice(img, row, false);
    else if (row.style == "field")
        draw_notice(img, row, true);
    else if (row.choices.empty())
        draw_notice(img, row, false);
    else
        draw_list(img, row);
    // With "pages" or "cards" and no choices, the drawing loops do not run and the single frame is
    // returned as it was made. A style that none of the tests know is drawn as a list, or as a
    // notice when it has no choices.
    return img;
}

// n = 1 gives the maker's mark; any other number gives the title picture.
Image intro_picture(int n) {
    Image img(kW, kH);
    TextStyle big;
    big.scale = 3;
    big.bold = true;
    big.advance = 7;
    TextStyle ink;
    ink.colour = kInk;
    if (n == 1) {
        // The maker's mark: a little handheld with a heart on its screen.
        fill_round_rect(img, kW / 2 - 14, 14, 28, 38, 6, kInk);
        // The screen is first cleared and then filled one pixel smaller on each side, which leaves
        // a clear rim between the dark body and the faint screen.
        clear_rect(img, kW / 2 - 10, 19, 20, 15);
        fill_rect(img, kW / 2 - 9, 20, 18, 13, kInkFaint);
        static const char* heart[5] = {".##.##.", "#######", ".#####.", "..###..", "...#..."};
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                if (heart[y][x] == '#') put(img, kW / 2 - 3 + x, 24 + y, kInk);
        // Two crossing bars, 6 by 2 and 2 by 6, make the direction pad; the two ellipses after
        // them are the buttons. All are cleared out of the filled body, so they must come after
        // it.
        clear_rect(img, kW / 2 - 9, 41, 6, 2);
        clear_rect(img, kW / 2 - 7, 39, 2, 6);
        clear_ellipse(img, kW / 2.0 + 6, 40, 2, 2);
        clear_ellipse(img, kW / 2.0 + 9, 45, 2, 2);
        big.colour = kInk;
        draw_text_centred(img, kW / 2, 66, "TAVIK", big);
        draw_text_centred(img, kW / 2, 98, "pocket creature device", ink);
        return img;
    }
    // The cartridge's title with a hatchling waving from behind it.
    SpeciesInfo mascot;
    mascot.id = 0;
    mascot.name = "Nubra";
    mascot.type1 = "Fire";
    mascot.type2 = "Light";
    mascot.race = "Animals";
    mascot.family = "Fauna";
    mascot.line = 1;
    mascot.stage = 1;
    // make_genome works the body out from the fields above; the plan, ears and tail are then set
    // by hand, so these three stay the same whatever the genome came out as.
    Genome g = make_genome(mascot);
    g.plan = Plan::Beast;
    g.ears = 1;
    g.tail = 6;
    Image pet = as_ink(upscale(draw_creature(g, 2, 0, FormLook::Normal, 1), 2));
    // The creature goes down before the title bar. The bar then covers its lower part, and that
    // makes it look out from behind.
    blend_into(img, pet, kW / 2 - 32, 2);
    fill_round_rect(img, 22, 62, kW - 44, 30, 6, kInk);
    big.colour = kInk;
    cut_text(img, kW / 2 - text_width("NUBRA", big) / 2, 66, "NUBRA", big);
    draw_text_centred(img, kW / 2, 100, "raise - train - explore", ink);
    for (int x = 30; x < kW - 30; x += 6) put(img, x, 114, kInkSoft);
    return img;
}

// ---------------------------------------------------------------- markers

Image list_arrows(bool animated) {
    // The two forms differ in what a frame means: animated frames are two moments of the same pair
    // of arrows, while the four still frames are states to choose from.
    int frames = animated ? 2 : 4;
    Image img(kW * frames, kH);
    // dir is -1 for left and 1 for right. Column k = 0 is the tip, four pixels from x in that
    // direction, and the arrow widens to nine pixels at x itself.
    auto arrow = [&](int ox, int x, int y, int dir) {
        for (int k = 0; k < 5; ++k)
            for (int j = -k; j <= k; ++j) blend(img, ox + x + dir * (4 - k), y + j, kInk);
    };
    for (int f = 0; f < frames; ++f) {
        int ox = f * kW;
        if (animated) {
            // In the second frame both arrows move two pixels outward. The left tip goes from
            // column 2 to column 0; a larger step would cross into the neighbouring frame.
            int off = f == 0 ? 0 : 2;
            arrow(ox, 6 - off, kH / 2, -1);
            arrow(ox, kW - 11 + off, kH / 2, 1);
            continue;
        }
        // 0 no arrows, 1 the last entry (back only), 2 both, 3 the first entry (on only).
        if (f == 1 || f == 2) arrow(ox, 6, kH / 2, -1);
        if (f == 2 || f == 3) arrow(ox, kW - 11, kH / 2, 1);
    }
    return img;
}

Image gender_icons() {
    Image img(16, 8);
    const Rgba blue = hex(0x3C78E0), pink = hex(0xE04C94), edge = hex(0x181828);
    // One frame per gender: 0 the female (a ring with a cross below), 1 the male
    // (a ring with an arrow to the upper right).
    ellipse_outline(img, 4.0, 3.0, 2.6, 2.6, pink);
    line(img, 4, 5, 4, 7, pink);
    line(img, 3, 6, 5, 6, pink);
    ellipse_outline(img, 11.0, 4.5, 2.6, 2.6, blue);
    line(img, 13, 2, 15, 0, blue);
    put(img, 14, 0, blue), put(img, 15, 1, blue);
    // The outline is made on a copy and the icon is then laid over it again, so the edge shows
    // around the strokes while the strokes keep their own colours.
    Image with_edge = img;
    outline(with_edge, with_alpha(edge, 120));
    blend_into(with_edge, img, 0, 0);
    return with_edge;
}

Image ok_marks() {
    Image img(48, 12);
    // Each badge fills a 24-pixel frame apart from one column at either side. A darker copy one
    // pixel lower goes first and shows as a thin lower edge.
    auto badge = [&](int ox, Rgba c, const char* text) {
        fill_round_rect(img, ox + 1, 1, 22, 10, 3, shade(c, 0.4));
        fill_round_rect(img, ox + 1, 0, 22, 10, 3, c);
        TextStyle st;
        st.colour = hex(0xFFFFFF);
        draw_text(img, ox + 6, 1, text, st);
    };
    badge(0, hex(0x38A858), "OK");
    badge(24, hex(0xD84040), "NG");
    return img;
}

// ---------------------------------------------------------------- full-colour scenes

namespace {

// What the night keeps bright: window and lantern light, and glowing crystals.
const Rgba kLamp = hex(0xFFE27A);
// nightfall recognises lights by comparing pixels with this colour and kLamp exactly. Anything
// meant to glow must be painted with the unchanged constant: a shaded or mixed version is darkened
// like the rest of the scene.
const Rgba kCrystal = hex(0x78F0E0);

// The open sky a landscape was painted under, so that night can find it again.
struct Sky {
    // Stays false for lands that paint a backdrop of their own, such as caves. nightfall then
    // darkens everything and adds no stars and no moon.
    bool open = false;
    Rgba top, bottom;
    // sky paints with this and nightfall compares with it, so both must go through the same
    // formula. Even a slight difference in rounding would make the sky count as scenery.
    Rgba at(int y) const { return mix(top, bottom, double(y) / kH); }
};

void sky(Image& img, int ox, int w, Rgba top, Rgba bottom, Sky& out) {
    out = Sky{true, top, bottom};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < w; ++x) put(img, ox + x, y, out.at(y));
}

// `base` is the middle height of the ridge and `amp` the furthest it strays, since the two waves
// weigh 0.6 and 0.4. `freq` must be a whole number for the edges to meet, and callers round it
// with their cycles helper.
void hills(Image& img, int ox, int w, int base, double amp, double freq, double phase, Rgba c) {
    for (int x = 0; x < w; ++x) {
        double fx = double(x) / w;
        // Whole waves across the frame so wide landscapes tile.
        int h = int(base - amp * (0.6 * std::sin(fx * 2 * 3.14159265 * freq + phase) +
                                  0.4 * std::sin(fx * 2 * 3.14159265 * freq * 2 + phase * 1.7)));
        // The crest row is drawn lighter and everything below it down to the bottom edge is
        // filled, so later hills and the ground must be painted over this one. A ridge above the
        // picture starts at row 0 and has no light crest.
        for (int y = std::max(0, h); y < kH; ++y) put(img, ox + x, y, y == h ? light(c, 0.25) : c);
    }
}

// x is the middle of the trunk and `ground` the row it stands on. The trunk covers only the lower
// half of h, because the leaves hide the rest.
void tree(Image& img, int x, int ground, int h, Rgba leaf, bool pine) {
    fill_rect(img, x - 1, ground - h / 2, 3, h / 2, hex(0x6A4A30));
    if (pine) {
        // Three tiers overlap from the top down, each wider than the last. For h = 20 they start
        // 20, 16 and 12 above the ground, reach 4, 7 and 10 pixels to the side and are 6 tall
        // each.
        for (int k = 0; k < 3; ++k) {
            int top = ground - h + k * h / 5;
            int wdt = 4 + k * 3;
            fill_polygon(img,
                         {{double(x), double(top)},
                          {double(x - wdt), double(top + h / 3)},
                          {double(x + wdt + 1), double(top + h / 3)}},
                         k % 2 ? leaf : shade(leaf, 0.12));
        }
    } else {
        // A dark ellipse goes first, the main crown a little higher over it, and a small light one
        // at the upper left last; the order leaves shade below and light above.
        fill_ellipse(img, x + 0.5, ground - h * 0.65, h * 0.38, h * 0.34, shade(leaf, 0.15));
        fill_ellipse(img, x - 0.5, ground - h * 0.72, h * 0.32, h * 0.28, leaf);
        fill_ellipse(img, x - h * 0.12, ground - h * 0.8, h * 0.12, h * 0.1, light(leaf, 0.3));
    }
}

// Night over a day scene: the open sky turns deep blue with stars and a moon,
// everything else darker and bluer as moonlight has it, and lamplight stays
// warm with a glow around it.
void nightfall(Image& img, int ox, int w, uint64_t seed, const Sky& sky, bool moon) {
    const Rgba night_top = hex(0x0A0E2C), night_low = hex(0x2C3E70);
    // The map is made from the day picture while it is being darkened, because afterwards the sky
    // can no longer be told from scenery by its colour. For the same reason this must run once per
    // frame, after everything that should be dark has been painted.
    std::vector<uint8_t> what(size_t(w) * kH, 0);  // 1 open sky, 2 lamplight
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba& p = img.at(ox + x, y);
            if (p == kLamp || p == kCrystal) {
                // Lights keep their colour untouched; marking them here is what the glow pass
                // below works from.
                what[size_t(y) * w + x] = 2;
            } else if (sky.open && p == sky.at(y)) {
                what[size_t(y) * w + x] = 1;
                // The power of 1.4 holds the dark upper blue further down, so the sky brightens
                // mostly near the horizon: halfway down, the mix is about 0.38 and not 0.5.
                p = mix(night_top, night_low, std::pow(double(y) / kH, 1.4));
            } else {
                // The colour moves 40 percent toward deep blue and is then halved, so white ends
                // near (82, 85, 96). The pixel's own alpha is put back on the next line, so
                // cut-out parts stay cut out.
                Rgba t = scale(mix(p, hex(0x1C2A60), 0.4), 0.5);
                p = Rgba{t.r, t.g, t.b, p.a};
            }
        }
    // The glow of every lamp on what is around it.
    Image lit = img;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < w; ++x) {
            if (what[size_t(y) * w + x] != 2) continue;
            // Each light pixel warms its surroundings, and since the result is read and written in
            // `lit`, the glows add up: a big window shines more strongly than a small one. Other
            // light pixels are skipped and keep their colour.
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    int qx = x + dx, qy = y + dy;
                    if (qx < 0 || qy < 0 || qx >= w || qy >= kH || what[size_t(qy) * w + qx] == 2) continue;
                    double d2 = dx * dx + dy * dy;
                    // Makes the glow round: an offset of (3, 1) gives 10 and is kept, (3, 2) gives
                    // 13 and is not. The strength falls from about 0.145 right beside the light to
                    // about 0.015 at the rim.
                    if (d2 > 10) continue;
                    Rgba& q = lit.at(ox + qx, qy);
                    q = mix(q, hex(0xFFC060, q.a), 0.16 * (1.0 - d2 / 11.0));
                }
        }
    img = std::move(lit);
    if (!sky.open) return;
    // The stars get dice of their own, made from the scene's seed, so the same scene has the same
    // stars on each run and they do not depend on how many rolls the landscape took.
    Dice d(seed ^ 0x5A5A);
    for (int i = 0; i < w / 4; ++i) {
        int x = d.range(0, w - 1), y = d.range(0, 70);
        // A star that would land on a hill, a cloud or a roof is dropped and not tried again, so w
        // / 4 is the largest number and a crowded sky has fewer.
        if (what[size_t(y) * w + x] != 1) continue;
        bool big = d.chance(0.12);
        Rgba star = with_alpha(hex(0xFFF8D8), d.range(120, 255));
        put(img, ox + x, y, star);
        // Big stars get four fainter neighbours. The edge test must come first, because the map is
        // indexed with those neighbours directly.
        if (big && x > 0 && x + 1 < w && y > 0 && y + 1 < kH)
            for (const auto& o : {Pt{-1, 0}, Pt{1, 0}, Pt{0, -1}, Pt{0, 1}}) {
                int qx = x + int(o.x), qy = y + int(o.y);
                if (what[size_t(qy) * w + qx] == 1) put(img, ox + qx, qy, with_alpha(star, 110));
            }
    }
    if (moon) {
        // Painted after the stars so that it covers any behind it: two faint discs for the halo,
        // the bright disc, then two darker spots.
        double mx = ox + w * 0.8, my = 22;
        fill_ellipse(img, mx, my, 12, 12, hex(0xF8F0C8, 26));
        fill_ellipse(img, mx, my, 9, 9, hex(0xF8F0C8, 30));
        fill_ellipse(img, mx, my, 6.5, 6.5, hex(0xF8F0C8));
        fill_ellipse(img, mx - 1.5, my - 1.5, 1.5, 1.2, hex(0xE0D8B0));
        fill_ellipse(img, mx + 2, my + 1.5, 1.2, 1.0, hex(0xE0D8B0));
    }
}

enum class Land { Grass, Forest, Desert, Water, Mountain, Cave, Snow, Volcano, Swamp, Ruins, Sky, Rift };

// Words are looked for anywhere in the name and the first group that matches wins, so the order of
// the tests decides names that fit several. "Ironwood" is a forest although "iron" alone means
// mountains, and "Deep Sea" is water, not a cave.
Land land_of(const std::string& name, int id) {
    std::string n = lower(name);
    auto has = [&](const char* w) { return n.find(w) != std::string::npos; };
    if (has("forest") || has("wood") || has("jungle") || has("grove")) return Land::Forest;
    if (has("desert") || has("dune") || has("sand") || has("waste")) return Land::Desert;
    if (has("sea") || has("ocean") || has("beach") || has("lake") || has("river") || has("coast") || has("reef") ||
        has("port") || has("tide"))
        return Land::Water;
    if (has("mount") || has("peak") || has("hill") || has("cliff") || has("crag") || has("iron")) return Land::Mountain;
    if (has("cave") || has("cavern") || has("mine") || has("under") || has("deep") || has("hollow")) return Land::Cave;
    if (has("snow") || has("ice") || has("frost") || has("tundra") || has("glacier")) return Land::Snow;
    if (has("volcan") || has("lava") || has("magma") || has("cinder") || has("ash")) return Land::Volcano;
    if (has("swamp") || has("marsh") || has("bog") || has("fen") || has("reed")) return Land::Swamp;
    if (has("ruin") || has("city") || has("town") || has("temple") || has("tower")) return Land::Ruins;
    if (has("sky") || has("cloud") || has("heaven") || has("air")) return Land::Sky;
    if (has("rift") || has("void") || has("abyss") || has("dream")) return Land::Rift;
    if (has("plain") || has("field") || has("meadow") || has("grass") || has("moss") || has("pebble"))
        return Land::Grass;
    if (n.empty() && id == 8) return Land::Rift;
    // Names without a known word take a land by number, so neighbouring ids differ: id 13 gives 13
    // % 12 = 1, a forest. The list has twelve entries, and the 12 below must change with it.
    static const Land cycle[] = {Land::Grass, Land::Forest,  Land::Desert, Land::Water, Land::Mountain, Land::Cave,
                                 Land::Snow,  Land::Volcano, Land::Rift,   Land::Swamp, Land::Ruins,    Land::Sky};
    return cycle[size_t(id) % 12];
}

// Grass, forest, desert, water, mountains and caves (see landscape); false for other land.
bool warm_land(Image& img, int ox, int w, Land land, bool night, Dice& d, Sky& open) {
    const int ground = 100;
    // Rounds the number of waves to a whole one, and at least one, so that the left and right
    // edges meet: at w = 420 a wave length of 140 gives 3, and 90 gives 4.67, rounded to 5.
    auto cycles = [&](double per) { return std::max(1.0, std::round(w / per)); };
    switch (land) {
        case Land::Grass:
        case Land::Forest: {
            // Each land is painted back to front: sky, far hills, near hills, ground, then what
            // stands on it. sky also fills in `open`, without which the night would have no stars
            // here.
            sky(img, ox, w, hex(0x78B8F0), hex(0xD0ECF8), open);
            hills(img, ox, w, 78, 10, cycles(140), d.real(0, 6), hex(0x88B868));
            hills(img, ox, w, 92, 6, cycles(90), d.real(0, 6), hex(0x68A850));
            fill_rect(img, ox, ground, w, kH - ground, hex(0x58983C));
            int n = land == Land::Forest ? w / 11 : w / 40;
            for (int i = 0; i < n; ++i) {
                // The width is split into n equal slots and each tree is moved about inside its
                // own, so they look scattered without leaving large holes. At w = 420 a forest
                // gets 38 trees and grassland 10.
                int x = int((i + d.real(0.1, 0.9)) * w / n);
                tree(img, ox + x, ground + d.range(0, 4), d.range(14, land == Land::Forest ? 30 : 20),
                     land == Land::Forest ? hex(0x2E7838) : hex(0x48A040), false);
            }
            for (int i = 0; i < w / 5; ++i) {
                int x = d.range(0, w - 1), y = d.range(ground + 3, kH - 2);
                // Out of every six specks four are pale grass; the ones where i divides by three
                // are flowers, yellow for odd i and pink for even.
                put(img, ox + x, y, i % 3 ? hex(0x70B050) : (i % 2 ? hex(0xF8E060) : hex(0xF08098)));
            }
            break;
        }
        case Land::Desert: {
            sky(img, ox, w, hex(0x88C0F0), hex(0xF8E0B0), open);
            // Left out at night, when nightfall puts a moon in the sky; a sun painted here would
            // stay behind as a second, dimmed disc.
            if (!night) fill_ellipse(img, ox + w * 0.7, 24, 9, 9, hex(0xFFF0A0));
            hills(img, ox, w, 88, 9, cycles(120), d.real(0, 6), hex(0xE0B870));
            fill_rect(img, ox, ground, w, kH - ground, hex(0xE8C880));
            // The divisor w / 60 below cannot be zero, since the loop does not run at all when w
            // is under 60. The same holds for the other loops here that divide by their own count.
            for (int i = 0; i < w / 60; ++i) {
                int x = ox + int((i + 0.5) * w / (w / 60));
                fill_rect(img, x - 2, ground - 16, 4, 17, hex(0x4C9048));
                fill_rect(img, x - 7, ground - 11, 3, 6, hex(0x4C9048));
                fill_rect(img, x - 7, ground - 7, 6, 3, hex(0x4C9048));
                fill_rect(img, x + 4, ground - 13, 3, 5, hex(0x4C9048));
            }
            for (int i = 0; i < w / 4; ++i)
                put(img, ox + d.range(0, w - 1), d.range(ground + 2, kH - 1), hex(0xC8A060));
            break;
        }
        case Land::Water: {
            sky(img, ox, w, hex(0x60A8F0), hex(0xC8E8F8), open);
            for (int i = 0; i < w / 50; ++i)
                fill_ellipse(img, ox + d.range(10, w - 10), d.range(12, 40), d.range(8, 14), 3.5, hex(0xF8FCFF, 200));
            // The sea covers the sky from y 70 down and darkens with depth. The test on x and y
            // picks thin slanting rows of bright pixels as glints, without using the dice.
            for (int y = 70; y < kH; ++y)
                for (int x = 0; x < w; ++x) {
                    Rgba c = mix(hex(0x3890D0), hex(0x1C5898), double(y - 70) / (kH - 70));
                    if ((x + y * 3) % 23 == 0 && y % 4 == 0) c = light(c, 0.5);
                    put(img, ox + x, y, c);
                }
            for (int x = 0; x < w; ++x) {
                // The beach line sways three pixels around ground + 2 in whole waves, so it meets
                // itself at the edges. Its first row is nearly white, as foam.
                int h = ground + 2 + int(3 * std::sin(x * 2 * 3.14159265 * cycles(60) / w));
                for (int y = h; y < kH; ++y) put(img, ox + x, y, y == h ? hex(0xF8F0D0) : hex(0xE8D8A0));
            }
            break;
        }
        case Land::Mountain: {
            sky(img, ox, w, hex(0x7098D8), hex(0xD8E4F0), open);
            int peaks = int(cycles(70));
            for (int i = 0; i < peaks; ++i) {
                // Peaks stand evenly, each in the middle of its share of the width, and only their
                // height is rolled. A peak is 90 wide at its foot, so with 70 pixels or so for
                // each they overlap into a range.
                double x = (i + 0.5) * w / peaks;
                double hgt = d.real(40, 70);
                fill_polygon(img,
                             {{ox + x - 45, double(ground)}, {ox + x, ground - hgt}, {ox + x + 45, double(ground)}},
                             hex(0x7C7488));
                fill_polygon(
                    img, {{ox + x - 10, ground - hgt + 14}, {ox + x, ground - hgt}, {ox + x + 10, ground - hgt + 14}},
                    hex(0xF0F4F8));
            }
            fill_rect(img, ox, ground, w, kH - ground, hex(0x8C8070));
            for (int i = 0; i < w / 20; ++i)
                fill_ellipse(img, ox + d.range(0, w), d.range(ground + 4, kH - 4), 3, 2, hex(0x6C6458));
            break;
        }
        case Land::Cave: {
            // Caves paint their own dark backdrop and leave `open` alone, so the night has no sky
            // to find and adds neither stars nor moon.
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < w; ++x) put(img, ox + x, y, mix(hex(0x2A2430), hex(0x3C3444), double(y) / kH));
            for (int i = 0; i < w / 14; ++i) {
                double x = ox + (i + 0.5) * w / (w / 14);
                double hgt = d.real(8, 26);
                fill_polygon(img, {{x - 5, 0}, {x, hgt}, {x + 5, 0}}, hex(0x4C4456));
            }
            // Uses kCrystal unmixed, so that at night these keep their colour and light up the
            // rock around them.
            for (int i = 0; i < w / 40; ++i) fill_ellipse(img, ox + d.range(5, w - 5), d.range(30, 80), 2, 3, kCrystal);
            fill_rect(img, ox, ground, w, kH - ground, hex(0x463E4C));
            for (int x = 0; x < w; x += 3) put(img, ox + x, ground, hex(0x5C5464));
            break;
        }
        // Nothing has been drawn and no dice rolled by this point, so cold_or_strange_land can
        // start on the same dice as if this had not been called.
        default: return false;
    }
    return true;
}

// Snow, volcanoes, swamps, ruins, the sky and the rift (see landscape).
void cold_or_strange_land(Image& img, int ox, int w, Land land, Dice& d, Sky& open) {
    const int ground = 100;
    auto cycles = [&](double per) { return std::max(1.0, std::round(w / per)); };
    switch (land) {
        case Land::Snow: {
            sky(img, ox, w, hex(0xA8C8E8), hex(0xE8F0F8), open);
            hills(img, ox, w, 84, 10, cycles(130), d.real(0, 6), hex(0xDCE8F0));
            fill_rect(img, ox, ground, w, kH - ground, hex(0xF0F6FA));
            // One pine in each slot of about 30 pixels, kept between 0.2 and 0.8 of the slot so
            // that neighbours do not share a trunk.
            for (int i = 0; i < w / 30; ++i)
                tree(img, ox + int((i + d.real(0.2, 0.8)) * w / (w / 30)), ground + 2, d.range(16, 26), hex(0x2C6848),
                     true);
            for (int i = 0; i < w / 3; ++i) put(img, ox + d.range(0, w - 1), d.range(0, kH - 1), hex(0xFFFFFF, 200));
            break;
        }
        case Land::Volcano: {
            // The glowing air is painted here and not through sky, so `open` stays closed and the
            // night only darkens it.
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < w; ++x) put(img, ox + x, y, mix(hex(0x502030), hex(0xD86838), double(y) / kH));
            int peaks = int(cycles(140));
            for (int i = 0; i < peaks; ++i) {
                double x = ox + (i + 0.5) * w / peaks;
                fill_polygon(img, {{x - 50, double(ground)}, {x - 8, 40}, {x + 8, 40}, {x + 50, double(ground)}},
                             hex(0x3A2A30));
                fill_polygon(img, {{x - 6, 40}, {x + 6, 40}, {x + 3, 60}, {x - 2, 52}}, hex(0xF89030));
            }
            fill_rect(img, ox, ground, w, kH - ground, hex(0x2E2428));
            // A broken line of lava: the sine is above 0.7 for about 7 or 8 pixels out of every
            // 30, which makes the dashes, and the slower sine moves them up and down by up to
            // three pixels.
            for (int x = 0; x < w; ++x)
                if (std::sin(x * 0.21) > 0.7) put(img, ox + x, ground + 6 + int(3 * std::sin(x * 0.05)), hex(0xF8A040));
            break;
        }
        case Land::Swamp: {
            sky(img, ox, w, hex(0x98B098), hex(0xD8DCC0), open);
            hills(img, ox, w, 90, 5, cycles(100), d.real(0, 6), hex(0x5C7850));
            // The water begins six rows above the usual ground and covers the foot of the hills.
            // Ripples come every seven rows and step up one row for each nine pixels to the right.
            for (int y = 94; y < kH; ++y)
                for (int x = 0; x < w; ++x) put(img, ox + x, y, (y + x / 9) % 7 == 0 ? hex(0x587860) : hex(0x486850));
            for (int i = 0; i < w / 8; ++i) {
                int x = d.range(0, w - 1), h = d.range(6, 14);
                line(img, ox + x, ground + 4, ox + x, ground + 4 - h, hex(0x708840));
                put(img, ox + x, ground + 4 - h, hex(0x8A6038));
            }
            break;
        }
        case Land::Ruins: {
            sky(img, ox, w, hex(0x90B0D8), hex(0xE8E0D0), open);
            hills(img, ox, w, 90, 6, cycles(160), d.real(0, 6), hex(0xA8A088));
            fill_rect(img, ox, ground, w, kH - ground, hex(0xB0A488));
            for (int i = 0; i < w / 36; ++i) {
                int x = ox + int((i + 0.5) * w / (w / 36));
                int h = d.range(18, 44);
                // A column is a shaft 8 wide, a slab 12 wide on top and one dark groove. The
                // heights from 18 to 44 make some look broken off.
                fill_rect(img, x - 4, ground - h, 8, h, hex(0xD8D0BC));
                fill_rect(img, x - 6, ground - h - 3, 12, 3, hex(0xC8C0AA));
                line(img, x - 2, ground - h, x - 2, ground, hex(0xB8B09C));
            }
            break;
        }
        case Land::Sky: {
            sky(img, ox, w, hex(0x58A0F0), hex(0xB8E0FF), open);
            for (int i = 0; i < w / 24; ++i) {
                double x = ox + d.range(0, w), y = d.range(20, 90);
                fill_ellipse(img, x, y, 12, 5, hex(0xFFFFFF, 230));
                fill_ellipse(img, x + 6, y - 3, 8, 5, hex(0xFFFFFF, 230));
            }
            for (int x = 0; x < w; ++x) {
                // The floor is cloud as well: a gently waving edge with three rows of pure white,
                // then a slightly greyer body.
                int h = ground + int(2 * std::sin(x * 2 * 3.14159265 * cycles(30) / w));
                for (int y = h; y < kH; ++y) put(img, ox + x, y, y - h < 3 ? hex(0xFFFFFF) : hex(0xE4EEF8));
            }
            break;
        }
        case Land::Rift: {
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < w; ++x) {
                    // v runs from 0 to 1 in slanting bands and is multiplied by the height, so the
                    // top edge stays dark and the purple bands grow stronger toward the ground.
                    double v = std::sin(x * 0.05 + y * 0.03) * 0.5 + 0.5;
                    put(img, ox + x, y, mix(hex(0x1A1038), hex(0x4A2078), v * double(y) / kH));
                }
            for (int i = 0; i < w / 20; ++i) {
                double x = ox + (i + d.real(0.2, 0.8)) * w / (w / 20);
                double h = d.real(10, 28);
                fill_polygon(img, {{x - 3, double(ground)}, {x, ground - h}, {x + 4, double(ground)}}, hex(0xB070F8));
                line(img, int(x), int(ground - h + 2), int(x), ground - 2, hex(0xE0C0FF));
            }
            fill_rect(img, ox, ground, w, kH - ground, hex(0x2C1C48));
            for (int i = 0; i < w / 6; ++i) put(img, ox + d.range(0, w - 1), d.range(0, kH - 1), hex(0xD0A0FF, 180));
            break;
        }
        default: break;
    }
}

// A landscape `w` wide whose left and right edges meet, ground from y 100; gives
// the open sky it was painted under.
Sky landscape(Image& img, int ox, int w, Land land, bool night, uint64_t seed, bool fall = true) {
    // One set of dice serves the whole landscape, so each roll depends on those before it. Adding
    // or moving a roll in a land changes everything painted after it there.
    Dice d(seed);
    Sky open;
    if (!warm_land(img, ox, w, land, night, d, open)) cold_or_strange_land(img, ox, w, land, d, open);
    // With `fall` off the scene stays in daylight although `night` is set. homelands needs that:
    // it adds the village first and then calls nightfall itself with the sky returned here.
    if (night && fall) nightfall(img, ox, w, seed, open, true);
    return open;
}

// ---------------------------------------------------------------- villages

// Each village is built from its name: what its houses are like (cottages,
// stilt houses over the reeds, igloos, mushroom houses...), what stands
// between them and on what land. Everything has a place of its own along the
// street, so nothing stands in front of anything else.
enum class HouseKind { Cottage, Hut, Stilt, Adobe, Igloo, Chalet, Mushroom, Stone, Warehouse };
// Each prop is one bit, so a village can carry several. village walks the bits from 1 up to
// kSmoke, so a new one with a higher value is missed unless that loop's end moves too.
enum Prop : unsigned {
    kTree = 1,
    kPine = 2,
    kWillow = 4,
    kPalm = 8,
    kReeds = 16,
    kLanterns = 32,
    kWell = 64,
    kSign = 128,
    kPebbles = 256,
    kCrystals = 512,
    kSteam = 1024,
    kBoat = 2048,
    kForge = 4096,
    kCactus = 8192,
    kSmoke = 16384,
};

// The defaults serve names that match no word; wall and roof have none and are filled in by
// village_look before any test.
struct VillageLook {
    Land land = Land::Grass;
    HouseKind house = HouseKind::Cottage;
    unsigned props = kTree;
    Rgba wall, roof;
};

VillageLook village_look(const std::string& name, int id) {
    // Works in lower case throughout, so the capitals in a name do not change how its village
    // looks.
    std::string n = lower(name);
    auto has = [&](const char* w) { return n.find(w) != std::string::npos; };
    Dice d(hash_text(n, uint64_t(id) * 977 + 3));
    VillageLook v;
    // Wall and roof colours are rolled before the words are tested, so each branch starts from the
    // same rolls and replaces only what its kind of house needs. The walls keep to pale warm
    // tones, while a roof can have any hue.
    v.wall = hsv(d.real(0.06, 0.12), d.real(0.12, 0.28), d.real(0.82, 0.95));
    v.roof = hsv(d.real(), d.real(0.45, 0.7), d.real(0.55, 0.78));
    // The first match wins here too: "Frostfen" has huts in a swamp because "fen" is tested before
    // "frost". These words are separate from those in land_of, where "hollow" means a cave and not
    // a forest.
    if (has("glimmer") || has("deep") || has("cave")) {
        v.land = Land::Cave, v.house = HouseKind::Mushroom, v.props = kCrystals;
    } else if (has("reed") || has("moot") || has("marsh")) {
        v.land = Land::Swamp, v.house = HouseKind::Stilt, v.props = kReeds;
    } else if (has("bog") || has("willow") || has("fen")) {
        v.land = Land::Swamp, v.house = HouseKind::Hut, v.props = kWillow;
        v.roof = hex(0xC8A860);
    } else if (has("frost") || has("ice") || has("barrow")) {
        v.land = Land::Snow, v.house = HouseKind::Igloo, v.props = kPine;
    } else if (has("snow") || has("combe")) {
        v.land = Land::Snow, v.house = HouseKind::Chalet, v.props = kPine | kSmoke;
        v.wall = hex(0xA87850);
    } else if (has("sand") || has("dune") || has("harrow")) {
        v.land = Land::Desert, v.house = HouseKind::Adobe, v.props = kPalm | kCactus;
        v.wall = hex(0xE0B880);
    } else if (has("kettle") || has("crag") || has("cliff")) {
        v.land = Land::Mountain, v.house = HouseKind::Stone, v.props = kSteam | kPine;
    } else if (has("ember") || has("hithe") || has("port") || has("harbour")) {
        v.land = Land::Water, v.house = HouseKind::Warehouse, v.props = kForge | kBoat;
        v.wall = hex(0x9C6A48);
    } else if (has("lantern") || has("hollow")) {
        v.land = Land::Forest, v.house = HouseKind::Cottage, v.props = kLanterns | kTree;
    } else if (has("pebble") || has("stone") || has("wick")) {
        v.land = Land::Grass, v.house = HouseKind::Stone, v.props = kPebbles | kTree;
        v.wall = hex(0xB8B0A4);
    } else if (has("cross") || has("way") || has("road")) {
        v.land = Land::Grass, v.house = HouseKind::Cottage, v.props = kSign | kWell | kTree;
    } else {
        static const HouseKind kinds[] = {HouseKind::Cottage, HouseKind::Hut, HouseKind::Stone, HouseKind::Chalet};
        // No known word: the land stays grass, and the house and the props are rolled from the
        // name and id, so the same village comes out the same again.
        v.house = kinds[d.range(0, 3)];
        v.props = d.chance(0.5) ? kTree | kWell : kPine | kSign;
    }
    return v;
}

// The street is laid out from these widths before anything is drawn, and draw_house gets the same
// number, so a new kind needs a width here that its drawing keeps to. Cottages, stone houses and
// chalets share the default of 19.
int house_width(HouseKind k) {
    switch (k) {
        case HouseKind::Hut: return 20;
        case HouseKind::Igloo: return 22;
        case HouseKind::Mushroom: return 20;
        case HouseKind::Warehouse: return 30;
        case HouseKind::Adobe: return 22;
        case HouseKind::Stilt: return 20;
        default: return 19;
    }
}

// A window: lamplight at night.
void window(Image& img, int x, int y, int w, int h, bool night) {
    // At night the pane must be plain kLamp for nightfall to leave it bright. That is also why the
    // glint in the corner is for daytime only.
    fill_rect(img, x, y, w, h, night ? kLamp : hex(0x88B8E0));
    if (!night && w > 2) put(img, x, y, hex(0xD8ECF8));
}

// Cottages, stone houses, huts, stilt houses and adobe ones (see draw_house);
// false for other kinds.
bool walled_house(Image& img, HouseKind k, int x, int ground, int w, Rgba wall, Rgba roof, bool night, Dice& d,
                  Pt& chimney) {
    Rgba edge = shade(wall, 0.5);
    switch (k) {
        case HouseKind::Cottage: {
            // The walls are two pixels narrower than the plot on each side, so the roof overhangs
            // them. At w = 19 they are 15 wide and the roof peaks 15 / 2 + 2 = 9 above them.
            int h = 12 + d.range(0, 3), x0 = x + 2, ww = w - 4;
            fill_rect(img, x0, ground - h, ww, h, wall);
            rect_outline(img, x0, ground - h, ww, h, edge);
            // The chimney goes before the roof so that the roof covers its foot; in the stone
            // house below it goes after, and stands in front.
            fill_rect(img, x0 + ww - 5, ground - h - 9, 3, 6, shade(roof, 0.35));
            fill_polygon(img,
                         {{double(x), double(ground - h)},
                          {x + w / 2.0, double(ground - h - ww / 2 - 2)},
                          {double(x + w), double(ground - h)}},
                         roof);
            fill_rect(img, x0 + ww / 2 - 2, ground - 7, 4, 7, shade(wall, 0.55));
            window(img, x0 + 2, ground - h + 3, 3, 3, night);
            window(img, x0 + ww - 5, ground - h + 3, 3, 3, night);
            chimney = {double(x0 + ww - 4), double(ground - h - 10)};
            break;
        }
        case HouseKind::Stone: {
            int h = 14 + d.range(0, 3), x0 = x + 3, ww = w - 6;
            fill_rect(img, x0, ground - h, ww, h, wall);
            // Every other course begins two pixels further in, since (j / 3) % 2 * 2 alternates
            // between 0 and 2, and so the joints look like laid stone.
            for (int j = 0; j < h; j += 3)
                for (int i = (j / 3) % 2 * 2; i < ww; i += 4) put(img, x0 + i, ground - h + j, shade(wall, 0.25));
            rect_outline(img, x0, ground - h, ww, h, edge);
            fill_polygon(img,
                         {{double(x + 1), double(ground - h)},
                          {x + w / 2.0, double(ground - h - 11)},
                          {double(x + w - 1), double(ground - h)}},
                         roof);
            fill_rect(img, x0 + ww - 4, ground - h - 8, 3, 5, hex(0x7C7068));
            fill_ellipse(img, x0 + ww / 2.0, ground - 5.5, 2.2, 2.5, shade(wall, 0.6));
            fill_rect(img, x0 + ww / 2 - 2, ground - 5, 5, 5, shade(wall, 0.6));
            window(img, x0 + 2, ground - h + 4, 2, 3, night);
            chimney = {double(x0 + ww - 3), double(ground - h - 9)};
            break;
        }
        case HouseKind::Hut: {
            // A round hut under a shaggy thatch.
            double cx = x + w / 2.0;
            fill_rect(img, x + 3, ground - 8, w - 6, 8, wall);
            rect_outline(img, x + 3, ground - 8, w - 6, 8, edge);
            // The thatch reaches far down over the walls, so the door and the window are painted
            // after it. Its top is 9 + 8 = 17 above the ground, the height at which the smoke
            // starts.
            fill_ellipse(img, cx, ground - 9, w / 2.0, 8, roof);
            for (int i = 0; i < w; i += 3) line(img, x + i, ground - 8, x + i + 1, ground - 4, shade(roof, 0.25));
            fill_ellipse(img, cx, ground - 3.5, 2.2, 3.2, shade(wall, 0.6));
            window(img, x + 5, ground - 6, 2, 2, night);
            chimney = {cx, ground - 17.0};
            break;
        }
        case HouseKind::Stilt: {
            // Over the water on stilts, a ladder down.
            int lift = 8, h = 10, x0 = x + 2, ww = w - 4, base = ground - lift;
            // Three posts carry the floor eight pixels above the ground and reach two pixels below
            // it, so they stand in the water and not on it.
            for (int i : {x0 + 1, x0 + ww / 2, x0 + ww - 2}) fill_rect(img, i, base, 2, lift + 2, hex(0x6A4A30));
            fill_rect(img, x0 - 1, base - 1, ww + 2, 2, hex(0x8A6A40));
            fill_rect(img, x0, base - h, ww, h - 1, wall);
            rect_outline(img, x0, base - h, ww, h - 1, edge);
            // The roof is always straw here, whatever colour was passed in.
            fill_polygon(img,
                         {{double(x - 1), double(base - h)},
                          {x + w / 2.0, double(base - h - 8)},
                          {double(x + w + 1), double(base - h)}},
                         hex(0xC8A860));
            fill_rect(img, x0 + ww / 2 - 2, base - 7, 4, 6, shade(wall, 0.55));
            window(img, x0 + 2, base - h + 3, 3, 3, night);
            for (int j = 0; j < lift; j += 2) fill_rect(img, x0 + ww / 2 - 2, base + j, 4, 1, hex(0x8A6A40));
            chimney = {x + w / 2.0, double(base - h - 8)};
            break;
        }
        case HouseKind::Adobe: {
            // Rounded mud walls, a flat roof with its beams poking out, an arched door.
            int h = 13, x0 = x + 2, ww = w - 4;
            // The roof colour is not used: the house is flat on top, and the small raised block at
            // the right has the colour of the walls and is where the smoke leaves.
            fill_round_rect(img, x0, ground - h, ww, h, 3, wall);
            round_rect_outline(img, x0, ground - h, ww, h, 3, shade(wall, 0.4));
            for (int i = 2; i < ww; i += 5) fill_rect(img, x0 + i, ground - h + 2, 2, 1, hex(0x8A6038));
            fill_rect(img, x0 + ww - 6, ground - h - 4, 5, 4, wall);
            fill_ellipse(img, x0 + ww / 2.0, ground - 5, 2.2, 2.2, shade(wall, 0.55));
            fill_rect(img, x0 + ww / 2 - 2, ground - 5, 5, 5, shade(wall, 0.55));
            window(img, x0 + 3, ground - h + 5, 3, 3, night);
            chimney = {double(x0 + ww - 3), double(ground - h - 4)};
            break;
        }
        default: return false;
    }
    return true;
}

// Igloos, chalets, mushroom houses and warehouses (see draw_house).
void snow_or_odd_house(Image& img, HouseKind k, int x, int ground, int w, Rgba wall, Rgba roof, bool night,
                       Pt& chimney) {
    Rgba edge = shade(wall, 0.5);
    switch (k) {
        case HouseKind::Igloo: {
            double cx = x + w / 2.0;
            Rgba snow = hex(0xF0F6FA), block = hex(0xB8D0E0);
            std::vector<Pt> dome;
            for (int i = 0; i <= 16; ++i) {
                // The angle runs from 180 to 360 degrees, where the sine is negative, and as y
                // grows downward this gives the upper half of an ellipse 12 high.
                double a = 3.14159265 + 3.14159265 * i / 16.0;
                dome.push_back({cx + std::cos(a) * w / 2.0, ground + std::sin(a) * 12.0});
            }
            fill_polygon(img, dome, snow);
            for (int j = 3; j < 12; j += 4) {
                // Half the dome's width at height j, so that each row of blocks ends at the
                // outline. For w = 22 it is about 10.7 at j = 3 and 4.4 at j = 11; j stays under
                // 12, so the root is never of a negative number.
                double half = w / 2.0 * std::sqrt(1.0 - (j / 12.0) * (j / 12.0));
                line(img, int(cx - half + 1), ground - j, int(cx + half - 1), ground - j, block);
            }
            for (int i = -2; i <= 2; ++i) line(img, int(cx + i * 4), ground - 1, int(cx + i * 3.2), ground - 3, block);
            for (size_t i = 0; i + 1 < dome.size(); ++i)
                line(img, int(dome[i].x), int(dome[i].y), int(dome[i + 1].x), int(dome[i + 1].y), hex(0x90A8C0));
            fill_ellipse(img, cx - w / 2.0 + 1, ground - 3, 4, 4, snow);
            // The entrance stands at the left end of the dome, and at night it takes the place of
            // a lit window, since an igloo has no other.
            fill_ellipse(img, cx - w / 2.0 + 0.5, ground - 2.5, 2.2, 2.6, night ? kLamp : hex(0x4A5A70));
            chimney = {cx, ground - 13.0};
            break;
        }
        case HouseKind::Chalet: {
            // Timber walls, a steep roof under deep snow, a balcony.
            int h = 12, x0 = x + 2, ww = w - 4;
            fill_rect(img, x0, ground - h, ww, h, wall);
            for (int j = 2; j < h; j += 3) line(img, x0, ground - h + j, x0 + ww - 1, ground - h + j, shade(wall, 0.2));
            rect_outline(img, x0, ground - h, ww, h, edge);
            fill_rect(img, x0 + ww - 5, ground - h - 11, 3, 7, shade(roof, 0.35));
            fill_polygon(img,
                         {{double(x - 1), double(ground - h + 1)},
                          {x + w / 2.0, double(ground - h - 12)},
                          {double(x + w + 1), double(ground - h + 1)}},
                         roof);
            // The snow is a bent band: its outer edge peaks 13 above the walls and its inner one
            // 9, so four pixels lie at the ridge and it thins to nothing at the eaves.
            fill_polygon(img,
                         {{double(x - 1), double(ground - h - 1)},
                          {x + w / 2.0, double(ground - h - 13)},
                          {double(x + w + 1), double(ground - h - 1)},
                          {x + w / 2.0, double(ground - h - 9)}},
                         hex(0xF4F8FC));
            fill_rect(img, x0 - 1, ground - 7, ww + 2, 1, hex(0x6A4A30));
            fill_rect(img, x0 + ww / 2 - 2, ground - 6, 4, 6, shade(wall, 0.55));
            window(img, x0 + 2, ground - h + 2, 3, 3, night);
            window(img, x0 + ww - 5, ground - h + 2, 3, 3, night);
            chimney = {double(x0 + ww - 4), double(ground - h - 12)};
            break;
        }
        case HouseKind::Mushroom: {
            // A stalk with a door, under a great spotted cap.
            double cx = x + w / 2.0;
            Rgba stalk = hex(0xEEE0C8);
            fill_rect(img, int(cx - 4), ground - 11, 8, 11, stalk);
            rect_outline(img, int(cx - 4), ground - 11, 8, 11, shade(stalk, 0.4));
            std::vector<Pt> cap;
            // Again an upper half ellipse, 8 high and standing on the stalk's top at 11. The cap
            // therefore ends 19 above the ground, the height given for the smoke.
            for (int i = 0; i <= 12; ++i) {
                double a = 3.14159265 + 3.14159265 * i / 12.0;
                cap.push_back({cx + std::cos(a) * w / 2.0, ground - 11.0 + std::sin(a) * 8.0});
            }
            fill_polygon(img, cap, roof);
            fill_rect(img, x, ground - 12, w + 1, 1, shade(roof, 0.35));
            fill_ellipse(img, cx - w * 0.2, ground - 15, 1.6, 1.2, hex(0xF8F0E0));
            fill_ellipse(img, cx + w * 0.2, ground - 16, 1.3, 1.0, hex(0xF8F0E0));
            fill_ellipse(img, cx, ground - 3.5, 2.0, 3.2, shade(stalk, 0.55));
            window(img, int(cx + 1), ground - 9, 2, 2, night);
            chimney = {cx + 3, ground - 19.0};
            break;
        }
        case HouseKind::Warehouse: {
            // On the quay: a long store with a wide door, a forge's chimney.
            int h = 13, x0 = x + 1, ww = w - 2;
            fill_rect(img, x0, ground - h, ww, h, wall);
            for (int i = 3; i < ww; i += 4) line(img, x0 + i, ground - h, x0 + i, ground - 1, shade(wall, 0.2));
            rect_outline(img, x0, ground - h, ww, h, edge);
            // The roof slopes up over the first third and is flat from there to the right end,
            // where the tall chimney stands.
            fill_polygon(img,
                         {{double(x0 - 2), double(ground - h)},
                          {double(x0 + ww / 3), double(ground - h - 7)},
                          {double(x0 + ww + 2), double(ground - h - 7)},
                          {double(x0 + ww + 2), double(ground - h)}},
                         roof);
            fill_rect(img, x0 + 4, ground - 9, 8, 9, shade(wall, 0.55));
            window(img, x0 + ww - 7, ground - h + 3, 4, 3, night);
            // Seven tall from 13 above the walls, so its foot overlaps the flat roof by one pixel
            // and leaves no gap.
            fill_rect(img, x0 + ww - 6, ground - h - 13, 4, 7, hex(0x5C4C48));
            chimney = {double(x0 + ww - 4), double(ground - h - 14)};
            break;
        }
        default: break;
    }
}

// One house `w` wide standing on `ground`; gives the top of its chimney (for smoke).
Pt draw_house(Image& img, HouseKind k, int x, int ground, int w, Rgba wall, Rgba roof, bool night, Dice& d) {
    Pt chimney{double(x + w - 5), double(ground - 20)};
    // A false return means that nothing was drawn, and the second function then takes over. Each
    // kind belongs to exactly one of the two and sets the chimney there in place of the starting
    // value.
    if (!walled_house(img, k, x, ground, w, wall, roof, night, d, chimney))
        snow_or_odd_house(img, k, x, ground, w, wall, roof, night, chimney);
    return chimney;
}

// `prop` must be a single bit: two bits together match no case and draw nothing. Lanterns, steam
// and smoke have no case, because they hang over the houses and village draws them itself at the
// end.
void draw_prop(Image& img, unsigned prop, int x, int ground, int w, bool night, Dice& d) {
    double cx = x + w / 2.0;
    switch (prop) {
        case kTree: tree(img, int(cx), ground, d.range(16, 22), hex(0x48A040), false); break;
        case kPine: tree(img, int(cx), ground, d.range(18, 24), hex(0x2C6848), true); break;
        case kWillow: {
            fill_rect(img, int(cx) - 1, ground - 12, 3, 12, hex(0x6A4A30));
            fill_ellipse(img, cx, ground - 15, w / 2.0, 6, hex(0x6A9A48));
            // The strands differ in length by (i * 7) % 5, from 0 to 4 pixels, and so look uneven
            // without using the dice.
            for (int i = 0; i < w; i += 2)
                line(img, x + i, ground - 13, x + i, ground - 4 - (i * 7) % 5, i % 4 ? hex(0x78A850) : hex(0x5A8A40));
            break;
        }
        case kPalm: {
            for (int j = 0; j < 18; ++j)
                fill_rect(img, int(cx + std::sin(j * 0.12) * 3), ground - j, 2, 1, hex(0x8A6A40));
            // The crown sits where the trunk's curve would be one step further up, so a change to
            // the curve must be made in both places.
            double tx = cx + std::sin(18 * 0.12) * 3 + 1, ty = ground - 18;
            for (int k = 0; k < 5; ++k) {
                // Five fronds from -2.6 to -0.4 radians, a fan over the upper half. The 3 added to
                // the end's height makes them droop.
                double a = -2.6 + k * 0.55;
                thick_line(img, tx, ty, tx + std::cos(a) * 7, ty + std::sin(a) * 4 + 3, 0.9, hex(0x4C9A40));
            }
            break;
        }
        case kCactus:
            fill_rect(img, int(cx) - 1, ground - 13, 3, 13, hex(0x4C9048));
            fill_rect(img, int(cx) - 5, ground - 9, 2, 5, hex(0x4C9048));
            fill_rect(img, int(cx) - 5, ground - 5, 5, 2, hex(0x4C9048));
            fill_rect(img, int(cx) + 3, ground - 11, 2, 4, hex(0x4C9048));
            break;
        case kReeds:
            for (int i = 0; i < w; i += 2) {
                // Heights repeat as 8, 12 and 10 for i = 0, 2 and 4, which is enough to look
                // irregular.
                int hh = 8 + (i * 5) % 6;
                line(img, x + i, ground, x + i, ground - hh, hex(0x708840));
                fill_rect(img, x + i, ground - hh, 1, 3, hex(0x8A6038));
            }
            break;
        case kWell: {
            fill_rect(img, int(cx) - 5, ground - 5, 10, 5, hex(0x9A948C));
            rect_outline(img, int(cx) - 5, ground - 5, 10, 5, hex(0x6C6660));
            fill_rect(img, int(cx) - 5, ground - 14, 1, 9, hex(0x6A4A30));
            fill_rect(img, int(cx) + 4, ground - 14, 1, 9, hex(0x6A4A30));
            fill_polygon(img, {{cx - 7, double(ground - 13)}, {cx, double(ground - 18)}, {cx + 7, double(ground - 13)}},
                         hex(0xA04838));
            break;
        }
        case kSign: {
            // The crossroads' signpost, boards pointing both ways.
            fill_rect(img, int(cx), ground - 18, 2, 18, hex(0x6A4A30));
            fill_polygon(img,
                         {{cx - 6, double(ground - 17)},
                          {cx + 1, double(ground - 17)},
                          {cx + 1, double(ground - 13)},
                          {cx - 6, double(ground - 13)},
                          {cx - 8, double(ground - 15)}},
                         hex(0xC89858));
            fill_polygon(img,
                         {{cx + 1, double(ground - 12)},
                          {cx + 8, double(ground - 12)},
                          {cx + 10, double(ground - 10)},
                          {cx + 8, double(ground - 8)},
                          {cx + 1, double(ground - 8)}},
                         hex(0xB88848));
            break;
        }
        case kPebbles:
            for (int i = 0; i < 6; ++i)
                fill_ellipse(img, x + 2 + d.range(0, std::max(1, w - 4)), ground - 1 - d.range(0, 2), d.range(1, 2),
                             1.2, i % 2 ? hex(0xA8A090) : hex(0xC8C0B4));
            fill_ellipse(img, cx, ground - 3, 4, 3, hex(0x9A948A));
            break;
        case kCrystals:
            for (int k = 0; k < 3; ++k) {
                // Three crystals spread over the plot: at w = 12 they stand at 3, 6 and 9, and the
                // middle one is 12 tall against 7 for the others.
                double px = x + 3 + k * (w - 6) / 2.0, hh = 7 + (k == 1 ? 5 : 0);
                fill_polygon(img,
                             {{px - 2, double(ground)},
                              {px - 0.5, ground - hh},
                              {px + 1, ground - hh - 1},
                              {px + 2.5, double(ground)}},
                             kCrystal);
                line(img, int(px), ground - 1, int(px), int(ground - hh + 1), hex(0xD0FFF8));
            }
            break;
        case kBoat:
            fill_polygon(img,
                         {{double(x), double(ground - 3)},
                          {double(x + w), double(ground - 3)},
                          {double(x + w - 3), double(ground + 1)},
                          {double(x + 3), double(ground + 1)}},
                         hex(0x8A5A34));
            fill_rect(img, int(cx), ground - 14, 1, 11, hex(0x6A4A30));
            fill_polygon(img,
                         {{cx + 1, double(ground - 14)}, {cx + 7, double(ground - 5)}, {cx + 1, double(ground - 5)}},
                         hex(0xF0ECE0));
            break;
        case kForge: {
            // An open forge: an anvil and the glow of its fire.
            fill_rect(img, x + 2, ground - 8, w - 4, 8, hex(0x5C4C48));
            // At night the fire takes the lamp colour, so nightfall leaves it bright and gives it
            // a glow; its daytime orange would be darkened.
            fill_rect(img, x + 4, ground - 6, w - 8, 4, night ? kLamp : hex(0xF89030));
            fill_rect(img, int(cx) - 3, ground - 11, 6, 2, hex(0x404048));
            for (int i = 0; i < 4; ++i)
                put(img, int(cx) - 3 + d.range(0, 6), ground - 12 - d.range(1, 6), hex(0xF8C048));
            break;
        }
        default: break;
    }
}

void smoke(Image& img, Pt from, int puffs, Rgba c) {
    // Each puff is 3.2 pixels higher, further right, larger and fainter than the last: four puffs
    // have alpha 220, 185, 150 and 115. The formula stays above zero for up to seven.
    for (int i = 0; i < puffs; ++i)
        fill_ellipse(img, from.x + i * 1.8 + std::sin(i * 1.3) * 1.2, from.y - 2 - i * 3.2, 1.6 + i * 0.5,
                     1.3 + i * 0.4, with_alpha(c, 220 - i * 35));
}

// The village of `name` along a street on `ground`, from x `ox`; `night` lights
// its windows and lamps.
void village(Image& img, int ox, const std::string& name, int id, int ground, bool night, int width = kW) {
    VillageLook v = village_look(name, id);
    // A second set of dice, seeded apart from the one for the looks, decides the heights and
    // scattered details of houses and props as they are drawn from left to right.
    Dice d(hash_text(name, uint64_t(id) * 31 + 7));
    // The street's things, in order: houses with props between them.
    struct Thing {
        bool house;
        unsigned prop;
        int w;
    };
    std::vector<Thing> things;
    std::vector<unsigned> props;
    // Collects what can stand on the street, in the order of the bits. Lanterns, steam and smoke
    // are left out here because they need no place of their own.
    for (unsigned p = 1; p <= kSmoke; p <<= 1)
        if ((v.props & p) && p != kLanterns && p != kSteam && p != kSmoke) props.push_back(p);
    int houses = v.house == HouseKind::Warehouse ? 3 : 4;
    size_t pi = 0;
    for (int h = 0; h < houses; ++h) {
        // A prop goes before every second house, taking turns. With palms and cacti the street
        // reads palm, house, house, cactus, house, house, palm. When there are no props the test
        // is false, so the remainder by zero is never reached.
        if (h % 2 == 0 && pi < props.size() * 2) things.push_back({false, props[pi++ % props.size()], 0});
        things.push_back({true, 0, house_width(v.house)});
    }
    if (!props.empty()) things.push_back({false, props[pi % props.size()], 0});
    for (auto& t : things)
        if (!t.house)
            t.w = t.prop == kReeds ? 12 : t.prop == kWillow ? 16 : t.prop == kBoat ? 14 : t.prop == kSign ? 18 : 12;
    int total = 0;
    for (const auto& t : things) total += t.w;
    // The room left over is shared among the gaps, counting one at each end. With a width of 160
    // the span is 148; seven things 124 wide in all leave 24, and 24 / 8 gives gaps of 3.
    int span = width - 12, gap = std::max(1, (span - total) / int(things.size() + 1));
    // A gap is at least one pixel, so the row can be too long even then. Things leave from the
    // right until it fits or only three remain, and the gap is worked out again each time.
    while (total + gap * int(things.size() + 1) > span && things.size() > 3) {
        // Too many for the street: leave out the last thing.
        total -= things.back().w;
        things.pop_back();
        gap = std::max(1, (span - total) / int(things.size() + 1));
    }
    int x = ox + 6 + gap;
    std::vector<Pt> chimneys;
    std::vector<Pt> roofs;
    for (const auto& t : things) {
        // In the mountains the street rises and falls a little, so each thing gets its own ground
        // height from where it stands.
        int g = ground + (v.land == Land::Mountain ? int(2 * std::sin((x - ox) * 0.05)) : 0);
        if (t.house) {
            chimneys.push_back(draw_house(img, v.house, x, g, t.w, v.wall, v.roof, night, d));
            // Only houses are noted, so a lantern string runs from one house to the next, passing
            // over any tree between them. The height is a fixed 16 above the ground, whatever the
            // roof.
            roofs.push_back({x + t.w / 2.0, double(g - 16)});
        } else {
            draw_prop(img, t.prop, x, g, t.w, night, d);
        }
        x += t.w + gap;
    }
    // Comes after the whole street so that it drifts in front of the neighbouring roofs. A narrow
    // street gets two puffs instead of four, and steam goes before smoke when a village has both.
    if (v.props & (kSteam | kSmoke))
        for (const Pt& c : chimneys)
            smoke(img, c, width < kW ? 2 : 4, (v.props & kSteam) ? hex(0xF4F4F4) : hex(0xB8B8C0));
    if (v.props & kLanterns) {
        // Strings of lanterns from roof to roof.
        for (size_t i = 0; i + 1 < roofs.size(); ++i) {
            Pt a = roofs[i], b = roofs[i + 1];
            for (int s = 0; s <= 20; ++s) {
                double t = s / 20.0;
                // A straight line between the two roofs with a sag of five pixels in the middle.
                // The lanterns hang at s = 2, 7, 12 and 17, four to a string.
                double yy = a.y + (b.y - a.y) * t + 5 * std::sin(t * 3.14159265);
                put(img, int(a.x + (b.x - a.x) * t), int(yy), hex(0x4A3A2A));
                if (s % 5 == 2) {
                    fill_rect(img, int(a.x + (b.x - a.x) * t) - 1, int(yy) + 1, 3, 3, night ? kLamp : hex(0xE86838));
                }
            }
        }
    }
}

}  // namespace

namespace {
void village_scene(Image& img, const std::string& name, int id, int ground) {
    // Half the street, at twice the size, so that the card shows it plainly.
    Image half(kW / 2, kH / 2);
    // The ground is halved along with the canvas, so a ground of 90 becomes 45 here and is back at
    // 90 once enlarged. It is always day, since the card turns into ink and has no use for
    // lamplight.
    village(half, 0, name, id, ground / 2, false, kW / 2);
    Image big = upscale(half, 2);
    blend_into(img, big, 0, 0);
}
}  // namespace

Image homelands(const std::vector<std::string>& villages, bool night) {
    // An empty list still gives one frame, a nameless village without a label.
    int n = std::max<int>(1, int(villages.size()));
    Image img(kW * n, kH);
    for (int i = 0; i < n; ++i) {
        int ox = i * kW;
        const std::string name = i < int(villages.size()) ? villages[size_t(i)] : "";
        uint64_t seed = hash_text(name, uint64_t(i) + 1);
        VillageLook look = village_look(name, i);
        // The last argument holds the night back. The order matters: landscape, street, village,
        // then nightfall, which needs the lit windows in place and would not darken houses painted
        // after it.
        Sky open = landscape(img, ox, kW, look.land, night, seed, false);
        // The street through the village, and the village on it.
        if (look.land != Land::Water && look.land != Land::Swamp)
            for (int x = 0; x < kW; ++x) put(img, ox + x, 108 + int(2 * std::sin(x * 0.06)), shade(hex(0xC8B088), 0.0));
        village(img, ox, name, i, 103, night);
        if (night) nightfall(img, ox, kW, seed, open, true);
        // The label comes after nightfall, so the name stays white at night. The plate's width
        // follows the text, with six pixels at each side.
        if (!name.empty()) {
            TextStyle st;
            st.colour = hex(0xFFFFFF);
            st.bold = true;
            st.advance = 7;
            int tw = text_width(name, st);
            fill_round_rect(img, ox + kW / 2 - tw / 2 - 6, 6, tw + 12, 13, 4, hex(0x181828, 170));
            draw_text(img, ox + kW / 2 - tw / 2, 9, name, st);
        }
    }
    return img;
}

// The landscapes round their waves and count their trees from this width, so changing it moves
// every hill and not just the edges. At 420, waves of 140, 70 and 60 fit exactly.
int biome_frame_width() { return 420; }

Image biomes(const std::map<int, std::string>& biomes_by_id, bool night) {
    // A frame's place on the sheet is the biome's id, so the sheet runs to the highest id and not
    // to the number of entries. Ids 0, 2 and 5 give six frames; 1, 3 and 4 have no name and get
    // their land by number.
    int n = biomes_by_id.empty() ? 1 : biomes_by_id.rbegin()->first + 1;
    int w = biome_frame_width();
    Image img(w * n, kH);
    for (int id = 0; id < n; ++id) {
        auto it = biomes_by_id.find(id);
        std::string name = it == biomes_by_id.end() ? "" : it->second;
        landscape(img, id * w, w, land_of(name, id), night, hash_text(name, uint64_t(id) * 31 + 5));
    }
    return img;
}

Image room_upgrade() {
    Image img(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Wall down to y 92 with a slow gradient, floor tiles of 12 by 6 below it. Adding the
            // tile's column and row and taking the remainder by two gives the chequered pattern.
            Rgba c = y < 92 ? mix(hex(0x485878), hex(0x5C6C88), double(y) / 92)
                            : (((x / 12) + (y / 6)) % 2 ? hex(0x8890A0) : hex(0x7C8494));
            if (y < 92 && x % 30 == 0) c = hex(0x3C4A66);
            put(img, x, y, c);
        }
    fill_rect(img, 0, 90, kW, 3, hex(0x2C3448));
    // The upgrade machine: a glass tube between two consoles.
    fill_round_rect(img, 70, 18, 40, 78, 8, hex(0x2C3448));
    // The glass is half transparent over the dark body of the tube, which therefore has to be
    // painted first.
    fill_round_rect(img, 74, 22, 32, 70, 6, hex(0x78E0F0, 120));
    // The bubbles alternate between two columns: y = 26 leaves 2 when divided by 12 and goes to x
    // 90, y = 32 leaves 8 and goes to x 84.
    for (int y = 26; y < 90; y += 6) fill_ellipse(img, 84 + (y % 12 == 2 ? 6 : 0), y, 1.5, 1.5, hex(0xE8FFFF, 200));
    fill_rect(img, 66, 92, 48, 8, hex(0x3C465C));
    fill_rect(img, 66, 12, 48, 8, hex(0x3C465C));
    for (int side : {0, 1}) {
        // The consoles are 36 wide, so both leave 12 pixels between themselves and the machine's
        // base, which runs from 66 to 114.
        int x = side ? 126 : 18;
        fill_rect(img, x, 52, 36, 42, hex(0x3A4258));
        fill_rect(img, x + 4, 56, 28, 14, hex(0x203040));
        // The bars on the screen are shifted down by 0, 3, 1 and 4 pixels, so they look like an
        // uneven reading.
        for (int i = 0; i < 4; ++i) fill_rect(img, x + 6 + i * 6, 60 + (i * 3) % 5, 3, 5, hex(0x58E070));
        for (int i = 0; i < 3; ++i)
            fill_ellipse(img, x + 9 + i * 9, 80, 2.5, 2.5, i == 1 ? hex(0xF0C040) : hex(0xE05050));
    }
    return img;
}

}  // namespace nubra::assetgen
