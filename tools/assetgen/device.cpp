// The handheld itself: the plastic frame of each skin with its screen window,
// icon strip and six buttons; the screen's sheets; the row of mode icons.
#include <algorithm>
#include <array>
#include <cmath>

#include "art.hpp"
#include "font.hpp"
#include "palette.hpp"

namespace nubra::assetgen {

namespace {

// Paints the device's pictures pixel by pixel into Image buffers. device_frame turns a skin number
// and name into a colour, a pattern and a seed, then lays down shell, bezel, icon strip, window,
// lettering and buttons; later layers overwrite earlier ones, so their order matters. The screen
// sheets share the window's size, and mode_icons lines up six frames of that same width. Nothing
// is carried over from one call to the next: the scattered details come from hashing a seed, so
// equal arguments give equal pictures.
constexpr int kW = 220, kH = 240;
// The window covers columns 20 to 199 and rows 44 to 171. The icon strip ends at row 42 and the
// window's lip takes row 43, so moving the window means moving those too.
constexpr int kScreenX = 20, kScreenY = 44, kScreenW = 180, kScreenH = 128;

// The shell's outline: a rounded slab whose lower right corner swings wider.
bool in_body(int x, int y) {
    // Tests the pixel's centre rather than its corner, which keeps opposite edges even: x = 3
    // gives 3.5 and is inside, x = 2 gives 2.5 and is not.
    double px = x + 0.5, py = y + 0.5;
    auto corner = [&](double cx, double cy, double r) {
        double dx = px - cx, dy = py - cy;
        return dx * dx + dy * dy <= r * r;
    };
    // On the 220 x 240 picture these edges leave three empty columns at either side and two empty
    // rows above and below.
    const double l = 3, t = 2, r = 217, b = 238;
    if (px < l || px > r || py < t || py > b) return false;
    // Inside a corner's square the circle alone decides. Its centre lies one radius in from both
    // edges, so the arc meets the straight sides without a step.
    if (px < l + 24 && py < t + 24) return corner(l + 24, t + 24, 24);
    if (px > r - 24 && py < t + 24) return corner(r - 24, t + 24, 24);
    if (px < l + 22 && py > b - 22) return corner(l + 22, b - 22, 22);
    if (px > r - 46 && py > b - 46) return corner(r - 46, b - 46, 46);
    return true;
}

// Finds the point nearest to the pixel in the rectangle shrunk by rad, and accepts the pixel if it
// is within rad of it. Along the sides this changes nothing; at the corners it cuts an arc. rad
// must not exceed half of rw or rh, since std::clamp needs its low bound no higher than its high
// one.
bool in_round(int x, int y, int rx, int ry, int rw, int rh, int rad) {
    double px = x + 0.5, py = y + 0.5;
    if (px < rx || py < ry || px > rx + rw || py > ry + rh) return false;
    double cx = std::clamp(px, double(rx + rad), double(rx + rw - rad));
    double cy = std::clamp(py, double(ry + rad), double(ry + rh - rad));
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= double(rad) * rad;
}

// Gloss and Clear shift no colour in pattern_at; Clear gets its look from clear_shell instead. A
// new value needs a case in pattern_at, or it falls through to 0 and looks like Gloss.
enum class Pattern { Gloss, Stripes, Dots, Checker, TwoTone, Speckle, Waves, Stars, Hearts, Camo, Clear, Scales };

// Looks for fragments anywhere in the name, and the first hit wins, so the order of the tests is
// part of the result. "rose gold" meets "gold" before "rose" and gets Stars, not Hearts;
// "marigold" gets Stars too.
Pattern pattern_for(int skin, const std::string& name) {
    std::string n = lower(name);
    if (n.find("classic") != std::string::npos || n.find("pearl") != std::string::npos) return Pattern::Gloss;
    if (n.find("gild") != std::string::npos || n.find("gold") != std::string::npos) return Pattern::Stars;
    if (n.find("frost") != std::string::npos || n.find("snow") != std::string::npos) return Pattern::Speckle;
    if (n.find("moss") != std::string::npos || n.find("forest") != std::string::npos) return Pattern::Camo;
    if (n.find("ember") != std::string::npos || n.find("flame") != std::string::npos) return Pattern::TwoTone;
    if (n.find("sky") != std::string::npos || n.find("cloud") != std::string::npos) return Pattern::Waves;
    if (n.find("coral") != std::string::npos || n.find("sunflower") != std::string::npos) return Pattern::Dots;
    if (n.find("lilac") != std::string::npos || n.find("rose") != std::string::npos) return Pattern::Hearts;
    if (n.find("mint") != std::string::npos || n.find("candy") != std::string::npos) return Pattern::Stripes;
    if (n.find("camo") != std::string::npos) return Pattern::Camo;
    if (n.find("clear") != std::string::npos || n.find("crystal") != std::string::npos) return Pattern::Clear;
    if (n.find("star") != std::string::npos || n.find("midnight") != std::string::npos ||
        n.find("night") != std::string::npos)
        return Pattern::Stars;
    if (n.find("heart") != std::string::npos || n.find("bubblegum") != std::string::npos ||
        n.find("love") != std::string::npos)
        return Pattern::Hearts;
    if (n.find("dot") != std::string::npos || n.find("berry") != std::string::npos) return Pattern::Dots;
    if (n.find("stripe") != std::string::npos || n.find("tiger") != std::string::npos) return Pattern::Stripes;
    if (n.find("wave") != std::string::npos || n.find("ocean") != std::string::npos ||
        n.find("sea") != std::string::npos)
        return Pattern::Waves;
    if (n.find("scale") != std::string::npos || n.find("dragon") != std::string::npos ||
        n.find("leaf") != std::string::npos)
        return Pattern::Scales;
    if (n.find("sunset") != std::string::npos || n.find("duo") != std::string::npos) return Pattern::TwoTone;
    // Names without a known fragment, the empty name included, take a pattern by number: skin 14
    // gives 14 % 12 = 2, Dots. The cast to size_t keeps the index in range even for a negative
    // skin.
    static const std::array<Pattern, 12> cycle = {Pattern::Gloss,   Pattern::Stripes, Pattern::Dots,  Pattern::TwoTone,
                                                  Pattern::Speckle, Pattern::Checker, Pattern::Waves, Pattern::Stars,
                                                  Pattern::Scales,  Pattern::Hearts,  Pattern::Camo,  Pattern::Clear};
    return cycle[size_t(skin) % cycle.size()];
}

// A colour found from the name takes precedence; the skin number counts only when named_colour
// leaves the flag false.
Rgba skin_colour(int skin, const std::string& name) {
    bool found = false;
    Rgba c = named_colour(name, &found);
    if (found) return c;
    // Spread skins around the colour wheel, alternating light and deep plastics.
    double h = std::fmod(0.03 + skin * 0.618034, 1.0);
    // Stepping the hue by the golden ratio keeps neighbouring skins far apart. Skin 2 gets hue
    // 0.266, the paler saturation 0.35 and value 0.9; skin 3 goes back to 0.62 and drops to 0.78.
    return hsv(h, skin % 3 == 2 ? 0.35 : 0.62, skin % 2 ? 0.78 : 0.9);
}

// How far the pattern shifts the plastic colour at (x, y): -1 darker .. 1 lighter, 0 none.
double pattern_at(Pattern p, int x, int y, uint64_t seed) {
    // The cases rely on x and y not being negative, because / and % round towards zero.
    // device_frame passes pixel positions, which start at 0.
    switch (p) {
        case Pattern::Gloss: return 0;
        // Diagonal bands seven pixels wide: x + y from 0 to 6 is plain, 7 to 13 is darkened, and
        // so on.
        case Pattern::Stripes: return ((x + y) / 7) % 2 ? -0.55 : 0;
        case Pattern::Dots: {
            // Cells of 12 x 12 with a dot of radius 3 in the middle, odd rows moved by half a
            // cell. Pixel (6, 6) is a dot's centre in the first row, (0, 18) in the second.
            int lx = (x + ((y / 12) % 2) * 6) % 12 - 6, ly = y % 12 - 6;
            return lx * lx + ly * ly <= 9 ? 0.6 : 0;
        }
        case Pattern::Checker: return ((x / 10) + (y / 10)) % 2 ? -0.35 : 0;
        // The border between the two tones swings up to about eight rows either side of row 120.
        case Pattern::TwoTone: return y > 120 + int(8 * std::sin(x * 0.05)) ? -0.6 : 0;
        case Pattern::Speckle: {
            // Hashes the pixel's own position: about 6 in 100 become specks, and higher bits of
            // the same hash choose light or dark, so the two choices don't follow each other.
            uint64_t h = mix64(seed ^ (uint64_t(x) * 7349 + uint64_t(y) * 13331));
            return (h % 100) < 6 ? ((h >> 8) % 2 ? 0.7 : -0.7) : 0;
        }
        case Pattern::Waves: return std::sin(x * 0.12 + std::sin(y * 0.09) * 2.0 + y * 0.05) > 0.55 ? 0.45 : 0;
        case Pattern::Stars: {
            int gx = x / 16, gy = y / 16;
            // One hash per 16 x 16 cell places its star. The offset runs from 2 to 13 and the arms
            // reach two pixels, so a star stays within 0 to 15 of its cell; a wider offset would
            // clip it, as neighbouring cells are not looked at.
            uint64_t h = mix64(seed ^ (uint64_t(gx) * 92821 + uint64_t(gy) * 68917));
            int sx = gx * 16 + int(h % 12) + 2, sy = gy * 16 + int((h >> 8) % 12) + 2;
            int dx = std::abs(x - sx), dy = std::abs(y - sy);
            // Leaves roughly a third of the cells empty, so the grid doesn't show.
            if ((h >> 16) % 3 == 0) return 0;
            return (dx + dy <= 1 || (dx == 0 && dy <= 2) || (dy == 0 && dx <= 2)) ? 0.85 : 0;
        }
        case Pattern::Hearts: {
            int lx = (x + ((y / 14) % 2) * 7) % 14, ly = y % 14;
            static const char* heart[6] = {".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."};
            // The bounds also guard the table: they hold the row index to 0..5 and the column
            // index to 0..6.
            if (lx >= 3 && lx < 10 && ly >= 4 && ly < 10) return heart[ly - 4][lx - 3] == '#' ? 0.5 : 0;
            return 0;
        }
        case Pattern::Camo: {
            // The sum of two bent sine waves lies between -2 and 2. Cutting it at 0.9 and -0.9
            // leaves plain plastic between the dark and the light patches.
            double v = std::sin(x * 0.11 + std::sin(y * 0.07) * 3) + std::sin(y * 0.13 + std::cos(x * 0.05) * 2);
            return v > 0.9 ? -0.6 : v < -0.9 ? 0.4 : 0;
        }
        case Pattern::Clear: return 0;
        case Pattern::Scales: {
            // Rows six pixels high, odd ones moved by half a scale. The bottom line is drawn in
            // full but the sides only from the fourth line down, which makes the rows seem to
            // overlap.
            int row = y / 6;
            int lx = (x + (row % 2) * 5) % 10;
            int ly = y % 6;
            return (ly == 5 || (ly >= 3 && (lx == 0 || lx == 9))) ? -0.45 : 0;
        }
    }
    return 0;
}

// A see-through shell shows the board inside: traces and chips.
Rgba clear_shell(int x, int y, Rgba base, uint64_t seed) {
    Rgba c = mix(base, hex(0x283838), 0.35);
    // Upright traces repeat every 14 columns and skip one 20-row band in three; level ones repeat
    // every 17 rows in alternate 24-column bands. The gaps break up what would be a plain grid.
    bool trace = (x % 14 == 3 && (y / 20) % 3 != 1) || (y % 17 == 5 && (x / 24) % 2 == 0);
    // Dividing first gives all pixels of a 30 x 26 cell the same hash, so they agree on whether
    // the cell holds a chip. About one in five does, 15 x 11 pixels in size.
    uint64_t h = mix64(seed ^ uint64_t(x / 30) * 131 ^ uint64_t(y / 26) * 977);
    bool chip = (h % 5 == 0) && (x % 30) > 6 && (x % 30) < 22 && (y % 26) > 6 && (y % 26) < 18;
    // Chips are tested before traces, so a trace seems to run underneath.
    if (chip) return hex(0x202428);
    if (trace) return mix(c, hex(0xD8B060), 0.6);
    return c;
}

void dpad(Image& img, int cx, int cy, Rgba plastic) {
    // The round hollow the pad sits in.
    fill_ellipse(img, cx, cy + 0.5, 23, 23, shade(plastic, 0.22));
    fill_ellipse(img, cx, cy, 22, 22, shade(plastic, 0.12));
    const Rgba pad = hex(0x2E2C38), edge = hex(0x16141C), hi = hex(0x56546A);
    // Two crossed bars, each 13 pixels wide and 37 long. Shadow, border and highlight are all
    // derived from this one test, so a change of shape here carries through to them.
    auto cross = [&](int x, int y) {
        return (std::abs(x - cx) <= 6 && std::abs(y - cy) <= 18) || (std::abs(y - cy) <= 6 && std::abs(x - cx) <= 18);
    };
    for (int y = cy - 20; y <= cy + 21; ++y)
        for (int x = cx - 20; x <= cx + 21; ++x) {
            if (cross(x - 1, y - 1) && !cross(x, y)) put(img, x, y, with_alpha(edge, 160));  // drop shadow
        }
    for (int y = cy - 19; y <= cy + 19; ++y)
        for (int x = cx - 19; x <= cx + 19; ++x) {
            if (!cross(x, y)) continue;
            bool border = !cross(x - 1, y) || !cross(x + 1, y) || !cross(x, y - 1) || !cross(x, y + 1);
            Rgba c = pad;
            // The border has to be tested first: the highlight's condition holds for top and left
            // border pixels as well, and is meant for the line just inside them.
            if (border)
                c = edge;
            else if (!cross(x, y - 2) || !cross(x - 2, y))
                c = hi;
            put(img, x, y, c);
        }
    // A dimple in the middle and an arrow on each arm.
    fill_ellipse(img, cx, cy, 3.2, 3.2, hex(0x24222C));
    Rgba arrow = hex(0x6C6A80);
    // Draws four lines, 1, 3, 5 and 7 pixels wide, starting at the tip and going along (dx, dy).
    // The calls pass the direction towards the middle, so the tips point outwards.
    auto tri = [&](int ax, int ay, int dx, int dy) {
        for (int k = 0; k < 4; ++k)
            for (int j = -k; j <= k; ++j) put(img, ax + dx * k + dy * j, ay + dy * k + dx * j, arrow);
    };
    tri(cx, cy - 15, 0, 1);
    tri(cx, cy + 15, 0, -1);
    tri(cx - 15, cy, 1, 0);
    tri(cx + 15, cy, -1, 0);
}

void round_button(Image& img, double cx, double cy, double r, Rgba c, char letter, Rgba plastic) {
    fill_ellipse(img, cx, cy + 1, r + 2.5, r + 2.5, shade(plastic, 0.25));  // the hole
    fill_ellipse(img, cx + 0.8, cy + 2.2, r, r, with_alpha(hex(0x100C18), 170));
    fill_ellipse(img, cx, cy, r, r, shade(c, 0.35));
    // The face is smaller than the disc below it and set up and to the left, so more of the dark
    // rim shows at the lower right, in keeping with light from the top left.
    fill_ellipse(img, cx - 0.6, cy - 0.8, r - 1.2, r - 1.2, c);
    fill_ellipse(img, cx - r * 0.35, cy - r * 0.4, r * 0.35, r * 0.25, light(c, 0.55));
    TextStyle st;
    st.colour = shade(plastic, 0.55);
    std::string s(1, letter);
    draw_text(img, int(cx + r + 3), int(cy + r - 4), s, st);
}

}  // namespace

Image device_frame(int skin, const std::string& name) {
    Image img(kW, kH);
    Rgba plastic = skin_colour(skin, name);
    Pattern pat = pattern_for(skin, name);
    // Derived from the skin alone, so specks, stars and chips fall in the same places each time a
    // skin is drawn.
    uint64_t seed = mix64(uint64_t(skin) * 2654435761u + 99);
    Rgba pattern_light = light(plastic, 0.45), pattern_dark = shade(plastic, 0.3);
    // Camouflage needs patches of another hue; a darker shade of the same plastic would look like
    // plain shadow.
    if (pat == Pattern::Camo) pattern_dark = shade(hue_shift(plastic, 0.08), 0.45);

    // Plastic with its pattern, lit from the top left.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!in_body(x, y)) continue;
            Rgba c = pat == Pattern::Clear ? clear_shell(x, y, plastic, seed) : plastic;
            double p = pattern_at(pat, x, y, seed);
            // The sign of p picks the colour to mix towards and its size is the weight: -0.55 goes
            // 55% of the way to pattern_dark.
            if (p > 0) c = mix(c, pattern_light, p);
            if (p < 0) c = mix(c, pattern_dark, -p);
            // Runs from 0 at the top left to just under 1 at the bottom right, so this shading
            // stays below 0.12.
            double g = (x + y) / double(kW + kH);
            c = shade(c, 0.12 * g);
            // Looks two pixels out along the diagonal to find the rims facing towards and away
            // from the light. Where both hold, the lit one wins.
            bool e1 = !in_body(x - 2, y - 2), e2 = !in_body(x + 2, y + 2);
            if (e1)
                c = light(c, 0.45);
            else if (e2)
                c = shade(c, 0.3);
            // Comes after the pattern and lighting and starts again from the bare plastic, so the
            // outline has one even colour all round.
            if (!in_body(x - 1, y) || !in_body(x + 1, y) || !in_body(x, y - 1) || !in_body(x, y + 1))
                c = shade(plastic, 0.65);
            c.a = 255;
            img.at(x, y) = c;
        }
    // A moulded seam around the face.
    round_rect_outline(img, 8, 8, 204, 224, 18, with_alpha(shade(plastic, 0.35), 90));

    // The bezel around the screen and the icon strip.
    const int bx = 11, by = 15, bw = 198, bh = 172;
    const Rgba bezel = hex(0x3A3848);
    for (int y = by; y < by + bh; ++y)
        for (int x = bx; x < bx + bw; ++x) {
            if (!in_round(x, y, bx, by, bw, bh, 12)) continue;
            Rgba c = mix(bezel, hex(0x2A2836), double(y - by) / bh);
            // Dark at the top and left, light at the bottom and right: the reverse of the shell's
            // rim, which makes the bezel look sunken.
            if (!in_round(x, y - 1, bx, by, bw, bh, 12) || !in_round(x - 1, y, bx, by, bw, bh, 12))
                c = hex(0x1C1A24);
            else if (!in_round(x, y + 1, bx, by, bw, bh, 12) || !in_round(x + 1, y, bx, by, bw, bh, 12))
                c = hex(0x5A5868);
            img.at(x, y) = c;
        }
    // The icon strip: an unlit display the mode icons light up.
    for (int y = 26; y <= 42; ++y)
        for (int x = kScreenX - 1; x <= kScreenX + kScreenW; ++x) {
            Rgba c = mix(hex(0xC4CAB4), hex(0xAEB49E), double(y - 26) / 16);
            if (y == 26 || x == kScreenX - 1) c = hex(0x22202A);
            img.at(x, y) = c;
        }
    // Screen window: a dark lip, then nothing inside.
    rect_outline(img, kScreenX - 1, kScreenY - 1, kScreenW + 2, kScreenH + 2, hex(0x14121A));
    // The shell and bezel have already been painted across this area, so the hole must be cut
    // after them. Pixels are assigned directly to set their alpha to 0.
    for (int y = kScreenY; y < kScreenY + kScreenH; ++y)
        for (int x = kScreenX; x < kScreenX + kScreenW; ++x) img.at(x, y) = Rgba{0, 0, 0, 0};
    // Maker's name under the screen, and the power light.
    TextStyle label;
    label.colour = hex(0xA8A6B8);
    label.bold = true;
    label.advance = 7;
    draw_text_centred(img, kW / 2, 175, "TAVIK", label);
    fill_ellipse(img, 24, 179, 2, 2, hex(0x1C1A24));
    fill_ellipse(img, 24, 178.6, 1.4, 1.4, hex(0x58E070));
    // The same style object serves both texts, so what was set for the name has to be set back
    // here.
    label.bold = false;
    label.advance = 6;
    label.colour = hex(0x7C7A8C);
    draw_text(img, 30, 175, "ON", label);

    // Buttons: the pad on the left, accept and cancel on the right.
    dpad(img, 54, 212, plastic);
    // Red on light shells and yellow on darker ones, to keep the buttons distinct from the
    // plastic.
    Rgba btn = luma(plastic) > 150 ? hex(0xC83850) : hex(0xE8D048);
    if (std::fabs(luma(btn) - luma(plastic)) < 40) btn = hex(0x383848);
    round_button(img, 182, 203, 10, btn, 'A', plastic);
    round_button(img, 152, 219, 10, btn, 'B', plastic);
    // Speaker slots.
    for (int i = 0; i < 4; ++i) {
        int x = 98 + i * 7;
        for (int j = 0; j < 12; ++j) {
            // j / 4 is a whole-number division giving 0, 1 or 2, so each slot leans one pixel to
            // the right every four rows. The second column is lighter and gives the slot an edge.
            put(img, x + j / 4, 218 + j, shade(plastic, 0.5));
            put(img, x + 1 + j / 4, 218 + j, shade(plastic, 0.3));
        }
    }
    return img;
}

// ---------------------------------------------------------------- sheets

namespace {

// The two ends of a sheet's gradient; screen_back goes from light at the top left towards dark.
struct Lcd {
    Rgba light, dark;
};

Lcd lcd_theme(int sheet) {
    switch (sheet) {
        case 2: return {hex(0xB4C88C), hex(0x8CA064)};   // classic pea green
        case 3: return {hex(0xC8CCC0), hex(0xA4A898)};   // pocket grey
        case 4: return {hex(0x9CC8EC), hex(0x6C98C4)};   // blue backlight
        case 5: return {hex(0xF0C87C), hex(0xC89C50)};   // amber
        case 6: return {hex(0xF0C4D4), hex(0xC898AC)};   // pink
        case 7: return {hex(0xB8E8D0), hex(0x88BCA4)};   // mint
        case 8: return {hex(0xD0C4EC), hex(0xA898C8)};   // lavender
        case 9: return {hex(0xEEF0E6), hex(0xC8CCC0)};   // white backlight
        case 10: return {hex(0xF4B890), hex(0xCC8C68)};  // tangerine
        default: {
            // Sheets without a colour of their own step round the wheel by 0.381966. Sheet 11 gets
            // 0.13 + 4.2016 = 4.3316, so hue 0.33. The low saturation keeps dark ink readable.
            double h = std::fmod(0.13 + sheet * 0.381966, 1.0);
            return {hsv(h, 0.22, 0.9), hsv(h, 0.3, 0.72)};
        }
    }
}

}  // namespace

Image screen_back(int sheet) {
    Image img(kScreenW, kScreenH);
    if (sheet == 1) {
        // The blank sheet: plain, for full-colour pictures.
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x) img.at(x, y) = mix(hex(0xF8F6EE), hex(0xEAE6DA), double(y) / kScreenH);
        return img;
    }
    Lcd t = lcd_theme(sheet);
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            // The weights add up to 1, so g goes from 0 to nearly 1 across the sheet; the factor
            // 0.55 below then stops the blend a little over half way to the dark colour.
            double g = 0.55 * double(y) / kScreenH + 0.45 * double(x) / kScreenW;
            Rgba c = mix(t.light, t.dark, g * 0.55);
            // The dot matrix: every pixel's right and lower edge a shade darker.
            if (x % 2 == 1 && y % 2 == 1) c = shade(c, 0.035);
            img.at(x, y) = c;
        }
    return img;
}

Image screen_front(int sheet) {
    Image img(kScreenW, kScreenH);
    if (sheet == 1) return img;  // hidden with the blank sheet
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            // Recessed glass: a shadow along the top and left, darker corners.
            double a = 0;
            // The top three rows add 84, 56 and 28, the left three columns 60, 40 and 20. With the
            // corner term the top left pixel would reach 210, which is why the sum is capped at
            // 120 below.
            if (y < 3) a += (3 - y) * 28;
            if (x < 3) a += (3 - x) * 20;
            double dx = (x - kScreenW / 2.0) / (kScreenW / 2.0), dy = (y - kScreenH / 2.0) / (kScreenH / 2.0);
            // Fourth powers stay near 0 over the middle and climb steeply at the rim. The term
            // adds 26 half way down the left edge and 66 in the top left corner.
            double v = dx * dx * dx * dx + dy * dy * dy * dy;
            a += std::max(0.0, v - 0.35) * 40;
            Rgba c = with_alpha(hex(0x101418), int(std::min(a, 120.0)));
            // A faint sheen across the upper right.
            double band = (x - 1.4 * y) - 60;
            // The sheen replaces the shadow colour instead of adding to it, with an alpha of 14 to
            // 18. On row 0 it covers columns 61 to 85 and moves right by 1.4 pixels a row.
            if (band > 0 && band < 26 && y < 70) c = with_alpha(hex(0xFFFFFF), 14 + int(band / 6));
            img.at(x, y) = c;
        }
    return img;
}

// ---------------------------------------------------------------- mode icons

namespace {

// 12 x 12 glyphs of the four modes, '#' drawn.
constexpr std::array<std::array<const char*, 12>, 4> kModeIcons = {{
    {{"....####....", "..##....##..", ".#...##...#.", ".#........#.", "#....##....#", "#....##....#", "#....##....#",
      "#....##....#", ".#...##...#.", ".#........#.", "..##....##..", "....####...."}},
    {{".....##.....", "..#.####.#..", ".####..####.", "..##....##..", ".##..##..##.", "###.####.###", "###.####.###",
      ".##..##..##.", "..##....##..", ".####..####.", "..#.####.#..", ".....##....."}},
    {{"....####....", "..########..", ".####..####.", ".###....###.", "###......###", "##.##..##.##", "#...####...#",
      "#....##....#", ".#...##...#.", ".##......##.", "..##....##..", "....####...."}},
    {{"............", "############", "############", "............", "............", "############", "############",
      "............", "............", "############", "############", "............"}},
}};

}  // namespace

Image mode_icons() {
    Image img(kScreenW * 6, 14);
    // Unlit icons are still drawn, in the same ink at a low alpha, like the resting segments of an
    // LCD.
    const Rgba lit = hex(0x161A14, 235), unlit = hex(0x161A14, 38);
    for (int frame = 0; frame < 6; ++frame)
        for (int icon = 0; icon < 4; ++icon) {
            // Frame 0 lights all four icons, frame 1 none, and frames 2 to 5 one each: frame 3
            // lights icon 1.
            bool on = frame == 0 || frame == icon + 2;
            // Icons start at 17, 62, 107 and 152 within their frame. The last ends at 163 and the
            // first one's pointer begins at 11, so nothing spills into the next frame.
            int ox = frame * kScreenW + 17 + icon * 45, oy = 1;
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x)
                    if (kModeIcons[size_t(icon)][size_t(y)][x] == '#') put(img, ox + x, oy + y, on ? lit : unlit);
            // Frame 0 is left out because with all four lit there is no single icon to point at.
            if (on && frame != 0) {
                // A small pointer beside the lit icon.
                for (int k = 0; k < 3; ++k)
                    for (int j = -k; j <= k; ++j) put(img, ox - 6 + k, oy + 6 + j, lit);
            }
        }
    return img;
}

}  // namespace nubra::assetgen
