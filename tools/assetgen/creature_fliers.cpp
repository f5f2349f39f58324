// Winged and many-legged plans: birds, fliers, insects, moths, grubs, spiders.
#include <algorithm>
#include <cmath>

#include "creature_build.hpp"

namespace nubra::assetgen::figure {

// Draws owls and the other birds from one set of proportions. The far wing and far leg go first,
// then tail, body, near leg and head, and the near wing comes last. The non-owl head is left to
// animal_head(), while the owl's is built here.
void Build::bird() {
    const bool owl = g.kind == Kind::Owl;
    const double s = ps.stride;
    // Crouch works as a slider up to 0.99 and then as a switch into the resting pose. There L
    // keeps a fifth of the leg length and loses about 1.2 more: 4.8 becomes 0.96 - 1.2 = -0.24,
    // and the body settles on the ground.
    const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
    double L = (owl ? 3.2 : 4.8) * g.legs * (1 - 0.8 * fold) - ps.crouch * 1.2;
    double rx = (owl ? 6.0 : 5.8) * g.body_w, ry = (owl ? 6.6 : 5.0) * g.body_h;
    double cx = 17.0, cy = kGround - 0.6 - L - ry * 0.82;
    double tilt = owl ? 0.0 : -0.3;
    double r = (owl ? 5.0 : 4.2) * g.head;
    Pt h = owl ? Pt{cx - 1.2, cy - ry * 0.72 - r * 0.35 + ps.head_dy}
               : Pt{cx - rx * 0.55 - 0.5, cy - ry * 0.8 - r * 0.55 + ps.head_dy};
    // Eating replaces the head position outright, so ps.head_dy has no effect on it. An owl bends
    // to its own chest, while other birds put the head's lower edge 2 above the ground.
    if (ps.eat > 0) h = owl ? Pt{cx - 3.0, cy - ry * 0.3 + 1.5} : Pt{cx - rx - 1.0, kGround - r - 2.0};
    // Raised arms, a reach or the blast bit each open the wings. The same flag decides on the
    // folded wing further down, so the bird has either two open wings or one folded along its
    // side.
    bool spread = ps.arms >= 0.5 || ps.reach >= 0.5 || (ps.extras & kBlast);
    // The square root makes wings grow more slowly than the body: a body_w of 1.44 widens the span
    // by 1.2. The grow term takes it from 70 percent at 0 to full size at 1.
    double wspan = (owl ? 7.5 : 8.5) * (0.7 + 0.3 * grow) * std::sqrt(g.body_w);
    // Legs: thin, scaled, three toes forward.
    auto bird_leg = [&](double x, double swing, bool far) {
        Rgba c = far ? far_c(horn) : horn;
        part(c, far ? 60 : 61);
        Pt hip{x, cy + ry * 0.6};
        // A negative swing carries the foot forward, and the extra 1.2 lifts it off the ground for
        // that half of the step. The two legs get opposite swings, so one foot stays down while
        // the other is raised.
        Pt f{x + swing, kGround - 0.8 - (swing < 0 ? 1.2 : 0)};
        rig.capsule(hip, 0.75, {x + swing * 0.5 + 0.4, (hip.y + f.y) / 2}, 0.6);
        rig.capsule({x + swing * 0.5 + 0.4, (hip.y + f.y) / 2}, 0.6, f, 0.55);
        rig.capsule(f, 0.5, {f.x - 2.2, f.y + 0.5}, 0.45);
        rig.capsule(f, 0.45, {f.x + 1.2, f.y + 0.5}, 0.4);
    };
    if (spread) wing({cx + 0.5, cy - ry * 0.35}, wspan, true, false);
    bird_leg(cx - 0.2, 2.4 * s, true);
    // Tail feathers, longer on the later forms.
    part(accent, 30);
    double tl = (owl ? 3.0 : 5.0) + 3.0 * grow;
    // The three feathers share a root and fan out at the tips, 1.7 apart. ps.tail lifts the tips
    // alone, so the tail pivots where it meets the body.
    for (int i = 0; i < 3; ++i)
        rig.capsule({cx + rx * 0.55, cy + ry * 0.35}, 1.1,
                    {cx + rx * 0.55 + tl, cy + ry * (owl ? 0.7 : 0.45) - 1.8 * ps.tail + (i - 1) * 1.7}, 0.75);
    // The lean covers the body, belly and speckles only. Legs, tail, wings, head and the anchors
    // below are given in upright coordinates, so a steeper tilt would need those checked by eye.
    rig.push(about({cx, cy}, rotate(tilt)));
    body_part = part(main, 2);
    rig.ellipse(cx, cy, rx, ry);
    part(belly, 2, kShade | kFlat, body_part);
    rig.ellipse(cx - rx * 0.35, cy + ry * 0.25, rx * 0.6, ry * 0.65);
    if (owl) {
        part(shade(belly, 0.15), 2, kFlat, body_part);
        for (int i = 0; i < 3; ++i) rig.ellipse(cx - rx * 0.45 + i * 1.6, cy + ry * 0.2 + (i % 2) * 1.5, 0.6, 0.4);
    }
    rig.pop();
    if (!spread) {
        // The folded wing along the side.
        int w = part(accent, 51);
        // Only negative ps.arms counts here: -1 gives a droop of 1.5 and turns the wing by -0.15 +
        // 0.375 = 0.225 instead of -0.15.
        double droop = std::max(0.0, -ps.arms) * 1.5;
        rig.push(about({cx - 1, cy - ry * 0.3}, rotate(-0.15 + 0.25 * droop)));
        rig.poly({{cx - rx * 0.55, cy - ry * 0.35},
                  {cx + rx * 0.35, cy - ry * 0.5},
                  {cx + rx * 0.95 + 1.5 * grow, cy + ry * 0.35},
                  {cx + rx * 0.2, cy + ry * 0.55},
                  {cx - rx * 0.4, cy + ry * 0.2}});
        part(shade(accent, 0.25), 51, kFlat, w);
        rig.capsule({cx - rx * 0.1, cy + ry * 0.05}, 0.4, {cx + rx * 0.8, cy + ry * 0.35}, 0.4);
        rig.pop();
    }
    bird_leg(cx + 1.8, -2.4 * s, false);
    back = {cx + rx * 0.4, cy - ry * 0.8};
    shoulder = {cx - rx * 0.2, cy - ry * 0.4};
    body_top = cy - ry;
    if (owl) {
        // The rotation started here is ended by the pop at the end of this branch. Ears are drawn
        // in two passes, one before the head and one after, and snout_on() must run before face()
        // because it supplies the mouth point.
        tilt_head(h, r);
        ears_on(h, r, false);
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y, r * 1.05, r * 0.92);
        part(light(belly, 0.25), 1, kFlat, head_part);
        rig.ellipse(h.x - 0.6 * r, h.y + 0.05 * r, 0.52 * r, 0.58 * r);
        rig.ellipse(h.x + 0.15 * r, h.y + 0.05 * r, 0.45 * r, 0.55 * r);
        horns_on(h, r);
        ears_on(h, r, true);
        Pt mouth = snout_on({h.x + 0.35 * r, h.y + 0.25 * r}, r * 0.85);
        face({h.x + 0.1 * r, h.y + 0.1 * r}, r, mouth);
        food_at({h.x - 0.3 * r, h.y + 0.6 * r});
        rig.pop();
    } else {
        animal_head(h, r);
    }
    // Comes after the head so that the near wing passes in front of it, matching the far wing that
    // was drawn before the body.
    if (spread) wing({cx - 1.0, cy - ry * 0.4}, wspan, false, false);
}

// Shows the body upright between two mirrored bat wings. Unless folded it counts as floating, and
// it bobs with ps.dy in either pose. The wings are drawn before the body, so their roots are
// tucked behind it.
void Build::flyer() {
    const bool ptero = g.kind == Kind::Pterosaur;
    const double s = ps.stride;
    const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
    floating = fold == 0;
    double rx = 3.6 * g.body_w, ry = 4.4 * g.body_h;
    // In the air the centre hangs 11 above the ground, less 3 per unit of crouch. Folded, it drops
    // to ry + 1, or 5.4 at normal height, which leaves the body's lower edge 1 above the ground.
    double cx = 16.0, cy = kGround - (fold > 0 ? ry + 1.0 : 11.0 - ps.crouch * 3.0) + ps.dy * 0.6;
    double r = (ptero ? 3.4 : 3.9) * g.head;
    Pt h{cx - 0.8, cy - ry - r * 0.55 + ps.head_dy};
    if (ps.eat > 0) h = {cx - 1.5, cy - ry + 0.5};
    double span = (ptero ? 11.5 : 10.5) * (0.75 + 0.25 * grow) * std::sqrt(g.body_w);
    // Folding overrides the stride with a fixed -1.6, so resting wings do not beat. Otherwise the
    // stride drives the beat and raised arms add to it, while lowered arms are ignored.
    double flap = fold > 0 ? -1.6 : s * -0.8 + std::max(0.0, ps.arms) * 0.5;
    shadow_on(cx, rx * 1.2);
    bat_wing({cx + rx * 0.6, cy - ry * 0.45}, span, 1, flap);
    bat_wing({cx - rx * 0.6, cy - ry * 0.45}, span, -1, flap);
    if (ptero) {
        part(main, 30);
        rig.capsule({cx + 0.5, cy + ry * 0.6}, 0.8, {cx + 2.5, cy + ry + 4.0 - ps.tail}, 0.4);
    }
    body_part = part(main, 2);
    rig.ellipse(cx, cy, rx, ry);
    part(belly, 2, kShade | kFlat, body_part);
    rig.ellipse(cx - rx * 0.15, cy + ry * 0.25, rx * 0.6, ry * 0.6);
    part(feet, 61);
    rig.capsule({cx - 1.4, cy + ry * 0.8}, 0.6, {cx - 1.6, cy + ry + 2.0}, 0.5);
    rig.capsule({cx + 1.2, cy + ry * 0.8}, 0.6, {cx + 1.4, cy + ry + 2.0}, 0.5);
    back = {cx + rx * 0.3, cy - ry};
    shoulder = {cx - rx * 0.4, cy - ry * 0.4};
    body_top = cy - ry;
    if (ptero) {
        // A long beak and a crest swept back.
        tilt_head(h, r);
        part(accent, 19);
        // The crest goes behind the skull and the beak in front, hence the parts on both sides of
        // head_part. With grow going from 0 to 1 the crest's tip moves from 2 to 3 radii back and
        // from 1.2 to 1.6 up.
        rig.poly({{h.x - 0.2 * r, h.y - 0.6 * r},
                  {h.x + 0.6 * r, h.y - 0.7 * r},
                  {h.x + (2.0 + 1.0 * grow) * r, h.y - (1.2 + 0.4 * grow) * r}});
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y, r, r * 0.85);
        part(horn, 21);
        rig.poly({{h.x - 0.6 * r, h.y - 0.3 * r}, {h.x - 0.6 * r, h.y + 0.45 * r}, {h.x - 2.5 * r, h.y + 0.3 * r}});
        face(h, r, {h.x - 1.2 * r, h.y + 0.45 * r});
        food_at({h.x - 1.5 * r, h.y});
        rig.pop();
    } else {
        animal_head(h, r);
    }
}

// Draws a six-legged body in side view: abdomen, thorax and head at fixed x positions, joined by
// their overlap. Moths are handed over to caterpillar() or moth() before anything is drawn.
void Build::insect() {
    const Kind k = g.kind;
    const double s = ps.stride;
    const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
    if (k == Kind::Moth) return g.variant == 1 ? caterpillar() : moth();
    bool moth = k == Kind::Moth;
    // The lift raises body and head together, while the feet stay put. A beetle rides lower, at
    // 1.6 against 2.8. In the folded pose the first term vanishes and crouch takes it to about
    // -1.2, which lets the belly down.
    double lift = (1 - fold) * (moth ? 4.0 : k == Kind::Beetle ? 1.6 : 2.8) - ps.crouch * 1.2;
    double kk = 1.0;
    double ax = 21.0, ay = kGround - 4.5 * kk - lift;  // abdomen
    double tx = 14.5, ty = kGround - 5.2 - lift;       // thorax
    double hr = (moth ? 3.3 : k == Kind::Beetle ? 2.6 : 3.0) * g.head;
    Pt h{k == Kind::Beetle ? 10.0 : 9.2, ty - (k == Kind::Beetle ? 0.6 : 2.0) + ps.head_dy};
    if (ps.eat > 0) h = {8.5, kGround - hr - 1.0};
    auto leg6 = [&](double x, double phase, bool far) {
        part(far ? far_c(dark) : light(dark, 0.2), far ? 60 : 61);
        double sw = phase * s * 1.8;
        // Hip and knee follow ty but the foot is tied to kGround, so a lowered body bends the legs
        // without pushing the feet into the ground.
        Pt knee{x - 1.0 + sw * 0.5, ty - (k == Kind::Beetle ? 0.0 : 0.8 + 1.6 * (1 - fold))};
        rig.capsule({x, ty + 1.0}, 0.55, knee, 0.5);
        rig.capsule(knee, 0.5, {x - 1.6 + sw, kGround - 0.4}, 0.42);
    };
    // Far legs swing as -1, 1, -1 and near legs as 1, -1, 1. So the far middle leg moves with the
    // near front and rear ones, the three-and-three walk of insects.
    for (int i = 0; i < 3; ++i) leg6(tx - 2.5 + i * 3.0 + 0.8, i % 2 ? 1 : -1, true);
    if (moth) {
        // Two pairs of broad wings held up over the back, with eye spots.
        double flap = 0.35 * ps.arms - s * 0.3 + fold * -0.5;
        double span = (6.5 + 3.5 * grow) * std::sqrt(g.body_w);
        for (int far = 1; far >= 0; --far) {
            Rgba wc = far ? far_c(accent) : accent;
            Pt root{tx + 1.0 + far * 1.4, ty - 1.5};
            rig.push(about(root, rotate(-flap * (far ? 0.7 : 1.0))));
            int fw = part(wc, far ? 50 : 51);
            // Forewing up and back, hindwing below it.
            rig.poly({{root.x - 0.5, root.y},
                      {root.x - 2.5, root.y - span * 0.95},
                      {root.x + span * 0.35, root.y - span * 1.25},
                      {root.x + span * 0.8, root.y - span * 0.95},
                      {root.x + span * 0.55, root.y - 0.5}});
            rig.poly({{root.x + 0.5, root.y + 0.5},
                      {root.x + span * 0.8, root.y - span * 0.45},
                      {root.x + span * 0.95, root.y + span * 0.05},
                      {root.x + span * 0.55, root.y + span * 0.35},
                      {root.x + 1.5, root.y + 1.5}});
            if (!far) {
                part(light(wc, 0.45), 51, kFlat, fw);
                rig.ellipse(root.x + span * 0.25, root.y - span * 0.8, span * 0.2, span * 0.2);
                part(glow, 51, kFlat, fw);
                rig.ellipse(root.x + span * 0.25, root.y - span * 0.8, span * 0.09, span * 0.09);
                part(shade(wc, 0.35), 51, kFlat, fw);
                rig.capsule({root.x + span * 0.3, root.y - span * 1.2}, 0.35,
                            {root.x + span * 0.75, root.y - span * 0.9}, 0.35);
                rig.capsule({root.x + span * 0.6, root.y - span * 0.1}, 0.35,
                            {root.x + span * 0.9, root.y + span * 0.0}, 0.35);
            }
            rig.pop();
        }
    } else if (g.back != back::None || k == Kind::Mite) {
        part(Rgba{220, 240, 255, 150}, 70, kGhost);
        rig.push(about({tx + 1, ty - 2}, rotate(-0.3 - 0.5 * ps.arms)));
        rig.ellipse(tx + 6.5, ty - 4.5, 6.0, 2.4);
        rig.pop();
    }
    body_part = part(main, 2);
    if (k == Kind::Beetle) {
        // The shell (wing cases) is the body: a high dome split down the middle, the
        // first thing a player reads as a beetle.
        double rx = 6.6 * g.body_w, ry = 9.5 * g.body_h;
        Pt c{18.5, kGround - 2.2 - lift};
        int dome = body_part;
        std::vector<Pt> arc;
        // Angles run from pi to two pi, where the sine is negative and so points up the screen.
        // The 17 points go from the left rim over the top at i = 8 to the right rim, and closing
        // the polygon gives the shell its flat base.
        for (int i = 0; i <= 16; ++i) {
            double a = kPi + kPi * i / 16.0;
            arc.push_back({c.x + rx * std::cos(a), c.y + 1.0 + ry * std::sin(a)});
        }
        rig.poly(arc);
        part(light(main, 0.4), 2, kFlat, dome);
        rig.ellipse(c.x - rx * 0.35, c.y - ry * 0.7, rx * 0.3, ry * 0.15);
        part(shade(main, 0.45), 2, kFlat, dome);
        rig.capsule({c.x - rx * 0.55, c.y - ry * 0.85}, 0.4, {c.x + rx * 0.7, c.y - 0.3}, 0.4);
        part(accent, 2, kFlat, dome);
        rig.capsule({c.x - rx, c.y - 0.4}, 0.6, {c.x + rx, c.y - 0.4}, 0.6);
        part(shade(main, 0.25), 3);
        rig.ellipse(tx - 1.5, ty + 0.3, 2.8, 2.6);
        back = {c.x, c.y - ry};
        body_top = c.y - ry;
    } else {
        rig.ellipse(ax, ay, 6.0 * g.body_w, 4.2 * g.body_h);
        part(accent, 2, kFlat, body_part);
        // The stripes are 5.5 in half height against 4.2 for the abdomen, so at normal size they
        // cross it from edge to edge.
        for (int i = 0; i < 3; ++i) rig.ellipse(ax - 2.2 + i * 2.7, ay, 0.7, 5.5);
        part(shade(main, 0.1), 3);
        rig.ellipse(tx, ty, 3.4, 3.2);
        if (moth) {
            part(light(main, 0.35), 3, kFlat);
            rig.ellipse(tx - 0.5, ty - 1.8, 2.4, 1.4);
        }
        back = {ax, ay - 4.2};
        body_top = ay - 4.2;
    }
    for (int i = 0; i < 3; ++i) leg6(tx - 2.0 + i * 3.0, i % 2 ? -1 : 1, false);
    shoulder = {tx, ty};
    // Feelers, then the head; a beetle's horn grows along its line.
    double perk = ps.ears;
    part(dark, 10);
    bool beetle = k == Kind::Beetle;
    // A beetle's feelers start out forward and low, and the others stand up above the head.
    // ps.ears raises both tips. They are placed before the head's tilt begins, so they follow
    // head_dy but not the tilt.
    Pt f1 = beetle ? Pt{h.x - hr - 2.6, h.y - hr * 0.9 - 0.8 - perk} : Pt{h.x - 2.6, h.y - hr - 3.8 - perk};
    Pt f2 = beetle ? Pt{h.x - hr - 1.4, h.y - hr * 1.2 - 1.4 - perk} : Pt{h.x + 1.2, h.y - hr - 4.2 - perk};
    rig.capsule({h.x - hr * 0.4, h.y - hr * 0.6}, 0.4, f1, 0.35);
    rig.capsule({h.x + hr * 0.2, h.y - hr * 0.7}, 0.4, f2, 0.35);
    if (beetle) {
        rig.ellipse(f1.x, f1.y, 0.8, 0.8);
        rig.ellipse(f2.x, f2.y, 0.8, 0.8);
    }
    if (moth) {
        for (Pt f : {f1, f2})
            for (int i = 0; i < 3; ++i) {
                Pt p{f.x + (h.x - f.x) * 0.2 * i, f.y + 0.9 * i};
                rig.capsule(p, 0.3, {p.x - 1.0, p.y - 0.2}, 0.25);
            }
    } else if (k == Kind::Mite) {
        part(glow, 10, kShade | kOutline);
        rig.ellipse(f1.x, f1.y, 1.1, 1.1);
        rig.ellipse(f2.x, f2.y, 1.1, 1.1);
    }
    tilt_head(h, hr);
    head_part = part(shade(main, 0.05), 1);
    rig.ellipse(h.x, h.y, hr, hr * 0.94);
    if (k == Kind::Beetle && form != 0) {
        // hk runs from 0.4 to 1.2 as grow goes from 0 to 1, taking the horn's tip from 1.74 to
        // 3.02 head radii above the centre. The first form has no horn.
        double hk = 0.4 + 0.8 * grow;
        part(horn, 20);
        rig.poly({{h.x - 0.2 * hr, h.y - 0.6 * hr},
                  {h.x + 0.5 * hr, h.y - 0.8 * hr},
                  {h.x - 0.9 * hr, h.y - (1.1 + 1.6 * hk) * hr}});
        if (grow > 0.9) {
            part(glow, 21, kShade | kOutline);
            // Uses the same expression as the horn's last corner; change one and the glow comes
            // away from the tip.
            rig.ellipse(h.x - 0.9 * hr, h.y - (1.1 + 1.6 * hk) * hr, 0.9, 0.9);
        }
    }
    face(h, hr, {h.x - 0.7 * hr, h.y + 0.45 * hr});
    food_at({h.x - 0.6 * hr, h.y + 0.5 * hr});
    rig.pop();
}

// Shows the moth from the front with its wings spread to both sides. Height, floating and flapping
// follow the scheme of flyer(), with a smaller swing, and the folded pose rests the centre 6 above
// the ground.
void Build::moth() {
    const double s = ps.stride;
    const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
    floating = fold == 0;
    double cx = 16.0, cy = kGround - (fold > 0 ? 6.0 : 11.5 - ps.crouch * 3.0) + ps.dy * 0.6;
    double span = (7.2 + 3.0 * grow) * std::sqrt(g.body_w);
    double flap = fold > 0 ? -0.8 : s * -0.55 + std::max(0.0, ps.arms) * 0.45;
    shadow_on(cx, 4.5);
    for (int side : {1, -1}) {
        bool far = side > 0;
        Rgba wc = far ? shade(accent, 0.1) : accent;
        Pt root{cx + side * 0.8, cy - 1.5};
        // side is 1 or -1 and multiplies both the x offsets and the angle, so the wings mirror
        // each other and beat together. Each pass pops its own rotation, and w is the wing that
        // its markings are attached to.
        rig.push(about(root, rotate(-side * flap * 0.55)));
        int w = part(wc, far ? 50 : 51);
        rig.poly({root,
                  {root.x + side * span * 0.3, root.y - span * 0.95},
                  {root.x + side * span * 0.95, root.y - span * 0.9},
                  {root.x + side * span * 1.0, root.y - span * 0.35},
                  {root.x + side * 0.6, root.y + 0.4}});
        rig.poly({{root.x, root.y + 0.8},
                  {root.x + side * span * 0.85, root.y + span * 0.05},
                  {root.x + side * span * 0.65, root.y + span * 0.62},
                  {root.x + side * span * 0.2, root.y + span * 0.55}});
        part(light(wc, 0.45), 51, kFlat, w);
        rig.ellipse(root.x + side * span * 0.62, root.y - span * 0.58, span * 0.2, span * 0.2);
        part(glow, 51, kFlat, w);
        rig.ellipse(root.x + side * span * 0.62, root.y - span * 0.58, span * 0.09, span * 0.09);
        part(shade(wc, 0.35), 51, kFlat, w);
        rig.capsule({root.x + side * span * 0.3, root.y - span * 0.95}, 0.4,
                    {root.x + side * span * 0.95, root.y - span * 0.9}, 0.4);
        rig.ellipse(root.x + side * span * 0.5, root.y + span * 0.35, span * 0.1, span * 0.1);
        rig.pop();
    }
    body_part = part(main, 2);
    rig.capsule({cx, cy - 3.0}, 2.0, {cx, cy + 4.8}, 1.2);
    part(shade(accent, 0.3), 2, kFlat, body_part);
    for (int i = 0; i < 3; ++i) rig.ellipse(cx, cy + 0.5 + i * 1.5, 2.0, 0.4);
    part(light(main, 0.4), 2, kFlat, body_part);
    rig.ellipse(cx - 0.5, cy - 3.0, 1.6, 1.2);
    back = {cx + 2, cy - 3};
    shoulder = {cx - 1.5, cy - 1};
    // This lies above the head, not just the trunk: at normal size the head's top is near cy -
    // 7.4.
    body_top = cy - 8;
    double hr = 2.9 * g.head;
    Pt h{cx - 0.3, cy - 4.8 + ps.head_dy * 0.5};
    if (ps.eat > 0) h = {cx - 0.5, cy - 3.5};
    part(dark, 10);
    for (int side : {-1, 1}) {
        Pt f{h.x + side * 3.2, h.y - hr - 3.5 - ps.ears};
        rig.capsule({h.x + side * 0.8, h.y - hr * 0.6}, 0.35, f, 0.35);
        for (int i = 0; i < 3; ++i) {
            // Steps from the feeler's tip down and inward, and a short bristle at each of the
            // three points gives it a feathered end.
            Pt p{f.x - side * 0.6 * i, f.y + 1.0 * i};
            rig.capsule(p, 0.3, {p.x + side * 1.0, p.y + 0.4}, 0.25);
        }
    }
    head = h;
    head_r = hr;
    head_part = part(main, 1);
    rig.ellipse(h.x, h.y, hr, hr * 0.9);
    face({h.x + 0.3 * hr, h.y}, hr, {h.x - 0.35 * hr, h.y + 0.45 * hr});
    food_at({h.x, h.y + 0.5 * hr});
}

// Builds a row of five segments resting on the ground. Segment 0 is never drawn as a body ball; it
// only gives the place for the head.
void Build::caterpillar() {
    const double s = ps.stride;
    double r0 = 3.3 * g.body_h;
    std::vector<Pt> seg;
    for (int i = 0; i < 5; ++i) {
        // Only the middle segment arches with the stride, while the last one is drawn in beneath
        // it. At s = 1 the middle rises 1.2 and the tail moves from 25.9 to 25.1, which reads as
        // an inching crawl. Crouch lowers all of them by 0.3 per unit.
        double hump = (i == 2 ? 1.2 : 0.0) * s + ps.crouch * -0.3;
        seg.push_back({11.5 + i * 3.6 + s * (i == 4 ? -0.8 : 0), kGround - r0 - hump});
    }
    body_part = part(main, 2);
    // Runs from the tail forward, so each ball overlaps the one behind it.
    for (int i = 4; i >= 1; --i) rig.ellipse(seg[size_t(i)].x, seg[size_t(i)].y, r0 * 0.95, r0 * 0.9);
    part(dark, 61);
    for (int i = 1; i < 5; ++i) rig.ellipse(seg[size_t(i)].x - 0.5, kGround - 0.5, 0.8, 0.8);
    part(glow, 3, kShade | kOutline);
    for (int i = 1; i < 5; i += 1) rig.ellipse(seg[size_t(i)].x + 0.3, seg[size_t(i)].y - r0 * 0.45, 0.9, 0.8);
    back = {seg[3].x, seg[3].y - r0};
    shoulder = seg[1];
    body_top = seg[2].y - r0;
    Pt h{seg[0].x - 0.5, seg[0].y - 1.5 + ps.head_dy};
    // While eating, the head's lower edge sits 0.5 above the ground, about 1 lower than its usual
    // place.
    if (ps.eat > 0) h = {seg[0].x - 1.0, kGround - r0 - 0.5};
    part(dark, 10);
    rig.capsule({h.x, h.y - r0 * 0.7}, 0.4, {h.x - 1.8, h.y - r0 - 2.6 - ps.ears}, 0.35);
    rig.capsule({h.x + 1.2, h.y - r0 * 0.7}, 0.4, {h.x + 1.2, h.y - r0 - 2.8 - ps.ears}, 0.35);
    head = h;
    head_r = r0 * 1.05;
    head_part = part(main, 1);
    rig.ellipse(h.x, h.y, r0 * 1.05, r0);
    face(h, r0 * 1.05, {h.x - 0.7 * r0, h.y + 0.45 * r0});
    food_at({h.x - 0.6 * r0, h.y + 0.5 * r0});
}

// Hangs everything on two points, the abdomen ab and the thorax th. Legs and head are measured
// from th, so the sideways sway in cx moves the whole animal. Far legs come before the abdomen and
// near legs after it.
void Build::spider() {
    const double s = ps.stride;
    const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
    double lift = (1 - fold) * 3.0 - ps.crouch * 1.0;
    double arx = 5.2 * g.body_w, ary = 4.4 * g.body_h;
    double cx = 16.0 + s * 0.6;
    Pt ab{cx + 2.0, kGround - ary - 5.0 - lift}, th{cx - 0.5, kGround - 4.2 - lift};
    auto leg8 = [&](int i, int side, bool far) {
        // The sign flips from one leg to the next and between the two sides, so neighbours step in
        // turn and a pair with the same index moves in opposite directions.
        double sw = ((i + (side > 0)) % 2 ? 1 : -1) * s * 1.2;
        // Just the front leg on the left strikes. ps.reach = 1 gives 2.5, which puts the foot 2.5
        // further out and 3.5 higher; fully raised arms add another 2.
        double reach = (i == 0 && side < 0) ? ps.reach * 2.5 + std::max(0.0, ps.arms) * 2.0 : 0;
        part(far ? far_c(dark) : light(dark, 0.25), far ? 60 : 61);
        Pt base{th.x + side * 1.2, th.y - 0.5 + i * 0.3};
        // Standing, the knees arch above the thorax, from 6.5 at the front leg down to 2.6 at the
        // last. Folding halves the 6.5, so the last knee drops just below the thorax and the legs
        // look gathered in.
        Pt knee{th.x + side * (3.0 + i * 1.7 + reach), th.y - 6.5 * (1 - 0.5 * fold) + i * 1.3 - reach};
        Pt f{th.x + side * (5.5 + i * 2.3 + reach) + sw, kGround - 0.4 - reach * 1.4};
        rig.capsule(base, 0.7, knee, 0.6);
        rig.capsule(knee, 0.6, f, 0.4);
        if (g.back == back::Spikes && !far) {
            part(horn, 61);
            rig.poly({{knee.x - 0.5, knee.y + 0.2}, {knee.x + 0.5, knee.y + 0.2}, {knee.x + side * 0.4, knee.y - 1.6}});
        }
    };
    for (int i = 3; i >= 0; --i) leg8(i, 1, true);
    if (grow > 0.9 && form != 0) {
        // A thread of silk up to where it hangs from.
        part(with_alpha(hex(0xF0F0F8), 200), 3, kFlat);
        rig.capsule({ab.x + 0.5, ab.y - ary * 0.8}, 0.3, {ab.x + 1.0, 0.5}, 0.3);
    }
    body_part = part(main, 2);
    rig.ellipse(ab.x, ab.y, arx, ary);
    part(accent, 2, kFlat, body_part);
    // Even patterns get a spot over a downward triangle, odd ones three bands that rise slightly
    // to the right.
    if (g.pattern % 2 == 0) {
        rig.ellipse(ab.x, ab.y - ary * 0.25, arx * 0.3, ary * 0.3);
        rig.poly({{ab.x - 1.6, ab.y + ary * 0.3}, {ab.x + 1.6, ab.y + ary * 0.3}, {ab.x, ab.y + ary * 0.8}});
    } else {
        for (int i = 0; i < 3; ++i)
            rig.capsule({ab.x - arx, ab.y - ary * 0.4 + i * 2.2}, 0.45, {ab.x + arx, ab.y - ary * 0.5 + i * 2.2}, 0.45);
    }
    for (int i = 3; i >= 0; --i) leg8(i, -1, false);
    back = {ab.x, ab.y - ary};
    shoulder = th;
    body_top = ab.y - ary;
    double hr = 3.4 * g.head;
    Pt h{th.x - 1.0, th.y - 0.2 + ps.head_dy * 0.5};
    // Brings the head down until its centre is one radius plus 0.6 above the ground; ps.head_dy is
    // ignored while eating.
    if (ps.eat > 0) h = {th.x - 1.0, kGround - hr - 0.6};
    head = h;
    head_r = hr;
    head_part = part(light(main, 0.12), 1);
    rig.ellipse(h.x, h.y, hr * 1.05, hr * 0.9);
    horns_on(h, hr);
    // Extra eyes, always open, and fangs.
    part(hex(0xE04848), 1, kFlat);
    rig.ellipse(h.x - 0.85 * hr, h.y - 0.65 * hr, 0.5, 0.5);
    rig.ellipse(h.x + 0.55 * hr, h.y - 0.7 * hr, 0.5, 0.5);
    rig.ellipse(h.x - 0.2 * hr, h.y - 0.95 * hr, 0.45, 0.45);
    part(hex(0xFFFFFF), 1, kFlat);
    rig.capsule({h.x - 0.6 * hr, h.y + 0.6 * hr}, 0.35, {h.x - 0.7 * hr, h.y + 1.15 * hr}, 0.3);
    rig.capsule({h.x + 0.3 * hr, h.y + 0.6 * hr}, 0.35, {h.x + 0.4 * hr, h.y + 1.15 * hr}, 0.3);
    // The main face goes on after the small eyes and fangs and is set a little to the right of
    // centre, with the mouth point on the left between the fangs.
    face({h.x + 0.3 * hr, h.y + 0.1 * hr}, hr, {h.x - 0.35 * hr, h.y + 0.4 * hr});
    food_at({h.x, h.y + 0.5 * hr});
}

}  // namespace nubra::assetgen::figure
