/*
 * Draws into RGBA images pixel by pixel and converts colours between RGB and hue, saturation and
 * value. Shapes decide which pixels they cover by testing pixel centres, at x + 0.5 and y + 0.5,
 * and hand the covered ones to the blending routine, which clips to the picture and composites.
 * Clearing and copying go through the replacing write instead, so transparency can overwrite what
 * was there. No state is kept between calls, so the result depends on the order in which shapes
 * are drawn.
 */
#include "paint.hpp"

#include <algorithm>

namespace nubra::assetgen {

Rgba hsv(double h, double s, double v, int a) {
    // Wraps hue into one turn, so -0.25 becomes 0.75 and sums from hue_shift need no care by the
    // caller.
    h = h - std::floor(h);
    s = std::clamp(s, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    double hh = h * 6.0;
    // Picks one of six hue sectors, with f the position inside it. A hue of 1/3 gives hh = 2,
    // sector 2 and f = 0, so green is v while red and blue are both p. The modulo catches a hue
    // that rounds up to a full turn.
    int i = int(hh) % 6;
    double f = hh - std::floor(hh);
    double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r = 0, g = 0, b = 0;
    switch (i) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q;
    }
    return rgb(int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5), a);
}

void to_hsv(Rgba c, double& h, double& s, double& v) {
    double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    v = mx;
    double d = mx - mn;
    s = mx > 0 ? d / mx : 0;
    // Greys have no hue; returning 0 here also avoids dividing by a zero spread.
    if (d <= 0) {
        h = 0;
        return;
    }
    // The largest channel picks the third of the wheel. Adding 6 keeps reds that lean to blue from
    // going negative: (255, 0, 51) gives -0.2 + 6 = 5.8, then 5.8 / 6 = 0.967 turns.
    if (mx == r)
        h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    h /= 6;
}

Rgba hue_shift(Rgba c, double turns, double sat_k, double val_k) {
    double h, s, v;
    to_hsv(c, h, s, v);
    return hsv(h + turns, s * sat_k, v * val_k, c.a);
}

// The weights add up to 1, so the result stays within 0 to 255. Alpha plays no part.
double luma(Rgba c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

void blend(Image& img, int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= img.w || y >= img.h || c.a == 0) return;
    Rgba& d = img.at(x, y);
    // An opaque source hides the pixel and a clear destination adds nothing, so both cases store
    // the colour exactly, without rounding.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    double sa = c.a / 255.0, da = d.a / 255.0;
    // Colours are stored unmultiplied, so the weighted sum is divided by the combined alpha; that
    // is above zero because c.a == 0 has already returned. Alpha 128 over alpha 128 gives 0.752,
    // stored as 192.
    double oa = sa + da * (1 - sa);
    auto ch = [&](uint8_t s, uint8_t t) { return clamp8((s * sa + t * da * (1 - sa)) / oa); };
    d = Rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), clamp8(oa * 255)};
}

void put(Image& img, int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= img.w || y >= img.h) return;
    img.at(x, y) = c;
}

Rgba get(const Image& img, int x, int y) {
    // Reads beyond the border count as clear, which lets crop and outline look past the edges.
    if (x < 0 || y < 0 || x >= img.w || y >= img.h) return Rgba{0, 0, 0, 0};
    return img.at(x, y);
}

void fill_rect(Image& img, int x, int y, int w, int h, Rgba c) {
    for (int j = std::max(0, y); j < std::min(img.h, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(img.w, x + w); ++i) blend(img, i, j, c);
}

void rect_outline(Image& img, int x, int y, int w, int h, Rgba c) {
    for (int i = x; i < x + w; ++i) {
        blend(img, i, y, c);
        // A rectangle one pixel high has the same top and bottom row; drawing it twice would
        // darken a translucent colour. The side loop leaves out the corners for the same reason.
        if (h > 1) blend(img, i, y + h - 1, c);
    }
    for (int j = y + 1; j < y + h - 1; ++j) {
        blend(img, x, j, c);
        if (w > 1) blend(img, x + w - 1, j, c);
    }
}

namespace {
// Whether (px, py) lies in the rounded rectangle, pixel centres.
bool in_round_rect(int px, int py, int x, int y, int w, int h, int r) {
    if (px < x || py < y || px >= x + w || py >= y + h) return false;
    double cx = px + 0.5, cy = py + 0.5;
    // Finds the nearest point of the inner rectangle, inset by r, and accepts centres within r of
    // it. With an 8 x 8 box and r = 3, pixel (0, 0) has squared distance 12.5 > 9 and is out,
    // while (1, 0) has 8.5 and is in. The radius must be at most half of each side, because
    // std::clamp needs its bounds in order.
    double lx = std::clamp(cx, double(x + r), double(x + w - r));
    double ly = std::clamp(cy, double(y + r), double(y + h - r));
    double dx = cx - lx, dy = cy - ly;
    return dx * dx + dy * dy <= double(r) * r;
}
}  // namespace

void fill_round_rect(Image& img, int x, int y, int w, int h, int r, Rgba c) {
    for (int j = std::max(0, y); j < std::min(img.h, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(img.w, x + w); ++i)
            if (in_round_rect(i, j, x, y, w, h, r)) blend(img, i, j, c);
}

void round_rect_outline(Image& img, int x, int y, int w, int h, int r, Rgba c) {
    for (int j = std::max(0, y); j < std::min(img.h, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(img.w, x + w); ++i) {
            if (!in_round_rect(i, j, x, y, w, h, r)) continue;
            // A pixel is on the edge when one of its four neighbours is outside the shape. The
            // test uses the shape and not the picture, so a box cut off by the border gets no line
            // along the cut.
            bool edge = !in_round_rect(i - 1, j, x, y, w, h, r) || !in_round_rect(i + 1, j, x, y, w, h, r) ||
                        !in_round_rect(i, j - 1, x, y, w, h, r) || !in_round_rect(i, j + 1, x, y, w, h, r);
            if (edge) blend(img, i, j, c);
        }
}

void fill_ellipse(Image& img, double cx, double cy, double rx, double ry, Rgba c) {
    // The radii are divisors below, so an empty ellipse has to leave early.
    if (rx <= 0 || ry <= 0) return;
    int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
    int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) blend(img, x, y, c);
        }
}

void ellipse_outline(Image& img, double cx, double cy, double rx, double ry, Rgba c) {
    auto in = [&](int x, int y) {
        double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    int x0 = int(std::floor(cx - rx)) - 1, x1 = int(std::ceil(cx + rx)) + 1;
    int y0 = int(std::floor(cy - ry)) - 1, y1 = int(std::ceil(cy + ry)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1))) blend(img, x, y, c);
}

void clear_rect(Image& img, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) put(img, i, j, Rgba{0, 0, 0, 0});
}

void clear_ellipse(Image& img, double cx, double cy, double rx, double ry) {
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) put(img, x, y, Rgba{0, 0, 0, 0});
        }
}

void line(Image& img, int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        blend(img, x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the same doubled error, so one pass may step in x, in y or diagonally.
        // From (0, 0) to (3, 1) this visits (0, 0), (1, 0), (2, 1) and (3, 1), both ends included.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void thick_line(Image& img, double x0, double y0, double x1, double y1, double r, Rgba c) {
    int bx0 = int(std::floor(std::min(x0, x1) - r)), bx1 = int(std::ceil(std::max(x0, x1) + r));
    int by0 = int(std::floor(std::min(y0, y1) - r)), by1 = int(std::ceil(std::max(y0, y1) + r));
    double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // Projects the pixel centre onto the segment and clamps to its ends, which gives round
            // caps. A segment of zero length becomes a disc of radius r.
            double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
            double dx = px - t * vx, dy = py - t * vy;
            if (dx * dx + dy * dy <= r * r) blend(img, x, y, c);
        }
}

void fill_polygon(Image& img, const std::vector<Pt>& pts, Rgba c) {
    if (pts.size() < 3) return;
    double miny = pts[0].y, maxy = pts[0].y;
    for (auto& p : pts) {
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    for (int y = std::max(0, int(std::floor(miny))); y <= std::min(img.h - 1, int(std::ceil(maxy))); ++y) {
        double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Pt& a = pts[i];
            const Pt& b = pts[(i + 1) % pts.size()];
            // The half-open comparison counts a vertex shared by a rising pair of edges once,
            // keeping crossings paired, and skips horizontal edges, which would divide by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Fills between pairs of sorted crossings, so overlapping parts of a self-crossing outline
        // can become holes. Crossings at 1.2 and 4.0 cover pixels 1 to 3, whose centres lie
        // between them.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x <= int(std::floor(xs[i + 1] - 0.5)); ++x) blend(img, x, y, c);
    }
}

void copy_into(Image& dst, const Image& src, int dx, int dy, bool flip_h) {
    // Clear source pixels are copied too and erase what lies beneath; blend_into leaves those
    // places alone.
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) put(dst, dx + x, dy + y, src.at(flip_h ? src.w - 1 - x : x, y));
}

void blend_into(Image& dst, const Image& src, int dx, int dy, bool flip_h, Rgba tint) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            Rgba c = src.at(flip_h ? src.w - 1 - x : x, y);
            // Multiplies each channel by the tint and rounds down: 200 with tint 128 gives 100.
            // White at full alpha changes nothing.
            c = Rgba{uint8_t(c.r * tint.r / 255), uint8_t(c.g * tint.g / 255), uint8_t(c.b * tint.b / 255),
                     uint8_t(c.a * tint.a / 255)};
            blend(dst, dx + x, dy + y, c);
        }
}

Image crop(const Image& src, int x, int y, int w, int h) {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.at(i, j) = get(src, x + i, y + j);
    return out;
}

Image upscale(const Image& src, int k) {
    Image out(src.w * k, src.h * k);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.at(x, y) = src.at(x / k, y / k);
    return out;
}

void outline(Image& img, Rgba c) {
    // Neighbours are read from an untouched copy; otherwise freshly painted pixels would count as
    // shape and the outline would spread across the picture.
    Image src = img;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            if (src.at(x, y).a != 0) continue;
            if (get(src, x - 1, y).a || get(src, x + 1, y).a || get(src, x, y - 1).a || get(src, x, y + 1).a)
                img.at(x, y) = c;
        }
}

void recolour(Image& img, Rgba c) {
    // Coverage is scaled by the new colour's alpha, so soft edges stay soft: 128 with 128 gives
    // 64.
    for (auto& p : img.px)
        if (p.a) p = Rgba{c.r, c.g, c.b, uint8_t(p.a * c.a / 255)};
}

}  // namespace nubra::assetgen
