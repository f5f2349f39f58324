/*
 * Composes pictures in software, writing straight into the destination's pixels. Blits and fills
 * first cut their area down to the clip and the picture bounds, so their inner loops index without
 * further checks. Scaling covers the whole destination instead and tests each sample it takes.
 */
#include "engine/image.hpp"

#include <algorithm>
#include <cmath>

namespace nubra::engine {

// {0,0,10,10} with {8,4,10,10} gives {8,4,2,6}. Rectangles that only touch or miss each other give
// zero width and height, so loops over the result run no times.
Rect Rect::intersect(const Rect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// Adding 127 rounds to the nearest: 128 by 127 gives 64, where plain truncation would give 63.
inline uint8_t mul8(unsigned a, unsigned b) { return uint8_t((a * b + 127) / 255); }

inline void blend(Rgba& d, Rgba s) {
    if (s.a == 0) return;
    if (s.a == 255) {
        d = s;
        return;
    }
    unsigned a = s.a, ia = 255 - a;
    d.r = uint8_t((s.r * a + d.r * ia + 127) / 255);
    d.g = uint8_t((s.g * a + d.g * ia + 127) / 255);
    d.b = uint8_t((s.b * a + d.b * ia + 127) / 255);
    d.a = uint8_t(std::min(255u, a + (d.a * ia + 127) / 255));
}

}  // namespace

void blit(Image& dst, const Image& src, Rect sr, int dx, int dy, Rgba tint, bool flip_h, Rect clip) {
    if (src.empty() || dst.empty()) return;
    sr = sr.intersect({0, 0, src.w, src.h});
    if (sr.w <= 0 || sr.h <= 0) return;
    clip = clip.intersect({0, 0, dst.w, dst.h});
    Rect target = Rect{dx, dy, sr.w, sr.h}.intersect(clip);
    if (target.w <= 0 || target.h <= 0) return;
    bool plain = tint == kWhite;
    for (int y = target.y; y < target.y + target.h; ++y) {
        // Offsets count from dx and dy, not from the clipped target, so a partly hidden picture
        // shows its proper part instead of sliding into view.
        int sy = sr.y + (y - dy);
        const Rgba* srow = &src.px[size_t(sy) * size_t(src.w)];
        Rgba* drow = &dst.px[size_t(y) * size_t(dst.w)];
        int ox0 = target.x - dx;
        if (plain && !flip_h) {
            // The common case: straight copy with alpha.
            const Rgba* sp = srow + sr.x + ox0;
            Rgba* dp = drow + target.x;
            for (int i = 0; i < target.w; ++i, ++sp, ++dp) {
                if (sp->a == 255)
                    *dp = *sp;
                else if (sp->a)
                    blend(*dp, *sp);
            }
            continue;
        }
        for (int x = target.x; x < target.x + target.w; ++x) {
            int ox = x - dx;
            // Mirrors within the source rectangle: with sr.x 8 and sr.w 8, offset 0 reads column
            // 15 and offset 7 reads column 8.
            int sx = flip_h ? sr.x + sr.w - 1 - ox : sr.x + ox;
            Rgba s = srow[sx];
            if (s.a == 0) continue;
            if (!plain) s = {mul8(s.r, tint.r), mul8(s.g, tint.g), mul8(s.b, tint.b), mul8(s.a, tint.a)};
            blend(drow[x], s);
        }
    }
}

void fill_rect(Image& dst, Rect r, Rgba c, Rect clip) {
    clip = clip.intersect({0, 0, dst.w, dst.h});
    Rect t = r.intersect(clip);
    for (int y = t.y; y < t.y + t.h; ++y)
        for (int x = t.x; x < t.x + t.w; ++x) blend(dst.at(x, y), c);
}

void scale_nearest(Image& dst, const Image& src, double sx, double sy, double sw, double sh) {
    if (dst.empty() || src.empty()) return;
    for (int y = 0; y < dst.h; ++y) {
        // Samples at pixel centres: 2 source rows over 4 give 0, 0, 1, 1. Floor, unlike a cast,
        // turns -0.25 into -1, which is painted black rather than taken from row 0.
        int py = int(std::floor(sy + (y + 0.5) * sh / dst.h));
        for (int x = 0; x < dst.w; ++x) {
            int px = int(std::floor(sx + (x + 0.5) * sw / dst.w));
            if (px < 0 || py < 0 || px >= src.w || py >= src.h)
                dst.at(x, y) = {0, 0, 0, 255};
            else
                dst.at(x, y) = src.at(px, py);
        }
    }
}

}  // namespace nubra::engine
