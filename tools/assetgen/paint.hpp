// Drawing on RGBA pictures for the asset tool: pixels, shapes, colour arithmetic
// and a deterministic hash, so every picture comes out the same on every build.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.hpp"

namespace nubra::assetgen {

using engine::Image;
using engine::Rgba;

// ---------------------------------------------------------------- hashing

inline uint64_t mix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
inline uint64_t hash_text(std::string_view s, uint64_t seed = 0) {
    uint64_t h = 0xCBF29CE484222325ull ^ seed;
    for (unsigned char c : s) h = (h ^ c) * 0x100000001B3ull;
    return mix64(h);
}

// A small seeded generator for drawing decisions (never the game's random source).
class Dice {
public:
    explicit Dice(uint64_t seed) : s_(mix64(seed)) {}
    uint64_t next() { return s_ = mix64(s_); }
    int range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }  // both included
    double real() { return double(next() >> 11) / double(1ull << 53); }
    double real(double lo, double hi) { return lo + (hi - lo) * real(); }
    bool chance(double p) { return real() < p; }

private:
    uint64_t s_;
};

// ---------------------------------------------------------------- colours

inline uint8_t clamp8(double v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : std::lround(v)); }
inline Rgba rgb(int r, int g, int b, int a = 255) { return Rgba{clamp8(r), clamp8(g), clamp8(b), clamp8(a)}; }
inline Rgba hex(uint32_t v, int a = 255) { return rgb(int(v >> 16) & 255, int(v >> 8) & 255, int(v) & 255, a); }
inline Rgba with_alpha(Rgba c, int a) { return Rgba{c.r, c.g, c.b, clamp8(a)}; }
inline Rgba mix(Rgba a, Rgba b, double t) {
    return Rgba{clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t), clamp8(a.b + (b.b - a.b) * t),
                clamp8(a.a + (b.a - a.a) * t)};
}
inline Rgba scale(Rgba c, double k) { return Rgba{clamp8(c.r * k), clamp8(c.g * k), clamp8(c.b * k), c.a}; }
// Darker toward a cool shadow, lighter toward a warm light: livelier than plain scaling.
inline Rgba shade(Rgba c, double k) { return mix(c, hex(0x1A1030, c.a), k); }
inline Rgba light(Rgba c, double k) { return mix(c, hex(0xFFFBE8, c.a), k); }
Rgba hsv(double h, double s, double v, int a = 255);  // h in turns [0, 1)
void to_hsv(Rgba c, double& h, double& s, double& v);
Rgba hue_shift(Rgba c, double turns, double sat_k = 1.0, double val_k = 1.0);
double luma(Rgba c);

// ---------------------------------------------------------------- drawing

// Alpha blend of `c` over the pixel; outside the picture nothing happens.
void blend(Image& img, int x, int y, Rgba c);
void put(Image& img, int x, int y, Rgba c);  // replaces the pixel
Rgba get(const Image& img, int x, int y);    // clear outside
void fill_rect(Image& img, int x, int y, int w, int h, Rgba c);
void rect_outline(Image& img, int x, int y, int w, int h, Rgba c);
void fill_round_rect(Image& img, int x, int y, int w, int h, int r, Rgba c);
void round_rect_outline(Image& img, int x, int y, int w, int h, int r, Rgba c);
void fill_ellipse(Image& img, double cx, double cy, double rx, double ry, Rgba c);
void ellipse_outline(Image& img, double cx, double cy, double rx, double ry, Rgba c);
void line(Image& img, int x0, int y0, int x1, int y1, Rgba c);
// Make pixels transparent again (blending a clear colour changes nothing).
void clear_rect(Image& img, int x, int y, int w, int h);
void clear_ellipse(Image& img, double cx, double cy, double rx, double ry);
void thick_line(Image& img, double x0, double y0, double x1, double y1, double r, Rgba c);
struct Pt {
    double x, y;
};
void fill_polygon(Image& img, const std::vector<Pt>& pts, Rgba c);
// Every pixel of `mask` that is not clear gets `c` (shape stamping).
void copy_into(Image& dst, const Image& src, int dx, int dy, bool flip_h = false);
void blend_into(Image& dst, const Image& src, int dx, int dy, bool flip_h = false,
                Rgba tint = Rgba{255, 255, 255, 255});
// Cut-out `w` x `h` at (x, y) of `src`.
Image crop(const Image& src, int x, int y, int w, int h);
Image upscale(const Image& src, int k);
// A 1-pixel outline around the non-clear pixels.
void outline(Image& img, Rgba c);
// Replaces every non-clear pixel's colour by `c`, keeping coverage.
void recolour(Image& img, Rgba c);

// Ordered 4 x 4 dither threshold in [0, 1).
inline double bayer4(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

}  // namespace nubra::assetgen
