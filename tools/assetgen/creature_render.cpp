/*
 * Turns a finished rig into an image in three passes over one shared ownership map, then stamps
 * the decals. Parts first claim pixels in list order, so a later part covers an earlier one; the
 * colour pass then reads the map to shade edges and draw inner lines, and the outline pass reads
 * it again for the pixels just outside the figure. Decals go on last, on a grid of whole model
 * units, with one helper for eyes, one for mouths and one for the rest. Part order is therefore
 * depth order, and clip indices point back into the same list.
 */
#include <algorithm>
#include <cmath>

#include "creature_rig.hpp"
#include "palette.hpp"

namespace nubra::assetgen::figure {

namespace {

// Paints one model-unit cell as a block of scale x scale pixels, which keeps faces equally coarse
// at any scale. At scale 3 the cell (4, 5) covers pixels 12 to 14 across and 15 to 17 down.
void stamp(Image& img, int x, int y, int scale, Rgba c) {
    for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i) blend(img, x * scale + i, y * scale + j, c);
}

// The position is floored to a whole model unit, so the pattern moves in full cells and never
// blurs between them. Offsets run right and down from that cell, and a far eye gets its own
// narrower pattern.
void draw_eye(Image& img, const Decal& d, int s, EyeStyle st, const Look& lk, int eye_kind) {
    int x = int(std::floor(d.at.x)), y = int(std::floor(d.at.y));
    Rgba e = lk.eye, w = lk.white;
    auto p = [&](int dx, int dy, Rgba c) { stamp(img, x + dx, y + dy, s, c); };
    bool big = eye_kind == 1, tall = eye_kind == 3;
    bool fr = d.far;
    switch (st) {
        case EyeStyle::Open:
        case EyeStyle::Determined:
        case EyeStyle::Angry:
        case EyeStyle::Sad: {
            // A near eye is 2 x 2 cells, or 2 x 3 for kinds 1 and 3; a far one is a single column.
            // Kind 2 overrides both and is 1 x 2 on either side of the face.
            int wdt = fr ? 1 : 2, hgt = (big || tall) ? 3 : 2;
            if (eye_kind == 2) hgt = 2, wdt = 1;  // slit
            // Fills from the bottom up and leaves row 0 empty, so a drooping lid shows between the
            // eye and the brow stamped above it.
            if (st == EyeStyle::Sad) {
                for (int i = 0; i < wdt; ++i) p(i, hgt - 1, e);
                if (hgt > 2)
                    for (int i = 0; i < wdt; ++i) p(i, hgt - 2, e);
            } else {
                for (int j = 0; j < hgt; ++j)
                    for (int i = 0; i < wdt; ++i) p(i, j, e);
                // The white glint goes over a cell that was just filled, so it has to follow the
                // fill. A slit has no room for one: it would take half the eye.
                if (!fr && eye_kind != 2) p(0, 0, w);
                if (big && !fr) p(1, 2, w);
            }
            if (st == EyeStyle::Angry) {
                if (fr) {
                    p(-1, -1, e), p(0, -1, e);
                } else {
                    p(0, -1, e), p(1, -2, e), p(2, -2, e);
                }
            } else if (st == EyeStyle::Sad) {
                if (fr) {
                    p(-1, -1, e), p(0, -1, e);
                } else {
                    p(0, -2, e), p(1, -1, e), p(2, -1, e);
                }
            } else if (st == EyeStyle::Determined) {
                // The brow overhangs the eye by a cell on each side: with a width of 2 it runs
                // from -1 to 2, four cells.
                for (int i = -1; i <= wdt; ++i) p(i, -1, e);
            }
            break;
        }
        case EyeStyle::Happy:
            if (fr) {
                p(0, 1, e), p(1, 0, e);
            } else {
                p(0, 1, e), p(1, 0, e), p(2, 1, e);
            }
            break;
        case EyeStyle::Closed:
            if (fr) {
                p(0, 1, e), p(1, 1, e);
            } else {
                p(0, 1, e), p(1, 1, e), p(2, 1, e);
            }
            break;
        case EyeStyle::Wide: {
            int wdt = fr ? 2 : 3;
            // Rows run from -1 to 1, so the widened eye grows upwards from the usual place as well
            // as filling it.
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < wdt; ++i) p(i, j - 1, e);
            if (!fr) p(0, -1, w);
            break;
        }
        case EyeStyle::Half:
            for (int i = 0; i < (fr ? 1 : 2); ++i) {
                p(i, 1, e);
                p(i, 0, with_alpha(e, 110));
            }
            if (!fr) p(-1, 0, with_alpha(e, 110)), p(2, 0, with_alpha(e, 110));
            break;
        case EyeStyle::Dizzy:
            if (fr) {
                p(0, 0, e), p(1, 1, e), p(0, 2, e), p(1, 0, e);
            } else {
                p(0, 0, e), p(1, 0, e), p(2, 0, e), p(2, 1, e), p(2, 2, e), p(1, 2, e), p(0, 2, e), p(0, 1, e);
            }
            break;
        case EyeStyle::KO:
            if (fr) {
                p(0, 0, e), p(1, 1, e), p(0, 2, e), p(1, 0, e), p(1, 2, e);
            } else {
                p(0, 0, e), p(2, 0, e), p(1, 1, e), p(0, 2, e), p(2, 2, e);
            }
            break;
        case EyeStyle::Squeeze:
            if (fr) {
                p(1, 0, e), p(0, 1, e), p(1, 2, e);
            } else {
                p(0, 0, e), p(1, 1, e), p(0, 2, e);
            }
            break;
    }
}

// Patterns start at the floored cell and extend right and down, so the anchor is the left end of
// the mouth and not its middle. Cells in the inner colour are stamped apart from the lip colour,
// and every style has a case of its own, with None leaving the face bare.
void draw_mouth(Image& img, const Decal& d, int s, MouthStyle st, const Look& lk) {
    int x = int(std::floor(d.at.x)), y = int(std::floor(d.at.y));
    Rgba m = lk.mouth, in = lk.inner, w = lk.white;
    auto p = [&](int dx, int dy, Rgba c) { stamp(img, x + dx, y + dy, s, c); };
    switch (st) {
        case MouthStyle::None: break;
        case MouthStyle::Smile: p(0, 0, m), p(1, 1, m), p(2, 0, m); break;
        case MouthStyle::Grin:
            p(0, 0, m), p(1, 0, m), p(2, 0, m), p(3, 0, m), p(1, 1, in), p(2, 1, in), p(0, 1, m), p(3, 1, m),
                p(1, 2, m), p(2, 2, m);
            break;
        case MouthStyle::Frown: p(0, 1, m), p(1, 0, m), p(2, 1, m); break;
        case MouthStyle::Flat: p(0, 0, m), p(1, 0, m), p(2, 0, m); break;
        case MouthStyle::O: p(0, 0, m), p(1, 0, m), p(0, 1, m), p(1, 1, m); break;
        case MouthStyle::Chew:
            p(0, 0, m), p(1, 0, m), p(2, 0, m), p(0, 1, m), p(1, 1, in), p(2, 1, m), p(1, 2, m);
            break;
        case MouthStyle::Grit:
            p(0, 0, m), p(1, 0, w), p(2, 0, w), p(3, 0, m), p(0, 1, m), p(1, 1, m), p(2, 1, m), p(3, 1, m);
            break;
        case MouthStyle::Shout:
            p(0, 0, m), p(1, 0, m), p(2, 0, m), p(0, 1, m), p(1, 1, in), p(2, 1, m), p(1, 2, m);
            break;
        case MouthStyle::Wide:
            p(0, 0, m), p(1, 0, m), p(2, 0, m), p(0, 1, m), p(1, 1, in), p(2, 1, m), p(0, 2, m), p(1, 2, m), p(2, 2, m);
            break;
        case MouthStyle::Wavy: p(0, 1, m), p(1, 0, m), p(2, 1, m), p(3, 0, m); break;
        case MouthStyle::Tongue: p(0, 0, m), p(1, 0, m), p(2, 0, m), p(1, 1, in), p(1, 2, in); break;
    }
}

// Some marks take the decal's own colour and others have fixed ones, so a colour passed with a
// tear or a sparkle has no effect. Eyes and mouths reach the default and draw nothing, as render
// sends them elsewhere.
void draw_effect(Image& img, const Decal& d, int s) {
    int x = int(std::floor(d.at.x)), y = int(std::floor(d.at.y));
    auto p = [&](int dx, int dy, Rgba c) { stamp(img, x + dx, y + dy, s, c); };
    const Rgba blue = hex(0x68B8F0), yellow = hex(0xF8D838), red = hex(0xE83838), white = hex(0xFFFFFF);
    switch (d.kind) {
        case DecalKind::Lash: p(0, 0, d.colour); break;
        case DecalKind::Brow:
            p(0, 0, d.colour), p(1, 0, d.colour);
            if (!d.far) p(2, 0, d.colour);
            break;
        case DecalKind::Blush: p(0, 0, with_alpha(hex(0xF07890), 200)), p(1, 0, with_alpha(hex(0xF07890), 200)); break;
        case DecalKind::Tear: p(0, 0, blue), p(0, 1, blue), p(0, 2, with_alpha(blue, 160)); break;
        case DecalKind::Sweat: p(1, 0, blue), p(0, 1, blue), p(1, 1, white), p(0, 2, blue), p(1, 2, blue); break;
        case DecalKind::Sparkle:
            p(1, 0, yellow), p(0, 1, yellow), p(1, 1, white), p(2, 1, yellow), p(1, 2, yellow);
            p(5, 3, yellow);
            break;
        case DecalKind::Exclaim:
            for (int j = 0; j < 4; ++j) p(0, j, red), p(1, j, red);
            p(0, 5, red), p(1, 5, red);
            break;
        case DecalKind::Anger: p(0, 0, red), p(2, 0, red), p(1, 1, red), p(0, 2, red), p(2, 2, red); break;
        case DecalKind::Stars:
            p(0, 1, yellow), p(1, 0, yellow), p(1, 2, yellow), p(2, 1, yellow), p(4, -1, yellow), p(7, 1, yellow);
            break;
        case DecalKind::Motion:
            for (int i = 0; i < 5; ++i) p(i, 0, with_alpha(white, 220));
            for (int i = 0; i < 4; ++i) p(i + 2, 3, with_alpha(white, 200));
            for (int i = 0; i < 3; ++i) p(i, 6, with_alpha(white, 180));
            break;
        case DecalKind::Light: p(0, 0, d.colour); break;
        case DecalKind::Food: {
            // A little bowl heaped with food.
            const Rgba rim = hex(0x8A5A34), bowl = hex(0xB87848), heap = hex(0xE8B048), bit = hex(0xC8482C);
            for (int i = 0; i < 6; ++i) p(i, 0, rim);
            for (int i = 1; i < 5; ++i) p(i, 1, bowl);
            for (int i = 2; i < 4; ++i) p(i, 2, shade(bowl, 0.3));
            for (int i = 1; i < 5; ++i) p(i, -1, heap);
            // These come after the heap row because the bit at (1, -1) replaces a cell that row
            // has already filled.
            p(2, -2, heap), p(3, -2, bit), p(1, -1, bit);
            break;
        }
        case DecalKind::Zzz: {
            const Rgba z = hex(0x3858C0);
            for (int i = 0; i < 4; ++i) p(i, 0, z), p(i, 3, z);
            p(2, 1, z), p(1, 2, z);
            for (int i = 0; i < 3; ++i) p(5 + i, -5, z), p(5 + i, -3, z);
            p(6, -4, z);
            break;
        }
        case DecalKind::Scar: p(0, 0, d.colour), p(1, 1, d.colour), p(2, 2, d.colour); break;
        case DecalKind::Fang: p(0, 0, white); break;
        case DecalKind::Mark:
            p(1, 0, d.colour), p(0, 1, d.colour), p(1, 1, d.colour), p(2, 1, d.colour), p(1, 2, d.colour);
            break;
        // Unlike the other marks, a blast is not snapped to cells: centre and radius are scaled to
        // pixels, so it can have any size. The translucent halo is one model unit wider than the
        // disc and must be drawn first, or it would tint the disc.
        case DecalKind::Blast: {
            double cx = d.at.x * s, cy = d.at.y * s, r = d.size * s;
            fill_ellipse(img, cx, cy, r + s, r + s, with_alpha(d.colour, 90));
            fill_ellipse(img, cx, cy, r, r, d.colour);
            fill_ellipse(img, cx - r * 0.15, cy - r * 0.15, r * 0.5, r * 0.5, white);
            break;
        }
        default: break;
    }
}

}  // namespace

Image render(const Rig& rig, int scale, const Look& look, EyeStyle eyes, MouthStyle mouth, int eye_kind) {
    const int S = 32 * scale;
    // Holds for each pixel the index of the part seen there, or -1 for none. Later passes compare
    // these indices, so a larger one means nearer to the viewer.
    std::vector<int> owner(size_t(S) * S, -1);
    // The rows each part reached while being painted. Parts drawn over it later do not shrink this
    // span, so its gradient stays put when an arm crosses the body. A part that claims no pixel
    // keeps top at S, but nothing looks it up.
    std::vector<int> top(rig.parts.size(), S), bottom(rig.parts.size(), 0);
    for (size_t pi = 0; pi < rig.parts.size(); ++pi) {
        const Part& part = rig.parts[pi];
        for (const auto& sh : part.shapes) {
            int px0 = std::max(0, int(std::floor(sh.x0 * scale))), px1 = std::min(S - 1, int(std::ceil(sh.x1 * scale)));
            int py0 = std::max(0, int(std::floor(sh.y0 * scale))), py1 = std::min(S - 1, int(std::ceil(sh.y1 * scale)));
            for (int y = py0; y <= py1; ++y)
                for (int x = px0; x <= px1; ++x) {
                    // Tests the centre of the pixel in model units: at scale 2, pixel 5 is sampled
                    // at 2.75.
                    double wx = (x + 0.5) / scale, wy = (y + 0.5) / scale;
                    if (!sh.contains(wx, wy)) continue;
                    // A ground shadow takes empty pixels alone, wherever it stands in the list,
                    // and of two overlapping shadows the first one keeps the pixel.
                    if ((part.flags & kUnder) && owner[size_t(y) * S + x] >= 0) continue;
                    if (owner[size_t(y) * S + x] >= 0 && (rig.parts[size_t(owner[size_t(y) * S + x])].flags & kUnder)) {
                        owner[size_t(y) * S + x] = -1;
                    }
                    // A clipped part may cover its clip part or any part of the same group. This
                    // lets a marking spread over a body that was built as several parts, while
                    // parts of other groups in front of it stay unmarked.
                    if (part.clip >= 0 && owner[size_t(y) * S + x] != part.clip &&
                        !(owner[size_t(y) * S + x] >= 0 &&
                          rig.parts[size_t(owner[size_t(y) * S + x])].group == rig.parts[size_t(part.clip)].group))
                        continue;
                    owner[size_t(y) * S + x] = int(pi);
                    top[pi] = std::min(top[pi], y);
                    bottom[pi] = std::max(bottom[pi], y);
                }
        }
    }
    auto own = [&](int x, int y) { return (x < 0 || y < 0 || x >= S || y >= S) ? -1 : owner[size_t(y) * S + x]; };
    auto solid = [&](int o) { return o >= 0 && !(rig.parts[size_t(o)].flags & kGhost); };
    auto same_group = [&](int a, int b) {
        return a >= 0 && b >= 0 && rig.parts[size_t(a)].group == rig.parts[size_t(b)].group;
    };

    Image img(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            int o = own(x, y);
            if (o < 0) continue;
            const Part& part = rig.parts[size_t(o)];
            Rgba c = part.colour;
            // Ghost parts keep their plain colour and alpha, with no shading or lines.
            if (part.flags & kGhost) {
                img.at(x, y) = c;
                continue;
            }
            if (!(part.flags & kFlat)) {
                // The lower part of a big shape in a darker tone, with a dithered seam:
                // few tones, as pixel art has them.
                double t = double(y - top[size_t(o)]) / std::max(1, bottom[size_t(o)] - top[size_t(o)]);
                // For a part 20 pixels high, rows 13 and 14 below its top are dithered in a
                // checkerboard and everything from row 15 is dark. Parts lower than 6 model units
                // keep one tone.
                bool low = t > 0.72 || (t > 0.6 && ((x + y) & 1));
                if (low && bottom[size_t(o)] - top[size_t(o)] >= 6 * scale) c = shade(c, 0.12);
            }
            if (part.flags & kShade) {
                // Light falls from the upper left. An edge is where the neighbour belongs to
                // another group or lies outside the image, so parts that share a group shade as
                // one surface with no seam.
                auto edge = [&](int dx, int dy) { return !same_group(own(x + dx, y + dy), o); };
                bool b1 = edge(0, 1), r1 = edge(1, 0), t1 = edge(0, -1), l1 = edge(-1, 0);
                bool b2 = scale > 1 && edge(0, 2);
                if (b1 || (r1 && !t1))
                    c = shade(c, 0.3);
                else if (b2)
                    c = shade(c, 0.15);
                else if (t1 || (l1 && !b1))
                    c = light(c, 0.28);
            }
            if (part.flags & kLines) {
                const int nx[4] = {1, 0, -1, 0}, ny[4] = {0, 1, 0, -1};
                for (int k = 0; k < 4; ++k) {
                    int q = own(x + nx[k], y + ny[k]);
                    // The line falls on the part behind, where a part in front touches it. It is
                    // mixed from the plain part colour, so it replaces any shading chosen above
                    // and has an even tone.
                    if (q > o && solid(q) && !same_group(q, o) && (rig.parts[size_t(q)].flags & kLines)) {
                        c = shade(part.colour, 0.55);
                        break;
                    }
                }
            }
            img.at(x, y) = c;
        }
    // Outer outline: a dark edge tinted by the part it hugs.
    Image lines = img;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // The outline lies outside the solid shape, on empty or ghost pixels, and is one pixel
            // wide at any scale. Where several parts touch the pixel, the frontmost gives the
            // tint. A figure that fills the frame to its border has no outline there.
            if (solid(own(x, y))) continue;
            int best = -1;
            const int nx[4] = {1, 0, -1, 0}, ny[4] = {0, 1, 0, -1};
            for (int k = 0; k < 4; ++k) {
                int q = own(x + nx[k], y + ny[k]);
                if (solid(q) && (rig.parts[size_t(q)].flags & kOutline)) best = std::max(best, q);
            }
            if (best < 0) continue;
            Rgba oc = look.glow_outline ? look.outline_glow : shade(rig.parts[size_t(best)].colour, 0.72);
            oc.a = 255;
            lines.at(x, y) = oc;
        }
    img = std::move(lines);

    // Decals come after the outline so that neither shading nor lines can alter them; later ones
    // cover earlier ones. The eye and mouth styles are the caller's arguments, not the style
    // stored in the decal.
    for (const auto& d : rig.decals) {
        if (d.kind == DecalKind::Eye) {
            draw_eye(img, d, scale, eyes, look, eye_kind);
        } else if (d.kind == DecalKind::Mouth) {
            draw_mouth(img, d, scale, mouth, look);
        } else {
            draw_effect(img, d, scale);
        }
    }
    return img;
}

}  // namespace nubra::assetgen::figure
