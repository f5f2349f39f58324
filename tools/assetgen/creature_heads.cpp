// Heads: faces, ears, horns, snouts, manes.
#include <algorithm>
#include <cmath>

#include "creature_build.hpp"

namespace nubra::assetgen::figure {

// Heads look towards negative x and y grows downwards, so smaller x means nearer the snout and
// smaller y means higher up. With r = 10 the near eye sits 2.2 in front of the head's centre and
// the far eye 7.8. near_eye is the anchor for lashes, light, blush, tear, scar and brow, so moving
// it moves them all.
void Build::face(Pt h, double r, Pt mouth_at) {
    Pt near_eye{h.x - 0.22 * r, h.y - 0.2 * r};
    Pt far_eye{h.x - 0.78 * r, h.y - 0.25 * r};
    // A cyclops keeps only the near eye, at a fixed offset that ignores r. It must be set before
    // the first decal, because the marks below are placed from this point.
    if (cyclops) near_eye = {h.x - 1.0, h.y - 1.0};
    if (!cyclops) rig.decal(DecalKind::Eye, far_eye, 0, true);
    rig.decal(DecalKind::Eye, near_eye, 0, false);
    // Knocked-out eyes get no lash, yet the accent light below has no such test and still appears.
    if (gender == 1 && !is_robot && ps.eyes != EyeStyle::KO)
        rig.decal(DecalKind::Lash, {near_eye.x + 2.0, near_eye.y - 1.0}, 0, false, dark);
    rig.decal(DecalKind::Mouth, mouth_at);
    if (gender == 1 && !is_robot) rig.decal(DecalKind::Light, {near_eye.x + 2.2, near_eye.y + 2.0}, 0, false, accent);
    if (ps.extras & kBlush) rig.decal(DecalKind::Blush, {near_eye.x + 0.5, near_eye.y + 2.6});
    if (ps.extras & kTear) rig.decal(DecalKind::Tear, {near_eye.x + 0.5, near_eye.y + 2.0});
    // Marks placed around the whole head are kept in head_marks; blush and tear stay here because
    // they need near_eye, which is local.
    head_marks(h, r, mouth_at);
    if (form == 3 && !is_robot)
        rig.decal(DecalKind::Scar, {near_eye.x - 0.5, near_eye.y - 1.5}, 0, false, shade(main, 0.6));
    if (form == 2 && !is_robot && ps.eyes != EyeStyle::Angry && ps.eyes != EyeStyle::Sad) {
        rig.decal(DecalKind::Brow, {near_eye.x - 0.5, near_eye.y - 1.6}, 0, false, hex(0xF0F0EC));
        rig.decal(DecalKind::Brow, {far_eye.x - 0.8, far_eye.y - 1.6}, 1, true, hex(0xF0F0EC));
    }
    if (g.info.family == "Primal" && ps.mouth != MouthStyle::None && !is_robot)
        rig.decal(DecalKind::Fang, {mouth_at.x + 1, mouth_at.y + 1});
}

// Draws one ear in a frame rotated about its base, so each shape is written upright and the tilt
// does the leaning. ps.ears works twice: through perk it stretches most shapes upwards (1 gives
// 1.25, -1 gives 0.75), and through droop, worked out in ears_on, it turns the whole ear.
void Build::ear(Pt base, double r, bool far, double droop) {
    Rgba c = far ? far_c(main) : main;
    Rgba in = mix(accent, hex(0xF0A0B0), 0.35);
    double perk = 1.0 + 0.25 * ps.ears;
    // The constant part sets the two ears at different angles even at rest. With ps.ears = -1 the
    // near ear gets droop 1 and tilt 1.05, while the far one gets droop -0.6 and tilt -0.79, so
    // they fall to opposite sides.
    double tilt = droop * 0.9 + (far ? -0.25 : 0.15);
    int kind = g.ears;
    double big = 1.0;
    // Big and Small are not shapes of their own: they become Pointed at 1.5 and Round at 0.62
    // before the switch. A new scaled kind needs its shape to multiply by big, which only those
    // two cases fully do.
    if (kind == ear::Big) kind = ear::Pointed, big = 1.5;
    if (kind == ear::Small) kind = ear::Round, big = 0.62;
    // This push is matched by the one pop after the switch. Cases must leave with break; a return
    // would leave the rotation in place for whatever is drawn next.
    rig.push(about(base, rotate(tilt)));
    switch (kind) {
        case ear::Pointed:
        case ear::Lynx: {
            // The bool counts as 0 or 1, so the near ear uses 10 and the far ear 11. The same sum
            // appears in the other cases.
            part(c, 10 + far);
            rig.poly({{base.x - 0.42 * r * big, base.y + 0.3},
                      {base.x + 0.42 * r * big, base.y + 0.3},
                      {base.x + 0.1 * r * big, base.y - 1.0 * r * perk * big}});
            if (!far) {
                part(in, 10, kFlat);
                rig.poly({{base.x - 0.2 * r * big, base.y},
                          {base.x + 0.22 * r * big, base.y},
                          {base.x + 0.08 * r * big, base.y - 0.6 * r * perk * big}});
            }
            if (kind == ear::Lynx) {
                part(far ? far_c(dark) : dark, 10 + far);
                // The tuft starts exactly at the triangle's apex. big can be left out because a
                // Lynx ear always has it at 1; scaling Lynx would need it here too.
                Pt tip{base.x + 0.1 * r, base.y - 1.0 * r * perk};
                rig.capsule(tip, 0.35, {tip.x + 0.4, tip.y - 2.2}, 0.3);
            }
            break;
        }
        case ear::Round:
            part(c, 10 + far);
            rig.ellipse(base.x, base.y - 0.25 * r * big, 0.4 * r * big, 0.36 * r * perk * big);
            // A Small ear has big at 0.62 and so gets no inner patch. That is also why the patch
            // below can leave big out of its sizes.
            if (!far && big > 0.8) {
                part(in, 10, kFlat);
                rig.ellipse(base.x, base.y - 0.22 * r, 0.2 * r, 0.18 * r);
            }
            break;
        case ear::Long:
            part(c, 10 + far);
            rig.capsule({base.x, base.y}, 0.28 * r, {base.x + 0.35 * r, base.y - 1.55 * r * perk}, 0.3 * r);
            if (!far) {
                part(in, 10, kFlat);
                rig.capsule({base.x + 0.05 * r, base.y - 0.2 * r}, 0.1 * r,
                            {base.x + 0.33 * r, base.y - 1.4 * r * perk}, 0.12 * r);
            }
            break;
        // Floppy hangs below its base and ignores perk, so ps.ears moves it only through the tilt.
        case ear::Floppy:
            part(far ? far_c(accent) : accent, 10 + far);
            rig.capsule({base.x, base.y}, 0.3 * r, {base.x + 0.45 * r, base.y + 0.9 * r}, 0.34 * r);
            break;
        case ear::Fin:
            part(far ? far_c(accent) : accent, 10 + far);
            rig.poly({{base.x - 0.3 * r, base.y + 0.2},
                      {base.x + 0.5 * r, base.y + 0.3},
                      {base.x + 0.9 * r, base.y - 0.8 * r * perk}});
            break;
        case ear::Feeler:
            part(c, 10 + far);
            rig.capsule({base.x, base.y}, 0.1 * r + 0.3, {base.x + 0.25 * r, base.y - 1.2 * r * perk}, 0.35);
            part(glow, 10 + far);
            // The bulb's centre lies 0.05 * r * perk beyond the end of the stalk, so the two
            // overlap. Both use perk and must keep doing so, or the bulb would come off when the
            // ears rise.
            rig.ellipse(base.x + 0.25 * r, base.y - 1.25 * r * perk, 0.28 * r, 0.28 * r);
            break;
        case ear::Tuft:
            part(far ? far_c(accent) : accent, 10 + far);
            rig.poly({{base.x - 0.3 * r, base.y + 0.3},
                      {base.x + 0.3 * r, base.y + 0.3},
                      {base.x - 0.05 * r, base.y - 0.75 * r * perk}});
            rig.poly({{base.x, base.y + 0.3},
                      {base.x + 0.55 * r, base.y + 0.3},
                      {base.x + 0.45 * r, base.y - 0.55 * r * perk}});
            break;
        case ear::Side:
            part(c, 10 + far);
            // A second rotation on top of the ear's own tilt: 1.1 at rest, 0.7 with ps.ears at 1
            // and 1.5 at -1. It has its own pop, so the outer one still closes the ear's frame.
            rig.push(about(base, rotate(1.1 - 0.4 * ps.ears)));
            rig.ellipse(base.x, base.y - 0.45 * r, 0.22 * r, 0.55 * r);
            rig.pop();
            break;
        case ear::Bat:
            part(c, 10 + far);
            rig.poly({{base.x - 0.55 * r, base.y + 0.3},
                      {base.x + 0.6 * r, base.y + 0.3},
                      {base.x + 0.3 * r, base.y - 1.7 * r * perk}});
            if (!far) {
                part(in, 10, kFlat);
                rig.poly({{base.x - 0.25 * r, base.y},
                          {base.x + 0.3 * r, base.y},
                          {base.x + 0.22 * r, base.y - 1.1 * r * perk}});
            }
            break;
        default: break;
    }
    rig.pop();
}

// Called twice per head, first with front false for the far ear and later with front true for the
// near one. Only a negative ps.ears makes droop; raised ears give 0 and act through perk alone.
void Build::ears_on(Pt h, double r, bool front) {
    if (g.ears == ear::None) return;
    double droop = std::max(0.0, -ps.ears);
    if (!front)
        ear({h.x - 0.3 * r, h.y - 0.72 * r}, r, true, -droop * 0.6);
    else
        ear({h.x + 0.3 * r, h.y - 0.7 * r}, r, false, droop);
}

// One antler: a leaning beam with tines set along it. Growth k sets the height, the tine count and
// the tine length together; the beam rises 0.8 * r at k = 0 and 2.1 * r at k = 1.
void Build::antler(Pt base, double r, double k, bool far, Rgba c) {
    part(far ? far_c(c) : c, far ? 19 : 20);
    double dx = far ? -0.35 * r : 0;
    Pt a{base.x + dx, base.y};
    Pt top{a.x + 0.35 * r, a.y - (0.8 + 1.3 * k) * r};
    rig.capsule(a, 0.55, top, 0.4);
    // The cast drops the fraction, so k = 0 gives one tine, 0.5 gives two and 1 gives four.
    int tines = 1 + int(k * 3.0);
    for (int i = 0; i < tines; ++i) {
        // Tines run from 0.35 of the way up the beam and stop short of its tip: four of them sit
        // at 0.35, 0.5, 0.65 and 0.8.
        double t = 0.35 + 0.6 * double(i) / std::max(1, tines);
        Pt p{a.x + (top.x - a.x) * t, a.y + (top.y - a.y) * t};
        double side = i % 2 ? 1 : -1;
        rig.capsule(p, 0.4, {p.x + side * (0.45 + 0.35 * k) * r, p.y - (0.35 + 0.2 * k) * r}, 0.3);
    }
}

// The part of the horns drawn before the head ellipse: the far antler, the far bull horn or the
// frill. The other kinds fall through to default and are drawn wholly by horns_on, which in turn
// has no case for Frill.
void Build::horns_back(Pt h, double r) {
    if (!has_horns) return;
    double k = horn_growth();
    switch (g.horns) {
        case horn::Antlers:
        case horn::Branches:
            // horns_on repeats this test for the near antler. Change both together, or a creature
            // would show one antler. Creatures with a single stage, and form 0, skip the test and
            // keep theirs.
            if (grow <= 0.01 && form != 0 && g.stages > 1) return;  // the first form has none yet
            antler({h.x + 0.05 * r, h.y - 0.75 * r}, r, k, true, g.horns == horn::Branches ? hex(0x7A5A38) : horn);
            break;
        case horn::Bull:
            part(far_c(horn), 19);
            rig.capsule({h.x - 0.3 * r, h.y - 0.7 * r}, 0.35 * r, {h.x - 0.55 * r, h.y - (1.1 + 0.5 * k) * r},
                        0.12 * r);
            break;
        case horn::Frill: {
            // A fan of spikes behind the head, larger as it grows.
            double fr = r * (1.0 + 0.55 * k);
            Pt c{h.x + 0.45 * r, h.y - 0.15 * r};
            part(accent, 18);
            rig.ellipse(c.x, c.y, fr, fr);
            std::vector<Pt> rays;
            for (int i = 0; i < 14; ++i) {
                // Fourteen rays in 13 steps sweep 1.5 pi, from -0.95 pi to 0.55 pi: from the face
                // side, over the top and down behind the neck. Even rays reach 1.35 * fr and odd
                // ones 1.05 * fr, which makes the spikes.
                double a = -kPi * 0.95 + i * (kPi * 1.5 / 13);
                double rr = i % 2 ? fr * 1.05 : fr * 1.35;
                rays.push_back({c.x + rr * std::cos(a) * 0.9, c.y + rr * std::sin(a)});
            }
            // The last point closes the fan below its centre, leaving the quarter under the face
            // without spikes.
            rays.push_back({c.x, c.y + fr * 0.4});
            part(glow, 17);
            rig.poly(rays);
            break;
        }
        default: break;
    }
}

// Draws the near or central horns, after the head and snout. In most cases k only lengthens the
// shape, while its root on the skull stays where it is.
void Build::horns_on(Pt h, double r) {
    if (!has_horns || g.horns == horn::None) return;
    double k = horn_growth();
    // Alone, horn is the colour member; in front of :: the compiler looks only for a scope, so
    // horn::Single and the others are the kinds.
    Rgba hc = horn;
    switch (g.horns) {
        case horn::Single:
            part(hc, 20);
            rig.poly({{h.x - 0.55 * r, h.y - 0.55 * r},
                      {h.x - 0.05 * r, h.y - 0.75 * r},
                      {h.x - 0.55 * r, h.y - (0.75 + 0.9 * k) * r}});
            break;
        case horn::Pair:
            part(hc, 20);
            rig.capsule({h.x + 0.05 * r, h.y - 0.75 * r}, 0.22 * r, {h.x + 0.45 * r, h.y - (0.9 + 0.75 * k) * r},
                        0.08 * r);
            rig.capsule({h.x - 0.45 * r, h.y - 0.8 * r}, 0.2 * r, {h.x - 0.3 * r, h.y - (0.95 + 0.7 * k) * r},
                        0.08 * r);
            break;
        case horn::Antlers:
        case horn::Branches:
            if (grow <= 0.01 && form != 0 && g.stages > 1) return;
            antler({h.x + 0.3 * r, h.y - 0.8 * r}, r, k, false, g.horns == horn::Branches ? hex(0x8A6A44) : hc);
            if (g.horns == horn::Branches && k > 0.6) {
                part(hex(0x58B048), 21);
                rig.ellipse(h.x + 0.9 * r, h.y - (1.2 + 0.9 * k) * r, 1.3, 0.9);
                rig.ellipse(h.x - 0.2 * r, h.y - (1.5 + 1.0 * k) * r, 1.2, 0.9);
            }
            break;
        case horn::Crest:
            part(accent, 20);
            for (int i = 0; i < 3; ++i) {
                // The plates are 0.45 * r apart and 0.5 * r wide at the base, so neighbours
                // overlap a little and leave no gap.
                double x = h.x - 0.3 * r + i * 0.45 * r;
                rig.poly({{x - 0.25 * r, h.y - 0.8 * r},
                          {x + 0.25 * r, h.y - 0.75 * r},
                          {x + 0.35 * r, h.y - (1.0 + 0.6 * k) * r}});
            }
            break;
        case horn::Ram: {
            // A curl at the side of the head.
            part(hc, 20);
            Pt c{h.x + 0.35 * r, h.y - 0.25 * r};
            double rr = (0.45 + 0.25 * k) * r;
            double th = 0.3 * r + 0.2;
            for (int i = 0; i < 7; ++i) {
                // Seven steps of 0.75 radians turn about 300 degrees, clockwise on screen since y
                // points down. Radius shrinks to 0.51 of its start and thickness to 0.58. Each
                // segment's end values are the next one's start values, which keeps the curl
                // unbroken.
                double a0 = -kPi * 0.6 + i * 0.75, a1 = a0 + 0.75;
                double q0 = rr * (1 - 0.07 * i), q1 = rr * (1 - 0.07 * (i + 1));
                rig.capsule({c.x + q0 * std::cos(a0), c.y + q0 * std::sin(a0)}, th * (1 - 0.06 * i),
                            {c.x + q1 * std::cos(a1), c.y + q1 * std::sin(a1)}, th * (1 - 0.06 * (i + 1)));
            }
            break;
        }
        case horn::Nose: {
            // A great horn on the nose, a smaller one behind it.
            double hh = (0.9 + 1.1 * k) * r;
            part(hc, 22);
            rig.poly({{h.x - 1.35 * r, h.y + 0.05 * r}, {h.x - 0.55 * r, h.y - 0.1 * r}, {h.x - 1.25 * r, h.y - hh}});
            rig.poly({{h.x - 0.45 * r, h.y - 0.45 * r},
                      {h.x - 0.05 * r, h.y - 0.55 * r},
                      {h.x - 0.4 * r, h.y - 0.55 * r - hh * 0.45}});
            break;
        }
        case horn::Bull:
            part(hc, 20);
            rig.capsule({h.x + 0.2 * r, h.y - 0.65 * r}, 0.35 * r, {h.x + 0.9 * r, h.y - 0.85 * r}, 0.25 * r);
            // Starts at the point and radius where the previous capsule ended, so the bend has no
            // seam; change the two together.
            rig.capsule({h.x + 0.9 * r, h.y - 0.85 * r}, 0.25 * r, {h.x + 0.75 * r, h.y - (1.3 + 0.5 * k) * r},
                        0.1 * r);
            break;
        case horn::Tusks: {
            // No tusks below 0.3 growth.
            if (k < 0.3) break;
            // A mammoth's sweep forward and up; a boar's short curve.
            double big = g.kind == Kind::Mammoth ? 1.8 : g.kind == Kind::Sabre ? 1.2 : 1.0;
            part(hex(0xF4ECD8), 22);
            if (g.kind == Kind::Sabre) {
                rig.capsule({h.x - 0.95 * r, h.y + 0.45 * r}, 0.2 * r, {h.x - 1.05 * r, h.y + (0.9 + 0.5 * k) * r},
                            0.08 * r);
                break;
            }
            rig.capsule({h.x - 0.9 * r, h.y + 0.45 * r}, 0.24 * r * big, {h.x - (1.0 + 0.35 * big) * r, h.y + 0.95 * r},
                        0.2 * r * big);
            // Only this outer half depends on k; the inner half and the joint are fixed. At k = 1
            // a mammoth's tip ends 2.38 * r forward and 0.44 * r above the head's centre, while
            // with big at 1 it ends 1.9 * r forward and level with it.
            rig.capsule({h.x - (1.0 + 0.35 * big) * r, h.y + 0.95 * r}, 0.2 * r * big,
                        {h.x - (1.3 + 0.6 * big) * k * r, h.y + (0.55 - 0.55 * big * k) * r}, 0.1 * r * big);
            break;
        }
        case horn::Crown: {
            part(hex(0xF0C840), 23);
            // Only the crown's width and seat follow r. The points have fixed heights, 2.4 in the
            // middle and 1.9 at the sides, and k plays no part.
            double y = h.y - 0.85 * r, w = 0.55 * r;
            rig.poly({{h.x - w, y + 0.8},
                      {h.x + w, y + 0.8},
                      {h.x + w, y - 1.9},
                      {h.x + w * 0.5, y - 0.6},
                      {h.x, y - 2.4},
                      {h.x - w * 0.5, y - 0.6},
                      {h.x - w, y - 1.9}});
            break;
        }
        default: break;
    }
}

// Draws the snout and returns where the mouth belongs, since that depends on the shape.
// animal_head passes the point on to face and food_at. The starting value serves snouts with no
// case below, which leave the face bare.
Pt Build::snout_on(Pt h, double r) {
    Pt mouth{h.x - 0.62 * r, h.y + 0.42 * r};
    Rgba m = g.pattern == mark::Mask || is(g.kind, {Kind::Otter, Kind::Bear, Kind::Mouse, Kind::Weasel})
                 ? light(main, 0.45)
                 : main;
    // The added 0.3 keeps the nose visible on very small heads, where s * r alone would be tiny.
    auto nose = [&](Pt p, double s) {
        part(dark, 1, kFlat);
        rig.ellipse(p.x, p.y, s * r + 0.3, s * 0.8 * r + 0.3);
    };
    switch (g.snout) {
        case snout::Small:
            part(m, 1);
            rig.ellipse(h.x - 0.78 * r, h.y + 0.3 * r, 0.38 * r, 0.3 * r);
            nose({h.x - 1.1 * r, h.y + 0.14 * r}, 0.13);
            mouth = {h.x - 0.98 * r, h.y + 0.5 * r};
            break;
        case snout::Muzzle:
            part(m, 1);
            rig.ellipse(h.x - 0.95 * r, h.y + 0.32 * r, 0.62 * r, 0.36 * r);
            nose({h.x - 1.5 * r, h.y + 0.14 * r}, 0.14);
            mouth = {h.x - 1.25 * r, h.y + 0.54 * r};
            break;
        case snout::Pointed: {
            // A fox's is long; a badger's, a mole's, an armadillo's shorter and blunter.
            double len = is(g.kind, {Kind::Fox, Kind::Weasel}) ? 1.8 : 1.45;
            part(m, 1);
            rig.poly({{h.x - 0.35 * r, h.y - 0.15 * r},
                      {h.x - 0.35 * r, h.y + 0.7 * r},
                      {h.x - len * r, h.y + 0.42 * r},
                      {h.x - len * r, h.y + 0.12 * r}});
            nose({h.x - len * r, h.y + 0.22 * r}, len > 1.6 ? 0.12 : 0.17);
            // The mouth keeps 0.45 * r behind the tip whatever the length: 1.35 * r forward for a
            // long snout and 1.0 * r for a short one.
            mouth = {h.x - (len - 0.45) * r, h.y + 0.48 * r};
            break;
        }
        case snout::Beak:
            part(horn, 21);
            rig.poly(
                {{h.x - 0.6 * r, h.y - 0.1 * r}, {h.x - 0.55 * r, h.y + 0.55 * r}, {h.x - 1.55 * r, h.y + 0.3 * r}});
            mouth = {h.x - 1.0 * r, h.y + 0.32 * r};
            break;
        case snout::Disc:
            part(m, 1);
            rig.ellipse(h.x - 0.95 * r, h.y + 0.35 * r, 0.55 * r, 0.42 * r);
            part(mix(light(main, 0.3), hex(0xF0A0A8), 0.5), 1);
            rig.ellipse(h.x - 1.42 * r, h.y + 0.32 * r, 0.18 * r + 0.3, 0.4 * r);
            part(dark, 1, kFlat);
            rig.ellipse(h.x - 1.5 * r, h.y + 0.2 * r, 0.35, 0.45);
            rig.ellipse(h.x - 1.5 * r, h.y + 0.48 * r, 0.35, 0.45);
            mouth = {h.x - 1.1 * r, h.y + 0.7 * r};
            break;
        case snout::Jaws: {
            part(m, 1);
            // || binds tighter than ?:, so either mouth style opens the jaw by 0.25 * r.
            double open = ps.mouth == MouthStyle::Shout || ps.mouth == MouthStyle::Wide ? 0.25 * r : 0;
            rig.poly({{h.x - 0.3 * r, h.y - 0.35 * r},
                      {h.x - 2.0 * r, h.y - 0.02 * r},
                      {h.x - 2.05 * r, h.y + 0.3 * r},
                      {h.x - 0.3 * r, h.y + 0.45 * r}});
            // Opening lowers three corners and leaves the rear bottom one at 0.8 * r. The rear top
            // corner reaches 0.7 * r when open; an opening above 0.35 * r would push it past the
            // fixed corner and cross the outline.
            rig.poly({{h.x - 0.3 * r, h.y + 0.45 * r + open},
                      {h.x - 1.95 * r, h.y + 0.4 * r + open},
                      {h.x - 1.9 * r, h.y + 0.62 * r + open},
                      {h.x - 0.3 * r, h.y + 0.8 * r}});
            part(hex(0xFFFFFF), 1, kFlat);
            // The teeth belong to the upper jaw: their height leaves out open, so they stay put
            // when the lower jaw drops.
            for (int i = 0; i < 4; ++i) rig.ellipse(h.x - (0.7 + 0.35 * i) * r, h.y + 0.42 * r, 0.3, 0.45);
            nose({h.x - 1.9 * r, h.y + 0.02 * r}, 0.1);
            mouth = {h.x + 5, h.y + 40};  // the jaws are the mouth
            break;
        }
        case snout::Trunk: {
            part(main, 1);
            // Eating overrides the arm pose. A positive sway moves the lower trunk back towards
            // the body and lifts its tip: 0.6 shifts the bend by 0.6 and raises the tip by another
            // 0.6 relative to it. The upper joint stays still.
            double sway = ps.eat > 0 ? 0.6 : ps.arms * -0.6;
            Pt a{h.x - 0.75 * r, h.y + 0.15 * r}, b{h.x - 1.25 * r, h.y + 0.9 * r},
                c{h.x - 1.2 * r + sway, h.y + 1.75 * r};
            rig.capsule(a, 0.38 * r, b, 0.3 * r);
            rig.capsule(b, 0.3 * r, c, 0.22 * r);
            rig.capsule(c, 0.22 * r, {c.x + 0.5 * r, c.y + 0.1 * r - sway}, 0.2 * r);
            mouth = {h.x - 0.55 * r, h.y + 0.62 * r};
            break;
        }
        case snout::Hook:
            part(horn, 21);
            rig.poly(
                {{h.x - 0.62 * r, h.y - 0.05 * r}, {h.x - 0.2 * r, h.y + 0.05 * r}, {h.x - 0.5 * r, h.y + 0.62 * r}});
            // As with Jaws, the mouth point is put 40 units below the head's centre, away from the
            // hook.
            mouth = {h.x + 5, h.y + 40};
            break;
        case snout::Long:
            part(m, 1);
            rig.capsule({h.x - 0.35 * r, h.y + 0.05 * r}, 0.7 * r, {h.x - 1.45 * r, h.y + 0.55 * r}, 0.4 * r);
            nose({h.x - 1.72 * r, h.y + 0.45 * r}, 0.12);
            mouth = {h.x - 1.45 * r, h.y + 0.85 * r};
            break;
        // Wide draws nothing and only moves the mouth forward.
        case snout::Wide: mouth = {h.x - 0.95 * r, h.y + 0.35 * r}; break;
        default: break;
    }
    return mouth;
}

// Whisker length and thickness are fixed, so only their root follows the head's size.
void Build::whiskers(Pt h, double r) {
    part(with_alpha(light(main, 0.7), 230), 24, kFlat);
    Pt m{h.x - 1.0 * r, h.y + 0.3 * r};
    rig.capsule(m, 0.22, {m.x - 2.2, m.y - 0.7}, 0.2);
    rig.capsule(m, 0.22, {m.x - 2.3, m.y + 0.6}, 0.2);
}

// A twelve-pointed star centred 0.45 * r behind the head's centre. Size sets both the overall
// spread and the depth of the spikes: at 1 the spikes reach 1.96 * r and the notches 1.35 * r.
// Zero or less draws nothing.
void Build::mane(Pt h, double r, double size, Rgba c) {
    if (size <= 0) return;
    part(c, 16);
    std::vector<Pt> pts;
    // Keep this even: long and short points alternate, and an odd count would put two long ones
    // side by side where the outline closes.
    int n = 12;
    for (int i = 0; i < n; ++i) {
        double a = i * 2 * kPi / n + 0.2;
        double rr = (i % 2 ? 1.0 : 1.0 + 0.45 * size) * r * (1.0 + 0.35 * size);
        pts.push_back({h.x + 0.45 * r + rr * std::cos(a), h.y + 0.1 * r + rr * std::sin(a) * 0.95});
    }
    rig.poly(pts);
}

// Builds a whole animal head from back to front: far horns and ear, skull, markings, snout, near
// horns and ear, then face and food. Without with_face the head has no eyes or mouth and none of
// the marks from head_marks either, as face is what calls it.
void Build::animal_head(Pt h, double r, bool with_face) {
    tilt_head(h, r);
    horns_back(h, r);
    ears_on(h, r, false);
    // Stored before the markings because mask and blaze pass it to their own part calls to tie
    // themselves to the skull.
    head_part = part(main, 1);
    rig.ellipse(h.x, h.y, r, r * 0.94);
    if (g.pattern == mark::Mask) {
        part(accent, 1, kShade | kFlat, head_part);
        rig.ellipse(h.x - 0.55 * r, h.y - 0.2 * r, 0.55 * r, 0.4 * r);
    }
    if (g.pattern == mark::Blaze) {
        part(belly, 1, kFlat, head_part);
        rig.capsule({h.x - 0.9 * r, h.y - 0.05 * r}, 0.2 * r, {h.x + 0.5 * r, h.y - 0.85 * r}, 0.24 * r);
    }
    Pt mouth = snout_on(h, r);
    // The snout is a separate part drawn over the first stripe, so the blaze is continued on top
    // of it. Beak and Hook are left out and keep their plain horn colour.
    if (g.pattern == mark::Blaze && g.snout != snout::Beak && g.snout != snout::Hook) {
        part(belly, 1, kFlat);
        rig.capsule({h.x - 1.45 * r, h.y + 0.05 * r}, 0.15 * r, {h.x - 0.4 * r, h.y - 0.4 * r}, 0.2 * r);
    }
    horns_on(h, r);
    ears_on(h, r, true);
    if (is(g.kind, {Kind::Cat, Kind::Otter, Kind::Mouse, Kind::Sabre, Kind::Weasel}) && form != 0) whiskers(h, r);
    if (with_face) face(h, r, mouth);
    // Outside the with_face test, so it runs for faceless heads too.
    food_at(mouth);
    // Closes the frame opened by tilt_head at the top. Everything between turns with the head, so
    // an early return added above would leave the tilt on.
    rig.pop();
}

// Each flag is tested by itself, so several marks can show at once. Marks above the head add a
// fixed clearance to r: with r = 10 the exclamation mark is placed 16.5 above the centre and the
// Zzz 14.5.
void Build::head_marks(Pt h, double r, Pt mouth_at) {
    if (ps.extras & kSweat) rig.decal(DecalKind::Sweat, {h.x + r * 0.75, h.y - r * 0.6});
    if (ps.extras & kAnger) rig.decal(DecalKind::Anger, {h.x + r * 0.45, h.y - r * 1.05});
    if (ps.extras & kExclaim) rig.decal(DecalKind::Exclaim, {h.x + r * 0.7, h.y - r - 6.5});
    if (ps.extras & kStars) rig.decal(DecalKind::Stars, {h.x - r * 0.6, h.y - r - 2.5});
    if (ps.extras & kSparkle) rig.decal(DecalKind::Sparkle, {h.x - r - 3.5, h.y - r - 1.0});
    // The one mark placed from the mouth instead of the head's centre, so it follows the point
    // snout_on returned.
    if (ps.extras & kBlast) rig.decal(DecalKind::Blast, {mouth_at.x - 3.8, mouth_at.y + 0.5}, 0, false, glow, 2.6);
    if (ps.extras & kZzz) rig.decal(DecalKind::Zzz, {h.x + r * 0.4, h.y - r - 4.5});
}

}  // namespace nubra::assetgen::figure
