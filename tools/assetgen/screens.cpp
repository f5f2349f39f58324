// What the small screen shows: the boot pictures, list screens with one frame
// per choice, notices and entry fields, all drawn in LCD ink over the sheet; and
// the full-colour arrival pictures, landscapes and rooms.
#include <algorithm>
#include <cmath>

#include "art.hpp"
#include "creature.hpp"
#include "font.hpp"
#include "palette.hpp"

namespace nubra::assetgen {

namespace {

constexpr int kW = 180, kH = 128;
const Rgba kInk = hex(0x141A12, 232);
const Rgba kInkSoft = hex(0x141A12, 90);
const Rgba kInkFaint = hex(0x141A12, 40);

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
    if (text_width(s, st) <= width) return s;
    std::string t = s;
    while (!t.empty() && text_width(t + ".", st) > width) t.pop_back();
    return t + ".";
}

void frame_border(Image& img, int ox) {
    round_rect_outline(img, ox + 2, 2, kW - 4, kH - 4, 5, kInkSoft);
    // Corner studs, as printed on the glass.
    for (int cx : {ox + 6, ox + kW - 7})
        for (int cy : {6, kH - 7}) put(img, cx, cy, kInkSoft);
}

// A filled ink bar with the text cut out of it: lit letters on a dark band.
int banner(Image& img, int ox, int y, const std::vector<std::string>& lines) {
    TextStyle st;
    st.bold = true;
    st.advance = 7;
    int h = int(lines.size()) * 10 + 5;
    fill_round_rect(img, ox + 6, y, kW - 12, h, 3, kInk);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string ln = fit(lines[i], kW - 20, st);
        cut_text(img, ox + kW / 2 - text_width(ln, st) / 2, y + 3 + int(i) * 10, ln, st);
    }
    return y + h;
}

void cursor_arrow(Image& img, int x, int y, bool cut) {
    for (int k = 0; k < 4; ++k)
        for (int j = -k; j <= k; ++j) {
            int px = x + 3 - k, py = y + 3 + j;
            if (cut)
                put(img, px, py, Rgba{0, 0, 0, 0});
            else
                blend(img, px, py, kInk);
        }
}

void draw_list(Image& img, const ScreenRow& row) {
    size_t n = row.choices.size();
    std::vector<std::string> title = row.title.empty() ? std::vector<std::string>{} : split_lines(row.title);
    TextStyle st;
    for (size_t f = 0; f < n; ++f) {
        int ox = int(f) * kW;
        frame_border(img, ox);
        int y0 = title.empty() ? 10 : banner(img, ox, 6, title) + 5;
        int avail = kH - 8 - y0;
        int cols = 1;
        int rh = std::min(14, avail / std::max<int>(1, int(n)));
        if (rh < 10) {
            // Two columns, tighter rows, leaving the bottom line free for the screen's own text.
            cols = 2;
            avail -= 10;
            rh = std::min(11, avail / std::max(1, int((n + 1) / 2)));
        }
        int per_col = cols == 1 ? int(n) : int((n + 1) / 2);
        int block = per_col * rh;
        int top = y0 + std::max(0, (avail - block) / 2);
        int col_w = (kW - 16) / cols;
        for (size_t i = 0; i < n; ++i) {
            int c = cols == 1 ? 0 : int(i) / per_col;
            int r = cols == 1 ? int(i) : int(i) % per_col;
            int x = ox + 8 + c * col_w, y = top + r * rh;
            int indent = cols == 1 ? 16 : 11;
            std::string text = fit(row.choices[i], col_w - indent - 4, st);
            int ty = y + (rh - 8) / 2 + 1;
            if (i == f) {
                fill_round_rect(img, x + 1, y, col_w - 2, rh - 1, 3, kInk);
                cursor_arrow(img, x + (cols == 1 ? 6 : 3), ty, true);
                cut_text(img, x + indent, ty, text, st);
            } else {
                TextStyle ink = st;
                ink.colour = kInk;
                draw_text(img, x + indent, ty, text, ink);
                fill_rect(img, x + indent - 7, ty + 3, 2, 2, kInkSoft);
            }
        }
    }
}

void draw_pages(Image& img, const ScreenRow& row) {
    size_t n = row.choices.size();
    for (size_t f = 0; f < n; ++f) {
        int ox = int(f) * kW;
        frame_border(img, ox);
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
        if (f > 0)
            for (int k = 0; k < 4; ++k)
                for (int j = -k; j <= k; ++j) blend(img, ox + 10 + k, kH - 10 + j, kInk);
        if (f + 1 < n)
            for (int k = 0; k < 4; ++k)
                for (int j = -k; j <= k; ++j) blend(img, ox + kW - 11 - k, kH - 10 + j, kInk);
    }
}

void draw_notice(Image& img, const ScreenRow& row, bool field) {
    frame_border(img, 0);
    std::vector<std::string> lines = split_lines(row.title);
    TextStyle ink;
    ink.colour = kInk;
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
    int y = banner(img, 0, 6, {lines.empty() ? std::string() : lines[0]}) + 6;
    std::vector<std::string> body(lines.begin() + (lines.empty() ? 0 : 1), lines.end());
    if (field) {
        int by = y + 8;
        fill_round_rect(img, 14, by, kW - 28, 16, 3, kInkFaint);
        round_rect_outline(img, 14, by, kW - 28, 16, 3, kInk);
        y = by + 26;
        for (size_t i = 0; i < body.size(); ++i)
            draw_text_centred(img, kW / 2, y + int(i) * 11, fit(body[i], kW - 16, ink), ink);
        return;
    }
    int block = int(body.size()) * 11;
    int top = y + std::max(0, (kH - 8 - y - block) / 2);
    // Lines that name a value ("Token:") line up on the left; sentences are centred.
    bool captions =
        std::any_of(body.begin(), body.end(), [](const std::string& s) { return !s.empty() && s.back() == ':'; });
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
    Image out(src.w, src.h);
    for (size_t i = 0; i < src.px.size(); ++i) {
        const Rgba& p = src.px[i];
        if (p.a == 0) continue;
        double d = 1.0 - luma(p) / 255.0;
        int a = int(60 + d * 190);
        out.px[i] = with_alpha(kInk, std::min(a, 240));
    }
    return out;
}

// One card per choice: the title bar and a little village of houses, each card
// built differently from its number, for screens that page with left and right
// and name the choice themselves.
void draw_cards(Image& img, const ScreenRow& row) {
    for (size_t f = 0; f < row.choices.size(); ++f) {
        int ox = int(f) * kW;
        frame_border(img, ox);
        banner(img, ox, 6, {split_lines(row.title)[0]});
        unsigned seed = unsigned(f) * 2654435761u + 12345u;
        auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 16) % unsigned(n));
        };
        int houses = 2 + int(f % 3);
        int ground = 92;
        fill_rect(img, ox + 14, ground, kW - 28, 1, kInk);
        for (int h = 0; h < houses; ++h) {
            int w = 22 + next(10), hh = 14 + next(10);
            int cx = ox + kW / 2 + int((h - (houses - 1) / 2.0) * 36);
            int x = cx - w / 2, y = ground - hh;
            rect_outline(img, x, y, w, hh, kInk);
            fill_polygon(
                img,
                {{double(x - 3), double(y)}, {double(cx), double(y - 10 - next(6))}, {double(x + w + 3), double(y)}},
                kInk);
            fill_rect(img, cx - 3, ground - 8, 6, 8, kInk);  // the door
            if (next(2)) fill_rect(img, x + 3, y + 3, 4, 4, kInkSoft);
            if (next(2)) fill_rect(img, x + w - 7, y + 3, 4, 4, kInkSoft);
        }
        // A tree or a well beside the houses, by the card's number.
        if (f % 2)
            fill_ellipse(img, ox + 22, ground - 12, 6, 8, kInkSoft);
        else
            rect_outline(img, ox + kW - 30, ground - 6, 8, 6, kInk);
    }
}

}  // namespace

Image screen_picture(const ScreenRow& row) {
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
    return img;
}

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
        clear_rect(img, kW / 2 - 10, 19, 20, 15);
        fill_rect(img, kW / 2 - 9, 20, 18, 13, kInkFaint);
        static const char* heart[5] = {".##.##.", "#######", ".#####.", "..###..", "...#..."};
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                if (heart[y][x] == '#') put(img, kW / 2 - 3 + x, 24 + y, kInk);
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
    Genome g = make_genome(mascot);
    g.plan = Plan::Beast;
    g.ears = 1;
    g.tail = 6;
    Image pet = as_ink(upscale(draw_creature(g, 2, 0, FormLook::Normal, 1), 2));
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
    int frames = animated ? 2 : 4;
    Image img(kW * frames, kH);
    auto arrow = [&](int ox, int x, int y, int dir) {
        for (int k = 0; k < 5; ++k)
            for (int j = -k; j <= k; ++j) blend(img, ox + x + dir * (4 - k), y + j, kInk);
    };
    for (int f = 0; f < frames; ++f) {
        int ox = f * kW;
        if (animated) {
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
    // Frame 0: a ring with an arrow; frame 1: a ring with a cross below.
    ellipse_outline(img, 3.0, 4.5, 2.6, 2.6, blue);
    line(img, 5, 2, 7, 0, blue);
    put(img, 6, 0, blue), put(img, 7, 1, blue);
    ellipse_outline(img, 12.0, 3.0, 2.6, 2.6, pink);
    line(img, 12, 5, 12, 7, pink);
    line(img, 11, 6, 13, 6, pink);
    Image with_edge = img;
    outline(with_edge, with_alpha(edge, 120));
    blend_into(with_edge, img, 0, 0);
    return with_edge;
}

Image ok_marks() {
    Image img(48, 12);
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

void sky(Image& img, int ox, int w, bool night, Rgba day_top, Rgba day_bottom, uint64_t seed) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < w; ++x) {
            double t = double(y) / kH;
            Rgba c = mix(day_top, day_bottom, t);
            put(img, ox + x, y, c);
        }
    (void)night;
    (void)seed;
}

void hills(Image& img, int ox, int w, int base, double amp, double freq, double phase, Rgba c) {
    for (int x = 0; x < w; ++x) {
        double fx = double(x) / w;
        // Whole waves across the frame so wide landscapes tile.
        int h = int(base - amp * (0.6 * std::sin(fx * 2 * 3.14159265 * freq + phase) +
                                  0.4 * std::sin(fx * 2 * 3.14159265 * freq * 2 + phase * 1.7)));
        for (int y = std::max(0, h); y < kH; ++y) put(img, ox + x, y, y == h ? light(c, 0.25) : c);
    }
}

void tree(Image& img, int x, int ground, int h, Rgba leaf, bool pine) {
    fill_rect(img, x - 1, ground - h / 2, 3, h / 2, hex(0x6A4A30));
    if (pine) {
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
        fill_ellipse(img, x + 0.5, ground - h * 0.65, h * 0.38, h * 0.34, shade(leaf, 0.15));
        fill_ellipse(img, x - 0.5, ground - h * 0.72, h * 0.32, h * 0.28, leaf);
        fill_ellipse(img, x - h * 0.12, ground - h * 0.8, h * 0.12, h * 0.1, light(leaf, 0.3));
    }
}

void house(Image& img, int x, int ground, int w, int h, Rgba wall, Rgba roof, bool night) {
    fill_rect(img, x, ground - h, w, h, wall);
    rect_outline(img, x, ground - h, w, h, shade(wall, 0.5));
    fill_polygon(img,
                 {{double(x - 2), double(ground - h)},
                  {double(x + w / 2.0), double(ground - h - w / 2.0 - 2)},
                  {double(x + w + 2), double(ground - h)}},
                 roof);
    fill_rect(img, x + w / 2 - 2, ground - 7, 4, 7, shade(wall, 0.55));
    Rgba win = night ? hex(0xF8E070) : hex(0x88B8E0);
    fill_rect(img, x + 2, ground - h + 3, 3, 3, win);
    if (w > 12) fill_rect(img, x + w - 5, ground - h + 3, 3, 3, win);
}

// Night over a day scene: everything bluer and darker, stars in the open sky,
// lit windows left bright, and a moon.
void nightfall(Image& img, int ox, int w, uint64_t seed, bool moon) {
    for (int y = 0; y < kH; ++y)
        for (int x = ox; x < ox + w; ++x) {
            Rgba& p = img.at(x, y);
            if (p.r > 240 && p.g > 200 && p.b < 140) continue;  // lamplight
            Rgba t = shade(mix(p, hex(0x283070), 0.5), 0.35);
            p = Rgba{t.r, t.g, t.b, p.a};
        }
    Dice d(seed ^ 0x5A5A);
    for (int i = 0; i < w / 5; ++i) {
        int x = ox + d.range(0, w - 1), y = d.range(0, 64);
        Rgba p = img.at(x, y);
        if (p.b > p.g && p.b > p.r) put(img, x, y, with_alpha(hex(0xFFF8D8), d.range(110, 255)));
    }
    if (moon) {
        Rgba sky = img.at(ox + int(w * 0.25) + 9, 8);
        fill_ellipse(img, ox + w * 0.25, 18, 7, 7, hex(0xF8F0C8));
        fill_ellipse(img, ox + w * 0.25 + 3, 16, 6, 6, sky);
    }
}

enum class Land { Grass, Forest, Desert, Water, Mountain, Cave, Snow, Volcano, Swamp, Ruins, Sky, Rift };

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
    static const Land cycle[] = {Land::Grass, Land::Forest,  Land::Desert, Land::Water, Land::Mountain, Land::Cave,
                                 Land::Snow,  Land::Volcano, Land::Rift,   Land::Swamp, Land::Ruins,    Land::Sky};
    return cycle[size_t(id) % 12];
}

// A landscape `w` wide whose left and right edges meet, ground from y 100.
void landscape(Image& img, int ox, int w, Land land, bool night, uint64_t seed, bool fall = true) {
    Dice d(seed);
    const int ground = 100;
    auto cycles = [&](double per) { return std::max(1.0, std::round(w / per)); };
    switch (land) {
        case Land::Grass:
        case Land::Forest: {
            sky(img, ox, w, night, hex(0x78B8F0), hex(0xD0ECF8), seed);
            hills(img, ox, w, 78, 10, cycles(140), d.real(0, 6), hex(0x88B868));
            hills(img, ox, w, 92, 6, cycles(90), d.real(0, 6), hex(0x68A850));
            fill_rect(img, ox, ground, w, kH - ground, hex(0x58983C));
            int n = land == Land::Forest ? w / 11 : w / 40;
            for (int i = 0; i < n; ++i) {
                int x = int((i + d.real(0.1, 0.9)) * w / n);
                tree(img, ox + x, ground + d.range(0, 4), d.range(14, land == Land::Forest ? 30 : 20),
                     land == Land::Forest ? hex(0x2E7838) : hex(0x48A040), false);
            }
            for (int i = 0; i < w / 5; ++i) {
                int x = d.range(0, w - 1), y = d.range(ground + 3, kH - 2);
                put(img, ox + x, y, i % 3 ? hex(0x70B050) : (i % 2 ? hex(0xF8E060) : hex(0xF08098)));
            }
            break;
        }
        case Land::Desert: {
            sky(img, ox, w, night, hex(0x88C0F0), hex(0xF8E0B0), seed);
            if (!night) fill_ellipse(img, ox + w * 0.7, 24, 9, 9, hex(0xFFF0A0));
            hills(img, ox, w, 88, 9, cycles(120), d.real(0, 6), hex(0xE0B870));
            fill_rect(img, ox, ground, w, kH - ground, hex(0xE8C880));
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
            sky(img, ox, w, night, hex(0x60A8F0), hex(0xC8E8F8), seed);
            for (int i = 0; i < w / 50; ++i)
                fill_ellipse(img, ox + d.range(10, w - 10), d.range(12, 40), d.range(8, 14), 3.5, hex(0xF8FCFF, 200));
            for (int y = 70; y < kH; ++y)
                for (int x = 0; x < w; ++x) {
                    Rgba c = mix(hex(0x3890D0), hex(0x1C5898), double(y - 70) / (kH - 70));
                    if ((x + y * 3) % 23 == 0 && y % 4 == 0) c = light(c, 0.5);
                    put(img, ox + x, y, c);
                }
            for (int x = 0; x < w; ++x) {
                int h = ground + 2 + int(3 * std::sin(x * 2 * 3.14159265 * cycles(60) / w));
                for (int y = h; y < kH; ++y) put(img, ox + x, y, y == h ? hex(0xF8F0D0) : hex(0xE8D8A0));
            }
            break;
        }
        case Land::Mountain: {
            sky(img, ox, w, night, hex(0x7098D8), hex(0xD8E4F0), seed);
            int peaks = int(cycles(70));
            for (int i = 0; i < peaks; ++i) {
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
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < w; ++x) put(img, ox + x, y, mix(hex(0x2A2430), hex(0x3C3444), double(y) / kH));
            for (int i = 0; i < w / 14; ++i) {
                double x = ox + (i + 0.5) * w / (w / 14);
                double hgt = d.real(8, 26);
                fill_polygon(img, {{x - 5, 0}, {x, hgt}, {x + 5, 0}}, hex(0x4C4456));
            }
            for (int i = 0; i < w / 40; ++i)
                fill_ellipse(img, ox + d.range(5, w - 5), d.range(30, 80), 2, 3, hex(0x70E0D0, 200));
            fill_rect(img, ox, ground, w, kH - ground, hex(0x463E4C));
            for (int x = 0; x < w; x += 3) put(img, ox + x, ground, hex(0x5C5464));
            break;
        }
        case Land::Snow: {
            sky(img, ox, w, night, hex(0xA8C8E8), hex(0xE8F0F8), seed);
            hills(img, ox, w, 84, 10, cycles(130), d.real(0, 6), hex(0xDCE8F0));
            fill_rect(img, ox, ground, w, kH - ground, hex(0xF0F6FA));
            for (int i = 0; i < w / 30; ++i)
                tree(img, ox + int((i + d.real(0.2, 0.8)) * w / (w / 30)), ground + 2, d.range(16, 26), hex(0x2C6848),
                     true);
            for (int i = 0; i < w / 3; ++i) put(img, ox + d.range(0, w - 1), d.range(0, kH - 1), hex(0xFFFFFF, 200));
            break;
        }
        case Land::Volcano: {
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
            for (int x = 0; x < w; ++x)
                if (std::sin(x * 0.21) > 0.7) put(img, ox + x, ground + 6 + int(3 * std::sin(x * 0.05)), hex(0xF8A040));
            break;
        }
        case Land::Swamp: {
            sky(img, ox, w, night, hex(0x98B098), hex(0xD8DCC0), seed);
            hills(img, ox, w, 90, 5, cycles(100), d.real(0, 6), hex(0x5C7850));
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
            sky(img, ox, w, night, hex(0x90B0D8), hex(0xE8E0D0), seed);
            hills(img, ox, w, 90, 6, cycles(160), d.real(0, 6), hex(0xA8A088));
            fill_rect(img, ox, ground, w, kH - ground, hex(0xB0A488));
            for (int i = 0; i < w / 36; ++i) {
                int x = ox + int((i + 0.5) * w / (w / 36));
                int h = d.range(18, 44);
                fill_rect(img, x - 4, ground - h, 8, h, hex(0xD8D0BC));
                fill_rect(img, x - 6, ground - h - 3, 12, 3, hex(0xC8C0AA));
                line(img, x - 2, ground - h, x - 2, ground, hex(0xB8B09C));
            }
            break;
        }
        case Land::Sky: {
            sky(img, ox, w, night, hex(0x58A0F0), hex(0xB8E0FF), seed);
            for (int i = 0; i < w / 24; ++i) {
                double x = ox + d.range(0, w), y = d.range(20, 90);
                fill_ellipse(img, x, y, 12, 5, hex(0xFFFFFF, 230));
                fill_ellipse(img, x + 6, y - 3, 8, 5, hex(0xFFFFFF, 230));
            }
            for (int x = 0; x < w; ++x) {
                int h = ground + int(2 * std::sin(x * 2 * 3.14159265 * cycles(30) / w));
                for (int y = h; y < kH; ++y) put(img, ox + x, y, y - h < 3 ? hex(0xFFFFFF) : hex(0xE4EEF8));
            }
            break;
        }
        case Land::Rift: {
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < w; ++x) {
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
    }
    if (night && fall) nightfall(img, ox, w, seed, land != Land::Cave && land != Land::Rift);
}

}  // namespace

Image homelands(const std::vector<std::string>& villages, bool night) {
    int n = std::max<int>(1, int(villages.size()));
    Image img(kW * n, kH);
    for (int i = 0; i < n; ++i) {
        int ox = i * kW;
        const std::string name = i < int(villages.size()) ? villages[size_t(i)] : "";
        uint64_t seed = hash_text(name, uint64_t(i) + 1);
        Land land = land_of(name, i % 4 == 3 ? 1 : i);
        if (land == Land::Cave || land == Land::Rift || land == Land::Sky) land = Land::Grass;
        landscape(img, ox, kW, land, night, seed, false);
        Dice d(seed ^ 0x40);
        // The village: a few houses and a path between them.
        int houses = d.range(3, 5);
        for (int x = 0; x < kW; ++x) put(img, ox + x, 108 + int(2 * std::sin(x * 0.06)), hex(0xC8B088));
        for (int k = 0; k < houses; ++k) {
            int x = 14 + k * (kW - 30) / houses + d.range(-4, 4);
            Rgba wall = hsv(d.real(0.05, 0.15), d.real(0.1, 0.3), d.real(0.8, 0.95));
            Rgba roof = hsv(d.real(), d.real(0.45, 0.7), d.real(0.55, 0.8));
            house(img, ox + x, 102 + d.range(-2, 3), d.range(12, 20), d.range(10, 15), wall, roof, night);
        }
        if (night) nightfall(img, ox, kW, seed, true);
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

int biome_frame_width() { return 420; }

Image biomes(const std::map<int, std::string>& biomes_by_id, bool night) {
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
            Rgba c = y < 92 ? mix(hex(0x485878), hex(0x5C6C88), double(y) / 92)
                            : (((x / 12) + (y / 6)) % 2 ? hex(0x8890A0) : hex(0x7C8494));
            if (y < 92 && x % 30 == 0) c = hex(0x3C4A66);
            put(img, x, y, c);
        }
    fill_rect(img, 0, 90, kW, 3, hex(0x2C3448));
    // The upgrade machine: a glass tube between two consoles.
    fill_round_rect(img, 70, 18, 40, 78, 8, hex(0x2C3448));
    fill_round_rect(img, 74, 22, 32, 70, 6, hex(0x78E0F0, 120));
    for (int y = 26; y < 90; y += 6) fill_ellipse(img, 84 + (y % 12 == 2 ? 6 : 0), y, 1.5, 1.5, hex(0xE8FFFF, 200));
    fill_rect(img, 66, 92, 48, 8, hex(0x3C465C));
    fill_rect(img, 66, 12, 48, 8, hex(0x3C465C));
    for (int side : {0, 1}) {
        int x = side ? 126 : 18;
        fill_rect(img, x, 52, 36, 42, hex(0x3A4258));
        fill_rect(img, x + 4, 56, 28, 14, hex(0x203040));
        for (int i = 0; i < 4; ++i) fill_rect(img, x + 6 + i * 6, 60 + (i * 3) % 5, 3, 5, hex(0x58E070));
        for (int i = 0; i < 3; ++i)
            fill_ellipse(img, x + 9 + i * 9, 80, 2.5, 2.5, i == 1 ? hex(0xF0C040) : hex(0xE05050));
    }
    return img;
}

}  // namespace nubra::assetgen
