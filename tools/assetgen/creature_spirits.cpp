// Floating and risen plans: wraiths, aliens, plants, spirits, blobs, worms.
#include <algorithm>
#include <cmath>

#include "creature_build.hpp"

namespace nubra::assetgen::figure {

// Works from back to front, because render lets later parts cover earlier ones: tail, far arm,
// shroud, markings, near arm, face. The figure looks left, so reaching forward subtracts from x,
// and raising something subtracts from y.
void Build::wraith() {
    const int v = g.variant;  // 0 wisp, 1 hooded, 2 flame, 3 smoke, 4 tear, 5 serpent tail, 6 maw
    floating = true;
    const double s = ps.stride;
    double bob = -3.0 + ps.dy * 0.6;
    // With head and body_w at 1 the radius is 6.4, or about 7.2 for the maw. Nearly every later
    // measure is a multiple of it, so the whole figure grows along with it.
    double r = 6.4 * g.head * g.body_w * (v == 6 ? 1.12 : 1.0);
    double cx = 15.0, hy = kGround - 13.5 + bob + ps.crouch * 3.0 + ps.head_dy * 0.5;
    shadow_on(cx + 1, 5.0);
    double sway = s * 2.2 - ps.reach * 1.5 + ps.tail * -0.8;
    Pt h{cx, hy};
    // Keeps the hem at least 3 units above the ground however low the body sinks. At rest with a
    // radius of 6.4 the body centre is at 13.5 and the hem at 24.4, so the limit of 27 matters for
    // large or crouching figures.
    double bottom = std::min(kGround - 3.0, hy + r + 4.5);
    bool claws = grow > 0.9 && form != 0;
    Rgba deep = shade(main, 0.15);
    // The trailing wisp, or a serpent's long tail.
    part(deep, 30);
    Pt tail_end;
    if (v == 5) {
        // The three capsules share their end points and radii, 2.2 and then 1.3, so the tail
        // tapers without a step. A change to one joint has to be made in both capsules that meet
        // there.
        rig.capsule({h.x + r * 0.3, bottom - 2.0}, 3.0, {h.x + r + 4.5 + sway, bottom}, 2.2);
        rig.capsule({h.x + r + 4.5 + sway, bottom}, 2.2, {h.x + r + 9.0 + sway, bottom - 5.0 - ps.tail * 2}, 1.3);
        rig.capsule({h.x + r + 9.0 + sway, bottom - 5.0 - ps.tail * 2}, 1.3, {h.x + r + 6.0, bottom - 10.5}, 0.5);
        tail_end = {h.x + r + 6.0, bottom - 7.0};
    } else {
        rig.capsule({h.x + r * 0.5, bottom - 2.0}, 2.2, {h.x + r + 3.0 + sway, bottom - 4.0 - ps.tail * 2}, 1.0);
        rig.capsule({h.x + r + 3.0 + sway, bottom - 4.0 - ps.tail * 2}, 1.0,
                    {h.x + r + 4.5 + sway, bottom - 7.5 - ps.tail * 2}, 0.5);
        tail_end = {h.x + r + 2.0, bottom - 3.0};
    }
    // Far arm.
    part(shade(main, 0.2), 62);
    // Starts inside the body outline, so the shroud drawn next hides the root of the arm.
    rig.capsule({cx + r * 0.55, hy + r * 0.55}, claws ? 1.5 : 1.1, {cx + r * 0.55 + 2.0, hy + r * 0.95 - 3.0 * ps.arms},
                0.6);
    // The index is kept for the markings below, which are clipped to it. The shroud call must
    // follow at once, since its first shapes go into the part begun last.
    body_part = part(main, 2);
    double w = r * 1.1;
    wraith_shroud(v, s, h, r, w, bottom, sway);
    // Clipped to the body, so the highlight cannot spill past the shroud or onto flames, which are
    // in group 3.
    part(light(main, 0.35), 2, kShade | kFlat, body_part);
    rig.ellipse(h.x - r * 0.35, h.y - r * 0.35, r * 0.5, r * 0.4);
    if (v == 1) {
        // The hood's opening, dark around the face.
        part(shade(accent, 0.2), 2, kFlat, body_part);
        // The second, smaller disc leaves a rim of the accent colour about 0.14 of the radius
        // wide, or 0.9 units at a radius of 6.4.
        rig.ellipse(h.x - r * 0.3, h.y + 0.3, r * 0.74, r * 0.74);
        part(shade(main, 0.7), 2, kFlat, body_part);
        rig.ellipse(h.x - r * 0.3, h.y + 0.3, r * 0.6, r * 0.62);
    }
    if (g.pattern >= 3) {
        part(accent, 2, kShade | kFlat, body_part);
        // The band is cut wider and lower than the body on purpose: clipping trims it, so it takes
        // on the ragged edge of the hem.
        rig.poly({{h.x - w * 1.1, bottom - 3.0},
                  {h.x + w * 1.1, bottom - 2.5},
                  {h.x + w * 1.1, bottom + 2},
                  {h.x - w * 1.1, bottom + 2}});
    }
    if (claws) wraith_growths(v, h, r, bottom);
    part(main, 63);
    Pt sh{cx - r * 0.75, hy + r * 0.5};
    // The hand hangs 2.5 below the shoulder at rest and rises to 3.5 above it when arms is 1.
    // Negative values are held at zero and do not lower it further.
    Pt hand{sh.x - 2.5 - 5.0 * ps.reach, sh.y + 2.5 - 6.0 * std::max(0.0, ps.arms)};
    rig.capsule(sh, claws ? 1.6 : 1.2, hand, claws ? 1.0 : 0.6);
    if (claws) {
        part(shade(main, 0.5), 63);
        // Three claws fan out from the hand, with their tips one unit above, level with and one
        // unit below it.
        for (int i = 0; i < 3; ++i) rig.capsule(hand, 0.4, {hand.x - 2.0, hand.y - 1.0 + i * 1.0}, 0.3);
        if (v == 2) {
            // A reaver's blade of an arm.
            part(glow, 64, kShade | kOutline);
            rig.poly({{hand.x, hand.y - 0.5}, {hand.x - 1.0, hand.y + 0.8}, {hand.x - 6.5, hand.y - 5.5}});
        }
    }
    head = h;
    head_r = r;
    Pt mouth{h.x - r * 0.45, h.y + r * 0.5};
    // With claws, variants 0 and 4 are left out and keep a plain mouth; they have markings of
    // their own in wraith_growths. Variant 6 has the maw at every stage.
    if (v == 6 || (claws && v != 4 && v != 0)) {
        // A maw of teeth, the wider the later the form.
        double m = v == 6 ? 1.0 + grow : grow;
        part(hex(0x200818), 3, kFlat);
        rig.ellipse(h.x - r * 0.35, h.y + r * 0.5, r * 0.35 + m * 1.2, r * 0.22 + m * 0.8);
        part(hex(0xF0E8F0), 3, kFlat);
        // The count follows the truncated size: variant 6 with grow at 1 has a size of 2 and so
        // five teeth, and a clawed form with grow at 0.95 has three. Teeth are 0.9 wide at steps
        // of 1.2, which leaves a gap of 0.3.
        for (int i = 0; i < 3 + int(m); ++i)
            rig.poly({{h.x - r * 0.75 + i * 1.2, h.y + r * 0.35},
                      {h.x - r * 0.75 + i * 1.2 + 0.9, h.y + r * 0.35},
                      {h.x - r * 0.75 + i * 1.2 + 0.45, h.y + r * 0.35 + 1.4}});
        // Forty units below the head is past the bottom of the 32-unit frame, so a mouth placed
        // there does not show over the teeth.
        mouth = {h.x + 10, h.y + 40};
    }
    face({h.x + 0.2, h.y + 0.3}, r * 0.9, mouth);
    horns_on(h, r * 0.9);
    // These anchors are set at the end from the same points the shapes used, so whatever is
    // attached to them follows the pose.
    back = tail_end;
    shoulder = sh;
    body_top = h.y - r;
}

// Adds the late-form marks and is called once the shroud stands, since the cracks and signs are
// clipped to body_part. Variants other than 0, 3 and 4 get nothing here.
void Build::wraith_growths(int v, Pt h, double r, double bottom) {
    if (v == 4) {
        // A heart glowing in the chest.
        part(glow, 3, kShade | kOutline);
        Pt c{h.x + r * 0.2, h.y + r * 0.9};
        // Two overlapping discs and a triangle below them make the heart. It is not clipped, so it
        // stays whole even where it crosses the hem.
        rig.ellipse(c.x - 0.9, c.y - 0.5, 1.1, 1.1);
        rig.ellipse(c.x + 0.9, c.y - 0.5, 1.1, 1.1);
        rig.poly({{c.x - 2.0, c.y - 0.2}, {c.x + 2.0, c.y - 0.2}, {c.x, c.y + 2.2}});
    }
    if (v == 3) {
        // A husk cracked open, embers inside.
        part(shade(main, 0.45), 3, kFlat, body_part);
        rig.capsule({h.x - r * 0.2, h.y + r * 0.6}, 0.5, {h.x + r * 0.6, bottom - 2}, 0.5);
        part(hex(0xF89030), 3, kFlat, body_part);
        rig.ellipse(h.x + r * 0.3, h.y + r * 1.1, 0.8, 0.8);
    }
    if (v == 0) {
        // Hex signs glowing on the shroud.
        part(glow, 3, kFlat, body_part);
        rig.ellipse(h.x + r * 0.4, h.y + r * 1.0, 0.9, 0.9);
        rig.ellipse(h.x - r * 0.4, h.y + r * 1.3, 0.7, 0.7);
    }
}

// Expects the main body part to be the one begun last. Cases that start a part in another colour
// must begin a main part again before they leave, or the hem at the end would take that colour.
// The new part has group 2 as well, so clipping and shading treat both as one body.
void Build::wraith_shroud(int v, double s, Pt h, double r, double w, double bottom, double sway) {
    Rgba flame = light(glow, 0.2);
    switch (v) {
        case 0:  // a wisp: one tongue of flame curling back from the crown
            rig.ellipse(h.x, h.y, r, r);
            part(flame, 3, kShade | kOutline);
            rig.poly({{h.x - r * 0.6, h.y - r * 0.55},
                      {h.x + r * 0.1, h.y - r - 3.5 - s},
                      {h.x + r * 1.3, h.y - r - 5.0 - s},
                      {h.x + r * 0.9, h.y - r * 0.4}});
            part(main, 2);
            break;
        case 2:  // flames: the top flickers into three tongues
            rig.ellipse(h.x, h.y + 1, r, r);
            part(flame, 3, kShade | kOutline);
            // The stride moves the left tongue and the middle one in opposite directions and
            // leaves the right one still, which makes the flame flicker as the pose changes.
            rig.poly({{h.x - w * 0.95, h.y - r * 0.4},
                      {h.x - w * 0.75, h.y - r - 5.0 - s},
                      {h.x - 0.4, h.y - r * 0.75},
                      {h.x + w * 0.15, h.y - r - 7.0 + s},
                      {h.x + w * 0.5, h.y - r * 0.7},
                      {h.x + w * 1.0, h.y - r - 4.0},
                      {h.x + w, h.y - r * 0.3}});
            part(main, 2);
            break;
        case 3:  // smoke: billows, wider than it is tall
            rig.ellipse(h.x, h.y, r, r * 0.9);
            rig.ellipse(h.x + r * 0.9, h.y - r * 0.55, r * 0.7, r * 0.65);
            rig.ellipse(h.x - r * 0.8, h.y - r * 0.7, r * 0.6, r * 0.55);
            rig.ellipse(h.x + r * 0.1, h.y - r * 1.05, r * 0.55, r * 0.5);
            rig.ellipse(h.x + r * 1.3, h.y + r * 0.4, r * 0.5, r * 0.5);
            break;
        case 4:  // a tear, pointed at the top, a tear on its cheek
            rig.ellipse(h.x, h.y + 1, r, r);
            // The base of the triangle lies inside the round body, so the two shapes merge into a
            // single drop. Its tip is set off to the right, away from the face.
            rig.poly({{h.x - w * 0.9, h.y - r * 0.2}, {h.x + w * 0.9, h.y - r * 0.2}, {h.x + w * 0.55, h.y - r - 6.5}});
            part(hex(0x68B8F0), 3, kShade | kOutline);
            rig.ellipse(h.x - r * 0.15, h.y + r * 0.55, 1.0, 1.4);
            rig.poly({{h.x - r * 0.15 - 0.9, h.y + r * 0.5},
                      {h.x - r * 0.15 + 0.9, h.y + r * 0.5},
                      {h.x - r * 0.15, h.y + r * 0.1}});
            part(main, 2);
            break;
        case 6:  // a round maw of a body
            rig.ellipse(h.x, h.y + 0.5, r * 1.1, r * 0.95);
            break;
        default:  // a hood with its tip curling back
            rig.ellipse(h.x, h.y, r, r);
            rig.capsule({h.x + r * 0.2, h.y - r * 0.75}, 2.0, {h.x + r * 1.1, h.y - r * 1.3 - ps.ears}, 1.1);
            rig.capsule({h.x + r * 1.1, h.y - r * 1.3 - ps.ears}, 1.1, {h.x + r * 1.7, h.y - r * 0.85 - ps.ears}, 0.55);
    }
    // The ragged hem.
    rig.poly({{h.x - w, h.y},
              {h.x + w, h.y},
              {h.x + w * 0.95, bottom - 1.0},
              {h.x + w * 0.55 + sway * 0.4, bottom + 1.5},
              {h.x + w * 0.15 + sway * 0.2, bottom - 0.5},
              {h.x - w * 0.3 + sway * 0.4, bottom + 1.5},
              {h.x - w * 0.7 + sway * 0.2, bottom - 0.5},
              {h.x - w * 1.0 + sway * 0.4, bottom + 1.0}});
}

// Sets common defaults, then offers the variant to the floating plans and, if they refuse it, to
// the standing ones. Both take the centre, radius and head by reference, so the anchors and the
// face are worked out after the call from whatever the plan left there.
void Build::alien() {
    const int v = g.variant;
    const double s = ps.stride;
    floating = true;
    double bob = ps.dy * 0.6 + std::sin(s * 2.2) * 0.7;
    double r = 5.4 * g.head;
    Pt c{16.5, kGround - 14.0 + bob + ps.crouch * 3.0};
    shadow_on(c.x, 5.0);
    // A copy of the centre: a plan that moves c does not move the head unless it sets h too.
    Pt h = c;
    double hr = r;
    if (!alien_in_the_air(v, s, c, r, h, hr)) alien_on_legs(v, s, bob, c, r, h, hr);
    head = h;
    head_r = hr > 0 ? hr : r;
    back = {c.x + r * 0.4, c.y - r};
    shoulder = {c.x - r * 0.6, c.y + r * 0.3};
    body_top = c.y - r;
    if (hr > 0)
        face({h.x + 0.3, h.y + 0.3}, hr * 0.9, {h.x - hr * 0.4, h.y + hr * 0.45});
    else
        face_extras(h, r, {h.x - r * 0.5, h.y + r * 0.5});
}

// The floating shapes (a comet, a cloud, a jelly, a ringed planet, a star, an
// eye, ribbons, an eclipse) about `c`; false for the ones that stand.
bool Build::alien_in_the_air(int v, double s, Pt& c, double& r, Pt& h, double& hr) {
    switch (v) {
        case 1: {  // comet: a fiery head, a tail streaming behind
            part(glow, 30, kShade | kOutline);
            // The wide glow lies at the back, the narrower accent flame over it and the head on
            // top, so the tail brightens in layers. The blunt ends of both flames are hidden
            // behind the head.
            rig.poly({{c.x, c.y - r * 0.9},
                      {c.x + r + 9.0, c.y - r * 1.4 - ps.tail},
                      {c.x + r + 6.0, c.y},
                      {c.x + r + 10.0, c.y + r * 0.8},
                      {c.x, c.y + r * 0.9}});
            part(accent, 30);
            rig.poly({{c.x, c.y - r * 0.5},
                      {c.x + r + 5.0, c.y - r * 0.7},
                      {c.x + r + 3.0, c.y + r * 0.4},
                      {c.x, c.y + r * 0.6}});
            body_part = part(main, 2);
            rig.ellipse(c.x, c.y, r, r);
            break;
        }
        case 2: {  // nebula: a cloud with stars inside
            body_part = part(main, 2);
            rig.ellipse(c.x, c.y, r * 1.1, r * 0.85);
            rig.ellipse(c.x + r * 0.9, c.y - r * 0.5, r * 0.65, r * 0.6);
            rig.ellipse(c.x - r * 0.8, c.y + r * 0.5, r * 0.6, r * 0.55);
            rig.ellipse(c.x + r * 0.6, c.y + r * 0.7, r * 0.55, r * 0.5);
            part(hex(0xFFF8D0), 2, kFlat, body_part);
            // Seeding from the creature's own seed keeps the stars in place from pose to pose.
            // Points that land outside the cloud are cut off by the clip, so fewer than six may
            // show.
            Dice d(g.seed ^ 0x57A2);
            for (int i = 0; i < 6; ++i) rig.ellipse(c.x + d.real(-1, 1.3) * r, c.y + d.real(-0.8, 1.0) * r, 0.45, 0.45);
            break;
        }
        case 3: {  // drifting jelly: a bell and trailing strands
            part(accent, 60);
            for (int i = 0; i < 5; ++i) {
                double x = c.x - r * 0.8 + i * r * 0.4;
                // Each strand has its own phase, so they wave out of step. The lower piece starts
                // where the upper one ends and bends back half as far to the other side.
                double wv = std::sin(i * 1.9 + s * 2.5) * 1.4;
                rig.capsule({x, c.y + r * 0.3}, 0.6, {x + wv, c.y + r + 5.0}, 0.4);
                rig.capsule({x + wv, c.y + r + 5.0}, 0.4, {x - wv * 0.5, kGround - 3.0}, 0.3);
            }
            // The alpha does not let the strands show through the bell: render keeps one owner for
            // each pixel and sets its colour without blending. It affects what the finished image
            // is laid over.
            body_part = part(with_alpha(main, 235), 2);
            rig.ellipse(c.x, c.y, r * 1.15, r * 0.95);
            part(light(main, 0.35), 2, kFlat, body_part);
            rig.ellipse(c.x - r * 0.4, c.y - r * 0.45, r * 0.45, r * 0.3);
            break;
        }
        case 6: {  // an orbiter: a planet with a ring
            part(accent, 30);
            // The whole ring is drawn behind the planet, and its near half again in front of it
            // further down. Both use the same rotation about the centre, so a change to one angle
            // must be made in the other or the halves come apart.
            rig.push(about(c, rotate(-0.3 + s * 0.15)));
            rig.ellipse(c.x, c.y, r * 2.0, r * 0.55);
            rig.pop();
            body_part = part(main, 2);
            rig.ellipse(c.x, c.y, r, r);
            part(shade(main, 0.2), 2, kFlat, body_part);
            rig.ellipse(c.x + r * 0.3, c.y + r * 0.35, r * 0.5, r * 0.25);
            part(accent, 4);
            rig.push(about(c, rotate(-0.3 + s * 0.15)));
            rig.poly({{c.x - r * 2.0, c.y},
                      {c.x + r * 2.0, c.y},
                      {c.x + r * 1.8, c.y + r * 0.45},
                      {c.x - r * 1.8, c.y + r * 0.45}});
            rig.pop();
            break;
        }
        case 7: {  // a quasar: a spiky star with a bright core
            body_part = part(main, 2);
            std::vector<Pt> pts;
            for (int i = 0; i < 16; ++i) {
                // Even points lie at 1.55 of the radius and odd ones at 0.7, which gives eight
                // spikes; the stride turns them all slightly. The disc of 0.85 added after the
                // polygon fills the notches between them.
                double a = i * kPi / 8 + s * 0.2, rr = i % 2 ? r * 0.7 : r * 1.55;
                pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
            }
            rig.poly(pts);
            rig.ellipse(c.x, c.y, r * 0.85, r * 0.85);
            part(light(glow, 0.4), 2, kFlat, body_part);
            rig.ellipse(c.x + r * 0.2, c.y + r * 0.2, r * 0.3, r * 0.3);
            break;
        }
        case 10: {  // a seeker: one great eye on a finned body
            part(accent, 30);
            rig.poly({{c.x + r * 0.5, c.y - r * 0.2}, {c.x + r + 4.0, c.y - r - 1.0}, {c.x + r + 3.0, c.y + r * 0.2}});
            rig.poly({{c.x + r * 0.5, c.y + r * 0.2}, {c.x + r + 3.5, c.y + r + 1.0}, {c.x + r + 1.5, c.y}});
            body_part = part(main, 2);
            rig.ellipse(c.x, c.y, r, r);
            part(hex(0xFFFFFF), 2, kFlat, body_part);
            rig.ellipse(c.x - r * 0.25, c.y - r * 0.05, r * 0.62, r * 0.62);
            part(glow, 2, kFlat, body_part);
            rig.ellipse(c.x - r * 0.4, c.y, r * 0.35, r * 0.35);
            // The pupil is the face's one eye, so it shows the pose's looks.
            cyclops = true;
            // The head shrinks to the iris, so the face drawn later by the caller lands on the
            // great eye and not on the whole body. A body radius of 5.4 gives a head of 3.24.
            h = {c.x - r * 0.35, c.y + 0.2};
            hr = r * 0.6;
            break;
        }
        case 11: {  // aurora: ribbons of light
            for (int i = 0; i < 3; ++i) {
                part(i == 1 ? accent : i == 0 ? glow : light(main, 0.3), 30 + i);
                for (int j = 0; j < 6; ++j) {
                    // The end of each piece uses the formula for the start of the next, with j +
                    // 1, so the ribbon has no breaks. It thins from 1.1 to 0.4 over the six
                    // pieces, and i shifts the wave so that the ribbons do not run in parallel.
                    double x0 = c.x + r * 0.3 + j * 1.8, x1 = x0 + 1.8;
                    double y0 = c.y - r + i * 2.5 + std::sin(j * 0.9 + i + s * 2) * 2.0;
                    double y1 = c.y - r + i * 2.5 + std::sin((j + 1) * 0.9 + i + s * 2) * 2.0;
                    rig.capsule({x0, y0}, 1.1 - j * 0.12, {x1, y1}, 1.0 - j * 0.12);
                }
            }
            body_part = part(main, 2);
            rig.ellipse(c.x, c.y, r * 0.85, r * 0.85);
            break;
        }
        case 12: {  // an eclipse: a dark disc with its corona
            part(glow, 30, kShade | kOutline);
            std::vector<Pt> pts;
            for (int i = 0; i < 20; ++i) {
                // Both radii are larger than the disc, so a rim of glow remains even between the
                // ten rays.
                double a = i * kPi / 10 + s * 0.15, rr = i % 2 ? r * 1.15 : r * 1.55;
                pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
            }
            rig.poly(pts);
            body_part = part(shade(main, 0.35), 2);
            rig.ellipse(c.x, c.y, r, r);
            break;
        }
        default: return false;
    }
    return true;
}

// The ones that stand or walk: a mite, a stalker, a star on legs, a wanderer,
// a sky farer; each may move `c` and give its head `h` and its size `hr`.
void Build::alien_on_legs(int v, double s, double bob, Pt& c, double& r, Pt& h, double& hr) {
    switch (v) {
        case 4: {  // a mite from the stars: six legs and lamp feelers
            c.y = kGround - 7.0 + ps.crouch;
            floating = false;
            for (int far = 1; far >= 0; --far)
                for (int i = 0; i < 3; ++i) {
                    part(far ? far_c(dark) : light(dark, 0.2), far ? 60 : 61);
                    double x = c.x - 3.5 + i * 3.5 + far;
                    // Neighbouring legs, and the near and far leg of a pair, swing in opposite
                    // directions. Three feet go forward while three go back, as insects walk.
                    double sw = ((i + far) % 2 ? 1 : -1) * s * 1.5;
                    rig.capsule({x, c.y + 1}, 0.6, {x - 1.5 + sw * 0.5, c.y - 1.5}, 0.5);
                    rig.capsule({x - 1.5 + sw * 0.5, c.y - 1.5}, 0.5, {x - 2.5 + sw, kGround - 0.4}, 0.4);
                }
            body_part = part(main, 2);
            rig.ellipse(c.x, c.y, r * 1.2, r * 0.85);
            part(accent, 2, kFlat, body_part);
            rig.ellipse(c.x + r * 0.3, c.y - r * 0.4, r * 0.5, r * 0.3);
            // Shrinks r after the body has used it at full size: 5.4 becomes 3.78 for the head. As
            // r is a reference, the caller's anchors use the smaller value too.
            r *= 0.7;
            h = {c.x - r * 1.3, c.y - 0.5};
            part(main, 1);
            rig.ellipse(h.x, h.y, r, r);
            part(dark, 10);
            rig.capsule({h.x, h.y - r * 0.7}, 0.35, {h.x - 2.5, h.y - r - 4.0 - ps.ears}, 0.35);
            rig.capsule({h.x + 1.2, h.y - r * 0.7}, 0.35, {h.x + 1.8, h.y - r - 4.3 - ps.ears}, 0.35);
            part(glow, 10, kShade | kOutline);
            // The lamps repeat the end points of the feelers above, ears included, and have to
            // change with them.
            rig.ellipse(h.x - 2.5, h.y - r - 4.0 - ps.ears, 1.2, 1.2);
            rig.ellipse(h.x + 1.8, h.y - r - 4.3 - ps.ears, 1.2, 1.2);
            hr = r;
            break;
        }
        case 5: {  // a stalker: long thin legs under a crescent head
            c.y = kGround - 17.0 + ps.crouch * 3.0 + bob * 0.3;
            floating = false;
            for (int far = 1; far >= 0; --far) {
                part(far ? far_c(dark) : light(dark, 0.2), far ? 60 : 61);
                double sw = (far ? 1 : -1) * s * 3.0;
                double x = c.x + (far ? 1.5 : -0.5);
                // The knee takes 0.3 of the foot's swing, so the leg bends as it strides instead
                // of turning stiffly from the hip.
                Pt knee{x - 1.5 + sw * 0.3, c.y + 7.0};
                rig.capsule({x, c.y + 2}, 0.7, knee, 0.6);
                rig.capsule(knee, 0.6, {x + 1.0 + sw, kGround - 0.5}, 0.5);
            }
            body_part = part(main, 2);
            rig.ellipse(c.x, c.y, r * 0.8, r * 0.9);
            part(accent, 3);
            rig.poly({{c.x - r * 0.2, c.y - r * 0.6},
                      {c.x + r * 1.6, c.y - r * 2.0},
                      {c.x + r * 0.6, c.y - r * 0.9},
                      {c.x + r * 1.2, c.y + r * 0.2}});
            break;
        }
        case 8: {  // a star strider: a five-pointed star walking on two legs
            c.y = kGround - 14.0 + bob * 0.3 + ps.crouch * 3.0;
            floating = false;
            for (int far = 1; far >= 0; --far) {
                part(far ? far_c(accent) : accent, far ? 60 : 61);
                double sw = (far ? 1 : -1) * s * 2.5;
                rig.capsule({c.x + (far ? 2 : 0), c.y + 3}, 0.9, {c.x + (far ? 2.5 : -0.5) + sw, kGround - 0.8}, 0.7);
            }
            body_part = part(main, 2);
            std::vector<Pt> pts;
            for (int i = 0; i < 10; ++i) {
                // Starts at minus a quarter turn, which is straight up because y grows downwards,
                // so one point of the star is on top. Ten corners alternate between 1.45 and 0.55
                // of the radius.
                double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.55 : r * 1.45;
                pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
            }
            rig.poly(pts);
            break;
        }
        case 9: {  // a void wanderer: a cloak, a lantern of light
            c.y = kGround - 13.0 + bob * 0.3 + ps.crouch * 2.0;
            floating = false;
            body_part = part(main, 2);
            // The cloak reaches the ground, so this walker needs no legs.
            rig.poly({{c.x - r * 0.6, c.y - r * 0.3},
                      {c.x + r * 0.8, c.y - r * 0.4},
                      {c.x + r * 1.5, kGround - 0.5},
                      {c.x - r * 1.1, kGround - 0.5}});
            rig.ellipse(c.x, c.y - r * 0.4, r * 0.85, r * 0.85);
            part(shade(main, 0.6), 2, kFlat, body_part);
            rig.ellipse(c.x - r * 0.25, c.y - r * 0.3, r * 0.55, r * 0.55);
            haft({c.x - r * 1.3, c.y + r * 0.2}, {c.x - r * 1.5 - ps.reach * 3, c.y - r * 1.6}, 0.5);
            part(glow, 64, kShade | kOutline);
            // Shifts with reach just as the haft's end does, so the lantern stays on the staff.
            rig.ellipse(c.x - r * 1.5 - ps.reach * 3, c.y - r * 1.8, 1.6, 1.6);
            h = {c.x - r * 0.2, c.y - r * 0.3};
            hr = r * 0.75;
            break;
        }
        default: {  // a sky farer: a big-headed traveller in a scarf
            c.y = kGround - 12.5 + bob * 0.4 + ps.crouch * 2.0;
            for (int far = 1; far >= 0; --far) {
                part(far ? far_c(main) : main, far ? 60 : 61);
                double sw = (far ? 1 : -1) * s * 2.0;
                rig.capsule({c.x + (far ? 1.5 : -0.5), c.y + r * 0.9}, 0.8,
                            {c.x + (far ? 1.5 : -0.5) + sw, kGround - 3.0}, 0.6);
            }
            body_part = part(main, 2);
            rig.ellipse(c.x + 0.5, c.y + r * 0.6, r * 0.6, r * 0.7);
            rig.ellipse(c.x, c.y - r * 0.3, r * 1.05, r * 0.95);
            part(accent, 3);
            rig.capsule({c.x - r * 0.5, c.y + r * 0.3}, 1.0, {c.x + r * 0.8, c.y + r * 0.3}, 1.0);
            rig.capsule({c.x + r * 0.7, c.y + r * 0.3}, 0.9, {c.x + r * 1.8 + s, c.y + r * 0.6 - ps.tail}, 0.6);
            h = {c.x, c.y - r * 0.3};
            break;
        }
    }
}

// Tree and flower share the roots, arm and anchors and differ in trunk and crown. Each branch must
// leave head and head_r set, since the face is placed from them at the end.
void Build::plant() {
    const bool flower = g.kind == Kind::Flower;
    const double s = ps.stride;
    double tw = 4.2 * g.body_w, th = 10.0 * g.body_h;
    double top = kGround - 2.0 - th + ps.crouch * 2.0;
    double cx = 16.5;
    Rgba bark = flower ? hex(0x4C9A3C) : hex(0x7A5A38);
    // Roots for feet.
    part(shade(bark, 0.15), 60);
    for (int i = 0; i < 3; ++i) {
        double x = cx - tw + i * tw;
        // The middle root swings against the outer two, so the plant seems to shuffle.
        double sw = (i % 2 ? 1 : -1) * s * 1.5;
        rig.capsule({x, kGround - 3.0}, 1.2, {x - 2.0 + sw + i, kGround - 0.6}, 0.6);
    }
    body_part = part(bark, 2);
    if (flower) {
        // A stem body with a petal skirt.
        rig.capsule({cx, kGround - 2.0}, 1.8, {cx, top + 4.0}, 1.5);
        part(accent, 3);
        for (int i = 0; i < 6; ++i) {
            // The angles run from 0.05 to 0.95 of a half turn, where the sine is positive, so the
            // petals hang along the lower side of an arc.
            double a = kPi * (0.05 + i * 0.18);
            rig.ellipse(cx + std::cos(a) * 4.5, kGround - 8.5 + std::sin(a) * 2.0, 2.6, 3.6);
        }
    } else {
        rig.poly(
            {{cx - tw, kGround - 2.0}, {cx + tw, kGround - 2.0}, {cx + tw * 0.7, top + 4}, {cx - tw * 0.7, top + 4}});
        part(shade(bark, 0.35), 2, kFlat, body_part);
        rig.capsule({cx - tw * 0.2, kGround - 3}, 0.45, {cx - tw * 0.1, top + 6}, 0.45);
        rig.capsule({cx + tw * 0.4, kGround - 5}, 0.45, {cx + tw * 0.35, top + 8}, 0.45);
    }
    // Branch arms.
    part(bark, 63);
    Pt sh{cx - tw * 0.6, top + 7.0};
    // Reach stretches the branch forward and raised arms lift it; the leaf below is placed from
    // the same point and goes with it.
    Pt hand{sh.x - 4.0 - 4.0 * ps.reach, sh.y + 2.0 - 7.0 * std::max(0.0, ps.arms)};
    rig.capsule(sh, 1.1, hand, 0.6);
    part(hex(0x58B048), 63);
    rig.ellipse(hand.x - 0.5, hand.y - 0.5, 1.6, 1.1);
    // The crown: leaves or petals, the face below it.
    Pt h{cx - 0.5, top + 3.0 + ps.head_dy * 0.5};
    if (flower) {
        part(main, 20);
        for (int i = 0; i < 8; ++i) {
            // Petal centres lie 4.6 from the middle and about 3.5 apart; at a radius of 2.6 they
            // overlap in a closed ring. Their inner ends come within 2 units of the middle, where
            // the disc of 3.8 covers them.
            double a = i * kPi / 4 + 0.2;
            rig.ellipse(h.x + std::cos(a) * 4.6, h.y - 1.0 + std::sin(a) * 4.6, 2.6, 2.6);
        }
        head_part = part(hex(0xF8D860), 1);
        rig.ellipse(h.x, h.y - 1.0, 3.8, 3.6);
        head = {h.x, h.y - 1.0};
        head_r = 3.8;
    } else {
        part(hex(0x3C8A3C), 20);
        Dice d(g.seed ^ 0x7EE);
        rig.ellipse(h.x + 1.0, h.y - 5.0, 8.5, 5.5);
        for (int i = 0; i < 5; ++i) rig.ellipse(h.x - 6 + i * 3.2, h.y - 7.5 + d.real(-1.5, 1.5), 3.2, 3.0);
        // The index is worked out before the new part is added, so it names the foliage just
        // drawn. Starting another part in between would clip the highlight to the wrong one.
        part(hex(0x5CAA48), 20, kFlat, int(rig.parts.size() - 1));
        rig.ellipse(h.x - 2, h.y - 8.0, 3.0, 1.6);
        part(accent, 21);
        rig.ellipse(h.x + 4.5, h.y - 6.5, 1.2, 1.2);
        rig.ellipse(h.x - 4.0, h.y - 3.5, 1.1, 1.1);
        // A tree carries its face on the trunk below the leaves: with h at 21 the head is at 24.5.
        // No separate head shape is drawn.
        head = {h.x - 1.0, h.y + 3.5};
        head_r = 3.5;
    }
    back = {cx + 3, top};
    shoulder = sh;
    body_top = top - 4;
    face({head.x + 0.2, head.y + 0.3}, head_r * 0.9, {head.x - head_r * 0.45, head.y + head_r * 0.5});
}

// The head is placed first, and the body hangs from it down towards the ground, so bobbing
// stretches the tail instead of lifting the whole figure. Variant 2 has one ball for head and
// body.
void Build::spirit() {
    const int v = g.variant;  // 0 water, 1 ice, 2 thunder, 3 shadow crown, 4 seraph
    const double s = ps.stride;
    floating = true;
    double r = 4.6 * g.head;
    double bob = ps.dy * 0.6 + std::sin(s * 2.0) * 0.6;
    Pt h{15.5, 9.5 + bob + ps.crouch * 3.0 + ps.head_dy * 0.4};
    shadow_on(16, 5);
    double sway = s * 1.5 + ps.tail * -0.6;
    if (v == 4) {
        // Two pairs of wings spread to both sides, feathers of light.
        double flap = s * -0.5 + std::max(0.0, ps.arms) * 0.5;
        for (int side : {1, -1}) {
            // Wings come before the body and so lie behind it. The lower pair is shorter and
            // tilted the other way, which keeps the two pairs apart while both follow the same
            // flap.
            feather_wing({h.x + side * 2.0, h.y + r + 2.5}, 10.5, side, flap + 0.25, 0);
            feather_wing({h.x + side * 2.0, h.y + r + 4.5}, 7.5, side, flap - 0.55, 1);
        }
    }
    if (v == 2) {
        // A storm orb: the body a ball of crackling light.
        part(glow, 30, kShade | kOutline);
        std::vector<Pt> bolt;
        for (int i = 0; i < 12; ++i) {
            // Twelve corners make six rays. At a radius of 4.6 they reach 11.5 and drop back to
            // 7.36, still outside the ball of 6.44 drawn over them.
            double a = i * kPi / 6 + s * 0.3, rr = i % 2 ? r * 1.6 : r * 2.5;
            bolt.push_back({h.x + 1 + rr * std::cos(a), h.y + 5 + rr * std::sin(a)});
        }
        rig.poly(bolt);
        body_part = part(main, 2);
        rig.ellipse(h.x + 1, h.y + 5, r * 1.4, r * 1.4);
        // Moves the head onto the ball, so the face and horns that follow are placed on the body
        // itself.
        h = {h.x + 0.5, h.y + 5};
    } else {
        // A body tapering into its element's tail.
        body_part = part(main, 2);
        double by = h.y + r + 1.0;
        // The top edge stays put while the lower corners shift by up to one and a half times the
        // sway, so the tail whips more than the shoulders.
        rig.poly({{h.x - r * 0.8, by},
                  {h.x + r * 0.9, by},
                  {h.x + r * 1.3 + sway, kGround - 5.0},
                  {h.x + r * 0.4 + sway * 1.5, kGround - 1.5},
                  {h.x - r * 0.3 + sway, kGround - 4.0},
                  {h.x - r * 1.0, kGround - 2.0}});
        rig.ellipse(h.x, by + 1.5, r * 0.95, r * 0.8);
        part(accent, 2, kFlat, body_part);
        if (v == 0) {
            for (int i = 0; i < 3; ++i)
                rig.capsule({h.x - r, kGround - 9.0 + i * 2.6}, 0.5,
                            {h.x + r * 1.4, kGround - 10.0 + i * 2.6 + sway * 0.3}, 0.5);
        } else if (v == 1) {
            rig.poly({{h.x - r * 0.5, by}, {h.x + r * 0.5, by}, {h.x, kGround - 4.0}});
        } else {
            rig.ellipse(h.x, kGround - 5.0, r * 1.2, 2.5);
        }
        // Arms.
        part(main, 63);
        Pt sh{h.x - r * 0.6, by + 1.0};
        rig.capsule(sh, 1.1, {sh.x - 3.0 - 4.0 * ps.reach, sh.y + 4.0 - 8.0 * std::max(0.0, ps.arms)}, 0.8);
        shoulder = sh;
    }
    head = h;
    head_r = r;
    if (v != 2) {
        head_part = part(light(main, 0.15), 1);
        rig.ellipse(h.x, h.y, r, r * 0.95);
        // Hair or hood of its element.
        part(accent, 1);
        // Shares group 1 with the head, so no dark line is drawn where hair meets face. The long
        // corner behind the head follows the sway.
        rig.poly({{h.x - r * 0.9, h.y - r * 0.3},
                  {h.x - r * 0.3, h.y - r * 1.05},
                  {h.x + r * 0.8, h.y - r * 0.9},
                  {h.x + r * 1.6 + sway, h.y + r * 1.4},
                  {h.x + r * 0.7, h.y + r * 0.5}});
    }
    if (v != 4) {
        horns_on({h.x, h.y + (v == 2 ? -r * 0.6 : 0)}, v == 2 ? r * 1.2 : r);
    } else {
        // A halo.
        part(hex(0xF8E070), 26, kShade | kOutline);
        for (int i = 0; i < 12; ++i) {
            // Each piece ends at the angle where the next begins, closing the ring; the flat 4.0
            // by 1.2 makes it look tilted. With the head at rest at 9.5 and a radius of 4.6, its
            // top edge is just under one unit from the top of the frame.
            double a0 = i * 2 * kPi / 12, a1 = (i + 1) * 2 * kPi / 12;
            Pt c{h.x + 0.8, h.y - r - 2.2};
            rig.capsule({c.x + 4.0 * std::cos(a0), c.y + 1.2 * std::sin(a0)}, 0.55,
                        {c.x + 4.0 * std::cos(a1), c.y + 1.2 * std::sin(a1)}, 0.55);
        }
    }
    back = {h.x + r * 0.5, h.y + r};
    body_top = h.y - r;
    face(h, r * (v == 2 ? 1.2 : 1.0), {h.x - r * 0.45, h.y + r * 0.45});
}

void Build::blob() {
    double ry = 7.0 * g.body_h, rx = 8.6 * g.body_w;
    double squash = 1.0 + ps.stride * 0.12;
    // Dividing the height and multiplying the width by the same factor keeps the area constant. A
    // stride of 1 turns 8.6 by 7 into about 9.63 by 6.25, and a negative stride makes the blob
    // tall and narrow.
    ry /= squash;
    rx *= squash;
    // Uses the squashed height, so the underside stays on the ground: 6.25 puts the centre at
    // 23.75. The squash must therefore be applied first.
    double cy = kGround - ry + ps.crouch * 1.2;
    double cx = 16 + ps.stride * 0.8;
    double s = ps.stride;
    part(shade(accent, 0.15), 60);
    // The far foot is drawn before the body and the near one after it, and they step in opposite
    // directions.
    rig.ellipse(cx + rx * 0.45 + s * 0.8, kGround - 0.9, 2.2, 1.4);
    body_part = part(main, 2);
    rig.ellipse(cx, cy, rx, ry);
    rig.poly({{cx - 2.5, cy - ry * 0.8}, {cx + 2.5, cy - ry * 0.8}, {cx + 1.5, cy - ry - 3.0 - ps.ears}});
    part(belly, 2, kShade | kFlat, body_part);
    rig.ellipse(cx - rx * 0.1, cy + ry * 0.7, rx * 0.85, ry * 0.55);
    part(accent, 60);
    rig.ellipse(cx - rx * 0.45 - s * 0.8, kGround - 0.9, 2.2, 1.4);
    part(main, 63);
    double ay = cy + ry * 0.1 - ps.arms * 3.0;
    rig.ellipse(cx - rx * 0.85 - ps.reach * 2.5, ay, 1.6, 1.3);
    back = {cx + rx * 0.3, cy - ry * 0.9};
    shoulder = {cx - rx * 0.6, cy};
    body_top = cy - ry;
    // The head is an area of the body, not a shape: the face sits forward of the centre, while the
    // horns below are centred on the body's top.
    head = {cx - rx * 0.32, cy - ry * 0.05};
    head_r = ry * 0.85;
    Pt mouth{head.x - head_r * 0.45, head.y + head_r * 0.4};
    face(head, head_r, mouth);
    horns_on({cx, cy - ry * 0.25}, ry * 0.75);
}

// Builds a curved spine first and hangs everything else on it, so the body, bands, head and
// anchors bend together.
void Build::worm() {
    const double s = ps.stride;
    double r0 = 4.2 * g.body_w;
    double rise = 1.0 - ps.crouch * 0.45;
    Pt base{21.0, kGround - 1.0};
    std::vector<Pt> spine;
    for (int i = 0; i < 7; ++i) {
        double t = i / 6.0;
        // Sway is multiplied by t, so the base stays fixed and the head moves most. The height
        // follows a sine just past its peak, which levels the neck off at the head. A crouch of 1
        // lowers the factor from 20 to 11.
        spine.push_back(
            {base.x - 9.0 * t - std::sin(t * kPi) * 2.0 + s * t, base.y - (20.0 * rise) * std::sin(t * kPi * 0.55)});
    }
    body_part = part(main, 2);
    for (int i = 0; i + 1 < 7; ++i)
        rig.capsule(spine[size_t(i)], r0 * (1.1 - 0.1 * i), spine[size_t(i + 1)], r0 * (1.0 - 0.1 * i));
    part(shade(main, 0.3), 2, kFlat, body_part);
    // The bands are wider than the upper body and rely on the clip to end at its edge.
    for (int i = 1; i < 6; ++i) rig.ellipse(spine[size_t(i)].x, spine[size_t(i)].y, r0 * 0.95, 0.5);
    // The mound.
    part(accent, 3);
    // Drawn after the body so that it buries the base of the spine.
    rig.ellipse(base.x, kGround - 0.5, 9.0, 3.2);
    part(light(accent, 0.3), 3, kFlat, int(rig.parts.size() - 1));
    rig.ellipse(base.x - 3.0, kGround - 2.5, 3.0, 1.0);
    Pt h = spine.back();
    head = h;
    head_r = r0;
    head_part = part(main, 1);
    rig.ellipse(h.x, h.y, r0 * 1.05, r0 * 1.0);
    // The maw faces forward.
    part(hex(0x301018), 1, kFlat);
    // The maw is part of the head's group 1, so no inner line surrounds it, and it comes before
    // the five teeth that are spaced around its inside.
    rig.ellipse(h.x - r0 * 0.45, h.y + r0 * 0.2, r0 * 0.45, r0 * 0.6);
    part(hex(0xF4ECD8), 1, kFlat);
    for (int i = 0; i < 5; ++i) {
        double a = i * kPi * 2 / 5;
        rig.ellipse(h.x - r0 * 0.45 + std::cos(a) * r0 * 0.38, h.y + r0 * 0.2 + std::sin(a) * r0 * 0.5, 0.5, 0.5);
    }
    back = {spine[3].x + 2, spine[3].y - r0};
    shoulder = spine[2];
    body_top = h.y - r0;
    // The eye goes above and behind the maw and is placed directly, with face_extras alone called
    // afterwards for the rest of the pose's marks.
    rig.decal(DecalKind::Eye, {h.x + r0 * 0.2, h.y - r0 * 0.6}, 0, false);
    rig.decal(DecalKind::Mouth, {h.x - r0 * 0.2, h.y + r0 * 0.9});
    face_extras(h, r0, {h.x - r0 * 0.45, h.y + r0 * 0.2});
}

}  // namespace nubra::assetgen::figure
