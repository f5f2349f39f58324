// The quick battle's pictures, in LCD ink over the sheet: the opening splash, the
// "OK" go-signal, the field the battlers stand on, the flash of a landed hit and the
// two hit-point bars (one frame per value 0..32).
#include <cmath>

#include "art.hpp"
#include "font.hpp"
#include "lcd.hpp"

namespace nubra::assetgen {

namespace {

using lcd::border;
using lcd::kH;
using lcd::kInk;
using lcd::kInkFaint;
using lcd::kInkSoft;
using lcd::kW;

constexpr double kPi = 3.14159265358979323846;

// Where the battlers stand (centres) and the ground line under their feet.
constexpr int kFoeX = 51, kOwnX = 116, kGroundY = 86;

// A wedge from radius r0 to r1 around (cx, cy), `width` radians wide at angle a.
void ray(Image& img, double cx, double cy, double a, double width, double r0, double r1, Rgba c) {
    fill_polygon(img,
                 {{cx + r0 * std::cos(a), cy + r0 * std::sin(a)},
                  {cx + r1 * std::cos(a - width / 2), cy + r1 * std::sin(a - width / 2)},
                  {cx + r1 * std::cos(a + width / 2), cy + r1 * std::sin(a + width / 2)}},
                 c);
}

// A zigzag band across the screen: the splash's lightning.
std::vector<Pt> bolt_band(double y, double h) {
    std::vector<Pt> top, bottom;
    for (int i = 0; i <= 6; ++i) {
        double x = -4 + i * (kW + 8) / 6.0;
        double dy = (i % 2) ? -6 : 6;
        top.push_back({x, y + dy});
        bottom.push_back({x, y + h + dy});
    }
    std::vector<Pt> pts = top;
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) pts.push_back(*it);
    return pts;
}

Image splash() {
    Image img(kW, kH);
    border(img);
    // Speed lines burst from behind the title.
    for (int i = 0; i < 28; ++i) {
        double a = i * 2 * kPi / 28 + 0.05;
        ray(img, kW / 2.0, kH / 2.0, a, 0.07, 46, 130, i % 2 ? kInkFaint : kInkSoft);
    }
    fill_polygon(img, bolt_band(44, 36), kInk);
    TextStyle big;
    big.scale = 3;
    big.bold = true;
    big.advance = 7;
    const char* title = "BATTLE!";
    cut_text(img, kW / 2 - text_width(title, big) / 2, 51, title, big);
    // Two sparks at the band's ends.
    for (double cx : {22.0, kW - 22.0}) {
        for (int k = 0; k < 4; ++k) ray(img, cx, 26, k * kPi / 2, 0.5, 0, 9, kInk);
        for (int k = 0; k < 4; ++k) ray(img, cx, 98, k * kPi / 2 + kPi / 4, 0.5, 0, 7, kInk);
    }
    TextStyle small;
    small.colour = kInk;
    draw_text_centred(img, kW / 2, 106, "get ready...", small);
    return img;
}

Image ok_signal() {
    Image img(kW, kH);
    // The whole screen goes dark with the signal lit in it.
    fill_round_rect(img, 4, 4, kW - 8, kH - 8, 6, kInk);
    TextStyle big;
    big.scale = 5;
    big.bold = true;
    big.advance = 7;
    const char* ok = "OK!";
    cut_text(img, kW / 2 - text_width(ok, big) / 2, 34, ok, big);
    TextStyle small;
    small.bold = true;
    const char* go = "FIGHT";
    cut_text(img, kW / 2 - text_width(go, small) / 2, 84, go, small);
    for (int x = 20; x < kW - 20; x += 4) clear_rect(img, x, 98, 2, 2);
    return img;
}

Image field() {
    Image img(kW, kH);
    border(img);
    // Far hills and a horizon, faint, so the battlers stand out.
    for (int x = 6; x < kW - 6; ++x) {
        double h = 6 + 4 * std::sin(x * 0.07) + 3 * std::sin(x * 0.19 + 1.3);
        for (int y = int(52 - h); y < 52; ++y)
            if (bayer4(x, y) < 0.25) put(img, x, y, kInkFaint);
    }
    for (int x = 6; x < kW - 6; x += 2) put(img, x, 52, kInkSoft);
    // The ground: a dithered floor under the fighters, thicker toward the viewer.
    for (int y = kGroundY + 2; y < kH - 6; ++y)
        for (int x = 6; x < kW - 6; ++x)
            if (bayer4(x, y) < 0.08 + 0.02 * (y - kGroundY)) put(img, x, y, kInkFaint);
    // A shadow where each battler stands.
    for (int cx : {kFoeX, kOwnX}) {
        fill_ellipse(img, cx, kGroundY, 17, 4, kInkSoft);
        ellipse_outline(img, cx, kGroundY, 19, 5, kInkFaint);
    }
    // A small "vs" between them.
    TextStyle vs;
    vs.colour = kInkSoft;
    draw_text_centred(img, (kFoeX + kOwnX) / 2, 62, "vs", vs);
    return img;
}

Image hit_flash() {
    Image img(kW, kH);
    // Rays burst from the middle of the field; the battlers show on top.
    const double cx = kW / 2.0, cy = 68;
    for (int i = 0; i < 32; ++i) {
        double a = i * 2 * kPi / 32;
        double r0 = (i % 2) ? 22 : 34;
        ray(img, cx, cy, a, (i % 2) ? 0.09 : 0.16, r0, 140, (i % 2) ? kInkSoft : kInk);
    }
    // A jagged star at the point of impact.
    std::vector<Pt> star;
    for (int i = 0; i < 16; ++i) {
        double a = i * kPi / 8;
        double r = (i % 2) ? 6 : 13;
        star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    fill_polygon(img, star, kInk);
    clear_ellipse(img, cx, cy, 4, 4);
    round_rect_outline(img, 2, 2, kW - 4, kH - 4, 5, kInk);
    return img;
}

// A hit-point bar: frame n is n / 32 full.
Image battle_bar(bool own) {
    const int w = 80, h = 12, frames = 33;
    Image img(w * frames, h);
    TextStyle label;
    label.colour = kInk;
    label.bold = true;
    const char* name = own ? "YOU" : "FOE";
    const int box_x = 24, box_w = w - box_x - 1, inner = box_w - 4;
    for (int f = 0; f < frames; ++f) {
        int ox = f * w;
        draw_text(img, ox + 1, 2, name, label);
        round_rect_outline(img, ox + box_x, 1, box_w, h - 2, 2, kInk);
        // The track stays faintly visible, so an empty bar still reads as a bar.
        fill_rect(img, ox + box_x + 2, 3, inner, h - 6, kInkFaint);
        int filled = int(std::lround(inner * f / 32.0));
        fill_rect(img, ox + box_x + 2, 3, filled, h - 6, kInk);
        // Quarter ticks over the fill.
        for (int q = 1; q < 4; ++q) put(img, ox + box_x + 2 + inner * q / 4, h - 4, kInkSoft);
    }
    return img;
}

// A blow with no element of its own, flying leftward: a blunt knock, an edge's
// crescent, a stab's point or a hurled stone, each with its trail behind.
bool physical_shot(Image& frame, const std::string& kind) {
    const Rgba trail = hex(0xFFFFFF, 150);
    auto streaks = [&](Rgba c) {
        for (int y : {5, 8, 11}) line(frame, 12, y, 15, y, c);
    };
    if (kind == "Blunt") {
        const Rgba c = hex(0xC09060);
        fill_ellipse(frame, 6, 8, 5, 5, c);
        fill_ellipse(frame, 5, 6.5, 2, 1.8, light(c, 0.6));
        for (int k = 0; k < 3; ++k) put(frame, 9, 5 + 3 * k, shade(c, 0.5));  // knuckles
        streaks(trail);
    } else if (kind == "Edge") {
        const Rgba c = hex(0xD8E0F0);
        fill_ellipse(frame, 8, 8, 6, 7, c);
        clear_ellipse(frame, 11, 8, 5.5, 6.5);
        line(frame, 3, 3, 3, 12, hex(0xFFFFFF));
        streaks(trail);
    } else if (kind == "Stab") {
        const Rgba c = hex(0xE8DCB0);
        fill_polygon(frame, {{1, 8}, {7, 3.5}, {6, 8}, {7, 12.5}}, c);
        fill_rect(frame, 6, 7, 9, 2, shade(c, 0.35));
        fill_polygon(frame, {{1, 8}, {7, 3.5}, {6, 8}}, light(c, 0.5));
    } else if (kind == "Blast") {
        const Rgba c = hex(0x9C9080);
        fill_polygon(frame, {{2, 7}, {5, 3}, {10, 3}, {13, 7}, {11, 12}, {5, 13}}, c);
        fill_polygon(frame, {{2, 7}, {5, 3}, {8, 5}, {5, 8}}, light(c, 0.45));
        put(frame, 9, 9, shade(c, 0.5)), put(frame, 7, 10, shade(c, 0.5));
        for (int x : {14, 15}) put(frame, x, 4, trail), put(frame, x, 12, trail);
    } else {
        return false;
    }
    return true;
}

// The attack sheet as the battle shows it: the elements' shots, and the plain
// blows (blunt, edge, stab, blast) each in a shape of its own.
Image attack_sheet(const std::vector<std::pair<int, std::string>>& sprites) {
    Image img = attack_picture(sprites);
    for (const auto& [f, element] : sprites) {
        if (f < 0 || (f + 1) * 16 > img.w) continue;
        Image frame(16, 16);
        if (!physical_shot(frame, element)) continue;
        Image edged = frame;
        outline(edged, hex(0x2A2030));
        blend_into(edged, frame, 0, 0);
        clear_rect(img, f * 16, 0, 16, 16);
        copy_into(img, edged, f * 16, 0);
    }
    return img;
}

}  // namespace

void battle_art(const Catalogue& cat, const AddPicture& add) {
    add("screen/attacks.png", [&cat] { return attack_sheet(cat.attack_sprites); });
    add("screen/battle_splash.png", splash);
    add("screen/battle_ok.png", ok_signal);
    add("screen/battle_field.png", field);
    add("screen/battle_hit.png", hit_flash);
    add("screen/battle_hp_foe.png", [] { return battle_bar(false); });
    add("screen/battle_hp_own.png", [] { return battle_bar(true); });
}

}  // namespace nubra::assetgen
