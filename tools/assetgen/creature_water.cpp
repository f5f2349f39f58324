// Plans of shore and water: crabs, snails, serpents, fish, frogs.
#include <algorithm>
#include <cmath>

#include "creature_build.hpp"

namespace nubra::assetgen::figure {

// Draws the crab around the shell centre (cx, cy), while the leg tips stand on kGround. y grows
// downward, so raising something means subtracting from y. body_part has to be set before the
// belly and shell marks that take it.
void Build::crab() {
    const double s = ps.stride;
    // A switch, not a blend: at crouch 0.98 lift is still 3.2 - 1.18 = 2.02, and at 1.0 it drops
    // to -1.2, setting the shell on the ground while the knees lose their extra 0.6 of height.
    const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
    bool warped = g.info.family == "Riftborn";
    double rx = 7.4 * g.body_w, ry = 4.6 * g.body_h;
    double lift = (1 - fold) * 3.2 - ps.crouch * 1.2;
    double cx = 16.0 + s * 0.8, cy = kGround - ry - lift - 0.3;
    Rgba legc = shade(mix(main, accent, 0.3), 0.08);
    auto walk_leg = [&](int i, int side, bool far) {
        // Neighbouring legs swing in opposite directions, and adding side > 0 offsets the two
        // rows: for i = 0 the far leg moves by +1.2 s, the near one by -1.2 s. The tip's height
        // stays at kGround - 0.3, so feet slide without lifting.
        double sw = ((i + (side > 0)) % 2 ? 1 : -1) * s * 1.2;
        part(far ? far_c(legc) : legc, far ? 60 : 61);
        Pt hip{cx + side * rx * 0.65, cy + ry * 0.2 + i * 0.6};
        Pt knee{cx + side * (rx + 1.2 + i * 1.1), cy - ry * 0.35 + i * 1.5 - (1 - fold) * 0.6 + sw * 0.3};
        Pt tip{cx + side * (rx + 2.2 + i * 1.6) + sw, kGround - 0.3};
        rig.capsule(hip, 0.9, knee, 0.8);
        rig.capsule(knee, 0.8, tip, 0.3);
    };
    auto claw = [&](int side) {
        bool big_side = side < 0;
        // The claw on the negative side is the larger. At grow 1 its scale is 1.15 against 0.8 *
        // 1.15 = 0.92 for the other, and a warped crab brings it to 1.495.
        double big = (big_side ? 1.0 : 0.8) * (0.85 + 0.3 * grow) * (warped && big_side ? 1.3 : 1.0);
        // Positive arms raise the claw by 3.0 per unit, negative ones lower it by 2.5; at most one
        // of the two terms is nonzero.
        double up = std::max(0.0, ps.arms) * 3.0 - std::max(0.0, -ps.arms) * 2.5;
        double reach = big_side ? ps.reach * 2.5 : ps.reach * 0.8;
        Rgba c = big_side ? main : shade(main, 0.08);
        Pt sh{cx + side * rx * 0.75, cy - ry * 0.2};
        Pt el{cx + side * (rx + 1.6 + reach), cy - ry * 0.5 - 1.0 - up * 0.4};
        Pt palm{cx + side * (rx + 1.0 + reach * 1.4), cy - ry - 3.0 * big - up};
        part(c, 63 + big_side);
        rig.capsule(sh, 1.1, el, 1.0);
        rig.capsule(el, 1.0, palm, 1.4 * big);
        rig.ellipse(palm.x, palm.y, 2.4 * big, 2.1 * big);
        // Two fingers opening upward, a notch between them.
        double open = (ps.mouth == MouthStyle::Shout || ps.mouth == MouthStyle::Wide || ps.arms > 0.5) ? 0.4 : 0.1;
        // Both fingers turn about one pivot above the palm's centre by equal and opposite angles,
        // so the gap changes evenly. Each push needs its pop before the next finger, or the two
        // rotations would add up.
        rig.push(about({palm.x, palm.y - big}, rotate(-side * open)));
        rig.poly({{palm.x - side * 0.4, palm.y - 1.2 * big},
                  {palm.x + side * 2.4 * big, palm.y - 1.0 * big},
                  {palm.x + side * 1.6 * big, palm.y - 4.6 * big},
                  {palm.x + side * 0.6 * big, palm.y - 4.4 * big}});
        rig.pop();
        rig.push(about({palm.x, palm.y - big}, rotate(side * open)));
        rig.poly({{palm.x + side * 0.4, palm.y - 1.0 * big},
                  {palm.x - side * 1.9 * big, palm.y - 0.6 * big},
                  {palm.x - side * 1.2 * big, palm.y - 3.8 * big},
                  {palm.x - side * 0.1 * big, palm.y - 3.6 * big}});
        rig.pop();
    };
    for (int i = 0; i < 3; ++i) walk_leg(i, 1, true);
    for (int i = 0; i < 3; ++i) walk_leg(i, -1, false);
    // Eye stalks up from the top of the shell.
    Pt e1{cx - 2.6, cy - ry - 2.6 - ps.ears}, e2{cx + 1.6, cy - ry - 2.6 - ps.ears};
    part(main, 10);
    // The stalks start at cy - 0.6 ry, inside the shell's outline, so no gap opens at the root
    // when ps.ears moves the tips.
    rig.capsule({e1.x + 0.6, cy - ry * 0.6}, 0.6, e1, 0.55);
    rig.capsule({e2.x - 0.4, cy - ry * 0.6}, 0.6, e2, 0.55);
    part(light(main, 0.5), 10);
    rig.ellipse(e1.x, e1.y, 1.5, 1.5);
    rig.ellipse(e2.x, e2.y, 1.5, 1.5);
    if (warped) {
        part(main, 10);
        // The third stalk has a fixed length: ps.ears moves the other two and leaves this one
        // still. Its ellipse and eye repeat the same offsets, so the three have to change
        // together.
        rig.capsule({cx + 4.0, cy - ry * 0.6}, 0.5, {cx + 5.0, cy - ry - 4.2}, 0.45);
        part(light(main, 0.5), 10);
        rig.ellipse(cx + 5.0, cy - ry - 4.2, 1.4, 1.3);
        rig.decal(DecalKind::Eye, {cx + 5.0 - 0.6, cy - ry - 4.8}, 0, false);
    }
    body_part = part(main, 2);
    rig.ellipse(cx, cy, rx, ry);
    // Spines along the shell's rim.
    for (int side : {-1, 1})
        rig.poly({{cx + side * rx * 0.7, cy - ry * 0.65},
                  {cx + side * rx * 0.95, cy - ry * 0.2},
                  {cx + side * (rx + 1.3), cy - ry * 0.75}});
    // The belly reaches 0.75 + 0.4 = 1.15 ry below the centre, past the shell's own edge. Like the
    // marks after it, it is tied to the shell through body_part.
    part(belly, 2, kShade | kFlat, body_part);
    rig.ellipse(cx, cy + ry * 0.75, rx * 0.75, ry * 0.4);
    part(light(main, 0.3), 2, kFlat, body_part);
    rig.ellipse(cx - rx * 0.3, cy - ry * 0.55, rx * 0.35, ry * 0.2);
    part(shade(main, 0.25), 2, kFlat, body_part);
    rig.ellipse(cx - rx * 0.35, cy - ry * 0.05, 0.8, 0.6);
    rig.ellipse(cx + rx * 0.35, cy - ry * 0.05, 0.8, 0.6);
    // Warped crabs are left out because the coral would stand where their third stalk does: at rx
    // 7.4 its last branch starts at cx + 4.07, the stalk at cx + 4.0.
    if (grow > 0.9 && form != 0 && !warped) {
        // Coral grown over the shell.
        part(hex(0xF07868), 41);
        rig.capsule({cx + 1.5, cy - ry * 0.8}, 0.8, {cx + 1.0, cy - ry - 3.8}, 0.7);
        rig.capsule({cx + 1.2, cy - ry - 2.0}, 0.6, {cx + 3.6, cy - ry - 3.2}, 0.5);
        rig.capsule({cx + rx * 0.55, cy - ry * 0.6}, 0.7, {cx + rx * 0.6, cy - ry - 2.2}, 0.6);
        part(hex(0xF8D080), 41);
        rig.ellipse(cx - rx * 0.45, cy - ry * 0.85, 1.2, 0.9);
    }
    claw(1);
    claw(-1);
    back = {cx + rx * 0.3, cy - ry};
    shoulder = {cx - rx * 0.5, cy};
    body_top = cy - ry;
    // With no separate head shape, this is a point 1.5 above the shell with a fixed radius. The
    // face_extras call below repeats both values as literals, so keep them equal.
    head = {cx - 0.5, cy - ry - 1.5};
    head_r = 3.2;
    rig.decal(DecalKind::Eye, {e1.x - 0.9, e1.y - 0.8}, 0, true);
    rig.decal(DecalKind::Eye, {e2.x - 0.9, e2.y - 0.8}, 0, false);
    rig.decal(DecalKind::Mouth, {cx - 1.5, cy + 0.8});
    face_extras({cx - 0.5, cy - ry - 1.5}, 3.2, {cx - 1.5, cy + 0.8});
    food_at({cx + 1.0, cy});
}

// Two separate figures share this method. The ammonite sets its own anchors and face and returns
// early, so steps added after that return reach the crawling snail alone.
void Build::snail() {
    const bool ammonite = g.kind == Kind::Ammonite;
    const double s = ps.stride;
    double stretch = s * 1.5;
    if (ammonite) {
        floating = true;
        double R = 7.2 * g.body_w;
        Pt c{19.5, kGround - 12.0 + ps.dy * 0.5 + ps.crouch * 2.5};
        shadow_on(c.x - 2, 6);
        // Tentacles out of the shell's mouth, reaching forward.
        part(main, 60);
        for (int i = 0; i < 5; ++i) {
            // Angle 0 points forward and larger angles turn downward, so the fan runs from 0.5 to
            // 1.62, about straight down. The sine adds up to 0.1 of wiggle, and i * 1.3 keeps the
            // tentacles out of step.
            double a = 0.5 + i * 0.28 + std::sin(i * 1.3 + s * 2) * 0.1;
            Pt b{c.x - R * 0.6, c.y + R * 0.2};
            Pt t{b.x - 5.5 * std::cos(a) - ps.reach * 2.5, b.y + 5.5 * std::sin(a) - 1.5};
            rig.capsule(b, 1.0, t, 0.5);
        }
        head = {c.x - R * 0.65, c.y - 0.5};
        head_r = 3.5;
        part(main, 1);
        rig.ellipse(head.x, head.y, 3.5, 3.0);
        body_part = part(accent, 2);
        rig.ellipse(c.x, c.y, R, R);
        part(shade(accent, 0.35), 2, kFlat, body_part);
        for (int i = 0; i < 22; ++i) {
            double a0 = i * 0.42, a1 = (i + 1) * 0.42;
            // Each segment ends where the next begins, giving one unbroken line. Over 22 steps the
            // factor falls from 1.0 to 0.208 while the angle covers 9.24 radians, about one and a
            // half turns; past 27 steps the radius would turn negative.
            double q0 = R * (1.0 - i * 0.036), q1 = R * (1.0 - (i + 1) * 0.036);
            rig.capsule({c.x + q0 * std::cos(a0) * 0.8, c.y + q0 * std::sin(a0) * 0.8}, 0.45,
                        {c.x + q1 * std::cos(a1) * 0.8, c.y + q1 * std::sin(a1) * 0.8}, 0.45);
        }
        part(light(accent, 0.3), 2, kFlat, body_part);
        for (int i = 0; i < 6; ++i) {
            // Ribs start at the top of the shell and go round its rear to 1.18 radians, leaving
            // the side with the head bare.
            double a = -kPi * 0.5 + i * 0.55;
            rig.capsule({c.x + R * 0.55 * std::cos(a), c.y + R * 0.55 * std::sin(a)}, 0.35,
                        {c.x + R * 0.95 * std::cos(a), c.y + R * 0.95 * std::sin(a)}, 0.35);
        }
        back = {c.x, c.y - R};
        shoulder = head;
        body_top = c.y - R;
        face(head, 3.5, {head.x - 1.8, head.y + 1.6});
        return;
    }
    // The foot: a long soft body along the ground, the head raised at the front.
    double fy = kGround - 2.2;
    part(main, 2);
    // Takes the index of the newest part, so no other part may be started between the foot's part
    // call and this line.
    body_part = int(rig.parts.size() - 1);
    // The two ends move apart as the stride grows: at stride 1 the front goes from 8.5 to 7.75 and
    // the rear from 26.0 to 26.45.
    rig.capsule({8.5 - stretch * 0.5, fy - 1.0}, 2.4 * g.body_h, {26.0 + stretch * 0.3, fy + 0.6}, 1.3);
    part(belly, 2, kShade | kFlat, body_part);
    rig.capsule({8.5, fy + 1.2}, 0.9, {25.0, fy + 1.4}, 0.7);
    Pt h{8.2 - stretch * 0.6, fy - 4.2 + ps.head_dy * 0.8 + ps.crouch * 1.6};
    // Eating replaces the whole head position, so stride, head_dy and crouch no longer count. It
    // comes before the neck, stalks and face, which are all placed from h.
    if (ps.eat > 0) h = {7.5, kGround - 3.5};
    double r = 3.1 * g.head;
    rig.capsule({10.5, fy - 0.5}, 2.2, h, r * 0.8);
    // Eye stalks.
    part(main, 10);
    Pt e1{h.x - 1.6, h.y - r - 3.0 - ps.ears}, e2{h.x + 0.8, h.y - r - 3.4 - ps.ears};
    rig.capsule({h.x - 0.8, h.y - r * 0.5}, 0.55, e1, 0.45);
    rig.capsule({h.x + 0.5, h.y - r * 0.5}, 0.55, e2, 0.45);
    rig.ellipse(e1.x, e1.y, 1.1, 1.1);
    rig.ellipse(e2.x, e2.y, 1.1, 1.1);
    head = h;
    head_r = r;
    head_part = part(main, 1);
    rig.ellipse(h.x, h.y, r, r * 0.9);
    // The shell: a spiral on the back.
    double R = (4.8 + 2.0 * grow) * g.body_w;
    // The centre depends on R so that the shell rests on the foot at any size: its lower edge is
    // fy + 0.1 R - 0.5, which is fy - 0.02 for R = 4.8 and fy + 0.18 for R = 6.8.
    Pt c{19.0 + stretch * 0.4, fy - R * 0.85 - 0.5};
    int sh = part(accent, 40);
    rig.ellipse(c.x, c.y, R, R * 0.95);
    part(shade(accent, 0.35), 40, kFlat, sh);
    for (int i = 0; i < 18; ++i) {
        double a0 = -kPi * 0.5 + i * 0.45, a1 = a0 + 0.45;
        // The radius shrinks from 0.9 R to 0.09 R over 18 steps. It would reach zero at 20, so a
        // longer spiral needs a smaller decrement.
        double q0 = R * (0.9 - i * 0.045), q1 = R * (0.9 - (i + 1) * 0.045);
        rig.capsule({c.x + q0 * std::cos(a0), c.y + q0 * std::sin(a0)}, 0.42,
                    {c.x + q1 * std::cos(a1), c.y + q1 * std::sin(a1)}, 0.42);
    }
    part(light(accent, 0.3), 40, kFlat, sh);
    rig.ellipse(c.x - R * 0.35, c.y - R * 0.45, R * 0.25, R * 0.15);
    back_on({c.x - R * 0.6, c.y - R}, {c.x + R * 0.5, c.y - R * 0.9}, 3, 2.5, true);
    back = {c.x, c.y - R};
    shoulder = {h.x + 1, h.y + 1};
    body_top = c.y - R;
    // Eyes go on the stalk tips and the mouth on the head. The mouth point is written out twice,
    // here and for face_extras, and both copies must match.
    rig.decal(DecalKind::Eye, {e1.x - 0.6, e1.y - 0.6}, 0, true);
    rig.decal(DecalKind::Eye, {e2.x - 0.7, e2.y - 0.7}, 0, false);
    rig.decal(DecalKind::Mouth, {h.x - r * 0.6, h.y + r * 0.3});
    face_extras({h.x, h.y - 1.0}, r, {h.x - r * 0.6, h.y + r * 0.3});
    food_at({h.x - r * 0.6, h.y});
}

// Builds a spine of points from neck to tail first, then hangs the body, belly, bands, fins and
// head on it, so changing the wave moves them all together.
void Build::serpent() {
    const bool wyrm = g.kind == Kind::Wyrm;
    double bob = ps.dy * 0.4;
    double base_y = kGround - 7.5 + bob + ps.crouch * 2.5;
    double phase = ps.stride * 1.6;
    double r0 = (wyrm ? 3.2 : 3.0) * g.body_w;
    shadow_on(17, 9);
    std::vector<Pt> spine;
    // Later lines index the spine directly, up to spine[7], so n must not go below 8.
    int n = 10;
    for (int i = 0; i < n; ++i) {
        double t = i / double(n - 1);
        double amp = 2.8 + (g.variant == 1 ? 1.5 : 0);
        // Multiplying the wave by t pins the neck and lets the tail swing most: spine[0] is (9.5,
        // base_y) whatever the phase. The tail end also sinks by 2.0, which ps.tail = 1 cancels.
        spine.push_back(
            {9.5 + 18.0 * t, base_y + amp * std::sin(t * 2.6 * kPi + phase) * t - 2.0 * t * ps.tail + 2.0 * t});
    }
    if (g.tail != tail::None) {
        part(accent, 30);
        Pt e = spine.back();
        rig.poly({{e.x - 1, e.y}, {e.x + 4.0, e.y - 3.5}, {e.x + 3.0, e.y + 2.5}});
    }
    body_part = part(main, 2);
    for (size_t i = 0; i + 1 < spine.size(); ++i) {
        double t0 = i / double(n - 1), t1 = (i + 1) / double(n - 1);
        // Radii taper from r0 to 0.4 r0, and neighbouring capsules use the same radius at their
        // shared point, so the outline has no steps.
        rig.capsule(spine[i], r0 * (1.0 - 0.6 * t0), spine[i + 1], r0 * (1.0 - 0.6 * t1));
    }
    part(belly, 2, kShade | kFlat, body_part);
    for (size_t i = 0; i + 1 < spine.size(); ++i) {
        double t0 = i / double(n - 1);
        rig.ellipse(spine[i].x, spine[i].y + r0 * (1 - 0.6 * t0) * 0.7, 1.6, r0 * 0.45 * (1 - 0.5 * t0));
    }
    if (g.pattern == mark::Stripes || g.pattern == mark::Rings) {
        part(accent, 2, kFlat, body_part);
        for (size_t i = 1; i + 1 < spine.size(); i += 2) rig.ellipse(spine[i].x, spine[i].y, 0.7, r0 * 1.2);
    }
    // Fins along the back, taller on the later forms; a wyrm has spines.
    if (!wyrm) {
        part(accent, 40);
        // Fins stand at points 2, 4 and 6, clear of the neck and the thin tail end. Their bases
        // sink 0.5 into the body, using the same taper as the capsules.
        for (size_t i = 2; i + 2 < spine.size(); i += 2) {
            double hh = 1.5 + 2.0 * grow;
            Pt p = spine[i];
            double rr = r0 * (1.0 - 0.6 * i / double(n - 1));
            rig.poly({{p.x - 1.4, p.y - rr + 0.5}, {p.x + 1.6, p.y - rr + 0.5}, {p.x + 1.8, p.y - rr - hh}});
        }
    } else {
        // The factors 0.8 and 0.45 follow the taper: the body's radius is 0.87 r0 at point 2 and
        // 0.53 r0 at point 7, so the spines root just under the skin.
        back_on({spine[2].x, spine[2].y - r0 * 0.8}, {spine[7].x, spine[7].y - r0 * 0.45}, 5, 2.0, true);
        back_on({spine[2].x, spine[2].y - r0 * 0.8}, {spine[7].x, spine[7].y - r0 * 0.45}, 5, 2.0);
    }
    double r = 4.0 * g.head;
    Pt h{spine[0].x - 1.5, spine[0].y - r * 1.0 + ps.head_dy};
    if (ps.eat > 0) h = {spine[0].x - 2.5, kGround - r - 0.8};
    part(main, 2);
    // The neck joins the fixed spine[0] to wherever the head went, including down to the ground
    // when eating. It is a new part, and body_part keeps pointing at the body.
    rig.capsule(spine[0], r0, {h.x + 0.5, h.y + 0.5}, r * 0.6);
    back = {spine[4].x, spine[4].y - r0};
    shoulder = spine[1];
    body_top = h.y;
    if (g.kind == Kind::Eel && form != 0) {
        // Whiskers trailing from the snout.
        part(accent, 24);
        rig.capsule({h.x - r * 0.9, h.y + r * 0.3}, 0.35, {h.x - r * 1.1, h.y + r * 1.4}, 0.3);
    }
    animal_head(h, r);
}

// The fish floats, so nothing here stands on kGround; bob, from ps.dy and the stride, moves cy and
// the whole figure with it.
void Build::fish() {
    double bob = ps.dy * 0.4 + std::sin(ps.stride * 2.0) * 0.8;
    double rx = 8.6 * g.body_w, ry = 5.4 * g.body_h;
    double cx = 16.5, cy = kGround - 10.5 + bob + ps.crouch * 2.0;
    floating = true;
    shadow_on(cx, rx * 0.8);
    double sway = ps.stride * 0.45 + ps.tail * -0.3;
    bool armoured = g.info.family == "Extinct";
    // Tail fin.
    part(accent, 30);
    // The pivot at 0.85 rx lies behind the fin's root at 0.7 rx, which is inside the body, so
    // swaying does not pull the fin loose.
    rig.push(about({cx + rx * 0.85, cy}, rotate(sway)));
    if (armoured) {
        rig.poly({{cx + rx * 0.7, cy - 1}, {cx + rx + 6.5, cy - 6.0}, {cx + rx + 4.5, cy + 0.5}});
        rig.poly({{cx + rx * 0.7, cy + 1}, {cx + rx + 4.0, cy + 4.0}, {cx + rx + 2.0, cy}});
    } else {
        rig.poly({{cx + rx * 0.7, cy}, {cx + rx + 5.5, cy - 5.0}, {cx + rx + 3.8, cy}, {cx + rx + 5.5, cy + 5.0}});
    }
    rig.pop();
    // Dorsal and belly fins.
    part(accent, 31);
    // The dorsal fin's tip shows ps.ears here: a higher value raises it, on top of up to 1.5 from
    // grow.
    rig.poly({{cx - rx * 0.3, cy - ry * 0.8},
              {cx + rx * 0.5, cy - ry * 0.75},
              {cx + rx * 0.35, cy - ry - 4.2 - ps.ears - 1.5 * grow}});
    rig.poly({{cx + rx * 0.1, cy + ry * 0.8}, {cx + rx * 0.55, cy + ry * 0.7}, {cx + rx * 0.6, cy + ry + 2.5}});
    body_part = part(main, 2);
    rig.ellipse(cx, cy, rx, ry);
    part(belly, 2, kShade | kFlat, body_part);
    rig.ellipse(cx - rx * 0.15, cy + ry * 0.7, rx * 0.85, ry * 0.5);
    // Stripes, Spots and Rings give the same three upright bands on a fish.
    if (g.pattern == mark::Stripes || g.pattern == mark::Spots || g.pattern == mark::Rings) {
        part(accent, 2, kFlat, body_part);
        for (int i = 0; i < 3; ++i) rig.ellipse(cx - rx * 0.1 + i * 2.8, cy - ry * 0.2, 0.8, ry);
    }
    if (armoured) {
        // A bony plate over the head.
        part(light(horn, 0.2), 2, kShade, body_part);
        rig.ellipse(cx - rx * 0.6, cy - ry * 0.3, rx * 0.5, ry * 0.8);
        part(shade(horn, 0.3), 2, kFlat, body_part);
        rig.capsule({cx - rx * 0.15, cy - ry}, 0.4, {cx - rx * 0.2, cy + ry * 0.6}, 0.4);
    }
    // Side fin.
    part(shade(accent, 0.1), 32);
    // Both arms and reach swing the fin from its resting angle of 0.5; with each at 1 it gets to
    // -0.6.
    rig.push(about({cx - rx * 0.1, cy + ry * 0.2}, rotate(0.5 - ps.arms * 0.6 - ps.reach * 0.5)));
    rig.poly({{cx - rx * 0.1, cy + ry * 0.1}, {cx + rx * 0.35, cy + ry * 0.2}, {cx + rx * 0.25, cy + ry * 0.2 + 4.0}});
    rig.pop();
    back = {cx + rx * 0.2, cy - ry};
    shoulder = {cx - rx * 0.4, cy};
    body_top = cy - ry;
    // The head is a circle inside the body's ellipse rather than a shape of its own; it serves to
    // place the face.
    head = {cx - rx * 0.55, cy - ry * 0.1};
    head_r = ry * 0.85;
    face(head, head_r, {head.x - head_r * 0.55, head.y + head_r * 0.45});
    horns_on({cx - rx * 0.4, cy - ry * 0.3}, ry * 0.8);
}

// The hop lifts the body through cy while the feet keep heights taken from kGround, so the legs
// bridge the difference.
void Build::frog() {
    const double s = ps.stride;
    const bool toad = g.kind == Kind::Toad;
    double hop = s * 1.2;
    double rx = 6.6 * g.body_w, ry = 4.6 * g.body_h;
    double cx = 17.5, cy = kGround - ry - 1.4 - hop + ps.crouch * 1.0;
    double r = 4.4 * g.head;
    Pt h{cx - rx * 0.55, cy - ry * 0.75 + ps.head_dy * 0.6};
    if (ps.eat > 0) h = {cx - rx * 0.7, kGround - r - 0.8};
    // A young one still has its tadpole tail.
    if (grow < 0.01 && g.stages > 1) {
        part(accent, 30);
        rig.capsule({cx + rx * 0.7, cy + 0.5}, 1.4, {cx + rx + 5.0, cy - 1.5 - ps.tail * 1.5}, 0.5);
        rig.poly({{cx + rx + 1.5, cy - 2.2}, {cx + rx + 5.5, cy - 3.5}, {cx + rx + 5.5, cy + 0.5}});
    }
    // Far legs.
    part(far_c(main), 60);
    rig.ellipse(cx + rx * 0.5 + 1.0, cy + ry * 0.45, 3.4, 2.6);
    part(far_c(feet), 60);
    rig.capsule({cx + rx * 0.1 + 1.0 - hop, kGround - 0.8}, 0.8, {cx - rx * 0.2 - hop * 1.5, kGround - 0.6}, 0.7);
    part(far_c(main), 60);
    rig.capsule({cx - rx * 0.4 + 1.2, cy + ry * 0.4}, 1.0, {cx - rx * 0.6 + 1.0 - s * 1.2, kGround - 0.8}, 0.8);
    body_part = part(main, 2);
    rig.ellipse(cx, cy, rx, ry);
    rig.ellipse(h.x, h.y, r * 1.1, r * 0.85);
    part(belly, 2, kShade | kFlat, body_part);
    rig.ellipse(cx - rx * 0.35, cy + ry * 0.55, rx * 0.65, ry * 0.5);
    if (toad || g.pattern == mark::Spots) {
        part(shade(main, 0.25), 2, kFlat, body_part);
        // Seeding from the creature and not the pose keeps the warts in place from one pose to the
        // next. Toads get them whatever their pattern.
        Dice d(g.seed ^ 0xF406);
        for (int i = 0; i < 5; ++i) rig.ellipse(cx + d.real(-0.5, 0.7) * rx, cy + d.real(-0.7, 0.0) * ry, 0.9, 0.7);
    }
    if (g.stage >= 2 && form != 0) {
        // The throat sac.
        part(light(belly, 0.3), 2, kShade, body_part);
        rig.ellipse(h.x - r * 0.2, h.y + r * 0.75, r * 0.55, r * 0.4 + 0.4 * ps.arms);
    }
    // Eye bumps on top of the head.
    part(main, 1);
    Pt b1{h.x - r * 0.55, h.y - r * 0.75}, b2{h.x + r * 0.35, h.y - r * 0.8};
    rig.ellipse(b1.x, b1.y, r * 0.42, r * 0.4);
    rig.ellipse(b2.x, b2.y, r * 0.45, r * 0.42);
    // Near hind leg folded: a big thigh, the foot forward on the ground.
    part(main, 61);
    rig.ellipse(cx + rx * 0.45, cy + ry * 0.4 - hop * 0.3, 3.6, 2.9);
    part(feet, 61);
    // The near foot slides back with the hop while the far one slides forward, so the two separate
    // in mid-stride.
    rig.capsule({cx + rx * 0.1 + hop * 2.0, kGround - 0.8}, 0.9, {cx - rx * 0.35 + hop, kGround - 0.6}, 0.8);
    rig.ellipse(cx - rx * 0.4 + hop, kGround - 0.6, 1.4, 0.8);
    part(main, 61);
    // Leg and foot repeat the same stride, reach and arms terms; change one without the other and
    // the foot comes off. Negative arms do not push it into the ground.
    rig.capsule({cx - rx * 0.45, cy + ry * 0.3}, 1.1,
                {cx - rx * 0.75 + s * 1.2 - ps.reach * 2, kGround - 0.9 - std::max(0.0, ps.arms) * 3}, 0.9);
    part(feet, 61);
    rig.ellipse(cx - rx * 0.85 + s * 1.2 - ps.reach * 2, kGround - 0.6 - std::max(0.0, ps.arms) * 3, 1.4, 0.7);
    back = {cx + rx * 0.3, cy - ry};
    shoulder = {cx - rx * 0.4, cy};
    body_top = b2.y - r * 0.4;
    head = h;
    head_r = r;
    // A lily pad or a crown on top.
    if (g.horns == horn::Crown) {
        horns_on({h.x, h.y - r * 0.25}, r);
    } else if (g.back == back::Leaves) {
        part(hex(0x58B048), 23);
        rig.poly({{h.x - r * 0.2, h.y - r * 1.05},
                  {h.x - r * 1.2, h.y - r * 1.15},
                  {h.x - r * 0.6, h.y - r * 1.55},
                  {h.x + r * 0.6, h.y - r * 1.6},
                  {h.x + r * 1.1, h.y - r * 1.2}});
        part(hex(0xF0A0C8), 23);
        rig.ellipse(h.x + r * 0.5, h.y - r * 1.6, 1.2, 1.0);
    }
    rig.decal(DecalKind::Eye, {b1.x - 0.6, b1.y - 0.8}, 0, true);
    rig.decal(DecalKind::Eye, {b2.x - 0.9, b2.y - 0.8}, 0, false);
    rig.decal(DecalKind::Mouth, {h.x - r * 0.95, h.y + r * 0.25});
    face_extras(h, r, {h.x - r * 0.95, h.y + r * 0.25});
    food_at({h.x - r * 0.9, h.y});
}

}  // namespace nubra::assetgen::figure
