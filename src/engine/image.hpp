// RGBA pictures and the software drawing the whole device is composed with.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nubra::engine {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kClear{0, 0, 0, 0};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    Rect intersect(const Rect& o) const;
};

struct Image {
    int w = 0, h = 0;
    std::vector<Rgba> px;

    Image() = default;
    Image(int width, int height, Rgba fill = kClear) : w(width), h(height), px(size_t(width) * size_t(height), fill) {}
    bool empty() const { return w <= 0 || h <= 0; }
    Rgba& at(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
    const Rgba& at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
    void fill(Rgba c) { std::fill(px.begin(), px.end(), c); }
    friend bool operator==(const Image&, const Image&) = default;
};

// Copies `src_rect` of `src` onto `dst` with its top-left corner at (dx, dy),
// alpha-blended, each source pixel multiplied by `tint`, mirrored when `flip_h`;
// nothing is drawn outside `clip`.
void blit(Image& dst, const Image& src, Rect src_rect, int dx, int dy, Rgba tint, bool flip_h, Rect clip);
void fill_rect(Image& dst, Rect r, Rgba c, Rect clip);
// Scales `src` by nearest neighbour into the whole of `dst`, sampling the
// (possibly fractional) source window starting at (sx, sy) of size (sw, sh).
void scale_nearest(Image& dst, const Image& src, double sx, double sy, double sw, double sh);

}  // namespace nubra::engine
