// Marks: the growths along the back, the body's pattern and the family marks.
#include <algorithm>
#include <cmath>

#include "creature_build.hpp"

namespace nubra::assetgen::figure {

// Lays the back's growth along the line from one point to the other. Shell, Moss, Leaves and Peaks
// draw just when over_body is set and then return; the spiky kinds fall through to the shared loop
// at the end, which ignores over_body.
void Build::back_on(Pt from, Pt to, int n, double h, bool over_body) {
    // k is the growth scale. Past form 0 it cannot drop below 0.35, which clears the 0.3 gates
    // below, so a later form shows its leaves or spikes even when grow is small. A shell is full
    // size from the start.
    double k = g.back == back::Shell ? 1.0 : std::max(grow, form == 0 ? 0.0 : 0.35);
    switch (g.back) {
        case back::Shell: {
            if (!over_body) return;
            double cx = (from.x + to.x) / 2 + 0.5, cy = (from.y + to.y) / 2 + h * 0.3;
            // The floor of 3.0 keeps a dome visible when the two points are close together. Points
            // 10 apart give 10 * 0.62 + 1.5 = 7.7.
            double rx = std::max(3.0, (to.x - from.x) * 0.62 + 1.5), ry = h * 1.25 + 1.5;
            int dome = part(accent, 40);
            rig.ellipse(cx, cy, rx, ry);
            // The ribs run the full height and width of the dome's box, past its curved edge, so
            // they are clipped to the dome's id.
            part(shade(accent, 0.3), 40, kFlat, dome);
            for (int i = -1; i <= 1; ++i)
                rig.capsule({cx + i * rx * 0.45, cy - ry}, 0.45, {cx + i * rx * 0.5, cy + ry}, 0.45);
            rig.capsule({cx - rx, cy + ry * 0.1}, 0.45, {cx + rx, cy + ry * 0.1}, 0.45);
            return;
        }
        case back::Moss: {
            if (!over_body) return;
            part(hex(0x5C9A3C), 41);
            for (int i = 0; i < n + 1; ++i) {
                // n + 1 clumps reach both ends of the line, and the n highlights after them sit
                // halfway between. With n at 3 the clumps fall at 0, 1/3, 2/3 and 1, the
                // highlights at 1/6, 1/2 and 5/6. n must be at least 1, since it is the divisor.
                double t = double(i) / n;
                Pt p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                rig.ellipse(p.x, p.y - 0.4, 1.9, 1.3);
            }
            part(hex(0x88C050), 41, kFlat);
            for (int i = 0; i < n; ++i) {
                double t = (i + 0.5) / n;
                rig.ellipse(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t - 1.2, 0.8, 0.6);
            }
            return;
        }
        case back::Leaves: {
            if (!over_body || k < 0.3) return;
            part(hex(0x4C9E3C), 41);
            for (int i = 0; i < n; ++i) {
                // A single leaf goes in the middle; without this case the division would be 0 by
                // 0. The shared loop below does the same.
                double t = n == 1 ? 0.5 : double(i) / (n - 1);
                Pt p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                // The lean depends on the index and not on t: -0.6, -0.2, 0.2 and so on, so a
                // larger n turns the last leaves further over.
                rig.push(about(p, rotate(-0.6 + 0.4 * i)));
                rig.ellipse(p.x, p.y - 1.6 * k, 1.1, 2.0 * k + 0.4);
                rig.pop();
            }
            part(g.accent, 42);
            rig.ellipse(to.x - 0.5, to.y - 2.5 * k, 1.0, 1.0);
            return;
        }
        case back::Peaks: {
            if (!over_body) return;
            double cx = (from.x + to.x) / 2;
            double wdt = (to.x - from.x) * 0.5 + 1;
            part(hex(0x8A8094), 41);
            // Both mountains stand on a level base at from.y; the slope towards to.y is not
            // followed.
            rig.poly({{cx - wdt, from.y + 1}, {cx - wdt * 0.3, from.y - 4.5 - 2 * k}, {cx + 0.2, from.y + 1}});
            rig.poly(
                {{cx - wdt * 0.4, from.y + 1}, {cx + wdt * 0.35, from.y - 6.0 - 3 * k}, {cx + wdt + 0.5, from.y + 1}});
            part(hex(0xF4F8FC), 41, kFlat);
            // The cap's middle corner repeats the summit of the second mountain and must change
            // with it. The summit rises by 3k and the cap's lower corners by 2k, so the snow
            // deepens with growth.
            rig.poly({{cx + wdt * 0.15, from.y - 3.6 - 2 * k},
                      {cx + wdt * 0.35, from.y - 6.0 - 3 * k},
                      {cx + wdt * 0.58, from.y - 3.8 - 2 * k}});
            part(hex(0x3C8A44), 42);
            rig.ellipse(cx - wdt * 0.75, from.y - 0.3, 1.2, 1.8);
            rig.ellipse(cx + wdt * 0.85, from.y - 0.1, 1.1, 1.6);
            return;
        }
        default: break;
    }
    // These kinds have no shape here. They must leave before the loop, whose default case would
    // give them horn spikes.
    if (g.back == back::None || g.back == back::Wool || g.back == back::Bands || g.back == back::Hump) return;
    if (k < 0.3) return;
    Rgba c = g.back == back::Crystals ? glow : g.back == back::Plates ? accent : horn;
    if (g.back == back::Bristles) c = shade(main, 0.35);
    if (g.back == back::Crest) c = accent;
    part(c, 40, g.back == back::Crystals ? (kShade | kOutline) : kSolid);
    for (int i = 0; i < n; ++i) {
        double t = n == 1 ? 0.5 : double(i) / (n - 1);
        Pt p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        // Tallest in the middle of the row, then scaled by growth. With h at 4 and k at 1 the ends
        // are 2.8 high and the middle 4.8; k at 0.35 multiplies both by 0.74.
        double hh = h * (0.7 + 0.5 * std::sin(t * kPi)) * (0.6 + 0.4 * k);
        switch (g.back) {
            case back::Crystals:
                rig.poly({{p.x - 0.9, p.y + 0.8},
                          {p.x + 0.9, p.y + 0.8},
                          {p.x + 1.6, p.y - hh},
                          {p.x + 0.4, p.y - hh - 1.0}});
                break;
            case back::Plates:
                // The Stego kind gets tall pointed kites with their lower corner sunk into the
                // back; other kinds get rounded plates.
                if (g.kind == Kind::Stego)
                    rig.poly({{p.x - 1.6, p.y + 0.5}, {p.x, p.y - hh * 1.7}, {p.x + 1.6, p.y + 0.5}, {p.x, p.y + 1.5}});
                else
                    rig.ellipse(p.x, p.y - hh * 0.4, 1.4, hh * 0.65);
                break;
            case back::Bristles:
                rig.poly({{p.x - 0.8, p.y + 0.8}, {p.x + 0.8, p.y + 0.8}, {p.x + 0.9, p.y - hh * 0.7}});
                break;
            case back::Crest:
                // Waves curling back along the spine.
                rig.ellipse(p.x + 0.3, p.y - hh * 0.35, 1.5, hh * 0.55);
                rig.ellipse(p.x + 1.2, p.y - hh * 0.7, 0.9, 0.8);
                break;
            default: rig.poly({{p.x - 1.1, p.y + 0.8}, {p.x + 1.1, p.y + 0.8}, {p.x + 0.5, p.y - hh}});
        }
    }
}

// Paints the coat over the body ellipse given by its centre and radii. body_part must already hold
// the body's id, because several shapes here reach past the ellipse and depend on the clip to be
// trimmed.
void Build::body_pattern(double cx, double cy, double rx, double ry) {
    int clip = body_part;
    switch (g.pattern) {
        case mark::Belly:
        case mark::Blaze:
        case mark::Mask:
            part(belly, 2, kShade | kFlat, clip);
            rig.ellipse(cx - rx * 0.1, cy + ry * 0.6, rx * 0.75, ry * 0.55);
            break;
        case mark::Spots: {
            part(g.kind == Kind::Deer ? light(belly, 0.5) : accent, 2, kFlat, clip);
            // The dice are made afresh from g.seed on each call, so the spots do not depend on
            // what else has drawn random numbers. Their range, -0.7 to 0.1 of ry, keeps the
            // centres on the upper body.
            Dice d(g.seed ^ 0x5107);
            for (int i = 0; i < 5; ++i) rig.ellipse(cx + d.real(-0.6, 0.6) * rx, cy + d.real(-0.7, 0.1) * ry, 1.1, 0.9);
            break;
        }
        case mark::Stripes:
        case mark::Rings:
            part(accent, 2, kFlat, clip);
            // Four bands at -0.4, 0, 0.4 and 0.8 of rx. They start 1 above the body so that no gap
            // shows at the back's edge, and end a little below the middle.
            for (int i = -1; i <= 2; ++i)
                rig.poly({{cx + i * rx * 0.4 - 1.0, cy - ry - 1},
                          {cx + i * rx * 0.4 + 0.6, cy - ry - 1},
                          {cx + i * rx * 0.4 + 0.2, cy + ry * 0.2},
                          {cx + i * rx * 0.4 - 0.8, cy + ry * 0.2}});
            break;
        case mark::Saddle:
            part(accent, 2, kShade | kFlat, clip);
            rig.ellipse(cx + rx * 0.1, cy - ry * 0.75, rx * 1.05, ry * 0.6);
            break;
        default: break;
    }
}

// Adds the sign of the creature's family, at most one branch per creature; a family not named here
// gets none. It reads head, head_r, shoulder, back and body_part, so the body and head must be
// placed before it runs.
void Build::family_marks() {
    const std::string& fam = g.info.family;
    if (fam == "Creator") {
        if (g.plan != Plan::Spirit) {
            part(hex(0xF8D848), 90, kShade | kOutline);
            Pt c{head.x + 0.5, head.y - head_r - 2.6};
            // Twelve short capsules close into a flattened ring above the head: each ends at the
            // angle where the next begins, and the last ends at a full turn.
            for (int i = 0; i < 12; ++i) {
                double a0 = i * 2 * kPi / 12, a1 = (i + 1) * 2 * kPi / 12;
                rig.capsule({c.x + 4.2 * std::cos(a0), c.y + 1.3 * std::sin(a0)}, 0.55,
                            {c.x + 4.2 * std::cos(a1), c.y + 1.3 * std::sin(a1)}, 0.55);
            }
        }
        rig.decal(DecalKind::Mark, {shoulder.x + 1.5, shoulder.y + 1.5}, 0, false, hex(0xF8E070));
    } else if (fam == "Riftborn") {
        // Rift crystals break out of the back, and a seam of the rift glows.
        part(glow, 91, kShade | kOutline);
        rig.poly({{back.x - 1.4, back.y + 1.2},
                  {back.x + 1.2, back.y + 1.2},
                  {back.x + 2.4, back.y - 4.2},
                  {back.x + 0.4, back.y - 5.4}});
        rig.poly({{back.x + 1.2, back.y + 1.5}, {back.x + 3.2, back.y + 1.5}, {back.x + 4.8, back.y - 2.2}});
        rig.poly({{back.x - 2.8, back.y + 1.6}, {back.x - 1.0, back.y + 1.6}, {back.x - 2.6, back.y - 2.4}});
        if (g.plan != Plan::Wraith) rig.decal(DecalKind::Mark, {shoulder.x + 1.0, shoulder.y + 1.0}, 0, false, glow);
        if (has_word(g.info.name, "glitch")) {
            // Blocks of it torn loose and hanging in the air beside it.
            Dice d(g.seed ^ 0x611C);
            for (int i = 0; i < 4; ++i) {
                part(i % 2 ? glow : main, 93, kShade | kOutline);
                // Position is drawn before size. Changing the order or number of draws would
                // rearrange the blocks for existing seeds.
                double x = back.x + d.real(-9, 5), y = back.y - d.real(2.5, 6.5);
                double w = d.real(1.2, 2.2);
                rig.poly({{x - w, y - w}, {x + w, y - w}, {x + w, y + w}, {x - w, y + w}});
            }
        }
    } else if (fam == "Otherworld") {
        // A star at the crown, on a thread of light.
        part(glow, 91, kShade | kOutline);
        Pt c{head.x - head_r * 0.1, head.y - head_r - 3.6};
        std::vector<Pt> star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners a tenth of a turn apart alternate between radius 2.0 and 0.8, which
            // makes five points, the first straight up.
            double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? 0.8 : 2.0;
            star.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
        }
        rig.poly(star);
        part(with_alpha(glow, 200), 91, kFlat);
        rig.capsule({head.x + head_r * 0.1, head.y - head_r * 0.8}, 0.3, {c.x, c.y + 1.6}, 0.3);
    } else if (fam == "Primal") {
        // Motes of its element circling its head.
        part(glow, 92, kShade | kOutline);
        for (int i = 0; i < 3; ++i) {
            // Steps of 2.1 are close to a third of a turn, so the three motes are evenly spaced.
            // The stride term moves them round the head as the pose changes.
            double a = -0.4 + i * 2.1 + ps.stride * 0.5;
            Pt p{head.x + (head_r + 3.0) * std::cos(a), head.y + (head_r + 1.5) * std::sin(a) * 0.8};
            rig.ellipse(p.x, p.y, 1.3, 1.3);
        }
    } else if (fam == "Extinct") {
        // Bone: ribs showing along the side.
        part(with_alpha(hex(0xF0E8D0), 230), 92, kFlat, body_part);
        for (int i = 0; i < 3; ++i)
            rig.capsule({shoulder.x + 2.0 + i * 2.6, shoulder.y - 1.5}, 0.45,
                        {shoulder.x + 1.0 + i * 2.6, shoulder.y + 3.5}, 0.45);
    } else if (fam == "Primeval") {
        // Moss and stone grown over its back.
        part(hex(0x5C9A3C), 92);
        rig.ellipse(back.x - 2.5, back.y + 0.2, 2.4, 1.5);
        rig.ellipse(back.x + 1.2, back.y + 0.5, 2.0, 1.3);
        part(hex(0x8A8478), 92);
        rig.ellipse(back.x - 0.8, back.y - 0.6, 1.5, 1.1);
    }
}

// Adds the growths flagged in g.gifts, a bit mask, so several can appear together. Form 0 shows
// none of them whatever its bits say.
void Build::gifts() {
    if (form == 0 || !g.gifts) return;
    // Just the near wing is drawn. Its span follows the head: a head_r of 5 gives 5.5 + 2.0 = 7.5.
    // Fauna get feathers, other families a membrane.
    if (g.gifts & gift::Wings)
        wing({back.x - 1.0, body_top + 1.0}, 5.5 + 0.4 * head_r, false, g.info.family != "Fauna", 0.3);
    if (g.gifts & gift::Plates) gift_plates();
    // The stripes are clipped to the body, so they are skipped when body_part is negative and
    // there is no id to clip to.
    if ((g.gifts & gift::Marks) && body_part >= 0) {
        // Stripes across the back, and a sign of its growth on the shoulder.
        part(shade(accent, 0.15), 2, kFlat, body_part);
        for (int i = 0; i < 3; ++i) {
            // Three stripes share the stretch from shoulder to back but never come closer than
            // 1.6: a distance of 9 spaces them by 3, a distance of 3 would give 1 and is raised to
            // 1.6.
            double x = shoulder.x + 1.0 + i * std::max(1.6, (back.x - shoulder.x) / 3.0);
            rig.capsule({x, body_top - 1.0}, 0.55, {x + 1.0, body_top + 3.2}, 0.45);
        }
        rig.decal(DecalKind::Mark, {shoulder.x - 0.5, shoulder.y + 0.5}, 0, false, glow);
    }
    if (g.gifts & gift::Horns) gift_horns();
    if (g.gifts & gift::Crest) gift_crest();
}

void Build::gift_crest() {
    // Three spikes standing up along the crown, the middle one tallest.
    part(accent, 94, kShade | kOutline);
    const double top = head.y - head_r * 0.78;
    for (int i = 0; i < 3; ++i) {
        // The spikes stand at -0.45, 0.05 and 0.55 of head_r from the head's centre. For a head_r
        // of 4 the middle one is 1.2 + 1.4 = 2.6 tall and the outer ones 1.82.
        double x = head.x - 0.45 * head_r + i * 0.5 * head_r, tall = (i == 1 ? 1.0 : 0.7) * (1.2 + 0.35 * head_r);
        rig.poly({{x - 0.9, top + 1.0}, {x + 0.9, top + 1.0}, {x + 1.1, top - tall}});
    }
}

void Build::gift_horns() {
    // A pair swept up and back from the brow, thick at the root, the far one darker.
    const double r = head_r;
    // The far horn goes first so that the near one is drawn after it, as both use the number 94.
    for (int far = 1; far >= 0; --far) {
        part(far ? far_c(horn) : horn, 94, kShade | kOutline);
        Pt root{head.x - 0.1 * r + far * 0.55 * r, head.y - 0.6 * r};
        Pt bend{root.x + 0.3 * r, root.y - 0.8 * r - 0.6};
        Pt tip{bend.x + 0.6 * r, bend.y - 0.3 * r};
        rig.capsule(root, 0.17 * r + 0.5, bend, 0.11 * r + 0.4);
        // Starts with the radius the lower half ended on; the two expressions must stay equal for
        // a smooth bend.
        rig.capsule(bend, 0.11 * r + 0.4, tip, 0.3);
    }
}

void Build::gift_plates() {
    // Armour plates standing along the back, from the shoulder to the hips.
    part(accent, 95, kShade | kOutline);
    // A short body still gets 3.0 of length, so the plates stand at least 1.5 apart. With the
    // shoulder at 10 and the back at 11 they run from 10.5 to 13.5, not 12.5.
    const double from = shoulder.x + 0.5, to = std::max(from + 3.0, back.x + 1.5);
    for (int i = 0; i < 3; ++i) {
        double x = from + (to - from) * i / 2.0, tall = i == 1 ? 3.2 : 2.4;
        // The lower corners lie below body_top, which roots the plates in the back instead of
        // resting them on its edge.
        rig.poly({{x - 1.5, body_top + 1.2}, {x, body_top - tall}, {x + 1.5, body_top + 1.2}, {x, body_top + 2.0}});
    }
}

}  // namespace nubra::assetgen::figure
