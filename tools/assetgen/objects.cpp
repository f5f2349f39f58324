// Things: item pictures (whole, bitten, almost gone), type badges, eggs and the
// attack pictures that fly across the battle field.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "art.hpp"
#include "font.hpp"
#include "palette.hpp"

namespace nubra::assetgen {

namespace {

constexpr int kItem = 16;

enum class Thing { Meat, Fish, Veggie, Fruit, Candy, Cake, Bread, Egg, Milk, Bottle, Cup, Pill, Potion, Bandage, Skull, Radio,
                   Antenna, Net, Bell, Boot, Goggles, Platter, Badge, Core, Clock, Box, Key, Gem, Fuel };

Thing thing_of(const ItemInfo& it) {
    std::string l = lower(it.label), t = lower(it.type), c = lower(it.category), f = lower(it.flag);
    auto any = [&](const char* w) { return l.find(w) != std::string::npos || c.find(w) != std::string::npos; };
    if (it.core || t == "core" || any("core")) return Thing::Core;
    if (f == "poison") return Thing::Skull;
    if (f == "cure") return Thing::Pill;
    if (f == "detox") return Thing::Potion;
    if (f == "radio") return Thing::Radio;
    if (f == "sensor") return Thing::Antenna;
    if (f == "trap") return Thing::Net;
    if (f == "noisy") return Thing::Bell;
    if (f == "hiker") return Thing::Boot;
    if (f == "diver") return Thing::Goggles;
    if (f == "rouser") return Thing::Clock;
    if (f == "feast") return Thing::Platter;
    if (f == "birthday") return Thing::Cake;
    if (f == "chaser" || f == "blighter" || f == "hawker" || f == "trooper") return Thing::Badge;
    if (any("bandage") || any("gauze")) return Thing::Bandage;
    if (any("potion") || any("tonic") || any("elixir")) return Thing::Potion;
    if (any("pill") || any("medic") || any("remedy") || any("drug")) return Thing::Pill;
    if (any("gem") || any("jewel") || any("crystal")) return Thing::Gem;
    if (any("key")) return Thing::Key;
    std::string mods = lower(it.mod1) + " " + lower(it.mod2);
    bool drink = t == "drink" || c == "drink";
    if (mods.find("fuel") != std::string::npos) return Thing::Fuel;
    if (drink) return mods.find("dairy") != std::string::npos || any("milk") ? Thing::Milk : (it.id % 2 ? Thing::Cup : Thing::Bottle);
    if (t == "food" || t == "snack" || t == "meal") {
        if (mods.find("meaty") != std::string::npos) return Thing::Meat;
        if (mods.find("fishy") != std::string::npos) return Thing::Fish;
        if (mods.find("pastry") != std::string::npos) return Thing::Cake;
        if (mods.find("candy") != std::string::npos) return Thing::Candy;
        if (mods.find("grain") != std::string::npos) return Thing::Bread;
        if (mods.find("eggy") != std::string::npos) return Thing::Egg;
        if (mods.find("dairy") != std::string::npos) return Thing::Milk;
        if (mods.find("flighty") != std::string::npos) return Thing::Meat;
        if (mods.find("veggie") != std::string::npos) return it.id % 2 ? Thing::Veggie : Thing::Fruit;
        return Thing::Fruit;
    }
    if (t == "tool") return it.id % 3 == 0 ? Thing::Key : Thing::Box;
    return Thing::Box;
}

void shape_thing(Image& img, Thing th, Rgba tint) {
    auto E = [&](double cx, double cy, double rx, double ry, Rgba c) { fill_ellipse(img, cx, cy, rx, ry, c); };
    auto R = [&](int x, int y, int w, int h, Rgba c) { fill_rect(img, x, y, w, h, c); };
    switch (th) {
        case Thing::Meat:
            R(2, 10, 5, 3, hex(0xF4ECDC));
            E(2, 12.5, 1.8, 1.8, hex(0xF4ECDC));
            E(9.5, 8, 5.5, 4.8, hex(0xB85C34));
            E(8.5, 6.8, 2.5, 1.5, hex(0xE0906A));
            break;
        case Thing::Fish:
            E(8, 8, 5.5, 3.2, hex(0x78A8D0));
            fill_polygon(img, {{12.5, 8}, {15.5, 4.5}, {15.5, 11.5}}, hex(0x5888B8));
            E(8, 9.4, 4.5, 1.5, hex(0xD8E8F0));
            put(img, 4, 7, hex(0x182028));
            break;
        case Thing::Veggie:
            fill_polygon(img, {{3, 5}, {8, 4}, {13.5, 14}}, hex(0xF08830));
            fill_polygon(img, {{3, 5}, {6, 5}, {12, 13}}, hex(0xF8A850));
            fill_polygon(img, {{3, 5}, {1, 1}, {5, 3}}, hex(0x48A040));
            fill_polygon(img, {{4, 4}, {6, 0}, {7, 4}}, hex(0x58B848));
            break;
        case Thing::Fruit:
            E(8, 9, 5.5, 5, tint);
            E(6, 7, 1.8, 1.4, light(tint, 0.5));
            line(img, 8, 4, 9, 1, hex(0x6A4A30));
            E(11, 3, 2.2, 1.2, hex(0x58B848));
            break;
        case Thing::Candy:
            E(8, 8, 4, 4, tint);
            fill_polygon(img, {{4, 8}, {0, 4.5}, {0, 11.5}}, light(tint, 0.3));
            fill_polygon(img, {{12, 8}, {16, 4.5}, {16, 11.5}}, light(tint, 0.3));
            line(img, 6, 5, 10, 11, hex(0xFFFFFF, 160));
            break;
        case Thing::Cake:
            R(2, 8, 12, 6, hex(0xF4E0C0));
            R(2, 7, 12, 2, hex(0xF8A0B8));
            R(2, 11, 12, 1, hex(0xF8A0B8));
            R(7, 3, 2, 4, hex(0xF8F0F0));
            put(img, 7, 2, hex(0xF8C030)), put(img, 8, 1, hex(0xF8E060));
            break;
        case Thing::Bread:
            E(8, 9, 6.5, 4.5, hex(0xD09050));
            E(8, 8, 5.5, 3.2, hex(0xE8B070));
            line(img, 5, 7, 6, 9, hex(0xB07040));
            line(img, 8, 6, 9, 9, hex(0xB07040));
            line(img, 11, 7, 12, 9, hex(0xB07040));
            break;
        case Thing::Egg:
            E(8, 8.5, 4.5, 5.8, hex(0xF8F4E8));
            E(6.5, 6.5, 1.5, 2, hex(0xFFFFFF));
            break;
        case Thing::Milk:
            R(4, 5, 8, 10, hex(0xF4F4F8));
            fill_polygon(img, {{4, 5}, {8, 1}, {12, 5}}, hex(0x88B0E8));
            R(4, 8, 8, 3, hex(0x88B0E8));
            break;
        case Thing::Bottle:
            R(5, 6, 6, 9, tint);
            R(6, 2, 4, 4, light(tint, 0.3));
            R(6, 1, 4, 1, hex(0xD8D0C0));
            R(6, 8, 2, 5, light(tint, 0.5));
            break;
        case Thing::Cup:
            fill_polygon(img, {{3, 5}, {13, 5}, {11.5, 15}, {4.5, 15}}, hex(0xF0F0F0));
            R(4, 6, 8, 2, tint);
            line(img, 10, 1, 8, 6, hex(0xE85050));
            break;
        case Thing::Pill:
            E(8, 8, 6, 3.2, hex(0xF8F8F8));
            fill_polygon(img, {{8, 4.8}, {14, 4.8}, {14, 11.2}, {8, 11.2}}, tint);
            E(13, 8, 1.5, 3.2, tint);
            E(5, 6.8, 1.6, 0.9, hex(0xFFFFFF));
            break;
        case Thing::Potion:
            E(8, 10, 5, 4.8, tint);
            R(6, 2, 4, 5, hex(0xD8ECF0));
            R(6, 1, 4, 1, hex(0x8A6040));
            E(6, 9, 1.4, 1.6, light(tint, 0.6));
            break;
        case Thing::Bandage:
            R(2, 5, 12, 6, hex(0xF4E4CC));
            R(6, 5, 4, 6, hex(0xE8D0B0));
            put(img, 7, 7, hex(0xC8B090)), put(img, 8, 8, hex(0xC8B090));
            break;
        case Thing::Skull:
            E(8, 8.5, 4.5, 5.5, hex(0x9050B0));
            R(6, 2, 4, 3, hex(0xC8D0D8));
            E(8, 9, 2.2, 2, hex(0xF0F0F0));
            put(img, 7, 8, hex(0x201828)), put(img, 9, 8, hex(0x201828));
            break;
        case Thing::Radio:
            R(2, 6, 12, 8, tint);
            E(6, 10, 2.5, 2.5, shade(tint, 0.5));
            R(9, 8, 4, 2, hex(0xF8F0C0));
            line(img, 4, 6, 12, 1, hex(0x404048));
            break;
        case Thing::Antenna:
            R(5, 9, 6, 6, hex(0x808890));
            line(img, 8, 9, 8, 3, hex(0x606870));
            E(8, 3, 1.8, 1.8, hex(0xE84040));
            ellipse_outline(img, 8, 3, 4.5, 3.5, hex(0x70C0F0, 180));
            break;
        case Thing::Net:
            line(img, 2, 14, 9, 7, hex(0x8A6040));
            ellipse_outline(img, 10.5, 5.5, 4.5, 4.5, hex(0x404048));
            for (int i = 7; i <= 14; i += 2) line(img, i, 2, i, 9, hex(0xA8A8B0, 170));
            break;
        case Thing::Bell:
            fill_polygon(img, {{8, 2}, {13, 12}, {3, 12}}, hex(0xF0C040));
            E(8, 6, 3.5, 4, hex(0xF0C040));
            R(2, 12, 12, 2, hex(0xD8A030));
            E(8, 14.5, 1.5, 1.2, hex(0x8A6020));
            break;
        case Thing::Boot:
            fill_polygon(img, {{4, 2}, {10, 2}, {10, 10}, {15, 11}, {15, 15}, {3, 15}}, hex(0x8A5A38));
            R(4, 2, 6, 2, hex(0xB07A50));
            break;
        case Thing::Goggles:
            E(5, 8, 3.8, 3.5, hex(0x303848));
            E(11, 8, 3.8, 3.5, hex(0x303848));
            E(5, 8, 2.5, 2.3, hex(0x70C8F0));
            E(11, 8, 2.5, 2.3, hex(0x70C8F0));
            R(0, 7, 2, 2, hex(0x303848));
            R(14, 7, 2, 2, hex(0x303848));
            break;
        case Thing::Platter:
            E(8, 12, 7.5, 2.8, hex(0xE0E0E8));
            E(5, 9, 3, 2.5, hex(0xB85C34));
            E(10.5, 9, 3, 2.5, hex(0x68B048));
            E(8, 7, 2.5, 2.2, hex(0xF0C040));
            break;
        case Thing::Badge:
            fill_polygon(img, {{4, 1}, {7, 1}, {8, 6}, {5, 6}}, hex(0xD83838));
            fill_polygon(img, {{9, 1}, {12, 1}, {11, 6}, {8, 6}}, hex(0x3858D8));
            E(8, 10.5, 4.5, 4.5, hex(0xF0C040));
            E(8, 10.5, 2.5, 2.5, tint);
            break;
        case Thing::Core:
            fill_polygon(img, {{8, 1}, {14, 7}, {8, 15}, {2, 7}}, tint);
            fill_polygon(img, {{8, 1}, {14, 7}, {8, 7}}, light(tint, 0.35));
            fill_polygon(img, {{2, 7}, {8, 7}, {8, 15}}, shade(tint, 0.3));
            put(img, 6, 5, hex(0xFFFFFF));
            break;
        case Thing::Clock:
            E(8, 9, 5.5, 5.5, hex(0xE84848));
            E(8, 9, 4, 4, hex(0xF8F8F0));
            line(img, 8, 9, 8, 6, hex(0x202028));
            line(img, 8, 9, 10, 10, hex(0x202028));
            E(4, 3.5, 2, 1.5, hex(0xE84848));
            E(12, 3.5, 2, 1.5, hex(0xE84848));
            break;
        case Thing::Box:
            R(2, 5, 12, 10, tint);
            R(2, 5, 12, 3, light(tint, 0.25));
            R(7, 5, 2, 10, hex(0xF0D060));
            break;
        case Thing::Key:
            E(5, 6, 3.5, 3.5, hex(0xE8C040));
            clear_ellipse(img, 5, 6, 1.5, 1.5);
            R(7, 5, 8, 2, hex(0xE8C040));
            R(11, 7, 2, 3, hex(0xE8C040));
            R(14, 7, 1, 2, hex(0xE8C040));
            break;
        case Thing::Gem:
            fill_polygon(img, {{4, 4}, {12, 4}, {15, 7}, {8, 15}, {1, 7}}, tint);
            fill_polygon(img, {{4, 4}, {12, 4}, {10, 7}, {6, 7}}, light(tint, 0.45));
            break;
        case Thing::Fuel:
            R(4, 3, 8, 12, hex(0x505868));
            R(5, 5, 6, 8, hex(0x58E070));
            R(6, 1, 4, 2, hex(0x909098));
            fill_polygon(img, {{9, 6}, {6, 10}, {8, 10}, {7, 13}, {10, 8}, {8, 8}}, hex(0xF8F8A0));
            break;
    }
}

// Takes bites out of a food picture: one for the bitten frame, most of it for the last.
void bite(Image& img, int stage, bool drink) {
    if (drink) {
        // A drink goes down from the top.
        int level = stage == 1 ? 6 : 11;
        for (int y = 0; y < level; ++y)
            for (int x = 0; x < kItem; ++x) {
                Rgba& p = img.at(x, y);
                if (p.a) p = mix(p, hex(0xE8F0F4), 0.65);
            }
        return;
    }
    auto hole = [&](double cx, double cy, double r) {
        for (int y = 0; y < kItem; ++y)
            for (int x = 0; x < kItem; ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) img.at(x, y) = Rgba{0, 0, 0, 0};
    };
    hole(15, 3, 4.5);
    if (stage >= 2) {
        hole(14, 10, 5.5);
        hole(6, 1, 4.5);
        hole(10, 6, 3.5);
        // A few crumbs.
        put(img, 13, 15, hex(0xC89060)), put(img, 15, 13, hex(0xC89060));
    }
}

}  // namespace

Image item_picture(const ItemInfo& it) {
    Thing th = thing_of(it);
    Rgba tint = it.core ? type_look(it.core_type).colour : hsv(double(hash_text(it.label, 11) % 1000) / 1000.0, 0.6, 0.85);
    Image base(kItem, kItem);
    shape_thing(base, th, tint);
    bool food = th == Thing::Meat || th == Thing::Fish || th == Thing::Veggie || th == Thing::Fruit || th == Thing::Candy ||
                th == Thing::Cake || th == Thing::Bread || th == Thing::Egg || th == Thing::Platter;
    bool drink = th == Thing::Milk || th == Thing::Bottle || th == Thing::Cup || th == Thing::Fuel;
    Image strip(kItem * 3, kItem);
    for (int f = 0; f < 3; ++f) {
        Image frame = base;
        if (f > 0 && (food || drink)) bite(frame, f, drink);
        if (f > 0 && !food && !drink) {
            // Worn a little with each use.
            for (auto& p : frame.px)
                if (p.a) p = mix(p, hex(0x909098, p.a), 0.2 * f);
        }
        Image edged = frame;
        outline(edged, hex(0x1A1620));
        blend_into(edged, frame, 0, 0);
        copy_into(strip, edged, f * kItem, 0);
    }
    return strip;
}

int type_icon_width() { return 36; }

namespace {

void emblem(Image& img, int ox, int oy, Emblem e, Rgba c) {
    static const char* kEmblems[int(Emblem::Plain) + 1][8] = {
        {"...#....", "..##....", "..###...", ".#####..", ".##.##..", "##..###.", "##...##.", ".#####.."},  // flame
        {"...#....", "...#....", "..###...", ".#####..", ".#####..", "##.####.", ".#####..", "..###..."},  // drop
        {"....###.", "..#####.", ".####.#.", "####.##.", "###.###.", "##.####.", ".#####..", "#......."},  // leaf
        {"...####.", "..###...", ".###....", "#######.", "...###..", "..###...", ".##.....", "#......."},  // bolt
        {"#..#..#.", ".#.#.#..", "..###...", "#######.", "..###...", ".#.#.#..", "#..#..#.", "........"},  // snow
        {"..###...", ".#####..", "###.###.", "#######.", "##.####.", "#######.", ".#####..", "........"},  // rock
        {"..#.#...", ".#####..", "##...##.", "#..#..#.", "##...##.", ".#####..", "..#.#...", "........"},  // gear
        {"#####...", ".....#..", "######..", "......#.", "###...#.", "...###..", "........", "........"},  // wind
        {"..####..", ".##.....", "##......", "##......", "##......", ".##.....", "..####..", "........"},  // moon
        {"#..#..#.", ".#####..", "##...##.", "##...##.", "##...##.", ".#####..", "#..#..#.", "........"},  // sun
        {".#####..", "#######.", "#..#..#.", "#######.", ".##.##..", ".#.#.#..", "........", "........"},  // skull
        {"........", "..###...", ".#...#..", "#..#..#.", "#.###.#.", ".#...#..", "..###...", "........"},  // eye
        {"..###...", ".#####..", "#.#.#.#.", "#######.", "#######.", "#.#.#.#.", "........", "........"},  // ghost
        {"#.....#.", "##...##.", "###.###.", "#######.", ".#####..", "..#.#...", "..#.#...", "........"},  // fang
        {".#.#.#..", "#######.", "#######.", "#######.", ".#####..", ".#####..", "..###...", "........"},  // fist
        {"...#....", "...#....", "#######.", ".#####..", "..###...", ".##.##..", "#.....#.", "........"},  // star
        {"#.....#.", ".#...#..", "..###...", ".#####..", "#######.", ".#####..", "..###...", "........"},  // bug
        {"...####.", "...#..#.", "...#..#.", "...#..#.", ".###.##.", "####.##.", ".##.....", "........"},  // note
        {".##.##..", "#######.", "#######.", ".#####..", "..###...", "...#....", "........", "........"},  // heart
        {"#.....#.", ".#...#..", "..#.#...", "...#....", "..#.#...", ".#...#..", "#.....#.", "........"},  // rift
        {"........", "..###...", ".#####..", ".#####..", ".#####..", "..###...", "........", "........"},  // plain
    };
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (kEmblems[int(e)][y][x] == '#') put(img, ox + x, oy + y, c);
}

}  // namespace

Image type_icons(const std::vector<std::pair<std::string, int>>& types) {
    int n = 1;
    for (const auto& [name, frame] : types) n = std::max(n, frame + 1);
    const int w = type_icon_width(), h = 12;
    Image img(w * n, h);
    std::vector<std::string> by_frame(static_cast<size_t>(n));
    for (const auto& [name, frame] : types)
        if (by_frame[size_t(frame)].empty()) by_frame[size_t(frame)] = name;
    for (int f = 0; f < n; ++f) {
        const std::string& name = by_frame[size_t(f)];
        TypeLook look = type_look(name);
        int ox = f * w;
        fill_round_rect(img, ox, 0, w, h, 3, shade(look.colour, 0.45));
        fill_round_rect(img, ox + 1, 1, w - 2, h - 2, 2, look.colour);
        fill_rect(img, ox + 3, 1, w - 6, 1, light(look.colour, 0.4));
        Rgba fgc = luma(look.colour) > 170 ? hex(0x282030) : hex(0xFFFFFF);
        emblem(img, ox + 3, 2, look.emblem, fgc);
        std::string abbrev;
        for (char c : name) {
            if (abbrev.size() == 3) break;
            if (c != ' ') abbrev += char(std::toupper(static_cast<unsigned char>(c)));
        }
        if (abbrev.empty()) abbrev = "---";
        TextStyle st;
        st.colour = fgc;
        draw_text(img, ox + 13, 2, abbrev, st);
    }
    return img;
}

Image egg_picture(int egg_types) {
    int n = std::max(1, egg_types);
    Image img(32 * 2 * n, 32);
    for (int k = 0; k < n; ++k) {
        Dice d(uint64_t(k) * 7717 + 5);
        Rgba shell = hsv(std::fmod(0.08 + k * 0.27, 1.0), 0.22 + 0.1 * (k % 3), 0.95);
        Rgba mark = hsv(std::fmod(0.08 + k * 0.27 + 0.5, 1.0), 0.6, 0.7);
        for (int cracked = 0; cracked < 2; ++cracked) {
            Image egg(32, 32);
            double tilt = cracked ? 0.18 : 0.0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    double px = x + 0.5 - 16, py = y + 0.5 - 18;
                    double rx = px * std::cos(tilt) + py * std::sin(tilt), ry = -px * std::sin(tilt) + py * std::cos(tilt);
                    double r = ry < 0 ? 9.0 : 10.0;
                    if ((rx * rx) / (r * r * 0.78) + (ry * ry) / (11.5 * 11.5) > 1.0) continue;
                    Rgba c = shell;
                    int style = k % 4;
                    if (style == 0 && (int(ry + 20) / 5) % 2 == 0 && std::fabs(ry) < 7) c = mark;
                    if (style == 1 && std::fmod(std::fabs(rx * 0.9 + ry * 0.4), 7.0) < 2.0) c = mark;
                    if (style == 2 && ((int(rx + 20) / 4 + int(ry + 20) / 4) % 3 == 0)) c = mark;
                    if (style == 3 && std::fabs(ry - 3 * std::sin(rx * 0.8)) < 1.6) c = mark;
                    double lightk = (-rx - ry) / 30.0;
                    c = lightk > 0 ? light(c, lightk * 0.8) : shade(c, -lightk * 0.6);
                    egg.at(x, y) = c;
                }
            if (cracked) {
                Rgba crack = hex(0x302030);
                int pts[][2] = {{9, 15}, {12, 13}, {14, 16}, {17, 12}, {19, 15}, {22, 13}};
                for (int i = 0; i + 1 < 6; ++i) line(egg, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], crack);
            }
            fill_ellipse(egg, 12, 12, 2, 3, hex(0xFFFFFF, 150));
            Image edged = egg;
            outline(edged, hex(0x2A2030));
            blend_into(edged, egg, 0, 0);
            copy_into(img, edged, (2 * k + cracked) * 32, 0);
        }
    }
    return img;
}

Image attack_picture(const std::vector<std::pair<int, std::string>>& sprites) {
    int n = 1;
    for (const auto& s : sprites) n = std::max(n, s.first + 1);
    Image img(16 * n, 16);
    for (int f = 0; f < n; ++f) {
        std::string element;
        for (const auto& s : sprites)
            if (s.first == f) element = s.second;
        TypeLook look = type_look(element.empty() ? "frame" + std::to_string(f) : element);
        Image frame(16, 16);
        // Every attack flies leftward with its trail behind it.
        switch (look.emblem) {
            case Emblem::Bolt:
                fill_polygon(frame, {{1, 8}, {7, 3}, {7, 6}, {15, 4}, {9, 10}, {9, 7}}, look.colour);
                break;
            case Emblem::Leaf:
                fill_ellipse(frame, 6, 8, 5, 2.5, look.colour);
                line(frame, 2, 8, 14, 8, shade(look.colour, 0.4));
                break;
            case Emblem::Snow:
            case Emblem::Rock:
                fill_polygon(frame, {{1, 8}, {8, 3}, {15, 6}, {15, 10}, {8, 13}}, look.colour);
                fill_polygon(frame, {{1, 8}, {8, 3}, {8, 8}}, light(look.colour, 0.4));
                break;
            case Emblem::Wind:
                for (int i = 0; i < 3; ++i) ellipse_outline(frame, 5 + i * 3, 8, 4 - i, 4 - i, look.colour);
                break;
            default:
                for (int i = 0; i < 3; ++i) fill_ellipse(frame, 9 + i * 2.5, 8, 3.5 - i, 3 - i, with_alpha(look.colour, 140 - i * 30));
                fill_ellipse(frame, 6, 8, 4.8, 4.5, look.colour);
                fill_ellipse(frame, 5, 7, 2.2, 2, light(look.colour, 0.7));
        }
        Image edged = frame;
        outline(edged, shade(look.colour, 0.7));
        blend_into(edged, frame, 0, 0);
        copy_into(img, edged, f * 16, 0);
    }
    return img;
}

}  // namespace nubra::assetgen
