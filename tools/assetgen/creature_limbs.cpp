// Limbs: legs, tails and wings.
#include <algorithm>
#include <cmath>

#include "creature_build.hpp"

namespace nubra::assetgen::figure {

// Draws the tail in the direction of rising x from base. The None case returns before the push,
// while the other cases break out to the single pop at the end; a return added inside a case would
// leave the tail's rotation on the rig for whatever is drawn next.
void Build::tail_on(Pt base, double len, double thick) {
    if (g.tail == tail::None) return;
    double up = ps.tail;
    len *= g.tail_len;
    // The pose swings the whole tail rigidly about its base, so the cases below work in rest
    // coordinates. Thick and Drag use up a second time to lift their far ends further.
    rig.push(about(base, rotate(-0.55 * up)));
    // Common end point for the straight tails, about 0.96 of len from the base. Curly, Fin, Whip,
    // Thick, Drag and Spiked compute their own ends from base and len instead.
    Pt tip{base.x + len * 0.75, base.y - len * 0.6};
    Rgba tipc = (gender == 1) ? light(accent, 0.25) : accent;
    switch (g.tail) {
        case tail::Tipped:
            part(main, 30);
            rig.capsule(base, thick, tip, thick * 0.5);
            part(tipc, 30);
            rig.ellipse(tip.x, tip.y, thick * 0.9 + 0.3, thick * 0.9 + 0.3);
            break;
        case tail::Bushy:
        case tail::Fan: {
            // A bushy tail is a fan of one plume. A fan has two plumes until grow passes 0.9, then
            // three.
            int n = g.tail == tail::Fan ? (grow > 0.9 ? 3 : 2) : 1;
            for (int i = n - 1; i >= 0; --i) {
                // Centres the spread on the tail's own line: three plumes turn by -0.55, 0 and
                // 0.55, two by -0.275 and 0.275, and a single one by 0. The loop counts down so
                // that plume 0, the one in full colour, is drawn last.
                double turn = (i - (n - 1) * 0.5) * 0.55;
                rig.push(about(base, rotate(turn)));
                int plume = part(i == 0 ? main : far_c(main), 30 + i);
                rig.capsule(base, thick, {base.x + len * 0.3, base.y - len * 0.25}, thick);
                // The extra tilt covers the big ellipse alone. It is popped before the pale patch,
                // which keeps just the plume's turn.
                rig.push(about(tip, rotate(-0.6)));
                rig.ellipse(tip.x - len * 0.15, tip.y + len * 0.1, len * 0.55, len * 0.3);
                rig.pop();
                // The id returned for this plume goes in as the clip, the role body_pattern gives
                // the same argument, so the patch belongs to its own plume and not to a neighbour.
                part(i == 0 ? light(belly, 0.3) : far_c(belly), 30 + i, kSolid, plume);
                rig.ellipse(tip.x + len * 0.12, tip.y - len * 0.14, len * 0.28, len * 0.24);
                rig.pop();
            }
            break;
        }
        case tail::Curly:
            // Three capsules run out, up and back towards the body. Each starts at the point and
            // radius where the one before ended, so both must be changed together or the curl
            // shows a step.
            part(main, 30);
            rig.capsule(base, thick, {base.x + len * 0.6, base.y - len * 0.2}, thick * 0.8);
            rig.capsule({base.x + len * 0.6, base.y - len * 0.2}, thick * 0.8,
                        {base.x + len * 0.75, base.y - len * 0.7}, thick * 0.7);
            rig.capsule({base.x + len * 0.75, base.y - len * 0.7}, thick * 0.7,
                        {base.x + len * 0.4, base.y - len * 0.8}, thick * 0.6);
            break;
        case tail::Club:
            part(main, 30);
            rig.capsule(base, thick * 1.2, tip, thick * 0.7);
            part(horn, 31);
            rig.ellipse(tip.x, tip.y, thick * 1.4, thick * 1.2);
            rig.poly({{tip.x - 0.5, tip.y - thick}, {tip.x + 0.8, tip.y - thick}, {tip.x + 0.2, tip.y - thick * 2.6}});
            break;
        case tail::Fin:
            part(main, 30);
            rig.capsule(base, thick, {base.x + len * 0.6, base.y - len * 0.2}, thick * 0.6);
            part(accent, 31);
            rig.poly({{base.x + len * 0.5, base.y - len * 0.2},
                      {base.x + len * 1.05, base.y - len * 0.75},
                      {base.x + len * 0.95, base.y + len * 0.25}});
            break;
        case tail::Flame: {
            part(main, 30);
            rig.capsule(base, thick, tip, thick * 0.55);
            part(glow, 31, kShade | kOutline);
            // Two tongues of unequal height, 3.5 and 3.0 times thick, with the notch between them
            // at 1.8. The base sits 0.5 below the tip so that the flame overlaps the end of the
            // tail.
            rig.poly({{tip.x - thick * 1.4, tip.y + 0.5},
                      {tip.x + thick * 1.4, tip.y + 0.5},
                      {tip.x + thick * 0.6, tip.y - thick * 3.5},
                      {tip.x, tip.y - thick * 1.8},
                      {tip.x - thick * 0.8, tip.y - thick * 3.0}});
            break;
        }
        case tail::Leaf:
            part(main, 30);
            rig.capsule(base, thick, tip, thick * 0.6);
            part(accent, 31);
            rig.push(about(tip, rotate(-0.7)));
            rig.ellipse(tip.x + thick, tip.y, thick * 2.0, thick * 1.1);
            rig.pop();
            break;
        case tail::Pom:
            // The size comes from thick alone, as it does for Stub, so tail_len has no effect on
            // either of them.
            part(light(belly, 0.4), 30);
            rig.ellipse(base.x + 0.6, base.y - 0.3, 1.9 * thick, 1.8 * thick);
            break;
        case tail::Whip: {
            part(main, 30);
            Pt a = base, b{base.x + len * 0.55, base.y + len * 0.05}, c{base.x + len * 0.85, base.y - len * 0.5},
               d{base.x + len * 0.6, base.y - len * 0.85};
            rig.capsule(a, thick * 0.8, b, thick * 0.7);
            rig.capsule(b, thick * 0.7, c, thick * 0.6);
            rig.capsule(c, thick * 0.6, d, thick * 0.55);
            // A striped or ringed coat carries its accent on to the end of the whip; other
            // patterns leave it plain.
            if (g.pattern == mark::Stripes || g.pattern == mark::Rings) {
                part(accent, 30);
                rig.ellipse(d.x, d.y, thick * 0.7, thick * 0.7);
            }
            break;
        }
        case tail::Thick:
            part(main, 30);
            rig.capsule(base, thick * 1.6, {base.x + len * 0.55, base.y + len * 0.25}, thick * 1.1);
            rig.capsule({base.x + len * 0.55, base.y + len * 0.25}, thick * 1.1,
                        {base.x + len * 1.0, base.y + len * 0.3 - up * 2}, thick * 0.45);
            break;
        case tail::Stub:
            part(light(belly, 0.2), 30);
            rig.ellipse(base.x + 0.5, base.y - 0.5, thick * 1.1, thick * 0.9);
            break;
        case tail::Drag:
            part(main, 30);
            // The heights come from kGround and not from base, so at rest the tail lies along the
            // ground however high the hips are. A raised tail lifts the middle by up and the end
            // by 2.5 times up, on top of the rotation.
            rig.capsule(base, thick * 1.5, {base.x + len * 0.55, kGround - 1.8 - up}, thick * 0.9);
            rig.capsule({base.x + len * 0.55, kGround - 1.8 - up}, thick * 0.9,
                        {base.x + len * 1.05, kGround - 1.2 - up * 2.5}, thick * 0.35);
            break;
        case tail::Spiked:
            part(main, 30);
            rig.capsule(base, thick * 1.4, {base.x + len * 0.8, base.y - len * 0.15}, thick * 0.6);
            part(horn, 31);
            for (int i = 0; i < 2; ++i) {
                // The spikes must follow the capsule's centre line: the second pair sits exactly
                // on its end at 0.8 and 0.15 of len, the first at 0.6 and 0.12. Each pass adds one
                // spike above and one below.
                double x = base.x + len * (0.6 + 0.2 * i), y = base.y - len * (0.12 + 0.03 * i);
                rig.poly({{x - 0.6, y}, {x + 0.6, y}, {x + 1.4, y - 2.8}});
                rig.poly({{x - 0.6, y}, {x + 0.6, y}, {x + 1.2, y + 2.2}});
            }
            break;
        default: part(main, 30); rig.capsule(base, thick, tip, thick * 0.5);
    }
    rig.pop();
}

// Draws one wing spreading towards larger x, as a fixed shape turned about the shoulder. The shape
// itself does not change with the flap, unlike bat_wing, which moves its fingers one by one.
void Build::wing(Pt sh, double span, bool far, bool membrane, double lift_extra) {
    double flap = ps.arms + lift_extra;
    // Up is the negative direction. With ps.arms at 0 and lift_extra at 0.3 the angle is -0.35 -
    // 0.135 = -0.485, and the far wing takes 0.8 of that, -0.388, so that the two do not coincide.
    double lift = -0.35 - 0.45 * flap;
    rig.push(about(sh, rotate(lift * (far ? 0.8 : 1.0))));
    // The far wing is also shifted by 1.5, but it still turns about sh, the unshifted shoulder.
    double dx = far ? -1.5 : 0;
    if (membrane) {
        Rgba bone = far ? far_c(main) : main;
        Rgba skin = far ? far_c(mix(accent, hex(0xFFFFFF), 0.2)) : mix(accent, hex(0xFFFFFF), 0.2);
        part(skin, far ? 50 : 51);
        rig.poly({{sh.x + dx, sh.y},
                  {sh.x + span * 0.55 + dx, sh.y - span * 0.9},
                  {sh.x + span * 1.05 + dx, sh.y - span * 0.55},
                  {sh.x + span * 0.85 + dx, sh.y - span * 0.2},
                  {sh.x + span * 0.7 + dx, sh.y + span * 0.05},
                  {sh.x + span * 0.45 + dx, sh.y - span * 0.05}});
        part(bone, far ? 50 : 51);
        // The two bones trace the first three corners of the skin polygon, its leading edge. Move
        // those corners and the bones must move with them.
        rig.capsule({sh.x + dx, sh.y}, 0.8, {sh.x + span * 0.55 + dx, sh.y - span * 0.9}, 0.5);
        rig.capsule({sh.x + span * 0.55 + dx, sh.y - span * 0.9}, 0.5, {sh.x + span * 1.05 + dx, sh.y - span * 0.55},
                    0.35);
    } else {
        Rgba f = far ? far_c(accent) : accent;
        part(f, far ? 50 : 51);
        // The corners after the leading edge go out and in by turns, at 1.0, 0.8, 0.95, 0.7 and
        // 0.8 of span, which cuts three feather ends into the trailing side.
        rig.poly({{sh.x + dx - 0.5, sh.y + 0.8},
                  {sh.x + span * 0.4 + dx, sh.y - span * 0.8},
                  {sh.x + span * 1.0 + dx, sh.y - span * 0.75},
                  {sh.x + span * 0.8 + dx, sh.y - span * 0.45},
                  {sh.x + span * 0.95 + dx, sh.y - span * 0.35},
                  {sh.x + span * 0.7 + dx, sh.y - span * 0.1},
                  {sh.x + span * 0.8 + dx, sh.y + span * 0.02},
                  {sh.x + span * 0.4 + dx, sh.y + span * 0.1}});
        part(far ? far_c(light(f, 0.3)) : light(f, 0.3), far ? 50 : 51, kFlat);
        rig.capsule({sh.x + dx, sh.y}, 0.6, {sh.x + span * 0.4 + dx, sh.y - span * 0.78}, 0.4);
    }
    rig.pop();
}

// Draws a leg as two capsules from hip to knee to foot, with the foot placed first and the knee
// derived from it. A positive fold tucks the leg under a resting body and replaces the walking
// position.
void Build::leg(Pt hip, double swing, bool far, bool front, double thick, double fold) {
    // Feet point towards smaller x, so a negative swing is a step forward and lifts the foot,
    // while a backward swing keeps it down. A swing of -2 lifts it by 1.2; -3 would give 1.8 and
    // is held at 1.7.
    double lift = swing < 0 ? std::min(1.7, -swing * 0.6) : 0.0;
    Pt f{hip.x + swing, kGround - 1.0 - lift};
    // Folding drops the lift and slides the foot forward, front feet about twice as far as hind
    // ones.
    if (fold > 0) f = {hip.x + swing + (front ? -3.2 : -1.5) * fold, kGround - 1.0};
    double bend = front ? -0.4 : 0.9;
    if (fold > 0) bend = front ? -1.0 * fold : 1.6 * fold;
    // The knee is the midpoint of hip and foot pushed sideways by bend, forward in front legs and
    // backward in hind ones. For a front leg with hip.x 10 and swing -2, the foot is at 8 and the
    // knee at 9 - 0.4 - 0.2 = 8.4.
    Pt knee{(hip.x + f.x) / 2 + bend + swing * 0.1, (hip.y + f.y) / 2 + fold * 0.6};
    Rgba c = far ? far_c(main) : main;
    if (g.kind == Kind::Sheep) c = far ? far_c(dark) : light(dark, 0.15);
    part(c, far ? 60 : 61);
    rig.capsule(hip, thick * (front ? 1.0 : 1.2), knee, thick * 0.9);
    rig.capsule(knee, thick * 0.9, f, thick * 0.8);
    Rgba fc = far ? far_c(feet) : feet;
    switch (g.feet) {
        case foot::Hoof:
            part(far ? far_c(dark) : dark, far ? 60 : 61);
            // With no lift f.y is kGround - 1.0, so the sole at f.y + 1.0 rests exactly on the
            // ground. The web foot relies on the same offset.
            rig.poly({{f.x - thick * 0.9, f.y - 0.6},
                      {f.x + thick * 0.8, f.y - 0.6},
                      {f.x + thick * 0.9, f.y + 1.0},
                      {f.x - thick * 1.0, f.y + 1.0}});
            break;
        case foot::Stub:
            part(fc, far ? 60 : 61);
            rig.ellipse(f.x, f.y + 0.3, thick * 1.05, thick * 0.65);
            break;
        case foot::Claw:
            part(fc, far ? 60 : 61);
            rig.ellipse(f.x - 0.5, f.y + 0.2, thick * 1.25, thick * 0.75);
            if (!far) {
                part(hex(0xF0ECE0), 61, kFlat);
                rig.ellipse(f.x - thick * 1.3, f.y + 0.5, 0.45, 0.4);
                rig.ellipse(f.x - thick * 0.5, f.y + 0.7, 0.45, 0.4);
            }
            break;
        case foot::Web:
            part(fc, far ? 60 : 61);
            rig.poly({{f.x + 0.6, f.y - 0.6},
                      {f.x - thick * 2.0, f.y + 0.4},
                      {f.x - thick * 1.9, f.y + 1.0},
                      {f.x + 0.8, f.y + 1.0}});
            break;
        default: part(fc, far ? 60 : 61); rig.ellipse(f.x - 0.5, f.y + 0.2, thick * 1.25, thick * 0.75);
    }
}

// Builds a wing from three fingers fanned out from the shoulder with skin stretched between them.
// side multiplies the horizontal offsets, so it should be 1 or -1; a positive side is also taken
// as the far wing and darkened.
void Build::bat_wing(Pt sh, double span, int side, double flap) {
    bool far = side > 0;
    Rgba skin = mix(accent, main, 0.35);
    skin = far ? far_c(skin) : skin;
    Rgba bone = far ? far_c(shade(main, 0.15)) : shade(main, 0.1);
    std::vector<Pt> tips;
    for (int i = 0; i < 3; ++i) {
        // With flap at 0 the fingers stand at -0.85, -0.30 and 0.25, so the last one hangs below
        // the shoulder. Their lengths are 1.0, 0.84 and 0.68 of span.
        double a = -0.85 - 0.55 * flap + i * 0.55;  // measured from the horizontal, up is negative
        double len = span * (1.0 - 0.16 * i);
        tips.push_back({sh.x + side * std::cos(a) * len, sh.y + std::sin(a) * len * 0.9});
    }
    Pt root{sh.x + side * 0.5, sh.y + 5.0};
    // The outline must stay in order: shoulder, first tip, then a hollow and a tip by turns, and
    // finally the root on the flank.
    std::vector<Pt> edge{sh, tips[0]};
    Pt prev = tips[0];
    for (int i = 1; i < 3; ++i) {
        Pt t = tips[size_t(i)];
        // The hollow between two fingers is the midpoint of their tips pulled 28 percent towards
        // the shoulder: with the shoulder at 0 and the midpoint at 10 it falls at 7.2.
        edge.push_back({(prev.x + t.x) / 2 + (sh.x - (prev.x + t.x) / 2) * 0.28,
                        (prev.y + t.y) / 2 + (sh.y - (prev.y + t.y) / 2) * 0.28});
        edge.push_back(t);
        prev = t;
    }
    edge.push_back({(prev.x + root.x) / 2 + (sh.x - (prev.x + root.x) / 2) * 0.3,
                    (prev.y + root.y) / 2 + (sh.y - (prev.y + root.y) / 2) * 0.3});
    edge.push_back(root);
    part(skin, far ? 50 : 52);
    rig.poly(edge);
    part(bone, far ? 50 : 52);
    for (const Pt& t : tips) rig.capsule(sh, 0.5, t, 0.28);
    rig.capsule(sh, 0.9, tips[0], 0.45);
    // The thumb's claw at the wing's top.
    rig.ellipse(tips[0].x - side * 0.2, tips[0].y - 0.4, 0.7, 0.7);
}

// Fans five overlapping capsules from the shoulder, each shorter than the last, down to 0.52 of
// span. As in bat_wing, side is used as a sign and flap changes the angles directly.
void Build::feather_wing(Pt sh, double span, int side, double flap, int layer) {
    Rgba f = g.info.family == "Creator" ? mix(light(belly, 0.5), hex(0xF8E8A0), 0.4) : accent;
    if (side > 0) f = shade(f, 0.12);
    // The comparison counts as 0 or 1, so the near side gains 2: side -1 with layer 1 gives 53,
    // side 1 with layer 0 gives 50. The highlight below has to use the same sum.
    part(f, 50 + (side < 0) * 2 + layer);
    for (int i = 0; i < 5; ++i) {
        double a = -0.95 - 0.5 * flap + i * 0.32;
        double len = span * (1.0 - 0.12 * i);
        Pt tip{sh.x + side * std::cos(a) * len, sh.y + std::sin(a) * len * 0.9};
        rig.capsule(sh, 1.2, tip, 1.3);
    }
    part(light(f, 0.4), 50 + (side < 0) * 2 + layer, kFlat);
    // Repeats the angle of the first feather so that the streak runs along it. The 0.81 is the 0.9
    // length times the 0.9 vertical squash used for the tips; with another value the streak would
    // leave the feather.
    double a = -0.95 - 0.5 * flap;
    rig.capsule(sh, 0.6, {sh.x + side * std::cos(a) * span * 0.9, sh.y + std::sin(a) * span * 0.81}, 0.6);
}

}  // namespace nubra::assetgen::figure
