// The extras and the training minigames: the creature index and profile pages,
// the three games' backdrops, the brick gauge and the bricks, the power bar and
// the punch target, the block game's shot and shield, the hit burst and the
// result mark.
#include <algorithm>
#include <cmath>

#include "art.hpp"
#include "font.hpp"
#include "lcd.hpp"
#include "palette.hpp"

namespace nubra::assetgen {

namespace {

using lcd::ink_text;
using lcd::kH;
using lcd::kInk;
using lcd::kInkFaint;
using lcd::kInkSoft;
using lcd::kW;

const Rgba kEdge = hex(0x1A1420);
// As the minigames count them (the asset test holds the pictures to the game's).
constexpr int kGaugeFrames = 40;
constexpr int kPowerBarTop = 30, kPunchGoal = 20;

void dotted_h(Image& img, int x0, int x1, int y, Rgba c) {
    for (int x = x0; x <= x1; x += 2) put(img, x, y, c);
}

// A frame `f` of a strip of `frames`, each `w` wide, with `draw(img, ox)` on it.
template <class F>
Image strip(int frames, int w, int h, F draw) {
    Image img(w * frames, h);
    for (int f = 0; f < frames; ++f) draw(img, f * w, f);
    return img;
}

// ---------------------------------------------------------------- the index

// The index's page: the creature's box, the captions for the number and the
// series, the remark's box and the buttons' hint. The list arrows go on top.
Image index_page() {
    Image img = screen_picture(ScreenRow{"extras_dex", "CREATURE INDEX\n", {}, "notice"});
    fill_round_rect(img, 14, 28, 36, 36, 4, kInkFaint);
    round_rect_outline(img, 14, 28, 36, 36, 4, kInk);
    TextStyle soft = ink_text(kInkSoft);
    draw_text(img, 58, 29, "No.", soft);
    draw_text(img, 58, 53, "Set", soft);
    dotted_h(img, 58, 166, 38, kInkSoft);
    round_rect_outline(img, 12, 74, kW - 24, 28, 3, kInkSoft);
    draw_text_centred(img, kW / 2, 110, "L/R one   U/D ten", soft);
    return img;
}

// The five profile pages: a heading and page dots each (the list look of the
// manifest's pages), with the captions of what the screen writes in.
Image profile_pages() {
    Image img = screen_picture(ScreenRow{
        "extras_profile", "PROFILE", {"Portrait", "Weakness", "Resistance", "Base values", "Habitats"}, "pages"});
    TextStyle ink = ink_text(), soft = ink_text(kInkSoft);
    // 0: the two portraits' frames.
    for (int x : {21, 93}) round_rect_outline(img, x, 33, 66, 66, 4, kInkSoft);
    // 1 and 2: an element and a type.
    const char* lines[2] = {"Takes more harm from", "Takes less harm from"};
    for (int p = 1; p <= 2; ++p) {
        int ox = p * kW;
        draw_text_centred(img, ox + kW / 2, 32, lines[p - 1], soft);
        draw_text(img, ox + 20, 53, "Element", ink);
        draw_text(img, ox + 20, 75, "Type", ink);
        dotted_h(img, ox + 90, ox + 164, 62, kInkSoft);
        dotted_h(img, ox + 90, ox + 164, 84, kInkSoft);
        // A cracked heart for weakness, a shield for resistance.
        int cx = ox + kW / 2, cy = 100;
        if (p == 1) {
            fill_ellipse(img, cx - 3, cy - 2, 3.5, 3.5, kInk);
            fill_ellipse(img, cx + 3, cy - 2, 3.5, 3.5, kInk);
            fill_polygon(img, {{cx - 6.5, cy - 1.0}, {cx + 6.5, cy - 1.0}, {double(cx), cy + 7.0}}, kInk);
            line(img, cx, cy - 4, cx - 1, cy, Rgba{0, 0, 0, 0});
            clear_rect(img, cx, cy - 5, 1, 3);
            clear_rect(img, cx - 1, cy - 2, 1, 3);
            clear_rect(img, cx, cy + 1, 1, 3);
        } else {
            fill_polygon(img,
                         {{cx - 6.0, cy - 6.0},
                          {cx + 6.0, cy - 6.0},
                          {cx + 6.0, cy + 1.0},
                          {double(cx), cy + 7.0},
                          {cx - 6.0, cy + 1.0}},
                         kInk);
            clear_rect(img, cx - 1, cy - 4, 2, 8);
        }
    }
    // 3: the base values, each with its bar's track.
    const char* stats[4] = {"HP", "ATK", "DEF", "SPD"};
    for (int k = 0; k < 4; ++k) {
        int ox = 3 * kW, y = 34 + 18 * k;
        draw_text(img, ox + 16, y + 1, stats[k], ink);
        rect_outline(img, ox + 75, y + 1, 86, 6, kInkSoft);
    }
    // 4: the habitats.
    {
        int ox = 4 * kW;
        draw_text_centred(img, ox + kW / 2, 32, "Found in", soft);
        draw_text(img, ox + 20, 53, "First", ink);
        draw_text(img, ox + 20, 75, "Also", ink);
        dotted_h(img, ox + 90, ox + 164, 62, kInkSoft);
        dotted_h(img, ox + 90, ox + 164, 84, kInkSoft);
        // Two little hills and a tree.
        fill_polygon(img, {{ox + 70.0, 106.0}, {ox + 82.0, 94.0}, {ox + 94.0, 106.0}}, kInkSoft);
        fill_polygon(img, {{ox + 86.0, 106.0}, {ox + 98.0, 96.0}, {ox + 110.0, 106.0}}, kInk);
        fill_rect(img, ox + 66, 106, 48, 1, kInk);
    }
    return img;
}

// ---------------------------------------------------------------- the games

// A game's backdrop: a frame for each hint while it plays, then one for the
// result; each has the ground the creature and the target stand on.
Image game_backdrop(const std::string& title, const std::vector<std::string>& hints) {
    const int frames = int(hints.size()) + 1;
    Image img(frames * kW, kH);
    for (int f = 0; f < frames; ++f) {
        Image frame = screen_picture(ScreenRow{"", title + "\n", {}, "notice"});
        fill_rect(frame, 10, 99, kW - 20, 1, kInk);
        for (int x = 14; x < kW - 12; x += 9) put(frame, x, 102, kInkSoft);
        if (f < int(hints.size())) draw_text_centred(frame, kW / 2, 110, hints[size_t(f)], ink_text());
        copy_into(img, frame, f * kW, 0);
    }
    return img;
}

// The brick gauge: a track with its middle marked, and a needle that runs
// right over frames 0..20 and back over 21..39.
Image brick_gauge() {
    const int w = 140, h = 16, x0 = 4, track = 132;
    auto at = [&](double pos) { return x0 + pos * track / 20.0; };
    return strip(kGaugeFrames, w, h, [&](Image& img, int ox, int f) {
        // The winning window: half way to the neighbours on either side.
        int z0 = int(std::lround(at(8.5))), z1 = int(std::lround(at(11.5)));
        rect_outline(img, ox + x0 - 1, 5, track + 3, 7, kInk);
        for (int x = z0; x <= z1; ++x)
            for (int y = 6; y <= 10; ++y)
                if ((x + y) % 2 == 0) put(img, ox + x, y, kInkSoft);
        line(img, ox + z0, 3, ox + z0, 13, kInk);
        line(img, ox + z1, 3, ox + z1, 13, kInk);
        const int pos = f <= 20 ? f : 40 - f;
        int nx = int(std::lround(at(pos)));
        fill_rect(img, ox + nx - 1, 1, 3, 14, kInk);
        // Little arrowheads on the needle show which way it runs.
        int dir = f < 20 ? 1 : -1;
        for (int k = 0; k < 3; ++k)
            put(img, ox + nx + dir * (2 + k), 1 + k, kInk), put(img, ox + nx + dir * (2 + k), 14 - k, kInk);
    });
}

// Karate bricks: a slab across two stands. 0 whole, 1 shaking, 2 broken.
Image bricks() {
    const int w = 40, h = 40;
    const Rgba brick = hex(0xC05A38), dark = shade(brick, 0.35), lit = light(brick, 0.3), stand = hex(0x8C8478);
    return strip(3, w, h, [&](Image& img, int ox, int f) {
        for (int sx : {5, 27}) {
            fill_rect(img, ox + sx, 28, 8, 12, stand);
            rect_outline(img, ox + sx, 28, 8, 12, shade(stand, 0.5));
        }
        auto slab = [&](int x, int y, int sw, double tilt) {
            std::vector<Pt> pts{{double(x), double(y)},
                                {double(x + sw), y + tilt},
                                {double(x + sw), y + tilt + 9},
                                {double(x), double(y + 9)}};
            fill_polygon(img, pts, brick);
            line(img, x, y, x + sw, int(y + tilt), lit);
            line(img, x, y + 9, x + sw, int(y + tilt + 9), dark);
            line(img, x, y, x, y + 9, dark);
            line(img, x + sw, int(y + tilt), x + sw, int(y + tilt + 9), dark);
        };
        if (f == 0) {
            slab(ox + 2, 19, 36, 0);
            line(img, ox + 20, 20, ox + 20, 27, dark);
        } else if (f == 1) {
            slab(ox + 3, 18, 36, -1);
            line(img, ox + 21, 19, ox + 21, 26, dark);
            // Shake lines above it.
            for (int k : {8, 18, 28}) line(img, ox + k, 10, ox + k + 3, 14, kEdge);
        } else {
            slab(ox + 1, 18, 17, 6);
            slab(ox + 22, 24, 17, -6);
            for (int k = 0; k < 6; ++k) put(img, ox + 14 + k * 2, 12 + (k % 3) * 3, dark);
        }
    });
}

// The punch target: a padded disc on a post. 0 standing, 1 knocked flat.
Image punch_target() {
    const int w = 44, h = 48;
    const Rgba pad = hex(0xE8D8B0), ring = hex(0xD04040), post = hex(0x7A5A3A);
    return strip(2, w, h, [&](Image& img, int ox, int f) {
        if (f == 0) {
            fill_rect(img, ox + 20, 24, 4, 22, post);
            fill_rect(img, ox + 12, 44, 20, 4, shade(post, 0.3));
            fill_ellipse(img, ox + 22, 16, 13, 13, kEdge);
            fill_ellipse(img, ox + 22, 16, 12, 12, pad);
            ellipse_outline(img, ox + 22, 16, 8, 8, ring);
            fill_ellipse(img, ox + 22, 16, 3.5, 3.5, ring);
        } else {
            fill_rect(img, ox + 12, 44, 20, 4, shade(post, 0.3));
            fill_rect(img, ox + 2, 40, 24, 4, post);
            fill_ellipse(img, ox + 32, 39, 9, 7, kEdge);
            fill_ellipse(img, ox + 32, 39, 8, 6, pad);
            ellipse_outline(img, ox + 32, 39, 5, 4, ring);
            // Stars over the fallen target.
            for (int s = 0; s < 3; ++s) {
                int cx = ox + 12 + s * 10, cy = 22 + (s % 2) * 6;
                line(img, cx - 2, cy, cx + 2, cy, hex(0xF0C020));
                line(img, cx, cy - 2, cx, cy + 2, hex(0xF0C020));
            }
        }
    });
}

// The power bar: the punches so far out of 30, with the goal of 20 marked.
Image power_bar(int top, int goal) {
    const int w = 140, h = 16, x0 = 4, track = 132;
    return strip(top + 1, w, h, [&](Image& img, int ox, int f) {
        rect_outline(img, ox + x0 - 1, 3, track + 3, 10, kInk);
        int fill = int(std::lround(double(f) * track / top));
        for (int x = 0; x < fill; ++x)
            for (int y = 5; y <= 10; ++y)
                if (f >= goal || (x + y) % 2 == 0) put(img, ox + x0 + 1 + x, y, kInk);
        int gx = ox + x0 + int(std::lround(double(goal) * track / top));
        fill_rect(img, gx, 0, 2, 16, kInk);
        // Once the goal is reached the mark lights: a notch cut into the bar.
        if (f >= goal) clear_rect(img, gx, 6, 2, 4);
    });
}

// The block game's shot, 24 x 40, flying at the creature's head or feet:
// 0 low, 1 high, 2 broken to bits against the shield.
Image block_shot() {
    const int w = 24, h = 40;
    const Rgba ball = hex(0x6070D8), lit = light(ball, 0.5);
    return strip(3, w, h, [&](Image& img, int ox, int f) {
        if (f < 2) {
            int cy = f == 0 ? 30 : 12;
            fill_ellipse(img, ox + 14, cy, 7, 7, kEdge);
            fill_ellipse(img, ox + 14, cy, 6, 6, ball);
            fill_ellipse(img, ox + 16, cy - 2, 2, 2, lit);
            for (int k = 0; k < 3; ++k) line(img, ox + 1, cy - 4 + 4 * k, ox + 5, cy - 4 + 4 * k, kInk);
        } else {
            for (int k = 0; k < 5; ++k) {
                int cx = ox + 4 + k * 4, cy = 34 + (k % 2) * 3;
                fill_ellipse(img, cx, cy, 2.2, 1.8, ball);
                put(img, cx, cy - 1, lit);
            }
        }
    });
}

// The shield, 16 x 40: 0 raised (guards the head), 1 lowered (guards the feet).
// The place it is not in shows faintly, so the player sees both.
Image shield() {
    const int w = 16, h = 40;
    const Rgba steel = hex(0x98A8C0), rim = hex(0x485468);
    auto outline_at = [](int ox, double top) {
        return std::vector<Pt>{
            {ox + 2.0, top}, {ox + 13.0, top}, {ox + 13.0, top + 13.0}, {ox + 7.5, top + 19.0}, {ox + 2.0, top + 13.0}};
    };
    return strip(2, w, h, [&](Image& img, int ox, int f) {
        const double top = f == 0 ? 1 : 19, other = f == 0 ? 19 : 1;
        const std::vector<Pt> ghost = outline_at(ox, other);
        for (size_t k = 0; k < ghost.size(); ++k) {
            const Pt a = ghost[k], b = ghost[(k + 1) % ghost.size()];
            const int steps = int(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
            for (int t = 0; t <= steps; t += 2)
                put(img, int(std::lround(a.x + (b.x - a.x) * t / std::max(1, steps))),
                    int(std::lround(a.y + (b.y - a.y) * t / std::max(1, steps))), kInkSoft);
        }
        fill_polygon(img, outline_at(ox, top), rim);
        std::vector<Pt> inner;
        for (const Pt& p : outline_at(ox, top))
            inner.push_back({ox + 7.5 + (p.x - ox - 7.5) * 0.7, top + 2 + (p.y - top) * 0.8});
        fill_polygon(img, inner, steel);
        fill_rect(img, ox + 7, int(top) + 3, 2, 11, light(steel, 0.5));
    });
}

// The hit: a burst, 48 x 48, in two sizes.
Image hit_burst() {
    const int w = 48, h = 48;
    return strip(2, w, h, [&](Image& img, int ox, int f) {
        const double cx = ox + 24, cy = 24, outer = f == 0 ? 20 : 23, inner = f == 0 ? 9 : 11;
        const int points = 10;
        std::vector<Pt> star;
        for (int k = 0; k < 2 * points; ++k) {
            double a = (k + (f == 0 ? 0 : 0.5)) * 3.14159265 / points;
            double r = k % 2 ? inner : outer;
            star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        fill_polygon(img, star, hex(0xF08020));
        std::vector<Pt> core;
        for (const Pt& p : star) core.push_back({cx + (p.x - cx) * 0.6, cy + (p.y - cy) * 0.6});
        fill_polygon(img, core, hex(0xF8E040));
        fill_ellipse(img, cx, cy, inner * 0.6, inner * 0.6, hex(0xFFFFF0));
    });
}

// The result mark, 124 x 28: 0 a loss, 1 a win.
Image result_mark() {
    const int w = 124, h = 28;
    return strip(2, w, h, [&](Image& img, int ox, int f) {
        const Rgba c = f == 0 ? hex(0x5868A0) : hex(0xD07818);
        fill_round_rect(img, ox + 2, 3, w - 4, h - 4, 6, shade(c, 0.45));
        fill_round_rect(img, ox + 2, 2, w - 4, h - 5, 6, c);
        round_rect_outline(img, ox + 2, 2, w - 4, h - 4, 6, kEdge);
        TextStyle big;
        big.scale = 2;
        big.bold = true;
        big.advance = 7;
        big.colour = hex(0xFFFFFF);
        const std::string word = f == 0 ? "TOO BAD" : "GREAT!";
        draw_text_centred(img, ox + w / 2, 7, word, big);
        if (f == 1)
            for (int sx : {10, w - 11}) {
                line(img, ox + sx - 3, 13, ox + sx + 3, 13, hex(0xFFFFFF));
                line(img, ox + sx, 10, ox + sx, 16, hex(0xFFFFFF));
            }
    });
}

}  // namespace

std::vector<std::pair<std::string, std::function<Image()>>> extras_pictures() {
    return {
        {"screen/extras_dex.png", index_page},
        {"screen/extras_profile.png", profile_pages},
        {"screen/game_brick.png", [] { return game_backdrop("BRICK GAME", {"A: stop in the middle!"}); }},
        {"screen/game_punch.png", [] { return game_backdrop("PUNCH GAME", {"Press A: 20 punches!"}); }},
        {"screen/game_block.png",
         [] {
             return game_backdrop("BLOCK GAME", {"Up/Down moves the shield", "Watch where it aims!"});
         }},
        {"object/game/brick_gauge.png", brick_gauge},
        {"object/game/brick.png", bricks},
        {"object/game/punch_target.png", punch_target},
        {"object/game/power_bar.png", [] { return power_bar(kPowerBarTop, kPunchGoal); }},
        {"object/game/block_ball.png", block_shot},
        {"object/game/shield.png", shield},
        {"object/game/hit.png", hit_burst},
        {"object/game/result.png", result_mark},
    };
}

}  // namespace nubra::assetgen
