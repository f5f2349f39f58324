// Travel and team selection: the world map by continent with its marker, the
// area information page, the special place, the departure and the refusal, the
// leader and pair pickers with their marks. LCD ink unless full colour is said.
#include <algorithm>
#include <cmath>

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

void hint(Image& img, int ox, int y, const std::string& s) {
    TextStyle st = ink_text();
    st.colour = kInkSoft;
    draw_text_centred(img, ox + kW / 2, y, s, st);
}

// A box for one creature; `lit` draws it doubled with a pointer under it.
void creature_box(Image& img, int x, int y, int w, int h, bool lit) {
    fill_round_rect(img, x, y, w, h, 4, kInkFaint);
    round_rect_outline(img, x, y, w, h, 4, lit ? kInk : kInkSoft);
    if (!lit) return;
    round_rect_outline(img, x + 1, y + 1, w - 2, h - 2, 3, kInk);
    const int cx = x + w / 2, py = y + h + 3;
    for (int k = 0; k < 4; ++k) fill_rect(img, cx - k, py + 3 - k, 2 * k + 1, 1, kInk);
}

// The floor the creatures stand on: a dotted path.
void path(Image& img, int x0, int x1, int y) {
    for (int x = x0; x < x1; x += 3) put(img, x, y, kInk);
    for (int x = x0 + 1; x < x1; x += 7) put(img, x, y + 3, kInkSoft);
}

// ---------------------------------------------------------------- team selection

Image team_leader(bool training) {
    Image img(kW * 2, kH);
    for (int f = 0; f < 2; ++f) {
        const int ox = f * kW;
        border(img, ox);
        heading(img, ox, training ? "OPPONENT" : "WHO LEADS?");
        creature_box(img, ox + 16, 26, 68, 80, f == 0);
        creature_box(img, ox + 96, 26, 68, 80, f == 1);
        path(img, ox + 24, ox + 78, 70);
        path(img, ox + 104, ox + 158, 70);
        if (training) {
            // Any creature of the party: a question mark where it would stand.
            TextStyle big = ink_text();
            big.scale = 3;
            big.colour = kInkSoft;
            draw_text(img, ox + 123, 36, "?", big);
            draw_text_centred(img, ox + 130, 78, "Party", ink_text());
        }
    }
    return img;
}

void card_frame(Image& img, int ox, const std::string& title) {
    border(img, ox);
    heading(img, ox, title);
    fill_round_rect(img, ox + 54, 26, 72, 62, 4, kInkFaint);
    round_rect_outline(img, ox + 54, 26, 72, 62, 4, kInk);
    path(img, ox + 62, ox + 118, 70);
}

Image team_pair() {
    Image img(kW * 5, kH);
    card_frame(img, 0, "LEAD + PARTNER");
    hint(img, 0, 108, "Choose two");
    // Two chosen: the OK picture (accept on one of them sets out), or the pair
    // that cannot set out, by who of it is NG.
    const struct {
        const char* title;
        const char* band;
    } pairs[] = {{"TEAM OK!", "Accept on 1st or 2nd"},
                 {"TEAM NG", "1st is NG"},
                 {"TEAM NG", "2nd is NG"},
                 {"TEAM NG", "1st and 2nd are NG"}};
    int ox = kW;
    for (const auto& p : pairs) {
        card_frame(img, ox, p.title);
        fill_round_rect(img, ox + 20, 104, kW - 40, 13, 3, kInk);
        TextStyle st;
        cut_text(img, ox + kW / 2 - text_width(p.band, st) / 2, 107, p.band, st);
        ox += kW;
    }
    return img;
}

Image team_party() {
    Image img(kW, kH);
    card_frame(img, 0, "PARTY");
    return img;
}

Image team_chosen() {
    Image img(48, 12);
    const char* marks[2] = {"1st", "2nd"};
    for (int f = 0; f < 2; ++f) {
        const int ox = f * 24;
        fill_round_rect(img, ox + 1, 1, 22, 10, 3, shade(hex(0xE0A020), 0.4));
        fill_round_rect(img, ox + 1, 0, 22, 10, 3, hex(0xE0A020));
        TextStyle st;
        st.colour = hex(0x201808);
        draw_text(img, ox + 3, 1, marks[f], st);
    }
    return img;
}

// ---------------------------------------------------------------- the world map

struct ContinentLook {
    Rgba land;
    double cx, cy, rx, ry;
};

// Where each continent lies on the map, by its place in the areas table, and
// its colour by its name.
ContinentLook continent_look(const std::string& name, int index) {
    static const double spots[8][4] = {{52, 34, 26, 16},  {132, 30, 24, 15}, {38, 72, 22, 13}, {96, 14, 30, 8},
                                       {146, 60, 22, 13}, {92, 56, 12, 10},  {16, 14, 10, 7},  {164, 14, 10, 7}};
    const double* s = spots[index % 8];
    std::string n = lower(name);
    auto has = [&](const char* w) { return n.find(w) != std::string::npos; };
    Rgba land = named_colour(name);
    if (has("green") || has("vale")) land = hex(0x68B050);
    if (has("sun") || has("march") || has("sand")) land = hex(0xD8B060);
    if (has("mire") || has("fen") || has("bog")) land = hex(0x7C8C48);
    if (has("rime") || has("frost") || has("snow")) land = hex(0xE4EEF4);
    if (has("shore") || has("isle")) land = hex(0x9CCC6C);
    if (has("rift")) land = hex(0x8C5CC0);
    return {land, s[0], s[1], s[2], s[3]};
}

void land_mass(Image& img, int ox, const ContinentLook& c, uint64_t seed, bool lit) {
    Dice d(seed);
    Rgba land = lit ? c.land : mix(c.land, hex(0x5078A0), 0.45);
    // A few overlapping blobs make a coast that is not a plain oval.
    for (int k = 0; k < 5; ++k) {
        double dx = d.real(-0.5, 0.5) * c.rx, dy = d.real(-0.4, 0.4) * c.ry;
        fill_ellipse(img, ox + c.cx + dx, c.cy + dy, c.rx * d.real(0.45, 0.7), c.ry * d.real(0.5, 0.8), land);
    }
    fill_ellipse(img, ox + c.cx, c.cy, c.rx * 0.7, c.ry * 0.7, land);
    for (int k = 0; k < 3; ++k) {
        int x = int(ox + c.cx + d.real(-0.4, 0.4) * c.rx), y = int(c.cy + d.real(-0.3, 0.3) * c.ry);
        put(img, x, y, shade(land, 0.3));
        put(img, x + 1, y, shade(land, 0.2));
    }
}

Image world_map(const std::vector<std::string>& continents) {
    const int n = std::max<int>(1, int(continents.size()));
    Image img(kW * n, kH);
    for (int f = 0; f < n; ++f) {
        const int ox = f * kW;
        // The sea, lighter toward the top, with a few wave marks.
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < kW; ++x) put(img, ox + x, y, mix(hex(0x3C74B8), hex(0x2C5488), y / 96.0));
        Dice waves(uint64_t(0x5EA) + 0);
        for (int k = 0; k < 40; ++k) {
            int x = waves.range(2, kW - 6), y = waves.range(2, 92);
            line(img, ox + x, y, ox + x + 3, y, with_alpha(hex(0xA8C8F0), 120));
        }
        for (int c = 0; c < n; ++c) {
            const std::string name = c < int(continents.size()) ? continents[size_t(c)] : "";
            ContinentLook look = continent_look(name, c);
            Image halo(kW, kH);
            if (c == f) {
                // The continent of the area under the cursor: lit, ringed and pinned.
                land_mass(halo, 0, look, hash_text(name, uint64_t(c)), true);
                outline(halo, hex(0xFFF4C0));
                blend_into(img, halo, ox, 0);
                land_mass(img, ox, look, hash_text(name, uint64_t(c)), true);
                const int px = int(ox + look.cx), py = int(look.cy);
                fill_ellipse(img, px, py - 6, 3.5, 3.5, hex(0xE03030));
                fill_polygon(img, {{px - 2.5, py - 5.0}, {px + 2.5, py - 5.0}, {px + 0.5, py + 1.0}}, hex(0xE03030));
                put(img, px - 1, py - 7, hex(0xFFC0C0));
            } else {
                land_mass(img, ox, look, hash_text(name, uint64_t(c)), false);
            }
        }
        // The continent's name in the sea's corner.
        if (f < int(continents.size())) {
            TextStyle st;
            st.colour = hex(0xFFFFFF);
            const std::string& name = continents[size_t(f)];
            int tw = text_width(name, st);
            fill_round_rect(img, ox + kW - tw - 10, 84, tw + 8, 11, 3, hex(0x141A30, 160));
            draw_text(img, ox + kW - tw - 6, 86, name, st);
        }
        // The label panel for the area's two lines.
        fill_rect(img, ox, 96, kW, kH - 96, hex(0xB4C88C));
        fill_rect(img, ox, 96, kW, 1, hex(0x50643C));
        round_rect_outline(img, ox + 2, 98, kW - 4, kH - 100, 3, with_alpha(hex(0x50643C), 160));
    }
    return img;
}

// The marker around the label panel: 0 no arrows, 1 back only (the last area),
// 2 both, 3 on only (the first area); the bobbing pair in two frames.
Image world_marker(bool bobbing) {
    const int frames = bobbing ? 2 : 4;
    Image img(kW * frames, kH);
    // Small arrows hugging the panel's edges: the longest motto (27 letters, 9 to
    // 170) keeps two clear pixels on either side.
    auto arrow = [&](int ox, int x, int y, int dir) {
        for (int k = 0; k < 4; ++k)
            for (int j = -k; j <= k; ++j) put(img, ox + x + dir * (3 - k), y + j, kInk);
    };
    const int y = 112, left = 6, right = kW - 7;  // the base column of each arrow
    for (int f = 0; f < frames; ++f) {
        const int ox = f * kW;
        if (bobbing) {
            const int off = f == 0 ? 0 : 1;
            arrow(ox, left - off, y, -1);
            arrow(ox, right + off, y, 1);
            continue;
        }
        if (f == 1 || f == 2) arrow(ox, left, y, -1);
        if (f == 2 || f == 3) arrow(ox, right, y, 1);
    }
    return img;
}

// ---------------------------------------------------------------- area information

void globe(Image& img, int x, int y) {
    ellipse_outline(img, x + 5, y + 4, 4.5, 4.5, kInk);
    line(img, x + 5, y, x + 5, y + 8, kInkSoft);
    line(img, x + 1, y + 4, x + 9, y + 4, kInkSoft);
}
void star(Image& img, int x, int y) {
    const double cx = x + 5, cy = y + 4;
    std::vector<Pt> pts;
    for (int k = 0; k < 10; ++k) {
        double a = -3.14159265 / 2 + k * 3.14159265 / 5, r = k % 2 ? 2.0 : 5.0;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    fill_polygon(img, pts, kInk);
}
void leaf(Image& img, int x, int y) {
    fill_ellipse(img, x + 5, y + 4, 4, 2.5, kInk);
    line(img, x + 1, y + 8, x + 8, y + 1, kInkSoft);
}
void boot(Image& img, int x, int y) {
    fill_rect(img, x + 2, y, 4, 6, kInk);
    fill_rect(img, x + 2, y + 5, 8, 3, kInk);
}

Image world_info() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "AREA INFO");
    const int rows[4] = {50, 66, 82, 98};
    globe(img, 16, rows[0]);
    star(img, 16, rows[1]);
    leaf(img, 16, rows[2]);
    boot(img, 16, rows[3]);
    for (int r : rows)
        for (int x = 32; x < kW - 12; x += 2) put(img, x, r + 11, kInkFaint);
    for (int x = 20; x < kW - 20; x += 2) put(img, x, 42, kInkSoft);
    return img;
}

// ---------------------------------------------------------------- the special place

void arch(Image& img, int ox) {
    // Two standing stones under a lintel, a swirl between them.
    fill_rect(img, ox + 16, 40, 10, 52, kInk);
    fill_rect(img, ox + 58, 40, 10, 52, kInk);
    fill_rect(img, ox + 12, 32, 60, 9, kInk);
    for (int x = ox + 18; x < ox + 24; x += 3) put(img, x, 50, kInkFaint);
    for (double t = 0; t < 14; t += 0.08) {
        double r = 2 + t * 1.3;
        int x = int(ox + 42 + r * std::cos(t)), y = int(66 + r * 0.9 * std::sin(t));
        if (x > ox + 27 && x < ox + 57) put(img, x, y, kInkSoft);
    }
    path(img, ox + 10, ox + 76, 94);
}

Image travel_special() {
    const char* choices[3] = {"Evolve", "Transfer", "Store"};
    Image img(kW * 3, kH);
    TextStyle st;
    for (int f = 0; f < 3; ++f) {
        const int ox = f * kW;
        border(img, ox);
        heading(img, ox, "SPECIAL PLACE");
        arch(img, ox);
        for (int i = 0; i < 3; ++i) {
            const int y = 40 + i * 20;
            if (i == f) {
                fill_round_rect(img, ox + 86, y - 3, 84, 14, 3, kInk);
                cut_text(img, ox + 100, y, choices[i], st);
                for (int k = 0; k < 4; ++k)
                    for (int j = -k; j <= k; ++j) put(img, ox + 93 - k, y + 3 + j, kClear);
            } else {
                draw_text(img, ox + 100, y, choices[i], ink_text());
                fill_rect(img, ox + 93, y + 3, 2, 2, kInkSoft);
            }
        }
    }
    return img;
}

// ---------------------------------------------------------------- departure and refusal

Image world_ready() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "SET OUT!");
    path(img, 10, kW - 10, 82);
    // A signpost pointing on.
    fill_rect(img, 154, 56, 3, 26, kInk);
    fill_polygon(img, {{144, 52}, {168, 52}, {174, 57}, {168, 62}, {144, 62}}, kInk);
    hint(img, 0, 108, "Accept: go   Cancel: back");
    return img;
}

Image world_inaction() {
    Image img(kW, kH);
    border(img, 0);
    heading(img, 0, "NO WAY!");
    path(img, 10, kW - 10, 72);
    // A barrier across the way.
    for (int x : {146, 170}) fill_rect(img, x, 48, 3, 24, kInk);
    for (int k = 0; k < 2; ++k) {
        const int y = 50 + k * 9;
        fill_rect(img, 142, y, 32, 5, kInk);
        for (int x = 146; x < 172; x += 8) fill_rect(img, x, y + 1, 4, 3, kInkFaint);
    }
    fill_round_rect(img, 12, 86, kW - 24, 32, 4, kInkFaint);
    round_rect_outline(img, 12, 86, kW - 24, 32, 4, kInkSoft);
    return img;
}

}  // namespace

void travel_art(const Catalogue& cat, const AddPicture& add) {
    add("screen/team_leader.png", [] { return team_leader(false); });
    add("screen/team_opponent.png", [] { return team_leader(true); });
    add("screen/team_pair.png", [] { return team_pair(); });
    add("screen/team_party.png", [] { return team_party(); });
    add("screen/team_chosen.png", [] { return team_chosen(); });
    std::vector<std::string> continents = cat.continents;
    add("screen/world_map.png", [continents] { return world_map(continents); });
    add("screen/world_marker.png", [] { return world_marker(false); });
    add("screen/world_marker_anim.png", [] { return world_marker(true); });
    add("screen/world_info.png", [] { return world_info(); });
    add("screen/travel_special.png", [] { return travel_special(); });
    add("screen/world_ready.png", [] { return world_ready(); });
    add("screen/world_inaction.png", [] { return world_inaction(); });
}

}  // namespace nubra::assetgen
